#pragma once
// The hunting panel (bottom tab 5): a tab per battle mode; hunting and boss raid as scroll lists of
// stage cards (map, bosses, drops, level, play or locked), base defense with its two entries and
// the event's two stages. The panel carries the lobby's play handlers (`lobby::Lobby_Stages`), so
// other buttons that start battles or choose the lobby zombie target `panel`.
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace scenes::lobby {

void add_hunting_tab(eng::World& world, eng::Object& panel);

}  // namespace scenes::lobby
