#pragma once
// Templates of what the player's side fires and what hits leave behind: bullets by the weapon table's
// bullet index, spent casings, muzzle flashes, the seven special bullets, the skill bomb,
// explosions, hit effects and floating numbers; and the scene objects that hold them.
//
// Bullet index = family × 10 + status type: families 0 pistol, 1 rifle, 2 shotgun, 3 launcher
// (bursting), 4 energy; status 0 none, 1..7 stun .. elect.
//
//   add_shot_registry(world, field);       // ObManager with every list filled
//   add_effect_players(world, field, cam, ui_root);
//   items.Sprite_Number = scenes::number_templates();
//   items.FX_HIT = scenes::hit_effect_templates();
#include <vector>

#include "engine/camera.hpp"
#include "engine/object.hpp"

namespace scenes {

inline constexpr int kBulletFamilies = 5;
inline constexpr int kBulletIndices = 50;  // 0..49
enum BulletFamily : int { kPistol = 0, kRifle, kShotgun, kLauncher, kEnergy };
// Entries of the gunfire player's clip list past the five families.
inline constexpr int kSoundRobotShot = 5, kSoundSpecialShot = 6;

eng::Template bullet_template(int bullet_index);  // throws std::out_of_range outside 0..49
std::vector<eng::Template> bullet_templates();    // by bullet index
eng::Template casing_template(int index);         // 0..4, by family
std::vector<eng::Template> casing_templates();
eng::Template gunfire_template(int index);  // 0..4, by family
std::vector<eng::Template> gunfire_templates();
eng::Template special_bullet_template(int sp_type);     // 1..7
std::vector<eng::Template> special_bullet_templates();  // entry 0 empty
eng::Template skill_bomb_template();                    // the hero's thrown bomb (Bomb_Ob[0])
// A Bomb_Trigger area with its blast; a status bullet's burst carries its status.
eng::Template explosion_template(bool big, int sp_type = 0);
eng::Template ping_template(bool special);  // the cast and special-shot flash at the hero

// The item registry's number templates, by index 0..12 (6 empty), and its hit effects:
// [0] shield, [1] one-point shield, [2] critical shield.
eng::Template number_template(int kind);
std::vector<eng::Template> number_templates();
std::vector<eng::Template> hit_effect_templates();
// The skill-name label (EffectManager_GamePlay::Wexli_TEXT[1]); lives under the interface root.
eng::Template skill_name_template();

// The ObManager object, its lists filled, under `parent`.
eng::Object& add_shot_registry(eng::World& world, eng::Object& parent);
// Places in the attack players' clip list (INGAME_SFX_ATTACK::ATTACK_SOUND_NUM).
inline constexpr int kAttackSoundWallHit = 1, kAttackSoundGroan = 5;

// Every battle sound and effect player under `parent`, with their clip lists. `ui_root` is the
// interface root that skill names are placed on.
eng::Object& add_effect_players(eng::World& world, eng::Object& parent, eng::Camera* field_camera,
                                eng::Object* ui_root);

// The scene "Shots": a firing range where every bullet family, special bullet and the bomb hit
// standing targets and shields, to look at the effects together.
void add_shots_gallery(eng::World& world);

}  // namespace scenes
