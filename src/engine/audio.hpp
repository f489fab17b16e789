#pragma once
// Sound. A clip is <asset dir>/sound/<name>.wav, loaded by name on first use and kept.
// Without an audio device everything is silent and the game goes on exactly as with one:
// a sound counts as playing for its clip's length of real time, whether or not anyone hears it.
//
//   auto& music = root.add<eng::AudioSource>();
//   music.clip = "battle_theme";
//   music.loop = true;
//   music.group = eng::SoundGroup::Music;
//   music.play();
//   gun.need<eng::AudioSource>().play_one_shot("shot", 0.6f);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"

namespace eng {

class AudioSource;

// The game's two switches: music and sound effects.
enum class SoundGroup { Music, Effects };

// The world's sound; reach it with world.service<eng::Audio>().
class Audio {
  public:
    explicit Audio(World& world);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Where clips are found; the app sets it once at start.
    static void set_asset_dir(std::string dir);
    static const std::string& asset_dir();
    // Whether the clip's file is there, without loading it or logging.
    static bool clip_exists(std::string_view name);

    // The game's window has the sound device opened only once its first frame is on screen, as
    // opening it and the mixer takes a while: until then sounds play unheard, and what still plays
    // is heard from then on. Elsewhere (tests, tools) each Audio opens it when it is made.
    static void set_device_later(bool later);
    // Opens the sound device, once; without one everything stays silent.
    void open_device();
    bool has_device() const;
    // Holds the sound device still (the mixer's thread then mixes nothing), as while the window is
    // minimised and the world stands still; sounds go on where they were.
    void set_device_paused(bool paused);
    // A muted group keeps playing unheard, so that unmuting picks the music up where it is.
    void set_muted(SoundGroup g, bool muted);
    bool muted(SoundGroup g) const;

    // A sound that belongs to no source, such as a button's click.
    void play(std::string_view clip, float volume = 1, SoundGroup group = SoundGroup::Effects);
    // Loads a clip now; false, with one logged error naming the file, when it cannot be read.
    bool preload(std::string_view clip);
    // The clip's length in seconds; 0 for one that cannot be read.
    double clip_seconds(std::string_view clip);
    void stop_all();

    // What is sounding now, for tests and the debug overlay.
    struct Voice {
        std::string clip;
        const AudioSource* source = nullptr;  // null for Audio::play
        float volume = 0;  // as heard: the source's volume, its mute and its group's switch applied
        bool looping = false, one_shot = false;
        bool heard = false;  // on one of the device's channels
    };
    std::vector<Voice> playing() const;

    struct Impl;

  private:
    friend class AudioSource;
    std::unique_ptr<Impl> impl_;
};

// Plays clips for its object. Switching the object off stops them.
class AudioSource : public Component {
  public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool play_on_enable = false;
    SoundGroup group = SoundGroup::Effects;

    // The clip from its start, replacing what this source played with play().
    void play();
    // Stops the clip and every one-shot of this source.
    void stop();
    // Another clip on top of what plays, at volume times the source's.
    void play_one_shot(std::string_view name, float volume_scale = 1);
    // Whether the clip started with play() still sounds (one-shots do not count).
    bool is_playing() const;

    void on_enable() override;
    void on_disable() override;
};

}  // namespace eng
