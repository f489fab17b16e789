// The consent scene's choice of panel by language and network country, the Korean boxes, the
// language it stores, and the way out.
#include <gtest/gtest.h>

#include <string>

#include "core/record/record_world.hpp"
#include "engine/input.hpp"
#include "services/consent/policy_main.hpp"

namespace {

// Each test builds a small consent scene by hand: plain objects stand in for the panels and tick
// boxes and are wired into Policy_Main, which then gets a device language, a country, messages and
// key presses. Results are read from its state fields, from which objects are active, from the
// stored preferences and from the scene's name, where reaching the empty scene "Next" means the
// player got through. Preferences outlive reopen(), so reopening and calling open() again plays a
// restart.
struct Views {
    eng::Object *none, *korean, *data, *main, *exit, *tick0, *tick1;
};

class Consent : public core::test::CoreTest {
  protected:
    core::test::RecordWorld game;
    // Belongs to the open scene, so it is read only while "Consent" is showing; open() sets it
    // anew.
    Policy_Main* policy = nullptr;
    Views v{};

    // Opens the consent scene on a device of this language and network country.
    void open(const std::string& language, const std::string& country) {
        // The device has to be set before the scene opens, because the panel is chosen as the
        // scene starts.
        game.device().language = language;
        game.device().country = country;
        game.add_scene("Next", [](eng::World&) {});
        game.add_scene("Consent", [this](eng::World& w) {
            auto& root = w.create("Consent");
            auto make = [&](const char* name) { return &w.create(name, &root); };
            // The braces fill the fields in order, so these names have to follow the order of the
            // members of Views.
            v = {make("None"), make("Korean"), make("Data"), make("Main"),
                 make("Exit"), make("Tick0"),  make("Tick1")};
            policy = &root.add<Policy_Main>();
            policy->Next_Scene = "Next";
            policy->UI_NONE = v.none;
            policy->UI_CHECKIMG_KOREA = v.korean;
            policy->UI_CHECKING_GDPR = v.data;
            policy->UI_0_ALL = v.main;
            policy->UI_1_EXIT = v.exit;
            // A box's place in this list is the number that tick() sends.
            policy->OB_CHECK_BTN_KOR = {v.tick0->ref(), v.tick1->ref()};
        });
        game.open_scene("Consent");
        // One frame lets the component start, so the panel is chosen and the language stored when
        // open() returns.
        game.frames(1);
    }
    int pref(const char* key) { return game.prefs().get_int(key); }
    void send(const eng::Message<>& m) { policy->object().send(m); }
    void tick(int box) { policy->object().send(msg::btn_korea_check, box); }
    const std::string& scene() { return game.world().scene_name(); }
};

struct Case {
    const char* language;
    const char* country;
    // 0 is no panel, 1 the Korean boxes and 2 the data panel.
    int shown;  // the panel first shown, as Policy_Main::State_Policy
    int language_index;
};

TEST_F(Consent, TheDeviceDecidesThePanelAndTheStoredLanguage) {
    // Korean wins over the country: "ko" in "DE" still gets panel 1. A country counts as "DE" or
    // "de" but not as "De" or "DEU", and a language without an index of its own, such as "fr",
    // stores 0.
    const Case cases[] = {
        {"en", "", 0, 0},   {"en", "US", 0, 0}, {"ko", "KR", 1, 1},  {"ko", "DE", 1, 1}, {"de", "DE", 2, 9},
        {"en", "de", 2, 0}, {"en", "De", 0, 0}, {"en", "DEU", 0, 0}, {"fr", "FR", 2, 0}, {"ru", "GB", 2, 6},
        {"es", "no", 2, 0}, {"ja", "JP", 0, 2}, {"pt", "BR", 0, 8},  {"en", "CH", 0, 0}, {"Korean", "", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " / " + c.country);
        game.reopen();
        // Preferences survive reopen(), so consent stored by one row would let the next row pass
        // without its panel.
        for (const char* key : {consent::kAgreed, consent::kShownDataProtection})
            game.prefs().set_int(key, 0);
        open(c.language, c.country);
        EXPECT_EQ(policy->State_Policy, c.shown);
        EXPECT_EQ(pref("Language"), c.language_index);
        EXPECT_EQ(v.none->active_self(), c.shown == 0);
        EXPECT_EQ(v.korean->active_self(), c.shown == 1);
        EXPECT_EQ(v.data->active_self(), c.shown == 2);
        // The mark is written when the data panel is shown, before the player answers.
        EXPECT_EQ(pref(consent::kShownDataProtection), c.shown == 2 ? 1 : 0);
        // Nothing to ask: the scene leaves after its short wait, with consent stored.
        game.frames(15);
        EXPECT_EQ(scene() == "Next", c.shown == 0);
        EXPECT_EQ(pref(consent::kAgreed), c.shown == 0 ? 1 : 0);
    }
}

TEST_F(Consent, StoredConsentPassesButTheLanguageIsStillWritten) {
    game.prefs().set_int(consent::kAgreed, 1);
    // Without the stored consent this device would get the data panel, as the table above shows.
    open("de", "DE");
    EXPECT_EQ(pref("Language"), 9);
    EXPECT_EQ(policy->State_Policy, 0);
    // Brackets the wait: the scene is still there after 10 more frames and gone 5 later.
    game.frames(10);
    EXPECT_EQ(scene(), "Consent");
    game.frames(5);
    EXPECT_EQ(scene(), "Next");
    EXPECT_EQ(pref(consent::kShownDataProtection), 0);
}

TEST_F(Consent, BothKoreanBoxesAgreeAndLeaveInKorea) {
    open("ko", "KR");
    tick(0);
    EXPECT_TRUE(v.tick0->active_self());
    EXPECT_FALSE(v.tick1->active_self());
    tick(0);  // a box unticks while the other is not ticked
    EXPECT_FALSE(v.tick0->active_self());
    tick(1);
    // Longer than the scene's wait, so a single ticked box does not start the way out.
    game.frames(20);
    EXPECT_EQ(scene(), "Consent");
    EXPECT_EQ(pref(consent::kAgreedKorea), 0);
    tick(0);
    // The second tick stores both answers at once, before any frame runs, as Korea calls for no
    // data panel.
    EXPECT_EQ(pref(consent::kAgreedKorea), 1);
    EXPECT_EQ(pref(consent::kAgreed), 1);
    EXPECT_EQ(pref(consent::kShownDataProtection), 0);
    game.frames(15);
    EXPECT_EQ(scene(), "Next");
}

TEST_F(Consent, AKoreanPlayerInTheEuReadsTheDataPanelNextAlsoAfterARestart) {
    open("ko", "FR");
    tick(0);
    tick(1);
    // The same two ticks as in Korea, but with "FR" the data panel follows and the general consent
    // stays unset until it is answered.
    EXPECT_EQ(policy->State_Policy, 2);
    EXPECT_TRUE(v.data->active_self());
    EXPECT_EQ(pref(consent::kAgreed), 0);
    // Quitting here keeps the Korean answer: the next launch goes straight to the data panel.
    game.reopen();
    open("ko", "FR");
    EXPECT_EQ(policy->State_Policy, 2);
    send(msg::tonext);
    EXPECT_EQ(pref(consent::kAgreed), 1);
    game.frames(15);
    EXPECT_EQ(scene(), "Next");
}

TEST_F(Consent, TheBackKeyAndButtonsSwitchTheExitDialog) {
    open("de", "AT");
    auto& input = game.world().service<eng::Input>();
    input.key_down(eng::Key::Back);
    game.frames(1);
    EXPECT_FALSE(v.main->active_self());
    EXPECT_TRUE(v.exit->active_self());
    // Without the release the second key_down would not be a fresh press.
    input.key_up(eng::Key::Back);
    input.key_down(eng::Key::Back);
    game.frames(1);
    EXPECT_TRUE(v.main->active_self());
    EXPECT_FALSE(v.exit->active_self());
    send(msg::tox);  // only closes an open dialog
    EXPECT_EQ(policy->State_All, 0);
    send(msg::toexit);
    // Asking twice leaves the dialog open: the message sets the state, while the Back key switches
    // it.
    send(msg::toexit);
    EXPECT_EQ(policy->State_All, 1);
    send(msg::tox);
    EXPECT_EQ(policy->State_All, 0);
    send(msg::toquit);
    EXPECT_TRUE(game.world().quit_requested());
    // Quitting stores no consent, so the next launch has to ask again.
    EXPECT_EQ(pref(consent::kAgreed), 0);
}

TEST(ConsentArea, OnlyTwoLettersOfOneCaseMatch) {
    EXPECT_TRUE(consent::in_data_protection_area("gb"));
    EXPECT_TRUE(consent::in_data_protection_area("LI"));
    EXPECT_FALSE(consent::in_data_protection_area("Gb"));
    EXPECT_FALSE(consent::in_data_protection_area("gbr"));
    EXPECT_FALSE(consent::in_data_protection_area(""));
    EXPECT_FALSE(consent::in_data_protection_area("ch"));
    // Both a language's full name and its two-letter code are accepted.
    EXPECT_TRUE(consent::old_screen_language("Letzebuergesch"));
    EXPECT_TRUE(consent::old_screen_language("sv"));
    EXPECT_FALSE(consent::old_screen_language("en"));
}

}  // namespace
