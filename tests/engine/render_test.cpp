// The atlas format, the camera's mappings, the letterbox, one offscreen frame and the window loop.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "app/window.hpp"
#include "engine/atlas.hpp"
#include "engine/camera.hpp"
#include "engine/debug_gui.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/renderer.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "engine/world_text.hpp"
#include "ui/label.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Fixture for tests that need a scratch folder and a silent log. SetUp clears the error list and
// TearDown fails the test if errors are left in it, so a test that provokes errors on purpose has
// to call log::reset_errors() before it ends.
class Quiet : public ::testing::Test {
  protected:
    void SetUp() override {
        log::set_echo(false);
        log::reset_errors();
        // The process id and the test's name keep test processes running side by side out of one
        // another's folders.
        dir = fs::temp_directory_path() / ("lw_render_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The streamed front() is evaluated only when the expectation fails, which means the list
        // is not empty, so an empty list is not read.
        EXPECT_TRUE(log::unexpected_errors().empty()) << log::unexpected_errors().front();
        log::reset_errors();
        fs::remove_all(dir);
    }
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the file
    // is complete when the caller goes on to load it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    fs::path dir;
};

// A 64 x 32 page: a red square, and a square green above blue whose pivot is its bottom middle.
const char* kFixture = R"({
  "red":  {"page": "atlas_0.png", "x": 0,  "y": 0, "w": 32, "h": 32, "scale": 1},
  "duo":  {"page": "atlas_0.png", "x": 32, "y": 0, "w": 32, "h": 32, "scale": 1, "pivot": [0.5, 0]},
  "panel": {"page": "atlas_1.png", "x": 4, "y": 8, "w": 48, "h": 40, "scale": 2, "border": [6, 5, 4, 3]}
})";

// Surface rows run downwards, so green in rows 0 to 15 is the upper half of its square and blue in
// rows 16 to 31 the lower. The probes in the frame tests rely on this to tell which way up a
// sprite was drawn.
void write_fixture_page(const fs::path& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect red{0, 0, 32, 32}, green{32, 0, 32, 16}, blue{32, 16, 32, 16};
    SDL_FillRect(s, &red, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &green, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    SDL_FillRect(s, &blue, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// The fixture atlas whole: its index and both of its pages.
void write_fixture_atlas(const fs::path& dir) {
    // The index goes out through a temporary stream, closed before the pages are written.
    std::ofstream(dir / "atlas.json") << kFixture;
    write_fixture_page(dir / "atlas_0.png");
    // Both pages hold the same picture. The tests that use them look at which page a sprite
    // belongs to, not at a difference in colour between pages.
    write_fixture_page(dir / "atlas_1.png");
}

}  // namespace

// ---- atlas ----

using AtlasFormat = Quiet;

// Parses from a string, and "/assets" need not exist: the folder is just put in front of the page
// names.
TEST_F(AtlasFormat, ReadsEntriesAtCanvasScale) {
    const Atlas a = Atlas::parse(kFixture, "/assets");
    EXPECT_EQ(a.size(), 3u);
    // "red" and "duo" share atlas_0.png, so three entries give two pages, and AtlasSprite::page is
    // an index into this list.
    EXPECT_EQ(a.pages(), (std::vector<std::string>{"/assets/atlas_0.png", "/assets/atlas_1.png"}));
    const AtlasSprite* panel = a.find("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->page, 1);
    EXPECT_EQ(panel->x, 4);
    EXPECT_EQ(panel->h, 40);
    // The entry is 48 by 40 on the page with scale 2, hence 24 by 20 here. The rectangle checked
    // above stays in page pixels, and the border below keeps the numbers written in the index,
    // undivided.
    EXPECT_EQ(panel->info.size, (Vec2{24, 20}));  // page pixels over scale
    // The border is a plain array of four floats, copied into a vector so that the comparison is
    // by content and a failure prints the values.
    EXPECT_EQ(std::vector<float>(panel->info.border, panel->info.border + 4),
              (std::vector<float>{6, 5, 4, 3}));
    // An entry without "pivot" is told apart by has_pivot, so a reader of the atlas can tell a
    // pivot that was given from one that was not.
    EXPECT_FALSE(panel->info.has_pivot);
    EXPECT_EQ(a.find("duo")->info.pivot, (Vec2{0.5f, 0}));
    EXPECT_TRUE(a.find("duo")->info.has_pivot);
    EXPECT_EQ(a.find("red")->info.border[0], 0);
    EXPECT_EQ(a.find("nothing"), nullptr);
}

// Parses one broken index per case. The message has to hold both the file name passed as third
// argument and the words that point at the faulty entry.
TEST_F(AtlasFormat, ErrorsNameTheFileAndTheSprite) {
    struct Case {
        const char* json;
        const char* says;
    };
    const std::vector<Case> cases{
        {"[1]", "object keyed by sprite name"},
        {"{\"a\": {\"page\": \"p.png\", \"x\": 0, \"y\": 0, \"w\": 4}}", "'a' needs a number 'h'"},
        {"{\"b\": {\"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4}}", "'b' needs a 'page'"},
        {"{\"c\": {\"page\": \"p.png\", \"x\": 0, \"y\": 0, \"w\": 0, \"h\": 4}}", "'c' has an empty"},
        {"{\"d\": {\"page\": \"p.png\", \"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4, \"border\": [1, 2]}}",
         "border"},
        {"{\"e\": {\"page\": \"p.png\", \"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4, \"pivot\": [\"a\", 1]}}",
         "'e'"},
        {"{oops", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            Atlas::parse(c.json, "dir", "dir/atlas.json");
            // Reached only when parse accepts the broken text; the failure then prints that text.
            ADD_FAILURE() << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("dir/atlas.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// Two loads fail in different ways: a folder with no index gives an error naming atlas.json, and
// an index whose second page is absent gives one naming that page. The second load still takes
// effect, which is why "red" is found at the end.
TEST_F(AtlasFormat, MissingFilesAreOneErrorEachNamingThem) {
    World w;
    auto& r = w.service<Renderer>();
    std::vector<std::string> lines;
    // Collects lines of level Error alone, so other log output does not upset the count.
    const int id = log::listen([&](log::Level l, std::string_view s) {
        if (l == log::Level::Error) lines.emplace_back(s);
    });
    r.load_atlas((dir / "none").string());
    write("atlas.json", kFixture);
    write_fixture_page(dir / "atlas_0.png");  // atlas_1.png stays missing
    r.load_atlas(dir.string());
    // Done before the first ASSERT, which would return from the test at once and leave a listener
    // holding a reference to the dead local vector.
    log::unlisten(id);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find((dir / "none" / "atlas.json").string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find((dir / "atlas_1.png").string()), std::string::npos) << lines[1];
    EXPECT_TRUE(r.info("red"));
    // These two errors were wanted; left in the list they would fail the test in TearDown.
    log::reset_errors();
}

// ---- camera and letterbox ----

TEST(CameraMapping, DefaultViewTable) {
    // With the default camera, canvas = ((x + 4) * 60, (y + 3.5) * 60). For world (2, 0) that is 6
    // * 60 = 360 and 3.5 * 60 = 210. The probes of the frame tests further down are worked out
    // with the same formula.
    World w;
    auto& cam = w.create("camera").add<Camera>();
    struct Case {
        Vec2 world, canvas;
    };
    const std::vector<Case> cases{
        {{-4, -3.5f}, {0, 0}},           {{20.f / 3, 2.5f}, {640, 360}},
        {{52.f / 3, 8.5f}, {1280, 720}}, {{2, 0}, {360, 210}},  // the wall's foot
        {{-3, -2.5f}, {60, 60}},                                // one unit is 60 pixels
    };
    for (const Case& c : cases) {
        const Vec2 got = cam.world_to_canvas(c.world);
        EXPECT_NEAR(got.x, c.canvas.x, 1e-3) << c.world.x;
        EXPECT_NEAR(got.y, c.canvas.y, 1e-3) << c.world.y;
        // The way back is checked from the table's canvas point rather than from the computed one,
        // so errors in the two directions cannot cancel out.
        const Vec2 back = cam.canvas_to_world(c.canvas);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
        // Viewport coordinates are the canvas point as a fraction of 1280 by 720, with y up as on
        // the canvas.
        const Vec2 v = cam.world_to_viewport(c.world);
        EXPECT_NEAR(v.x, c.canvas.x / 1280, 1e-5);
        EXPECT_NEAR(v.y, c.canvas.y / 720, 1e-5);
        EXPECT_NEAR(cam.viewport_to_world(v).x, c.world.x, 1e-4);
    }
    EXPECT_FLOAT_EQ(cam.view().pixels_per_unit(), Camera::kPixelsPerUnit);
}

// Without a camera find_main returns null while main throws, so code that can do without one has
// to use the former.
TEST(CameraMapping, MovingTheObjectMovesTheViewAndMainIsTheOldest) {
    World w;
    EXPECT_EQ(Camera::find_main(w), nullptr);
    EXPECT_THROW(Camera::main(w), std::runtime_error);
    auto& first = w.create("a").add<Camera>();
    auto& second = w.create("b").add<Camera>();
    EXPECT_EQ(&Camera::main(w), &first);
    // Moving the camera by (1, -0.5) takes the view's lower left corner from (-4, -3.5) to (-3,
    // -4), which now maps to canvas (0, 0).
    first.object().set_position({1, -0.5f});  // a shake
    EXPECT_NEAR(first.world_to_canvas({-3, -4}).x, 0, 1e-3);
    EXPECT_NEAR(first.world_to_canvas({-3, -4}).y, 0, 1e-3);
    // An inactive camera is passed over. Once active again it takes its place back, so what counts
    // is the order of creation, not of activation.
    first.object().set_active(false);
    EXPECT_EQ(&Camera::main(w), &second);
    first.object().set_active(true);
    EXPECT_EQ(&Camera::main(w), &first);
}

// The scale is the smaller of w / 1280 and h / 720, and the space left over is halved between both
// sides. For 1920 by 720 it is min(1.5, 1) = 1, leaving (1920 - 1280) / 2 = 320 at the left. For
// 1000 by 1000 the canvas is 562.5 high, so the offset is 218.75, rounded to the whole pixel 219.
TEST(LetterboxFit, Table) {
    struct Case {
        int w, h;
        float scale;
        Vec2 offset;
    };
    const std::vector<Case> cases{
        {1280, 720, 1, {0, 0}},    {2560, 1440, 2, {0, 0}},  {1920, 720, 1, {320, 0}},
        {1280, 1024, 1, {0, 152}}, {640, 360, 0.5f, {0, 0}}, {1000, 1000, 1000 / 1280.f, {0, 219}},
    };
    for (const Case& c : cases) {
        const Letterbox lb = Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(lb.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(lb.offset, c.offset) << c.w << "x" << c.h;
        // The window's corners of the canvas map to the canvas's corners, y turned up.
        const Vec2 tl = lb.to_canvas(lb.offset);
        EXPECT_NEAR(tl.x, 0, 1e-3);
        EXPECT_NEAR(tl.y, 720, 1e-3);
        // Canvas (1280, 0) is the bottom right corner. Window pixels count downwards, so its y is
        // the offset plus the full scaled height.
        const Vec2 br = lb.to_pixels({1280, 0});
        EXPECT_NEAR(br.x, c.offset.x + 1280 * c.scale, 1e-3);
        EXPECT_NEAR(br.y, c.offset.y + 720 * c.scale, 1e-3);
    }
}

// ---- one frame, offscreen ----

namespace {

// Asks for its button in each gui pass. In the picture it spans x 20 to 220 and y 640 to 700,
// where the rim, box and caption are probed.
struct DebugButton : Component {
    void on_gui() override { world().service<DebugGui>().button({20, 640, 200, 60}, "Debug"); }
};

// A saved picture read back for probing. s is null when the file could not be loaded, so callers
// check it before using at().
struct Pixels {
    SDL_Surface* s;
    explicit Pixels(const fs::path& p) : s(IMG_Load(p.c_str())) {
        if (s) {
            // Converted so that the bytes of a pixel are r, g, b, a in that order whatever layout
            // the PNG loader chose; at() reads them by position.
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            s = c;
        }
    }
    // SDL_FreeSurface accepts null, so a failed load needs no special case.
    ~Pixels() { SDL_FreeSurface(s); }
    // At canvas coordinates, y up.
    SDL_Color at(int x, int y) const {
        // Canvas y = 0 is the picture's last row, 719. Rows are stepped by pitch because a row may
        // be padded beyond its four bytes a pixel. Nothing is checked here: x must lie in 0 to
        // 1279 and y in 0 to 719 of a 720 row picture.
        const auto* p = static_cast<const Uint8*>(s->pixels) + (719 - y) * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// Allows a difference of up to 23 in each colour channel, enough for filtering and rounding. Alpha
// is not compared.
bool near(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) < 24 && std::abs(c.g - g) < 24 && std::abs(c.b - b) < 24;
}

std::string str(SDL_Color c) { return fmt::format("({}, {}, {})", c.r, c.g, c.b); }

}  // namespace

using OffscreenFrame = Quiet;

// A world that draws the fixture atlas, with a camera: skipped where nothing can be drawn.
class AtlasFrame : public Quiet {
  protected:
    // The base SetUp has to come first, because it creates dir. GTEST_SKIP returns from here and
    // keeps the test body from running, while TearDown still removes the folder.
    void SetUp() override {
        Quiet::SetUp();
        write_fixture_atlas(dir);
        if (!r.ready()) GTEST_SKIP() << "no way to draw here";
        r.load_atlas(dir.string());
    }
    // The order of these members matters: r and cam are made from w, and members are initialised
    // in the order they are declared. They exist before SetUp runs.
    World w;
    Renderer& r = w.service<Renderer>();
    Camera& cam = w.create("camera").add<Camera>();
};

TEST_F(OffscreenFrame, DrawsSpritesTextAndLayers) {
    write_fixture_atlas(dir);
    World w;
    auto& r = w.service<Renderer>();
    if (!r.ready()) GTEST_SKIP() << "no way to draw here";
    r.load_atlas(dir.string());
    w.create("camera").add<Camera>();

    // Made first but sorted above the red square it overlaps.
    auto& duo = w.create("duo").add<SpriteRenderer>("duo", 1);
    // The pivot is the bottom middle, so the sprite stands on its position: canvas x 236 to 268
    // and y 210 to 242, blue up to 226 and green above. It overlaps the red square, which spans
    // 224 to 256 by 194 to 226.
    duo.object().set_position({0.2f, 0});
    w.create("red").add<SpriteRenderer>("red").object().set_position({0, 0});
    auto& flashing = w.create("flash").add<SpriteRenderer>("red");
    flashing.object().set_position({3, 0});
    flashing.flash = colors::white;
    auto& flipped = w.create("flipped").add<SpriteRenderer>("duo");
    flipped.object().set_position({6, 0});
    flipped.flip_y = true;  // about its pivot, the bottom: it hangs below, blue above green
    auto& turned = w.create("turned").add<SpriteRenderer>("red");
    turned.object().set_position({9, 0});
    turned.object().set_rotation(90);
    // Two units by one, turned a quarter: 60 pixels wide and 120 tall about (780, 210). Unturned
    // it would reach x = 840 and cover the probe at (830, 210), which expects background.
    turned.size = {2, 1};
    auto& hidden = w.create("hidden").add<SpriteRenderer>("red");
    hidden.object().set_position({11, 0});
    hidden.object().set_active(false);
    auto& number = w.create("number").add<WorldText>("1840", 0.8f, Color::hex(0xffd84a));
    number.object().set_position({12, 4});
    number.outline = 0.06f;

    auto& label_obj = w.create("label");
    // The label is centred on its position, so with its size of 300 by 150 it covers exactly the
    // rectangle from (900, 500) that the layer fills behind it.
    label_obj.set_local_position({1050, 575});
    auto& label = label_obj.add<ui::Label>("Hello [ffd84a]gold[-]", 40);
    label.size = {300, 150};
    label.outline = 2;
    // Counts runs of the layer's callback: one from draw() and one from save_png(), which renders
    // the scene again for the file.
    int drawn = 0;
    r.add_layer(100, [&](DrawList& out) {
        out.fill({900, 500, 300, 150}, Color::hex(0x1f2d5c));
        label.draw(out);
        ++drawn;
    });
    // A magenta fill of the whole canvas, so a layer that outlived its removal would spoil the
    // background probe.
    const int gone = r.add_layer(50, [&](DrawList& out) { out.fill({0, 0, 1280, 720}, colors::magenta); });
    r.remove_layer(gone);
    w.create("gui").add<DebugButton>();

    w.frame(1 / 60.0);
    r.draw();
    EXPECT_EQ(r.frames(), 1);
    const fs::path png = dir / "frame.png";
    ASSERT_TRUE(r.save_png(png.string()));
    EXPECT_EQ(drawn, 2);
    // Setting LW_KEEP_RENDER to a path keeps a copy of the picture to look at, since TearDown
    // deletes the folder.
    if (const char* keep = std::getenv("LW_KEEP_RENDER"))
        fs::copy_file(png, keep, fs::copy_options::overwrite_existing);

    Pixels px(png);
    ASSERT_TRUE(px.s);
    ASSERT_EQ(px.s->w, 1280);
    ASSERT_EQ(px.s->h, 720);
    struct Probe {
        const char* what;
        int x, y, r, g, b;
    };
    // Points come from the camera formula and lie well inside the areas they test. The flipped
    // "duo" at world (6, 0) hangs from canvas y 210 down to 178, for example, so 202 falls in blue
    // and 186 in green.
    const std::vector<Probe> probes{
        {"background", 640, 600, 0x14, 0x1a, 0x2e},     {"red square", 228, 205, 255, 0, 0},
        {"order 1 above order 0", 246, 218, 0, 0, 255}, {"duo's green top", 252, 238, 0, 255, 0},
        {"white flash", 420, 210, 255, 255, 255},       {"flipped: blue now above", 600, 202, 0, 0, 255},
        {"flipped: green below", 600, 186, 0, 255, 0},  {"turned: tall", 780, 260, 255, 0, 0},
        {"turned: narrow", 830, 210, 0x14, 0x1a, 0x2e}, {"inactive not drawn", 900, 210, 0x14, 0x1a, 0x2e},
        {"ui layer", 905, 505, 0x1f, 0x2d, 0x5c},       {"debug rim", 21, 641, 0x8a, 0x96, 0xc8},
        {"debug box", 25, 645, 0x0b, 0x0e, 0x18},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(near(px.at(p.x, p.y), p.r, p.g, p.b)) << p.what << " " << str(px.at(p.x, p.y));

    // Text: the label's white and gold, the number's gold and outline, the debug caption.
    auto count = [&](Rect area, auto pred) {
        // Adds one for each pixel that pred accepts. The right and top edges are excluded, so
        // areas that touch do not share pixels.
        int n = 0;
        for (int y = int(area.y); y < int(area.y + area.h); ++y)
            for (int x = int(area.x); x < int(area.x + area.w); ++x) n += pred(px.at(x, y));
        return n;
    };
    // Below pure white on purpose, so that slightly blended glyph pixels count too. Text is
    // checked by counting because its exact pixels depend on the font.
    auto white = [](SDL_Color c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    auto gold = [](SDL_Color c) { return near(c, 0xff, 0xd8, 0x4a); };
    EXPECT_GT(count({900, 500, 300, 150}, white), 100);
    EXPECT_GT(count({900, 500, 300, 150}, gold), 100);
    // The area is centred on the number: world (12, 4) is canvas (960, 450), giving y from 410 to
    // 490. That ends below the label's panel at 500, so the gold word there is not counted.
    EXPECT_GT(count({12 * 60 + 240 - 100, 7.5f * 60 - 40, 200, 80}, gold), 100);
    EXPECT_GT(count({20, 640, 200, 60}, [](SDL_Color c) { return c.r > 200 && c.g > 200; }), 30);
}

// The unknown name is drawn in three frames yet reported once, so a missing sprite does not flood
// the log.
TEST_F(OffscreenFrame, AMissingSpriteIsOneError) {
    World w;
    auto& r = w.service<Renderer>();
    if (!r.ready()) GTEST_SKIP() << "no way to draw here";
    write_fixture_atlas(dir);
    r.load_atlas(dir.string());
    w.create("ghost").add<SpriteRenderer>("ghost");
    std::vector<std::string> lines;
    const int id = log::listen([&](log::Level l, std::string_view s) {
        if (l == log::Level::Error) lines.emplace_back(s);
    });
    for (int i = 0; i < 3; ++i) {
        w.frame(1 / 60.0);
        r.draw();
    }
    log::unlisten(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'ghost'"), std::string::npos);
    // The one error was expected and must not reach the check in TearDown.
    log::reset_errors();
}

// Loading an atlas reads its index, but a page counts as loaded only once a sprite on it has been
// drawn. A page then stays until the atlas is replaced, even if nothing uses it any more.
TEST_F(OffscreenFrame, APageGoesUpWhenASpriteOnItIsFirstDrawn) {
    World w;
    auto& r = w.service<Renderer>();
    if (!r.ready()) GTEST_SKIP() << "no way to draw here";
    write_fixture_atlas(dir);
    r.load_atlas(dir.string());
    w.create("camera").add<Camera>();
    EXPECT_EQ(r.pages_loaded(), 0);
    r.draw();
    EXPECT_EQ(r.pages_loaded(), 0);  // nothing drawn yet

    auto& red = w.create("red").add<SpriteRenderer>("red");
    w.frame(1 / 60.0);
    r.draw();
    EXPECT_EQ(r.pages_loaded(), 1);
    // With "red" gone nothing draws from the first page, so the count of 2 below shows that pages
    // are not dropped when unused.
    red.object().destroy();
    auto& panel = w.create("panel").add<SpriteRenderer>("panel");
    w.frame(1 / 60.0);
    r.draw();
    EXPECT_EQ(r.pages_loaded(), 2);  // the first stays up
    r.set_atlas(Atlas::load(dir.string()));
    EXPECT_EQ(r.pages_loaded(), 0);  // a new atlas starts with none

    // Off the canvas a sprite shows nothing, yet its page goes up as when it is on it.
    panel.object().destroy();
    // World (1000, 1000) is far outside the 1280 by 720 canvas.
    w.create("far").add<SpriteRenderer>("red").object().set_position({1000, 1000});
    w.frame(1 / 60.0);
    r.draw();
    EXPECT_EQ(r.pages_loaded(), 1);
}

TEST_F(AtlasFrame, EqualOrdersBatchByPageAndAStripDrawsItsParts) {
    // Made alternating between two pages, at one order (the strip too): still one batch a page.
    for (int i = 0; i < 10; ++i)
        w.create("s").add<SpriteRenderer>(i % 2 ? "panel" : "red").object().set_position({float(i) - 5, -3});
    // A strip on a doubled object: part 0 left of it, part 1 hidden right of it, part 2 above.
    auto& row = w.create("row").add<SpriteStrip>();
    // The object's scale applies to both offsets and sizes. Part 0 goes from (-1, 0) to world (-2,
    // 2) and from half a unit to one, covering x from -2.5 to -1.5, which is why -2.6 must show
    // background.
    row.object().set_position({0, 2});
    row.object().set_local_scale({2, 2});
    row.set_parts({{"red", {-1, 0}, {0.5f, 0.5f}},
                   {"red", {1, 0}, {0.5f, 0.5f}, colors::white, false},
                   {"duo", {0, 1}, {0.5f, 0.5f}}});
    w.frame(1 / 60.0);
    r.draw();
    // Ten sprites alternating between two pages would need ten batches if drawn strictly in the
    // order made; at equal order they may be grouped by page.
    EXPECT_LE(r.draw_calls(), 3) << "the background, then a batch a page";
    EXPECT_GE(r.build_ms(), 0);

    const fs::path png = dir / "frame.png";
    ASSERT_TRUE(r.save_png(png.string()));
    Pixels px(png);
    ASSERT_TRUE(px.s);
    auto at = [&](Vec2 world_point) {
        const Vec2 c = cam.view().world_to_canvas(world_point);
        return px.at(int(c.x), int(c.y));
    };
    EXPECT_TRUE(near(at({-2, 2}), 255, 0, 0)) << "part 0, scaled with its object " << str(at({-2, 2}));
    EXPECT_TRUE(near(at({-2.6f, 2}), 0x14, 0x1a, 0x2e)) << "and only a unit wide " << str(at({-2.6f, 2}));
    EXPECT_TRUE(near(at({2, 2}), 0x14, 0x1a, 0x2e)) << "a hidden part " << str(at({2, 2}));
    // A part is centred on its point, whatever pivot the atlas gives the sprite: green above blue.
    EXPECT_TRUE(near(at({0, 4.3f}), 0, 255, 0)) << str(at({0, 4.3f}));
    // The part spans y 3.5 to 4.5 about its centre at 4. Standing on the atlas pivot it would span
    // 4 to 5, and the point at 4.3 would be blue instead of green.
    EXPECT_TRUE(near(at({0, 3.7f}), 0, 0, 255)) << str(at({0, 3.7f}));

    row.set_sprite(0, "duo");  // a changed name is looked up again
    // No world frame is run in between: save_png draws the scene afresh and has to pick up the new
    // name itself. The part spans y 1.5 to 2.5, so 2.3 lies in the green half.
    r.save_png(png.string());
    Pixels again(png);
    const Vec2 c = cam.view().world_to_canvas({-2, 2.3f});
    EXPECT_TRUE(near(again.at(int(c.x), int(c.y)), 0, 255, 0)) << str(again.at(int(c.x), int(c.y)));
}

// Neighbouring parts of a strip on one page draw as one run of quads: a part off the canvas, or one
// on another page (the panel, there only to break the run), between them must not shift which quad
// lands where. The first picture is drawn while the pages are still being read, the second from
// pages already up.
TEST_F(AtlasFrame, AStripsPartsLandEachWhereItStandsAcrossPagesAndTheCanvasEdge) {
    // The parts at x = 100 and on the other page sit between visible ones. If the quads after them
    // were counted wrongly, the part at x = 1 or x = 3 would take another's place or picture,
    // which the probes would show.
    auto& row = w.create("row").add<SpriteStrip>();
    row.set_parts({{"red", {-3, 0}, {0.5f, 0.5f}},
                   {"red", {100, 0}, {0.5f, 0.5f}},
                   {"panel", {-1, 0}, {0.5f, 0.5f}},
                   {"red", {1, 0}, {0.5f, 0.5f}},
                   {"duo", {3, 0}, {0.5f, 0.5f}}});
    const fs::path png = dir / "frame.png";
    for (const char* when : {"pages being read", "pages up"}) {
        // Nothing has been drawn before the first turn, so this call is the first to need the
        // pages.
        ASSERT_TRUE(r.save_png(png.string()));
        EXPECT_LE(r.draw_calls(), 3) << when << ": the background, then a batch a page";
        Pixels px(png);
        ASSERT_TRUE(px.s);
        auto at = [&](Vec2 world_point) {
            const Vec2 c = cam.view().world_to_canvas(world_point);
            return px.at(int(c.x), int(c.y));
        };
        EXPECT_TRUE(near(at({-3, 0}), 255, 0, 0)) << when << " " << str(at({-3, 0}));
        EXPECT_TRUE(near(at({1, 0}), 255, 0, 0)) << when << " " << str(at({1, 0}));
        // The part is half a unit high, from -0.25 to 0.25, so these two points fall in its green
        // and blue halves.
        EXPECT_TRUE(near(at({3, 0.15f}), 0, 255, 0)) << when << " " << str(at({3, 0.15f}));
        EXPECT_TRUE(near(at({3, -0.15f}), 0, 0, 255)) << when << " " << str(at({3, -0.15f}));
        // The neighbours end at 1.25 and begin at 2.75, so a quad that landed here would be a
        // misplaced one.
        EXPECT_TRUE(near(at({2, 0}), 0x14, 0x1a, 0x2e)) << when << ": nothing between " << str(at({2, 0}));
    }
}

// The draw list starts each frame from the last frame's order: whatever changed since (an order,
// a page, a sprite come or gone) must still land where a fresh sort puts it. A stack of red and
// green-over-blue sprites on one spot, reshuffled frame after frame: the top one shows.
TEST_F(AtlasFrame, TheDrawOrderFollowsWhatChangedSinceTheLastFrame) {
    // One entry of the expected stack. order points into the component itself, so an entry must
    // leave the stack when its object is destroyed.
    struct Drawn {
        Component* c;
        bool red;
        int* order;
    };
    std::vector<Drawn> stack;  // in creation order
    int made = 0;
    auto add = [&] {
        // Even numbers are red and odd ones green over blue. made is raised here, so the test for
        // strips below sees 1 for the first object and picks the third, sixth and so on.
        const bool red = made++ % 2 == 0;
        Object& o = w.create("s");
        if (made % 3 == 0) {  // some strips among the sprites
            auto& s = o.add<SpriteStrip>();
            // A part is centred on its point while the "duo" sprite stands on its bottom edge.
            // Raising the part by 0.27, about half its height of 0.53, makes strip and sprite
            // cover the same spot, so one probe serves both kinds.
            s.set_parts({{red ? "red" : "duo", {0, red ? 0.f : 0.27f}, {0.53f, 0.53f}}});
            stack.push_back({&s, red, &s.order});
        } else {
            auto& s = o.add<SpriteRenderer>(red ? "red" : "duo");
            stack.push_back({&s, red, &s.order});
        }
    };
    for (int i = 0; i < 12; ++i) add();
    const fs::path png = dir / "frame.png";
    // A fixed seed repeats the same shuffle in each run. Plain remainders are used below because
    // the standard fixes the output of mt19937 but not that of its distributions.
    std::mt19937 pick(7);
    for (int frame = 0; frame < 10; ++frame) {
        // Orders range from 0 to 3 among twelve objects, so ties are certain and the rule for
        // equal orders is tested too.
        for (int k = 0; k < 3; ++k) *stack[pick() % stack.size()].order = int(pick() % 4);
        // Frames 1, 4 and 7 swap one object for a new one. add() appends at the end, which keeps
        // the stack in creation order and its size at twelve.
        if (frame % 3 == 1) {
            const std::size_t gone = pick() % stack.size();
            stack[gone].c->object().destroy();
            stack.erase(stack.begin() + std::ptrdiff_t(gone));
            add();
        }
        w.frame(1 / 60.0);
        r.draw();
        ASSERT_TRUE(r.save_png(png.string()));
        // Finds the object expected on top: the highest order, and by the >= the one created last
        // among equals.
        const Drawn* top = &stack.front();
        for (const Drawn& d : stack)
            if (*d.order >= *top->order) top = &d;
        Pixels px(png);
        ASSERT_TRUE(px.s);
        // A height of 0.13 lies inside both kinds: red reaches up to about 0.27, and the blue half
        // of the other runs from 0 to about 0.27. The probe is therefore red or blue, never green.
        const Vec2 c = cam.view().world_to_canvas({0, 0.13f});
        const SDL_Color got = px.at(int(c.x), int(c.y));
        EXPECT_TRUE(top->red ? near(got, 255, 0, 0) : near(got, 0, 0, 255))
            << "frame " << frame << ": the top one is " << (top->red ? "red" : "blue") << ", drawn "
            << str(got);
    }
}

// A strip reads its parts again only after a call changed them: each change shows in the next
// frame, and a fade (which changes no part but their alpha) in the frame it was set.
TEST_F(AtlasFrame, AStripShowsEachChangeToItsPartsInTheNextFrame) {
    auto& row = w.create("row").add<SpriteStrip>();
    row.set_parts({{"red", {0, 0}, {1, 1}}});
    const fs::path png = dir / "frame.png";
    struct Step {
        const char* what;
        std::function<void()> change;
        int r, g, b;  // at the part's lower half
    };
    // The steps build on one another, since they share a single strip: each changes the state the
    // last one left, so moving or removing one alters what the later ones should show.
    const std::vector<Step> steps = {
        {"drawn", [] {}, 255, 0, 0},
        {"hidden", [&] { row.set_shown(0, false); }, 0x14, 0x1a, 0x2e},
        {"shown again", [&] { row.set_shown(0, true); }, 255, 0, 0},
        {"faded out", [&] { row.set_alpha(0); }, 0x14, 0x1a, 0x2e},
        {"faded in", [&] { row.set_alpha(1); }, 255, 0, 0},
        {"another sprite", [&] { row.set_sprite(0, "duo"); }, 0, 0, 255},
        {"tinted", [&] { row.set_color(0, colors::black); }, 0, 0, 0},
        {"faded after the tint", [&] { row.set_alpha(0); }, 0x14, 0x1a, 0x2e},
        {"a part added over it",
         [&] {
             // The step before set the alpha to 0, yet this part shows in full: a fade reaches the
             // parts present when it is set, not those added later.
             row.add({"red", {0, 0}, {1, 1}});
         },
         255, 0, 0},
        {"all replaced",
         [&] {
             row.set_parts({{"duo", {0, 0}, {1, 1}}});
         },
         0, 0, 255},
    };
    for (const Step& s : steps) {
        s.change();
        w.frame(1 / 60.0);
        r.draw();
        ASSERT_TRUE(r.save_png(png.string()));
        Pixels px(png);
        ASSERT_TRUE(px.s);
        // A quarter unit below the centre of a part one unit high, so "duo" shows its blue half
        // here and a change from "red" is visible.
        const Vec2 c = cam.view().world_to_canvas({0, -0.25f});
        EXPECT_TRUE(near(px.at(int(c.x), int(c.y)), s.r, s.g, s.b))
            << s.what << ": " << str(px.at(int(c.x), int(c.y)));
    }
    // The last step left a single part, so index 5 is out of range and has to throw rather than be
    // ignored.
    EXPECT_THROW(row.set_shown(5, true), std::out_of_range);
}

// Poses are found once a draw pass: a parent moved between two passes moves its children in the
// second, whether it is drawn to the window or saved.
TEST_F(AtlasFrame, AParentMovedBetweenFramesMovesWhatItCarries) {
    // The carrier is drawn once at x = -4 before it moves, so a pose kept from that first pass
    // would show up in the pictures that follow.
    Object& carrier = w.create("carrier");
    carrier.set_position({-4, 0});
    w.create("load", &carrier).add<SpriteRenderer>("red");
    auto& row = w.create("row", &carrier).add<SpriteStrip>();
    row.set_parts({{"red", {0, 2}, {0.5f, 0.5f}}});
    w.frame(1 / 60.0);
    r.draw();
    const fs::path png = dir / "frame.png";
    auto red_at = [&](Vec2 world_point) {
        // Reads the file again for each question, so it answers for the last picture saved. A
        // picture that cannot be loaded counts as not red.
        Pixels px(png);
        const Vec2 c = cam.view().world_to_canvas(world_point);
        return px.s && near(px.at(int(c.x), int(c.y)), 255, 0, 0);
    };
    for (float x : {4.f, -2.f}) {
        carrier.set_position({x, 0});
        w.frame(1 / 60.0);
        r.draw();
        ASSERT_TRUE(r.save_png(png.string()));
        EXPECT_TRUE(red_at({x, 0})) << "the sprite follows to " << x;
        EXPECT_TRUE(red_at({x, 2})) << "and the strip's part";
        EXPECT_FALSE(red_at({-4, 0})) << "nothing stays where it was";
    }
}

TEST_F(AtlasFrame, AHitFlashLaysItsColourOverTheSpriteInTheSameBatch) {
    std::vector<SpriteRenderer*> reds;
    for (int i = 0; i < 6; ++i) {
        reds.push_back(&w.create("s").add<SpriteRenderer>("red"));
        // The sprites stand two units apart from x = -4 to 6. The first is centred on canvas x =
        // 0, so just its right half is in the picture and the probe reads the leftmost column.
        reds.back()->object().set_position({float(i) * 2 - 4, 1});
    }
    // Half white over red (255, 0, 0) leaves red at 255 and lifts green and blue to about 128.
    // Sprites 0 and 4 have no flash and are probed to show that none spreads within the batch.
    reds[1]->flash = colors::white.with_alpha(0.5f);
    reds[3]->flash = {0, 0, 1, 1};
    w.frame(1 / 60.0);
    r.draw();
    EXPECT_LE(r.draw_calls(), 2) << "the background, then the page with its flashes";

    const fs::path png = dir / "frame.png";
    ASSERT_TRUE(r.save_png(png.string()));
    Pixels px(png);
    ASSERT_TRUE(px.s);
    auto at = [&](const SpriteRenderer& s) {
        const Vec2 c = cam.view().world_to_canvas(s.object().position());
        return px.at(int(c.x), int(c.y));
    };
    EXPECT_TRUE(near(at(*reds[0]), 255, 0, 0)) << str(at(*reds[0]));
    EXPECT_TRUE(near(at(*reds[1]), 255, 128, 128)) << "half white over red " << str(at(*reds[1]));
    EXPECT_TRUE(near(at(*reds[3]), 0, 0, 255)) << "a full tint covers it " << str(at(*reds[3]));
    EXPECT_TRUE(near(at(*reds[4]), 255, 0, 0)) << str(at(*reds[4]));
}

// ---- the window loop ----

namespace {

// A clock that moves on only when slept on, so the loop's timing is exact and the test does not
// wait. The work of a frame takes no time by it, and slept records each pause asked for.
struct FakeClock : app::Clock {
    double t = 100;
    std::vector<double> slept;
    double now() override { return t; }
    void sleep(double s) override {
        slept.push_back(s);
        t += s;
    }
};

// Notes the unscaled frame time at each update and asks the world to quit during the third.
struct QuitAfter : Component {
    int frames = 0;
    std::vector<double> deltas;
    void update() override {
        deltas.push_back(world().time().unscaled_delta);
        if (++frames == 3) world().request_quit();
    }
};

struct PauseProbe : Component {
    std::vector<bool> got;
    void on_application_pause(bool p) override { got.push_back(p); }
};

}  // namespace

TEST(WindowLoop, SleepsToTheTargetRateAndMapsInput) {
    // The last argument 0 leaves a driver already set in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    log::set_echo(false);
    std::unique_ptr<app::Window> window;
    try {
        window = std::make_unique<app::Window>(app::Window::Options{1920, 720, true});
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    World w;
    auto& quit = w.create("quit").add<QuitAfter>();
    auto& pause = w.create("pause").add<PauseProbe>();
    FakeClock clock;
    window->run(w, &clock);
    ASSERT_EQ(quit.deltas.size(), 3u);
    // The first frame has no earlier one to measure from, so its delta is 0; the next two are the
    // full sleep of a sixtieth.
    EXPECT_EQ(quit.deltas[0], 0);
    EXPECT_NEAR(quit.deltas[1], 1 / 60.0, 1e-9);
    EXPECT_NEAR(quit.deltas[2], 1 / 60.0, 1e-9);
    // Three updates but two sleeps and two drawn frames: the quit asked for in the third update
    // ends the loop before it draws or sleeps again.
    EXPECT_EQ(clock.slept.size(), 2u);
    EXPECT_EQ(w.service<Renderer>().frames(), 2);

    // Mouse in window points reaches the game in canvas pixels through the letterbox (320 pixel
    // bars left and right), y up; Esc is the back key.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // At 1920 by 720 the scale is 1 and the left bar is 320 wide, so window (420, 20) becomes
    // canvas (420 - 320, 720 - 20) = (100, 700).
    e.button.x = 420;
    e.button.y = 20;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so it is cleared before reuse; otherwise bytes of the last event would
    // remain in the fields of the next.
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->handle());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    // One call handles the three queued events and returns true, because none of them asks to
    // quit. The frame after it lets the game see the presses.
    ASSERT_TRUE(window->pump(w));
    w.frame(1 / 60.0);
    auto& input = w.service<Input>();
    EXPECT_TRUE(input.pointer_pressed());
    EXPECT_NEAR(input.pointer().x, 100, 0.01);
    EXPECT_NEAR(input.pointer().y, 700, 0.01);
    EXPECT_TRUE(input.key_pressed(Key::Back));
    EXPECT_TRUE(window->paused());
    // Losing the focus reached the component as a single pause call.
    EXPECT_EQ(pause.got, (std::vector<bool>{true}));

    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(window->pump(w));
}

// ---- debug buttons ----

namespace {

// Adds one answer for each gui pass, so the position in got tells which pass a click came from.
struct Clicker : Component {
    Rect where{100, 100, 200, 60};
    std::vector<bool> got;
    void on_gui() override { got.push_back(world().service<DebugGui>().button(where, "Add gold")); }
};

}  // namespace

TEST(DebugButtons, ClickOnReleaseOverAButtonPressedToo) {
    World w;
    auto& input = w.service<Input>();
    auto& gui = w.service<DebugGui>();
    auto& c = w.create("tools").add<Clicker>();
    // The order matches a real frame: input arrives, the world advances, then the gui is begun
    // anew and the buttons are asked.
    auto step = [&](auto feed) {
        feed();
        w.frame(1 / 60.0);
        gui.begin();
        w.gui();
    };
    step([&] { input.pointer_down({150, 120}); });
    step([&] { input.pointer_move({160, 130}); });
    step([&] { input.pointer_up({160, 130}); });
    // An idle step: the click reported in the step before must not be repeated.
    step([] {});
    step([&] { input.pointer_down({10, 10}); });  // pressed elsewhere, released over it
    step([&] { input.pointer_up({150, 120}); });
    step([&] { input.pointer_down({150, 120}); });  // pressed over it, released elsewhere
    step([&] { input.pointer_up({500, 500}); });
    // Eight steps give eight answers. The button covers x 100 to 300 and y 100 to 160, so only the
    // third step ends a press both begun and released inside it; the drag from (150, 120) to (160,
    // 130) stays within and does not spoil the click.
    EXPECT_EQ(c.got, (std::vector<bool>{false, false, true, false, false, false, false, false}));
    // Drawing twice in a frame does not click twice.
    step([&] {
        // Press and release both arrive before one frame, and that still has to count as a click.
        input.pointer_down({150, 120});
        input.pointer_up({150, 120});
    });
    // A second gui pass with no world frame between, as when a frame is drawn again. The last
    // answer is therefore false and the one before it true.
    gui.begin();
    w.gui();
    EXPECT_EQ(c.got.back(), false);
    EXPECT_EQ(c.got[c.got.size() - 2], true);
}
