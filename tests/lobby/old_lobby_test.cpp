// The older lobby: one view at a time and the back key's walk through them, the cloud save and
// load through the real game-services client with their failures, the switches and language, and
// the rooms it opens and that lead back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "lobby/cloud_support.hpp"
#include "lobby/old_lobby/lobby_script.hpp"
#include "services/social_manager.hpp"
#include "ui/image.hpp"

namespace {

// Stands in for the game-services screens. A sign-in request only raises the count and signs
// nobody in, so a test that wants a signed-in player has to boot with a name or call Sign_In_As
// itself.
class SignInCounter : public SocialScreens {
  public:
    int sign_ins = 0;
    std::vector<std::string> opened;
    void Open_SignIn() override { ++sign_ins; }
    void Open_Leaderboard(int) override { opened.push_back("boards"); }
    void Open_Achievements() override { opened.push_back("achievements"); }
    void Open_Saved_Games(int, const std::string&) override {}
    void Notice_Unlock(int) override {}
};

using cloudtest::shown;

class OldLobby : public cloudtest::CloudWorld {
  protected:
    OldLobby() : CloudWorld("lw-old-lobby-") {}
    void SetUp() override {
        CloudWorld::SetUp();
        eng::Audio::set_asset_dir(std::string(LW_ASSET_DIR));
    }

    // The lobby with its nine views, the client and the interface feedback; every scene it may
    // load counts its loads.
    void boot(const std::string& signed_in_as = "") {
        // The setting holds JSON text, so the name carries its own quotes; an empty name becomes a
        // quoted empty string and leaves the player signed out. It is written before the scene
        // opens, because the client is built with the scene.
        game.settings().set_json("signed_in_as", "\"" + signed_in_as + "\"");
        // The builder runs at every load of the scene, so a reload both raises the count and
        // replaces the lobby with a new one.
        game.add_scene(Lobby_Script::kScene, [this](eng::World& w) {
            ++loads[Lobby_Script::kScene];
            build(w);
        });
        // The page name is captured by value: the builder runs long after this loop variable is
        // gone.
        for (const char* page : Lobby_Script::kPageScenes)
            game.add_scene(page, [this, page](eng::World& w) {
                ++loads[page];
                w.create("Page").add<Lobby_Page>();
            });
        game.open_scene(Lobby_Script::kScene);
        // Opening the scene above already counted one load. Clearing here makes the tests count
        // only the loads that the lobby itself causes.
        loads.clear();
        game.frames(2);
    }
    void build(eng::World& w) {
        add_services<SignInCounter>(w, Lobby_Script::kScene);
        auto& o = w.create("Lobby");
        auto& lobby = o.add<Lobby_Script>();
        // The list holds pointers to the lobby's own fields, so each pass stores a separate new
        // child object in the lobby.
        for (auto* view :
             {&lobby.UI_NORMAL, &lobby.UI_OPTION, &lobby.UI_SERVICES, &lobby.UI_REVIEW, &lobby.UI_EXIT,
              &lobby.UI_Loading, &lobby.UI_R_SAVE, &lobby.UI_R_LOAD, &lobby.UI_INFOR})
            *view = w.create("View", &o).ref();
        // These starting names differ in case from the BTN_ON and BTN_OFF that the tests expect,
        // so a match proves that the lobby set the sprite itself.
        lobby.SPRITE_BGM = &w.create("Music", &o).add<ui::Image>("Btn_On");
        lobby.SPRITE_EFFECT = &w.create("Sound", &o).add<ui::Image>("Btn_On");
    }
    // Looked up afresh at each call, since a reload replaces the component. Call it only while the
    // lobby scene is open: the result is dereferenced unchecked.
    Lobby_Script& lobby() { return *game.world().find_component<Lobby_Script>(); }
    SignInCounter& screens() { return CloudWorld::screens<SignInCounter>(); }
    void send(const eng::Message<>& m) {
        lobby().object().send(m);
        game.frames(3);  // the client answers on a later frame
    }
    // Press and release each get a frame of their own, so two calls in a row count as two separate
    // presses.
    void back() {
        game.world().service<eng::Input>().key_down(eng::Key::Back);
        game.frames(1);
        game.world().service<eng::Input>().key_up(eng::Key::Back);
        game.frames(1);
    }
    // Returns every active view, not just the first, so a comparison with a one-element list also
    // fails when two views show together.
    std::vector<int> shown_views() {
        std::vector<int> on;
        const auto& l = lobby();
        // The position in this array is compared with the lobby's state number, so the order must
        // follow the states and there must be kStates entries.
        const eng::Ref<eng::Object>* views[] = {&l.UI_NORMAL, &l.UI_OPTION, &l.UI_SERVICES,
                                                &l.UI_REVIEW, &l.UI_EXIT,   &l.UI_Loading,
                                                &l.UI_R_SAVE, &l.UI_R_LOAD, &l.UI_INFOR};
        for (int i = 0; i < Lobby_Script::kStates; ++i)
            if ((*views[i])->active_self()) on.push_back(i);
        return on;
    }

    // Keyed by scene name. Reading a scene that was never loaded since the clear yields 0.
    std::map<std::string, int> loads;
};

TEST_F(OldLobby, OneViewShowsAndTheBackKeyWalksThem) {
    boot();
    EXPECT_EQ(shown_views(), std::vector<int>{Lobby_Script::Normal});
    struct Case {
        // An after_back of 0 is the main view, the first entry in shown_views().
        int from, after_back;
    };
    // The waiting view and the two confirmations hold; every other view goes back to the main one,
    // and the main one opens the exit dialog.
    for (const Case c : {Case{Lobby_Script::Normal, Lobby_Script::Exit}, Case{Lobby_Script::Option, 0},
                         Case{Lobby_Script::Services, 0}, Case{Lobby_Script::Review, 0},
                         Case{Lobby_Script::Exit, 0}, Case{Lobby_Script::Loading, Lobby_Script::Loading},
                         Case{Lobby_Script::R_Save, Lobby_Script::R_Save},
                         Case{Lobby_Script::R_Load, Lobby_Script::R_Load}, Case{Lobby_Script::Infor, 0}}) {
        // The view is set directly, so no case depends on where the one before it ended; the
        // Loading case, for one, leaves the lobby on the waiting view.
        lobby().Btn_Lobby_(c.from);
        game.frames(1);
        EXPECT_EQ(shown_views(), std::vector<int>{c.from});
        back();
        EXPECT_EQ(lobby().Lobby_State, c.after_back) << c.from;
        EXPECT_EQ(shown_views(), std::vector<int>{c.after_back}) << c.from;
    }
    // The last case ended on the main view, so the two presses go from Normal to Exit and back to
    // Normal.
    lobby().tox();
    back();
    back();  // opened and closed again
    EXPECT_EQ(lobby().Lobby_State, Lobby_Script::Normal);
    // kStates is one past the last view, the smallest number that must be refused.
    EXPECT_THROW(lobby().Btn_Lobby_(Lobby_Script::kStates), std::out_of_range);
}

TEST_F(OldLobby, CloudSaveAndLoadNeedASignInAndComeBackToTheMainView) {
    boot();
    send(msg::tosave);
    send(msg::toload);
    send(msg::toachieve);
    EXPECT_EQ(screens().sign_ins, 3);
    EXPECT_EQ(lobby().Lobby_State, Lobby_Script::Normal);  // the player presses again once signed in
    EXPECT_TRUE(shown.empty());

    SocialManager::instance->Sign_In_As("Anna");
    core::record().gem = 321;
    // Sent without the helper, whose three frames would let the client answer before the waiting
    // view could be checked.
    lobby().object().send(msg::tosave);
    EXPECT_EQ(lobby().Lobby_State, Lobby_Script::Loading);
    game.frames(3);
    EXPECT_EQ(shown, (std::vector<std::string>{Lobby_Script::kSaveDone}));
    EXPECT_EQ(lobby().Lobby_State, Lobby_Script::Normal);

    // The record is changed after the save, so the 321 below can only come from the snapshot.
    core::record().gem = 5;
    send(msg::toload);
    EXPECT_EQ(core::record().gem, 321);
    EXPECT_EQ(shown.back(), Lobby_Script::kLoadDone);
    EXPECT_EQ(loads[Lobby_Script::kScene], 0);  // the message is read first
    // The delay is turned into frames at 60 a second, with two more to cover rounding and the
    // scene change.
    game.frames(int(Lobby_Script::kReloadDelay * 60) + 2);
    EXPECT_EQ(loads[Lobby_Script::kScene], 1);
}

// Failures leave the waiting view, which ignores the back key, with a message; a load that did not
// take is never reported complete and reloads nothing.
TEST_F(OldLobby, FailedSavesAndLoadsSaySoAndReturnToTheMainView) {
    boot("Anna");
    core::record().gem = 77;
    eng::log::allow("older lobby");
    struct Case {
        // Each answer is sent straight to the lobby, so a failure can be played without making the
        // client fail. An unreadable text must read as a failed load, an empty one as no save at
        // all.
        std::function<void(Lobby_Script&)> answer;
        const char* said;
    };
    const Case cases[] = {
        {[](Lobby_Script& l) { l.object().send(msg::saveend_error); }, Lobby_Script::kSaveFailed},
        {[](Lobby_Script& l) { l.object().send(msg::loadend_error_2); }, Lobby_Script::kLoadFailed},
        {[](Lobby_Script& l) { l.object().send(msg::loadend_error); }, Lobby_Script::kLoadNone},
        {[](Lobby_Script& l) { l.object().send(msg::loadend, std::string("not an encrypted record")); },
         Lobby_Script::kLoadFailed},
        {[](Lobby_Script& l) { l.object().send(msg::loadend, std::string()); }, Lobby_Script::kLoadNone},
    };
    for (const Case& c : cases) {
        shown.clear();
        // Puts the lobby where a pending request would leave it, so the return to Normal is really
        // tested.
        lobby().Btn_Lobby_(Lobby_Script::Loading);
        c.answer(lobby());
        EXPECT_EQ(shown, std::vector<std::string>{c.said}) << c.said;
        EXPECT_EQ(lobby().Lobby_State, Lobby_Script::Normal) << c.said;
    }
    // Waits past the reload delay, so a reload wrongly scheduled by any of the five cases would be
    // counted by now.
    game.frames(int(Lobby_Script::kReloadDelay * 60) + 10);
    EXPECT_EQ(loads[Lobby_Script::kScene], 0);
    EXPECT_EQ(core::record().gem, 77);

    // A profile without a snapshot, through the real client.
    shown.clear();
    send(msg::toload);
    EXPECT_EQ(shown, std::vector<std::string>{Lobby_Script::kLoadNone});
}

TEST_F(OldLobby, SwitchesAndLanguage) {
    boot();
    send(msg::BTN_BGM);
    EXPECT_EQ(game.prefs().get_int("bgmoff"), 1);
    EXPECT_EQ(lobby().SPRITE_BGM->sprite, "BTN_OFF");
    EXPECT_EQ(lobby().SPRITE_EFFECT->sprite, "BTN_ON");
    // Both keys are "off" flags: music goes 0, 1, 0 over its two presses and ends on, while the
    // sounds are pressed once and end at 1, off.
    send(msg::BTN_EFFECT);
    send(msg::BTN_BGM);
    EXPECT_EQ(game.prefs().get_int("bgmoff"), 0);
    EXPECT_EQ(game.prefs().get_int("effectoff"), 1);
    EXPECT_EQ(lobby().SPRITE_BGM->sprite, "BTN_ON");
    EXPECT_EQ(lobby().SPRITE_EFFECT->sprite, "BTN_OFF");

    lobby().BTN_LANGUAGE(Lobby_Script::kLanguages);  // no such language: nothing happens
    game.frames(1);
    EXPECT_EQ(loads[Lobby_Script::kScene], 0);
    lobby().object().send(msg::BTN_LANGUAGE, 9);
    EXPECT_EQ(game.prefs().get_int("Language"), 9);
    game.frames(1);
    EXPECT_EQ(loads[Lobby_Script::kScene], 1);
}

TEST_F(OldLobby, RoomsOpenTheirScenesAndLeadBackOnce) {
    boot();
    // The order must match kPageScenes, because the loop pairs button and scene by index.
    const eng::Message<> rooms[] = {msg::toweapon, msg::tochar,    msg::toplay,
                                    msg::tomine,   msg::toupgrade, msg::toarmor};
    for (std::size_t i = 0; i < std::size(rooms); ++i) {
        lobby().object().send(rooms[i]);
        game.frames(1);
        const std::string page = Lobby_Script::kPageScenes[i];
        EXPECT_EQ(game.world().scene_name(), page);
        auto* p = game.world().find_component<Lobby_Page>();
        // Two calls and a back press fall within one frame and must still cause a single load. The
        // count grows by one per room, so it is 3 after the third.
        p->tolobby();
        p->tolobby();
        game.world().service<eng::Input>().key_down(eng::Key::Back);
        game.frames(1);
        game.world().service<eng::Input>().key_up(eng::Key::Back);
        EXPECT_EQ(game.world().scene_name(), Lobby_Script::kScene);
        EXPECT_EQ(loads[Lobby_Script::kScene], int(i) + 1) << page;
        game.frames(2);
    }
}

}  // namespace
