// The worst fight: the real battle scene with the hero firing on both clocks with double shots, two
// friends, four robots, 100 enemies on the lanes, 500 pickups and floating numbers in the air.
// Each iteration is one frame: update, physics and the draw list sent to the device. The counters
// give the median and 99th percentile of those frames and the draw calls of the last one; "build"
// is the part of drawing that makes the draw list, "device" the rest (the GL driver rasterising).
// The budget: update + build at most 2 ms median and 4 ms at the 99th percentile, in at most 50
// draw calls.
// The cpu_ counters count the main thread's processor time instead, steadier on a busy machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "battle/hero/player_hero_lobby.hpp"
#include "battle/mission/mission_manager.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "enemies/items/item_manager.hpp"
#include "engine/log.hpp"
#include "engine/renderer.hpp"
#include "platform/pref_store.hpp"
#include "scenes/battle/battle_scene.hpp"
#include "scenes/battle/items.hpp"
#include "scenes/battle/shots.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kEnemies = 100;
constexpr int kPickups = 500;
constexpr int kNumbers = 500;
constexpr int kEnemyLevel = 400;  // tough enough that the hero's shots thin them slowly

struct Fight {
    fs::path dir;
    std::unique_ptr<app::Game> game;

    Fight() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::log::set_echo(false);
        std::string pattern = (fs::temp_directory_path() / "lastwall-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        app::GameOptions o;
        o.data_dir = dir.string();
        o.seed = 11;
        o.echo_log = false;
        game = std::make_unique<app::Game>(o);
        game->prefs().set_int("MODE", Mission_Manager::Mode_Hunting);
        game->prefs().set_int("STAGE", 50);
        game->prefs().set_int("autooff", 1);
        if (!game->world().has_scene(scenes::kBattleScene)) scenes::add_battle_scene(game->world());
        game->start("4_Loading_tohunting");  // the lasting managers, then the way into a battle
        game->frame(1.0 / 60);
        auto& rec = core::record();
        for (std::size_t i = 0; i < 2; ++i) rec.Friend_Unlock.at(i) = rec.Friend_Active.at(i) = true;
        for (std::size_t i = 0; i < 4; ++i) rec.Robot_Unlock.at(i) = rec.Robot_Active.at(i) = true;
        // Drawn as the game draws every frame, so that the pages the battle needs are up before the
        // fight as they are in play.
        auto& renderer = game->world().service<eng::Renderer>();
        for (int i = 0; i < 60 * 20 && game->world().scene_name() != scenes::kBattleScene; ++i) {
            game->frame(1.0 / 60);
            renderer.draw();
        }
        for (int i = 0; i < 60 * 5; ++i) {  // the start screen
            game->frame(1.0 / 60);
            renderer.draw();
        }
        if (game->world().scene_name() != scenes::kBattleScene)
            throw std::runtime_error("the battle did not open: " + game->world().scene_name());
        if (auto* m = Mission_Manager::instance.get()) m->Start_Hunting = false;  // we bring the enemies
        if (auto* hero = Player_Hero_Lobby::instance.get()) {
            hero->Touching = true;
            hero->TouchAttack_Buyed = true;
            hero->POWERUP_MODE.at(Player_Hero_Lobby::Skill_Double) = true;
            hero->POWERUP_TIME_Stream.at(Player_Hero_Lobby::Skill_Double) = 1e9f;
            hero->DOUBLESHOT_PERSENT = 100;
        }
    }
    ~Fight() {
        game.reset();
        fs::remove_all(dir);
    }

    void top_up() {
        eng::World& w = game->world();
        auto* m = Mission_Manager::instance.get();
        if (!m) return;
        int enemies = int(w.find_all_with_tag("ENEMY").size());
        for (int i = enemies; i < kEnemies; ++i) {
            const int key = 1 + i % 30;
            const eng::Vec2 at{1.0f + float(i % 10) * 1.0f, -3.6f + float(i % 5) * 0.35f};
            auto& z = w.instantiate(m->OB_ENEMY.at(std::size_t(key)), at);
            z.send(msg::SET_NUMB, key);
            z.send(msg::SET_LV, kEnemyLevel);
        }
        while (int(pickups.size()) < kPickups || int(numbers.size()) < kNumbers) {
            const float x = -4.0f + float(pickups.size() % 25) * 0.6f,
                        y = -3.0f + float(pickups.size() % 7) * 0.3f;
            if (int(pickups.size()) < kPickups) {
                auto& g = w.instantiate(gold, {x, y});
                g.send(msg::Set_Gold, 10);
                pickups.push_back(g.ref());
            }
            if (int(numbers.size()) < kNumbers) {
                auto& n = w.instantiate(number, {x, y + 1});
                n.send(msg::SetTextData, 1234);
                numbers.push_back(n.ref());
            }
        }
    }
    void prune() {
        std::erase_if(pickups, [](const eng::Ref<eng::Object>& r) { return !r || r->destroyed(); });
        std::erase_if(numbers, [](const eng::Ref<eng::Object>& r) { return !r || r->destroyed(); });
    }
    std::vector<eng::Ref<eng::Object>> pickups, numbers;
    eng::Template gold = scenes::gold_pickup_template(true);
    eng::Template number = scenes::number_template(kNumberDamage);
};

void BM_WorstFight(benchmark::State& state) {
    Fight fight;
    auto& renderer = fight.game->world().service<eng::Renderer>();
    std::vector<double> total, update, draw, build, device, budget, update_cpu, build_cpu, budget_cpu;
    using clock = std::chrono::steady_clock;
    auto ms = [](clock::time_point a, clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    // The main thread's processor time, which a loaded machine does not inflate by making it wait.
    auto cpu_ms = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    for (auto _ : state) {
        fight.prune();
        fight.top_up();
        const auto t0 = clock::now();
        const double c0 = cpu_ms();
        fight.game->frame(1.0 / 60);
        const double c1 = cpu_ms();
        const auto t1 = clock::now();
        renderer.draw();
        const auto t2 = clock::now();
        update.push_back(ms(t0, t1));
        draw.push_back(ms(t1, t2));
        total.push_back(ms(t0, t2));
        build.push_back(renderer.build_ms());
        device.push_back(ms(t1, t2) - renderer.build_ms());
        budget.push_back(ms(t0, t1) + renderer.build_ms());
        update_cpu.push_back(c1 - c0);
        build_cpu.push_back(renderer.build_cpu_ms());
        budget_cpu.push_back(c1 - c0 + renderer.build_cpu_ms());
    }
    auto stats = [&](std::vector<double>& v, const std::string& name) {
        if (v.empty()) return;
        std::sort(v.begin(), v.end());
        state.counters[name + "_median_ms"] = v[v.size() / 2];
        state.counters[name + "_p99_ms"] = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    };
    if (const char* shot = std::getenv("LW_BENCH_SHOT")) renderer.save_png(shot);
    if (std::getenv("LW_BENCH_DUMP")) {
        std::map<std::string, int> names;
        for (eng::Object* r : fight.game->world().roots())
            r->each([&](eng::Object& o) { ++names[o.name()]; });
        std::vector<std::pair<int, std::string>> top;
        for (auto& [n, c] : names) top.push_back({c, n});
        std::sort(top.rbegin(), top.rend());
        for (std::size_t i = 0; i < top.size() && i < 25; ++i)
            fprintf(stderr, "%6d %s\n", top[i].first, top[i].second.c_str());
    }
    stats(total, "frame");
    stats(update, "update");  // updates, routines, animation and physics
    stats(draw, "draw");      // the draw list and its submission to the device
    stats(build, "build");    // making the draw list: layers, sorting, batching, vertices
    stats(device, "device");  // the device drawing it
    stats(budget, "budget");  // update + build
    stats(update_cpu, "cpu_update");
    stats(build_cpu, "cpu_build");
    stats(budget_cpu, "cpu_budget");
    state.counters["draw_calls"] = renderer.draw_calls();
    state.counters["objects"] = double(fight.game->world().object_count());
    state.counters["enemies"] = double(fight.game->world().find_all_with_tag("ENEMY").size());
    state.counters["errors"] = double(eng::log::unexpected_errors().size());
}

}  // namespace

BENCHMARK(BM_WorstFight)->Unit(benchmark::kMillisecond)->Iterations(600);
