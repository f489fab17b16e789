// The lobby through the driver, with the record of a player some hours in.
//
// Load: from the scene request to the first frames drawn. "change" ends with the draw of the frame
// that built the scene, "shown" with the draw of the next one, after the starts have filled it in.
// The budget: shown at most 100 ms.
//
// Tab: selectbot for each of the ten bottom tabs in turn and the first frame after it, drawn. The
// budget: at most 4 ms. "steady" is the next frame, with the tab open, for what drawing alone costs.
//
// Idle: the lobby left alone in the driver, the hero on auto fire, the idle zombie coming again and
// again, supply and gem drones flying in and the pickups they drop. Each iteration is one game
// second; "speed" is game seconds per wall second and must be at least 100.
//
// Every figure is the median and the 99th percentile of its iterations in milliseconds, on the wall
// clock and ("_cpu") in this thread's processor time, which a busy machine disturbs less. The first
// load and the first open of each tab also upload atlas pages, and make the 99th percentiles.
// LW_BENCH_DUMP=1 lists the labels standing in the frame that built the lobby; LW_BENCH_TABS=1 adds
// each tab's processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/game.hpp"
#include "app/script.hpp"
#include "enemies/items/item_manager.hpp"
#include "engine/log.hpp"
#include "engine/renderer.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "ui/label.hpp"

namespace {

using UI = GameScript_UI;
using clock_type = std::chrono::steady_clock;

double ms_between(clock_type::time_point a, clock_type::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// This thread's processor time: on a busy machine the wall clock also counts the waits for a core.
double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Level 30 with half the game found: weapons in the bag, skins, friends, robots, a drone, bases,
// materials, books and quests partly done.
std::string middling_record() {
    std::ostringstream s;
    s << "set playerLevel 30\nset playerExp 1200\nset sp 4\nset gold 4800000\nset gem 2300\n"
         "set HVIRUS 52000\nset Skin_Ticket 3\nset OccupationTicket 5\nset DefenseTicket 3\n"
         "set EventTicket 2\nset RaidTicket 2\nset Selected_Map_Number 2\nset Skin_Equiped 5\n"
         "set Score_BaseDefense 340\nset Infor_KillMonster 48000\n";
    for (int i = 0; i < 4; ++i) s << "set Skill_Unlock[" << i << "] true\n";
    for (int i = 0; i < 40; ++i) {
        s << "set Ability_Lv[" << i << "] " << 3 + i % 11 << "\n";
        s << "set Skill_Lv[" << i << "] " << i % 6 << "\n";
        s << "set Item_Material[" << i << "] " << i * 37 % 400 << "\n";
        s << "set QuestLv[" << i << "] " << i % 4 << "\n";
    }
    for (int i = 0; i < 12; ++i) {
        s << "set Zombie_Attract_Bool[" << i << "] true\nset Zombie_Attract_Lv[" << i << "] " << 1 + i % 9
          << "\n";
    }
    for (int i = 0; i < 3; ++i) s << "set Map_Unlock[" << i << "] true\n";
    for (int i = 0; i <= 24; ++i)
        s << "set Unlock_Weapon[" << i << "] true\nset Weapon_Book[" << i << "] true\n";
    for (int i = 1; i <= 30; ++i) {
        s << "set Weapon_Inven[" << i << "] " << 1 + i % 24 << "\n";
        s << "set Weapon_Inven_Plus[" << i << "] " << i % 8 << "\n";
        s << "set Weapon_Inven_Sp[" << i << "] " << i % 5 << "\n";
    }
    s << "set Weapon_Equiped[0] 18\nset Weapon_Equiped_Plus[0] 6\n"
         "set Weapon_Friend_Equiped[0] 9\nset Weapon_Friend_Equiped[1] 12\n";
    for (int i = 1; i <= 12; ++i) s << "set Skin_Bool[" << i << "] true\nset Skin_Book[" << i << "] true\n";
    for (int i = 0; i < 2; ++i)
        s << "set Friend_Unlock[" << i << "] true\nset Friend_Active[" << i << "] true\nset Friend_Equiped["
          << i << "] " << 2 + i << "\n";
    for (int i = 0; i < 3; ++i)
        s << "set Robot_Unlock[" << i << "] true\nset Robot_Active[" << i << "] true\nset Robot_Lv[" << i
          << "] " << 4 + i << "\n";
    s << "set Artipact_Lv[0] 2\n";
    for (int i = 1; i <= 3; ++i)
        s << "set Artipact_Unlock[" << i << "] true\nset Artipact_Lv[" << i << "] 5\n";
    s << "set Maxstageclear[0] 60\nset Maxstageclear[1] 8\nset Maxstageclear[2] 20\nset Maxstageclear[3] "
         "12\n";
    for (int i = 1; i <= 20; ++i) s << "set Zombie_Book[" << i << "] true\n";
    return s.str();
}

// A driver standing in the lobby: no tutorial, auto fire on, the middling record.
struct Lobby {
    std::ostringstream out;
    std::unique_ptr<app::Driver> driver;

    Lobby() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::log::set_echo(false);
        eng::log::reset_errors();
        driver = std::make_unique<app::Driver>(app::DriverOptions{"", 5}, out);
        run("pref Tutorial 1\npref autooff 1\n" + middling_record() +
            "start 5_Loading_tolobby\nuntil scene GamePlay within 5\nwait 1\n");
        if (!UI::instance)
            throw std::runtime_error(
                "the lobby did not open: " + world().scene_name() + "\n" + out.str() +
                (eng::log::unexpected_errors().empty() ? "" : eng::log::unexpected_errors().front()));
    }
    void run(const std::string& script) {
        for (const auto& line : app::parse_script(script)) driver->execute(line);
    }
    app::Game& game() { return driver->game(); }
    eng::World& world() { return game().world(); }
    eng::Renderer& renderer() { return world().service<eng::Renderer>(); }
    // One frame as the window runs it: update, then drawn.
    void frame() {
        game().frame(app::Driver::kFrame);
        renderer().draw();
    }
};

struct Samples {
    std::vector<double> v;
    void add(double x) { v.push_back(x); }
    double median() {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    void report(benchmark::State& state, const std::string& name) {
        if (v.empty()) return;
        state.counters[name + "_median_ms"] = median();
        state.counters[name + "_p99_ms"] = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    }
};

// A stretch timed on both clocks.
struct Stopwatch {
    clock_type::time_point wall = clock_type::now();
    double cpu = cpu_ms();
    void into(Samples& wall_ms, Samples& cpu_of) const {
        wall_ms.add(ms_between(wall, clock_type::now()));
        cpu_of.add(cpu_ms() - cpu);
    }
};

void report_errors(benchmark::State& state) {
    const auto& errors = eng::log::unexpected_errors();
    state.counters["errors"] = double(errors.size());
    if (!errors.empty()) state.SkipWithError(("logged: " + errors.front()).c_str());
}

// Labels showing now, by where they stand, for finding what a frame rasterises.
void dump_labels(eng::World& world) {
    std::map<std::string, int> by_place;
    for (eng::Object* r : world.roots())
        r->each([&](eng::Object& o) {
            auto* l = o.get<ui::Label>();
            if (!l || !o.active() || l->text.empty()) return;
            std::string path;
            for (eng::Object* p = o.parent(); p && p->parent(); p = p->parent())
                path = p->name() + "/" + path;
            ++by_place[path];
        });
    for (auto& [place, n] : by_place) fprintf(stderr, "%5d %s\n", n, place.c_str());
}

void BM_LobbyLoad(benchmark::State& state) {
    Lobby lobby;
    Samples change, shown, change_cpu, shown_cpu;
    bool dumped = false;
    for (auto _ : state) {
        const eng::Ref<UI> before = UI::instance;  // turns empty when the old lobby goes
        const Stopwatch t;
        lobby.world().load_scene(scenes::lobby::kLobbyScene);
        lobby.frame();
        t.into(change, change_cpu);
        if (std::getenv("LW_BENCH_DUMP") && !dumped) {
            dump_labels(lobby.world());
            dumped = true;
        }
        lobby.frame();
        t.into(shown, shown_cpu);
        if (before || !UI::instance) {
            state.SkipWithError("the lobby was not built again");
            break;
        }
        state.PauseTiming();
        lobby.run("wait 0.5");  // the next request comes from a running lobby
        state.ResumeTiming();
    }
    change.report(state, "change");
    shown.report(state, "shown");
    shown_cpu.report(state, "shown_cpu");
    state.counters["objects"] = double(lobby.world().object_count());
    report_errors(state);
}

void BM_LobbyTab(benchmark::State& state) {
    Lobby lobby;
    Samples open, open_cpu, steady, steady_cpu;  // steady: the frame after, with the tab open
    std::vector<Samples> by_tab(UI::kPanels), by_tab_cpu(UI::kPanels);
    int tab = 0;
    for (auto _ : state) {
        const Stopwatch t;
        UI::instance->selectbot(tab);
        lobby.frame();
        t.into(open, open_cpu);
        t.into(by_tab[std::size_t(tab)], by_tab_cpu[std::size_t(tab)]);
        const Stopwatch s;
        lobby.frame();
        s.into(steady, steady_cpu);
        tab = (tab + 1) % UI::kPanels;
    }
    open.report(state, "open");
    open_cpu.report(state, "open_cpu");
    steady.report(state, "steady");
    steady_cpu.report(state, "steady_cpu");
    if (std::getenv("LW_BENCH_TABS"))
        for (int t = 0; t < UI::kPanels; ++t)
            by_tab_cpu[std::size_t(t)].report(state, "tab" + std::to_string(t));
    report_errors(state);
}

void BM_LobbyIdle(benchmark::State& state) {
    Lobby lobby;
    Samples second, second_cpu;
    int n = 0;
    for (auto _ : state) {
        // A supply drone with a material pile every 6 s and a gem drone every 9 s, as level-ups and
        // the idle timer send them; their pickups land and are collected by their own timers.
        if (auto* items = ItemManager::instance.get()) {
            if (n % 6 == 0) items->Make_Material_Lobby({3 + n % 10, 8});
            if (n % 9 == 0) lobby.world().instantiate(items->Drone_Item_Gem);
        }
        ++n;
        const Stopwatch t;
        lobby.run("wait 1");
        t.into(second, second_cpu);
    }
    second.report(state, "game_second");
    second_cpu.report(state, "game_second_cpu");
    if (!second.v.empty()) state.counters["speed"] = 1000.0 / second.median();
    if (!second_cpu.v.empty()) state.counters["speed_cpu"] = 1000.0 / second_cpu.median();
    state.counters["objects"] = double(lobby.world().object_count());
    state.counters["pickups"] = double(lobby.world().find_all_with_tag("ITEM_LOBBY").size());
    report_errors(state);
}

}  // namespace

BENCHMARK(BM_LobbyLoad)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_LobbyTab)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK(BM_LobbyIdle)->Unit(benchmark::kMillisecond)->Iterations(120);
