#pragma once
// A small battle for the raid boss and the event targets: a record, tables and rules, an item
// registry whose templates write down what they are sent, and stand-ins for the spawner and the
// battle state holder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/mission/mission_manager.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/messages.hpp"
#include "core/rules/support.hpp"
#include "enemies/items/item_manager.hpp"

namespace raidtest {

inline std::vector<std::string> g_log;

// Writes down what a drop, number, shot or effect gets or is: "mat3 material 3", "gold 166", "fx".
class Probe : public eng::Component {
  public:
    explicit Probe(std::string what) : what_(std::move(what)) {
        on(msg::SetTextData, [this](int v) { note("", v); });
        on(msg::Set_Gold, [this](int v) { note("", v); });
        on(msg::Set_Material, [this](int v) { note(" material", v); });
        on(msg::Set_Material_Numb, [this](int v) { note(" count", v); });
        on(msg::SETHP, [this](int v) { note(" hp", v); });
    }
    void start() override {
        if (answers_nothing_) g_log.push_back(what_);
    }
    bool answers_nothing_ = false;

  private:
    void note(const char* kind, int v) { g_log.push_back(what_ + kind + " " + std::to_string(v)); }
    std::string what_;
};

// A probe that notes only that it was made ("fx_die").
inline eng::Template marker(std::string what) {
    return {what, [what](eng::Object& o) { o.add<Probe>(what).answers_nothing_ = true; }};
}
inline eng::Template probe(std::string what) {
    return {what, [what](eng::Object& o) { o.add<Probe>(what); }};
}
inline std::vector<eng::Template> probes(const std::string& what, int n) {
    std::vector<eng::Template> out;
    for (int i = 0; i < n; ++i) out.push_back(probe(what + std::to_string(i)));
    return out;
}
inline int count(const std::string& line) { return int(std::count(g_log.begin(), g_log.end(), line)); }
inline int count_prefix(const std::string& prefix) {
    return int(std::count_if(g_log.begin(), g_log.end(),
                             [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

class Battle : public rulestest::Rules {
  protected:
    Mission_Manager* mission = nullptr;
    GameScript_UI_Hunting* hud = nullptr;

    eng::World& world() { return game->world(); }

    void SetUp() override {
        Rules::SetUp();
        g_log.clear();
        auto& items = world().create("items").add<ItemManager>();
        items.Sprite_Number = probes("number", 13);
        items.Item_Hunting = {probe("gold")};
        items.Item_Material_Hunting = probes("mat", 40);
        items.Item_Weapon_Hunting = probe("weapon");
        eng::Object& held = world().create("battle");
        held.set_active(false);
        mission = &held.add<Mission_Manager>();
        Mission_Manager::instance = mission;
        hud = &held.add<GameScript_UI_Hunting>();
        GameScript_UI_Hunting::instance = hud;
        hud->State_Game_Hunting = GameScript_UI_Hunting::Playing;
        step();  // the tables load and the rules and the registry register when they start
        // Skins without bonuses, worn by the hero and both friends: the drops below are the bare rules.
        tables->refSkin.clear();
        for (int key = 1; key <= 3; ++key) skin(key, 1);
        core::record().Skin_Equiped = 1;
        core::record().Friend_Equiped.at(0) = 2;
        core::record().Friend_Equiped.at(1) = 3;
    }
    void TearDown() override {
        for (const auto& e : eng::log::unexpected_errors()) ADD_FAILURE() << e;
        Mission_Manager::instance = nullptr;
        GameScript_UI_Hunting::instance = nullptr;
        Rules::TearDown();
    }
    void step() { world().frame(1.0 / 60); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }
};

}  // namespace raidtest
