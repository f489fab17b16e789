#pragma once
// The scene "Battle": the field with its map layers, wall, shooters and spawner, the HUD with its
// state panels, and every registry filled from its owners' templates.
#include "engine/world.hpp"

namespace scenes {

inline constexpr const char* kBattleScene = "Battle";

void add_battle_scene(eng::World& world);
void build_battle(eng::World& world);

}  // namespace scenes
