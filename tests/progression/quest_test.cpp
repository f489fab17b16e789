// The quest tab in the real lobby: each quest counts its own figure against a goal that grows with
// each claim; a claim pays once, plainly or doubled after a video; the rows and red dots follow.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "app/game.hpp"
#include "core/record/data_manager.hpp"
#include "core/record/encrypted_prefs.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"
#include "progression/quests/quest_script.hpp"
#include "services/ads/ads.hpp"
#include "ui/bar.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace fs = std::filesystem;
using UI = GameScript_UI;

namespace {

// Long enough for a rewarded video to play to its end.
constexpr double kVideoWait = ads::kVideoSeconds + 1;

// Each test runs its own game on a temporary data directory. Tests write figures straight into the
// live record, call the quest script, advance frames by hand, and then read the wallet, the record
// and what was saved. Time moves only through step() and run(), so a check made right after a call
// sees its immediate effect.
class Quests : public ::testing::Test {
  protected:
    fs::path dir;
    std::unique_ptr<app::Game> game;

    void SetUp() override { open_lobby(""); }
    // The lobby, with the video clients behaving as `ads` says ("" for the shipped behaviour).
    void open_lobby(const std::string& ads) {
        // Clears errors logged earlier, so that TearDown judges this test alone.
        eng::log::reset_errors();
        // mkdtemp rewrites the six X characters in place, which is why the path is kept in a
        // mutable string. The fresh directory keeps one test's save away from the next.
        std::string pattern = (fs::temp_directory_path() / "lastwall-quest-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        app::GameOptions o;
        o.data_dir = dir.string();
        o.echo_log = false;
        // A fixed seed makes the game's random choices repeatable from run to run.
        o.seed = 5;
        game = std::make_unique<app::Game>(o);
        // Applied before start() so that the setting is already there when the lobby loads.
        if (!ads.empty()) game->settings().set_json("ads", ads);
        game->prefs().set_int("Tutorial", 1);
        game->start("5_Loading_tolobby");
        // Waits at most 600 frames, ten seconds of game time, and leaves as soon as the lobby
        // exists. The throw below then fails the test at once instead of letting it go on with a
        // null instance.
        for (int i = 0; i < 600 && !UI::instance; ++i) step();
        if (!UI::instance) throw std::runtime_error("the lobby did not open");
        // A lobby that does not hold the video flows yet still offers them here.
        if (!TavuriAds_BRHD::instance) {
            eng::Object& o = game->world().create("Videos");
            o.add<AdNetwork_Video>();
            o.add<TavuriAds_BRHD>();
        }
        // Gives the lobby, and any video object just added, a second of frames before the test
        // body begins.
        run(1);
        // The wallet and the record each hold a level; both are set so that they agree.
        wallet().LV = core::record().playerLevel = 10;
    }
    // The game is destroyed before its data directory is removed, so nothing is still using the
    // files. Errors are checked last and so include those logged during shutdown.
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(eng::log::unexpected_errors().empty()) << eng::log::unexpected_errors().front();
    }
    void step() { game->frame(1.0 / 60); }
    // Turns seconds into whole frames; adding 0.5 rounds to the nearest, so 1.2 seconds is 72
    // frames even if the product falls a hair short.
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }
    static GameScript_QVN& wallet() { return *GameScript_QVN::instance; }
    static Quest_Script& quests() { return *Quest_Script::instance; }
    // Decodes the stored record anew on each call, so it shows what was really written and not
    // just what changed in memory.
    static core::GameData saved() {
        return EncryptedPrefs::GetClass<core::GameData>(DataManager::kRecordKey);
    }
    // Returns the last row that satisfies the test. It throws when there is none, so callers may
    // use the reference without a check.
    template <class Row>
    Row& row(std::function<bool(const Row&)> which) {
        Row* found = nullptr;
        for (eng::Object* root : game->world().roots())
            root->each([&](eng::Object& o) {
                if (auto* r = o.get<Row>(); r && which(*r)) found = r;
            });
        if (!found) throw std::runtime_error("no such row");
        return *found;
    }
    Btn_Quest& quest_row(int q) {
        return row<Btn_Quest>([q](const Btn_Quest& r) { return r.Numb == q; });
    }
    // Page 0 holds the group with quest 0, page 1 the group with quest 5, and page 2 the level
    // rewards. The frame at the end lets the rows be drawn before they are read.
    void open_quests(int page) {
        UI::instance->selectbot(UI::Quest);
        UI::instance->SelectInven_8_in(page);
        step();
    }
    // An unset reference counts as not shown. Only the object's own flag is read, not whether its
    // parents are active.
    static bool shown(const eng::Ref<eng::Object>& o) { return o && o->active_self(); }
    // Makes every quest fall one short of its goal but quest q, which reaches its goal exactly.
    static void only_claimable(int q) {
        // Takes every quest back to no claims with a figure of zero, which is below each first
        // goal. Quest 5 alone can be given a figure here: 10, its goal at level 0 (20 x 0 + 10).
        // Tests also call this midway to make that quest claimable again.
        auto& r = core::record();
        for (int k = 0; k < quests::kQuests; ++k) r.QuestLv.at(std::size_t(k)) = 0;
        r.Maxstageclear.at(0) = 0;
        r.Maxstageclear.at(1) = 0;
        r.Score_BaseDefense = 0;
        r.Infor_KillMonster = 0;
        r.Infor_Dev_Weapon = 0;
        r.Infor_Upgrade_Weapon = q == 5 ? 10 : 0;
        r.Infor_ZombieAttract_LV10 = 0;
        r.Infor_ViewVideo = 0;
        for (auto* book : {&r.Skin_Book, &r.Zombie_Book, &r.Weapon_Book})
            for (auto& b : *book) b = false;
    }
    // Null when no video is on screen, which the tests use to tell whether one is playing.
    ads::VideoScreen* video() { return game->world().find_component<ads::VideoScreen>(); }
};

// A quest's figure, as the record holds it.
struct QuestCase {
    int q;
    // Writes n into the one record field that this quest counts.
    std::function<void(core::GameData&, int)> figure;
    int need_at_2, need_at_3;  // the goal after two claims and after three
};

// Marks entries 1 to n and clears the rest, entry 0 included, so n = 12 leaves exactly twelve
// marked if the book is long enough.
void book(auto& entries, int n) {
    for (std::size_t i = 0; i < entries.size(); ++i) entries.at(i) = i >= 1 && int(i) <= n;
}

TEST_F(Quests, EachQuestCountsItsFigureAgainstAGrowingGoalAndPaysOnlyWhenReached) {
    // The goals at two and at three claims: 5L+5, L+1, 50L+50, 20L²+10, 10L²+5, 20L²+10, 4L+4, 4L+4,
    // 5L+5, 2L+2, 20L²+20.
    const std::vector<QuestCase> cases{
        {0, [](core::GameData& r, int n) { r.Maxstageclear.at(0) = n; }, 15, 20},
        {1, [](core::GameData& r, int n) { r.Maxstageclear.at(1) = n; }, 3, 4},
        {2, [](core::GameData& r, int n) { r.Score_BaseDefense = n; }, 150, 200},
        {3, [](core::GameData& r, int n) { r.Infor_KillMonster = n + 0.75; }, 90, 190},
        {4, [](core::GameData& r, int n) { r.Infor_Dev_Weapon = n; }, 45, 95},
        {5, [](core::GameData& r, int n) { r.Infor_Upgrade_Weapon = n; }, 90, 190},
        {6, [](core::GameData& r, int n) { book(r.Skin_Book, n); }, 12, 16},
        {7, [](core::GameData& r, int n) { book(r.Zombie_Book, n); }, 12, 16},
        {8, [](core::GameData& r, int n) { book(r.Weapon_Book, n); }, 15, 20},
        {9, [](core::GameData& r, int n) { r.Infor_ZombieAttract_LV10 = n; }, 6, 8},
        {10, [](core::GameData& r, int n) { r.Infor_ViewVideo = n; }, 100, 200},
    };
    auto& r = core::record();
    for (const QuestCase& c : cases) {
        SCOPED_TRACE("quest " + std::to_string(c.q));
        // Starting after two claims shows that the goal depends on the level, as a fixed goal
        // could not match both columns of the table.
        r.QuestLv.at(std::size_t(c.q)) = 2;
        // Quest 3 stores a fraction: its figure is 89.75 here, which must not be rounded up to the
        // goal of 90.
        c.figure(r, c.need_at_2 - 1);
        const int gems = wallet().GEM;
        quests().QuestEnd(c.q);
        // The doubled claim must be refused on the same terms as the plain one.
        quests().QuestEnd_Video(c.q);
        EXPECT_EQ(wallet().GEM, gems) << "one short of the goal pays nothing";
        EXPECT_EQ(r.QuestLv.at(std::size_t(c.q)), 2);
        EXPECT_EQ(quests::quest_view(c.q).need, c.need_at_2);

        c.figure(r, c.need_at_2);
        quests().QuestEnd(c.q);
        EXPECT_EQ(wallet().GEM, gems + 5);
        EXPECT_EQ(r.QuestLv.at(std::size_t(c.q)), 3);
        EXPECT_EQ(saved().QuestLv.at(std::size_t(c.q)), 3);
        EXPECT_EQ(saved().gem, gems + 5);
        EXPECT_EQ(quests::quest_view(c.q).need, c.need_at_3);
        // The figure still stands at the old goal, below the new one, so a second press must
        // change nothing.
        quests().QuestEnd(c.q);
        EXPECT_EQ(wallet().GEM, gems + 5) << "the next goal is not reached yet";
    }
    // The first boss-raid claim needs stage 1, the next stage 2.
    r.QuestLv.at(1) = 0;
    // The goal is L + 1, so stage 1 meets the first one. After the claim it is 2 and the same
    // figure falls short.
    r.Maxstageclear.at(1) = 1;
    EXPECT_TRUE(DataBaseScript::instance->Quest_Bool(1));
    quests().QuestEnd(1);
    EXPECT_EQ(quests::quest_view(1).need, 2);
    EXPECT_FALSE(DataBaseScript::instance->Quest_Bool(1));
    // Numbers that are no quest are never claimable.
    const int gems = wallet().GEM;
    // Valid numbers run from 0 to 10, so -1 and 11 test both edges.
    for (int q : {-1, 11, 99}) quests().QuestEnd(q);
    EXPECT_EQ(wallet().GEM, gems);
}

TEST_F(Quests, AClaimClosesThePanelTellsTheGemsAndRedrawsTheRow) {
    only_claimable(5);
    open_quests(1);
    // Without an open panel to begin with, the check that the claim closes it would prove nothing.
    ASSERT_TRUE(UI::instance->UI_1_STATE_BOOL);
    quests().QuestEnd(5);
    EXPECT_FALSE(UI::instance->UI_1_STATE_BOOL) << "the panel closes after a claim";
    bool told = false;
    for (eng::Object* root : game->world().roots())
        root->each([&](eng::Object& o) {
            // Searches the whole world for a message whose label reads exactly the amount paid.
            if (auto* m = o.get<Label_Message>(); m && m->Label_This && m->Label_This->text == "5")
                told = true;
        });
    EXPECT_TRUE(told) << "a gem message shows the five gems";
    step();
    // The claim closed the panel, so it is opened again to look at the redrawn row.
    open_quests(1);
    Btn_Quest& q = quest_row(5);
    EXPECT_EQ(q.Quest_Lv, 1);
    // One claim raised the level to 1 and the goal to 20 x 1 + 10 = 30. The figure is not used up
    // by a claim and stays at 10.
    EXPECT_EQ(q.Label_Value->text, "10 / 30");
    // The number in brackets is that of the next claim, one above the level.
    EXPECT_EQ(q.Label_Name->text, DataBaseScript::instance->Quest_Text(5) + " (2)");
    EXPECT_FLOAT_EQ(q.Bar_Value->value(), 10.0f / 30);
    EXPECT_FLOAT_EQ(q.Sprite_Btn_Reward->color.a, quests::kDimmed) << "dimmed, not disabled, below the goal";
    EXPECT_FLOAT_EQ(q.Sprite_Btn_Video->color.a, quests::kDimmed);
    EXPECT_TRUE(shown(q.Btn_Reward) && shown(q.Btn_Video) && !shown(q.Btn_AllClear));

    // A purse near the top of the count fills up instead of wrapping round.
    only_claimable(5);
    // Three below the largest int, a reward of five would overflow, so the purse must stop at the
    // maximum.
    wallet().GEM = std::numeric_limits<int>::max() - 3;
    quests().QuestEnd(5);
    EXPECT_EQ(wallet().GEM, std::numeric_limits<int>::max());
}

TEST_F(Quests, RedDotsShowWhichGroupHasAClaimAndAFinishedQuestNeverLightsOne) {
    only_claimable(5);
    // Lets 72 frames pass before the dots are read, since they are not expected to follow the
    // record at once.
    run(1.2);
    EXPECT_TRUE(shown(quests().Red_Icon));
    EXPECT_FALSE(shown(quests().Red_Icon_InInven[0]));
    EXPECT_TRUE(shown(quests().Red_Icon_InInven[1]));

    // Moves the only reachable claim from quest 5 in the second group to quest 0 in the first,
    // whose goal at level 0 is 5. The dots must swap with it.
    core::record().Infor_Upgrade_Weapon = 0;
    core::record().Maxstageclear.at(0) = 5;
    run(1.2);
    EXPECT_TRUE(shown(quests().Red_Icon_InInven[0]));
    EXPECT_FALSE(shown(quests().Red_Icon_InInven[1]));

    // After the twentieth claim the quest is done for good, whatever its figure.
    core::record().QuestLv.at(0) = DataBaseScript::instance->MAX_QUEST_LV;
    // Far above what the goal formula would ask at level 20 (5 x 20 + 5 = 105), so only the level
    // limit can refuse the claim.
    core::record().Maxstageclear.at(0) = 500;
    run(1.2);
    EXPECT_FALSE(shown(quests().Red_Icon));
    const int gems = wallet().GEM;
    quests().QuestEnd(0);
    quests().QuestEnd_Video(0);
    // Waits out a whole video, so that a payment made at its end would be noticed too.
    run(kVideoWait);
    EXPECT_EQ(wallet().GEM, gems);
    EXPECT_EQ(core::record().QuestLv.at(0), DataBaseScript::instance->MAX_QUEST_LV);
    open_quests(0);
    Btn_Quest& q = quest_row(0);
    EXPECT_TRUE(!shown(q.Btn_Reward) && !shown(q.Btn_Video) && shown(q.Btn_AllClear));
    // A finished row has no count, no claim number after its name, and a full bar.
    EXPECT_EQ(q.Label_Value->text, "");
    EXPECT_EQ(q.Label_Name->text, DataBaseScript::instance->Quest_Text(0) + " ");
    EXPECT_FLOAT_EQ(q.Bar_Value->value(), 1);
}

TEST_F(Quests, TheVideoClaimPaysDoubleOnceWhenTheVideoFinishes) {
    only_claimable(5);
    const int gems = wallet().GEM;
    quests().QuestEnd_Video(5);
    ASSERT_NE(video(), nullptr) << "a video is on screen";
    EXPECT_EQ(wallet().GEM, gems) << "nothing is paid before the video ends";
    // A second press while it plays, and the plain claim, take nothing more than one claim.
    quests().QuestEnd_Video(5);
    // Long enough for the video to end by itself, which is the moment the claim is paid.
    run(kVideoWait);
    EXPECT_EQ(video(), nullptr);
    // Two presses, one payment: twice the usual five gems, and the level goes up by one only.
    EXPECT_EQ(wallet().GEM, gems + 10);
    EXPECT_EQ(core::record().QuestLv.at(5), 1);
    EXPECT_EQ(saved().QuestLv.at(5), 1);

    // The plain claim taken while the video plays: the video's finish finds nothing left to pay.
    only_claimable(5);
    quests().QuestEnd_Video(5);
    ASSERT_NE(video(), nullptr);
    // This claim pays 5 and lifts the goal to 30 while the figure stays at 10, so the quest is no
    // longer claimable when the video ends.
    quests().QuestEnd(5);
    run(kVideoWait);
    // The total is counted from the start of the test: 10 from the first video and 5 from the
    // plain claim.
    EXPECT_EQ(wallet().GEM, gems + 10 + 5);
    EXPECT_EQ(core::record().QuestLv.at(5), 1);
}

TEST_F(Quests, ASkippedVideoPaysNothingAndTheQuestStaysClaimable) {
    only_claimable(5);
    const int gems = wallet().GEM;
    quests().QuestEnd_Video(5);
    ASSERT_NE(video(), nullptr);
    // Lets the video run for a second, so the skip comes during playback and not in the frame it
    // opened.
    run(1);
    video()->SkipVideo();
    // Waits past the video's normal end, so a payment that came late in spite of the skip would
    // show.
    run(kVideoWait);
    EXPECT_EQ(wallet().GEM, gems);
    EXPECT_EQ(core::record().QuestLv.at(5), 0);
    EXPECT_TRUE(DataBaseScript::instance->Quest_Bool(5));
    // The busy state ended with the skip: the next press shows a video again.
    quests().QuestEnd_Video(5);
    EXPECT_NE(video(), nullptr);
}

TEST_F(Quests, WithTheNoAdsPackageTheVideoClaimPaysDoubleAtOnce) {
    only_claimable(5);
    // In this record, a 1 in entry 4 stands for owning the package.
    core::record().INAPP.at(4) = 1;
    const int gems = wallet().GEM;
    // This counter is also the figure of quest 10, so counting a video that was not shown would
    // move that quest forward.
    const int videos = core::record().Infor_ViewVideo;
    quests().QuestEnd_Video(5);
    EXPECT_EQ(video(), nullptr);
    // No frame has run since the call, so the payment must happen inside it.
    EXPECT_EQ(wallet().GEM, gems + 10);
    EXPECT_EQ(core::record().QuestLv.at(5), 1);
    EXPECT_EQ(core::record().Infor_ViewVideo, videos) << "no video was watched";
}

class QuestsWithoutVideos : public Quests {
  protected:
    // Replaces the base SetUp because the setting has to be in place before the lobby starts. Both
    // video sources report not ready, so neither can stand in for the other.
    void SetUp() override { open_lobby(R"({"video": "not_ready", "network_video": "not_ready"})"); }
};

TEST_F(QuestsWithoutVideos, NoVideoReadyPaysNothingAndShowsNothing) {
    only_claimable(5);
    const int gems = wallet().GEM;
    quests().QuestEnd_Video(5);
    // Rules out a delayed payment as well as an immediate one.
    run(kVideoWait);
    EXPECT_EQ(video(), nullptr);
    EXPECT_EQ(wallet().GEM, gems);
    EXPECT_TRUE(DataBaseScript::instance->Quest_Bool(5));
}

TEST_F(Quests, LevelRewardRowsShowWhatEachLevelUpGivesAndWhetherItIsReached) {
    // Every weapon and material that a level-up hands out has its row, in level order.
    const auto rows = quests::level_reward_rows();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Checks each row against the rule that grants the reward. A level that gives a weapon is
        // compared by weapon alone; material and count matter only when there is none.
        const lobby::LevelReward r = lobby::level_reward(rows[i].level);
        EXPECT_TRUE(r.weapon == rows[i].weapon &&
                    (r.weapon > 0 || (r.material == rows[i].material && r.count == rows[i].count)));
        if (i > 0) {
            // Strictly rising, so no level may have two rows.
            EXPECT_LT(rows[i - 1].level, rows[i].level);
        }
    }
    const std::string reached = DataTableManager::Instance().GetLanguageData(text::ui::kLevelReached);
    // Level 10 lies on the boundary: the row for level 10 must count as reached, the one for 11
    // must not.
    wallet().LV = 10;
    open_quests(2);
    run(1.2);
    auto& weapon = row<Btn_Quest_Lv>([](const Btn_Quest_Lv& r) { return r.Need_Lv == 11; });
    EXPECT_EQ(weapon.Label_Lv->text, "LV.11");
    EXPECT_EQ(weapon.Label_Value->text, "10 / 11");
    EXPECT_NE(weapon.Label_Name->text.find("(LV.11)"), std::string::npos);
    EXPECT_EQ(weapon.Sprite_Get_Weapon->sprite, "g10");
    EXPECT_TRUE(shown(weapon.Reward_Yet) && !shown(weapon.Reward_End));
    // The flame takes the colour of the weapon's star grade; the red channel stands for the whole
    // colour here.
    const auto star = DataTableManager::Instance().refWeapons.at(10).W_STAR;
    EXPECT_EQ(weapon.Sprite_Flame_Reward[0]->color.r, DataBaseScript::instance->Get_Color_Star(star).r);
    auto& mat = row<Btn_Quest_Lv_Mat>([](const Btn_Quest_Lv_Mat& r) { return r.Need_Lv == 10; });
    // Once the level is reached, the row shows the language table's text in place of a count such
    // as 10 / 10.
    EXPECT_EQ(mat.Label_Value->text, reached);
    EXPECT_EQ(mat.Sprite_Get_Material->sprite, "m_25");
    EXPECT_EQ(mat.Label_Mat_Number->text, "x5");
    EXPECT_TRUE(!shown(mat.Reward_Yet) && shown(mat.Reward_End));
    EXPECT_FLOAT_EQ(mat.Bar_Value->value(), 1);
}

}  // namespace
