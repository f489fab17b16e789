/*
 * Builds raid bosses and crackable eggs or orbs as trees of sprites driven by an Animator, and
 * lists the sprites they need. For a boss, the measurements in kRigs place the parts and also feed
 * boss_clips, so rest poses and movements agree with the built tree. Clips address parts by path,
 * such as "rig/head", so object names and clip paths must change together. Shield and crack stage
 * are set directly on the objects and stay out of the clips. The "Raid" scene shows the figures
 * side by side, with Repeat sending triggers on a timer.
 */
#include "scenes/figures/raid_figure.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/animation.hpp"
#include "engine/camera.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "engine/world_text.hpp"

namespace scenes {
namespace {

using eng::Clip;
using eng::Color;
using eng::Vec2;

constexpr float kPx = 60;  // canvas pixels a field unit

// Where a boss's parts join, in pixels of its body sprite (x right, y down), and how it flies.
struct Rig {
    float body_w, body_h;
    // Pixel positions on the body sprite, turned into offsets by joint() both when the parts are
    // built and when a clip needs the head's rest position.
    Vec2 neck, shoulder, wing_root;
    bool winged;  // wings stay on show, folded; otherwise the flight part only shows in the air
    float flap;   // degrees each way the wings beat
    Vec2 thrust;  // how the flight part swells while flying
};
// Entry boss - 1 belongs to that boss. The first two have no wings and a flap of 0, so their
// flight part does not beat but only swells by thrust; the other three beat their wings and keep a
// thrust of 1.
constexpr std::array<Rig, kRaidBosses> kRigs{{
    {230, 200, {78, 40}, {70, 104}, {115, 180}, false, 0, {1.12f, 1.12f}},
    {240, 200, {70, 46}, {110, 80}, {228, 44}, false, 0, {1, 1.25f}},
    {250, 200, {64, 76}, {76, 112}, {150, 66}, true, 24, {1, 1}},
    {220, 200, {70, 72}, {84, 100}, {104, 76}, true, 28, {1, 1}},
    {230, 220, {78, 44}, {86, 84}, {112, 64}, true, 18, {1, 1}},
}};
constexpr float kHover = 1.8f;     // units above the ground
constexpr float kFoldAngle = -28;  // wings at rest
constexpr Vec2 kFoldScale{0.8f, 0.8f};
constexpr Color kFaded = eng::colors::white.with_alpha(0);  // dust thins out without darkening

// The reference points into a constant table that outlives every figure, which is why Pose can
// hold on to it.
const Rig& rig_of(int boss) {
    if (boss < 1 || boss > kRaidBosses) throw std::out_of_range("no raid boss " + std::to_string(boss));
    return kRigs[boss - 1];
}

// Moves the origin from the sprite's top left corner to the middle of its bottom edge, where the
// figure stands, and turns y upward. Boss 1's neck at (78, 40) on a 230 by 200 body gives x (78 -
// 115) / 60 = -0.62 and y (200 - 40) / 60 = 2.67.
Vec2 joint(const Rig& r, Vec2 px) { return {(px.x - r.body_w / 2) / kPx, (r.body_h - px.y) / kPx}; }

std::string part(int boss, const char* what) { return "raid" + std::to_string(boss) + "_" + what; }

// A clip that poses every part: tracks the clip does not set hold the rest pose, so no state
// inherits a limb left raised by the one before.
class Pose {
  public:
    // Calls chain and end with done(), which fills in the rest pose. A clip taken without done()
    // would lack those tracks.
    Pose(const Rig& rig, std::string name, float length, bool loop) : rig_(rig), clip_(name, length, loop) {}

    Pose& position(const std::string& path, std::vector<Clip::Key<Vec2>> keys) {
        clip_.position(path, std::move(keys));
        return mark(path, 'p');
    }
    Pose& rotation(const std::string& path, std::vector<Clip::Key<float>> keys) {
        clip_.rotation(path, std::move(keys));
        return mark(path, 'r');
    }
    Pose& scale(const std::string& path, std::vector<Clip::Key<Vec2>> keys) {
        clip_.scale(path, std::move(keys));
        return mark(path, 's');
    }
    Pose& color(const std::string& path, std::vector<Clip::Key<Color>> keys) {
        clip_.color(path, std::move(keys));
        return mark(path, 'c');
    }
    Pose& active(const std::string& path, std::vector<Clip::Key<bool>> keys) {
        clip_.active(path, std::move(keys));
        return mark(path, 'a');
    }

    // Gives each listed track that the clip left alone a single key at time 0. When a new clip
    // moves a part or channel not listed here, add its rest value, or other states will not put it
    // back. The corpse's scale can stay out because only "death" shows the corpse. The shield is
    // left out too, so a change of state does not override set_raid_shield.
    Clip done() {
        rest_position("rig", {0, 0});
        rest_rotation("rig", 0);
        rest_scale("rig", {1, 1});
        rest_active("rig", true);
        rest_scale("rig/body", {1, 1});
        rest_color("rig/body", eng::colors::white);
        // The head's position track holds its full offset from the rig, not a shift from rest, so
        // the rest value is the joint itself. Zero would drop the head to the feet.
        rest_position("rig/head", joint(rig_, rig_.neck));
        rest_rotation("rig/head", 0);
        rest_rotation("rig/arm", 0);
        // Winged bosses rest with the wings folded and visible. For the others the flight part is
        // hidden at rest.
        rest_rotation("rig/wing", rig_.winged ? kFoldAngle : 0);
        rest_scale("rig/wing", rig_.winged ? kFoldScale : Vec2{1, 1});
        rest_active("rig/wing", rig_.winged);
        rest_scale("shadow", {1, 1});
        rest_active("dust", false);
        rest_scale("dust", {1, 1});
        rest_color("dust", eng::colors::white);
        rest_active("slash", false);
        rest_active("corpse", false);
        return clip_;
    }

  private:
    // The key joins path and channel, as in "rig/arm#r", so a clip that only turns the arm still
    // gets a rest value for any other channel of that part.
    Pose& mark(const std::string& path, char channel) {
        set_.insert(path + '#' + channel);
        return *this;
    }
    bool unset(const std::string& path, char channel) { return !set_.count(path + '#' + channel); }
    void rest_position(const std::string& p, Vec2 v) {
        if (unset(p, 'p')) clip_.position(p, {{0, v}});
    }
    void rest_rotation(const std::string& p, float v) {
        if (unset(p, 'r')) clip_.rotation(p, {{0, v}});
    }
    void rest_scale(const std::string& p, Vec2 v) {
        if (unset(p, 's')) clip_.scale(p, {{0, v}});
    }
    void rest_color(const std::string& p, Color v) {
        if (unset(p, 'c')) clip_.color(p, {{0, v}});
    }
    void rest_active(const std::string& p, bool v) {
        if (unset(p, 'a')) clip_.active(p, {{0, v}});
    }

    const Rig& rig_;
    Clip clip_;
    std::set<std::string> set_;
};

// All bosses share these seven clips, and only the values taken from the rig differ. The figure
// faces left: a negative x shift lunges at the target and a positive one recoils. Lengths and key
// times are in seconds, and a track with its last key before the clip's end, such as the dust in
// "takeoff", has finished its change by then.
std::vector<Clip> boss_clips(const Rig& r) {
    const Vec2 head = joint(r, r.neck);
    // Wing angles at the top and bottom of a beat. Boss 4 swings between 10 and -28 degrees; a
    // boss without wings gets 0 for both, so the same keys hold its flight part still.
    const float up = r.winged ? 10.f : 0.f, down = r.winged ? -r.flap : 0.f;
    const Vec2 swell = r.thrust;
    std::vector<Clip> clips;

    clips.push_back(Pose(r, "idle", 2, true)
                        .scale("rig/body", {{0, {1, 1}}, {1, {1.02f, 0.975f}}, {2, {1, 1}}})
                        .position("rig/head", {{0, head}, {1, head + Vec2{0, -0.05f}}, {2, head}})
                        .rotation("rig/head", {{0, 0}, {1, -3}, {2, 0}})
                        .rotation("rig/arm", {{0, 0}, {1, 4}, {2, 0}})
                        .done());

    // Crouches, then beats up into the air; "fly" hovers from where this ends.
    clips.push_back(
        Pose(r, "takeoff", 0.6f, false)
            .position("rig", {{0, {0, 0}}, {0.15f, {0, -0.12f}}, {0.6f, {0, kHover}}})
            .scale("rig/body", {{0, {1, 1}}, {0.15f, {1.06f, 0.9f}}, {0.3f, {0.96f, 1.05f}}, {0.6f, {1, 1}}})
            .rotation("rig/wing", {{0, kFoldAngle}, {0.2f, up}, {0.4f, down}, {0.6f, up}})
            .scale("rig/wing", {{0, r.winged ? kFoldScale : Vec2{0.3f, 0.3f}}, {0.3f, swell}})
            .active("rig/wing", {{0, true}})
            .scale("shadow", {{0, {1, 1}}, {0.6f, {0.6f, 0.6f}}})
            .active("dust", {{0, true}, {0.45f, false}})
            .scale("dust", {{0, {0.7f, 0.6f}}, {0.45f, {1.2f, 0.9f}}})
            .color("dust", {{0, eng::colors::white}, {0.45f, kFaded}})
            .done());

    // Starts with the height, wing angle, wing scale and shadow size that "takeoff" ends on, so
    // those must be changed in both clips or the figure jumps between them. The wings beat twice
    // in each one-second loop while the body bobs once. The shadow shrinks as the figure rises,
    // from 0.6 to 0.55 at the top of the bob.
    clips.push_back(
        Pose(r, "fly", 1, true)
            .position("rig", {{0, {0, kHover}}, {0.5f, {0, kHover + 0.3f}}, {1, {0, kHover}}})
            .rotation("rig", {{0, 0}, {0.5f, 3}, {1, 0}})
            .rotation("rig/wing", {{0, up}, {0.25f, down}, {0.5f, up}, {0.75f, down}, {1, up}})
            .scale("rig/wing",
                   {{0, swell}, {0.25f, swell * 1.08f}, {0.5f, swell}, {0.75f, swell * 1.08f}, {1, swell}})
            .active("rig/wing", {{0, true}})
            .rotation("rig/arm", {{0, 10}, {0.5f, 18}, {1, 10}})
            .scale("shadow", {{0, {0.6f, 0.6f}}, {0.5f, {0.55f, 0.55f}}, {1, {0.6f, 0.6f}}})
            .done());

    // Drops to the ground, squashes, and throws up dust.
    clips.push_back(
        Pose(r, "land", 0.9f, false)
            .position("rig", {{0, {0, kHover}}, {0.35f, {0, 0}}})
            .scale("rig/body", {{0, {1, 1}}, {0.35f, {0.96f, 1.04f}}, {0.45f, {1.1f, 0.86f}}, {0.7f, {1, 1}}})
            .rotation("rig/wing", {{0, up}, {0.35f, up}, {0.6f, r.winged ? kFoldAngle : 0}})
            .scale("rig/wing", {{0, swell}, {0.35f, r.winged ? kFoldScale : Vec2{0.3f, 0.3f}}})
            .active("rig/wing", {{0, true}, {0.35f, r.winged}})
            .scale("shadow", {{0, {0.6f, 0.6f}}, {0.35f, {1, 1}}})
            .active("dust", {{0, false}, {0.35f, true}})
            .scale("dust", {{0.35f, {0.6f, 0.5f}}, {0.9f, {1.4f, 1.1f}}})
            .color("dust", {{0.35f, eng::colors::white}, {0.6f, eng::colors::white}, {0.9f, kFaded}})
            .done());

    // Rears back, then brings the limb down on whatever stands to its left.
    clips.push_back(
        Pose(r, "attack", 0.9f, false)
            .rotation("rig/arm", {{0, 0}, {0.35f, -55}, {0.45f, 38}, {0.9f, 0}})
            .position("rig", {{0, {0, 0}}, {0.35f, {0.15f, 0}}, {0.45f, {-0.35f, 0}}, {0.9f, {0, 0}}})
            .rotation("rig", {{0, 0}, {0.35f, -4}, {0.45f, 5}, {0.9f, 0}})
            .position("rig/head", {{0, head},
                                   {0.35f, head + Vec2{0.1f, 0.05f}},
                                   {0.45f, head + Vec2{-0.2f, -0.08f}},
                                   {0.9f, head}})
            .active("slash", {{0, false}, {0.42f, true}, {0.62f, false}})
            .done());

    // The red tint and the greatest recoil come at the start, so the blow reads at once. The tint
    // is gone by 0.3 seconds, before the body is back in place at 0.45.
    clips.push_back(Pose(r, "hit", 0.45f, false)
                        .position("rig", {{0, {0, 0}}, {0.08f, {0.3f, 0}}, {0.45f, {0, 0}}})
                        .rotation("rig", {{0, 0}, {0.08f, -6}, {0.45f, 0}})
                        .rotation("rig/head", {{0, 0}, {0.08f, -14}, {0.45f, 0}})
                        .color("rig/body", {{0, {1, 0.55f, 0.55f, 1}}, {0.3f, eng::colors::white}})
                        .done());

    // Reels, topples backwards and lies as the corpse.
    clips.push_back(Pose(r, "death", 1.2f, false)
                        .rotation("rig", {{0, 0}, {0.3f, 8}, {0.75f, -70}})
                        .position("rig", {{0, {0, 0}}, {0.3f, {-0.1f, 0}}, {0.75f, {0.8f, -0.2f}}})
                        .color("rig/body", {{0, {1, 0.55f, 0.55f, 1}}, {0.3f, eng::colors::white}})
                        .rotation("rig/head", {{0, 0}, {0.3f, 18}, {0.75f, -20}})
                        .active("rig", {{0, true}, {0.75f, false}})
                        .active("corpse", {{0, false}, {0.75f, true}})
                        .scale("corpse", {{0.75f, {1.08f, 0.88f}}, {0.95f, {1, 1}}})
                        .active("dust", {{0, false}, {0.75f, true}})
                        .scale("dust", {{0.75f, {1, 0.6f}}, {1.2f, {1.6f, 1}}})
                        .color("dust", {{0.75f, eng::colors::white}, {1.2f, kFaded}})
                        .scale("shadow", {{0, {1, 1}}, {0.75f, {1.3f, 1}}})
                        .done());
    return clips;
}

eng::Object& sprite_child(eng::World& w, eng::Object& parent, const char* name, std::string sprite, int order,
                          Vec2 at = {0, 0}) {
    eng::Object& o = w.create(name, &parent);
    o.set_local_position(at);
    o.add<eng::SpriteRenderer>(std::move(sprite), order);
    return o;
}

// A boss takes the orders from 20 for its shadow to 28 for its slash. Keep new parts within a
// narrow band, since other sprites are ordered around it.
constexpr int kBaseOrder = 20;  // figures draw over the ground and under the effects

// Stands for which egg or orb a figure is, so its crack stage can pick the sprite.
struct EggLook : eng::Component {
    bool orb = false;
    int grade = 1;
    int stage = 0;
};

// Grade 2 at stage 1 gives "egg2_1" or "orb2_1".
std::string egg_sprite(bool orb, int grade, int stage) {
    return (orb ? "orb" : "egg") + std::to_string(grade) + "_" + std::to_string(stage);
}

}  // namespace

// The rig object holds what leaves the ground or topples. Shadow, corpse, dust and slash hang on
// the figure itself, so they stay put when the rig rises, and the corpse can show after "death"
// has switched the rig off. The new figure is a child of parent and is returned, so triggers and
// the shield switch go to the result, not to parent.
eng::Object& build_raid_figure(eng::World& world, eng::Object& parent, int boss) {
    const Rig& r = rig_of(boss);
    eng::Object& fig = world.create("Raid" + std::to_string(boss), &parent);
    const int o = kBaseOrder;
    sprite_child(world, fig, "shadow", "raid_shadow", o);
    sprite_child(world, fig, "corpse", part(boss, "corpse"), o + 1, {0.6f, 0}).set_active(false);
    eng::Object& rig = world.create("rig", &fig);
    sprite_child(world, rig, "wing", part(boss, "wing"), o + 2, joint(r, r.wing_root));
    sprite_child(world, rig, "body", part(boss, "body"), o + 3);
    sprite_child(world, rig, "arm", part(boss, "arm"), o + 4, joint(r, r.shoulder));
    sprite_child(world, rig, "head", part(boss, "head"), o + 5, joint(r, r.neck));
    // Centred on the body's middle and raised by 0.3: for a body 200 pixels high, y is 100 / 60 +
    // 0.3 = 1.97. As a child of the rig it rises with the boss.
    sprite_child(world, rig, "shield", part(boss, "shield"), o + 7, {0, r.body_h / 2 / kPx + 0.3f})
        .set_active(false);
    sprite_child(world, fig, "dust", "raid_dust", o + 6).set_active(false);
    // The slash is placed from the shoulder, 2.2 units to its left where the limb comes down. Boss
    // 1's shoulder is at (-0.75, 1.6), which puts the slash at (-2.95, 1.2).
    const Vec2 shoulder = joint(r, r.shoulder);
    sprite_child(world, fig, "slash", "raid_slash", o + 8, shoulder + Vec2{-2.2f, -0.4f}).set_active(false);

    auto& anim = fig.add<eng::Animator>();
    for (Clip& c : boss_clips(r)) anim.add(std::move(c));
    for (const char* s : {"idle", "takeoff", "fly", "land", "attack", "hit", "death"}) anim.state(s);
    // FLY and ATTACK are taken only from "idle", and HIT only from "idle" or "attack", so a flying
    // boss does not flinch. DOWN also works from "takeoff", which lets a boss be brought down
    // before it reaches "fly".
    anim.on_trigger("idle", "FLY", "takeoff");
    anim.on_end("takeoff", "fly");
    anim.on_trigger("takeoff", "DOWN", "land");
    anim.on_trigger("fly", "DOWN", "land");
    anim.on_trigger("idle", "ATTACK", "attack");
    anim.on_trigger("idle", "HIT", "hit");
    anim.on_trigger("attack", "HIT", "hit");
    // The living states are named one by one, which leaves "death" without a DEATH transition: a
    // second trigger does not make the corpse fall again.
    for (const char* s : {"idle", "takeoff", "fly", "land", "attack", "hit"})
        anim.on_trigger(s, "DEATH", "death");
    anim.on_end("death", "death");  // holds the corpse
    return fig;
}

void set_raid_shield(eng::Object& figure, bool on) { figure.need("rig/shield").set_active(on); }

eng::Object& build_egg_figure(eng::World& world, eng::Object& parent, bool orb, int grade) {
    if (grade < 1 || grade > kEggGrades) throw std::out_of_range("no egg grade " + std::to_string(grade));
    // The object is named after its whole sprite, such as "egg1_0", and keeps that name when it
    // cracks. Use EggLook, not the name, to learn the stage.
    eng::Object& fig = world.create(egg_sprite(orb, grade, 0), &parent);
    auto& look = fig.add<EggLook>();
    look.orb = orb;
    look.grade = grade;
    sprite_child(world, fig, "shell", egg_sprite(orb, grade, 0), kBaseOrder);
    // Debris from the last crack, lying at its foot.
    const char* bit = orb ? "orb_shard" : "egg_shell_bit";
    sprite_child(world, fig, "bit_l", bit, kBaseOrder + 1, {-0.95f, 0.15f}).set_active(false);
    sprite_child(world, fig, "bit_r", bit, kBaseOrder + 1, {0.9f, 0.2f}).set_active(false);
    // Both pieces use the same sprite, and the turn keeps them from looking like copies.
    fig.need("bit_r").set_local_rotation(140);

    auto& anim = fig.add<eng::Animator>();
    // Both clips set the shell's rotation and scale, so neither inherits a tilt from the other and
    // no rest pose has to be filled in. They leave sprites and debris alone, so a wobble does not
    // undo a crack.
    anim.add(Clip("idle", 2)
                 .rotation("shell", {{0, 0}})
                 .scale("shell", {{0, {1, 1}}, {1, {1.01f, 0.99f}}, {2, {1, 1}}}));
    anim.add(Clip("hit", 0.5f, false)
                 .rotation("shell", {{0, 0}, {0.08f, 9}, {0.2f, -7}, {0.32f, 4}, {0.42f, -2}, {0.5f, 0}})
                 .scale("shell", {{0, {1.08f, 0.9f}}, {0.12f, {0.96f, 1.05f}}, {0.3f, {1, 1}}}));
    anim.state("idle").state("hit");
    // Accepting HIT from any state lets quick blows land while the shell is still rocking.
    anim.on_trigger(eng::Animator::kAny, "HIT", "hit");
    return fig;
}

// Takes the figure returned by build_egg_figure, which carries the EggLook; another object throws.
// A stage outside 0 to kEggCracks is clamped, so a caller may count past the last crack. The
// debris follows the stage both ways: setting a lower one hides it again.
void set_egg_crack(eng::Object& figure, int stage) {
    auto* look = figure.get<EggLook>();
    if (!look) throw std::invalid_argument("'" + figure.name() + "' is not an egg or orb");
    look->stage = std::clamp(stage, 0, kEggCracks);
    figure.need("shell").get<eng::SpriteRenderer>()->sprite = egg_sprite(look->orb, look->grade, look->stage);
    const bool broken = look->stage == kEggCracks;
    figure.need("bit_l").set_active(broken);
    figure.need("bit_r").set_active(broken);
}

std::vector<std::string> raid_figure_sprites(int boss) {
    // Called only for its range check, so a bad boss number throws instead of yielding names of
    // sprites that do not belong to a boss.
    rig_of(boss);
    // The first three sprites are shared by all bosses. The portrait is listed with the boss's own
    // parts although the figure does not draw it.
    std::vector<std::string> names{"raid_shadow", "raid_dust", "raid_slash"};
    for (const char* p : {"body", "head", "arm", "wing", "shield", "corpse", "portrait"})
        names.push_back(part(boss, p));
    return names;
}

std::vector<std::string> egg_figure_sprites(bool orb, int grade) {
    std::vector<std::string> names{orb ? "orb_shard" : "egg_shell_bit"};
    // Stage 0 is the whole shell and kEggCracks the broken one, both included, so there is one
    // more picture than there are cracks.
    for (int s = 0; s <= kEggCracks; ++s) names.push_back(egg_sprite(orb, grade, s));
    return names;
}

namespace {

// Sets the same trigger over and over, so a still picture catches the move in the middle.
struct Repeat : eng::Component {
    std::vector<std::pair<std::string, double>> steps;  // trigger, seconds after the one before
    double period = 3;
    double t = 0;
    std::size_t next = 0;
    void update() override {
        if (steps.empty()) return;
        // The clock counts from the start of the cycle, and each step's time is compared with it
        // directly. With FLY at 0 and DOWN at 0.7, DOWN goes out 0.7 seconds into the cycle. Steps
        // must therefore stand in rising order, since a later one waits for those before it.
        t += world().time().delta;
        // A long frame can make several steps due, and they are then sent in order. The object
        // must carry an Animator itself.
        while (next < steps.size() && t >= steps[next].second) {
            object().get<eng::Animator>()->set_trigger(steps[next].first);
            ++next;
        }
        // Subtracting the period keeps the overshoot, so the cycle does not drift: with a period
        // of 1.2, a clock at 1.25 restarts at 0.05.
        if (t >= period) t -= period, next = 0;
    }
};

void label(eng::World& w, eng::Object& parent, const std::string& text, Vec2 at, float size) {
    eng::Object& o = w.create("label", &parent);
    o.set_local_position(at);
    o.add<eng::WorldText>(text, size).order = 60;
}

void build_raid_scene(eng::World& w) {
    eng::Object& cam = w.create("Camera");
    auto& c = cam.add<eng::Camera>();
    // With the centre at y 12 the view covers y -0.5 to 24.5, which takes in the lowest labels and
    // the bosses standing at 16.3.
    c.half_height = 12.5f;
    c.center = {21.5f, 12};
    eng::Object& root = w.create("Raid");

    struct Show {
        int boss;
        const char* state;
        bool shield;
        std::vector<std::pair<std::string, double>> steps;
        double period;
        Vec2 at;
    };
    // A period of 100 sends its trigger once and then leaves the state standing, as for flying and
    // death. Short periods must outlast the move: boss 5 takes off in 0.6 seconds, gets DOWN at
    // 0.7 and lands in 0.9, done at 1.6 of its 2.4.
    const std::vector<Show> shows{
        {1, "idle + shield", true, {}, 3, {4, 16.3f}},
        {2, "fly", false, {{"FLY", 0}}, 100, {12.5f, 16.3f}},
        {3, "attack", false, {{"ATTACK", 0.6f}}, 1.8f, {21.5f, 16.3f}},
        {4, "hit", false, {{"HIT", 0.8f}}, 1.2f, {30.5f, 16.3f}},
        {5, "land", false, {{"FLY", 0}, {"DOWN", 0.7f}}, 2.4f, {39, 16.3f}},
        {5, "death", false, {{"DEATH", 0}}, 100, {24.5f, 1.2f}},
        {3, "fly + shield", true, {{"FLY", 0}}, 100, {32, 2}},
        {4, "fly", false, {{"FLY", 0}}, 100, {39.5f, 2}},
    };
    for (const Show& s : shows) {
        eng::Object& spot = w.create("spot", &root);
        spot.set_local_position(s.at);
        eng::Object& fig = build_raid_figure(w, spot, s.boss);
        // Works before the first animation step, because the shield is a plain object switch and
        // not part of a state.
        set_raid_shield(fig, s.shield);
        auto& rep = fig.add<Repeat>();
        rep.steps = s.steps;
        rep.period = s.period;
        label(w, spot, "boss " + std::to_string(s.boss) + ": " + s.state, {0, -0.55f}, 0.45f);
    }
    for (int b = 1; b <= kRaidBosses; ++b) {
        eng::Object& spot = w.create("portrait", &root);
        // Steps of 1.9 from x 22 put the third of the five at 25.8, where the caption below is
        // centred.
        spot.set_local_position({22 + (b - 1) * 1.9f, 10.5f});
        spot.add<eng::SpriteRenderer>(part(b, "portrait"), kBaseOrder);
    }
    label(w, root, "portraits", {25.8f, 9.4f}, 0.4f);
    // Eggs then orbs, a row for each grade, whole to broken from left to right.
    for (int g = 1; g <= kEggGrades; ++g)
        for (int orb = 0; orb < 2; ++orb)
            for (int st = 0; st <= kEggCracks; ++st) {
                eng::Object& spot = w.create("spot", &root);
                // Orbs start four columns to the right of the eggs, with a gap of 0.6 between the
                // groups. An orb at stage 2 stands at x 1.6 + 6 * 2.45 + 0.6 = 16.9, and grade 2
                // sits at y 3.6.
                spot.set_local_position({1.6f + (orb * 4 + st) * 2.45f + orb * 0.6f, 0.6f + (g - 1) * 3.0f});
                eng::Object& fig = build_egg_figure(w, spot, orb == 1, g);
                set_egg_crack(fig, st);
                // One stage in each group rocks, sent HIT at 0.8 seconds of Repeat's default
                // 3-second cycle, while the others show the idle shell.
                if (st == 1) fig.add<Repeat>().steps = {{"HIT", 0.8f}};
                label(w, spot, egg_sprite(orb == 1, g, st), {0, -0.35f}, 0.32f);
            }
}

}  // namespace

void add_raid_scene(eng::World& world) { world.add_scene("Raid", build_raid_scene); }

}  // namespace scenes
