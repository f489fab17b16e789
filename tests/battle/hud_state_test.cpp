// The battle's states in the real scene: start card, play, pause, the two ends, and the result saved
// once; and the first hunting stage is winnable with the starting pistol.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/game.hpp"
#include "battle/hunting/game_script_hunting.hpp"
#include "battle/mission/mission_manager.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/record/data_manager.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/pref_store.hpp"
#include "services/ads/ads.hpp"
#include "ui/bar.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace fs = std::filesystem;
using Hud = GameScript_UI_Hunting;

namespace {

// Runs the whole game in a temporary folder, one 1/60 s frame at a time, so the durations in these
// tests are game time and not real waiting. A test calls open() first; step(), run() and battle()
// need the game it creates.
class BattleScene : public ::testing::Test {
  protected:
    fs::path dir;
    std::unique_ptr<app::Game> game;
    // Fill this before open(). The entries are applied after MODE, STAGE and autooff, so one with
    // the same key would win.
    std::vector<std::pair<std::string, int>> prefs_before;  // written before the battle opens

    void SetUp() override {
        eng::log::reset_errors();
        // mkdtemp writes the unique suffix over the X's in place, which is why the pattern is a
        // modifiable string. A folder of its own keeps one test from loading the record another
        // has saved.
        std::string pattern = (fs::temp_directory_path() / "lastwall-hud-XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    void TearDown() override {
        // The game is destroyed before its folder is removed, so nothing is still using the files
        // there.
        game.reset();
        fs::remove_all(dir);
        // gtest evaluates the streamed message only when the check fails, so front() is not called
        // on an empty list.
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
        // Despite its name, a value of 1 turns automatic fire on.
        game->prefs().set_int("autooff", auto_fire ? 1 : 0);
        for (const auto& [key, value] : prefs_before) game->prefs().set_int(key, value);
        game->start(scene);
        // Loading takes a number of frames, so the scene is stepped until the HUD has registered
        // itself, for at most 600 frames or ten seconds. This relies on Hud::instance being null
        // while no battle is open.
        for (int i = 0; i < 600 && !Hud::instance; ++i) step();
        // The function has to return a reference, and gtest's ASSERT macros work only in functions
        // returning void, so failure is reported by an exception.
        if (!Hud::instance) throw std::runtime_error("the battle did not open");
        return *Hud::instance;
    }
    void step() { game->frame(1.0 / 60); }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame; plain truncation would lose one whenever the
        // product lands just below a whole number. 10.5 s becomes 630 frames.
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
    // This check and the next bracket the end of the card: half a second before it, then a tenth
    // of a second after.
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
    // The gold is compared with this earlier balance, so the test does not depend on what a new
    // record starts with.
    const int gold = core::record().gold;
    // The first ending wins. If the later calls were accepted, the state would change or the 120
    // gold would be paid more than once.
    hud.GameClear();
    hud.GameOver();  // too late: the battle has ended
    hud.GameClear();
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Clear);
    run(Hud::kBannerSeconds + 0.1);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Clear_End);
    EXPECT_TRUE(hud.END_GAME);
    EXPECT_TRUE(hud.UI_REWARD->active_self());
    // A further second on the result screen gives a repeated payment time to show before the gold
    // is compared.
    run(1);
    EXPECT_EQ(core::record().gold, gold + 120);
    EXPECT_EQ(core::record().Maxstageclear.at(0), 1);
    EXPECT_EQ(hud.Label_GetGold->text, "+120");

    // The doubled reward is credited once however often it is tapped: the video it asks for
    // refuses a second request while it plays.
    hud.toreward2x();
    hud.toreward2x();
    run(ads::kVideoSeconds + 0.5);
    // This tap comes after the video has paid, unlike the second one, which came while it was
    // playing. The total stays at 120 + 120; another credit would make it 360.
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
    // Maxstageclear is indexed by mode, and a battle given up must not count stage 1 as cleared.
    EXPECT_EQ(core::record().Maxstageclear.at(2), 0);
}

TEST_F(BattleScene, TheFirstStageFallsToTheStartingPistolInAboutAMinute) {
    Hud& hud = open(0, 1, true);
    double t = 0;
    // The state is polled once per game second, so t is a whole number and includes the start
    // card. Clear and Over last only for the banner, so the poll must stay shorter than
    // kBannerSeconds to catch them.
    while (t < 120 && hud.State_Game_Hunting != Hud::Clear && hud.State_Game_Hunting != Hud::Over) {
        run(1);
        t += 1;
    }
    const Mission_Manager& m = *Mission_Manager::instance;
    // On failure the message tells how far the battle got, which helps to tell a wall that fell
    // from enemies that were not killed in time.
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Clear)
        << "after " << t << " s: wave " << m.Now_Wave << ", out " << m.Out_Enemy << " of " << m.Max_Enemy
        << ", killed " << m.Killed_Enemy << ", wall " << battle().Player_Hp;
    EXPECT_LT(t, 90) << "killed " << m.Killed_Enemy;
    std::printf("stage 1 ended after %.0f s in state %d, killed %d\n", t, hud.State_Game_Hunting,
                m.Killed_Enemy);
}

TEST_F(BattleScene, SpeedButtonShowsTheStoredSpeedAndStepsThroughTheFour) {
    Hud& hud = open(0, 1);
    struct Case {
        int stored;
        const char* text;
        eng::Color tint;
        float factor;
        int next;
    };
    // The stored value is an index and not the factor: 0 to 3 stand for speeds 1, 2, 4 and 5, and
    // a press at 3 wraps round to 0.
    const Case cases[] = {
        {0, "1X", {1, 1, 1, 1}, 1, 1},
        {1, "2X", {0, 1, 0, 1}, 2, 2},
        {2, "4X", {1, 0, 0, 1}, 4, 3},
        {3, "5X", {1, 0, 1, 1}, 5, 0},
    };
    Mission_Manager& m = *Mission_Manager::instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        game->prefs().set_int("fastmove", c.stored);
        // The preference was written behind the HUD's back, so it has to be told to read it again.
        hud.SetUI_FastUI();
        EXPECT_EQ(hud.Label_Fast->text, c.text);
        EXPECT_EQ(hud.Sprite_Fast_Btn->color, c.tint);
        EXPECT_EQ(m.Player_X_Speed, c.factor);
        hud.tofast();
        EXPECT_EQ(game->prefs().get_int("fastmove"), c.next);
    }

    // A value the button never writes leaves the face and the speed alone; one press starts over.
    game->prefs().set_int("fastmove", 2);
    hud.SetUI_FastUI();
    for (int odd : {7, -1}) {
        game->prefs().set_int("fastmove", odd);
        hud.SetUI_FastUI();
        EXPECT_EQ(hud.Label_Fast->text, "4X");
        EXPECT_EQ(m.Player_X_Speed, 4);
    }
    hud.tofast();
    EXPECT_EQ(game->prefs().get_int("fastmove"), 0);
    EXPECT_EQ(hud.Label_Fast->text, "1X");
    EXPECT_EQ(m.Player_X_Speed, 1);
}

TEST_F(BattleScene, ComingBackToTheAppPausesOnlyAGameInPlay) {
    Hud& hud = open(0, 1);
    eng::World& world = game->world();
    // On the start card nothing happens either way, and the card still counts down.
    world.notify_pause(true);
    world.notify_pause(false);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Start);
    run(Hud::kStartSeconds + 0.1);
    ASSERT_EQ(hud.State_Game_Hunting, Hud::Playing);

    world.notify_pause(true);  // leaving: play goes on until the player is back
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Playing);
    world.notify_pause(false);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Paused);
    EXPECT_EQ(world.time().scale, 0);
    // The time scale drops to 0 as soon as the player is back, but the panels are checked after
    // one more frame.
    step();
    EXPECT_TRUE(hud.UI_PAUSE->active_self());
    EXPECT_FALSE(hud.UI_GAME->active_self());

    hud.toresume();
    hud.GameOver();
    run(Hud::kBannerSeconds + 0.1);
    ASSERT_EQ(hud.State_Game_Hunting, Hud::Over_End);
    // A return on the result screen must not pause: the state has to stay Over_End and the clock
    // must keep running at scale 1.
    world.notify_pause(false);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Over_End);
    EXPECT_EQ(world.time().scale, 1);
}

TEST_F(BattleScene, AHitPastTheLastHitPointsEmptiesTheBarAndEndsTheBattle) {
    Hud& hud = open(0, 1);
    run(Hud::kStartSeconds + 0.1);
    GameScript_Hunting& b = battle();
    b.Player_Hp = 10;
    b.Get_Damage(25);
    // The label and float_hp keep the raw result, 10 - 25 = -15, while the bar is held at 0.
    EXPECT_EQ(hud.Label_Hp->text, "-15/" + std::to_string(b.Max_Hp));
    EXPECT_LT(hud.float_hp, 0);
    EXPECT_EQ(hud.Bar_Hp->value(), 0);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Over);
    b.Get_Damage(5);  // a later hit ends nothing again
    run(Hud::kBannerSeconds + 0.1);
    EXPECT_EQ(hud.State_Game_Hunting, Hud::Over_End);
    EXPECT_TRUE(hud.END_GAME);
}

TEST_F(BattleScene, TheResultShowsTheFirstMaterialsByIndexAndTheDoublingCountsThemTwice) {
    Hud& hud = open(0, 1);
    run(Hud::kStartSeconds + 0.1);
    GameScript_Hunting& b = battle();
    const std::size_t cells = hud.UI_OB_REWARD_MATERIAL.size();
    // More distinct materials than cells, tallied out of order, and material 0 apart.
    std::vector<int> won;
    // Three more kinds than there are cells, with even indices from the highest down. With 5 cells
    // that would be 16, 14 and so on to 2, so both the sorting and the overflow are put to the
    // test.
    for (int j = int(cells) + 3; j >= 1; --j) won.push_back(j * 2);
    // The amount depends on the index and is at least 1: material 2 gets 3, material 10 gets 1. A
    // count shown in the wrong cell is therefore likely to differ.
    for (int j : won) b.GET_MATERIAL.at(std::size_t(j)) = j % 5 + 1;
    b.GET_MATERIAL[0] = 3;
    b.GET_GOLD = 50;
    // A full copy and not a reference, since the record itself changes when the result is saved.
    const core::GameData before = core::record();

    hud.GameClear();
    run(Hud::kBannerSeconds + 0.1);
    ASSERT_EQ(hud.State_Game_Hunting, Hud::Clear_End);
    step();
    // The list holds the indices in ascending order, 2, 4, 6 and on, including those that have no
    // cell. The entry after the last one is 0, which cannot be mistaken for a prize because
    // material 0 has its own label.
    for (std::size_t i = 0; i < won.size(); ++i) EXPECT_EQ(hud.mat_ins_in[i], int(i + 1) * 2) << i;
    EXPECT_EQ(hud.mat_ins_in[won.size()], 0);
    for (std::size_t i = 0; i < cells; ++i) EXPECT_TRUE(hud.UI_OB_REWARD_MATERIAL[i]->active_self()) << i;
    EXPECT_EQ(hud.Label_GetMat_0->text, "+3");
    EXPECT_TRUE(hud.UI_OB_REWARD_MATERIAL_0->active_self());
    EXPECT_FALSE(hud.UI_GETWEAPON->active_self());
    EXPECT_TRUE(hud.UI_REWARD2X->active_self());
    EXPECT_FALSE(hud.UI_REWARD2X_END->active_self());
    // The record gets every material, shown or not.
    for (int j : won)
        EXPECT_EQ(core::record().Item_Material.at(std::size_t(j)),
                  before.Item_Material.at(std::size_t(j)) + j % 5 + 1)
            << j;

    hud.toreward2x();
    run(ads::kVideoSeconds + 0.5);  // the video that pays the double
    EXPECT_EQ(hud.Label_GetGold->text, "+100");
    EXPECT_EQ(hud.Label_GetMat_0->text, "+6");
    // Reads the text on screen, so the doubling is checked in the cells as well as in the record.
    const auto count_of = [&](std::size_t cell) {
        return hud.UI_OB_REWARD_MATERIAL[cell]->get<Material_Loot>()->Material_Numb->text;
    };
    for (std::size_t i = 0; i < cells; ++i) {
        const int j = int(i + 1) * 2;
        EXPECT_EQ(count_of(i), fmt::format("+{}", 2 * (j % 5 + 1))) << i;
    }
    // Measured from the copy taken before the battle, so the first payment and the doubling
    // together give twice the amount: material 4 was won 5 times and ends 10 higher.
    for (int j : won)
        EXPECT_EQ(core::record().Item_Material.at(std::size_t(j)),
                  before.Item_Material.at(std::size_t(j)) + 2 * (j % 5 + 1))
            << j;
    EXPECT_EQ(core::record().gold, before.gold + 100);
    EXPECT_FALSE(hud.UI_REWARD2X->active_self());
    EXPECT_TRUE(hud.UI_REWARD2X_END->active_self());
}

TEST_F(BattleScene, EachModeLaysOutItsOwnHud) {
    struct Case {
        int mode;
        bool wave, time, score, fense, hp_bar;
        int result, over;  // the variant shown of the clear and the game-over result
        bool stage_shown;
    };
    const Case cases[] = {
        {0, true, false, false, true, true, 0, 0, true},
        {1, false, false, false, true, true, 0, 0, true},
        {2, false, false, true, true, true, 0, 1, false},
        {3, false, true, false, false, false, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The previous battle must be gone before open() waits for Hud::instance, or the wait
        // could end at once on the old HUD. The folder stays, so the four battles share one
        // record.
        game.reset();
        Hud& hud = open(c.mode, c.mode == 2 ? 0 : 1);
        step();
        // Exactly one of the four start cards may be visible, the one whose index is the mode.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(hud.UI_START_1[std::size_t(k)]->active_self(), k == c.mode) << k;
        // Both variants are checked, so showing the right one without hiding the other fails too.
        // Mode 3 differs in the clear result, mode 2 in the game-over result.
        for (int v = 0; v < 2; ++v) {
            EXPECT_EQ(hud.UI_RESULT_1[std::size_t(v)]->active_self(), v == c.result);
            EXPECT_EQ(hud.UI_RESULT_2[std::size_t(v)]->active_self(), v == c.result);
            EXPECT_EQ(hud.UI_RESULT_1_Over[std::size_t(v)]->active_self(), v == c.over);
            EXPECT_EQ(hud.UI_RESULT_3_Over[std::size_t(v)]->active_self(), v == c.over);
        }
        EXPECT_EQ(hud.WAVE_OB->active_self(), c.wave);
        EXPECT_EQ(hud.TIME_OB->active_self(), c.time);
        EXPECT_EQ(hud.SCORE_OB->active_self(), c.score);
        EXPECT_EQ(hud.OB_FENSE->active_self(), c.fense);
        EXPECT_EQ(hud.Bar_Hp->object().active_self(), c.hp_bar);
        EXPECT_FALSE(hud.Label_Mode->text.empty());
        EXPECT_EQ(hud.Label_Stage->text, c.stage_shown ? "1" : "");
        EXPECT_EQ(hud.Label_Result_Mode_Stage->text,
                  c.stage_shown ? hud.Label_Mode->text + " 1" : hud.Label_Mode->text);
        EXPECT_TRUE(hud.UI_REWARD2X->active_self());
        EXPECT_FALSE(hud.UI_REWARD2X_END->active_self());
    }
}

TEST_F(BattleScene, TheEventClockShowsWholeSecondsDownToZero) {
    Hud& hud = open(3, 1);
    const Mission_Manager& m = *Mission_Manager::instance;
    const float total = m.Time_EventMode;
    // The checks below read the clock 10.5 s into play, and time must still be left then.
    ASSERT_GT(total, 11);
    // Stopping on a half second keeps the reading away from the moment the number changes, so a
    // frame more or less does not matter. With a total of 60 the clock would show 49 and
    // time_float would be about 0.825.
    run(Hud::kStartSeconds + 10.5);
    EXPECT_EQ(hud.Label_RemainTime->text, std::to_string(int(total - 10.5f)));
    EXPECT_NEAR(hud.time_float, (total - 10.5f) / total, 0.01);
    hud.topause();
    run(5);  // the clock stands while paused
    EXPECT_EQ(hud.Label_RemainTime->text, std::to_string(int(total - 10.5f)));
    hud.toresume();
    // This is longer than the time left, so the clock runs past its end and must stop at 0 instead
    // of going negative.
    run(total);
    EXPECT_EQ(hud.Label_RemainTime->text, "0");
    EXPECT_NE(hud.State_Game_Hunting, Hud::Playing);
}

TEST_F(BattleScene, BaseDefenseCountsOnFromTheKillsOfItsRun) {
    // The saved count has to be in the preferences before the scene opens. The score shown is this
    // 37 plus the kills of the present battle, so one more kill gives 38.
    prefs_before = {{"DEF_LV", 3}, {"DEF_MONNUM", 37}};
    Hud& hud = open(2, 0);
    step();
    EXPECT_EQ(hud.Label_Score->text, "37");
    Mission_Manager::instance->Killed_Enemy += 1;
    // The labels are refreshed by the frame, not by the change to the counter.
    step();
    EXPECT_EQ(hud.Label_Score->text, "38");
    EXPECT_EQ(hud.Label_Score_End->text, "38");
}

}  // namespace
