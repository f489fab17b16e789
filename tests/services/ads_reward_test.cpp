// The battle's doubled reward through its video: watched to the end it pays once, closed early or
// without a video to show it pays nothing and the offer stands, and the no-ads package pays at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game.hpp"
#include "battle/hunting/game_script_hunting.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"
#include "services/ads/ads.hpp"
#include "ui/label.hpp"

namespace fs = std::filesystem;
using Hud = GameScript_UI_Hunting;

namespace {

constexpr int kLoot = 120;

class DoubledReward : public ::testing::Test {
  protected:
    fs::path dir;
    std::unique_ptr<app::Game> game;

    void TearDown() override {
        game.reset();
        if (!dir.empty()) fs::remove_all(dir);
        EXPECT_TRUE(eng::log::unexpected_errors().empty()) << eng::log::unexpected_errors().front();
    }
    // A won first hunting stage with kLoot gold on its result screen.
    Hud& won(const std::string& modes, bool no_ads) {
        eng::log::reset_errors();
        std::string pattern = (fs::temp_directory_path() / "lastwall-reward2x-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        app::GameOptions o;
        o.data_dir = dir.string();
        o.echo_log = false;
        o.seed = 5;
        game = std::make_unique<app::Game>(o);
        game->prefs().set_int("MODE", 0);
        game->prefs().set_int("STAGE", 1);
        game->settings().set_json("ads", modes);
        game->start("Battle");
        for (int i = 0; i < 600 && !Hud::instance; ++i) step();
        if (!Hud::instance) throw std::runtime_error("the battle did not open");
        Hud& hud = *Hud::instance;
        core::record().INAPP.at(4) = no_ads ? 1 : 0;
        run(Hud::kStartSeconds + 0.1);
        GameScript_Hunting::instance->GET_GOLD = kLoot;
        hud.GameClear();
        run(Hud::kBannerSeconds + 1.1);
        if (!hud.END_GAME) throw std::runtime_error("no result screen");
        return hud;
    }
    void step() { game->frame(1.0 / 60); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }
    ads::VideoScreen* video() { return game->world().find_component<ads::VideoScreen>(); }
};

TEST_F(DoubledReward, PaysOnceOnlyForAVideoWatchedToItsEnd) {
    struct Case {
        const char* name;
        const char* modes;
        bool no_ads, close_early;
        bool video_shown, paid, counted;
    };
    const Case cases[] = {
        {"finished", "{}", false, false, true, true, true},
        {"skipped", "{}", false, true, true, false, false},
        {"failing", R"({"video":"failing"})", false, false, true, false, false},
        {"not ready", R"({"video":"not_ready"})", false, false, false, false, false},
        {"no ads", R"({"video":"not_ready"})", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hud& hud = won(c.modes, c.no_ads);
        const int gold = core::record().gold, counted = core::record().Infor_ViewVideo;
        hud.toreward2x();
        hud.toreward2x();  // a second tap while the video plays asks nothing more
        EXPECT_EQ(video() != nullptr, c.video_shown);
        if (c.close_early) {
            run(2);
            ASSERT_NE(video(), nullptr);
            video()->object().send(msg::SkipVideo);
        }
        run(ads::kVideoSeconds + 0.5);
        hud.toreward2x();  // after a payment, nothing; otherwise a fresh video
        run(0.1);
        EXPECT_EQ(core::record().gold, gold + (c.paid ? kLoot : 0));
        EXPECT_EQ(core::record().Infor_ViewVideo, counted + (c.counted ? 1 : 0));
        EXPECT_EQ(GameScript_Hunting::instance->Reward_Doubled(), c.paid);
        EXPECT_EQ(hud.UI_REWARD2X->active_self(), !c.paid) << "the offer stands until it has paid";
        EXPECT_EQ(hud.UI_REWARD2X_END->active_self(), c.paid);
        EXPECT_EQ(ads::VideoService::of(game->world()).shown, c.video_shown ? (c.paid ? 1 : 2) : 0);
        TearDown();
    }
}

// A skipped video leaves the offer to be taken again, and the next finished one pays the double.
TEST_F(DoubledReward, ASkippedVideoCanBeFollowedByAWatchedOne) {
    Hud& hud = won("{}", false);
    const int gold = core::record().gold;
    hud.toreward2x();
    run(1);
    ASSERT_NE(video(), nullptr);
    video()->SkipVideo();
    run(0.1);
    EXPECT_EQ(core::record().gold, gold);
    hud.toreward2x();
    run(ads::kVideoSeconds + 0.5);
    EXPECT_EQ(core::record().gold, gold + kLoot);
    EXPECT_EQ(hud.Label_GetGold->text, "+" + std::to_string(2 * kLoot));
}

}  // namespace
