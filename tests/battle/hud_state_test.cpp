// The battle's states in the real scene: start card, play, pause, the two ends, and the result saved
// once; and the first hunting stage is winnable with the starting pistol.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game.hpp"
#include "battle/hunting/game_script_hunting.hpp"
#include "battle/mission/mission_manager.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/record/data_manager.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/pref_store.hpp"
#include "ui/label.hpp"

namespace fs = std::filesystem;
using Hud = GameScript_UI_Hunting;

namespace {

class BattleScene : public ::testing::Test {
  protected:
    fs::path dir;
    std::unique_ptr<app::Game> game;

    void SetUp() override {
        eng::log::reset_errors();
        std::string pattern = (fs::temp_directory_path() / "lastwall-hud-XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
        EXPECT_TRUE(eng::log::unexpected_errors().empty()) << eng::log::unexpected_errors().front();
    }

    // Opens the battle of `mode` and `stage` through its loading scene, or straight from the
    // command line with `scene` "Battle".
    Hud& open(int mode, int stage, bool auto_fire = false, const std::string& scene = "4_Loading_tohunting") {
        app::GameOptions o;
        o.data_dir = dir.string();
        o.echo_log = false;
        o.seed = 7;
        game = std::make_unique<app::Game>(o);
        game->prefs().set_int("MODE", mode);
        game->prefs().set_int("STAGE", stage);
        game->prefs().set_int("autooff", auto_fire ? 1 : 0);
        game->start(scene);
        for (int i = 0; i < 600 && !Hud::instance; ++i) step();
        if (!Hud::instance) throw std::runtime_error("the battle did not open");
        return *Hud::instance;
    }
    void step() { game->frame(1.0 / 60); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }
    static GameScript_Hunting& battle() { return *GameScript_Hunting::instance; }
};

TEST_F(BattleScene, OpensStraightFromTheCommandLine) {
    Hud& hud = open(0, 1, false, "Battle");
    run(1);
    EXPECT_EQ(hud.State_Game_Hunting, 4);
}

TEST_F(BattleScene, StartPauseClearAndTheResultSavedOnce) {
    Hud& hud = open(0, 1);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Start);
    run(Hud::kStartSeconds - 0.5);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Start);
    EXPECT_TRUE(hud.UI_START->active_self());
    run(0.6);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Playing);
    EXPECT_TRUE(hud.UI_GAME->active_self());
    EXPECT_FALSE(hud.UI_START->active_self());

    // Paused, the game clock stands: a long pause changes nothing.
    hud.topause();
    run(10);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Paused);
    EXPECT_TRUE(hud.UI_PAUSE->active_self());
    hud.toresume();
    step();
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Playing);

    battle().GET_GOLD = 120;
    const int gold = core::record().gold;
    hud.GameClear();
    hud.GameOver();  // too late: the battle has ended
    hud.GameClear();
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Clear);
    run(Hud::kBannerSeconds + 0.1);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Clear_End);
    EXPECT_TRUE(hud.END_GAME);
    EXPECT_TRUE(hud.UI_REWARD->active_self());
    run(1);
    EXPECT_EQ(core::record().gold, gold + 120);
    EXPECT_EQ(core::record().Maxstageclear.at(0), 1);
    EXPECT_EQ(hud.Label_GetGold->text, "+120");

    // The doubled reward is credited once however often it is tapped.
    hud.toreward2x();
    hud.toreward2x();
    EXPECT_EQ(core::record().gold, gold + 240);
    EXPECT_EQ(hud.Label_GetGold->text, "+240");
    EXPECT_FALSE(hud.UI_REWARD2X->active_self());
}

TEST_F(BattleScene, GivingUpEndsInTheGameOverResult) {
    Hud& hud = open(2, 1);
    run(Hud::kStartSeconds + 0.1);
    hud.topause();
    hud.togiveup();
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Over);
    hud.GameClear();  // ignored once over
    run(Hud::kBannerSeconds + 0.1);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Over_End);
    EXPECT_TRUE(hud.UI_OVER_END->active_self());
    EXPECT_FALSE(hud.UI_CLEAR_END->active_self());
    EXPECT_EQ(core::record().Maxstageclear.at(2), 0);
}

TEST_F(BattleScene, TheFirstStageFallsToTheStartingPistolInAboutAMinute) {
    Hud& hud = open(0, 1, true);
    double t = 0;
    while (t < 120 && hud.State_Game_Hunting != Hud::Clear && hud.State_Game_Hunting != Hud::Over) {
        run(1);
        t += 1;
    }
    const Mission_Manager& m = *Mission_Manager::instance;
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Clear)
        << "after " << t << " s: wave " << m.Now_Wave << ", out " << m.Out_Enemy << " of " << m.Max_Enemy
        << ", killed " << m.Killed_Enemy << ", wall " << battle().Player_Hp;
    EXPECT_LT(t, 90) << "killed " << m.Killed_Enemy;
    std::printf("stage 1 ended after %.0f s in state %d, killed %d\n", t, hud.State_Game_Hunting,
                m.Killed_Enemy);
}

}  // namespace
