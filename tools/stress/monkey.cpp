// The monkey over one record: bursts of random taps and back keys, the record checked for
// negative numbers every few seconds, and after each burst the way back to the bare lobby.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/record/data_manager.hpp"
#include "stress/stress.hpp"

namespace stress {
namespace {

// Buttons that lead off a screen, by rank: giving up or leaving a battle's result first, then any
// close or back button, then the rest; the pause last, since it only leads to giving up. The
// lobby's "toexit" is left out: there it is the exit dialog's quit, which the check stops short of.
int way_out_rank(const std::string& handler, bool in_lobby) {
    if (handler == "togiveup" || (handler == "toexit" && !in_lobby)) return 0;
    for (const char* word : {"close", "Close", "back", "Back"})
        if (handler.find(word) != std::string::npos) return 1;
    for (const char* h : {"tonext", "DesThis", "Desthis", "toend", "ToX", "Exit"})  // popups, sheets
        if (handler == h) return 2;
    if (handler == "topause") return 3;
    return -1;
}

// The bare lobby: its back key has brought up the exit dialog.
bool at_exit_dialog(Session& s) {
    return s.scene() == "GamePlay" && s.holds("button toexit") && s.holds("text \"Leave the wall\"");
}

// Back keys and taps on a way out in turn (a back key alone may only toggle a pause), until the
// exit dialog stands; then one more back key must close it. Returns the game-seconds it took, or
// throws.
double back_to_lobby(Session& s, double limit) {
    double spent = 0;
    bool tap_next = false;
    while (spent < limit) {
        if (at_exit_dialog(s)) {
            s.run("key back\nwait 0.3");
            if (at_exit_dialog(s)) throw std::runtime_error("the back key does not close the exit dialog");
            return spent;
        }
        const bool in_lobby = s.scene() == "GamePlay";
        std::string way;
        int best = 99;
        for (const auto& b : s.reachable_buttons()) {
            const int rank = way_out_rank(b, in_lobby);
            if (rank >= 0 && rank < best) best = rank, way = b;
        }
        if (tap_next && !way.empty())
            s.run(fmt::format("tap {}", way));
        else
            s.run("key back");
        // After the pause a tap again, or the back key would only close it.
        tap_next = !tap_next || way == "topause";
        s.run("wait 0.5");
        spent += 0.55;
    }
    std::string buttons;
    for (const auto& b : s.reachable_buttons()) buttons += " " + b;
    throw std::runtime_error(fmt::format("no way back to the lobby within {} s; stuck in {} with buttons:{}",
                                         limit, s.scene(), buttons));
}

void check_record(const std::string& when) {
    DataManager* manager = DataManager::instance.get();
    if (!manager || !manager->gameData) return;  // between a reset and the next first run
    const auto bad = negative_fields(*manager->gameData);
    if (bad.empty()) return;
    std::string all;
    for (const auto& b : bad) all += " " + b;
    throw std::runtime_error(fmt::format("negative in the record {}:{}", when, all));
}

}  // namespace

int monkey_main(int argc, char** argv) {
    CLI::App cli{"The monkey over one record, with the record and the way out checked after each burst."};
    std::string record = "new", shots;
    std::uint64_t seed = 1;
    double seconds = 180, burst = 60, check_every = 10, limit = 30;
    cli.add_option("--record", record, "new, middling or maxed");
    cli.add_option("--seed", seed);
    cli.add_option("--seconds", seconds, "Game-seconds of monkey in all");
    cli.add_option("--burst", burst, "Game-seconds of monkey between the checks of the way out");
    cli.add_option("--check-every", check_every, "Game-seconds between the checks of the record");
    cli.add_option("--limit", limit, "Game-seconds the way back to the lobby may take");
    cli.add_option("--shot", shots, "On a fault, a picture of the screen to this file");
    CLI11_PARSE(cli, argc, argv);

    Session s("", seed);
    const std::string tag = fmt::format("monkey {} seed {}", record, seed);
    int bursts = 0;
    double done = 0, worst = 0;
    try {
        s.run(boot_script(record));
        while (done < seconds) {
            const double this_burst = std::min(burst, seconds - done);
            for (double t = 0; t < this_burst; t += check_every) {
                s.run(fmt::format("monkey {}", std::min(check_every, this_burst - t)));
                check_record(fmt::format("at {:.0f} s", done + t + check_every));
            }
            done += this_burst;
            const double took = back_to_lobby(s, limit);
            worst = std::max(worst, took);
            check_record(fmt::format("back in the lobby after burst {}", ++bursts));
            fmt::print("{}: burst {} ok, {:.0f} game-seconds, back to the lobby in {:.1f} s\n", tag, bursts,
                       done, took);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        fmt::print("{}: FAULT in burst {} ({:.0f} game-seconds in): {}\n", tag, bursts + 1, done, e.what());
        if (!shots.empty()) {
            try {
                s.run(fmt::format("shot {}", shots));
            } catch (const std::exception&) {
            }
        }
        return 1;
    }
    fmt::print("{}: ok, {} bursts, {:.0f} game-seconds, longest way back to the lobby {:.1f} s\n", tag,
               bursts, done, worst);
    return 0;
}

}  // namespace stress
