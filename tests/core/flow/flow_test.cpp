// Moving between scenes: the logo fader and its twin, the loading components, the frame rate and
// the small lasting components.
#include <gtest/gtest.h>

#include <map>

#include "core/flow/frame_rate.hpp"
#include "core/flow/lasting.hpp"
#include "core/flow/loading.hpp"
#include "core/flow/scene_fade.hpp"
#include "core/record/record_world.hpp"
#include "ui/canvas.hpp"

namespace {

using core::test::CoreTest;
using core::test::LogLines;
using core::test::RecordWorld;

class Flow : public CoreTest {
  protected:
    Flow() {
        // Each of these scenes is empty and merely counts how often it was built. A scene that was
        // not built reads as 0, since [] makes the missing entry.
        for (const char* name : {"1_AD", "GDPR_DROVIKA", "Next", "Comic", "Lobby"})
            game.add_scene(name, [this, name](eng::World&) { ++built[name]; });
    }
    // A scene with a full-screen sprite and one component of type T on it.
    template <class T>
    T& scene_with(const char* name, std::function<void(T&)> set = {}) {
        // open_scene runs the builder before it returns, so made is filled by then. The builder
        // stays registered with a reference to this local, so the scene must not be opened again
        // by name later.
        T* made = nullptr;
        game.add_scene(name, [&made, set](eng::World& w) {
            auto& canvas = w.create("UI");
            canvas.add<ui::Canvas>();
            auto& o = w.create("Sprite", &canvas);
            o.add<ui::Image>("ui_dim").color = {0.2f, 0.4f, 0.6f, 1};
            made = &o.add<T>();
            // Runs while the scene is being built, so the fields are set before the component's
            // first frame.
            if (set) set(*made);
        });
        game.open_scene(name);
        return *made;
    }
    std::string scene() { return game.world().scene_name(); }
    // Frames until the scene changes; how many it took, or -1 within the limit.
    int frames_to_change(int limit) {
        // Compares names, so loading the same scene again does not count as a change.
        const std::string from = scene();
        for (int i = 1; i <= limit; ++i) {
            game.frames(1);
            if (scene() != from) return i;
        }
        return -1;
    }
    RecordWorld game;
    std::map<std::string, int> built;
};

TEST_F(Flow, TheLogoFadesForTwoAndAHalfSecondsWaitsOneAndAHalfThenChoosesByConsent) {
    for (int agreed : {0, 1}) {
        game.prefs().set_int("GDPR_COUNTY_AGREE", agreed);
        LogLines log;
        auto& fade = scene_with<NextScene_Alpha_Main>(
            agreed ? "Logo1" : "Logo0",
            [](NextScene_Alpha_Main& f) { f.ThisSprite = f.object().get<ui::Image>(); });
        // One frame to start and 75 at 60 a second make 1.25 s, half of the 2.5 s fade, so alpha
        // must be near 0.5. Red keeps its 0.2 because the fade touches alpha alone.
        game.frames(76);  // 1.25 s in (the first frame only starts it)
        EXPECT_NEAR(fade.ThisSprite->color.a, 0.5f, 0.01f);
        EXPECT_EQ(fade.ThisSprite->color.r, 0.2f);
        const int more = frames_to_change(400);
        // frames_to_change counts from its own call, so the 76 frames already run are added: 1 +
        // 60 * 4 = 241.
        EXPECT_NEAR(76 + more, 1 + 240, 2) << "4 s of fade and wait";
        EXPECT_EQ(scene(), agreed ? "1_AD" : "GDPR_DROVIKA");
        EXPECT_TRUE(log.has("페이드아웃 끝."));
    }
}

TEST_F(Flow, TheTwinsFadeInMovesOnAtFullWithoutWaitingAndItsFadeOutWaits) {
    scene_with<NextScene_Alpha>("In", [](NextScene_Alpha& f) {
        f.ThisType = TYPE::FadeIn;
        f.TransTime = 1;
        f.WaitTime = 5;
        f.NextScne = "Next";
    });
    // One starting frame and 60 of fade. If the WaitTime of 5 counted here, it would take about
    // 361.
    EXPECT_NEAR(frames_to_change(600), 61, 2);
    EXPECT_EQ(scene(), "Next");

    scene_with<NextScene_Alpha>("Out", [](NextScene_Alpha& f) {
        f.ThisType = TYPE::FadeOut;
        f.TransTime = 1;
        f.WaitTime = 0.5f;
        f.NextScne = "Comic";
    });
    // 1 + 60 + 30: the half second of waiting comes on top of the fade.
    EXPECT_NEAR(frames_to_change(600), 91, 2);
    EXPECT_EQ(scene(), "Comic");

    // No fade time, even with the game paused: it is over on its first frame.
    game.world().set_time_scale(0);
    scene_with<NextScene_Alpha>("Cut", [](NextScene_Alpha& f) {
        f.ThisType = TYPE::FadeIn;
        f.NextScne = "Lobby";
    });
    // TransTime is left at its default and game time stands still, so a fade that waited for time
    // to pass would not finish within the limit.
    EXPECT_EQ(frames_to_change(5), 1);
    EXPECT_EQ(scene(), "Lobby");
    game.world().set_time_scale(1);
}

TEST_F(Flow, ALoadingComponentLoadsItsSceneOnceAtNormalSpeed) {
    game.prefs().set_int("bgm", 3);
    game.world().set_time_scale(0.25);
    game.add_scene("Load", [](eng::World& w) {
        auto& o = w.create("Loading");
        w.keep_across_scenes(o);  // frames go on after the load
        auto& l = o.add<loading>();
        l.Time_Next = 1;
        l.NextScene = "Next";
    });
    game.open_scene("Load");
    game.frames(1);
    // The component puts the speed back to 1 on its first frame; at 0.25 its one second would last
    // four.
    EXPECT_EQ(game.world().time().scale, 1);
    EXPECT_EQ(game.prefs().get_int("bgm"), 0);
    game.frames(59);
    // Frame 60 is still one short of the starting frame plus 60.
    EXPECT_EQ(built["Next"], 0);
    game.frames(180);
    // The loading object outlives its scene and goes on getting frames, so a component that did
    // not stop after its load would count further builds in these three seconds.
    EXPECT_EQ(built["Next"], 1);
}

TEST_F(Flow, TheBootLoadingOpensTheComicUntilTheTutorialIsSet) {
    for (int tutorial : {0, 1}) {
        game.prefs().set_int("Tutorial", tutorial);
        scene_with<loading_main>(tutorial ? "Boot1" : "Boot0", [](loading_main& l) {
            l.Time_Next = 2;
            l.NextScene = "Lobby";
            l.NextScene_Comic = "Comic";
        });
        // 1 + 2 * 60 frames, whichever scene is chosen.
        EXPECT_NEAR(frames_to_change(300), 121, 1);
        EXPECT_EQ(scene(), tutorial ? "Lobby" : "Comic");
    }
}

TEST_F(Flow, TheWayIntoABattleFillsItsBarAndLeavesTheMusicAlone) {
    game.prefs().set_int("bgm", 2);
    ui::Bar* bar = nullptr;
    scene_with<loading_togame>("ToBattle", [&bar](loading_togame& t) {
        bar = &t.object().add<ui::Bar>();
        t.persent_bar = bar;
        t.Time_Next = 1.5f;
        t.NextScene = "Next";
    });
    // 45 frames after the first are 0.75 s of 1.5 s, so the bar stands at one half and about 45
    // frames remain.
    game.frames(46);
    EXPECT_NEAR(bar->value(), 0.5f, 0.02f);
    EXPECT_EQ(game.prefs().get_int("bgm"), 2);
    EXPECT_NEAR(frames_to_change(200), 45, 2);
}

TEST_F(Flow, FrameSetChoosesTheTargetRate) {
    // 0 and 1 mean 60 and 2 means 30. Other values, here 5 and -1, leave the rate as it was, which
    // the 45 set before each case makes visible.
    const std::pair<int, int> cases[] = {{0, 60}, {1, 60}, {2, 30}, {5, 45}, {-1, 45}};
    game.add_scene("Frame", [](eng::World& w) { w.create("F").add<FrameManager>(); });
    for (auto& [set, fps] : cases) {
        game.world().time().target_fps = 45;
        game.prefs().set_int("FrameSet", set);
        game.open_scene("Frame");
        // Read without running a frame, so FrameManager must act while the scene opens. The two
        // components below are given one frame first.
        EXPECT_EQ(game.world().time().target_fps, fps) << set;
    }
    // FPS60 and fps60 are different classes that differ in case alone: this one takes its rate
    // from FrameRate, the other sets 60.
    game.add_scene("Fixed", [](eng::World& w) { w.create("A").add<FPS60>().FrameRate = 24; });
    game.open_scene("Fixed");
    game.frames(1);
    EXPECT_EQ(game.world().time().target_fps, 24);
    game.add_scene("Sixty", [](eng::World& w) { w.create("A").add<fps60>(); });
    game.open_scene("Sixty");
    game.frames(1);
    EXPECT_EQ(game.world().time().target_fps, 60);
}

TEST_F(Flow, TheLastingComponentsKeepTheVersionTheirObjectAndTheirWord) {
    game.add_scene("Lasting", [](eng::World& w) {
        auto& o = w.create("Keep");
        o.add<Global_GameData>().Version = "1.2.3";
        o.add<Main_DontDes>();
        o.add<BackGroundManager>();
        o.add<AutoBackup>();
    });
    game.open_scene("Lasting");
    // The version is assigned after add returns, so the component must store it later than that,
    // yet before open_scene is done.
    EXPECT_EQ(game.prefs().get_string("VERSION"), "1.2.3");
    EXPECT_EQ(game.prefs().get_int("Wave"), 0);
    // A missing key also reads as 0, so this is what shows that "Wave" was really written.
    EXPECT_TRUE(game.prefs().has("Wave"));
    game.frames(1);
    game.open_scene("Next");
    EXPECT_NE(game.world().find("Keep"), nullptr);
    LogLines log;
    game.world().notify_pause(true);
    game.world().notify_pause(false);
    EXPECT_LT(log.index_of("go to Background"), log.index_of("go to Foreground"));
    // Needed beside the order check, which a missing background line would pass if its index came
    // back negative.
    EXPECT_GE(log.index_of("go to Background"), 0);
}

}  // namespace
