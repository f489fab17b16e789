// The game-services client: sign-in, scores and achievements kept only while signed in, profiles
// shared through the cloud folder, and snapshot results that reach the listener a frame later.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/messages.hpp"
#include "core/record/cloud_link.hpp"
#include "core/record/record_world.hpp"
#include "engine/clean_log.hpp"
#include "platform/link.hpp"
#include "services/etc_manager.hpp"
#include "services/social_manager.hpp"

namespace {

namespace fs = std::filesystem;

// Records what the client asks of its screens.
class FakeScreens : public SocialScreens {
  public:
    std::vector<std::string> calls;
    void Open_SignIn() override { calls.push_back("sign-in"); }
    void Open_Leaderboard(int b) override { calls.push_back("board " + std::to_string(b)); }
    void Open_Achievements() override { calls.push_back("achievements"); }
    void Open_Saved_Games(int, const std::string&) override { calls.push_back("saved"); }
    void Notice_Unlock(int a) override { calls.push_back("notice " + std::to_string(a)); }
};

// Hears the snapshot results, as the options panel does.
class Listener : public eng::Component {
  public:
    std::vector<std::string> heard;
    std::string text;
    Listener() {
        for (auto* m : {&msg::saveend, &msg::saveend_error, &msg::loadend_error, &msg::loadend_error_2,
                        &msg::load_data_new, &msg::load_cancel_new})
            on(*m, [this, m] { heard.emplace_back(m->name); });
        on(msg::loadend, [this](const std::string& t) {
            heard.emplace_back("loadend");
            text = t;
        });
    }
};

class Social : public engtest::CleanLog {
  protected:
    void SetUp() override {
        CleanLog::SetUp();
        cloud = fs::temp_directory_path() /
                ("lw-cloud-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(cloud);
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(cloud);
        CleanLog::TearDown();
    }
    // A run of the game with the client on one object; `as` is the setting "signed_in_as". With
    // `same_folder` the run before it is closed and the game opened again on its data folder.
    // `extra` adds scene pieces beside the client.
    SocialManager& boot(const std::string& as = "", bool same_folder = false,
                        std::function<void(eng::Object&)> extra = {}) {
        if (same_folder && game) {
            game->reopen();
        } else {
            game.reset();
            game = std::make_unique<core::test::RecordWorld>();
        }
        game->settings().set_json("cloud_dir", "\"" + cloud.string() + "\"");
        game->settings().set_json("signed_in_as", "\"" + as + "\"");
        const std::string scene = "S" + std::to_string(++runs);
        eng::Object* made = nullptr;
        game->add_scene(scene, [&made, &extra](eng::World& w) {
            auto& o = w.create("Services");
            auto& s = o.add<SocialManager>();
            s.Screens = &o.add<FakeScreens>();
            o.add<Listener>();
            s.Listener = o;
            if (extra) extra(o);
            made = &o;
        });
        game->open_scene(scene);
        game->frames(1);
        o = made;
        return o->need<SocialManager>();
    }
    FakeScreens& screens() { return o->need<FakeScreens>(); }
    Listener& listener() { return o->need<Listener>(); }

    fs::path cloud;
    std::unique_ptr<core::test::RecordWorld> game;
    eng::Object* o = nullptr;
    int runs = 0;
};

TEST_F(Social, WithoutSignInNothingIsKeptAndTheButtonsAskForSignIn) {
    SocialManager& s = boot();
    EXPECT_FALSE(s.Signed_In());
    EXPECT_FALSE(core::cloud_signed_in());
    EXPECT_EQ(s.CheckPlayer_Name(), "HUNTER");
    s.RankEnd(SocialManager::kBoardHuntingStage, 12);
    s.AchieveEnd(1);
    s.Show_Leaderboard();
    s.Show_Leaderboard_Select(3);
    s.Show_Achievement();
    EXPECT_EQ(screens().calls, (std::vector<std::string>{"sign-in", "sign-in", "sign-in"}));
    // Signing in later finds nothing queued.
    ASSERT_TRUE(s.Sign_In_As("Anna"));
    EXPECT_EQ(s.Best(SocialManager::kBoardHuntingStage), -1);
    EXPECT_FALSE(s.Unlocked(1));
    s.Show_Leaderboard_Select(3);
    EXPECT_EQ(screens().calls.back(), "board 3");
}

// The login piece asks for the sign-in, a frame after its scene starts, only when nobody is signed
// in; the older screen's two buttons open the same screens as the lobby's, or the sign-in.
TEST_F(Social, TheLoginPieceAndTheOlderScreensButtons) {
    auto pieces = [](eng::Object& o) {
        o.add<Services_Login>();
        o.add<WORLDSCORE>();
    };
    boot("", false, pieces);
    game->frames(1);
    EXPECT_EQ(screens().calls, (std::vector<std::string>{"sign-in"}));
    o->send(WORLDSCORE::showleaderboard);
    o->send(WORLDSCORE::ShowAchieve);
    EXPECT_EQ(screens().calls.size(), 3u);
    EXPECT_EQ(screens().calls.back(), "sign-in");

    boot("Anna", false, pieces);
    game->frames(1);
    EXPECT_TRUE(screens().calls.empty());
    o->send(WORLDSCORE::showleaderboard);
    o->send(WORLDSCORE::ShowAchieve);
    EXPECT_EQ(screens().calls, (std::vector<std::string>{"board -1", "achievements"}));
}

TEST_F(Social, LinksOpenOnlyWithAnAddress) {
    std::vector<std::vector<std::string>> launched;
    plat::set_link_launcher([&launched](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    EXPECT_FALSE(Etc_Manager::Open(""));  // a link left empty: no launch, no warning
    EXPECT_TRUE(Etc_Manager::Open("https://example.com/forum"));
    EXPECT_FALSE(Etc_Manager::Open("javascript:alert(1)"));
    plat::set_link_launcher({});
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].back(), "https://example.com/forum");
}

TEST_F(Social, ScoresKeepTheBestAndAchievementsUnlockOnceAcrossRuns) {
    SocialManager& s = boot("Anna");
    EXPECT_TRUE(core::cloud_signed_in());
    EXPECT_EQ(s.CheckPlayer_Name(), "Anna");
    s.RankEnd(SocialManager::kBoardLevel, 7);
    s.RankEnd(SocialManager::kBoardLevel, 5);
    s.RankEnd(SocialManager::kBoardHuntingStage, 10);
    s.AchieveEnd(1);
    s.AchieveEnd(1);  // a repeat clear: the service ignores it
    EXPECT_EQ(screens().calls, (std::vector<std::string>{"notice 1"}));
    EXPECT_EQ(s.Best(SocialManager::kBoardLevel), 7);
    EXPECT_THROW(s.RankEnd(6, 1), std::out_of_range);
    EXPECT_THROW(s.AchieveEnd(-1), std::out_of_range);

    SocialManager& again = boot("Anna");
    EXPECT_EQ(again.Best(SocialManager::kBoardLevel), 7);
    EXPECT_EQ(again.Best(SocialManager::kBoardHuntingStage), 10);
    EXPECT_TRUE(again.Unlocked(1));
    EXPECT_FALSE(again.Unlocked(0));
}

TEST_F(Social, ADialogSignInIsRememberedAndSignOutForgetsIt) {
    SocialManager& s = boot();
    ASSERT_TRUE(s.Sign_In_As("  Ben   Stone "));
    EXPECT_EQ(s.CheckPlayer_Name(), "Ben Stone");
    EXPECT_EQ(boot("", true).CheckPlayer_Name(), "Ben Stone");
    EXPECT_EQ(boot("Cleo", true).CheckPlayer_Name(), "Cleo");  // the setting wins
    boot("", true).Sign_Out();
    EXPECT_FALSE(boot("", true).Signed_In());
}

TEST_F(Social, NamesAreCheckedAndProfilesIgnoreCase) {
    SocialManager& s = boot();
    for (const char* bad : {"", "    ", "Seventeen_letters"}) EXPECT_FALSE(s.Sign_In_As(bad)) << bad;
    EXPECT_FALSE(s.Signed_In());
    EXPECT_TRUE(s.Sign_In_As("Ünïcödé_Sixteen!"));  // sixteen characters, more bytes
    ASSERT_TRUE(s.Sign_In_As("Anna"));
    s.RankEnd(SocialManager::kBoardLevel, 9);
    ASSERT_TRUE(s.Sign_In_As("ANNA"));  // the same profile, which keeps its first spelling
    EXPECT_EQ(s.CheckPlayer_Name(), "Anna");
    EXPECT_EQ(s.Best(SocialManager::kBoardLevel), 9);
    ASSERT_TRUE(s.Sign_In_As("../evil"));
    EXPECT_TRUE(fs::path(s.Profile_Dir()).parent_path() == cloud / "profiles");
}

TEST_F(Social, AnUnreadableProfileIsKeptAsideAndATooLongNameSignsNoOneIn) {
    boot("Dora").RankEnd(SocialManager::kBoardLevel, 3);
    const fs::path file = fs::path(o->need<SocialManager>().Profile_Dir()) / "profile.json";
    std::ofstream(file, std::ios::trunc) << "{\"scores\": {\"lev";  // cut short by hand
    SocialManager& s = boot("Dora");
    ASSERT_EQ(eng::log::unexpected_errors().size(), 1u);
    EXPECT_NE(eng::log::unexpected_errors()[0].find("does not read"), std::string::npos);
    EXPECT_TRUE(s.Signed_In());
    s.RankEnd(SocialManager::kBoardLevel, 1);  // a fresh profile, and the broken one still there
    std::ifstream aside(file.string() + ".unreadable");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "{\"scores\": {\"lev");
    eng::log::reset_errors();

    EXPECT_FALSE(boot("Seventeen_letters").Signed_In());
    EXPECT_EQ(eng::log::unexpected_errors().size(), 1u);
    eng::log::reset_errors();
}

TEST_F(Social, TheBoardRanksEveryProfileOfTheFolder) {
    SocialManager& s = boot();
    for (auto [who, score] :
         std::vector<std::pair<const char*, int>>{{"Ben", 30}, {"Chloe", 50}, {"Dan", 30}}) {
        ASSERT_TRUE(s.Sign_In_As(who));
        s.RankEnd(SocialManager::kBoardRaidStage, score);
    }
    s.Sign_In_As("Eve");  // no score: not on the board
    // A damaged profile is passed over with a warning.
    fs::create_directories(cloud / "profiles" / "zed");
    std::ofstream(cloud / "profiles" / "zed" / "profile.json") << "{ not json";
    ASSERT_TRUE(s.Sign_In_As("Ben"));
    const auto board = s.Board(SocialManager::kBoardRaidStage);
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].player, "Chloe");
    EXPECT_EQ(board[1].player, "Ben");
    EXPECT_TRUE(board[1].you);
    EXPECT_EQ(board[2].player, "Dan");
    EXPECT_FALSE(board[2].you);
    EXPECT_TRUE(s.Board(SocialManager::kBoardLevel).empty());
}

TEST_F(Social, SnapshotResultsArriveOnALaterFrame) {
    SocialManager& s = boot("Anna");
    core::SnapshotSave save;
    save.name = "USERDATA_BRHD";
    save.data = "c2VjcmV0";
    save.description = "USERDATA";
    s.Save_Snapshot(save);
    EXPECT_TRUE(listener().heard.empty());
    game->frames(1);
    EXPECT_EQ(listener().heard, (std::vector<std::string>{"saveend"}));
    // Written whole, with no temporary file left beside it.
    const fs::path dir = fs::path(s.Profile_Dir()) / "snapshots";
    std::vector<std::string> files;
    for (const auto& f : fs::directory_iterator(dir)) files.push_back(f.path().filename().string());
    EXPECT_EQ(files.size(), 1u);

    s.Load_Snapshot("USERDATA_BRHD");
    s.Load_Snapshot("MISSING");
    game->frames(1);
    EXPECT_EQ(listener().text, "c2VjcmV0");
    EXPECT_EQ(listener().heard, (std::vector<std::string>{"saveend", "loadend", "loadend_error"}));
    ASSERT_EQ(s.Snapshots().size(), 1u);
    EXPECT_EQ(s.Snapshots()[0].description, "USERDATA");

    // A damaged snapshot is a failed load, and the list reports its pick or its closing.
    std::ofstream(dir / files[0]) << "garbage";
    s.Load_Snapshot("USERDATA_BRHD");
    s.Pick_Saved_Game("USERDATA_BRHD");
    s.Cancel_Saved_Games();
    game->frames(1);
    EXPECT_EQ(std::vector<std::string>(listener().heard.begin() + 3, listener().heard.end()),
              (std::vector<std::string>{"loadend_error_2", "load_data_new", "load_cancel_new"}));
}

TEST_F(Social, SnapshotsWithoutSignInOrAFolderFail) {
    SocialManager& s = boot();
    core::SnapshotSave save;
    save.name = "USERDATA_BRHD";
    save.data = "x";
    s.Save_Snapshot(save);
    s.Load_Snapshot("USERDATA_BRHD");
    s.Show_Saved_Games(5, "Your Saved Games!", false, false);
    game->frames(1);
    EXPECT_EQ(listener().heard, (std::vector<std::string>{"saveend_error", "loadend_error_2"}));
    EXPECT_EQ(screens().calls, (std::vector<std::string>{"sign-in"}));

    // A cloud folder that is a file cannot hold a snapshot: the save fails and says so.
    ASSERT_TRUE(s.Sign_In_As("Anna"));
    fs::remove_all(cloud);
    std::ofstream(cloud) << "in the way";
    eng::log::allow("Game services");
    s.Save_Snapshot(save);
    game->frames(1);
    EXPECT_EQ(listener().heard.back(), "saveend_error");
    fs::remove(cloud);
}

TEST_F(Social, AtomicWriteReplacesTheWholeFile) {
    const fs::path file = cloud / "a" / "b.txt";
    SocialManager::Write_Atomic(file.string(), "first version, long");
    SocialManager::Write_Atomic(file.string(), "second");
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    EXPECT_THROW(SocialManager::Write_Atomic((file / "under_a_file").string(), "x"), std::runtime_error);
}

}  // namespace
