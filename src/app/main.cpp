// The game: one window, the data folder, and the frame loop.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <malloc.h>

#include <cstdio>

#include "app/game.hpp"
#include "app/version.hpp"
#include "app/window.hpp"
#include "engine/log.hpp"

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
        app::GameOptions options;
        options.data_dir = data_dir;
        app::Game game(options);
        app::Window window;
        game.start(scene);
        window.run(game.world());
    } catch (const std::exception& e) {
        fmt::print(stderr, "lastwall: {}\n", e.what());
        return 1;
    }
    return 0;
}
