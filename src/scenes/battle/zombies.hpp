#pragma once
// Templates of the walking enemies: the forty zombie kinds and their boss forms, by table key.
//
// A template's origin is the enemy's feet, for bosses too: instantiate it on a lane (feet y from
// -3.6 to -2.0). The hit box runs from 0.7 below the feet to 2.4 above (a boss's head box further
// up), so every shot from the wall meets every lane; a boss lifted off the lanes would be shot over.
//
//   auto& z = world.instantiate(scenes::zombie_template(7, false), spawn_point);
//   z.send(msg::SET_NUMB, 7);
//   z.send(msg::SET_LV, level);
#include <vector>

#include "engine/object.hpp"
#include "scenes/figures/zombie_figure.hpp"

namespace scenes {

// A zombie (boss false) or the boss form of that kind, with figure, hit box, hit-point bar, status
// markers, attack object and death effect. Some kinds carry a shield. Keys run 1..kZombieKinds in
// both the zombie and the boss table; another key throws std::out_of_range.
eng::Template zombie_template(int key, bool boss);

// Every kind in key order, entry 0 left empty so that the index is the key.
std::vector<eng::Template> zombie_templates(bool boss);

// The template of a zombie's strike on the wall and of a spitter's flying shot.
eng::Template zombie_attack_template(bool ranged);
// The blow's spark on the wall.
eng::Template zombie_wall_hit_template();
// The puff a zombie leaves where it dies; a boss's is larger.
eng::Template zombie_death_template(bool boss);
// What a zombie leaves when it dies: its figure toppling and fading, with the puff.
eng::Template zombie_corpse_template(int key, bool boss);
// The shards of a broken shield.
eng::Template shield_break_template();

// Puts the zombies' pictures on the drawing device before the fight, so that the first walker to
// come in does not stall a frame.
void preload_zombie_pages(eng::World& world);

}  // namespace scenes
