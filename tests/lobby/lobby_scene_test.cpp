// The lobby scene as the game builds it: the drone switched on hovers in the field as soon as it is
// bought or chosen, the top bar shows the skill points and the gold waiting above the cap, a picked
// material opens the material box, and tickets come one at a time on clocks that a restart keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/material/game_script_material.hpp"
#include "lobby/stages/stage_play.hpp"
#include "lobby/upgrades/upgrades.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "platform/pref_store.hpp"
#include "ui/button.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace fs = std::filesystem;

namespace {

class LobbyScene : public ::testing::Test {
  protected:
    fs::path dir;
    std::unique_ptr<app::Game> game;

    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
        EXPECT_TRUE(eng::log::unexpected_errors().empty()) << eng::log::unexpected_errors().front();
    }
    // The game into the lobby; `scene` is where it starts: the boot's loading scene makes a first
    // run, the way back from a battle opens the lobby on the record as it stands.
    void open(const std::string& scene = "5_Loading_tolobby") {
        eng::log::reset_errors();
        std::string pattern = (fs::temp_directory_path() / "lastwall-scene-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        boot(scene);
    }
    // The game again on the same data folder, as after closing it.
    void boot(const std::string& scene) {
        game.reset();
        app::GameOptions o;
        o.data_dir = dir.string();
        o.echo_log = false;
        o.seed = 7;
        game = std::make_unique<app::Game>(o);
        game->prefs().set_int("Tutorial", 1);
        game->start(scene);
        for (int i = 0; i < 900 && !GameScript_UI::instance; ++i) step();
        if (!GameScript_UI::instance) throw std::runtime_error("the lobby did not open");
    }
    void step() { game->frame(1.0 / 60); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }
    static GameScript_UI& ui() { return *GameScript_UI::instance; }
    static GameScript_QVN& wallet() { return *GameScript_QVN::instance; }
    // The drone models the field shows.
    static std::vector<int> drones_shown() {
        std::vector<int> out;
        const auto& models = lobby::GameScript_Drone::instance->OB_DRONE;
        for (std::size_t d = 0; d < models.size(); ++d)
            if (models[d] && models[d]->active()) out.push_back(int(d));
        return out;
    }
};

TEST_F(LobbyScene, TheDroneSwitchedOnShowsAtOnce) {
    open();
    run(0.3);
    ASSERT_TRUE(lobby::GameScript_Drone::instance);
    EXPECT_TRUE(drones_shown().empty());
    wallet().GOLD = 1'000'000;
    struct Step {
        const eng::Message<int>* button;
        int drone;
        std::vector<int> shown;
    };
    const Step steps[] = {
        {&GameScript_UI_Upgrade::tobuy_drone_msg, 1, {1}},  // bought: switched on
        {&GameScript_UI_Upgrade::todrone_on_msg, 1, {}},    // switched off again
        {&GameScript_UI_Upgrade::tobuy_drone_msg, 2, {2}},
        {&GameScript_UI_Upgrade::todrone_on_msg, 1, {1}},  // another one on: only that one shows
    };
    for (const Step& s : steps) {
        ui().object().send(*s.button, s.drone);
        EXPECT_EQ(drones_shown(), s.shown) << s.button->name << " " << s.drone;
    }
    // The next lobby shows the stored choice.
    game->world().load_scene("GamePlay");
    run(0.5);
    EXPECT_EQ(drones_shown(), std::vector<int>{1});
}

TEST_F(LobbyScene, TheTopBarShowsSkillPointsAndTheGoldAboveTheCap) {
    open();
    run(0.3);
    GameScript_QVN& w = wallet();
    ASSERT_TRUE(w.Label_Sp && w.Label_Gold_ADDED && w.OB_GOLD_ADDED);
    EXPECT_FALSE(w.OB_GOLD_ADDED->active_self());  // nothing above the cap yet

    w.SP = 3;
    w.GOLD = 999'999'990;
    w.GetGold(5'000'010);
    EXPECT_EQ(w.Label_Sp->text, "3");
    EXPECT_EQ(w.Label_Gold_ADDED->text, "5,000,000");
    ASSERT_TRUE(w.OB_GOLD_ADDED->active_self());
    auto* take = w.OB_GOLD_ADDED->get_in_children<ui::Button>();
    ASSERT_TRUE(take);
    EXPECT_FALSE(take->interactable());  // the hand is full

    w.Minus_Gold(1'000'000);
    w.SetUI_Material();
    ASSERT_TRUE(take->interactable());
    w.object().send_named("withdraw_gold");
    EXPECT_EQ(w.GOLD, GameScript_QVN::kGoldCap);
    EXPECT_EQ(w.Label_Gold_ADDED->text, "4,000,000");
    EXPECT_EQ(core::record().Added_Gold, 4'000'000);

    w.Minus_Added_Gold(4'000'000);
    w.SetUI_Material();
    EXPECT_FALSE(w.OB_GOLD_ADDED->active_self());
}

TEST_F(LobbyScene, APickedMaterialOpensTheMaterialBoxOverTheIdleView) {
    open();
    run(0.3);
    auto& box = *lobby::GameScript_Material::instance;
    ASSERT_TRUE(box.Info_Box);
    EXPECT_FALSE(box.Info_Box->active_self());
    ui().object().send(msg::mat_btn, 26);
    EXPECT_EQ(ui().STATE_MAT_SELECT, 26);
    EXPECT_EQ(box.now_selected, 26);
    EXPECT_TRUE(box.Info_Box->active_self());
    EXPECT_EQ(box.Sprite_Mat->sprite, "m_26");
    // Picked from the idle view, as from the drop bar: no empty panel frame comes up with it.
    EXPECT_FALSE(ui().UI_ON_OFF[1]->active_self());
    EXPECT_TRUE(ui().UI_ON_OFF[0]->active_self());
}

TEST_F(LobbyScene, TicketsComeOneAtATimeOnClocksThatARestartKeeps) {
    open("2_Loading");
    // Before the first kill of a first run: one ticket of each kind, a full refill clock behind it.
    const auto& db = *DataBaseScript::instance;
    struct Kind {
        const char* name;
        int GameScript_QVN::*count;
        float DataStreamManager::*timer;
        float core::GameData::*stored;
        int full;
    };
    const Kind kinds[] = {
        {"hunting", &GameScript_QVN::OCCUPATION_TICKET, &DataStreamManager::Time_occupation_T,
         &core::GameData::OccupationTime, db.Max_Occupation_Time()},
        {"raid", &GameScript_QVN::RAIDTICKET, &DataStreamManager::Time_raid_T, &core::GameData::RaidTime,
         db.Max_Raid_Time()},
        {"defense", &GameScript_QVN::DEFENSE_TICKET, &DataStreamManager::Time_defense_T,
         &core::GameData::DefenseTime, db.Max_Defense_Time()},
        {"event", &GameScript_QVN::EVENT_TICKET, &DataStreamManager::Time_event_T, &core::GameData::EventTime,
         db.Max_Event_Time()},
    };
    for (const Kind& k : kinds) {
        EXPECT_EQ(wallet().*k.count, 1) << k.name;
        EXPECT_GT(DataStreamManager::instance.get()->*k.timer, float(k.full) - 5) << k.name;
    }

    // The lobby's save keeps every clock, so the next start hands out nothing at once. (Level 1,
    // far from level 2, so that no level-up fills the tickets meanwhile.)
    wallet().LV = 1;
    wallet().EXP = 0;
    wallet().PlayerData_Save();
    step();  // the store commits with the frame
    for (const Kind& k : kinds) EXPECT_GT(core::record().*k.stored, float(k.full) - 5) << k.name;
    boot("5_Loading_tolobby");
    run(0.2);
    for (const Kind& k : kinds) {
        EXPECT_EQ(wallet().*k.count, 1) << k.name;
        EXPECT_GT(DataStreamManager::instance.get()->*k.timer, float(k.full) - 10) << k.name;
    }
}

}  // namespace

// The idle fight behind the lobby is heard as a battle is: shots and hits on their players.
TEST_F(LobbyScene, TheIdleFightIsHeard) {
    open();
    game->prefs().set_int("autooff", 1);  // the hero fires by himself
    bool shot = false, hit = false;
    for (int i = 0; i < 60 * 30 && !(shot && hit); ++i) {
        step();
        for (const auto& v : game->world().service<eng::Audio>().playing()) {
            shot = shot || v.clip.rfind("shot_", 0) == 0;
            hit = hit || v.clip.rfind("hit", 0) == 0;
        }
    }
    EXPECT_TRUE(shot);
    EXPECT_TRUE(hit);
}
