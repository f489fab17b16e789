#pragma once
// Templates of the boss raid and the event: the five raid bosses with their shots, and the eggs and
// orbs of the event chains.
//
// A boss's origin is its feet; the spawner puts it on the middle lane:
//   auto& boss = world.instantiate(scenes::raid_boss_template(2), {8.5f, -3.0f});
//   boss.send(msg::SET_LV, level);
// An egg or orb stands on its foot point too and needs no message.
#include <vector>

#include "engine/object.hpp"
#include "scenes/figures/raid_figure.hpp"

namespace scenes {

// Boss 1..kRaidBosses (the stage table's STAGE_BOSS_INDEX); another key throws std::out_of_range.
eng::Template raid_boss_template(int boss);
// Every boss in key order, entry 0 left empty so that the index is the key.
std::vector<eng::Template> raid_boss_templates();
// Attack 0 (the flying shot), 1 (the landed shot) or 2 (the melee blow) of a boss.
eng::Template raid_attack_template(int boss, int attack);

// An egg (orb false) or orb of grade 1..kEggGrades, naming grade + 1 as its successor; the last
// grade names itself.
eng::Template event_target_template(bool orb, int grade);
// A chain for the spawner's egg or orb list, entry 0 empty, entry g the target of grade g.
std::vector<eng::Template> event_chain_templates(bool orb);
// The first target of each event stage: entry 1 the first egg, entry 2 the first orb.
std::vector<eng::Template> event_first_templates();

}  // namespace scenes
