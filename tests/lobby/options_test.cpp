// The options panel: the frame settings and their effect keys, the switches, the cloud save and load
// through the real game-services client (a snapshot that does not read changes nothing), the
// tutorial's one opening, and the comic players' page counts, timing and single scene load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "lobby/cloud_support.hpp"
#include "lobby/comic/comic_script.hpp"
#include "lobby/options/game_option.hpp"
#include "lobby/tutorial/lobby_tutorial.hpp"
#include "services/social_manager.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

// Writes each request down as text with its arguments, so one comparison checks which screens were
// asked for, how often and in what order. No request is answered: a test plays the player's part
// through SocialManager.
class FakeScreens : public SocialScreens {
  public:
    std::vector<std::string> calls;
    void Open_SignIn() override { calls.push_back("sign-in"); }
    void Open_Leaderboard(int b) override { calls.push_back("board " + std::to_string(b)); }
    void Open_Achievements() override { calls.push_back("achievements"); }
    void Open_Saved_Games(int n, const std::string& title) override {
        calls.push_back("saved " + std::to_string(n) + " " + title);
    }
    void Notice_Unlock(int) override {}
};

using cloudtest::shown;

class Options : public cloudtest::CloudWorld {
  protected:
    Options() : CloudWorld("lw-options-") {}
    void SetUp() override {
        CloudWorld::SetUp();
        // Marks the tutorial as already seen, so that it stays out of the other tests; the
        // tutorial's own test sets the key back to 0.
        game.prefs().set_int("Tutorial", 1);
    }

    // The panel with the client, interface feedback and frame manager beside it; the lobby scene
    // the panel reloads is an empty one that counts its loads.
    void boot(const std::string& signed_in_as = "") {
        game.settings().set_json("signed_in_as", "\"" + signed_in_as + "\"");
        game.add_scene("GamePlay", [this](eng::World& w) {
            ++lobby_loads;
            build(w);
        });
        game.open_scene("GamePlay");
        // The opening itself counted as a load, so the count restarts here and shows only the
        // reloads that the panel asks for.
        lobby_loads = 0;
        game.frames(2);
    }
    void build(eng::World& w) {
        add_services<FakeScreens>(w, "GamePlay").SFX_Success = {"levelup"};
        auto& o = w.create("Game_Option");
        auto& opt = o.add<Game_Option>();
        // One image for each switch, in slot order: the tests index this list with the Game_Option
        // switch constants.
        for (int i = 0; i < Game_Option::kSwitches; ++i)
            opt.Sprite_ONOFF.push_back(&w.create("Switch", &o).add<ui::Image>("Btn_Off"));
        // One object in each effect list is enough to see it switched. The Alpha and Plain objects
        // are alternatives, and exactly one of them should be active after a frame setting is
        // chosen.
        opt.Effect_Bg.push_back(w.create("Bg", &o).ref());
        opt.Effect_Wexli_Alpha_Ef.push_back(w.create("Alpha", &o).ref());
        opt.Effect_Wexli_Alpha_Ef_off.push_back(w.create("Plain", &o).ref());
        opt.Label_UserId = &w.create("Id", &o).add<ui::Label>();
        opt.Label_Banner = &w.create("Banner", &o).add<ui::Label>();
    }
    // Fetched through the instance at each call, since a reload of the lobby builds a new panel
    // and a kept reference would point to the old one.
    Game_Option& options() { return *Game_Option::instance; }
    FakeScreens& screens() { return CloudWorld::screens<FakeScreens>(); }
    int pref(const char* key) { return game.prefs().get_int(key); }
    void press(const eng::Message<>& m) {
        options().object().send(m);
        game.frames(3);  // the client answers on a later frame
    }

    int lobby_loads = 0;
};

TEST_F(Options, FrameSettingsWriteTheEffectKeysAndShowTheEffects) {
    boot();
    struct Case {
        // Expected values of effect2d_on and effectwexli_on. Both read against their names: 1 in
        // the first hides the background effects, 1 in the second swaps the alpha effect for the
        // plain one.
        int set, fps, extra_off, plain;
    };
    // Setting 0 keeps everything at 60 frames, 1 gives up only the alpha effect, and 2 also hides
    // the background and halves the rate to 30.
    for (const Case& c : {Case{0, 60, 0, 0}, Case{1, 60, 0, 1}, Case{2, 30, 1, 1}}) {
        options().Btn_Fps(c.set);
        EXPECT_EQ(game.world().time().target_fps, c.fps) << c.set;
        EXPECT_EQ(pref("effect2d_on"), c.extra_off) << c.set;
        EXPECT_EQ(pref("effectwexli_on"), c.plain) << c.set;
        EXPECT_EQ(options().Effect_Bg[0]->active_self(), c.extra_off == 0) << c.set;
        EXPECT_EQ(options().Effect_Wexli_Alpha_Ef[0]->active_self(), c.plain == 0) << c.set;
        EXPECT_EQ(options().Effect_Wexli_Alpha_Ef_off[0]->active_self(), c.plain == 1) << c.set;
    }
    // An unknown setting leaves the keys and the rate.
    options().Btn_Fps(7);
    // The last valid choice was setting 2, so its 30 frames and its key of 1 must still stand.
    EXPECT_EQ(game.world().time().target_fps, 30);
    EXPECT_EQ(pref("effect2d_on"), 1);

    // The extra-effects switch changes its sprite at once, the effects only at the next choice.
    options().Btn_Fps(1);
    // Setting 1 left effect2d_on at 0 with the background showing. The press turns the key to 1,
    // which means off, so the sprite becomes Btn_Off while the object stays active.
    options().object().send(msg::Btn_Effect_2d);
    EXPECT_EQ(pref("effect2d_on"), 1);
    EXPECT_EQ(options().Sprite_ONOFF[Game_Option::Effects2d]->sprite, "Btn_Off");
    EXPECT_TRUE(options().Effect_Bg[0]->active_self());
}

TEST_F(Options, SwitchesToggleTheirKeyAndSprite) {
    boot();
    struct Case {
        eng::Message<> button;
        const char* key;
        int slot;
        // The sprite while the key is 1. The first three keys store "off", so 1 shows Btn_Off;
        // DRAW_OPTION stores "on", so 1 shows Btn_On.
        const char* sprite_when_set;
    };
    const Case cases[] = {{msg::Btn_DT, "texton1", Game_Option::DamageNumbers, "Btn_Off"},
                          {msg::Btn_BGM, "bgmoff", Game_Option::Music, "Btn_Off"},
                          {msg::Btn_EFFECTSOUND, "effectoff", Game_Option::Sounds, "Btn_Off"},
                          {msg::Btn_skip_skinmix, "DRAW_OPTION", Game_Option::FastMix, "Btn_On"}};
    // Each switch is pressed twice, taking its key from 0 to 1 and back. The second sprite check
    // catches a switch whose picture does not follow its key back.
    for (const Case& c : cases) {
        options().object().send(c.button);
        EXPECT_EQ(pref(c.key), 1) << c.key;
        EXPECT_EQ(options().Sprite_ONOFF[std::size_t(c.slot)]->sprite, c.sprite_when_set) << c.key;
        options().object().send(c.button);
        EXPECT_EQ(pref(c.key), 0) << c.key;
        EXPECT_NE(options().Sprite_ONOFF[std::size_t(c.slot)]->sprite, c.sprite_when_set) << c.key;
    }
    // The banner's switch names the type.
    options().object().send(msg::toadsbanner);
    // The label counts from one and the key from zero: key 1 is TYPE 2, key 0 is TYPE 1.
    EXPECT_EQ(pref("ADS_BANNER"), 1);
    EXPECT_EQ(options().Label_Banner->text, "TYPE 2");
    options().object().send(msg::toadsbanner);
    EXPECT_EQ(options().Label_Banner->text, "TYPE 1");
}

TEST_F(Options, SignedOutTheCloudButtonsAskForTheSignInAndKeepTheConfirmation) {
    boot();
    // Opens the save confirmation first, so the test can see that being sent to the sign-in does
    // not close it.
    options().object().send(msg::to_s_save);
    press(msg::tosave);
    press(msg::toload);
    press(msg::toachieve);
    EXPECT_EQ(screens().calls, (std::vector<std::string>{"sign-in", "sign-in", "sign-in"}));
    EXPECT_EQ(options().overlay(), Game_Option::SaveCheck);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Options, ASaveLoadsBackAndReplacesTheRecord) {
    boot("Anna");
    core::record().gem = 321;
    options().object().send(msg::to_s_save);
    press(msg::tosave);
    EXPECT_EQ(shown, (std::vector<std::string>{"Data Save(Complete)"}));
    EXPECT_EQ(options().overlay(), Game_Option::Normal);

    // Spoils the value after the save, so that only a real load can bring 321 back.
    core::record().gem = 5;
    options().object().send(msg::to_s_load);
    press(msg::toload);
    EXPECT_EQ(core::record().gem, 321);
    EXPECT_EQ(shown.back(), "Data Load(Complete)");
    // The lobby comes back once the message has been read.
    EXPECT_EQ(lobby_loads, 0);
    game.frames(int(Game_Option::kReloadDelay * 60) + 2);
    EXPECT_EQ(lobby_loads, 1);

    // From the list, the picked entry's name does not matter: the one snapshot loads.
    Game_Option::instance->object().send(msg::toload_new);
    // The list screen is asked for at most five entries under this title; nothing loads until an
    // entry is picked.
    EXPECT_EQ(screens().calls.back(), "saved 5 Your Saved Games!");
    SocialManager::instance->Pick_Saved_Game("something else");
    // Four frames for the client's answer, then the reload delay in frames and two to spare.
    game.frames(4 + int(Game_Option::kReloadDelay * 60) + 2);
    EXPECT_EQ(lobby_loads, 2);
    EXPECT_EQ(core::record().gem, 321);
}

TEST_F(Options, ASnapshotThatDoesNotReadChangesNothing) {
    boot("Anna");
    core::SnapshotSave bad;
    // The unreadable text is stored under the record's own snapshot name and through the real
    // client, so the load finds it and fails only when reading it.
    bad.name = DataManager::kSnapshotName;
    bad.data = "not an encrypted record";
    SocialManager::instance->Save_Snapshot(bad);
    game.frames(3);
    // Drops whatever the planted save reported, so the list below holds the load's message alone.
    shown.clear();
    core::record().gem = 77;
    eng::log::allow("cloud load");
    options().object().send(msg::to_s_load);
    press(msg::toload);
    EXPECT_EQ(shown, (std::vector<std::string>{"Load_Error"}));
    EXPECT_EQ(core::record().gem, 77);
    EXPECT_EQ(options().overlay(), Game_Option::Normal);
    EXPECT_EQ(lobby_loads, 0);

    // An empty text takes nothing, but the lobby still comes back.
    options().loadend("");
    // Unlike the older lobby, which answers an empty text with its no-save message, this panel
    // reports a complete load and reloads, with the record untouched.
    EXPECT_EQ(shown.back(), "Data Load(Complete)");
    game.frames(int(Game_Option::kReloadDelay * 60) + 2);
    EXPECT_EQ(lobby_loads, 1);
    EXPECT_EQ(core::record().gem, 77);

    // A profile without a snapshot says so.
    SocialManager::instance->Sign_In_As("Bert");
    shown.clear();
    press(msg::toload);
    EXPECT_EQ(shown, (std::vector<std::string>{"None_Data_Error"}));
}

TEST_F(Options, TheTutorialOpensOncePerInstallation) {
    game.prefs().set_int("Tutorial", 0);
    // Builds its own scene instead of calling boot(), because the tutorial must stand beside the
    // panel when the scene first starts.
    game.add_scene("GamePlay", [&](eng::World& w) {
        build(w);
        auto& t = w.create("Tutorial").add<Lobby_Tutorial>();
        // The number of pages pushed here is the total that the label shows.
        for (int i = 0; i < 3; ++i) t.UI_INVEN_TUTORIAL.push_back(w.create("Page", &t.object()).ref());
        t.BTN_END = w.create("End", &t.object()).ref();
        t.BTN_RIGHT = w.create("Right", &t.object()).ref();
        t.BTN_LEFT = w.create("Left", &t.object()).ref();
        t.Label_Number = &t.object().add<ui::Label>();
    });
    game.open_scene("GamePlay");
    game.frames(3);
    Lobby_Tutorial& t = *Lobby_Tutorial::instance;
    // The key is already set while the first page shows, so a tutorial left halfway does not open
    // again.
    EXPECT_EQ(pref("Tutorial"), 1);
    EXPECT_EQ(t.Label_Number->text, "( 1 / 3 )");
    EXPECT_TRUE(t.BTN_RIGHT->active_self());
    EXPECT_FALSE(t.BTN_LEFT->active_self());
    EXPECT_FALSE(t.BTN_END->active_self());
    // The first two presses go from page 1 to page 3. The third has nowhere to go and must neither
    // wrap round nor run past the list.
    t.object().send(msg::toright);
    t.object().send(msg::toright);
    t.object().send(msg::toright);  // past the last page: stays
    EXPECT_EQ(t.Label_Number->text, "( 3 / 3 )");
    EXPECT_FALSE(t.BTN_RIGHT->active_self());
    EXPECT_TRUE(t.BTN_LEFT->active_self());
    EXPECT_TRUE(t.BTN_END->active_self());
    EXPECT_TRUE(t.UI_INVEN_TUTORIAL[2]->active_self());
    EXPECT_FALSE(t.UI_INVEN_TUTORIAL[0]->active_self());
    t.object().send(msg::toend);
    EXPECT_EQ(t.State_TutorialNumber, 0);
}

// A timed comic of three pages at 2, 2 and 2 s and 1 s in the dark loads its next scene after 7 s;
// skipped twice, it loads it once.
TEST_F(Options, TheTimedComicEndsOnceOnTimeOrOnSkip) {
    int next_loads = 0;
    game.add_scene("Next", [&](eng::World&) { ++next_loads; });
    auto comic = [](eng::World& w) {
        auto& c = w.create("Comic").add<Comic_Script2>();
        c.NextScene = "Next";
        for (int i = 0; i < 3; ++i) c.UI_INVEN_TUTORIAL.push_back(w.create("Page", &c.object()).ref());
        // One entry more than there are pages: the last is the time in the dark before the next
        // scene, so 2 + 2 + 2 + 1 makes 7 s.
        c.WaitNextTime = {2, 2, 2, 1};
    };
    game.add_scene("Comic", comic);
    game.open_scene("Comic");
    // 414 frames are 6.9 s, just short of the end; the 12 after them reach 7.1 s, so the load must
    // fall between the two checks.
    game.frames(int(6.9 * 60));
    EXPECT_EQ(next_loads, 0);
    game.frames(12);
    EXPECT_EQ(next_loads, 1);

    game.open_scene("Comic");
    // Half a second in, the comic is still on its first page when it is skipped.
    game.frames(30);
    auto* c = game.world().find_component<Comic_Script2>();
    c->object().send(msg::toend);
    c->object().send(msg::toend);
    // Eight seconds outlast the whole comic, so a page clock still running after the skip would
    // add a third load. The expected 2 is one load from each run.
    game.frames(60 * 8);
    EXPECT_EQ(next_loads, 2);
}

}  // namespace
