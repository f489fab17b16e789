#pragma once
// The lobby's idle battlefield: the selected base's map (one per base, the controller shows the
// selected one), the wall, the hero with the hired friends and owned robots, the lobby's item and
// shot registries with the drone templates, and the controller GameScript_QVN, which places one
// lobby zombie at a time at the enemy position.
//
//   auto& qvn = scenes::lobby::add_field(world, field);
//   qvn.Label_Gold = gold_label;     // the top bar hands the controller its labels
//
// It adds a main camera when the scene has none yet.
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"

class GameScript_QVN;

namespace scenes::lobby {

// Where the lobby zombie's feet stand, and where a crossing gem drone enters.
inline constexpr eng::Vec2 kEnemyFeet{2.6f, -3.2f};
inline constexpr eng::Vec2 kGemDroneStart{11.5f, 2.4f};
// The gem drone's own frame, in which its body flies: x -10 of it lies just past the field's left edge.
inline constexpr eng::Vec2 kGemDroneFrame{-1.5f, 0};
inline constexpr int kLobbyBases = 50;  // base numbers 1..49 each show a map

GameScript_QVN& add_field(eng::World& world, eng::Object& root);

// A lobby zombie of kind 1..40: the figure standing, its hit box, bars, markers and death effect.
eng::Template lobby_zombie_template(int kind);
std::vector<eng::Template> lobby_zombie_templates();  // entry 0 empty, so the index is the kind

// The drones: supply drones with a weapon or materials, and the crossing gem drone.
eng::Template supply_drone_template(bool materials);
eng::Template gem_drone_template();

}  // namespace scenes::lobby
