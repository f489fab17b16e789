// The game: one window, the data folder, and the frame loop.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <malloc.h>

#include <cstdio>
#include <future>
#include <thread>

#include "app/game.hpp"
#include "app/version.hpp"
#include "app/window.hpp"
#include "engine/log.hpp"
#include "engine/renderer.hpp"
#include "engine/text.hpp"

int main(int argc, char** argv) {
    // Atlas pages are decoded through buffers of several megabytes that live for a moment. Past
    // this size memory is mapped for each and handed back when freed, instead of the allocator's
    // threshold growing until such buffers stay behind in the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    CLI::App cli{"Last Wall: hold the wall against the zombies."};
    std::string data_dir, scene;
    cli.add_option("--data-dir", data_dir, "Folder for the save, the log and settings.json");
    cli.add_option("--scene", scene, "Open this scene instead of booting from the logo");
    cli.set_version_flag("--version", app::version());
    CLI11_PARSE(cli, argc, argv);

    try {
        // Opening the window and its drawing context is most of a launch, and needs nothing of the
        // game. Meanwhile the data folder, the settings and the preference store open on one thread
        // and the system's fonts are looked up on another, so that the first frame follows the
        // window as soon as it can. Off the main thread nothing touches the window or starts any of
        // SDL's parts; the widget page is decoded into plain memory, which image loading allows on
        // any thread, and the main thread loads no image until the game is made.
        std::jthread fonts([] { eng::Fonts::look_up(""); });
        auto made = std::async(std::launch::async, [&data_dir] {
            app::GameOptions options;
            options.data_dir = data_dir;
            auto game = std::make_unique<app::Game>(options);
            // The widget kit's page, which the logo and every other screen draw from.
            game->world().service<eng::Renderer>().read_ahead("ui_panel");
            return game;
        });
        std::unique_ptr<app::Game> game;  // outlives the window, as the renderer lets go of it first
        app::Window::Options window_options;
        window_options.icon = false;  // the asset folder is the game's to find
        window_options.fit_screen = true;
        app::Window window(window_options);
        game = made.get();
        window.set_icon();
        game->start(scene);
        window.run(game->world());
    } catch (const std::exception& e) {
        fmt::print(stderr, "lastwall: {}\n", e.what());
        return 1;
    }
    return 0;
}
