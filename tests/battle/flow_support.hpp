#pragma once
// A battle without its scene: the record, tables and rules of the rule tests, plus the HUD, the
// spawner and the controller on plain objects, and enemies that only note what they were told.
#include <string>
#include <vector>

#include "battle/hunting/game_script_hunting.hpp"
#include "battle/mission/mission_manager.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/messages.hpp"
#include "core/rules/support.hpp"
#include "core/services.hpp"

namespace flowtest {

// What a spawned enemy was sent, in order: "SET_NUMB 3", "SET_LV 7".
struct Heard {
    std::vector<std::string> lines;
};
inline Heard* g_heard = nullptr;

class Listener : public eng::Component {
  public:
    void awake() override {
        on(msg::SET_NUMB, [this](int n) { note("SET_NUMB", n); });
        on(msg::SET_LV, [this](int n) { note("SET_LV", n); });
    }
    void note(const char* what, int n) {
        if (g_heard) g_heard->lines.push_back(std::string(what) + " " + std::to_string(n));
    }
};

class Battle : public rulestest::Rules {
  protected:
    Heard heard;
    GameScript_UI_Hunting* hud = nullptr;
    Mission_Manager* mission = nullptr;
    GameScript_Hunting* battle = nullptr;
    std::vector<eng::Object*> spawned;  // every enemy in spawn order

    void SetUp() override {
        Rules::SetUp();
        g_heard = &heard;
        game->world().frame(1.0 / 60);  // the rules register themselves, the tables load
        data = &core::record();         // a record saved by an earlier game in this folder is loaded
        // Stages and drones of our own.
        tables->refStage.clear();
        tables->refStage_B.clear();
        tables->refDrone.clear();
    }
    void TearDown() override {
        g_heard = nullptr;
        for (const auto& e : eng::log::unexpected_errors()) ADD_FAILURE() << "logged: " << e;
        Rules::TearDown();
    }

    // A template that builds an enemy named after its list and key.
    eng::Template enemy(const std::string& name) {
        return {name, [this, name](eng::Object& o) {
                    o.set_name(name);
                    o.add<Listener>();
                    spawned.push_back(&o);
                }};
    }
    std::vector<eng::Template> list(const std::string& prefix, int n) {
        std::vector<eng::Template> out(std::size_t(n) + 1);
        for (int k = 1; k <= n; ++k) out[std::size_t(k)] = enemy(prefix + std::to_string(k));
        return out;
    }

    void prefs(int mode, int stage) {
        game->prefs().set_int("MODE", mode);
        game->prefs().set_int("STAGE", stage);
    }

    // HUD, spawner and controller, built inactive so that the scene's fields are in place when they
    // wake; `fill` sets the spawner's.
    template <class F>
    void build(F&& fill) {
        eng::World& w = game->world();
        auto& h = w.create("hud");
        h.set_active(false);
        hud = &h.add<GameScript_UI_Hunting>();
        auto& m = w.create("mission");
        m.set_active(false);
        mission = &m.add<Mission_Manager>();
        mission->OB_ENEMY = list("z", 40);
        mission->OB_BOSS = list("boss", 40);
        mission->OB_BOSS_RAID = list("raid", 5);
        mission->OB_BOSS_EVNET = list("event", 3);
        mission->OB_BOSS_EVENT_EGG = list("egg", 5);
        for (int i = 0; i < 30; ++i) {
            auto& map = w.create("map" + std::to_string(i));
            mission->OB_MAP.emplace_back(&map);
            auto& obstacle = w.create("obstacle" + std::to_string(i));
            mission->OB_OBSTACLE.emplace_back(&obstacle);
        }
        fill(*mission);
        auto& c = w.create("controller");
        c.set_active(false);
        battle = &c.add<GameScript_Hunting>();
        h.set_active(true);
        m.set_active(true);
        c.set_active(true);
        w.frame(1.0 / 60);
    }
    void build() {
        build([](Mission_Manager&) {});
    }
    void play() { hud->State_Game_Hunting = GameScript_UI_Hunting::Playing; }
    void run(double seconds, double step = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += step) game->world().frame(step);
    }

    void stage(int key, RefStage row) { add(tables->refStage, key, std::move(row)); }
};

}  // namespace flowtest
