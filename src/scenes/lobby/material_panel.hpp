#pragma once
// The material panel: the box about the material picked in a list (icon in its grade's frames,
// name, and up to four places where it drops, each a button to the panel where it is played) and
// the lobby's drop bar (the two materials the walking zombie drops, with the counts held), which
// folds to a small tab. The box goes under `info_parent`, the bar at the left of `bar_parent`.
#include "engine/object.hpp"
#include "engine/world.hpp"
#include "lobby/material/game_script_material.hpp"

class GameScript_UI;

namespace scenes::lobby {

// With the main screen, the box shows its `STATE_MAT_SELECT` and a drop place opens its tabs.
::lobby::GameScript_Material& add_material_panel(eng::World& world, eng::Object& info_parent,
                                                 eng::Object& bar_parent, GameScript_UI* screen = nullptr);
inline ::lobby::GameScript_Material& add_material_panel(eng::World& world, eng::Object& parent) {
    return add_material_panel(world, parent, parent);
}

}  // namespace scenes::lobby
