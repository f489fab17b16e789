/*
 * Builds the logo and the three loading scenes, and sets up the managers that outlive them. Each
 * scene builder makes a canvas root, lays a backdrop on it, adds the logo or a loading screen, and
 * then a component that holds the wait and the name of the next scene. The managers are created
 * once, on one object kept across scenes; later calls find them standing and only begin them
 * again. A start on a later scene has to pass through prepare_start first, which stores the
 * version before the managers copy it and then runs them for one frame.
 */
#include "scenes/boot.hpp"

#include "core/flow/frame_rate.hpp"
#include "core/flow/lasting.hpp"
#include "core/flow/loading.hpp"
#include "core/flow/scene_fade.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/font_manager.hpp"
#include "core/text/language_labels.hpp"
#include "core/text/language_misc.hpp"
#include "core/text/text_ids.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "engine/world.hpp"
#include "lobby/display/tip_text.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/services/ads_screens.hpp"
#include "scenes/services/services_ui.hpp"
#include "ui/bar.hpp"
#include "ui/canvas.hpp"
#include "ui/image.hpp"
#include "ui/layout.hpp"
#include "ui/tween.hpp"

namespace scenes {
namespace {

using eng::Vec2;

// Timings of the loading scenes, in seconds.
constexpr int kBootLoadingSeconds = 2;
constexpr int kToLobbySeconds = 1;
constexpr float kToBattleSeconds = 1.5f;

constexpr eng::Color kBackdrop{0.07f, 0.09f, 0.18f, 1};
constexpr eng::Color kLogoBlue{0.18f, 0.5f, 0.85f, 1};
constexpr float kTitleSize = 96;
constexpr Vec2 kBarSize{640, 36};
constexpr float kLoadingLogoScale = 0.6f;

// Declared ahead because loading_screen uses it before its definition.
eng::Object& logo(eng::Object& canvas);

// What every loading screen shows: the logo, its caption, a random tip, and the bar (returned), filled over
// `seconds` unless a loading component drives it.
ui::Bar& loading_screen(eng::Object& canvas, float seconds) {
    eng::Object& mark = logo(canvas);
    mark.set_local_scale({kLoadingLogoScale, kLoadingLogoScale});
    // Replaces the centred anchor that logo() has already set, so it has to come after that call.
    ui::anchor(mark, ui::AnchorX::Center, ui::AnchorY::Middle, {0, 130});
    ui::Label& caption = kit::text(canvas, "", kit::look::kTitle, kit::look::text, {640, 48});
    caption.object().add<Language_Set_Csv>().CSVNUM = text::ui::kLoading;
    ui::anchor(caption.object(), ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 190});
    ui::Bar& bar = kit::bar(canvas, kBarSize, kit::BarColor::Yellow);
    bar.set_value(0, true);
    ui::anchor(bar.object(), ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 140});
    // Zero seconds means no tween, which leaves the bar to a loader holding a pointer to it. The
    // tween sits on the bar's own object and its lambda keeps a plain pointer to the bar, so don't
    // move it to an object that could outlive the bar.
    if (seconds > 0)
        ui::tween_value(bar.object(), 0, 1, seconds, [b = &bar](float v) { b->set_value(v, true); });
    ui::Label& tip = kit::text(canvas, "", kit::look::kBody, kit::look::soft, {1000, 40});
    tip.shrink_to_fit = true;  // tips run longer in some languages
    tip.object().add<TipText>().Label_TipText = &tip;
    ui::anchor(tip.object(), ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 70});
    return bar;
}

ui::Image& backdrop(eng::Object& canvas, eng::Color color) {
    auto& o = canvas.world().create("Backdrop", &canvas);
    auto& image = o.add<ui::Image>("ui_dim");
    image.size = ui::kCanvasSize;
    image.pivot = {0, 0};
    image.color = color;
    return image;
}

eng::Object& canvas_root(eng::World& world, const char* name) {
    auto& root = world.create(name);
    root.add<ui::Canvas>();
    return root;
}

// The logo: a wall of bricks under a star, drawn from the interface sprites.
eng::Object& logo(eng::Object& canvas) {
    eng::World& world = canvas.world();
    auto& mark = world.create("Logo", &canvas);
    auto& frame = mark.add<ui::Image>("ui_panel", ui::ImageType::Sliced);
    frame.size = {420, 300};
    ui::anchor(mark, ui::AnchorX::Center, ui::AnchorY::Middle);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4 - (row % 2); ++col) {
            auto& brick = world.create("Brick", &mark);
            auto& b = brick.add<ui::Image>("ui_row", ui::ImageType::Sliced);
            b.size = {84, 40};
            b.color = kLogoBlue;
            // Odd rows hold three bricks instead of four and start half a step further in: row 0
            // stands at -138, -46, 46 and 138, row 1 at -92, 0 and 92. The step of 92 is a brick's
            // width of 84 plus a gap of 8.
            const float x = -138 + (row % 2) * 46 + col * 92;
            brick.set_local_position({x, -90 + row * 46.f});
        }
    auto& star = world.create("Star", &mark);
    star.add<ui::Image>("star_full").size = {120, 120};
    star.set_local_position({0, 70});
    // The name below the mark; a child, so it fades with it.
    ui::Label& title = kit::text(mark, "", kTitleSize, kit::look::text, {760, 110});
    title.outline = 6;
    title.object().add<Language_Set_Csv>().CSVNUM = text::ui::kGameTitle;
    // The offset is in the mark's own units, so a loading screen's scale of 0.6 brings it to -138.
    title.object().set_local_position({0, -230});
    return mark;
}

void build_logo(eng::World& world) {
    lasting_managers(world, kLogoScene);
    auto& canvas = canvas_root(world, "Logo UI");
    backdrop(canvas, kBackdrop);
    auto& mark = logo(canvas);
    // The logo itself fades out, then the fader waits and moves on.
    auto& fader = world.create("Fader", &canvas);
    auto& fade = fader.add<NextScene_Alpha_Main>();
    // The fader is given the logo's frame image, so logo() must keep an Image on the object it
    // returns.
    fade.ThisSprite = mark.get<ui::Image>();
}

void build_boot_loading(eng::World& world) {
    auto& canvas = canvas_root(world, "Loading UI");
    backdrop(canvas, kBackdrop);
    // The bar and the loader run separately and agree only because both take the same constant;
    // change one alone and the bar fills before or after the wait ends.
    loading_screen(canvas, float(kBootLoadingSeconds));
    auto& o = world.create("Loading", &canvas);
    auto& load = o.add<loading_main>();
    load.Time_Next = kBootLoadingSeconds;
    load.NextScene = "GamePlay";
    load.NextScene_Comic = "3_Comic";
}

void build_to_battle(eng::World& world) {
    auto& canvas = canvas_root(world, "Loading UI");
    backdrop(canvas, kBackdrop);
    // Zero keeps the tween off, as the loader below is handed this bar and would otherwise compete
    // with it for the value.
    ui::Bar& bar = loading_screen(canvas, 0);
    auto& load = world.create("Loading", &canvas).add<loading_togame>();
    load.Time_Next = kToBattleSeconds;
    load.NextScene = "Battle";
    load.persent_bar = &bar;
    add_loading_ad(canvas, true);
}

void build_to_lobby(eng::World& world) {
    auto& canvas = canvas_root(world, "Loading UI");
    backdrop(canvas, kBackdrop);
    // As in the boot loading, bar and loader share one constant to stay in step.
    loading_screen(canvas, float(kToLobbySeconds));
    auto& load = world.create("Loading", &canvas).add<loading>();
    load.Time_Next = kToLobbySeconds;
    load.NextScene = "GamePlay";
    add_loading_ad(canvas, false);
}

}  // namespace

void lasting_managers(eng::World& world, const std::string& first_run_scene) {
    // Guards against a second set of managers. When one stands, first_run_scene is ignored and
    // nothing below runs.
    if (DataManager* standing = DataManager::instance.get()) {
        standing->Begin_Again();
        return;
    }
    // Filled while inactive, so that each wakes with its fields set even outside a scene's building.
    auto& o = world.create("_Managers");
    o.set_active(false);
    o.add<Main_DontDes>();
    auto& data = o.add<DataManager>();
    data.ThisScene = first_run_scene;
    data.TestMode = core::settings().get_bool("test_mode");
    o.add<DataTableManager>();
    o.add<DataBaseScript>().Set_Game_Limits();
    o.add<DataStreamManager>();
    o.add<FontManager>();
    o.add<FrameManager>();
    o.add<Language_Core>();
    // The version is read here once, so BootInfo must be filled before the first call; a later
    // change to it is not picked up by this function.
    o.add<Global_GameData>().Version = world.service<BootInfo>().version;
    o.add<BackGroundManager>();
    o.add<AutoBackup>();
    add_lasting_services(o);
    add_ad_clients(o);
    world.keep_across_scenes(o);
    // Comes last, after the services and ad clients are added too, so that no component wakes
    // before the others are on the object.
    o.set_active(true);
}

void prepare_start(eng::World& world, const std::string& scene, const std::string& version) {
    world.service<BootInfo>().version = version;
    // The logo scene creates the managers in its own builder, so nothing more is needed for it
    // here.
    if (scene.empty() || scene == kLogoScene) return;
    // Opened straight on a scene: the managers start first, so that its building finds the
    // record, the tables and the rules in place, as it would coming through the boot.
    lasting_managers(world, "");
    // A frame of zero length lets the new managers start without game time passing; the first-run
    // call below relies on it having run.
    world.frame(0);
    DataManager::Instance().First_Run_If_None();
}

void add_boot_scenes(eng::World& world) {
    world.add_scene(kLogoScene, build_logo);
    world.add_scene(kBootLoadingScene, build_boot_loading);
    world.add_scene(kToBattleScene, build_to_battle);
    world.add_scene(kToLobbyScene, build_to_lobby);
}

}  // namespace scenes
