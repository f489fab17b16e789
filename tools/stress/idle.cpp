// The lobby left alone for hours while its idle fight runs: memory and the world's objects sampled
// every game-minute must level off after the warm-up.
#include <fmt/format.h>
#include <malloc.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>

#include "app/game.hpp"
#include "engine/world.hpp"
#include "stress/allocations.hpp"
#include "stress/stress.hpp"

namespace stress {
namespace {

// One reading at the end of a game-minute. The four readings are all doubles so that a single
// member pointer type can pick any of them in slope_per_hour and Measure.
struct Sample {
    double minute;
    double rss_mib, heap_mib, live_allocs, objects;
};

double mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

// Least-squares slope, per hour.
double slope_per_hour(const std::vector<Sample>& s, double Sample::*field) {
    const double n = double(s.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& x : s) {
        sx += x.minute;
        sy += x.*field;
        sxx += x.minute * x.minute;
        sxy += x.minute * (x.*field);
    }
    // The denominator is zero when the samples do not cover two different minutes, and the trend
    // then reads 0. Minutes are the x axis, so the factor 60 turns a rise per minute into one per
    // hour: 0.1 MiB a minute prints as +6.00.
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d * 60;
}

#ifdef LW_STRESS_SANITIZED
// The sanitizer's allocator keeps freed memory in quarantine and has its own heap: resident memory
// climbs until the quarantine is full and glibc's count reads nothing, so only objects are judged.
constexpr bool kJudgeMemory = false;
#else
constexpr bool kJudgeMemory = true;
#endif

struct Measure {
    const char* name;
    double Sample::*field;
    // The larger of the two counts. With 0.03 and 4, a first third of 100 MiB may rise by 4, one
    // of 200 MiB by 6.
    double slack_fraction, slack_absolute;  // how far the last third may stand above the first
};

}  // namespace

// Returns 0 only when no judged measure rises; a fault during the run, too few settled samples or
// a rise all give 1.
int idle_main(int argc, char** argv) {
    CLI::App cli{"The lobby left alone; memory and objects sampled every game-minute must stay flat."};
    std::string record = "new", csv;
    double minutes = 20, warmup = 5;
    cli.add_option("--record", record, "new, middling or maxed");
    cli.add_option("--minutes", minutes, "Game-minutes in the lobby");
    cli.add_option("--warmup", warmup, "Game-minutes left out of the trend");
    cli.add_option("--csv", csv, "Writes every sample to this file");
    CLI11_PARSE(cli, argc, argv);

    Session s("", 1);
    std::vector<Sample> samples;
    try {
        s.run(boot_script(record));
        eng::World& world = s.driver().game().world();
        // Fractions of a minute are dropped, so 2.7 gives two samples. Each is taken after its
        // minute has run.
        for (int m = 1; m <= int(minutes); ++m) {
            s.run("wait 60");
            // uordblks is the memory glibc's malloc has handed out and not got back, so it can
            // stay level while resident memory still moves.
            const struct mallinfo2 heap = mallinfo2();
            samples.push_back({double(m), double(resident_bytes()) / 1048576.0,
                               double(heap.uordblks) / 1048576.0, double(live_allocations()),
                               double(world.object_count())});
            // Another scene has other objects and memory, and its samples could not be compared
            // with the lobby's.
            if (s.scene() != "GamePlay")
                throw std::runtime_error("the lobby left by itself for " + s.scene());
        }
    } catch (const std::exception& e) {
        fmt::print("idle: FAULT after {} game-minutes: {}\n", samples.size(), e.what());
        return 1;
    }
    // Written before any verdict and with the warm-up included, so the curve is there to look at
    // even when the check fails below.
    if (!csv.empty()) {
        std::ofstream out(csv);
        out << "minute,rss_mib,heap_mib,live_allocations,objects\n";
        for (const auto& x : samples)
            out << fmt::format("{},{:.2f},{:.2f},{:.0f},{:.0f}\n", x.minute, x.rss_mib, x.heap_mib,
                               x.live_allocs, x.objects);
    }
    std::vector<Sample> settled;
    for (const auto& x : samples)
        if (x.minute > warmup) settled.push_back(x);
    // Three samples are the least that put one into each third, so neither mean below is taken
    // over nothing.
    if (settled.size() < 3) {
        fmt::print("idle: too few samples after the warm-up\n");
        return 1;
    }
    // Rounded down; what is left over falls in the middle. The defaults settle minutes 6 to 20, so
    // minutes 6 to 10 are compared with 16 to 20.
    const std::size_t third = settled.size() / 3;
    const Measure measures[] = {
        {"rss MiB", &Sample::rss_mib, 0.03, 4},
        {"heap MiB", &Sample::heap_mib, 0.03, 2},
        {"live allocations", &Sample::live_allocs, 0.03, 500},
        {"objects", &Sample::objects, 0.10, 20},
    };
    bool flat = true;
    fmt::print("idle: {} game-minutes, {} after the warm-up\n", samples.size(), settled.size());
    for (const auto& m : measures) {
        // The count stays off in such a build, and comparing its readings would pass without
        // having shown anything.
        if (m.field == &Sample::live_allocs && !counting_allocations()) {
            fmt::print("  {:>16}: not counted in this build\n", m.name);
            continue;
        }
        std::vector<double> first, last, all;
        for (std::size_t i = 0; i < settled.size(); ++i) {
            const double v = settled[i].*m.field;
            all.push_back(v);
            if (i < third) first.push_back(v);
            if (i >= settled.size() - third) last.push_back(v);
        }
        const double a = mean(first), b = mean(last);
        // An unjudged measure is still printed with its range and trend, but cannot fail the run.
        const bool judged = kJudgeMemory || m.field == &Sample::objects;
        // Only a rise counts; a fall passes. Comparing means keeps one odd sample from deciding by
        // itself, and the printed trend plays no part in the verdict.
        const bool ok = !judged || b <= a + std::max(a * m.slack_fraction, m.slack_absolute);
        flat = flat && ok;
        fmt::print(
            "  {:>16}: first third {:.1f}, last third {:.1f}, range {:.1f}..{:.1f}, trend {:+.2f}/hour{}\n",
            m.name, a, b, *std::min_element(all.begin(), all.end()),
            *std::max_element(all.begin(), all.end()), slope_per_hour(settled, m.field),
            ok ? "" : "  RISING");
    }
    fmt::print("idle: {}\n", flat ? "flat" : "FAULT: rising");
    return flat ? 0 : 1;
}

}  // namespace stress
