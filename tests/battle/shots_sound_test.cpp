// The battle's one-shot players: the effect switch, the per-clip cap and the triggers on effects.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/fx/sound_players.hpp"
#include "engine/audio.hpp"
#include "shots_support.hpp"

namespace shotstest {
namespace {

// Plays battle sounds through their players and counts the voices the audio service then reports.
// A player holds a list of clip names, and both tests and trigger components pick a clip by its
// index. The effect switch lives in the preferences, where 1 means silent, and the gunfire player
// can be reached by triggers only between its start and its removal.
class Sound : public Field {
  protected:
    void SetUp() override {
        Field::SetUp();
        eng::Audio::set_asset_dir(LW_ASSET_DIR);
    }
    int voices(const std::string& clip) {
        const auto v = world->service<eng::Audio>().playing();
        return int(
            std::count_if(v.begin(), v.end(), [&](const eng::Audio::Voice& x) { return x.clip == clip; }));
    }
    // The audio source is added before the player, so it is already on the object when the player
    // is created.
    template <class T>
    T& player(std::vector<std::string> clips) {
        auto& o = world->create("player");
        o.add<eng::AudioSource>();
        auto& p = o.add<T>();
        p.AudioSound_ = std::move(clips);
        return p;
    }
};

TEST_F(Sound, EffectSwitchIsReadAtEveryCall) {
    auto& p = player<EffectManager_GamePlay>({"coin", "pickup_item"});
    prefs->set_int("effectoff", 1);
    p.AudioPlay(0);
    EXPECT_EQ(voices("coin"), 0);
    prefs->set_int("effectoff", 0);
    p.AudioPlay(0);
    EXPECT_EQ(voices("coin"), 1) << "the very next call sounds";
    // The list has two clips, so index 2 is one past the end. It throws instead of being skipped,
    // and the switch is on again at this point.
    EXPECT_THROW(p.AudioPlay(2), std::out_of_range);
}

TEST_F(Sound, RapidFireOfOneClipIsCappedButOtherClipsStillSound) {
    auto& p = player<EffectManager_Gunfire>({"shot_rifle", "reload"});
    p.AudioPlay(0);
    p.AudioPlay(0);
    EXPECT_EQ(voices("shot_rifle"), 2) << "two shots in one frame both sound";
    p.AudioPlay(1);
    EXPECT_EQ(voices("reload"), 1);
    // Shot after shot: beyond the cap the new voices are quieter, never louder.
    for (int i = 0; i < 6; ++i) {
        // A short gap between shots lets earlier voices overlap the new one, which is what brings
        // the cap into play.
        frames(3);
        p.AudioPlay(0);
    }
    const auto all = world->service<eng::Audio>().playing();
    int full = 0;
    for (const auto& v : all)
        if (v.clip == "shot_rifle") {
            // Voices above 0.9 count as full volume. Only these are limited by kMaxVoices; quieter
            // ones may exist beyond it.
            if (v.volume > 0.9f) ++full;
        }
    EXPECT_LE(full, fx::kMaxVoices);
    EXPECT_GE(voices("shot_rifle"), 2);
    EXPECT_EQ(voices("reload"), 1) << "rapid fire does not starve another clip";
}

TEST_F(Sound, TwoPickupsInOneFrameAreLayeredNotLouder) {
    auto& p = player<EffectManager_GamePlay>({"coin", "pickup_item"});
    p.AudioPlay(0);
    p.AudioPlay(0);
    std::vector<float> volumes;
    for (const auto& v : world->service<eng::Audio>().playing())
        if (v.clip == "coin") volumes.push_back(v.volume);
    ASSERT_EQ(volumes.size(), 2u);
    // The smaller of the two is tested, so the order in which the service lists the voices does
    // not matter.
    EXPECT_LT(std::min(volumes[0], volumes[1]), 0.9f) << "the second is a quieter layer";
}

TEST_F(Sound, TriggersAskTheirPlayerOnlyOnceItRegistered) {
    auto& gun = player<EffectManager_Gunfire>({"shot_pistol", "shot_rifle"});
    eng::Template flash{"flash", [](eng::Object& o) { o.add<SFX_GUNFIRE>().sfx_number = 1; }};
    // This flash comes before the player's first frame and stays silent for good: the count after
    // the second flash is 1, not 2.
    world->instantiate(flash);
    EXPECT_EQ(voices("shot_rifle"), 0) << "the gunfire player registers when it starts";
    frames(1);
    ASSERT_EQ(EffectManager_Gunfire::instance.get(), &gun);
    world->instantiate(flash);
    EXPECT_EQ(voices("shot_rifle"), 1);
    gun.object().destroy();
    // The frame completes the removal, after which the shared instance must be empty so that later
    // triggers do not reach a dead player.
    frames(1);
    EXPECT_FALSE(EffectManager_Gunfire::instance);
    world->instantiate(flash);  // no player: silent, no fault
}

TEST_F(Sound, TemplateSourceIsMutedByTheEffectSwitch) {
    prefs->set_int("effectoff", 1);
    auto& o = world->create("looping");
    auto& src = o.add<eng::AudioSource>();
    auto& g = o.add<SFX_GAME>();
    // Set before the first frame, so the component starts with it on.
    g.Enable_On = true;
    frames(1);
    EXPECT_TRUE(src.mute);
    prefs->set_int("effectoff", 0);
    // Changing the preference is followed by switching the object off and on, because that is when
    // the component reads it again.
    o.set_active(false);
    o.set_active(true);
    EXPECT_FALSE(src.mute) << "checked again each time it is switched on";
}

}  // namespace
}  // namespace shotstest
