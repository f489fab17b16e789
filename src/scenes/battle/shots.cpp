/*
 * Makes the templates of everything that is fired, bursts or pops up in a fight, and the objects
 * that hand them out and play their sounds. A template is a name and a function that outfits a
 * fresh object, so the checks on an index run when the template is made and the random tilts are
 * drawn for each object. Bullets carry the template of their own hit effect, and effects carry a
 * sound number that is a position in one of the clip lists here. The registry's lists use the
 * template's key as the index, with empty entries where a key has no template.
 */
#include "scenes/battle/shots.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "battle/fx/sound_players.hpp"
#include "battle/numbers/floating_numbers.hpp"
#include "battle/shots/ob_manager.hpp"
#include "battle/shots/projectiles.hpp"
#include "enemies/items/item_manager.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "ui/canvas.hpp"
#include "ui/label.hpp"

namespace scenes {

namespace {

using eng::Vec2;

// Sorting orders over the figures (which draw from 20 up).
constexpr int kCasingOrder = 44, kBulletOrder = 46, kMuzzleOrder = 48, kHitOrder = 52, kBlastOrder = 54,
              kNumberOrder = 70;

// Flight speeds in field units a second; a push of f gives f × 0.02 / mass.
constexpr float kPushPerSpeed = 1 / eng::Physics::kPushScale;
// These four tables are indexed by family: pistol, rifle, shotgun, launcher, energy. The casing,
// gunfire and clip lists follow the same order, so a family moved in one place must move in all of
// them.
constexpr float kBulletSpeed[kBulletFamilies] = {26, 32, 24, 18, 30};
constexpr float kBulletRadius[kBulletFamilies] = {0.14f, 0.12f, 0.12f, 0.22f, 0.2f};
constexpr const char* kBulletSprite[kBulletFamilies] = {"bullet_pistol", "bullet_rifle", "bullet_pellet",
                                                        "bullet_rocket", "bullet_energy"};
constexpr float kBulletScale[kBulletFamilies] = {0.62f, 0.62f, 0.5f, 0.55f, 0.62f};
constexpr int kPellets = 5;
constexpr float kPelletSpread = 5;  // degrees between neighbouring pellets
// Chance in percent that a status bullet inflicts its status on a hit.
constexpr int kStatusChance = 30;
// Between the launcher's 18 and the pellets' 24 units a second.
constexpr float kSpecialSpeed = 20;

// Clip lists of the players. The gunfire list follows the bullet families, then turrets and
// special shots; the pickups use the first two entries of EffectManager_GamePlay.
const std::vector<std::string> kGunfireClips = {"shot_pistol", "shot_rifle", "shot_shotgun", "shot_launcher",
                                                "shot_energy", "shot_robot", "shot_special"};
const std::vector<std::string> kHitClips = {"hit",      "hit_shield", "hit_crit",
                                            "hit_wall", "explosion",  "explosion_small"};
// Positions in kHitClips. An entry inserted or moved in that list shifts what these numbers play,
// so change both together.
constexpr int kHitFlesh = 0, kHitShieldSound = 1, kHitCritSound = 2, kHitBlast = 4, kHitSmallBlast = 5;
const std::vector<std::string> kPickupClips = {"coin", "pickup_item", "gem", "pickup_chest", "reward"};
const std::vector<std::string> kAttackClips = {"zombie_attack", "hit_wall",       "boss_roar",
                                               "boss_land",     "zombie_groan_1", "zombie_groan_2",
                                               "zombie_groan_3"};
// Holds the two constants to their places in kAttackClips. The check sees only the numbers, not
// the strings, so a reordered list needs the constants and this line looked at as well.
static_assert(kAttackSoundWallHit == 1 && kAttackSoundGroan == 5, "hit_wall and zombie_groan_2 above");

// The scale goes on the object itself and so reaches its children. Flying shots therefore put
// their sprite on a child named "look" and leave the root, which carries the body and collider, at
// scale 1.
eng::SpriteRenderer& sprite(eng::Object& o, std::string name, int order, float scale) {
    auto& r = o.add<eng::SpriteRenderer>(std::move(name), order);
    o.set_local_scale({scale, scale});
    return r;
}

// A flying body that triggers on what it touches and never on other shots.
void flying_body(eng::Object& o, float radius, float gravity = 0) {
    o.set_layer(kShotLayer);
    auto& body = o.add<eng::Body>();
    body.gravity_scale = gravity;
    // Marks the body as a fast one for the physics: in 0.02 s a rifle bullet at 32 units a second
    // covers 0.64 units, well over twice its own diameter of 0.24.
    body.bullet = true;
    // Level shots keep their heading. A body with gravity stays free to turn, which the skill bomb
    // needs for its tumbling.
    body.fixed_rotation = gravity == 0;
    o.add<eng::CircleCollider>(radius).is_trigger = true;
}

// A pop: grows from `from` to `peak` quickly, settles at 1, fades out over the last part; the
// object removes itself when the clip ends.
// Numbers and hits of one look pop alike: one clip each look, shared by all that show it.
void pop_and_go(eng::Object& o, float seconds, float from, float peak, Vec2 drift = {}) {
    // The key is the five exact values, so each distinct look adds one clip that stays until the
    // program ends. Calls with constants hit the same entry every time; computed, ever-changing
    // values would make the map grow without end.
    static std::map<std::tuple<float, float, float, float, float>, std::shared_ptr<const eng::Clip>> made;
    // The lookup inserts an empty pointer for a new key, and the block below fills that same entry
    // through the reference.
    auto& clip = made[{seconds, from, peak, drift.x, drift.y}];
    if (!clip) {
        eng::Clip c("pop", seconds, false);
        // The tracks address a child by the name "body", so the caller must create its visuals
        // under a child of that name. For a hit of 0.28 s the peak comes at 0.042 s, rest size at
        // 0.084 s, and the fade runs from 0.154 s to the end. There is no rotation track, so a
        // tilt the caller gave the body remains.
        c.scale("body", {{0, {from, from}}, {seconds * 0.15f, {peak, peak}}, {seconds * 0.3f, {1, 1}}});
        c.alpha("body", {{0, 1}, {seconds * 0.55f, 1}, {seconds, 0}});
        if (drift.x != 0 || drift.y != 0) c.position("body", {{0, {0, 0}}, {seconds, drift}});
        clip = std::make_shared<const eng::Clip>(std::move(c));
    }
    auto& anim = o.add<eng::Animation>();
    anim.add(clip);
    anim.default_clip = "pop";
    o.destroy(seconds);
}

// Builds a short burst from one or more sprites laid over each other. `sound` is a position in
// kHitClips. The lambda keeps its own copies of the arguments, since it runs long after this call
// has returned.
eng::Template hit_template(std::string name, std::vector<std::string> sprites, int sound, float size) {
    return {name, [sprites, sound, size](eng::Object& o) {
                auto& body = o.world().create("body", &o);
                body.set_local_rotation(o.world().looks().range(-30.f, 30.f));
                int order = kHitOrder;
                for (const auto& s : sprites) {
                    auto& part = o.world().create(s, &body);
                    // Each sprite draws one order above the one before it, so the list runs from
                    // back to front: in the flesh hit the blood is at 52 and the spark at 53. The
                    // fixed size makes every sprite a square of `size` field units.
                    part.add<eng::SpriteRenderer>(s, order++).size = {size, size};
                }
                pop_and_go(o, 0.28f, 0.5f, 1.15f);
                o.add<SFX_HIT>().sfx_number = sound;
            }};
}

eng::Template flesh_hit() { return hit_template("FX_Hit", {"hit_blood", "hit_spark"}, kHitFlesh, 0.9f); }

// Picks one of five bullet pictures: status 0 gives 1, statuses 1 and 2 give 2, 3 and 4 give 3, 5
// and 6 give 4, and 7 gives 5. Status 0 needs its own case, because (0 - 1) / 2 is 0 in C++ and
// would give picture 2.
int sprite_star(int status) { return status == 0 ? 1 : 2 + (status - 1) / 2; }

// Makes the sprite name from family and star: family 1 with status 3 becomes "bullet_rifle_3". The
// family is not checked here; bullet_template has done that before.
void bullet_look(eng::Object& o, int family, int status) {
    const std::string name = std::string(kBulletSprite[family]) + "_" + std::to_string(sprite_star(status));
    auto& visual = o.world().create("look", &o);
    sprite(visual, name, kBulletOrder, kBulletScale[family]);
}

// One pellet is a full bullet with its own body, trigger and hit effect, so each rolls its status
// chance by itself. `speed` comes in field units a second and is turned into a push here.
void pellet(eng::Object& o, int status, float speed) {
    flying_body(o, kBulletRadius[kShotgun]);
    bullet_look(o, kShotgun, status);
    auto& b = o.add<Bim_Trigger>();
    b.Speed = speed * kPushPerSpeed;
    b.SP_TYPE = status;
    b.Persent_Sp = status ? kStatusChance : 0;
    b.FX_HIT = flesh_hit();
}

// Indices 0 and 1 share the first flash, 2 and 3 the second, and 4 has the third.
const char* muzzle_sprite(int index) {
    return index <= 1 ? "muzzle_1" : index <= 3 ? "muzzle_2" : "muzzle_3";
}

// The digit sprites and looks of each number kind.
struct NumberLook {
    // Prefix of the ten digit sprites; number_template appends "_0" to "_9".
    const char* digits;  // "num_n" ...
    float height;        // field units of one digit
    eng::Color tint;
    const char* icon;  // drawn right of the digits; null for none
    float seconds;
    Vec2 drift;
    // Adds a burst behind the digits and makes the number start larger.
    bool bang;
};

// Kinds 3 and 6 have no entry and end in the throw. number_template builds kind 3 before it gets
// here, and number_templates leaves kind 6 empty.
NumberLook number_look(int kind) {
    const eng::Color white = eng::colors::white;
    switch (kind) {
        case 0:
            return {"num_n", 0.55f, white, nullptr, 0.7f, {0, 0.9f}, false};
        case 1:
            return {"num_c", 0.8f, white, nullptr, 0.85f, {0, 1.1f}, true};
        case 2:
            return {"num_n", 0.45f, eng::Color::hex(0xffd447), "coin", 1.0f, {0, 1.0f}, false};
        case 4:
            return {"num_n", 0.45f, white, "m_35", 1.0f, {0, 1.0f}, false};
        case 5:
            return {"num_n", 0.45f, white, "m_39", 1.0f, {0, 1.0f}, false};
        case 7:
            return {"num_n", 0.45f, eng::Color::hex(0x8ef2ff), "gem", 1.0f, {0, 1.0f}, false};
        // Kinds 8 to 11 share size, time and drift and differ only in tint. Their sideways drift
        // takes them away from the numbers that rise straight up.
        case 8:
            return {"num_n", 0.42f, eng::Color::hex(0xff8a3c), nullptr, 0.6f, {0.3f, 0.7f}, false};
        case 9:
            return {"num_n", 0.42f, eng::Color::hex(0x7fe8ff), nullptr, 0.6f, {0.3f, 0.7f}, false};
        case 10:
            return {"num_n", 0.42f, eng::Color::hex(0x8ce05a), nullptr, 0.6f, {0.3f, 0.7f}, false};
        case 11:
            return {"num_n", 0.42f, eng::Color::hex(0xfff05a), nullptr, 0.6f, {0.3f, 0.7f}, false};
        case 12:
            return {"num_d", 0.45f, white, nullptr, 0.75f, {0.5f, 0.8f}, false};
        default:
            throw std::out_of_range("no number template " + std::to_string(kind));
    }
}

}  // namespace

// The tens of the index are the family and the ones the status: 34 is a launcher shot with status
// 4. Statuses run from 0 to 7, so an index ending in 8 or 9 throws just as one out of range does.
eng::Template bullet_template(int bullet_index) {
    if (bullet_index < 0 || bullet_index >= kBulletIndices)
        throw std::out_of_range("no bullet template " + std::to_string(bullet_index));
    const int family = bullet_index / 10, status = bullet_index % 10;
    if (status > 7) throw std::out_of_range("no bullet template " + std::to_string(bullet_index));
    const std::string name = "Bullet_" + std::to_string(bullet_index);
    if (family == kShotgun)
        return {name, [status](eng::Object& o) {
                    // The shell has no body, collider or sprite of its own; it is the parent of
                    // five pellets that do.
                    auto& shell = o.add<Bim_Shotgun>();
                    for (int i = 0; i < kPellets; ++i) {
                        auto& p = o.world().create("pellet_" + std::to_string(i), &o);
                        // For i from 0 to 4 the angles are -10, -5, 0, 5 and 10 degrees, centred
                        // on the shell's heading. An even pellet count would leave no pellet
                        // flying straight ahead.
                        p.set_local_rotation((i - (kPellets - 1) / 2.f) * kPelletSpread);
                        // Pellets spread a little in speed too, so the cloud opens as it flies.
                        pellet(p, status, kBulletSpeed[kShotgun] * (0.9f + 0.05f * float(i % 3)));
                        shell.Bim_ob.push_back(p.ref());
                    }
                }};
    return {name, [family, status](eng::Object& o) {
                flying_body(o, kBulletRadius[family]);
                bullet_look(o, family, status);
                auto& b = o.add<Bim_Trigger>();
                b.Speed = kBulletSpeed[family] * kPushPerSpeed;
                b.SP_TYPE = status;
                b.Persent_Sp = status ? kStatusChance : 0;
                // A launcher shot bursts instead of showing a flesh hit. The status goes into the
                // explosion too, so the blast has its own chance to inflict it.
                if (family == kLauncher) {
                    b.Bomb_Type = true;
                    b.FX_HIT = explosion_template(false, status);
                } else {
                    b.FX_HIT = flesh_hit();
                }
            }};
}

std::vector<eng::Template> bullet_templates() {
    std::vector<eng::Template> out;
    // Keys ending in 8 or 9 get an empty template instead of being skipped. Without these gaps
    // index 10 would no longer be the plain rifle bullet.
    for (int i = 0; i < kBulletIndices; ++i)
        out.push_back(i % 10 <= 7 ? bullet_template(i) : eng::Template{});
    return out;
}

eng::Template casing_template(int index) {
    if (index < 0 || index >= kBulletFamilies)
        throw std::out_of_range("no casing template " + std::to_string(index));
    // Shotgun and launcher throw the large shell, the other three families the small case.
    const bool shell = index == kShotgun || index == kLauncher;
    return {"Casing_" + std::to_string(index), [shell](eng::Object& o) {
                auto& body = o.add<eng::Body>();
                body.mass = 0.6f;
                body.gravity_scale = 1.4f;
                sprite(o, shell ? "casing_shell" : "casing_small", kCasingOrder, shell ? 0.55f : 0.5f);
                auto& c = o.add<Item_Bullet_Empty>();
                // Given as a push, not through kPushPerSpeed like the shots: by the push rule
                // above, 50 on a mass of 0.6 comes to 50 × 0.02 / 0.6, about 1.7 units a second.
                c.Speed = 50;
                // A casing fades in its last half second rather than vanishing.
                eng::Clip fade("fade", c.Life, false);
                // The keys are computed from the component's Life, so the component has to be
                // added before the clip is made. Life must stay above half a second, or the middle
                // key would fall before the first. The empty path stands for the object itself, as
                // the sprite sits on the root.
                fade.color("", {{0, eng::colors::white},
                                {c.Life - 0.5f, eng::colors::white},
                                {c.Life, eng::colors::white.with_alpha(0)}});
                auto& anim = o.add<eng::Animation>();
                anim.add(fade);
                anim.default_clip = "fade";
            }};
}

std::vector<eng::Template> casing_templates() {
    std::vector<eng::Template> out;
    for (int i = 0; i < kBulletFamilies; ++i) out.push_back(casing_template(i));
    return out;
}

// One index serves for the name, the picture and the sound, because kGunfireClips starts with the
// families in their order.
eng::Template gunfire_template(int index) {
    if (index < 0 || index >= kBulletFamilies)
        throw std::out_of_range("no gunfire template " + std::to_string(index));
    return {"Gunfire_" + std::to_string(index), [index](eng::Object& o) {
                auto& body = o.world().create("body", &o);
                auto& r = body.add<eng::SpriteRenderer>(muzzle_sprite(index), kMuzzleOrder);
                r.size = index == kShotgun || index == kLauncher ? Vec2{1.2f, 0.85f} : Vec2{0.9f, 0.65f};
                // A small random tilt keeps the flashes of rapid fire from looking alike.
                body.set_local_rotation(o.world().looks().range(-8.f, 8.f));
                pop_and_go(o, 0.09f, 0.7f, 1.2f);
                o.add<SFX_GUNFIRE>().sfx_number = index;
            }};
}

std::vector<eng::Template> gunfire_templates() {
    std::vector<eng::Template> out;
    for (int i = 0; i < kBulletFamilies; ++i) out.push_back(gunfire_template(i));
    return out;
}

// Only statuses 1 to 7 exist as special shots; unlike the plain bullets there is none for status
// 0.
eng::Template special_bullet_template(int sp_type) {
    if (sp_type < 1 || sp_type > 7) throw std::out_of_range("no special bullet " + std::to_string(sp_type));
    return {"Bullet_Sp_" + std::to_string(sp_type), [sp_type](eng::Object& o) {
                flying_body(o, 0.3f);
                auto& look = o.world().create("look", &o);
                sprite(look, "sp_bullet_" + std::to_string(sp_type), kBulletOrder + 1, 0.6f);
                eng::Clip spin("spin", 0.6f);
                // Turns only the "look" child, since the root's rotation is fixed and gives the
                // flight direction. The turn ends at a full circle, so a repeat continues without
                // a jump.
                spin.rotation("look", {{0, 0}, {0.6f, -360}});
                auto& anim = o.add<eng::Animation>();
                anim.add(spin);
                anim.default_clip = "spin";
                auto& b = o.add<Bim_Trigger_Sp>();
                b.SP_TYPE = sp_type;
                b.Speed = kSpecialSpeed * kPushPerSpeed;
                b.FX_HIT = hit_template("FX_Hit_Sp", {"fx_sparkle"}, kHitFlesh, 1.2f);
                // The shot sound sits on the bullet itself, so it needs no muzzle flash to be
                // heard.
                o.add<SFX_GUNFIRE>().sfx_number = kSoundSpecialShot;
            }};
}

std::vector<eng::Template> special_bullet_templates() {
    // An empty entry 0 makes the list index equal to sp_type.
    std::vector<eng::Template> out{eng::Template{}};
    for (int i = 1; i <= 7; ++i) out.push_back(special_bullet_template(i));
    return out;
}

eng::Template skill_bomb_template() {
    return {"Skill_Bomb", [](eng::Object& o) {
                // Gravity 1 gives the bomb its arc and also leaves its rotation free, without
                // which the spin set below would have no effect.
                flying_body(o, 0.35f, 1);
                auto& look = o.world().create("look", &o);
                sprite(look, "bomb", kBulletOrder, 0.6f);
                o.need<eng::Body>().set_angular_velocity(-420);
                auto& b = o.add<Bomb_Trigger2>();
                b.Bomb_Type = true;
                // Two separate pushes, worth 8.5 units a second forward and 7.5 upward.
                b.Speed = 8.5f * kPushPerSpeed;
                b.Speed_Up = 7.5f * kPushPerSpeed;
                b.Bomb_Time = 1.5f;
                b.FX_HIT = explosion_template(true);
            }};
}

// Builds the blast as a trigger area with a picture over it. `big` selects radius 2.6 instead of
// 1.5 and the louder-named clip "explosion"; an sp_type of 0 means a blast without a status.
eng::Template explosion_template(bool big, int sp_type) {
    return {big ? "Explosion_Big" : "Explosion", [big, sp_type](eng::Object& o) {
                o.set_layer(kShotLayer);
                auto& body = o.add<eng::Body>();
                body.gravity_scale = 0;
                const float radius = big ? 2.6f : 1.5f;
                auto& area = o.add<eng::CircleCollider>(radius);
                area.is_trigger = true;
                // The area starts switched off, and Bomb_Trigger receives the pointer to it. The
                // collider is on the same object as the component, so the pointer needs no owner
                // of its own.
                area.set_enabled(false);
                auto& b = o.add<Bomb_Trigger>();
                b.Collider_ = &area;
                b.C_Destime = 0.25f;
                b.SP_TYPE = sp_type;
                b.Persent_Sp = sp_type ? kStatusChance : 0;
                auto& look = o.world().create("look", &o);
                auto& r = look.add<eng::SpriteRenderer>("explosion_0", kBlastOrder);
                // The picture is 15 percent wider than the area's diameter: 3.45 against 3.0 for
                // the small blast, 5.98 against 5.2 for the big one. Changing the radius changes
                // both.
                const float size = radius * 2.3f;
                r.size = {size, size};
                eng::Clip blast("blast", 0.5f, false);
                // Six frames of 0.5 / 6 s fill the clip exactly, so a frame more or less needs the
                // divisor changed too.
                blast.flip_book("look",
                                {"explosion_0", "explosion_1", "explosion_2", "explosion_3", "explosion_4",
                                 "explosion_5"},
                                0.5f / 6);
                blast.scale("look", {{0, {0.6f, 0.6f}}, {0.12f, {1.1f, 1.1f}}, {0.5f, {1.2f, 1.2f}}});
                blast.color("look", {{0, eng::colors::white},
                                     {0.35f, eng::colors::white},
                                     {0.5f, eng::colors::white.with_alpha(0)}});
                auto& anim = o.add<eng::Animation>();
                anim.add(blast);
                anim.default_clip = "blast";
                o.add<SFX_HIT>().sfx_number = big ? kHitBlast : kHitSmallBlast;
                // Slightly longer than the 0.5 s clip, so the fade reaches zero before the object
                // goes.
                o.destroy(0.55);
            }};
}

eng::Template ping_template(bool special) {
    return {
        special ? "EF_Ping_SP" : "EF_Ping", [special](eng::Object& o) {
            auto& body = o.world().create("body", &o);
            body.add<eng::SpriteRenderer>(special ? "fx_ping_sp" : "fx_ping", kHitOrder).size = {1.6f, 1.6f};
            pop_and_go(o, 0.45f, 0.3f, 1.3f);
        }};
}

eng::Template number_template(int kind) {
    // Kind 3 shows a sparkle over a ring and no digits at all. It must be dealt with before
    // number_look, which would throw for it.
    if (kind == 3)
        return {"Number_3", [](eng::Object& o) {
                    auto& body = o.world().create("body", &o);
                    body.add<eng::SpriteRenderer>("fx_sparkle", kNumberOrder).size = {0.9f, 0.9f};
                    auto& ring = o.world().create("ring", &body);
                    ring.add<eng::SpriteRenderer>("fx_ring", kNumberOrder - 1).size = {1.3f, 0.7f};
                    pop_and_go(o, 0.7f, 0.4f, 1.3f, {0, 0.6f});
                }};
    // An unknown kind throws here, when the template is asked for, and not later in the middle of
    // a fight.
    const NumberLook look = number_look(kind);
    // Named and laid out once for the template: hundreds of numbers are made a second in a busy
    // fight. One strip draws the digits and the icon. Part i holds the digit of weight 10^i: the
    // right edge stays, numbers grow left.
    std::array<std::string, 10> digits;
    for (int d = 0; d < 10; ++d) digits[std::size_t(d)] = std::string(look.digits) + "_" + std::to_string(d);
    // Digits step by 0.62 of their height but are drawn 66/92, about 0.72, of it wide, so
    // neighbours overlap slightly. For kind 0 that is a step of 0.341 and a width of about 0.395.
    const float h = look.height, digit_w = h * 0.62f;
    std::vector<eng::SpriteStrip::Part> parts;
    // With an icon the ones digit moves one digit width to the left, which makes room for the icon
    // at 1.2 widths.
    const float right = look.icon ? 0.f : digit_w;
    // Six parts hold numbers up to 999999. The flag at the end is true for the ones digit alone.
    for (int i = 0; i < 6; ++i)
        parts.push_back(
            {digits[0], {right - digit_w * float(i), 0}, {h * 66.f / 92.f, h}, look.tint, i == 0});
    // Added after the digits so that parts 0 to 5 keep matching the powers of ten.
    if (look.icon) parts.push_back({look.icon, {digit_w * 1.2f, 0}, {h * 1.1f, h * 1.1f}});
    return {"Number_" + std::to_string(kind), [look, digits, parts, h, digit_w](eng::Object& o) {
                eng::World& w = o.world();
                auto& body = w.create("body", &o);
                // Numbers of one volley spread a little, so that they do not stack into one.
                body.set_local_position({w.looks().range(-0.4f, 0.4f), w.looks().range(-0.25f, 0.25f)});
                auto& text = o.add<Img_Text>();
                text.Sprite = digits;
                auto& strip = body.add<eng::SpriteStrip>(kNumberOrder + 1);
                strip.set_parts(parts);
                // Img_Text sits on the root while the strip is on the "body" child, where the pop
                // clip can scale and move it; this pointer joins the two.
                text.Digits = &strip;
                if (look.bang) {
                    auto& bang = w.create("bang", &body);
                    bang.set_local_position({digit_w * 1.45f, h * 0.2f});
                    auto& r = bang.add<eng::SpriteRenderer>("num_c_bang", kNumberOrder);
                    r.size = {h * 1.5f, h * 1.5f};
                }
                // The start size lies above the peak here, so a number drops in from large to
                // normal instead of growing: 1.3, 1.1, 1, or 1.5, 1.2, 1 with a burst.
                pop_and_go(o, look.seconds, look.bang ? 1.5f : 1.3f, look.bang ? 1.2f : 1.1f, look.drift);
            }};
}

std::vector<eng::Template> number_templates() {
    std::vector<eng::Template> out;
    // Thirteen entries with the kind as index; kind 6 stays empty to keep 7 to 12 in place.
    for (int k = 0; k <= 12; ++k) out.push_back(k == 6 ? eng::Template{} : number_template(k));
    return out;
}

// The order is plain shield, shield of kind 1, critical shield. InGameEFManager and the gallery's
// ItemManager both take this list, so it is the same for each of them.
std::vector<eng::Template> hit_effect_templates() {
    return {hit_template("FX_Hit_Shield", {"hit_shield"}, kHitShieldSound, 1.0f),
            hit_template("FX_Hit_Shield_1", {"hit_shield_1"}, kHitShieldSound, 1.0f),
            hit_template("FX_Hit_Shield_Cri", {"hit_shield_cri"}, kHitCritSound, 1.1f)};
}

eng::Template skill_name_template() {
    return {"Skill_Name", [](eng::Object& o) {
                o.add<ui::Canvas>().order = 40;
                auto& label_ob = o.world().create("label", &o);
                auto& label = label_ob.add<ui::Label>("", 34);
                label.font = "title";
                label.size = {520, 60};
                label.color = eng::Color::hex(0xffd447);
                label.outline = 4;
                label.outline_color = eng::Color::hex(0x141a2e);
                // A fixed place in canvas units, so the name appears at the same spot of the
                // screen wherever the hero stands in the field.
                label_ob.set_local_position({640, 420});
                auto& t = o.add<UI_TEXT_Ingame>();
                t.Label_TEXT = &label;
                // Rises from over the hero's head and fades.
                eng::Clip rise("rise", 1.4f, false);
                rise.scale("label", {{0, {0.6f, 0.6f}}, {0.12f, {1.15f, 1.15f}}, {0.25f, {1, 1}}});
                // The fade goes through a value track that writes the label's alpha and leaves its
                // colour alone. It holds 1 until 1.0 s and falls to 0 at 1.4 s, when the object is
                // destroyed. An object without a label is passed over.
                rise.value("label",
                           [](eng::Object& x, float a) {
                               if (auto* l = x.get<ui::Label>()) l->color.a = a;
                           },
                           {{0, 1}, {1.0f, 1}, {1.4f, 0}});
                auto& anim = o.add<eng::Animation>();
                anim.add(rise);
                anim.default_clip = "rise";
                o.destroy(1.4);
            }};
}

// Puts the shot lists where ObManager::instance can offer them. Users index them directly, plain
// bullets by family × 10 + status, so every list has to keep its gaps.
eng::Object& add_shot_registry(eng::World& world, eng::Object& parent) {
    auto& o = world.create("ObManager", &parent);
    auto& m = o.add<ObManager>();
    m.OB_Bullet = bullet_templates();
    m.OB_Bullet_Empty = casing_templates();
    m.OB_Bullet_Sp = special_bullet_templates();
    m.OB_Gunfire = gunfire_templates();
    return o;
}

eng::Object& add_effect_players(eng::World& world, eng::Object& parent, eng::Camera* field_camera,
                                eng::Object* ui_root) {
    auto& root = world.create("Sound", &parent);
    // Each player gets its own object with its own AudioSource, which is in place before the
    // player component is added.
    auto player = [&](const char* name) -> eng::Object& {
        auto& o = world.create(name, &root);
        o.add<eng::AudioSource>();
        return o;
    };
    auto& gp = player("EffectManager_GamePlay").add<EffectManager_GamePlay>();
    gp.AudioSound_ = kPickupClips;
    // Camera and UI root are handed on as they come; the gallery passes null for the UI root.
    gp.Worldcam = field_camera;
    gp.UIcam = ui_root;
    gp.Wexli_TEXT = {eng::Template{}, skill_name_template()};
    gp.EffectObject_Click_Screen = {hit_template("FX_Tap", {"fx_ring"}, kHitFlesh, 0.8f)};
    auto& fxm = player("FxManager_GamePlay").add<FxManager_GamePlay>();
    // The hit clips go to three players and the attack, gunfire and pickup clips to two each. They
    // share the lists so that a sound number means the same clip in each of them.
    fxm.AudioSound_ = kHitClips;
    fxm.SFX_ATTACK = kAttackClips;
    player("EffectManager_Gunfire").add<EffectManager_Gunfire>().AudioSound_ = kGunfireClips;
    player("EffectManager_Hit").add<EffectManager_Hit>().AudioSound_ = kHitClips;
    player("EffectSound_Game").add<EffectSound_Game>().AudioSound_ = kPickupClips;
    player("EffectSound_Game2").add<EffectSound_Game2>().AudioSound_ = kAttackClips;
    auto& ef = player("InGameEFManager").add<InGameEFManager>();
    ef.SFX_EF = kHitClips;
    ef.EF_HIT = hit_effect_templates();
    player("SfxManager_InGame_QVN").add<SfxManager_InGame_QVN>().AudioSound_ = kGunfireClips;
    // Made directly and not through `player`, so this one has no AudioSource.
    world.create("EffectManager_Game", &root).add<EffectManager_Game>();
    return root;
}

}  // namespace scenes

namespace scenes {

namespace {

// The gallery's firing range: every bullet family fires along its own lane into standing targets
// (a shield in front of some), with muzzle flashes, casings, hits, numbers and blasts all live.
class ShotsRange : public eng::Component {
  public:
    // Fires a volley each time 0.45 s have built up. The clock restarts at 0 and drops the
    // remainder, so a long frame causes one volley and not several.
    void update() override {
        clock_ += world().time().delta;
        if (clock_ < 0.45) return;
        clock_ = 0;
        ++round_;
        eng::World& w = world();
        auto& reg = ObManager::instance;
        if (!reg) return;
        for (int family = 0; family < kBulletFamilies; ++family) {
            const Vec2 muzzle{-7.f, 2.2f - 1.4f * float(family)};
            // Runs through statuses 0 to 7 and shifts by one from lane to lane, so neighbouring
            // lanes differ. The result never reaches 8 or 9, whose registry entries are empty.
            const int status = (round_ + family) % 8;
            const bool crit = (round_ + family) % 3 == 0;
            w.instantiate(reg->OB_Gunfire[std::size_t(family)], muzzle);
            auto& b =
                w.instantiate(reg->OB_Bullet[std::size_t(family * 10 + status)], muzzle + Vec2{0.3f, 0});
            b.send(msg::SET_DAMAGE, msg::DamagePayload{120 + 37 * family * (crit ? 3 : 1), 20, crit ? 1 : 0});
            if (family == 0) b.send(msg::SET_DIDIVE_DAM, 15);
            if (crit) b.set_local_scale({1.25f, 1.25f});
            w.instantiate(reg->OB_Bullet_Empty[std::size_t(family)], muzzle + Vec2{-0.6f, 0.1f});
        }
        if (round_ % 3 == 0) {
            // Stays within 1 to 7 and so never picks the empty entry 0: round 3 gives 2, round 18
            // gives 7, round 21 starts again at 1.
            const int sp = 1 + (round_ / 3) % 7;
            w.instantiate(reg->OB_Bullet_Sp[std::size_t(sp)], {-7, -4.6f});
        }
        if (round_ % 5 == 0) {
            auto& bomb = w.instantiate(skill_bomb_template(), {-7, -3.5f});
            bomb.send(msg::SET_DAMAGE, msg::DamagePayload{4800, 0, 1});
        }
    }

  private:
    double clock_ = 0;
    int round_ = 0;
};

}  // namespace

void add_shots_gallery(eng::World& world) {
    world.add_scene("Shots", [](eng::World& w) {
        w.create("Camera").add<eng::Camera>().center = {0, 0};
        auto& sky = w.create("sky");
        sky.add<eng::SpriteRenderer>("map1_sky", -10).size = {21.34f, 12};
        auto& ground = w.create("ground");
        ground.set_position({0, -3.5f});
        ground.add<eng::SpriteRenderer>("map1_ground", -9).size = {21.34f, 5};
        auto& field = w.create("Field");
        add_shot_registry(w, field);
        // The camera is found by name, so it has to be created before this line.
        add_effect_players(w, field, &w.find("Camera")->need<eng::Camera>(), nullptr);
        auto& items = w.create("ItemManager", &field).add<ItemManager>();
        items.Sprite_Number = number_templates();
        items.FX_HIT = hit_effect_templates();
        // Targets: bare hit boxes in each lane, some behind a shield of each kind.
        const char* shields[] = {"", "ENEMY_SHIELD", "ENEMY_SHIELD_CRI", "ENEMY_SHIELD_1", ""};
        for (int lane = 0; lane < kBulletFamilies; ++lane) {
            // The same formula as the muzzle height in ShotsRange: 2.2, 0.8, -0.6, -2 and -3.4.
            // Change one and the shots miss their targets.
            const float y = 2.2f - 1.4f * float(lane);
            auto& t = w.create("target", &field);
            t.set_tag("ENEMY");
            t.set_position({5.5f, y});
            t.add<eng::BoxCollider>(Vec2{0.8f, 1.2f});
            t.add<eng::SpriteRenderer>("obstacle_barrels", 20).size = {0.9f, 1.2f};
            // An empty tag means a bare target, as in the first and last lane. Otherwise a shield
            // stands at x 3.8, where a shot coming from x -7 meets it before the target at 5.5.
            if (*shields[lane]) {
                auto& s = w.create("shield", &field);
                s.set_tag(shields[lane]);
                s.set_position({3.8f, y});
                s.add<eng::BoxCollider>(Vec2{0.4f, 1.2f});
                const char* look = lane == 1 ? "shield_normal" : lane == 2 ? "shield_cri" : "shield_one";
                s.add<eng::SpriteRenderer>(look, 21).size = {0.7f, 1.4f};
            }
        }
        // An extra target below the lanes, for the special shots that start at y -4.6 and the
        // bombs thrown from y -3.5.
        auto& low = w.create("target", &field);
        low.set_tag("ENEMY");
        low.set_position({4.5f, -4.4f});
        low.add<eng::BoxCollider>(Vec2{0.8f, 1.4f});
        low.add<eng::SpriteRenderer>("obstacle_barrels", 20).size = {0.9f, 1.2f};
        w.create("Range", &field).add<ShotsRange>();
    });
}

}  // namespace scenes
