// A page read ahead, while the game's window opens, stands in for reading it at the first frame
// only where that frame wants it as read: halved, in a window at the canvas's size. Fonts looked
// up ahead on other threads are the fonts found.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/window.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/renderer.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

fs::path fixture_dir() {
    const fs::path dir = fs::temp_directory_path() / ("lw_read_ahead_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "atlas.json")
        << R"({"red": {"page": "atlas_0.png", "x": 0, "y": 0, "w": 32, "h": 32}})";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (dir / "atlas_0.png").c_str());
    SDL_FreeSurface(s);
    return dir;
}

}  // namespace

// The page file goes once it is read ahead: a frame that takes the page as read draws without it,
// and one that wants the page otherwise (our own canvas draws from whole pages) must read it.
TEST(ReadAhead, AFrameTakesThePageAsReadOnlyWhereItWantsItSo) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    log::set_echo(false);
    log::reset_errors();
    std::unique_ptr<app::Window> window;
    try {
        window = std::make_unique<app::Window>(app::Window::Options{1280, 720, true});
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    const fs::path dir = fixture_dir();
    for (const bool in_window : {true, false}) {
        SCOPED_TRACE(in_window ? "window at the canvas's size" : "own canvas");
        bool reread_failed = false;
        const int ear = log::listen([&](log::Level, std::string_view text) {
            reread_failed |= text.find("atlas page cannot be read") != text.npos;
        });
        log::allow("atlas page cannot be read");
        log::allow("sprite 'nothing' is not in the atlas");
        World w;
        auto& r = w.service<Renderer>();
        r.load_atlas(dir.string());
        r.read_ahead("red");
        r.read_ahead("nothing");  // not in the atlas: an error, and nothing read
        fs::copy_file(dir / "atlas_0.png", dir / "kept.png", fs::copy_options::overwrite_existing);
        fs::remove(dir / "atlas_0.png");
        if (in_window) r.attach(window->handle());
        if (!r.ready()) GTEST_SKIP() << "no way to draw here";
        w.create("camera").add<Camera>();
        w.create("red").add<SpriteRenderer>("red");
        w.frame(1 / 60.0);
        r.draw();
        EXPECT_EQ(r.pages_loaded(), in_window ? 1 : 0);
        EXPECT_EQ(reread_failed, !in_window);
        EXPECT_TRUE(log::unexpected_errors().empty());
        log::unlisten(ear);
        r.attach(nullptr);
        fs::rename(dir / "kept.png", dir / "atlas_0.png");
        log::reset_errors();
    }
    fs::remove_all(dir);
}

TEST(FontsLookedUpAhead, AreTheFontsFound) {
    log::set_echo(false);
    {
        Fonts probe;
        if (!probe.available()) GTEST_SKIP() << "no fonts installed";
    }
    // Two languages on threads of their own while a third is being found here.
    std::jthread a([] { Fonts::look_up(""); }), b([] { Fonts::look_up("ja"); });
    Fonts fonts;
    fonts.set_language("vi");
    const std::vector<std::string> body = fonts.files("body"), title = fonts.files("title");
    a.join();
    b.join();
    ASSERT_FALSE(body.empty());
    ASSERT_EQ(body.size(), title.size());
    // Vietnamese looks in Noto Sans first; the title's faces are the bold ones, the body's not.
    EXPECT_NE(body[0].find("NotoSans-"), std::string::npos) << body[0];
    for (std::size_t i = 0; i < body.size(); ++i) {
        EXPECT_EQ(body[i].find("Bold"), std::string::npos) << body[i];
        EXPECT_NE(title[i].find("Bold"), std::string::npos) << title[i];
    }
    Fonts english;
    EXPECT_NE(english.files("title")[0].find("Play-Bold"), std::string::npos);
}
