/*
 * Assembles the lobby's field under one root: maps, wall, allies, drones, the black cover and the
 * GameScript_QVN controller. add_field creates what stands there from the start and gives the
 * controller references to it; zombies and item drones are passed on as templates, whose build
 * functions run when one is instantiated. Two small components work at run time: one sets up the
 * allies from the player's record when it starts, the other fades the cover each time it is
 * enabled.
 */
#include "scenes/lobby/field.hpp"

#include <algorithm>
#include <string>

#include "battle/allies/parts_friends.hpp"
#include "battle/allies/parts_tower.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/tables/data_table_manager.hpp"
#include "enemies/items/item_manager.hpp"
#include "enemies/lobby_zombie/enemy_in_game.hpp"
#include "enemies/zombie/enemy_family.hpp"
#include "enemies/zombie/looks.hpp"
#include "engine/animation.hpp"
#include "engine/camera.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "lobby/drones/drones.hpp"
#include "lobby/stages/stage_play.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "scenes/battle/items.hpp"
#include "scenes/battle/shooters.hpp"
#include "scenes/battle/shots.hpp"
#include "scenes/battle/zombies.hpp"
#include "scenes/figures/map_gallery.hpp"
#include "scenes/figures/zombie_figure.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;

constexpr Vec2 kWallFoot{-5.2f, -3.9f};
constexpr float kHitHeight = 2.4f, kHitBelow = 0.7f, kHitWidth = 1.0f;
// Base values for drawing order. A health bar takes 60 to 62 and a drone with its chest 69 to 71,
// so keep those neighbours free when adding a layer.
constexpr int kBarOrder = 60, kMarkerOrder = 62, kDroneOrder = 70, kCoverOrder = 900;
constexpr Vec2 kCoverSize{26, 15};         // wider than the view
constexpr Vec2 kSupplyHover{-1.2f, 0.6f};  // where a supply drone opens its chest
constexpr float kGemDroneSpeed = 2.4f;
// The drone switched on hovers behind the hero's shoulder, bobbing.
constexpr Vec2 kDroneHover{-7.9f, 0.6f}, kDroneSize{1.3f, 1.0f};
constexpr float kDroneBob = 0.18f, kDroneBobSeconds = 1.6f;

// Returns the renderer so that callers can set the pivot or colour in the same statement.
eng::SpriteRenderer& sprite(eng::Object& o, std::string name, int order, Vec2 size) {
    auto& s = o.add<eng::SpriteRenderer>(std::move(name), order);
    s.size = size;
    return s;
}

// The slow and the red bar have their pivot on the left edge and stand at x = -0.55, so scaling
// them in x shortens them from the right while the left end stays put. The back is 0.12 wider and
// shows as a border of 0.06 at both ends.
void add_bars(eng::World& world, eng::Object& root, Enemy_InGame& z) {
    eng::Object& holder = world.create("hp_bar", &root);
    holder.set_local_position({0, 2.55f});
    const float width = 1.1f, left = -width / 2;
    sprite(world.create("back", &holder), "ui_bar_back", kBarOrder, {width + 0.12f, 0.26f});
    eng::Object& slow = world.create("slow", &holder);
    slow.set_local_position({left, 0});
    auto& s = sprite(slow, "ui_bar_fill_white", kBarOrder + 1, {width, 0.15f});
    s.pivot = {0, 0.5f};
    s.color = eng::Color{1, 0.93f, 0.6f, 1};
    eng::Object& fill = world.create("fill", &holder);
    fill.set_local_position({left, 0});
    sprite(fill, "ui_bar_fill_red", kBarOrder + 2, {width, 0.15f}).pivot = {0, 0.5f};
    z.HPBAR_ACTIVE = holder;
    z.Hp_Bar = fill;
    z.Hp_Bar_Slow = slow;

    eng::Object& row = world.create("status", &root);
    row.set_local_position({0, 2.97f});
    row.add<enemies::Marker_Row>().spacing = 0.56f;
    // Markers are stored under their status number, so EF_STATE can be indexed by status directly.
    // The range includes kElect, and each marker starts hidden.
    for (int i = enemies::kStun; i <= enemies::kElect; ++i) {
        eng::Object& m = world.create(enemies::status_sprite(i), &row);
        sprite(m, enemies::status_sprite(i), kMarkerOrder, {0.55f, 0.55f});
        m.set_active(false);
        z.EF_STATE[std::size_t(i)] = m;
    }
}

void build_lobby_zombie(eng::World& world, eng::Object& root, int kind) {
    auto& physics = world.service<eng::Physics>();
    // Applies to the whole layer in this world, not to one zombie. Repeating it for each zombie
    // does no harm and spares the template any earlier setup.
    physics.set_collides(enemies::kEnemyLayer, enemies::kEnemyLayer, false);
    root.set_tag(std::string(enemies::kTagEnemy));
    root.set_layer(enemies::kEnemyLayer);
    auto& body = root.add<eng::Body>(eng::BodyType::Kinematic);
    body.gravity_scale = 0;
    // The box is 2.4 + 0.7 = 3.1 high and centred at (2.4 - 0.7) / 2 = 0.85, so it reaches from
    // 0.7 below the root's origin to 2.4 above it.
    auto& box = root.add<eng::BoxCollider>(Vec2{kHitWidth, kHitHeight + kHitBelow},
                                           Vec2{0, (kHitHeight - kHitBelow) / 2});
    box.is_trigger = true;

    auto& z = root.add<Enemy_InGame>();
    z.ThisCollider = box;
    eng::Object& figure = world.create("figure", &root);
    build_zombie_figure(world, figure, kind, false, 0.6f);
    z.AniThis = figure.need<eng::Animator>();
    // Must follow build_zombie_figure, as the list is gathered once. It searches below the figure,
    // so the bars and markers, which hang on the root, stay out of Sprite_This.
    for (auto* r : figure.get_all_in_children<eng::SpriteRenderer>(true)) z.Sprite_This.push_back(r);
    add_bars(world, root, z);
    // The lobby's kill throws a few bones off the falling body; the crowded fights leave them out.
    z.FX_DIE = {"LobbyZombieCorpse_" + std::to_string(kind),
                [corpse = zombie_corpse_template(kind, false)](eng::Object& o) {
                    // The corpse template is made together with the zombie and kept inside the
                    // lambda. When the effect is built, the corpse comes first, then three bones
                    // start 0.4 above it, turned by -35, 0 and 40 degrees from its rotation.
                    corpse.build(o);
                    for (float tilt : {-35.f, 0.f, 40.f})
                        o.world().instantiate(zombie_bone_template(), o.position() + Vec2{0, 0.4f},
                                              o.rotation() + tilt, &o);
                }};
    root.add<enemies::Lane_Depth>();
}

// A chest under a drone's body, closed and open.
void add_chest(eng::World& world, eng::Object& body, eng::Ref<eng::Object>& closed,
               eng::Ref<eng::Object>& open) {
    // Both chests stand on the same spot under the body and move with it. The open one starts
    // inactive, so opening means switching one off and the other on. The two references are output
    // parameters, set at the end.
    eng::Object& c = world.create("chest_close", &body);
    c.set_local_position({0, -0.55f});
    sprite(c, "chest", kDroneOrder - 1, {0.8f, 0.7f});
    eng::Object& o = world.create("chest_open", &body);
    o.set_local_position({0, -0.55f});
    sprite(o, "chest", kDroneOrder - 1, {0.8f, 0.7f}).color = eng::Color{1, 0.95f, 0.7f, 1};
    eng::Object& glow = world.create("glow", &o);
    glow.set_local_position({0, 0.3f});
    sprite(glow, "fx_sparkle", kDroneOrder + 1, {0.9f, 0.9f});
    o.set_active(false);
    closed = c;
    open = o;
}

// The supply drone's flight: in from above the right, a hover, down to open its chest, then away.
void add_supply_flight(eng::Object& root, Drone_Ob& d) {
    // The clips move the child by its name, "body", so that name must match the one the template
    // creates. Each clip starts where the previous one ends: (9, 7) to (-1.2, 1.8), down to (-1.2,
    // 0.6), then off to (-12, 8).
    auto& anim = root.add<eng::Animator>();
    const Vec2 high = kSupplyHover + Vec2{0, 1.2f};
    eng::Clip arrive("arrive", 2.0f, false);
    arrive.position("body", {{0, Vec2{9, 7}}, {2.0f, high}}, eng::Interp::Linear);
    eng::Clip hover("hover", 1.2f, true);
    hover.position("body", {{0, high}, {0.6f, high + Vec2{0, 0.15f}}, {1.2f, high}});
    eng::Clip lower("lower", 1.0f, false);
    lower.position("body", {{0, high}, {1.0f, kSupplyHover}});
    eng::Clip hold("hold", 1.2f, true);
    hold.position("body", {{0, kSupplyHover}, {0.6f, kSupplyHover + Vec2{0, 0.12f}}, {1.2f, kSupplyHover}});
    eng::Clip leave("leave", 2.5f, false);
    leave.position("body", {{0, kSupplyHover}, {2.5f, Vec2{-12, 8}}});
    anim.add(std::move(arrive))
        .add(std::move(hover))
        .add(std::move(lower))
        .add(std::move(hold))
        .add(std::move(leave));
    anim.state("arrive").state("hover").state("lower").state("hold").state("leave");
    // STARTIT is accepted while arriving as well as hovering, and ENDIT while lowering as well as
    // holding, so a trigger that comes early still moves the flight on. Nothing leads out of
    // "leave".
    anim.on_end("arrive", "hover")
        .on_trigger("hover", "STARTIT", "lower")
        .on_trigger("arrive", "STARTIT", "lower");
    anim.on_end("lower", "hold").on_trigger("hold", "ENDIT", "leave").on_trigger("lower", "ENDIT", "leave");
    d.Ani_Dron = anim;
}

// Shows the hired friends and the owned robots, fighting where the player set them to.
class Lobby_Allies : public eng::Component {
  public:
    // Slots may stay empty and are skipped. A slot's index is also the index of its entry in the
    // record.
    std::array<eng::Ref<eng::Object>, 2> friends;
    std::array<eng::Ref<eng::Object>, 4> robots;

    void start() override {
        const auto& r = core::record();
        for (std::size_t i = 0; i < friends.size(); ++i) {
            eng::Object* f = friends[i].get();
            if (!f) continue;
            const bool hired = r.Friend_Unlock.at(i);
            // Being hired decides whether the friend is shown; the player's own setting is
            // separate and goes out with Active_This. The object is switched on before it gets its
            // messages, and a friend not hired gets none.
            f->set_active(hired);
            if (!hired) continue;
            f->send(msg::SetPlayerSkinData);
            f->send(msg::Active_This, bool(r.Friend_Active.at(i)));
        }
        for (std::size_t i = 0; i < robots.size(); ++i) {
            eng::Object* t = robots[i].get();
            if (!t) continue;
            const bool owned = r.Robot_Unlock.at(i);
            // Same rule as for the friends: unlocked decides visibility, and Robot_Active is
            // passed on as a message. The use of at() makes a record with too few entries throw.
            t->set_active(owned);
            if (!owned) continue;
            t->send(msg::SetTurret);
            t->send(msg::Active_This, bool(r.Robot_Active.at(i)));
        }
    }
};

// The field comes out of the dark while the lobby starts; the controller shows this cover for its
// first seconds and switches it off.
class Fade_Cover : public eng::Component {
  public:
    // Length of the fade. It is used as a divisor and must be above 0.
    float seconds = 2;
    // Restarts the fade whenever the cover is switched on, and paints at once so that no frame
    // shows the transparency left from the last run.
    void on_enable() override {
        elapsed_ = 0;
        paint();
    }
    void update() override {
        elapsed_ += float(world().time().delta);
        paint();
    }

  private:
    // Opacity falls evenly: with 2 seconds it is 0.75 after half a second and 0 from the second
    // second on. The clamp keeps it at 0 afterwards, as update goes on counting.
    void paint() {
        if (auto* s = object().get<eng::SpriteRenderer>())
            s->color.a = std::clamp(1 - elapsed_ / seconds, 0.f, 1.f);
    }
    float elapsed_ = 0;
};

// One lobby model per drone, hidden until the drone handlers switch it on.
eng::Object& drone_model(eng::World& world, eng::Object& parent, int drone) {
    eng::Object& o = world.create("Drone_" + std::to_string(drone), &parent);
    // The outer object holds the place in the world, and the clip moves the body relative to it.
    // The clip's first and last keys are equal, so the loop closes without a jump.
    o.set_position(kDroneHover);
    eng::Object& body = world.create("body", &o);
    sprite(body, "DR_" + std::to_string(drone), kDroneOrder, kDroneSize);
    eng::Clip bob("hover", kDroneBobSeconds, true);
    const float half = kDroneBobSeconds / 2;
    bob.position("body", {{0, Vec2{0, 0}}, {half, Vec2{0, kDroneBob}}, {kDroneBobSeconds, Vec2{0, 0}}});
    auto& a = o.add<eng::Animation>();
    a.add(std::move(bob));
    a.default_clip = "hover";
    o.set_active(false);
    return o;
}

void add_drone_models(eng::World& world, eng::Object& root) {
    eng::Object& holder = world.create("GameScript_Drone", &root);
    auto& d = holder.add<::lobby::GameScript_Drone>();
    // The list is sized by the highest key, not by the number of rows, so that a drone's key is
    // its index. Keys 1, 2 and 5 give six entries, with 0, 3 and 4 left empty.
    int last = 0;
    for (const auto& [key, row] : DataTableManager::Instance().refDrone) last = std::max(last, key);
    // Entry 0 is "no drone": nothing to show.
    d.OB_DRONE.resize(std::size_t(last) + 1);
    for (int drone = 1; drone <= last; ++drone)
        if (DataTableManager::Instance().refDrone.contains(drone))
            d.OB_DRONE[std::size_t(drone)] = drone_model(world, holder, drone);
}

}  // namespace

// The kind is captured by value because the build function runs later, after this call has
// returned.
eng::Template lobby_zombie_template(int kind) {
    return {"LobbyZombie_" + std::to_string(kind),
            [kind](eng::Object& root) { build_lobby_zombie(root.world(), root, kind); }};
}

std::vector<eng::Template> lobby_zombie_templates() {
    // One entry more than there are kinds, so that a kind indexes the list directly; entry 0 stays
    // a default template.
    std::vector<eng::Template> out(std::size_t(kZombieKinds) + 1);
    for (int k = 1; k <= kZombieKinds; ++k) out[std::size_t(k)] = lobby_zombie_template(k);
    return out;
}

eng::Template supply_drone_template(bool materials) {
    return {materials ? "Drone_Item_Material" : "Drone_Item_Weapon", [materials](eng::Object& root) {
                eng::World& world = root.world();
                auto& d = root.add<Drone_Ob>();
                d.Bool_Mat_Drop = materials;
                eng::Object& body = world.create("body", &root);
                // Same point as the first key of the "arrive" clip, so the drone does not jump
                // when the flight begins. Change the two together.
                body.set_local_position({9, 7});
                sprite(body, "DR_supply", kDroneOrder, {1.6f, 1.2f});
                add_chest(world, body, d.OB_CHEST_CLOSE, d.OB_CHEST_OPEN);
                eng::Object& drop = world.create("drop", &body);
                drop.set_local_position({0, -0.9f});
                d.Pos_Drop = drop;
                add_supply_flight(root, d);
            }};
}

eng::Template gem_drone_template() {
    return {"Drone_Item_Gem", [](eng::Object& root) {
                eng::World& world = root.world();
                root.set_position(kGemDroneFrame);
                auto& d = root.add<Drone_Ob_GEM>();
                eng::Object& body = world.create("body", &root);
                // The root stands at kGemDroneFrame, and subtracting it turns the start point into
                // a local position. The body therefore begins at kGemDroneStart in the world.
                body.set_local_position(kGemDroneStart - kGemDroneFrame);
                d.Drone_Object = body;
                d.Speed = kGemDroneSpeed;
                sprite(body, "DR_gem", kDroneOrder, {1.5f, 1.1f});
                add_chest(world, body, d.OB_CHEST_CLOSE, d.OB_CHEST_OPEN);
                // Larger than the drone, so that a quick tap on a moving target still counts.
                eng::Object& tap = world.create("tap", &body);
                tap.set_tag(::lobby::kTagDrone);
                tap.add<eng::CircleCollider>(1.1f).is_trigger = true;
                // The tap circle belongs to the body and travels with it, but points back to the
                // root, where Drone_Ob_GEM is.
                tap.add<Drone_In>().OB_DRONE = root;
            }};
}

GameScript_QVN& add_field(eng::World& world, eng::Object& root) {
    // A camera the world already has is kept; one is created only when there is no main camera.
    if (!eng::Camera::find_main(world)) world.create("Camera").add<eng::Camera>().center = {0, 0};

    std::vector<eng::Ref<eng::Object>> maps(std::size_t{kLobbyBases});
    for (int base = 1; base < kLobbyBases; ++base) {
        // Bases beyond the number of maps start over from the first. With 5 maps, base 6 gives (6
        // - 1) % 5 + 1 = 1 and shares that map's object instead of building another. This relies
        // on counting upwards, since the shared map must already be in the list.
        const int map = (base - 1) % kMapCount + 1;
        if (base > kMapCount) {
            maps[std::size_t(base)] = maps[std::size_t(map)];
            continue;
        }
        eng::Object& m = build_map(world, map);
        m.set_parent(&root);
        m.set_active(false);
        maps[std::size_t(base)] = m;
    }

    // A record that names no base yet shows the first one.
    maps[0] = maps[1];

    eng::Object& wall = world.create("Wall", &root);
    wall.set_position(kWallFoot);
    sprite(wall, std::string(wall_sprites()[0]), 5, {1.4f, 3.0f}).pivot = {0.5f, 0};

    add_shot_registry(world, root);
    auto& items = add_item_registry(world, root, false).need<ItemManager>();
    items.Sprite_Number = number_templates();
    items.FX_HIT = hit_effect_templates();
    items.Drone_Item_Weapon = supply_drone_template(false);
    items.Drone_Item_Material = supply_drone_template(true);
    items.Drone_Item_Gem = gem_drone_template();

    Shooters s = add_shooters(world, root, false);
    auto& allies = world.create("Allies", &root).add<Lobby_Allies>();
    // The shooters must exist before this step, which copies references to their objects. A
    // shooter that was not created leaves its slot empty. The counts 2 and 4 match the array sizes
    // in Lobby_Allies.
    for (std::size_t i = 0; i < 2; ++i)
        if (auto* f = s.friends[i].get()) allies.friends[i] = f->object();
    for (std::size_t i = 0; i < 4; ++i)
        if (auto* r = s.robots[i].get()) allies.robots[i] = r->object();

    add_drone_models(world, root);

    eng::Object& pos = world.create("Enemy_Pos", &root);
    pos.set_position(kEnemyFeet);
    auto& qvn = world.create("GameScript_QVN", &root).add<GameScript_QVN>();
    qvn.EnemyOb = lobby_zombie_templates();
    qvn.MapOb = maps;
    qvn.Enemy_Pos = pos;

    eng::Object& cover = world.create("BLACK_UI", &root);
    const auto* cam = eng::Camera::find_main(world);
    // Centred on what the camera shows at build time; it is not a child of the camera and does not
    // follow it later.
    cover.set_position(cam ? cam->object().position() + cam->center : Vec2{0, 0});
    sprite(cover, "ui_dim", kCoverOrder, kCoverSize).color = eng::Color{0, 0, 0, 1};
    cover.add<Fade_Cover>();
    // Left inactive so that switching it on runs on_enable and starts the fade from full black.
    cover.set_active(false);
    qvn.BLACK_UI = cover;
    return qvn;
}

}  // namespace scenes::lobby
