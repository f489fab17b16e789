// The playground: the seven demo characters on a field, driven by the pad, and the effect scripts
// at work around them. The test screens: the debug log and the two test components.
#include <array>
#include <functional>
#include <string>

#include "core/text/text_ids.hpp"
#include "engine/animation.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "scenes/battle/items.hpp"
#include "scenes/figures/hero_figure.hpp"
#include "scenes/figures/map_gallery.hpp"
#include "scenes/figures/robot_figure.hpp"
#include "scenes/figures/zombie_figure.hpp"
#include "scenes/side/side_parts.hpp"
#include "scenes/side/side_scenes.hpp"
#include "services/debug/debug_tools.hpp"
#include "services/debug/demo_characters.hpp"
#include "services/debug/effect_scripts.hpp"
#include "ui/canvas.hpp"
#include "ui/layout.hpp"

namespace scenes {
namespace {

using eng::Vec2;
namespace tid = text::ui;

constexpr int kPlaygroundMap = 3;
constexpr float kGroundTop = -3.7f;  // the map's ground band, as the camera at the origin shows it
// The edge colliders are one unit wide and centred half a unit further out, so their inner faces
// stand at x = -10.4 and 10.4.
constexpr float kFieldEdge = 10.4f;
constexpr Vec2 kBodySize{0.9f, 1.9f};
constexpr int kFigureOrder = 20;
constexpr Vec2 kPadButton{150, 64};

inline constexpr eng::Message<int> Pad_Button{"Pad_Button"};
inline constexpr eng::Message<> Playground_Reset{"Playground_Reset"};

// Builds the figure a character wears under its "figure" object.
using Dress = std::function<void(eng::World&, eng::Object&)>;

// One row per character: `add` attaches its behaviour to the root object, `dress` builds its looks
// on a child, and build_character joins the two.
struct Cast {
    const char* name;
    std::function<Demo_Character&(eng::Object&)> add;
    Dress dress;
    bool faces_left;  // zombie rigs face left; they are turned to start facing right
};

Dress hero(int skin) {
    return [skin](eng::World& w, eng::Object& o) {
        build_hero_figure(w, o, skin);
        set_hero_gun(o, 0);
    };
}
Dress zombie(int key, bool big = false) {
    return [key, big](eng::World& w, eng::Object& o) {
        build_zombie_figure(w, o, key, false);
        // The scale sits on the dressed object, so build_character mirrors it by negating x rather
        // than writing -1: 1.25 becomes -1.25 and the figure keeps its size.
        if (big) o.set_local_scale({1.25f, 1.25f});
    };
}
// Hides the component's type so that different characters fit one table; T must derive from
// Demo_Character for the return to compile.
template <class T>
std::function<Demo_Character&(eng::Object&)> adds() {
    return [](eng::Object& o) -> Demo_Character& { return o.add<T>(); };
}

const std::array<Cast, 7>& cast() {
    // Built on the first call and kept for the run, so the reference returned stays valid across
    // scene reloads. The order here is the order on the field from left to right.
    static const std::array<Cast, 7> all{{
        {"Demon", adds<Demon>(), zombie(28), true},
        {"Badman", adds<Badman>(), hero(14), false},
        {"Ogre", adds<Ogre>(), zombie(36, true), true},
        {"Robot", adds<Robot>(),
         [](eng::World& w, eng::Object& o) { build_robot_figure(w, o, 3).set_bool("active_on", true); },
         false},
        {"Soldier", adds<Soldier>(), hero(17), false},
        {"Hatman", adds<Hatman>(), hero(21), false},
        {"Flower", adds<Flower>(), zombie(37), true},
    }};
    return all;
}

// The character's own poses, on its "figure": the flags choose them.
eng::Animator& poses(eng::Object& root) {
    // The clips find their object by the name "figure" below the root, so renaming that child in
    // build_character would leave them nothing to move.
    eng::Clip idle("idle", 1.2f);
    idle.position("figure", {{0, {0, 0}}, {0.6f, {0, 0.04f}}, {1.2f, {0, 0}}});
    eng::Clip walk("walk", 0.5f);
    walk.position("figure", {{0, {0, 0}}, {0.25f, {0, 0.12f}}, {0.5f, {0, 0}}})
        .rotation("figure", {{0, -3}, {0.25f, 3}, {0.5f, -3}});
    eng::Clip jump("jump", 0.3f, false);
    jump.scale("figure", {{0, {1, 1}}, {0.1f, {1.08f, 0.9f}}, {0.3f, {0.95f, 1.06f}}});
    eng::Clip attack("attack", 0.25f, false);
    attack.position("figure", {{0, {0, 0}}, {0.1f, {0.6f, 0.1f}}, {0.25f, {0.45f, 0}}})
        .rotation("figure", {{0, 0}, {0.1f, -20}, {0.25f, -12}});
    eng::Clip dead("dead", 0.5f, false);
    dead.rotation("figure", {{0, 0}, {0.5f, 90}}).position("figure", {{0, {0, 0}}, {0.5f, {-0.6f, 0.3f}}});
    auto& anim = root.add<eng::Animator>();
    anim.add(idle).add(walk).add(jump).add(attack).add(dead);
    anim.state("idle").state("walk").state("jump").state("attack").state("dead");
    // Being knocked out interrupts any state, and no transition set here leads out of "dead"
    // again.
    anim.on_bool(eng::Animator::kAny, "dead", true, "dead");
    for (const char* from : {"idle", "walk", "attack"}) anim.on_bool(from, "jump", true, "jump");
    // The flag is "atack" and the state is "attack": two separate names. Renaming the flag here
    // alone would cut it off from whatever sets it.
    for (const char* from : {"idle", "walk"}) anim.on_bool(from, "atack", true, "attack");
    anim.on_bool("idle", "walk", true, "walk");
    anim.on_bool("walk", "walk", false, "idle");
    // A jump ends in idle even with "walk" still set; the idle to walk transition then takes over.
    anim.on_bool("jump", "jump", false, "idle");
    anim.on_bool("attack", "atack", false, "idle");
    anim.on_end("jump", "jump");
    anim.on_end("attack", "attack");
    anim.on_end("dead", "dead");
    return anim;
}

// Parts go on in order of need: body and collider, then the figure and its animator, and last the
// character's own component, which then finds all of them in place.
void build_character(eng::World& world, const Cast& who, float x, eng::Object& canvas, eng::Camera& camera) {
    auto& root = world.create(who.name);
    // The ground's top is at -3.7, so the feet start at -3.65, just clear of it instead of inside
    // it.
    root.set_position({x, kGroundTop + 0.05f});
    auto& body = root.add<eng::Body>();
    body.fixed_rotation = true;
    // Raising the box by half its height puts the root's origin at the feet: the box spans 0 to
    // 1.9 above it. Zero friction gives a body pressed against an edge or a neighbour no grip of
    // its own.
    root.add<eng::BoxCollider>(kBodySize, Vec2{0, kBodySize.y / 2}).friction = 0;
    auto& figure = world.create("figure", &root);
    // A layer of its own, because the jump clip writes the scale of "figure" and would wipe out a
    // mirrored or enlarged scale kept there.
    auto& dressed = world.create("dress", &figure);
    who.dress(world, dressed);
    if (who.faces_left) dressed.set_local_scale({-dressed.local_scale().x, dressed.local_scale().y});
    poses(root);
    who.add(root);

    // Its name follows it on the interface.
    auto& tag = world.create(std::string(who.name) + " Tag", &canvas);
    kit::text(tag, who.name, kit::look::kSmall, kit::look::gold, {150, 28})
        .object()
        .set_local_position({0, 0});
    auto& follow = tag.add<Wexli_PTES>();
    // The point hangs on the root, not on "figure", so the name does not bob or tilt with the
    // poses.
    auto& anchor = world.create("tag_point", &root);
    anchor.set_local_position({0, 2.85f});
    follow.OB_OBB = anchor.ref();
    follow.Worldcam = &camera;
    follow.Log_Positions = false;  // seven walkers would fill the log
}

eng::Object& solid(eng::World& world, const char* name, Vec2 at, Vec2 size, const char* tag = "") {
    auto& o = world.create(name);
    o.set_position(at);
    o.set_tag(tag);
    o.add<eng::BoxCollider>(size);
    return o;
}

eng::Object& world_sprite(eng::World& world, eng::Object* parent, const char* sprite, Vec2 at, Vec2 size,
                          int order = kFigureOrder + 5) {
    auto& o = world.create(sprite, parent);
    o.set_local_position(at);
    auto& s = o.add<eng::SpriteRenderer>(sprite, order);
    s.size = size;
    return o;
}

// A burst of frames where the pointer went down; it plays once, hides and goes.
eng::Template sparkle_burst() {
    return {"Sparkle", [](eng::Object& o) {
                auto& s = o.add<eng::SpriteRenderer>("pop_0", kFigureOrder + 10);
                s.size = {1.2f, 1.2f};
                auto& anim = o.add<Wexli_Animation>();
                anim.frames = {"pop_0", "pop_1", "pop_2", "pop_3"};
                // Four frames at 12 a second last a third of a second, well within the 1.5 set
                // below.
                anim.framerate = 12;
                anim.loop = false;
                anim.EndDeactive = true;
                o.add<Des_Second>().DesTime = 1.5f;
            }};
}

// A slash that grows wide and thin until it is gone, made again every few seconds.
eng::Template slash_template() {
    return {"Slash", [](eng::Object& o) {
                auto& s = o.add<eng::SpriteRenderer>("beam_2", kFigureOrder + 6);
                s.size = {1.6f, 0.6f};
                o.set_local_rotation(20);
                o.add<Slash>().speed = {1.2f, -0.5f};
                // Shorter than the 3 seconds between two slashes of Slash_Repeater, so they do not
                // pile up.
                o.add<BL_DeadTime>().deadTime = 2.4f;
            }};
}

// Makes a slash as soon as it starts and another every 3 seconds, without end. `slash` and `at`
// must be filled in before start runs, as build_playground does right after adding it.
class Slash_Repeater : public eng::Component {
  public:
    eng::Template slash;
    Vec2 at;
    void start() override { start_routine("Repeat", repeat()); }

  private:
    eng::Routine repeat() {
        for (;;) {
            world().instantiate(slash, at);
            co_await eng::Seconds(3);
        }
    }
};

// The pad's buttons: held for walking, knocking out and attacking; pressed for a jump.
class Pad_Panel : public eng::Component {
  public:
    Pad_Panel() {
        on(Pad_Button, [](int) {});  // the pad reads presses and releases, not clicks
        // Loading the scene again runs build_playground afresh, which also brings back characters
        // that were knocked out.
        on(Playground_Reset, [this] { world().load_scene(kPlaygroundScene); });
    }
};

// A text number of 0 means no table text, and the arrow becomes the caption instead. The target
// and place are set again below because the kit::button branch is given neither.
void pad_button(eng::Object& bar, int words, const char* arrow, kit::Style style, Demo_Hold::What what,
                eng::Object& to, float x) {
    ui::Button& b = words != 0
                        ? side::worded_button(bar, words, style, Pad_Button, to, {x, 0}, kPadButton, what)
                        : kit::button(bar, arrow, style, Pad_Button, what, kPadButton);
    b.target = to.ref();
    b.object().set_local_position({x, 0});
    b.object().add<Demo_Hold>().what = what;
}

// The camera and the canvas come before the characters, because build_character hangs a name tag
// on the canvas and hands the camera to the script that moves it.
void build_playground(eng::World& world) {
    auto& camera = world.create("Camera").add<eng::Camera>();
    camera.center = {0, 0};
    auto& pad = world.create("Pad").add<Demo_Pad>();
    (void)pad;
    build_map(world, kPlaygroundMap);
    solid(world, "Ground", {0, kGroundTop - 1}, {30, 2}, Demo_Character::kGroundTag);
    solid(world, "Left Edge", {-kFieldEdge - 0.5f, 0}, {1, 20});
    solid(world, "Right Edge", {kFieldEdge + 0.5f, 0}, {1, 20});

    auto& canvas = world.create("Playground UI");
    canvas.add<ui::Canvas>();
    canvas.add<Pad_Panel>();
    const auto& all = cast();
    // Seven characters at steps of 2.8 run from -8.4 to -8.4 + 2.8 * 6 = 8.4, two units inside the
    // edges.
    for (std::size_t i = 0; i < all.size(); ++i)
        build_character(world, all[i], -8.4f + 2.8f * float(i), canvas, camera);

    // The effect scripts: a spinning coin, sparkles going round, an upright sign on a leaning post,
    // a looping explosion, slashes that thin out, and bursts where the field is tapped.
    auto& coin = world_sprite(world, nullptr, "coin", {-6, 2.6f}, {1.1f, 1.1f});
    coin.add<RotateObject>();
    auto& spin_fast = world_sprite(world, nullptr, "gem", {-3.6f, 2.6f}, {1.0f, 1.0f});
    auto& fast = spin_fast.add<RotateObject>();
    fast.angle = 60;
    for (int i = 0; i < 3; ++i) {
        auto& spark = world_sprite(world, nullptr, "fx_sparkle",
                                   {-0.6f + 0.6f * float(i), 3.0f + 0.4f * float(i)}, {0.7f, 0.7f});
        auto& orbit = spark.add<RotateTornado>();
        // All three circle (0, 3) but start at different distances from it: 0.6, 0.4 and 1.0.
        // Their depths are -1, 0 and 1.
        orbit.pivot = {0, 3};
        orbit.speed = 90;
        orbit.depth = float(i) - 1;
    }
    auto& post = world_sprite(world, nullptr, "ui_bar_back", {3.2f, 2.2f}, {0.25f, 2.0f});
    post.set_local_rotation(-18);
    // The sign is a child of the post, so it would lean by the same -18 degrees; Billboard holds
    // it upright. Order 27 draws it over the post's 25.
    auto& sign = world_sprite(world, &post, "m_30", {0, 1.1f}, {1.0f, 1.0f}, kFigureOrder + 7);
    sign.add<Billboard>();
    auto& boom = world_sprite(world, nullptr, "explosion_0", {6.2f, 2.6f}, {1.6f, 1.6f});
    auto& frames = boom.add<Wexli_Animation>();
    frames.frames = {"explosion_0", "explosion_1", "explosion_2",
                     "explosion_3", "explosion_4", "explosion_5"};
    frames.framerate = 10;
    auto& slashes = world.create("Slashes");
    auto& repeater = slashes.add<Slash_Repeater>();
    repeater.slash = slash_template();
    repeater.at = {8.4f, 2.4f};
    world.create("Taps").add<instantiate>().SpawnedParticle = sparkle_burst();
    world.create("Weapon Draw").add<Weapon_Draw_Manager>();

    auto& help = side::ui_text(canvas, tid::kPlayHelp, kit::look::kBody, kit::look::text, {1100, 40}, {0, 0});
    ui::anchor(help.object(), ui::AnchorX::Center, ui::AnchorY::Top, {0, -34});
    auto& bar = side::holder(canvas, "Pad Bar");
    ui::anchor(bar, ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 56});
    // Added first so that the buttons lie on top. Its half width is 590; the outermost buttons
    // reach -575 and 545.
    kit::panel(bar, {1180, 92}, kit::PanelKind::Inner);
    pad_button(bar, 0, "<", kit::Style::Blue, Demo_Hold::Left, canvas, -500);
    pad_button(bar, 0, ">", kit::Style::Blue, Demo_Hold::Right, canvas, -335);
    pad_button(bar, tid::kPlayJump, "", kit::Style::Green, Demo_Hold::Jump, canvas, -125);
    pad_button(bar, tid::kPlayAttack, "", kit::Style::Orange, Demo_Hold::T, canvas, 40);
    pad_button(bar, tid::kPlayKnockOut, "", kit::Style::Red, Demo_Hold::K, canvas, 205);
    // A reset is a plain click, so this button gets no Demo_Hold and sends its message to the
    // Pad_Panel on the canvas.
    side::worded_button(bar, tid::kPlayReset, kit::Style::Grey, Playground_Reset, canvas, {470, 0},
                        kPadButton);
}

// Puts what the game logs into the debug log while the test screens stand.
class Log_To_Debug : public eng::Component {
  public:
    void awake() override {
        listener_ = eng::log::listen([this](eng::log::Level, std::string_view line) {
            // GetData may itself write to the log, which would call this listener again; a line
            // arriving while another is being passed on is dropped.
            if (forwarding_) return;
            forwarding_ = true;
            if (auto* debug = DebugManager::instance.get()) debug->GetData(std::string(line));
            forwarding_ = false;
        });
    }
    // The listener holds `this`, so it must be removed before the component goes, or the next log
    // line would reach a dead object.
    void on_destroy() override { eng::log::unlisten(listener_); }

  private:
    int listener_ = 0;
    bool forwarding_ = false;
};

void build_test_screens(eng::World& world) {
    auto& canvas = side::canvas_with_backdrop(world, "Test Screens UI", 0.7f);
    auto& debug = canvas.add<DebugManager>();
    debug.TestMode = true;
    canvas.add<Log_To_Debug>();
    auto& test = canvas.add<Test>();
    test.idid = tid::kGameTitle;
    test.Down = DebugManager::kLineHeight * DebugManager::kLines + 20;
    canvas.add<Test_Sheetdown>();
    auto& note =
        side::ui_text(canvas, tid::kTestScreensHelp, kit::look::kBody, kit::look::soft, {900, 40}, {0, 0});
    ui::anchor(note.object(), ui::AnchorX::Center, ui::AnchorY::Middle, {0, -60});
}

}  // namespace

void add_playground_scenes(eng::World& world) {
    world.add_scene(kPlaygroundScene, build_playground);
    world.add_scene(kTestScreensScene, build_test_screens);
}

void add_side_scenes(eng::World& world) {
    add_old_lobby_scenes(world);
    add_story_side_scenes(world);
    add_old_consent_scene(world);
    add_playground_scenes(world);
}

}  // namespace scenes
