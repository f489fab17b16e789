// Ads and rewarded videos in the real lobby: the five ways a video request ends, the refusal of a
// second request while a video is on screen, the network's fallback video, the buffs that the
// videos and gems pay for, the gem drone's pace, and the banner that keeps off every control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/game.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/gates/unlock_lv_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/options/game_option.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"
#include "services/ads/ads.hpp"
#include "ui/button.hpp"
#include "ui/widget.hpp"

namespace fs = std::filesystem;

namespace {

// The fixture builds a complete game in its own temporary folder, takes it into the lobby and
// moves it on in frames of 1/60 s, so a video's length or a load delay passes by counting frames,
// not by waiting. Tests call the option panel, the video flows or the banner keeper directly, then
// read the outcome from the wallet, the record, the buff timers and the counters of the two ad
// sources. The short accessors dereference scene singletons unchecked, so open() has to come
// first, and a test that opens several games calls TearDown() between them.
class Ads : public ::testing::Test {
  protected:
    fs::path dir;
    std::unique_ptr<app::Game> game;

    // Also called by hand between the games of one test, so it has to bear running twice: the last
    // call then finds a null game and a folder already gone, and both steps do nothing.
    void TearDown() override {
        // The callback is static and outlives the game, and one test stores a lambda there that
        // holds its locals by reference. Those are dead once the test body has returned, so it is
        // dropped before the game shuts down.
        TavuriAds_BRHD::Quest_End_VideoView = nullptr;
        // The game goes before the folder that holds its data, and the log is checked last so that
        // errors raised during shutdown count too.
        game.reset();
        fs::remove_all(dir);
        EXPECT_TRUE(eng::log::unexpected_errors().empty()) << eng::log::unexpected_errors().front();
    }
    // The game into the lobby with the clients behaving as `modes` says ({"video":"failing"}), the
    // no-ads package held or not; `before` may change the platform before anything starts.
    void open(const std::string& modes = "{}", bool no_ads = false,
              const std::function<void(app::Game&)>& before = {}) {
        eng::log::reset_errors();
        std::string pattern = (fs::temp_directory_path() / "lastwall-ads-XXXXXX").string();
        // mkdtemp writes the final name over the six X's in place, which is why the pattern is a
        // mutable string.
        dir = mkdtemp(pattern.data());
        app::GameOptions o;
        o.data_dir = dir.string();
        o.echo_log = false;
        o.seed = 11;
        game = std::make_unique<app::Game>(o);
        game->prefs().set_int("Tutorial", 1);
        game->settings().set_json("ads", modes);
        // Runs after the preferences and settings above, so it can override them, and before
        // start(), so the first scene already sees its changes.
        if (before) before(*game);
        game->start("GamePlay");
        // Stops as soon as the lobby's panel exists and gives up after 600 frames, 10 s of game
        // time. It throws because a failed ASSERT would leave only this helper and let the test
        // run on into null singletons.
        for (int i = 0; i < 600 && !GameScript_UI::instance; ++i) step();
        if (!GameScript_UI::instance) throw std::runtime_error("the lobby did not open");
        record().playerLevel = 10;
        // The package is held only from here, after the panel has first run. Whatever was drawn at
        // that moment was drawn without it, so a test that needs such a draw made with the package
        // loads the scene again.
        if (no_ads) record().INAPP.at(4) = 1;
        run(1);  // past the clients' loading
    }
    void step() { game->frame(1.0 / 60); }
    void run(double seconds) {
        // Adding a half rounds to the nearest frame: 0.1 s gives 6. Plain truncation would lose a
        // frame whenever the product falls a hair below a whole number.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }
    static core::GameData& record() { return core::record(); }
    static GameScript_QVN& wallet() { return *GameScript_QVN::instance; }
    static Game_Option& options() { return *Game_Option::instance; }
    static TavuriAds_BRHD& videos() { return *TavuriAds_BRHD::instance; }
    static DataStreamManager& timers() { return *DataStreamManager::instance; }
    ads::VideoService& service() { return ads::VideoService::of(game->world()); }
    ads::Network& network() { return ads::Network::of(game->world()); }
    // The video on screen, ours or the network's.
    ads::VideoScreen* video_on_screen() { return game->world().find_component<ads::VideoScreen>(); }
    int gems_dropped() {
        int n = 0;
        // Adds 1 for each root object with that name, leaving out those already marked as
        // destroyed.
        for (eng::Object* o : game->world().roots()) n += o->name() == "Item_Gem" && !o->destroyed();
        return n;
    }
};

// Each way a buff video can end, from the tap to what the player holds afterwards.
TEST_F(Ads, BuffVideoPaysOnlyWhenFinished) {
    struct Case {
        const char* name;
        const char* modes;
        bool no_ads;
        bool close_early;
        bool paid;
    };
    // The "no ads" row also makes the video not ready, so its payment cannot come from one that
    // played. The plain "not ready" row has the same mode and differs only by the package.
    const Case cases[] = {
        {"finished", "{}", false, false, true},
        {"skipped", "{}", false, true, false},
        {"not ready", R"({"video":"not_ready"})", false, false, false},
        {"failing", R"({"video":"failing"})", false, false, false},
        {"no ads", R"({"video":"not_ready"})", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.modes, c.no_ads);
        // Taken before the request, since the checks below compare changes and not absolute
        // amounts.
        const int gems = wallet().GEM, videos_before = record().Infor_ViewVideo;
        options().buff_buy(Game_Option::VideoGem);
        if (c.close_early) {
            ASSERT_NE(video_on_screen(), nullptr);
            // Two seconds in, the video is still playing, so the message closes it before its end.
            run(2);
            video_on_screen()->object().send(msg::SkipVideo);
        }
        // Every row waits past a full video, also those that show none, so a payment that came
        // late would still be noticed.
        run(ads::kVideoSeconds + 0.5);
        EXPECT_EQ(video_on_screen(), nullptr);
        EXPECT_FALSE(videos().InAdsing);
        EXPECT_EQ(wallet().GEM, gems + (c.paid ? Game_Option::kVideoGems : 0));
        EXPECT_EQ(record().Infor_ViewVideo, videos_before + (c.paid ? 1 : 0));
        EXPECT_EQ(timers().BuffBool.at(Game_Option::VideoGem), c.paid);
        if (c.paid) {
            // The buff starts when it is paid: about 0.5 s ago after a finished video, but
            // kVideoSeconds + 0.5 s ago with the package, which pays on the tap. The tolerance has
            // to cover both.
            EXPECT_NEAR(timers().TimeBuff.at(Game_Option::VideoGem), 600, 6);
        }
        TearDown();
    }
}

// Here neither source has a video to offer when the buff is asked for, so the request can do no
// more than start a load; the player has to press again.
TEST_F(Ads, NoVideoReadyOnlyLoadsTheNetworksAndPressingAgainPlays) {
    open(R"({"video":"not_ready"})");
    // Read after open(), so loads made at startup do not count. The single load expected below
    // covers both the playing of the network's video and the request, so playing it starts no load
    // of its own.
    const int loads = network().video_loads;
    network().show_video();  // the network's own video is loaded: use it up first
    run(ads::kVideoSeconds + 0.5);
    videos().ViewVideo_Buff(Game_Option::VideoGold);
    EXPECT_EQ(network().video_loads, loads + 1);
    EXPECT_EQ(service().shown, 0);
    EXPECT_EQ(video_on_screen(), nullptr) << "the four flows never show the network's video";
    // The mode is changed in the running game and counts for the next request, with no restart.
    game->settings().set_json("ads", "{}");
    const int gold = wallet().GOLD;
    videos().ViewVideo_Buff(Game_Option::VideoGold);
    run(ads::kVideoSeconds + 0.5);
    EXPECT_EQ(wallet().GOLD, gold + Game_Option::kVideoGold);
}

// While a video is on screen nothing else may start one, whatever asks; the video's own result pays
// its own request once, and then the next request goes through.
TEST_F(Ads, SecondRequestWhileAVideoIsOnScreenIsRefused) {
    open();
    int quest_paid = 0, quest_number = -1;
    TavuriAds_BRHD::Quest_End_VideoView = [&](int q) {
        ++quest_paid;
        quest_number = q;
    };
    // The gem count has to stay level to the end of the first video: it would rise if the refused
    // gem buff or lobby gem were paid after all.
    const int gems = wallet().GEM;
    videos().ViewViedeo_Quest(4);
    ASSERT_TRUE(videos().InAdsing);
    run(1);
    // The same quest again, then the three other flows. One video shown and none from the network
    // means all four were turned away, and a single quest payment later means none was kept
    // waiting.
    videos().ViewViedeo_Quest(4);
    videos().ViewVideo_Buff(Game_Option::VideoGem);
    videos().ViewViedeo_Lobby_Gem();
    videos().ViewVideo_Gem_Drone();
    EXPECT_EQ(service().shown, 1);
    EXPECT_FALSE(network().video_on_screen());
    // The video started a second before this, so its end is passed with a second to spare.
    run(ads::kVideoSeconds);
    EXPECT_EQ(quest_paid, 1);
    EXPECT_EQ(quest_number, 4);
    EXPECT_EQ(wallet().GEM, gems);
    EXPECT_FALSE(timers().BuffBool.at(Game_Option::VideoGem));

    // A skipped video ends the busy state too.
    videos().ViewViedeo_Quest(5);
    run(1);
    ASSERT_NE(video_on_screen(), nullptr);
    // Quest 5 is given up here, so the payment count stays at 1 and the next number reported has
    // to be 6.
    video_on_screen()->SkipVideo();
    run(0.1);
    EXPECT_FALSE(videos().InAdsing);
    EXPECT_EQ(quest_paid, 1);
    videos().ViewViedeo_Quest(6);
    run(ads::kVideoSeconds + 0.5);
    EXPECT_EQ(quest_paid, 2);
    EXPECT_EQ(quest_number, 6);
}

// Guards against one request's buff being granted for another: both have to be on at the end, each
// with its own time left.
TEST_F(Ads, TwoBuffRequestsEachGrantTheirOwnBuff) {
    open();
    videos().ViewVideo_Buff(Game_Option::Gold2x);
    run(ads::kVideoSeconds + 0.5);
    videos().ViewVideo_Buff(Game_Option::AutoSkill);
    run(ads::kVideoSeconds + 0.5);
    EXPECT_TRUE(timers().BuffBool.at(Game_Option::Gold2x));
    EXPECT_TRUE(timers().BuffBool.at(Game_Option::AutoSkill));
    // The first buff kept running down while the second video played, so it is about one video's
    // length behind the other.
    EXPECT_NEAR(timers().TimeBuff.at(Game_Option::Gold2x), 600 - ads::kVideoSeconds, 1);
    EXPECT_NEAR(timers().TimeBuff.at(Game_Option::AutoSkill), 600, 1);
}

TEST_F(Ads, LobbyGemFallsBackToTheNetworksVideoWhichPaysByMessage) {
    open(R"({"video":"not_ready"})");
    // The fallback needs a loaded network video, which the second run at the end of open() has to
    // have brought in.
    ASSERT_TRUE(network().video_loaded());
    const int gems = wallet().GEM, counted = record().Infor_ViewVideo;
    options().viewvideo_offer();
    ASSERT_TRUE(network().video_on_screen());
    // Pressed again while it plays: refused, nothing paid twice.
    options().viewvideo_offer();
    run(ads::kVideoSeconds + 0.5);
    EXPECT_EQ(wallet().GEM, gems + Game_Option::kLobbyGems);
    EXPECT_EQ(record().Infor_ViewVideo, counted) << "the network's video is not counted";
    EXPECT_TRUE(timers().BuffBool.at(Game_Option::LobbyGem));
    const float wait = timers().TimeBuff.at(Game_Option::LobbyGem);
    // One second of slack below 240, because the timer has already run for about half a second
    // since the payment. The upper end needs none, as time only lowers it.
    EXPECT_GE(wait, 240 - 1);
    EXPECT_LE(wait, 299);
    EXPECT_FALSE(options().OFFER_GEM->active_self());
}

// With the package every video place pays at once: the buff and drone flows count a video, the
// callers of the lobby gem pay without one and count nothing.
TEST_F(Ads, NoAdsPackageGrantsAtOnce) {
    open(R"({"video":"not_ready","network_video":"not_ready"})", true);
    const int gems = wallet().GEM, counted = record().Infor_ViewVideo;
    // A key buff and not the gem one, so the rise in gems checked below can come only from the
    // lobby gem.
    options().buff_buy(Game_Option::VideoKey);
    options().viewvideo_offer_popup();
    EXPECT_EQ(record().Infor_ViewVideo, counted + 1);
    EXPECT_EQ(wallet().GEM, gems + Game_Option::kLobbyGems);
    EXPECT_TRUE(timers().BuffBool.at(Game_Option::VideoKey));
    const float wait = timers().TimeBuff.at(Game_Option::LobbyGem);
    // No frame has run since the payment, so unlike after a played video the lower bound needs no
    // slack.
    EXPECT_GE(wait, 400);
    EXPECT_LE(wait, 899);
    EXPECT_EQ(service().shown + network().videos_shown, 0);
    EXPECT_FALSE(network().banner_size().has_value());
}

TEST_F(Ads, AGemRewardAtTheTopOfTheCountDoesNotWrap) {
    open();
    // Two below the largest int. A reward of more than 2 would overflow, so the sum has to stop at
    // 2147483647, and a further reward at the full count has to leave it there.
    wallet().GEM = 2147483645;
    options().Buff_Go(Game_Option::VideoGem);
    EXPECT_EQ(wallet().GEM, 2147483647);
    options().video_lobby_gem_end();
    EXPECT_EQ(wallet().GEM, 2147483647);
}

// Each purchase costs 100 gems and adds 3600 s: 250 falls to 150 and then 50 while the time grows
// to 7200. No frame runs in between, so the time can be compared exactly.
TEST_F(Ads, AutoPickupCostsGemsAndStacks) {
    open();
    wallet().GEM = 250;
    options().buff_buy(Game_Option::AutoItem);
    options().buff_buy(Game_Option::AutoItem);
    EXPECT_EQ(wallet().GEM, 50);
    EXPECT_FLOAT_EQ(timers().TimeBuff.at(Game_Option::AutoItem), 7200);
    options().buff_buy(Game_Option::AutoItem);  // 50 gems: nothing
    EXPECT_EQ(wallet().GEM, 50);
    EXPECT_FLOAT_EQ(timers().TimeBuff.at(Game_Option::AutoItem), 7200);
    EXPECT_EQ(service().shown, 0);
}

// Checks both sides of the price: one gem short changes neither the gems nor the ability level,
// and the exact price is enough and leaves 0.
TEST_F(Ads, GemBuysStopSilentlyOneShort) {
    open();
    record().Ability_Lv.at(0) = 3;
    wallet().GEM = Game_Option::kResetSpPrice - 1;
    options().buy_reset_sp();
    EXPECT_EQ(wallet().GEM, Game_Option::kResetSpPrice - 1);
    EXPECT_EQ(record().Ability_Lv.at(0), 3);
    wallet().GEM = Game_Option::kResetSpPrice;
    options().buy_reset_sp();
    EXPECT_EQ(wallet().GEM, 0);
    EXPECT_EQ(record().Ability_Lv.at(0), 0);

    wallet().GEM = Game_Option::kSkillChargePrice - 1;
    options().buy_skill_charge();
    EXPECT_EQ(wallet().GEM, Game_Option::kSkillChargePrice - 1);
}

// The drone comes at the first kill after its interval, never two at a time, and the next interval
// counts only from its launch.
TEST_F(Ads, GemDroneComesAtTheFirstKillAfterItsInterval) {
    open();
    EXPECT_FLOAT_EQ(options().Time_Drone_Make, 300);
    // Puts the clock and its flag back to the start, so the next call stands for a kill before the
    // interval is over and launches nothing.
    options().Time_Drone_Make_Stream = 0;
    options().Bool_Drone_Make_On = false;
    options().Make_Gem_Drone();
    EXPECT_FALSE(options().Drone_Gem_Ob);
    // 299 plus 1.1 s passes the 300 s interval. That only raises the flag; the drone itself comes
    // with the call after it.
    options().Time_Drone_Make_Stream = 299;
    run(1.1);
    EXPECT_TRUE(options().Bool_Drone_Make_On);
    options().Make_Gem_Drone();
    ASSERT_TRUE(options().Drone_Gem_Ob);
    eng::Object* first = options().Drone_Gem_Ob.get();
    // The clock is pushed past the interval again while the first drone is still there.
    options().Time_Drone_Make_Stream = 299.9f;
    run(0.2);
    options().Make_Gem_Drone();
    EXPECT_EQ(options().Drone_Gem_Ob.get(), first) << "never two at a time";
    // The refused launch does not use up the flag, so the waiting drone is not lost.
    EXPECT_TRUE(options().Bool_Drone_Make_On);
}

TEST_F(Ads, GemDroneFiveTimesByVideoDropsThirtyGems) {
    open();
    // Sets the clock to its limit, so a few frames are enough to raise the flag that
    // Make_Gem_Drone() needs.
    options().Time_Drone_Make_Stream = options().Time_Drone_Make;
    run(0.1);
    options().Make_Gem_Drone();
    ASSERT_TRUE(options().Drone_Gem_Ob);
    options().GetGem_Drone_5x();
    options().GetGem_Drone_5x();  // a second tap while it plays
    run(ads::kVideoSeconds + 0.5);
    // Counts dropped objects. Had the second tap got through as well, there would be more than 5.
    EXPECT_EQ(gems_dropped(), 5);
    options().GetGem_Drone_end();  // the plain choice after the video: the drone has dropped already
    run(0.1);
    EXPECT_EQ(gems_dropped(), 5);
}

TEST_F(Ads, WithNoAdsTheDroneWaitsLonger) {
    open();
    record().INAPP.at(4) = 1;
    // The pace is drawn when the panel first runs; a fresh lobby on this record draws it again.
    game->world().load_scene("GamePlay");
    run(1);
    EXPECT_GE(options().Time_Drone_Make, 400);
    EXPECT_LE(options().Time_Drone_Make, 799);
}

TEST_F(Ads, LobbyGemButtonHiddenBelowTheShopLevel) {
    open();
    // One level below the threshold hides the button and the threshold itself shows it. The level
    // is read from the manager, so the test follows a change to it.
    record().playerLevel = Unlock_Lv_Manager::instance->LV_SHOP_BTN - 1;
    options().Check_Video_Btn();
    EXPECT_FALSE(options().OFFER_GEM->active_self());
    record().playerLevel = Unlock_Lv_Manager::instance->LV_SHOP_BTN;
    options().Check_Video_Btn();
    EXPECT_TRUE(options().OFFER_GEM->active_self());
}

// Both banner sizes in the lobby, with the main screen and with a panel open: never over a control.
TEST_F(Ads, BannerKeepsOffEveryControl) {
    for (int smart : {0, 1}) {
        SCOPED_TRACE(smart ? "smart" : "standard");
        // The size preference is set before the start because the banner is already up when open()
        // returns.
        open("{}", false, [smart](app::Game& g) { g.prefs().set_int("ADS_BANNER", smart); });
        ASSERT_TRUE(network().banner_size().has_value());
        EXPECT_EQ(*network().banner_size(), smart ? ads::BannerSize::Smart : ads::BannerSize::Standard);
        for (int panel : {-1, int(GameScript_UI::Shop)}) {
            if (panel >= 0) GameScript_UI::instance->selectbot(panel);
            run(0.5);
            eng::Object* banner = network().banner_object()->find("Banner");
            ASSERT_NE(banner, nullptr);
            ASSERT_TRUE(banner->active());
            const eng::Rect b = banner->need<ui::Widget>().rect();
            // An empty rectangle would overlap nothing and let every check below pass, so the
            // banner first has to have a real width.
            EXPECT_GE(b.w, 200);
            for (eng::Object* root : game->world().roots()) {
                // The banner's own root is left out, since anything inside it would naturally
                // overlap the banner.
                if (root == network().banner_object() || !root->active()) continue;
                for (ui::Button* button : root->get_all_in_children<ui::Button>()) {
                    const eng::Rect r = button->object().need<ui::Widget>().rect();
                    const eng::Rect overlap = r.intersect(b);
                    // Rectangles are apart when their intersection has no width or no height, so
                    // edges that only touch are allowed.
                    EXPECT_TRUE(overlap.w <= 0 || overlap.h <= 0) << button->object().name();
                }
            }
        }
        TearDown();
    }
}

TEST_F(Ads, NoBannerOnLgeDevicesNorWithThePackage) {
    // set_json takes JSON text, so the raw string carries its own quotes to make the model a JSON
    // string.
    open("{}", false, [](app::Game& g) { g.settings().set_json("device_model", R"("LGE-M700")"); });
    EXPECT_TRUE(FullAD_Ingame::instance->Banner_Disable);
    EXPECT_FALSE(network().banner_size().has_value());
    FullAD_Ingame::instance->BannerMake();
    EXPECT_FALSE(network().banner_size().has_value());
    TearDown();

    open("{}", false, [](app::Game& g) { g.settings().set_json("device_model", R"("lge phone")"); });
    EXPECT_TRUE(network().banner_size().has_value()) << "only the first three characters, as reported";
    record().INAPP.at(4) = 1;
    // This banner was made before the package was held. It is removed first so that the check
    // tells whether BannerMake() refuses to make a new one.
    network().destroy_banner();
    FullAD_Ingame::instance->BannerMake();
    EXPECT_FALSE(network().banner_size().has_value());
}

TEST_F(Ads, InterstitialClosesAtOnceAndNotWithThePackage) {
    open();
    auto& keeper = *FullAD_Ingame::instance;
    keeper.RequsetAds();
    run(ads::kLoadSeconds + 0.1);
    ASSERT_TRUE(network().interstitial_ready());
    keeper.ShowAds_new();
    ASSERT_TRUE(network().interstitial_on_screen());
    game->world().find_component<ads::InterstitialScreen>()->object().send(msg::CloseAd);
    run(0.1);
    EXPECT_FALSE(network().interstitial_on_screen());

    record().INAPP.at(4) = 1;
    keeper.RequsetAds();
    run(ads::kLoadSeconds + 0.1);
    // Both ways of showing are tried against an ad that is loaded. That it is still ready
    // afterwards means neither of them used it up.
    keeper.ShowAds_new();
    keeper.ShowAds_Full();
    run(0.2);
    EXPECT_FALSE(network().interstitial_on_screen());
    EXPECT_TRUE(network().interstitial_ready()) << "loads go on with the package";
}

TEST_F(Ads, ShowAdsGateAndItsChance) {
    open();
    auto& keeper = *FullAD_Ingame::instance;
    keeper.ActiveAds = false;
    const int loads = network().interstitial_loads;
    keeper.ShowAds();
    EXPECT_EQ(network().interstitial_loads, loads) << "not even a load while the gate is shut";
    keeper.ActiveAds = true;
    keeper.PersentAds = 99;
    keeper.ShowAds();
    // The gate shuts within the call itself, before any frame runs. The ad then comes up once the
    // load time has passed, without a second call.
    EXPECT_FALSE(keeper.ActiveAds);
    run(ads::kLoadSeconds + 0.2);
    EXPECT_TRUE(network().interstitial_on_screen());
}

}  // namespace
