// Plays a fresh record through the pointer as a player would and prints, in game time, when each
// player level and each stage fell: build/lastwall-bot --seed 1 --hours 3
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "playbot/bot.hpp"

// Fills BotOptions from the command line, lets one Bot play to its end, then with --check-start
// judges the times it recorded. The exit code is the bot's own, or 1 for a failed check or an
// exception.
int main(int argc, char** argv) {
    CLI::App cli{"Plays a fresh record as a player would and logs the progress curve in game time."};
    bot::BotOptions o;
    bool check_start = false;
    cli.add_option("--data-dir", o.data_dir, "Data folder (default: a fresh temporary one)");
    cli.add_option("--seed", o.seed, "Seed of the game's random numbers");
    cli.add_option("--hours", o.hours, "Game hours to play")->check(CLI::PositiveNumber);
    cli.add_option("--until-level", o.until_level, "Stop once this player level is reached");
    cli.add_option("--until-hunting", o.until_hunting, "Stop once this hunting stage is won");
    cli.add_option("--speed", o.speed, "Fastest battle speed setting: 0 1X, 1 2X, 2 4X, 3 5X")
        ->check(CLI::Range(0, 3));
    cli.add_flag("--quiet", o.quiet, "Print only the summary");
    cli.add_flag("--check-start", check_start,
                 "Fail unless level 1 came within 20 s of the first shot and hunting stage 1 was won");
    // Returns from main on a parse error or --help, so no bot is built then.
    CLI11_PARSE(cli, argc, argv);

    // The final 0 keeps a value already set in the environment. SDL reads both when it starts, so
    // they come before the Bot and its driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        bot::Bot player(o, std::cout);
        const int code = player.run();
        if (code != 0 || !check_start) return code;
        const auto level1 = player.level_time(1);
        // A negative first shot means none was fired. With a shot at 12 s, level 1 at 32 s passes
        // and at 33 s fails.
        if (player.first_shot() < 0 || !level1 || *level1 - player.first_shot() > 20) {
            fmt::print("check failed: level 1 did not come within 20 s of the first shot\n");
            return 1;
        }
        // Mode 0 is hunting.
        if (!player.stage_time(0, 1)) {
            fmt::print("check failed: hunting stage 1 was not won\n");
            return 1;
        }
        fmt::print("check passed\n");
        return 0;
    } catch (const std::exception& e) {
        fmt::print(stderr, "lastwall-bot: {}\n", e.what());
        return 1;
    }
}
