// The lobby music under battles and the music switch, and the battle's tune by mode.
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "core/record/record_world.hpp"
#include "engine/audio.hpp"
#include "engine/clean_log.hpp"
#include "lobby/effect_manager.hpp"
#include "services/bgm_manager.hpp"

namespace {

class Music : public engtest::CleanLog {
  protected:
    void SetUp() override {
        CleanLog::SetUp();
        eng::Audio::set_asset_dir(LW_ASSET_DIR);
    }
    // A scene with the lobby player and, when given, a scene marker.
    BGM_MANAGER& scene(int bgmoff, int marker = -1) {
        game.prefs().set_int("bgmoff", bgmoff);
        eng::Object* made = nullptr;
        game.add_scene(fmt::format("S{}", ++n), [&](eng::World& w) {
            auto& o = w.create("Music");
            auto& src = o.add<eng::AudioSource>();
            src.clip = "bgm_lobby";
            src.loop = true;
            src.group = eng::SoundGroup::Music;
            o.add<BGM_MANAGER>().thisaudio = &src;
            if (marker >= 0) o.add<BGM_SET>().STATE_BGM_ = BGM_SET::State(marker);
            made = &o;
        });
        game.open_scene(fmt::format("S{}", n));
        game.frames(1);
        return made->need<BGM_MANAGER>();
    }
    core::test::RecordWorld game;
    int n = 0;
};

TEST_F(Music, StatesAndTheSwitch) {
    struct Case {
        int marker, bgmoff;
        bool playing, muted;
        int bgm;
    };
    const Case cases[] = {
        {-1, 0, true, false, 0},                // the lobby player alone writes "bgm" 0
        {BGM_SET::TOLOBBY, 0, true, false, 0},  // back in the lobby: heard
        {BGM_SET::TOLOBBY, 1, false, true, 0},  // switched off: muted, never started
        {BGM_SET::TOGAME, 0, true, true, 1},    // in a battle: runs muted under the battle's tune
        {BGM_SET::TOGAME, 1, true, true, 1},
    };
    for (const Case& c : cases) {
        BGM_MANAGER& m = scene(c.bgmoff, c.marker);
        EXPECT_EQ(m.thisaudio->is_playing(), c.playing) << c.marker << " " << c.bgmoff;
        EXPECT_EQ(m.thisaudio->mute, c.muted) << c.marker << " " << c.bgmoff;
        EXPECT_EQ(game.prefs().get_int("bgm"), c.bgm);
    }
}

TEST_F(Music, TheSwitchMutesWithoutStoppingAndRestartsWhenOn) {
    BGM_MANAGER& m = scene(0);
    game.prefs().set_int("bgmoff", 1);
    m.SetBgm();
    EXPECT_TRUE(m.thisaudio->is_playing());
    EXPECT_TRUE(m.thisaudio->mute);
    game.prefs().set_int("bgmoff", 0);
    m.SetBgm();
    EXPECT_FALSE(m.thisaudio->mute);
    game.prefs().set_int("bgm", 7);  // an unknown state changes nothing
    m.thisaudio->mute = true;
    m.SetBgm();
    EXPECT_TRUE(m.thisaudio->mute);
}

// The lobby player lives across scenes, as on the lasting managers; each scene carries its marker,
// and the first comes up in the same frame as the player (a start straight into a battle). Where a
// step should start the tune again it is stopped beforehand, so only a fresh start sounds.
TEST_F(Music, ALastingPlayerFollowsTheScenesAndTheSwitch) {
    struct Step {
        BGM_SET::State marker;
        int bgmoff;
        bool restarts, muted;
    };
    const Step steps[] = {
        {BGM_SET::TOGAME, 0, true, true},    // muted under the battle's own tune
        {BGM_SET::TOLOBBY, 0, true, false},  // back in the lobby: started again, heard
        {BGM_SET::TOGAME, 1, true, true},    // a battle restarts it muted, switch or not
        {BGM_SET::TOLOBBY, 1, false, true},  // switched off: muted, left running
        {BGM_SET::TOLOBBY, 0, true, false},  // switched back on: restarted
    };
    eng::World& w = game.world();
    auto& o = w.create("Managers");
    auto& src = o.add<eng::AudioSource>();
    src.clip = "bgm_lobby";
    src.loop = true;
    src.group = eng::SoundGroup::Music;
    o.add<BGM_MANAGER>().thisaudio = &src;
    w.keep_across_scenes(o);
    for (const Step& s : steps) {
        game.prefs().set_int("bgmoff", s.bgmoff);
        const std::string name = fmt::format("S{}", ++n);
        game.add_scene(
            name, [&s](eng::World& world) { world.create("Marker").add<BGM_SET>().STATE_BGM_ = s.marker; });
        if (s.restarts) src.stop();
        game.open_scene(name);
        game.frames(1);
        EXPECT_TRUE(src.is_playing()) << n;
        EXPECT_EQ(src.mute, s.muted) << n;
        EXPECT_EQ(game.prefs().get_int("bgm"), s.marker == BGM_SET::TOGAME ? 1 : 0) << n;
    }
}

TEST_F(Music, TheBattlePlaysTheTuneOfItsMode) {
    game.prefs().set_int("bgmoff", 1);
    InGameBgm* bgm = nullptr;
    game.add_scene("Battle", [&](eng::World& w) {
        auto& o = w.create("Battle Music");
        auto& src = o.add<eng::AudioSource>();
        bgm = &o.add<InGameBgm>();
        bgm->thisaudio = &src;
        bgm->BGM_GAME = {"bgm_hunting", "bgm_hunting", "bgm_raid", "bgm_defense", "bgm_event"};
    });
    game.open_scene("Battle");
    game.frames(1);
    ASSERT_EQ(InGameBgm::instance.get(), bgm);
    bgm->SetBGM_Number(3);
    EXPECT_EQ(bgm->thisaudio->clip, "bgm_defense");
    EXPECT_TRUE(bgm->thisaudio->is_playing());
    EXPECT_TRUE(bgm->thisaudio->mute);  // started muted by the switch
    bgm->ONBGM();
    EXPECT_FALSE(bgm->thisaudio->mute);
    bgm->OFFBGM();
    EXPECT_TRUE(bgm->thisaudio->mute);
    EXPECT_TRUE(bgm->thisaudio->is_playing());
    EXPECT_THROW(bgm->SetBGM_Number(5), std::out_of_range);
}

// The lasting managers carry the lobby music and the interface sounds on one object: a click is
// heard with the music switched off.
TEST_F(Music, InterfaceSoundsBesideTheMutedMusicAreHeard) {
    game.prefs().set_int("effectoff", 0);
    BGM_MANAGER& m = scene(1);
    auto& fx = m.object().add<EffectManager>();
    fx.SFX_Button_Click = {"click"};
    fx.AudioPlay_Click(0);
    const auto voices = game.world().service<eng::Audio>().playing();
    const auto click =
        std::find_if(voices.begin(), voices.end(), [](const auto& v) { return v.clip == "click"; });
    ASSERT_NE(click, voices.end());
    EXPECT_GT(click->volume, 0.f);
}

}  // namespace
