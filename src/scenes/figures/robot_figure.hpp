#pragma once
// Figures for the gear family: ground robots built from their rig parts, and hovering drones.
//
//   auto& anim = scenes::build_robot_figure(world, slot, 2);  // children "base", "turret", "turret/muzzle"
//   anim.set_bool("active_on", true);                         // unfold and look about
//   anim.set_trigger("attack");                               // one recoil, then back to looking about
//   scenes::build_drone_figure(world, slot, "DR_supply");     // bobs and spins its rotors
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.hpp"

namespace eng {
class World;
}

namespace scenes {

inline constexpr int kRobotCount = 4;

// Builds robot 1..kRobotCount under `parent` and returns its animator. The turret turns about its
// mount on the base; "muzzle" marks the front of the barrel, where shots leave. Throws
// std::out_of_range for another number.
eng::Animator& build_robot_figure(eng::World& world, eng::Object& parent, int robot);

// Builds a drone from its sprite ("DR_1".."DR_8", "DR_supply", "DR_gem") under `parent`, hovering:
// the body bobs and the rotors spin. Throws std::out_of_range for a sprite without a rotor layout.
eng::Animation& build_drone_figure(eng::World& world, eng::Object& parent, std::string_view sprite);

// The drone sprites that have a rotor layout, in order.
std::vector<std::string> drone_sprites();

}  // namespace scenes

namespace scenes {

// "Gear": every accessory icon with its name, the drones hovering and each robot folded and active.
void add_gear_scene(eng::World& world);

}  // namespace scenes
