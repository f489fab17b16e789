// The older consent screen: shown by the device's language unless consent was given there before
// (always in test mode), two pages, one scene load; and the button that goes one of two ways.
#include <gtest/gtest.h>

#include "core/record/record_world.hpp"
#include "engine/clean_log.hpp"
#include "services/consent/policy_main.hpp"

namespace {

class OldConsent : public engtest::CleanLog {
  protected:
    core::test::RecordWorld game;
    int next_loads = 0;

    // Sets the language before the scene opens, then runs one frame, so a test gets the component
    // with its first decision already made. Loads of "Next" are counted, which is how the tests
    // see the screen being left.
    GDPR_Script& open(const std::string& language, bool test_mode = false) {
        game.device().language = language;
        game.add_scene("Next", [this](eng::World&) { ++next_loads; });
        game.add_scene("Old", [test_mode](eng::World& w) {
            auto& o = w.create("Consent");
            auto& g = o.add<GDPR_Script>();
            g.TestMode = test_mode;
            g.NextScene = "Next";
            // The four views are plain child objects; the tests read nothing from them but whether
            // they are active.
            for (auto* view : {&g.UI_NONE, &g.UI_EXIST, &g.UI_GDPR_1, &g.UI_GDPR_2})
                *view = w.create("View", &o).ref();
        });
        game.open_scene("Old");
        game.frames(1);
        return *game.world().find_component<GDPR_Script>();
    }
};

TEST_F(OldConsent, ALanguageOfTheAreaSeesTwoPagesAndLeavesOnce) {
    auto& g = open("de");
    EXPECT_TRUE(g.this_gdpr);
    EXPECT_TRUE(g.UI_EXIST->active_self());
    EXPECT_FALSE(g.UI_NONE->active_self());
    EXPECT_TRUE(g.UI_GDPR_1->active_self());
    EXPECT_FALSE(g.UI_GDPR_2->active_self());
    game.frames(60);
    EXPECT_EQ(next_loads, 0);  // it waits for the player

    // The first accept turns the page and already stores the agreement; the second one loads the
    // next scene.
    g.object().send(msg::toaccept);
    EXPECT_FALSE(g.UI_GDPR_1->active_self());
    EXPECT_TRUE(g.UI_GDPR_2->active_self());
    EXPECT_EQ(game.prefs().get_int(consent::kAgreedOld), 1);
    g.object().send(msg::toaccept_end);
    game.frames(1);
    EXPECT_EQ(next_loads, 1);
}

TEST_F(OldConsent, OthersAndThoseWhoAgreedPassAfterAMoment) {
    struct Case {
        const char* language;
        int agreed;
        bool test_mode, shown;
    };
    // "fr" passes through its stored 1, "en" and "ko" through the language alone. The last case
    // has both reasons to pass, yet test mode shows the screen.
    for (const Case c : {Case{"en", 0, false, false}, Case{"ko", 0, false, false},
                         Case{"fr", 1, false, false}, Case{"en", 1, true, true}}) {
        next_loads = 0;
        game.prefs().set_int(consent::kAgreedOld, c.agreed);
        auto& g = open(c.language, c.test_mode);
        EXPECT_EQ(g.this_gdpr, c.shown) << c.language;
        EXPECT_EQ(g.UI_NONE->active_self(), !c.shown) << c.language;
        // The delay in frames at 60 a second, plus two for rounding and the scene change. A shown
        // screen must still be there after the same wait.
        game.frames(int(Policy_Main::kLeaveDelay * 60) + 2);
        EXPECT_EQ(next_loads, c.shown ? 0 : 1) << c.language;
    }
}

// This button reads `kAgreed`, while the screen above stores its answer under `kAgreedOld`. A
// stored 0 leads to "Ask" and a stored 1 to "Agreed", so the two rounds load each scene once.
TEST_F(OldConsent, TheWayOnDependsOnTheStoredConsent) {
    int asked = 0, agreed = 0;
    game.add_scene("Ask", [&](eng::World&) { ++asked; });
    game.add_scene("Agreed", [&](eng::World&) { ++agreed; });
    game.add_scene("Button", [](eng::World& w) {
        auto& b = w.create("Button").add<GDPR_YET_SCENE>();
        b.NextScne = "Ask";
        b.NextScne_Agreed = "Agreed";
    });
    for (int stored : {0, 1}) {
        game.prefs().set_int(consent::kAgreed, stored);
        game.open_scene("Button");
        game.frames(1);
        GDPR_YET_SCENE::instance->object().send(msg::toscene_go);
        game.frames(1);
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(agreed, 1);
}

}  // namespace
