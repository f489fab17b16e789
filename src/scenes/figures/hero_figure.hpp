#pragma once
// The heroes on the wall: a rig of separate sprites per skin, with a gun in the front hand.
//
//   eng::Object& hero = world.create("Hero");
//   scenes::build_hero_figure(world, hero, 7);
//   scenes::set_hero_gun(hero, 12);
//   hero.need<eng::Animator>().set_trigger("attack");
//
// The figure stands on its origin and faces right, about two units tall. Parts are children named
// "body", "head", "arm_f", "arm_b", "leg_f" and "leg_b"; "arm_f/gun" shows the weapon sprite, with
// "arm_f/gun/muzzle" at its front and "arm_f/gun/casing" at the ejection port. The Animator on the
// figure has the states "idle" (loops), "attack" (trigger "attack", back to idle) and "death"
// (trigger "death", falls and holds).
#include <string>
#include <vector>

namespace eng {
class Object;
class World;
}  // namespace eng

namespace scenes {

inline constexpr int kHeroSkins = 27;  // skin ids run 1..kHeroSkins

// Builds the rig under `parent` and puts the Animator on it; returns `parent`. Throws
// std::out_of_range for a skin outside 1..kHeroSkins.
eng::Object& build_hero_figure(eng::World& world, eng::Object& parent, int skin);
// Shows another skin on a built figure.
void set_hero_skin(eng::Object& figure, int skin);
// Shows weapon `g<weapon_key>` in the front hand; a key of 0 or less empties the hand.
void set_hero_gun(eng::Object& figure, int weapon_key);

// The sprites a skin's rig shows, and its portrait "c_<skin>"; "c_question" stands for one not owned.
std::vector<std::string> hero_part_sprites(int skin);
std::string hero_portrait(int skin);
inline constexpr char kHeroPortraitUnknown[] = "c_question";

// The scene "Heroes": every skin in a grid, some idle, some firing, a few fallen.
void add_hero_gallery(eng::World& world);

}  // namespace scenes
