#pragma once
// Raid bosses and the eggs and orbs of the event chain, put together from their rig sprites.
//
//   eng::Object& boss = scenes::build_raid_figure(world, stage, 3);
//   boss.get<eng::Animator>()->set_trigger("FLY");   // takes off, then hovers until "DOWN"
//   scenes::set_raid_shield(boss, true);
//
// A boss stands with its feet at the figure's origin and faces left. Its Animator has the states
// idle, takeoff (on "FLY", then fly), fly (hovers, loops), land (on "DOWN", back to idle), attack
// (on "ATTACK"), hit (on "HIT") and death (on "DEATH": falls and holds its corpse).
// An egg or orb stands on the origin too; "HIT" wobbles it and set_egg_crack shows its cracks.
#include <string>
#include <vector>

#include "engine/object.hpp"

namespace eng {
class World;
}

namespace scenes {

inline constexpr int kRaidBosses = 5;  // boss 1..5
inline constexpr int kEggGrades = 5;   // grade 1..5
inline constexpr int kEggCracks = 3;   // crack stage 0 (whole) .. 3

eng::Object& build_raid_figure(eng::World& world, eng::Object& parent, int boss);
void set_raid_shield(eng::Object& figure, bool on);

eng::Object& build_egg_figure(eng::World& world, eng::Object& parent, bool orb, int grade);
void set_egg_crack(eng::Object& figure, int stage);

// Every sprite a figure can show, for checks that the art is baked.
std::vector<std::string> raid_figure_sprites(int boss);
std::vector<std::string> egg_figure_sprites(bool orb, int grade);

// The "Raid" scene: every boss in its states and every egg and orb at every crack stage.
void add_raid_scene(eng::World& world);

}  // namespace scenes
