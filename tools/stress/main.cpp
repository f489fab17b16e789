// Stress checks of the real game: lastwall-stress monkey|kills|idle [options]; --help on each.
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <exception>

#include "stress/stress.hpp"

int main(int argc, char** argv) {
    // The last argument 0 keeps a value already set in the environment, so a run can still be
    // given a real display. The children that kills starts inherit both settings.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc < 2) {
        fmt::print(stderr, "usage: lastwall-stress monkey|kills|idle [options] (--help on each)\n");
        return 2;
    }
    const char* mode = argv[1];
    try {
        // Dropping the first argument leaves the mode's name where the option parser expects the
        // program's.
        if (!std::strcmp(mode, "monkey")) return stress::monkey_main(argc - 1, argv + 1);
        if (!std::strcmp(mode, "kills")) return stress::kills_main(argc - 1, argv + 1);
        // Absent from the usage line because kills_main starts it itself, by running this
        // executable again.
        if (!std::strcmp(mode, "kill-child")) return stress::kill_child_main(argc - 1, argv + 1);
        if (!std::strcmp(mode, "idle")) return stress::idle_main(argc - 1, argv + 1);
    } catch (const std::exception& e) {
        fmt::print(stderr, "lastwall-stress {}: {}\n", mode, e.what());
        return 1;
    }
    fmt::print(stderr, "lastwall-stress: no mode '{}'\n", mode);
    return 2;
}
