#pragma once
// The hunting panel (bottom tab 5): a page per battle mode; hunting and boss raid as scroll lists of
// stage cards (map, bosses, drops, level, play or locked), base defense with its two entries and
// the event's two stages.
//
// With the main screen, its four `UI_6_IN` pages are filled, its mode tabs choose them, and the
// play handlers (`lobby::Lobby_Stages`) go on the main screen's object, so that every button that
// names "toexit", "toselect_zombie" or "skill_infor" on it reaches them. Without one (a gallery)
// the panel makes its own tabs and carries the handlers itself.
#include "engine/object.hpp"
#include "engine/world.hpp"

class GameScript_UI;

namespace scenes::lobby {

void add_hunting_tab(eng::World& world, eng::Object& panel, GameScript_UI* screen = nullptr);

}  // namespace scenes::lobby
