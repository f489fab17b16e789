// The debug log's five lines, the sheet test's address and offline path, the demo characters'
// jump, knock-out and attack rules on real bodies, and the frame animator and slash effects.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "core/record/record_world.hpp"
#include "engine/animation.hpp"
#include "engine/camera.hpp"
#include "engine/clean_log.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "platform/web.hpp"
#include "services/debug/debug_tools.hpp"
#include "services/debug/demo_characters.hpp"
#include "services/debug/effect_scripts.hpp"
#include "services/loopback_server.hpp"
#include "ui/image.hpp"

namespace {

using Debug = engtest::CleanLog;

TEST_F(Debug, TheLogKeepsTheNewestFiveStampedLinesShownOrNot) {
    eng::World w;
    auto& log = w.create("Debug").add<DebugManager>();
    w.frame(1 / 60.0);
    for (int i = 1; i <= 6; ++i) log.GetData("line " + std::to_string(i));
    EXPECT_EQ(DebugManager::instance.get(), &log);
    const std::regex stamped(R"(\(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\) line 6)");
    EXPECT_TRUE(std::regex_match(log.DebugText[0], stamped)) << log.DebugText[0];
    EXPECT_NE(log.DebugText[4].find("line 2"), std::string::npos);  // line 1 dropped
    // Kept while hidden; shown when test mode comes on.
    auto* lines = w.find("Debug Log");
    EXPECT_EQ(lines, nullptr);  // an inactive object is not found
    log.TestMode = true;
    w.frame(1 / 60.0);
    ASSERT_NE(w.find("Debug Log"), nullptr);

    // A scene change takes the lines and the instance with it.
    w.add_scene("A", [](eng::World& s) { s.create("Debug").add<DebugManager>().TestMode = true; });
    w.add_scene("B", [](eng::World&) {});
    w.open_scene("A");
    w.frame(1 / 60.0);
    w.open_scene("B");
    w.frame(1 / 60.0);
    EXPECT_EQ(w.find("Debug Log"), nullptr);
    EXPECT_FALSE(DebugManager::instance);
}

TEST_F(Debug, TheSheetTestEscapesItsIdAndStaysOfflineWithoutAHost) {
    EXPECT_EQ(Test_Sheetdown::Address("http://127.0.0.1:9/", "a b/c", "7"),
              "http://127.0.0.1:9/spreadsheets/u/0/d/a%20b%2Fc/export?format=csv&id=a%20b%2Fc&gid=7");
    core::test::RecordWorld game;  // settings without a host
    game.add_scene("T", [](eng::World& w) { w.create("T").add<Test_Sheetdown>().URL_SHEET = "sheet"; });
    game.open_scene("T");
    game.frames(3);
    auto* t = game.world().find_component<Test_Sheetdown>();
    EXPECT_TRUE(t->url_intostring.starts_with("/spreadsheets/u/0/d/sheet/"));
    EXPECT_TRUE(t->Downloaded.empty());
}

TEST_F(Debug, TheSheetTestLogsWhatItDownloadsAndOnlyWarnsOfAFailure) {
    std::vector<std::string> asked;
    test::LoopbackServer server{[&asked](const std::string& path) {
        asked.push_back(path);
        return path.find("/d/gone/") != std::string::npos ? test::Reply{"", 404} : test::Reply{"a,b\n1,2"};
    }};
    for (const char* id : {"my sheet", "gone"}) {
        core::test::RecordWorld game;
        plat::Web web;
        game.world().provide(web);
        game.world().on_phase(eng::Phase::Input, [&web] { web.poll(); });
        game.add_scene("T", [&](eng::World& w) {
            auto& t = w.create("T").add<Test_Sheetdown>();
            t.Host = server.host();
            t.URL_SHEET = id;
        });
        game.open_scene("T");
        game.frames(1);  // it asks when it starts
        auto* t = game.world().find_component<Test_Sheetdown>();
        for (int i = 0; i < 600 && t->routine_running("GetSheet_down_1"); ++i) {
            game.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(t->Downloaded, std::string(id) == "gone" ? "" : "a,b\n1,2") << id;
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "/spreadsheets/u/0/d/my%20sheet/export?format=csv&id=my%20sheet&gid=0");
}

// A field with a ground tagged "Ground", a plain box to land on, and the characters.
class Demo : public engtest::CleanLog {
  protected:
    eng::World w;
    void SetUp() override {
        CleanLog::SetUp();
        auto& ground = w.create("Ground");
        ground.set_tag(Demo_Character::kGroundTag);
        ground.set_position({0, -1});
        ground.add<eng::BoxCollider>(eng::Vec2{40, 2});
        auto& crate = w.create("Crate");  // solid, but not ground
        crate.set_position({10, 0.5f});
        crate.add<eng::BoxCollider>(eng::Vec2{2, 1});
    }
    template <class T>
    T& character(float x) {
        auto& o = w.create("Character");
        o.set_position({x, 0.01f});
        o.add<eng::Body>().fixed_rotation = true;
        o.add<eng::BoxCollider>(eng::Vec2{0.9f, 1.9f}, eng::Vec2{0, 0.95f});
        auto& anim = o.add<eng::Animator>();
        anim.add(eng::Clip("idle", 1)).state("idle");
        return o.add<T>();
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) w.frame(1 / 60.0);
    }
    static Demo_Input jump() { return {0, true}; }
};

TEST_F(Demo, AJumpWaitsForTheGroundAndAKnockOutStillMovesThatFrame) {
    auto& demon = character<Demon>(0);
    run(0.3);
    demon.Step(jump());
    EXPECT_TRUE(demon.jumping);
    EXPECT_TRUE(demon.animator->get_bool("jump"));
    run(0.1);
    const float rising = demon.object().need<eng::Body>().velocity().y;
    EXPECT_GT(rising, 0);
    demon.Step(jump());  // in the air: no second push
    run(0.05);
    EXPECT_LT(demon.object().need<eng::Body>().velocity().y, rising);
    run(1.5);
    EXPECT_FALSE(demon.jumping);
    EXPECT_FALSE(demon.animator->get_bool("jump"));

    // Knocked out while walking left: it still walks and turns this frame, then nothing more.
    Demo_Input out{-1, false, false, true};
    demon.Step(out);
    EXPECT_TRUE(demon.isdead);
    EXPECT_TRUE(demon.animator->get_bool("dead"));
    EXPECT_FALSE(demon.faceright);
    EXPECT_LT(demon.object().local_scale().x, 0);
    EXPECT_FLOAT_EQ(demon.object().need<eng::Body>().velocity().x, -demon.maxspeed);
    demon.Step(Demo_Input{1, true});
    EXPECT_FALSE(demon.faceright);
    EXPECT_FALSE(demon.jumping);
}

TEST_F(Demo, OnlyTheGroundEndsAJumpAndOnlyDemonAttacks) {
    auto& demon = character<Demon>(8.5f);
    auto& ogre = character<Ogre>(-3);
    run(0.3);
    // Walk right onto the crate's side with a jump: touching the crate does not end it.
    demon.Step(jump());
    demon.Step(Demo_Input{0, false, false, false, true});
    EXPECT_TRUE(demon.attacking);
    EXPECT_TRUE(demon.animator->get_bool("atack"));
    ogre.Step(Demo_Input{0, false, false, false, true});
    EXPECT_FALSE(ogre.animator->get_bool("atack"));
    for (int i = 0; i < 40; ++i) {
        demon.Step(Demo_Input{1});
        w.frame(1 / 60.0);
    }
    EXPECT_TRUE(demon.jumping);  // it met the crate on the way up
    run(2);
    EXPECT_FALSE(demon.jumping);
    EXPECT_FALSE(demon.attacking);  // landing ends the attack too
    EXPECT_FALSE(demon.animator->get_bool("atack"));
}

TEST_F(Debug, AOneShotAnimationShowsEachFrameThenHidesItsObject) {
    eng::World w;
    auto& o = w.create("Effect");
    auto& sprite = o.add<eng::SpriteRenderer>("f0");
    auto& anim = o.add<Wexli_Animation>();
    anim.frames = {"f0", "f1", "f2", "f3"};
    anim.loop = false;
    anim.EndDeactive = true;
    std::vector<std::string> seen;
    for (int i = 0; i < 30 && o.active_self(); ++i) {
        w.frame(1 / 100.0);
        if (seen.empty() || seen.back() != sprite.sprite) seen.push_back(sprite.sprite);
        if (i == 3) {
            EXPECT_EQ(sprite.sprite, "f0");  // 0.04 s: still the first frame
        }
        if (i == 5) {
            EXPECT_EQ(sprite.sprite, "f1");  // past 0.05 s
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f1", "f2", "f3"}));
    EXPECT_FALSE(o.active_self());
    EXPECT_FALSE(anim.isPlaying());

    // Played again after the end: from the first frame. Backwards: from the last.
    o.set_active(true);
    anim.Play();
    EXPECT_EQ(anim.mIndex, 0);
    anim.framesPerSecond(-20);
    anim.ResetToBeginning();
    EXPECT_EQ(sprite.sprite, "f3");
}

TEST_F(Debug, AnAnimationWithNothingToDrawStopsAtOnce) {
    eng::World w;
    auto& bare = w.create("Bare");
    auto& anim = bare.add<Wexli_Animation>();
    anim.frames = {"f0", "f1"};
    anim.EndDeactive = true;
    w.frame(1 / 60.0);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FALSE(bare.active_self());

    auto& image = w.create("Image").add<ui::Image>("f0");  // the interface's sprite serves too
    auto& on_image = image.object().add<Wexli_Animation>();
    on_image.frames = {"f0", "f1"};
    for (int i = 0; i < 6; ++i) w.frame(1 / 60.0);
    EXPECT_EQ(image.sprite, "f1");
    EXPECT_TRUE(on_image.isPlaying());
}

TEST_F(Debug, AFollowerStandsOnTheCanvasWhereTheCameraShowsItsTarget) {
    eng::World w;
    auto& camera = w.create("Camera").add<eng::Camera>();
    camera.center = {0, 0};
    auto& target = w.create("Target");
    target.set_position({3, -2});
    auto& tag = w.create("Tag").add<Wexli_PTES>();
    tag.OB_OBB = target.ref();
    tag.Worldcam = &camera;
    w.frame(1 / 60.0);
    const eng::Vec2 at = tag.object().position();
    EXPECT_NEAR(at.x, 640 + 3 * 60, 0.01f);  // 60 pixels a unit from the canvas's middle
    EXPECT_NEAR(at.y, 360 - 2 * 60, 0.01f);
}

TEST_F(Debug, ASlashThinsToNothingAndStays) {
    eng::World w;
    auto& o = w.create("Slash");
    o.add<Slash>().speed = {1, -2};
    for (int i = 0; i < 120; ++i) w.frame(1 / 60.0);
    EXPECT_NEAR(o.local_scale().x, 3, 0.05f);
    EXPECT_EQ(o.local_scale().y, 0);
}

}  // namespace
