#pragma once
// The zombies: a rig of separate sprites per zombie key, walking left toward the wall.
//
//   eng::Object& z = world.create("Zombie");
//   scenes::build_zombie_figure(world, z, 15, false);
//   z.need<eng::Animator>().set_trigger("hit");
//
// The figure stands on its origin and faces left, about two units tall (crawlers lie low). Parts
// are children named "body", "head", "arm_f", "arm_b", "leg_f", "leg_b" (crawlers have no legs)
// and "shield" for shield bearers. A boss is the same rig at 1.6 times the size, with
// "head/crown" and "body/plates" on top. The Animator on the figure has the states "walk"
// (loops), "hit" (trigger "hit", a flinch, back to walk), "attack" (trigger "attack", sends
// "Strike" at the blow, back to walk) and "death" (trigger "death", falls, fades and holds).
#include <string>
#include <vector>

namespace eng {
class Object;
class World;
}  // namespace eng

namespace scenes {

inline constexpr int kZombieKinds = 40;  // zombie keys run 1..kZombieKinds
inline constexpr float kZombieBossScale = 1.6f;
inline constexpr char kZombieStrike[] = "Strike";  // the attack clip's message at the blow

// Builds the rig under `parent` and puts the Animator on it; returns `parent`. `walk_speed`
// scales the shamble's playback. Throws std::out_of_range for a key outside 1..kZombieKinds.
eng::Object& build_zombie_figure(eng::World& world, eng::Object& parent, int key, bool boss,
                                 float walk_speed = 1);

// The sprites a zombie's rig shows (boss gear included when `boss`), and its portrait "z<key>";
// "z_question" stands for one not met yet.
std::vector<std::string> zombie_part_sprites(int key, bool boss);
std::string zombie_portrait(int key);
inline constexpr char kZombiePortraitUnknown[] = "z_question";

// The scene "Zombies": every zombie in a grid and two boss forms, some striking, some flinching.
void add_zombie_gallery(eng::World& world);

}  // namespace scenes
