/*
 * Assembles robots and drones from sprite parts and gives them motion through clips built in code.
 * Layout tables in canvas pixels feed both builders, which scale them to field units, create the
 * child objects and hang an Animator (robots) or an Animation (drones) on the parent. Clip tracks
 * find the children by path, so a name given at creation and the path in a clip have to agree. The
 * gallery scene at the end calls the same builders and uses a small component to keep the active
 * robots firing.
 */
#include "scenes/figures/robot_figure.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/camera.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "engine/world_text.hpp"

namespace scenes {
namespace {

using eng::Vec2;

// Robot 1's mount height of 68 pixels, for instance, becomes about 1.13 units.
constexpr float kPx = 1.f / 60;  // canvas pixels to field units

// Where a robot's parts meet, in canvas pixels: the turret mount above the base's foot, and the
// muzzle and eye from the mount.
struct RobotRig {
    float mount_y;
    Vec2 muzzle, eye;
};
// Indexed by robot number minus one. The size comes from kRobotCount, so raising that without
// adding a row still compiles and leaves an all-zero rig.
constexpr std::array<RobotRig, kRobotCount> kRobots{{
    {68, {72, 14}, {10, 19}},
    {76, {78, 20}, {15, 26}},
    {110, {45, 29}, {-24, 33}},
    {116, {100, 25}, {20, 32}},
}};

// Rotor hubs from the middle of each drone sprite, in canvas pixels.
struct DroneRig {
    const char* sprite;
    // Only the first rotor_count entries are real; the rest are zero-filled and must not be read
    // as hubs.
    std::array<Vec2, 3> rotors;
    int rotor_count;
};
// The sprite name is the lookup key, and the row order is also the order of drone_sprites() and of
// the gallery.
constexpr std::array<DroneRig, 10> kDrones{{
    {"DR_1", {{{-1, 20}}}, 1},
    {"DR_2", {{{-19, 29}, {19, 29}}}, 2},
    {"DR_3", {{{-24, 29}, {24, 29}}}, 2},
    {"DR_4", {{{-24, 32}, {24, 32}}}, 2},
    {"DR_5", {{{-22, 25}, {26, 25}}}, 2},
    {"DR_6", {{{-30, 27}, {0, 31}, {30, 27}}}, 3},
    {"DR_7", {{{-28, 28}, {28, 28}}}, 2},
    {"DR_8", {{{-33, 22}, {2, 32}, {37, 22}}}, 3},
    {"DR_supply", {{{-22, 42}, {22, 42}}}, 2},
    {"DR_gem", {{{-22, 42}, {22, 42}}}, 2},
}};

constexpr eng::Color kEyeDim{0.22f, 0.2f, 0.28f, 1};
constexpr eng::Color kEyeLit{1, 0.3f, 0.24f, 1};

// Folded: the turret sits low with the barrel down.
constexpr Vec2 kFoldDrop{0, -0.08f};
// The barrel points along +x, so a negative angle dips it.
constexpr float kFoldTilt = -14;
constexpr float kRecoil = 0.12f;  // units the turret kicks back on a shot

// Adds one sprite as a child at a local position in field units. The name doubles as a path
// segment for the clips, and a higher order draws in front.
eng::Object& part(eng::World& world, eng::Object& parent, const char* name, std::string sprite, int order,
                  Vec2 at) {
    eng::Object& o = world.create(name, &parent);
    o.set_local_position(at);
    o.add<eng::SpriteRenderer>(std::move(sprite), order);
    return o;
}

}  // namespace

eng::Animator& build_robot_figure(eng::World& world, eng::Object& parent, int robot) {
    // Checked before anything is created, so a bad number leaves the parent untouched.
    if (robot < 1 || robot > kRobotCount)
        throw std::out_of_range("no robot " + std::to_string(robot) + " (1.." + std::to_string(kRobotCount) +
                                ")");
    const RobotRig& rig = kRobots[std::size_t(robot - 1)];
    const std::string id = std::to_string(robot);
    // Position keys are absolute local positions, not offsets, so every turret track below has to
    // include the mount or the turret would drop to the base's foot.
    const Vec2 mount{0, rig.mount_y * kPx};

    part(world, parent, "base", "rb" + id + "_base", 0, {0, 0});
    eng::Object& turret = part(world, parent, "turret", "rb" + id + "_turret", 1, mount);
    // Has no sprite of its own. As a child of the turret it follows tilt and recoil, so its world
    // position is right at the moment of a shot.
    eng::Object& muzzle = world.create("muzzle", &turret);
    muzzle.set_local_position({rig.muzzle.x * kPx, rig.muzzle.y * kPx});
    part(world, turret, "eye", "rb_eye", 2, {rig.eye.x * kPx, rig.eye.y * kPx});

    // Single keys hold one pose. All three clips key the same three channels, so a change of state
    // leaves nothing over from the clip before.
    eng::Clip off("off", 1);
    off.position("turret", {{0, mount + kFoldDrop}})
        .rotation("turret", {{0, kFoldTilt}})
        .color("turret/eye", {{0, kEyeDim}});

    eng::Clip on("on", 3.2f);  // looks up the field and back
    // The tilt rises to 7, rests there from 0.9 to 1.6 s, swings down to -5 and returns to 0 at
    // 3.2 s. First and last keys match, so the loop has no jump.
    on.position("turret", {{0, mount}})
        .rotation("turret", {{0, 0}, {0.9f, 7}, {1.6f, 7}, {2.5f, -5}, {3.2f, 0}})
        .color("turret/eye", {{0, kEyeLit}, {1.6f, kEyeLit.with_alpha(0.75f)}, {3.2f, kEyeLit}});

    eng::Clip attack("attack", 0.28f, false);
    // The kick takes 0.04 s and the return the remaining 0.24 s. It ends on the mount at zero
    // tilt, just where "on" begins.
    attack.position("turret", {{0, mount}, {0.04f, mount + Vec2{-kRecoil, 0}}, {0.28f, mount}})
        .rotation("turret", {{0, 0}, {0.04f, 3}, {0.28f, 0}})
        .color("turret/eye", {{0, eng::colors::white}, {0.12f, kEyeLit}});

    auto& anim = parent.add<eng::Animator>();
    anim.add(off).add(on).add(attack);
    anim.state("off").state("on").state("attack");
    // Only "on" and "attack" answer the attack trigger, so a folded robot has no way to fire,
    // while a new shot during the recoil restarts it. "attack" has no rule for active_on: clearing
    // it in mid-shot folds the turret only after the clip has ended in "on".
    anim.on_bool("off", "active_on", true, "on")
        .on_bool("on", "active_on", false, "off")
        .on_trigger("on", "attack", "attack")
        .on_trigger("attack", "attack", "attack")
        .on_end("attack", "on");
    return anim;
}

std::vector<std::string> drone_sprites() {
    std::vector<std::string> out;
    for (const DroneRig& d : kDrones) out.emplace_back(d.sprite);
    return out;
}

eng::Animation& build_drone_figure(eng::World& world, eng::Object& parent, std::string_view sprite) {
    const DroneRig* rig = nullptr;
    // Compares the text, not the pointers. A name that is not in the table is rejected before any
    // child is created.
    for (const DroneRig& d : kDrones)
        if (sprite == d.sprite) rig = &d;
    if (!rig) throw std::out_of_range("no drone '" + std::string(sprite) + "'");

    // The bob moves this child rather than the parent, which leaves the parent's position to the
    // caller.
    eng::Object& body = part(world, parent, "body", std::string(sprite), 0, {0, 0});
    constexpr float kHover = 1.2f;  // seconds of one bob
    eng::Clip hover("hover", kHover);
    hover.position("body", {{0, {0, 0}}, {kHover / 2, {0, 0.09f}}, {kHover, {0, 0}}});
    // Seen edge on, a spinning blade narrows to nothing and widens again, turned over.
    std::vector<eng::Clip::Key<Vec2>> spin;
    // 12 turns in 1.2 s make 25 keys, 0.05 s apart. Even keys are full width and odd ones -0.35,
    // so the width passes through zero between them; the last key, 24, is even and meets the
    // first.
    constexpr int kTurns = 12;
    for (int i = 0; i <= kTurns * 2; ++i)
        spin.push_back({kHover * float(i) / (kTurns * 2), {i % 2 == 0 ? 1.f : -0.35f, 1}});
    for (int r = 0; r < rig->rotor_count; ++r) {
        const std::string name = "rotor" + std::to_string(r);
        const Vec2 at = rig->rotors[std::size_t(r)];
        // Hubs are measured from the body, and as its children the rotors ride along with the bob.
        part(world, body, name.c_str(), "dr_blade", 1, {at.x * kPx, at.y * kPx});
        hover.scale("body/" + name, spin);
    }
    auto& anim = parent.add<eng::Animation>();
    anim.add(hover);
    anim.default_clip = "hover";
    return anim;
}

namespace {

// Accessory names as the tables give them, one row of the scene per kind.
struct Accessory {
    int id;
    const char* name;
};
// Rows must stay grouped by kind, since the gallery opens a new shelf row whenever the kind
// changes. The id also names the icon sprite, as in "acc_50".
constexpr std::array<Accessory, 38> kAccessories{{
    {1, "Power Ring"},     {2, "Spiked Knuckles"}, {3, "Hawk Eye Lens"},   {4, "Hollow Point Pouch"},
    {5, "Twin Trigger"},   {6, "Drill Tip"},       {7, "Lucky Hammer"},    {8, "Gold Magnet"},
    {9, "Scavenger Bag"},  {10, "Owl Badge"},      {11, "Quick Charger"},  {12, "Hourglass"},
    {13, "Wild Card"},     {50, "Blood Ruby"},     {51, "Iron Garnet"},    {52, "Storm Topaz"},
    {53, "Amber Clip"},    {54, "Lucky Sapphire"}, {55, "Golden Citrine"}, {56, "Hunter Emerald"},
    {57, "Wise Amethyst"}, {58, "Spark Opal"},     {59, "Buddy Jade"},     {60, "Ammo Onyx"},
    {61, "Bolt Diamond"},  {62, "Gear Pearl"},     {70, "Fury"},           {71, "Might"},
    {72, "Ruin"},          {73, "Forge"},          {74, "Midas"},          {75, "Scavenger"},
    {76, "Sage"},          {77, "Spark"},          {78, "Comrade"},        {79, "Supply"},
    {80, "Steel"},         {81, "Overdrive"},
}};

// Pulls a figure's "attack" trigger every few seconds, so the scene shows the recoil.
class Trigger : public eng::Component {
  public:
    // Keeps a plain pointer, so the animator has to outlive this component; in the gallery both
    // sit on the same object.
    Trigger(eng::Animator& anim, float every) : anim_(&anim), every_(every) {}
    void update() override {
        left_ -= float(world().time().delta);
        if (left_ > 0) return;
        // Restarts the full interval, so one update pulls the trigger at most once, however long
        // the frame was.
        left_ = every_;
        anim_->set_trigger("attack");
    }

  private:
    eng::Animator* anim_;
    float every_, left_ = 0.6f;
};

void build_gear(eng::World& world) {
    world.create("Camera").add<eng::Camera>().center = {0, 0};

    // Accessories, a row for each kind; names are staggered so long ones clear their neighbours.
    eng::Object& shelf = world.create("Accessories");
    constexpr float kColumn = 1.6f, kLeft = -9.6f, kTop = 5.15f, kRow = 1.6f, kIconScale = 0.62f;
    // Starting both at -1 makes the first accessory open row 0.
    int column = 0, row = -1, last_kind = -1;
    for (const Accessory& a : kAccessories) {
        // Ids below 50, below 70 and from 70 up form the three kinds. Id 50 is the first of kind
        // 1, so it starts row 1 at x -9.6, y 3.55.
        const int kind = a.id < 50 ? 0 : a.id < 70 ? 1 : 2;
        if (kind != last_kind) {
            last_kind = kind;
            column = 0;
            ++row;
        }
        const Vec2 at{kLeft + kColumn * float(column), kTop - kRow * float(row)};
        eng::Object& icon = part(world, shelf, "icon", "acc_" + std::to_string(a.id), 0, at);
        icon.set_local_scale({kIconScale, kIconScale});
        // A sibling of the icon, not its child, so the icon's 0.62 scale does not shrink the text.
        eng::Object& label = world.create("name", &shelf);
        label.set_local_position(at + Vec2{0, column % 2 == 0 ? -0.6f : -0.88f});
        label.add<eng::WorldText>(a.name, 0.27f).order = 5;
        ++column;
    }

    // Drones, hovering in a line.
    const std::vector<std::string> drones = drone_sprites();
    constexpr float kDroneStep = 2.08f, kDroneY = 0.1f, kDroneScale = 0.78f;
    for (std::size_t i = 0; i < drones.size(); ++i) {
        eng::Object& slot = world.create(drones[i]);
        slot.set_position({-9.4f + kDroneStep * float(i), kDroneY});
        slot.set_local_scale({kDroneScale, kDroneScale});
        build_drone_figure(world, slot, drones[i]);
    }

    // Robots, each folded and then active; the active ones fire now and then.
    constexpr float kRobotStep = 2.62f, kRobotY = -5.7f, kRobotScale = 0.86f;
    for (int r = 1; r <= kRobotCount; ++r)
        for (int on = 0; on < 2; ++on) {
            // Each robot takes two neighbouring slots, folded then active: robot 2 active is slot
            // 3, at x -1.84.
            const int n = (r - 1) * 2 + on;
            eng::Object& slot = world.create("rb_" + std::to_string(r) + (on ? " on" : " off"));
            slot.set_position({-9.7f + kRobotStep * float(n), kRobotY});
            slot.set_local_scale({kRobotScale, kRobotScale});
            eng::Animator& anim = build_robot_figure(world, slot, r);
            anim.set_bool("active_on", on == 1);
            // Intervals run from 1.4 s for robot 1 to 2.3 s for robot 4, so the shots drift apart.
            if (on) slot.add<Trigger>(anim, 1.1f + 0.3f * float(r));
        }
}
}  // namespace

void add_gear_scene(eng::World& world) { world.add_scene("Gear", build_gear); }

}  // namespace scenes
