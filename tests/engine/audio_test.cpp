// Sound sources on a real (dummy) mixer and with no device at all: the game must not tell the difference.
#include "engine/audio.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/log.hpp"
#include "engine/world.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A tone of the given length: mono 16-bit unless asked otherwise; `note` puts an odd-sized chunk
// of text (padded, as wave files are) between the format and the samples.
void write_wav(const fs::path& path, double seconds, int rate = 22050, int channels = 1, int bits = 16,
               bool note = false) {
    const auto frames = std::uint32_t(seconds * rate);
    const std::uint32_t block = std::uint32_t(channels * bits / 8), data = frames * block;
    const std::string text = "made";  // 5 bytes with its end, so one byte of padding
    const std::uint32_t note_bytes = note ? 8 + std::uint32_t(text.size() + 1) + 1 : 0;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + note_bytes + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(std::uint16_t(channels));
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate) * block);
    u16(std::uint16_t(block));
    u16(std::uint16_t(bits));
    if (note) {
        f.write("ICMT", 4);
        u32(std::uint32_t(text.size() + 1));
        f.write(text.c_str(), std::streamsize(text.size() + 1));
        f.put('\0');
    }
    f.write("data", 4);
    u32(data);
    for (std::uint32_t i = 0; i < frames * std::uint32_t(channels); ++i) {
        if (bits == 8)
            f.put(char((i % 50) * 4));
        else
            u16(std::uint16_t(std::int16_t((i % 50) * 400 - 10000)));
    }
}

// The driver under test: SDL's dummy output, or one that cannot exist, which leaves no device.
class AudioTest : public ::testing::TestWithParam<const char*> {
  protected:
    fs::path dir;
    void SetUp() override {
        log::set_echo(false);
        log::reset_errors();
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        dir = fs::temp_directory_path() / ("lastwall-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir / "sound");
        write_wav(dir / "sound" / "shot.wav", 0.5);
        write_wav(dir / "sound" / "theme.wav", 0.25);
        Audio::set_asset_dir(dir.string());
    }
    void TearDown() override {
        EXPECT_TRUE(log::unexpected_errors().empty()) << log::unexpected_errors().front();
        log::reset_errors();
        fs::remove_all(dir);
        unsetenv("SDL_AUDIODRIVER");
    }
    bool expect_device() const { return std::string(GetParam()) == "dummy"; }
};

void run(World& w, int frames) {
    for (int i = 0; i < frames; ++i) w.frame(0.1);
}

TEST_P(AudioTest, PlayStopAndOneShotsFollowTheClipsLength) {
    World w;
    Audio& audio = w.service<Audio>();
    EXPECT_EQ(audio.has_device(), expect_device());
    EXPECT_NEAR(audio.clip_seconds("shot"), 0.5, 0.01);
    Object& gun = w.create("gun");
    auto& src = gun.add<AudioSource>();
    src.clip = "shot";
    src.play();
    EXPECT_TRUE(src.is_playing());
    run(w, 3);
    EXPECT_TRUE(src.is_playing());
    run(w, 3);  // 0.6 s: over
    EXPECT_FALSE(src.is_playing());
    EXPECT_TRUE(audio.playing().empty());

    src.play();
    src.play_one_shot("theme", 0.5f);
    src.play_one_shot("theme", 0.5f);
    ASSERT_EQ(audio.playing().size(), 3u);
    EXPECT_FLOAT_EQ(audio.playing()[1].volume, 0.5f);
    src.play();  // from the start again, replacing the clip but not the one-shots
    EXPECT_EQ(audio.playing().size(), 3u);
    run(w, 3);  // the one-shots (0.25 s) are over, the clip is not
    EXPECT_TRUE(src.is_playing());
    EXPECT_EQ(audio.playing().size(), 1u);
    src.stop();
    EXPECT_FALSE(src.is_playing());

    // The file is read once: playing it again does not need it.
    fs::remove(dir / "sound" / "shot.wav");
    src.loop = true;
    src.play();
    run(w, 20);
    EXPECT_TRUE(src.is_playing());
    gun.set_active(false);  // switching the object off silences it
    EXPECT_FALSE(src.is_playing());
    EXPECT_TRUE(audio.playing().empty());
}

TEST_P(AudioTest, GroupSwitchesAndSourceMuteSilenceWithoutStopping) {
    World w;
    Audio& audio = w.service<Audio>();
    Object& root = w.create("root");
    auto& music = root.add<AudioSource>();
    music.clip = "theme";
    music.loop = true;
    music.group = SoundGroup::Music;
    music.volume = 0.8f;
    music.play();
    auto& fx = root.add<AudioSource>();
    fx.clip = "shot";
    fx.play();
    audio.set_muted(SoundGroup::Music, true);
    auto heard = [&](const AudioSource& s) {
        for (auto& v : audio.playing())
            if (v.source == &s) return v.volume;
        return -1.f;
    };
    EXPECT_FLOAT_EQ(heard(music), 0);
    EXPECT_NEAR(heard(fx), 1, 1e-6f);
    run(w, 3);
    audio.set_muted(SoundGroup::Music, false);
    EXPECT_TRUE(music.is_playing());  // picked up where it is
    EXPECT_NEAR(heard(music), 0.8f, 0.01f);
    music.mute = true;
    run(w, 1);
    EXPECT_FLOAT_EQ(heard(music), 0);
    EXPECT_TRUE(music.is_playing());
    audio.play("shot", 0.3f);  // a sound of no source
    EXPECT_EQ(audio.playing().size(), 3u);
}

TEST_P(AudioTest, AMissingClipIsOneErrorNamingItsFileAndNothingElseFails) {
    World w;
    Object& o = w.create("o");
    auto& src = o.add<AudioSource>();
    src.clip = "nope";
    for (int i = 0; i < 3; ++i) {
        src.play();
        src.play_one_shot("nope");
        run(w, 1);
    }
    EXPECT_FALSE(src.is_playing());
    ASSERT_EQ(log::unexpected_errors().size(), 1u);
    EXPECT_NE(log::unexpected_errors()[0].find((dir / "sound" / "nope.wav").string()), std::string::npos);
    log::reset_errors();
    EXPECT_FALSE(Audio::clip_exists("nope"));
    EXPECT_TRUE(Audio::clip_exists("theme"));
    EXPECT_FALSE(w.service<Audio>().preload("nope"));  // reported already
    EXPECT_TRUE(log::unexpected_errors().empty());
}

TEST_P(AudioTest, EveryLayoutOfWaveFileGivesTheSameLength) {
    struct Case {
        const char* name;
        double seconds;
        int rate, channels, bits;
        bool note;
    };
    const Case cases[] = {
        {"stereo", 0.3, 44100, 2, 16, false},
        {"noted", 0.4, 44100, 2, 16, true},
        {"low", 0.2, 11025, 1, 8, false},
    };
    for (const Case& c : cases)
        write_wav(dir / "sound" / (std::string(c.name) + ".wav"), c.seconds, c.rate, c.channels, c.bits,
                  c.note);
    std::ofstream(dir / "sound" / "text.wav") << "not a sound at all";
    World w;
    Audio& audio = w.service<Audio>();
    for (const Case& c : cases) EXPECT_NEAR(audio.clip_seconds(c.name), c.seconds, 0.01) << c.name;
    EXPECT_EQ(audio.clip_seconds("text"), 0);
    ASSERT_EQ(log::unexpected_errors().size(), 1u);
    EXPECT_NE(log::unexpected_errors()[0].find("text.wav"), std::string::npos);
    log::reset_errors();
}

TEST_P(AudioTest, RapidFireKeepsOnlyTheNewestFewOfOneClip) {
    World w;
    Audio& audio = w.service<Audio>();
    Object& root = w.create("root");
    auto& music = root.add<AudioSource>();
    music.clip = "theme";
    music.loop = true;
    music.play();
    auto& gun = root.add<AudioSource>();
    for (int i = 1; i <= 20; ++i) {
        gun.play_one_shot("shot", float(i) / 20);
        if (i % 2) audio.play("shot", float(i) / 20);  // sounds of no source share the same cap
        w.frame(0.01);
    }
    audio.play("theme", 0.5f);  // another clip still gets a voice
    std::vector<float> shots;
    for (auto& v : audio.playing())
        if (v.clip == "shot") shots.push_back(v.volume);
    const std::vector<float> newest{0.9f, 0.95f, 0.95f, 1.f};  // the last four started, in order
    ASSERT_EQ(shots.size(), newest.size());
    for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i], newest[i], 0.01f) << i;
    EXPECT_TRUE(music.is_playing());
    EXPECT_EQ(audio.playing().size(), 6u);
}

TEST_P(AudioTest, ABurstInOneFrameEndsAsTheSameNewestFour) {
    World w;
    Audio& audio = w.service<Audio>();
    Object& root = w.create("root");
    auto& gun = root.add<AudioSource>();
    auto heard = [&] {
        std::vector<std::pair<const AudioSource*, float>> out;
        for (auto& v : audio.playing())
            if (v.clip == "shot") out.push_back({v.source, v.volume});
        return out;
    };
    w.frame(0.1);
    for (int i = 0; i < 10; ++i) gun.play_one_shot("shot", 0.3f);
    gun.play_one_shot("shot", 0.8f);  // unlike the others, so it still takes the oldest's place
    audio.play("shot", 0.3f);         // nor is a sound of no source the same
    const auto mixed = heard();
    ASSERT_EQ(mixed.size(), 4u);
    EXPECT_NEAR(mixed[2].second, 0.8f, 0.01f);
    EXPECT_EQ(mixed[3].first, nullptr);
    for (int i = 0; i < 5; ++i) gun.play_one_shot("shot", 0.3f);
    ASSERT_EQ(heard().size(), 4u);
    for (auto& [source, volume] : heard()) {
        EXPECT_EQ(source, &gun);
        EXPECT_NEAR(volume, 0.3f, 0.01f);
    }
    // A frame later the same sound ends later: it replaces one of the burst instead of being dropped.
    w.frame(0.01);
    gun.play_one_shot("shot", 0.3f);
    EXPECT_EQ(heard().size(), 4u);
    w.frame(0.3);
    w.frame(0.195);  // past the burst's end (half a second on), short of the later one's
    EXPECT_EQ(heard().size(), 1u);
}

TEST_P(AudioTest, SoundsStartedBeforeTheDeviceOpensAreHeardOnceItDoes) {
    Audio::set_device_later(true);
    World w;
    Audio& audio = w.service<Audio>();
    Audio::set_device_later(false);
    EXPECT_FALSE(audio.has_device());
    Object& root = w.create("root");
    auto& music = root.add<AudioSource>();
    music.clip = "theme";
    music.loop = true;
    music.play();
    audio.play("shot", 0.5f);
    audio.play("theme");
    audio.play("nope");  // one error now, and none again once the device is there
    run(w, 3);           // the theme one-shot (0.25 s) is over before anyone could hear it
    ASSERT_EQ(audio.playing().size(), 2u);
    for (auto& v : audio.playing()) EXPECT_FALSE(v.heard);

    audio.open_device();
    audio.play("nope");
    EXPECT_EQ(log::unexpected_errors().size(), 1u);
    log::reset_errors();
    EXPECT_EQ(audio.has_device(), expect_device());
    ASSERT_EQ(audio.playing().size(), 2u);
    for (auto& v : audio.playing()) EXPECT_EQ(v.heard, expect_device()) << v.clip;
    EXPECT_TRUE(music.is_playing());
    run(w, 3);  // the shot keeps the length it was timed by
    ASSERT_EQ(audio.playing().size(), 1u);
    EXPECT_TRUE(audio.playing()[0].looping);
    audio.open_device();  // once only
    music.play();
    EXPECT_EQ(audio.playing().size(), 1u);
    EXPECT_EQ(audio.playing()[0].heard, expect_device());
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, ::testing::Values("dummy", "no-such-driver"));

}  // namespace
