/*
 * Builds the pickups, chest and bone effects and popups of the scenes as templates, each a name
 * paired with a builder that dresses an empty object when it is spawned. Pickup builders go
 * through pickup_base for the shared parts, then idle_bob for motion, and set the fields that tell
 * one kind from another. Children are found by name ("body", "glow", "stars", "box"), so the clips
 * and Set_Look depend on those names staying as they are. The two add_ functions create a manager
 * object and fill its lists, where a template's position is its material index, star, grade or
 * colour.
 */
#include "scenes/battle/items.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "battle/fx/sound_players.hpp"
#include "enemies/items/item_manager.hpp"
#include "enemies/items/pickups.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/popups.hpp"
#include "ui/canvas.hpp"

namespace scenes {

namespace {

using eng::Vec2;

// The other layers are offsets from this: glow rings at 55, weapon stars at 57, the chest burst at
// 60 and its sparkle at 61.
constexpr int kPickupOrder = 56;  // over the field's props and hits, under the numbers
// Used for the lobby's trigger alone. A coin is drawn 0.72 wide, 0.36 from its middle, so its tap
// area reaches slightly past the picture.
constexpr float kPickupRadius = 0.42f;
constexpr int kPopupCanvasOrder = 80;  // above the HUD
// message_motion starts its fade 0.5 s before the end and finishes fading in at 0.1 s, so this has
// to stay above 0.6 for its keys to remain in order.
constexpr double kMessageSeconds = 2.6;
// Grades run 0..3 and index the four tables below alike. A new grade needs an entry in each: an
// array given too few values compiles and fills the rest with defaults, such as a count of 0.
constexpr int kChestGrades = 4;
// Chest grades: material count range and most gems.
constexpr int kChestMin[kChestGrades] = {1, 2, 2, 3};
constexpr int kChestMax[kChestGrades] = {2, 3, 4, 5};
constexpr int kChestGems[kChestGrades] = {1, 2, 3, 5};
const eng::Color kChestTint[kChestGrades] = {eng::Color::hex(0xffffff), eng::Color::hex(0x9cf0a8),
                                             eng::Color::hex(0x8fd8ff), eng::Color::hex(0xffa6f0)};
// Weapon star tints, white to magenta as the grade colours go.
const eng::Color kStarTint[6] = {eng::Color::hex(0xffffff), eng::Color::hex(0xffffff),
                                 eng::Color::hex(0x7ee04a), eng::Color::hex(0x52e3f2),
                                 eng::Color::hex(0xff5a5a), eng::Color::hex(0xff6ff0)};

// The body every pickup shares: a falling body that ignores its kind and the shots, a trigger the
// lobby's tap finds, and a sprite child "body" that idles. A battle's pickups collect themselves and
// nothing in a battle looks for them or reacts to touching them, so they carry no trigger: hundreds
// of loot pickups would otherwise keep the physics busy for nothing.
template <class P>
P& pickup_base(eng::Object& o, bool hunting, const std::string& sprite, float size) {
    // The layer is set in both modes; the tag and the trigger depend on `hunting`.
    o.set_layer(items::kItemLayer);
    if (!hunting) o.set_tag(items::kTagLobbyItem);
    auto& body = o.add<eng::Body>();
    body.fixed_rotation = true;
    if (!hunting) o.add<eng::CircleCollider>(kPickupRadius).is_trigger = true;
    // The picture sits on a child so that a clip can bob and squeeze it without moving the root,
    // which the physics body drives.
    auto& look = o.world().create("body", &o);
    look.add<eng::SpriteRenderer>(sprite, kPickupOrder).size = {size, size};
    auto& p = o.add<P>();
    // The flag comes from the same argument as the tag and trigger above, so a pickup's behaviour
    // and its parts cannot disagree.
    p.MODE_HUNTING = hunting;
    return p;
}

// A slow bob and a gleam, so that a pickup on the ground reads as something to take.
// Every pickup of a kind bobs alike, so they share one clip rather than each building its own.
void idle_bob(eng::Object& o, float period, bool spin) {
    // Keyed by the exact period and spin: gold and the coin-like materials both ask for {0.9,
    // true} and get the same clip. The clips are const because many pickups hold them at once;
    // changing one would change them all.
    static std::map<std::pair<float, bool>, std::shared_ptr<const eng::Clip>> made;
    auto& clip = made[{period, spin}];
    // operator[] inserts an empty pointer for a new key, so the clip is built on the first request
    // and reused afterwards.
    if (!clip) {
        eng::Clip c("idle", period, true);
        // The last key equals the first, so the loop closes without a jump. With a period of 0.9
        // the body is 0.09 up at 0.45 s and back down at 0.9 s.
        c.position("body", {{0, {0, 0}}, {period / 2, {0, 0.09f}}, {period, {0, 0}}});
        // Narrowing the width to 0.35 halfway while the height stays 1 makes a flat coin seem to
        // turn.
        if (spin) c.scale("body", {{0, {1, 1}}, {period / 2, {0.35f, 1}}, {period, {1, 1}}});
        clip = std::make_shared<const eng::Clip>(std::move(c));
    }
    auto& anim = o.add<eng::Animation>();
    anim.add(clip);
    anim.default_clip = "idle";
}

void glow(eng::Object& o, eng::Color tint, float size) {
    auto& g = o.world().create("glow", &o);
    // One order below the body, so the ring lies behind the picture whichever of the two is
    // created first.
    auto& r = g.add<eng::SpriteRenderer>("fx_ring", kPickupOrder - 1);
    r.size = {size, size};
    // Takes the tint's colour but not its alpha; Set_Look in the weapon template repeats the same
    // 0.55 when it recolours the ring.
    r.color = {tint.r, tint.g, tint.b, 0.55f};
}

// Five stars under a weapon, lit up to its grade.
void star_row(eng::Object& o, int star) {
    eng::Object* row = o.child("stars");
    if (!row) return;
    // Grade 3 lights star_0 to star_2 and hides the other two; 0 or less hides the whole row, and
    // 5 or more lights it fully.
    for (int i = 0; i < 5; ++i)
        if (eng::Object* s = row->child("star_" + std::to_string(i))) s->set_active(i < star);
}

}  // namespace

eng::Template gold_pickup_template(bool hunting) {
    // `hunting` is captured by value, as the builder runs later, long after this call has
    // returned.
    return {hunting ? "Item_Gold_Hunting" : "Item_Gold", [hunting](eng::Object& o) {
                auto& p = pickup_base<Item_Gold>(o, hunting, "coin", 0.72f);
                // Gold, gems and scrolls set this in both modes; materials, weapons and chests
                // leave it at their component's default.
                p.AUTO_GET = true;
                idle_bob(o, 0.9f, true);
            }};
}

eng::Template gem_pickup_template(bool hunting) {
    return {hunting ? "Item_Gem_Hunting" : "Item_Gem", [hunting](eng::Object& o) {
                glow(o, eng::Color::hex(0x8fd8ff), 1.1f);
                auto& p = pickup_base<Item_Gem>(o, hunting, "gem", 0.72f);
                p.AUTO_GET = true;
                idle_bob(o, 1.2f, false);
            }};
}

eng::Template material_pickup_template(int index, bool hunting) {
    const std::string sprite = "m_" + std::to_string(index);
    // The two count materials become coins in a battle only; in the lobby they are ordinary
    // materials. Index 35 gives "Item_Material_Coin_35_Hunting" in a battle and "Item_Material_35"
    // in the lobby.
    const bool coin = hunting && (index == ItemManager::kSilver || index == ItemManager::kAlien);
    return {std::string(coin ? "Item_Material_Coin_" : "Item_Material_") + std::to_string(index) +
                (hunting ? "_Hunting" : ""),
            [index, sprite, hunting, coin](eng::Object& o) {
                if (coin) {
                    // A coin differs by component type as well as by look: it is smaller and
                    // spins, where an ordinary material just bobs.
                    pickup_base<Item_Material_Coin>(o, hunting, sprite, 0.72f).MATERIAL_INDEX = index;
                    idle_bob(o, 0.9f, true);
                } else {
                    pickup_base<Item_Material>(o, hunting, sprite, 0.82f).MATERIAL_INDEX = index;
                    idle_bob(o, 1.3f, false);
                }
            }};
}

std::vector<eng::Template> material_pickup_templates(bool hunting) {
    std::vector<eng::Template> out;
    // Pushed in ascending order without gaps, so that out[i] is the template of material i.
    for (int i = 0; i < kMaterialKinds; ++i) out.push_back(material_pickup_template(i, hunting));
    return out;
}

eng::Template scroll_pickup_template(int star, bool hunting) {
    return {"Item_Scroll_" + std::to_string(star) + (hunting ? "_Hunting" : ""),
            [star, hunting](eng::Object& o) {
                // The clamp guards the tint table alone; the template's name keeps the star as
                // given.
                glow(o, kStarTint[std::clamp(star, 0, 5)], 1.2f);
                auto& p = pickup_base<Item_Scroll>(o, hunting, "scroll", 0.82f);
                p.AUTO_GET = true;
                idle_bob(o, 1.1f, false);
            }};
}

std::vector<eng::Template> scroll_pickup_templates(bool hunting) {
    std::vector<eng::Template> out;
    // The position in the list is the star, starting from 0.
    for (int s = 0; s < ItemManager::kStars; ++s) out.push_back(scroll_pickup_template(s, hunting));
    return out;
}

eng::Template weapon_pickup_template(bool hunting) {
    return {hunting ? "Item_Weapon_Hunting" : "Item_Weapon", [hunting](eng::Object& o) {
                glow(o, kStarTint[1], 1.8f);
                // "g1" and the size 1.3 are only starting values: the size is replaced just below,
                // and the picture by Set_Look once the weapon's key is known.
                auto& p = pickup_base<Item_Weapon>(o, hunting, "g1", 1.3f);
                // The weapon is drawn by name: its picture on "body", its grade in "stars".
                o.need("body").need<eng::SpriteRenderer>().size = {1.7f, 0.85f};
                auto& stars = o.world().create("stars", &o);
                stars.set_local_position({0, -0.55f});
                for (int i = 0; i < 5; ++i) {
                    auto& s = o.world().create("star_" + std::to_string(i), &stars);
                    // Centres the row on the weapon: the stars stand at x -0.6, -0.3, 0, 0.3 and
                    // 0.6.
                    s.set_local_position({(float(i) - 2) * 0.3f, 0});
                    s.add<eng::SpriteRenderer>("star_full", kPickupOrder + 1).size = {0.32f, 0.32f};
                }
                // Works on the object it is handed and captures nothing, so the same function
                // serves any weapon built from this template. `key` picks the picture, for example
                // 12 gives "g12", and `star` sets both the ring's tint and the lit stars.
                p.Set_Look = [](eng::Object& ob, int key, int star) {
                    ob.need("body").need<eng::SpriteRenderer>().sprite = "g" + std::to_string(key);
                    if (eng::Object* g = ob.child("glow")) {
                        auto& r = g->need<eng::SpriteRenderer>();
                        const eng::Color t = kStarTint[std::clamp(star, 0, 5)];
                        r.color = {t.r, t.g, t.b, 0.55f};
                    }
                    star_row(ob, star);
                };
                idle_bob(o, 1.4f, false);
            }};
}

eng::Template material_chest_template(int grade) {
    // The clamped grade is used for the name as well as the tables, so grade 9 yields
    // "Item_Chest_3" with 3 to 5 materials and at most 5 gems.
    const int g = std::clamp(grade, 0, kChestGrades - 1);
    return {"Item_Chest_" + std::to_string(g), [g](eng::Object& o) {
                // Built as a lobby pickup regardless of scene, so it has the tap trigger and the
                // lobby tag.
                auto& p = pickup_base<Item_Mat_Chest>(o, false, "chest", 1.05f);
                o.need("body").need<eng::SpriteRenderer>().color = kChestTint[g];
                p.MIN = kChestMin[g];
                p.MAX = kChestMax[g];
                p.GemDrop_Max = kChestGems[g];
                idle_bob(o, 1.6f, false);
            }};
}

eng::Template chest_open_template() {
    return {"FX_Chest_Open", [](eng::Object& o) {
                auto& body = o.world().create("body", &o);
                body.add<eng::SpriteRenderer>("pop_0", kPickupOrder + 4).size = {1.6f, 1.6f};
                auto& spark = o.world().create("spark", &o);
                spark.add<eng::SpriteRenderer>("fx_sparkle", kPickupOrder + 5).size = {1.2f, 1.2f};
                eng::Clip c("open", 0.5f, false);
                // Four frames of 0.12 s take 0.48 s, just inside the clip's 0.5 s; more or slower
                // frames would need a longer clip and a later destroy below.
                c.flip_book("body", {"pop_0", "pop_1", "pop_2", "pop_3"}, 0.12f);
                // The sparkle swells to 1.4 by 0.2 s and has shrunk to 0.2 when the object goes.
                c.scale("spark", {{0, {0.4f, 0.4f}}, {0.2f, {1.4f, 1.4f}}, {0.5f, {0.2f, 0.2f}}});
                auto& anim = o.add<eng::Animation>();
                anim.add(c);
                anim.default_clip = "open";
                auto& sound = o.add<eng::AudioSource>();
                sound.clip = "pickup_chest";
                sound.play_on_enable = true;
                o.add<SFX_GAME>().Enable_On = true;
                o.destroy(0.5);
            }};
}

eng::Template zombie_bone_template() {
    return {"Item_Zombie_Bone", [](eng::Object& o) {
                // Does without pickup_base: the bone has no collider, no mode flag and no "body"
                // child, its sprite sitting on the root.
                o.set_layer(items::kItemLayer);
                o.add<eng::Body>();
                o.add<eng::SpriteRenderer>("bone", kPickupOrder).size = {0.4f, 0.4f};
                o.add<Item_Zombie_Bone>().Speed = 320;
                // Bones are removed after 1.5 s by themselves, so they do not pile up over a
                // fight.
                o.destroy(1.5);
            }};
}

eng::Object& add_item_registry(eng::World& world, eng::Object& parent, bool hunting) {
    auto& o = world.create(hunting ? "ItemManager_Hunting" : "ItemManager", &parent);
    auto& r = o.add<ItemManager>();
    r.Item_Weapon = weapon_pickup_template(false);
    r.Item_Weapon_Hunting = weapon_pickup_template(true);
    // Pushed in grade order, so the index is the grade. In a battle the list stays empty and must
    // not be indexed.
    if (!hunting)
        for (int g = 0; g < kChestGrades; ++g) r.Item_Chest.push_back(material_chest_template(g));
    // A battle's chest burst and a drone's drop use the lobby's templates, so both scenes hold them.
    r.Item_Material = material_pickup_templates(false);
    r.Item_Material_Hunting = material_pickup_templates(true);
    // Entry 0 is gold and entry 1 the gem. The hunting list below has gold alone, so index 1 is
    // valid here but not there.
    r.Item = {gold_pickup_template(false), gem_pickup_template(false)};
    r.Item_Hunting = {gold_pickup_template(true)};
    r.Item_Scroll = scroll_pickup_templates(false);
    r.Item_Scroll_Hunting = scroll_pickup_templates(true);
    r.FX_ITEM = {chest_open_template()};
    return o;
}

// ---- popups ----

namespace {

eng::Color message_colour(int colour) {
    switch (colour) {
        case EffectManager::kMessageDone:
            return kit::look::good;
        case EffectManager::kMessageError:
            return eng::Color::hex(0xff6464);
        case EffectManager::kMessageReceived:
            return kit::look::gold;
        case EffectManager::kMessageRefused:
            return eng::Color::hex(0xffa040);
        // Any other index, a new one included, falls back to the plain text colour.
        default:
            return kit::look::text;
    }
}

// Pops in, holds, rises a little and fades; then goes.
void message_motion(eng::Object& o, double seconds) {
    const float t = float(seconds);
    eng::Clip c("show", t, false);
    // Overshoots to 1.08 at 0.12 s and settles at 1 by 0.22 s. The tracks name "box", so a popup
    // that uses this motion has to create a child of that name.
    c.scale("box", {{0, {0.6f, 0.6f}}, {0.12f, {1.08f, 1.08f}}, {0.22f, {1, 1}}});
    // Alpha rises over the first 0.1 s, holds, and falls over the last 0.5 s: for a 2.6 s message
    // the fade starts at 2.1 s. A box without a widget is skipped.
    c.value("box",
            [](eng::Object& x, float a) {
                if (auto* w = x.get<ui::Widget>()) w->color.a = a;
            },
            {{0, 0}, {0.1f, 1}, {t - 0.5f, 1}, {t, 0}});
    auto& anim = o.add<eng::Animation>();
    anim.add(c);
    anim.default_clip = "show";
    // Same length as the clip, so the popup goes just as it has faded out.
    o.destroy(seconds);
}

eng::Object& popup_root(eng::Object& o) {
    o.add<ui::Canvas>().order = kPopupCanvasOrder;
    return o;
}

}  // namespace

eng::Template system_message_template(int colour) {
    return {"SystemMessage_" + std::to_string(colour), [colour](eng::Object& o) {
                popup_root(o);
                auto& box = o.world().create("box", &o);
                box.set_local_position({640, 500});
                kit::panel(box, {720, 76}, kit::PanelKind::Inner);
                auto& label = kit::text(box, "", kit::look::kBody, message_colour(colour), {680, 64});
                // Message texts vary in length: wrapping and shrinking keep a long one within the
                // label's 680 by 64, inside the 720 by 76 panel.
                label.wrap = true;
                label.shrink_to_fit = true;
                // The label is created empty, and Label_Message gets a pointer to it as the place
                // for the text. The label belongs to this popup's own tree, so the box must not be
                // rebuilt without setting the pointer again.
                o.add<Label_Message>().Label_This = &label;
                message_motion(o, kMessageSeconds);
            }};
}

eng::Template reward_message_template(bool gold) {
    return {gold ? "SystemMessage_Gold" : "SystemMessage_Gem", [gold](eng::Object& o) {
                popup_root(o);
                auto& box = o.world().create("box", &o);
                box.set_local_position({640, 500});
                kit::panel(box, {300, 76}, kit::PanelKind::Inner);
                auto& icon = kit::icon(box, gold ? "ui_icon_gold" : "ui_icon_gem", {48, 48});
                // The icon moves left and the label right so that they stand side by side in the
                // 300 wide panel.
                icon.object().set_local_position({-90, 0});
                auto& label = kit::text(box, "", kit::look::kTitle, gold ? kit::look::gold : kit::look::title,
                                        {180, 60});
                label.object().set_local_position({30, 0});
                label.align = ui::HAlign::Left;
                o.add<Label_Message>().Label_This = &label;
                message_motion(o, kMessageSeconds);
            }};
}

// The lobby's blueprint popup, with its close button; the battle's copy leaves the lobby alone.
eng::Template blueprint_popup_template(bool hunting) { return lobby::blueprint_popup(hunting); }

eng::Object& add_effect_manager(eng::World& world, eng::Object& parent) {
    auto& o = world.create("EffectManager", &parent);
    o.add<eng::AudioSource>();
    // The filling is a separate function so that an EffectManager created elsewhere can take the
    // same templates.
    fill_effect_manager(o.add<EffectManager>());
    return o;
}

void fill_effect_manager(EffectManager& fx) {
    fx.AudioSound_ = {"click", "reward", "error"};
    fx.SFX_Button_Click = {"click"};
    fx.SFX_Success = {"levelup"};
    // The position is the colour index that message_colour reads. This list is appended to while
    // the others are assigned, so filling the same manager twice would double it.
    for (int c = 0; c < EffectManager::kMessageColours; ++c)
        fx.SystemMessageOb.push_back(system_message_template(c));
    // Entry 0 is the gem message and entry 1 the gold one, following the `gold` argument as 0 or
    // 1.
    fx.SystemMessageOb_Gem = {reward_message_template(false), reward_message_template(true)};
    fx.SystemMessageOb_Weapon_BluePrint = blueprint_popup_template(false);
    fx.SystemMessageOb_Weapon_BluePrint_Hunting = blueprint_popup_template(true);
}

}  // namespace scenes
