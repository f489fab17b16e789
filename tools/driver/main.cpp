// Plays a script against the real game without a window: build/lastwall-drive SCRIPT (or - for stdin).
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/driver.hpp"

// Returns 2 when the script cannot be read, 1 when parsing or playing throws, and otherwise what
// the driver's run returns.
int main(int argc, char** argv) {
    CLI::App cli{"Plays a script against the real game, without a window, as fast as it can."};
    cli.footer(
        "Script commands, one a line (# for comments):\n"
        "  before start: set FIELD VALUE, preset middling|maxed, pref KEY JSON, setting KEY JSON\n"
        "  start [SCENE], new-device, wait SECONDS, tap|press HANDLER [N], release, open HANDLER [N],\n"
        "  tap-at X Y, key back, type TEXT, expect COND, until COND within SECONDS, monkey SECONDS,\n"
        "  allow-error \"TEXT\", shot FILE.png, print record|labels|buttons");
    std::string data_dir, script;
    std::uint64_t seed = 1;
    cli.add_option("--data-dir", data_dir, "Data folder (default: a fresh temporary one)");
    cli.add_option("--seed", seed, "Seed of the game's random numbers");
    cli.add_option("script", script, "The script, or - for standard input")->required();
    // This macro returns from main by itself on bad arguments or --help.
    CLI11_PARSE(cli, argc, argv);

    // Draw with OpenGL off screen and stay silent, unless the caller chose otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // SDL reads these variables when its video and audio start, so they are set before the driver
    // is built. The final 0 keeps a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    // The script is read to its end before anything plays, so piped input runs only once the pipe
    // closes.
    std::stringstream text;
    if (script == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(script);
        if (!in) {
            fmt::print(stderr, "lastwall-drive: cannot read {}\n", script);
            return 2;
        }
        text << in.rdbuf();
    }
    try {
        // Parsing comes first, so a script that fails to parse never gets a driver.
        const auto lines = app::parse_script(text.str());
        app::Driver driver({data_dir, seed}, std::cout);
        return driver.run(lines);
    } catch (const std::exception& e) {
        fmt::print(stderr, "lastwall-drive: {}\n", e.what());
        return 1;
    }
}
