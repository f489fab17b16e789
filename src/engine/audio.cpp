#include "engine/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace eng {
namespace {

constexpr int kChannels = 32;
// At most this many one-shots of one clip sound at once: a gun firing twenty times a second
// neither takes every channel from the other sounds nor piles up into one loud roar.
constexpr int kMaxSameClip = 4;
constexpr double kForever = std::numeric_limits<double>::infinity();

std::string& dir() {
    static std::string d = "assets";
    return d;
}

std::string path_of(std::string_view name) { return dir() + "/sound/" + std::string(name) + ".wav"; }

bool& device_later() {
    static bool later = false;
    return later;
}

// The mixer is opened with the sound device rather than linked: it and the many decoders it
// brings would otherwise be loaded before the game's first line runs. Null when it is missing.
struct Mixer {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
};

const Mixer* mixer() {
    static const std::optional<Mixer> lib = []() -> std::optional<Mixer> {
        void* so = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
        if (!so) return std::nullopt;
        Mixer m;
        bool whole = true;
        auto find = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(so, name));
            whole = whole && fn;
        };
        find(m.OpenAudio, "Mix_OpenAudio");
        find(m.QuerySpec, "Mix_QuerySpec");
        find(m.AllocateChannels, "Mix_AllocateChannels");
        find(m.CloseAudio, "Mix_CloseAudio");
        find(m.LoadWAV_RW, "Mix_LoadWAV_RW");
        find(m.FreeChunk, "Mix_FreeChunk");
        find(m.PlayChannelTimed, "Mix_PlayChannelTimed");
        find(m.Playing, "Mix_Playing");
        find(m.Volume, "Mix_Volume");
        find(m.HaltChannel, "Mix_HaltChannel");
        if (!whole) {
            SDL_UnloadObject(so);
            return std::nullopt;
        }
        return m;  // kept open for the rest of the run
    }();
    return lib ? &*lib : nullptr;
}

// The length of a plain PCM wave file from its header alone, without reading its samples (the
// music runs to megabytes); nothing for any other kind of file, which is then read whole.
std::optional<double> pcm_wave_seconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    auto u32 = [](const unsigned char* b) {
        return Uint32(b[0] | b[1] << 8 | b[2] << 16 | Uint32(b[3]) << 24);
    };
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Uint32 rate = 0, block = 0;
    bool pcm = false;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const Uint32 size = u32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            const int tag = fmt[0] | fmt[1] << 8;
            pcm = tag == 1 || tag == 3;  // integer or float samples
            rate = u32(fmt + 4);
            block = Uint32(fmt[12] | fmt[13] << 8);
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!pcm || rate == 0 || block == 0) return std::nullopt;
            return double(size / block) / double(rate);
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

// Which voice last started on each mixer channel, across every Audio in the process, so that a
// voice never halts a channel another has taken since.
struct ChannelOwner {
    const void* audio = nullptr;
    long long voice = 0;
};
std::vector<ChannelOwner>& channel_owners() {
    static std::vector<ChannelOwner> owners(kChannels);
    return owners;
}

}  // namespace

struct Audio::Impl {
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        double seconds = 0;
        bool readable = false;
        bool converted = false;  // read for the device, whether or not that worked
    };
    struct Live {
        long long id;
        std::string clip;
        const AudioSource* source;
        float scale;  // the one-shot's or Audio::play's own volume
        SoundGroup group;
        bool one_shot;
        double ends;        // unscaled world time
        int channel;        // -1: unheard
        int applied = -1;   // the mixer volume last set
        bool late = false;  // started unheard, put on the device when it opened: it runs past its end
    };

    World& world;
    const Mixer* mix = nullptr;  // set while there is a device
    bool opened = false, device = false, subsystem = false;
    int freq = 0, channels = 0, bytes = 0;
    bool muted[2] = {false, false};
    std::map<std::string, Sound, std::less<>> sounds;
    std::vector<Live> voices;
    long long next_id = 1;
    int hook = 0;

    explicit Impl(World& w) : world(w) {
        if (!device_later()) open_device();
    }

    ~Impl() {
        if (device) {
            for (auto& v : voices) halt(v);
            for (auto& [name, s] : sounds)
                if (s.chunk) mix->FreeChunk(s.chunk);
            mix->CloseAudio();
        }
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void open_device() {
        if (opened) return;
        opened = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::info("sound is off: {}", SDL_GetError());
            return;
        }
        subsystem = true;
        const Mixer* m = mixer();
        if (!m) {
            log::info("sound is off: the mixer library cannot be opened: {}", SDL_GetError());
            return;
        }
        if (m->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log::info("sound is off: {}", Mix_GetError());
            return;
        }
        Uint16 format = 0;
        m->QuerySpec(&freq, &format, &channels);
        bytes = SDL_AUDIO_BITSIZE(format) / 8;
        if (freq <= 0 || channels <= 0 || bytes <= 0) {
            m->CloseAudio();
            return;
        }
        m->AllocateChannels(kChannels);
        mix = m;
        device = true;
        // Clips read before are made ready for the device, and what started unheard is heard from
        // now on, from its start.
        for (auto& [name, sound] : sounds)
            if (sound.readable) load(name);
        const double t = now();
        for (Live& v : voices) {
            if (t >= v.ends) continue;
            sound_out(v, load(v.clip));
            v.late = v.channel >= 0;
        }
    }

    double now() const { return world.time().unscaled_time; }

    const Sound& load(std::string_view name) {
        auto it = sounds.find(name);
        if (it != sounds.end() && (!device || it->second.converted)) return it->second;
        Sound s;
        const std::string path = path_of(name);
        if (device) {
            s.converted = true;
            s.chunk = mix->LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
            if (s.chunk) {
                s.readable = true;
                s.seconds = double(s.chunk->alen) / (double(freq) * channels * bytes);
            }
        } else if (const std::optional<double> seconds = pcm_wave_seconds(path)) {
            // No device to convert for: the header says how long it lasts.
            s.readable = true;
            s.seconds = *seconds;
        } else {
            // Some other kind of wave: read it only to know it is sound and how long it lasts.
            SDL_AudioSpec wav;
            Uint8* data = nullptr;
            Uint32 len = 0;
            if (SDL_LoadWAV(path.c_str(), &wav, &data, &len)) {
                const int frame = wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
                s.readable = frame > 0 && wav.freq > 0;
                if (s.readable) s.seconds = double(len) / (double(wav.freq) * frame);
                SDL_FreeWAV(data);
            }
        }
        if (it != sounds.end()) {
            // Known from before the device opened: a length it had stays what voices were timed by,
            // and a clip that could not be read then has been reported already.
            Sound& known = it->second;
            if (known.readable && !s.chunk)
                log::error("sound clip '{}' cannot be read from {}: {}", name, path, SDL_GetError());
            if (!known.readable && s.chunk) known = s;
            known.chunk = s.chunk;
            known.converted = true;
            return known;
        }
        if (!s.readable) log::error("sound clip '{}' cannot be read from {}: {}", name, path, SDL_GetError());
        return sounds.emplace(std::string(name), s).first->second;
    }

    int heard_volume(const Live& v) const {
        float vol = v.scale;
        if (v.source) vol *= v.source->mute ? 0 : v.source->volume;
        if (muted[int(v.group)]) vol = 0;
        return std::clamp(int(std::lround(vol * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
    }

    int free_channel() const {
        auto& owners = channel_owners();
        for (int ch = 0; ch < kChannels; ++ch) {
            if (mix->Playing(ch)) continue;
            const bool ours_and_live = owners[std::size_t(ch)].audio == this &&
                                       std::any_of(voices.begin(), voices.end(), [&](const Live& v) {
                                           return v.channel == ch && v.id == owners[std::size_t(ch)].voice;
                                       });
            if (!ours_and_live) return ch;
        }
        return -1;
    }

    void start(std::string_view clip, const AudioSource* source, float scale, SoundGroup group, bool one_shot,
               bool loop) {
        const Sound& s = load(clip);
        if (!s.readable) return;
        const double ends = loop ? kForever : now() + s.seconds;
        if (one_shot && changes_nothing(clip, source, scale, group, ends)) return;
        if (one_shot) drop_oldest_beyond_cap(clip);
        Live v{next_id++, std::string(clip), source, scale, group, one_shot, ends, -1};
        if (device) sound_out(v, s);
        voices.push_back(std::move(v));
    }

    // Puts a voice on a free channel; with every channel busy it goes unheard but still counts as
    // playing.
    void sound_out(Live& v, const Sound& s) {
        const int ch = s.chunk ? free_channel() : -1;
        if (ch < 0) return;
        v.applied = heard_volume(v);
        mix->Volume(ch, v.applied);
        if (mix->PlayChannelTimed(ch, s.chunk, v.ends == kForever ? -1 : 0, -1) == ch) {
            v.channel = ch;
            channel_owners()[std::size_t(ch)] = {this, v.id};
        }
    }

    // Whether a one-shot would only stand in for one just like it: with the clip at its cap and
    // every voice of it the same sound from the same source, started in this same frame, stopping
    // the oldest to start the newest leaves what is heard as it was (in a fight whose channels are
    // all taken, the burst's voices are unheard alike). A burst of five hundred pickups plays one
    // coin each; all but the first few would stop and start a channel, or look for one, for nothing.
    bool changes_nothing(std::string_view clip, const AudioSource* source, float scale, SoundGroup group,
                         double ends) const {
        const double t = now();
        int same = 0;
        for (const Live& v : voices) {
            if (!v.one_shot || v.clip != clip || t >= v.ends) continue;
            if (v.source != source || v.scale != scale || v.group != group || v.ends != ends) return false;
            ++same;
        }
        return same >= kMaxSameClip;
    }

    // Makes room for one more one-shot of the clip by stopping its oldest, so the newest is heard.
    void drop_oldest_beyond_cap(std::string_view clip) {
        const double t = now();
        auto same = [&](const Live& v) { return v.one_shot && v.clip == clip && t < v.ends; };
        if (std::count_if(voices.begin(), voices.end(), same) < kMaxSameClip) return;
        const auto oldest =
            std::find_if(voices.begin(), voices.end(), same);  // voices are kept in start order
        halt(*oldest);
        voices.erase(oldest);
    }

    void halt(const Live& v) {
        if (v.channel < 0) return;
        const ChannelOwner& o = channel_owners()[std::size_t(v.channel)];
        if (o.audio == this && o.voice == v.id) mix->HaltChannel(v.channel);
    }

    template <class Pred>
    void stop_where(Pred pred) {
        for (auto& v : voices)
            if (pred(v)) halt(v);
        std::erase_if(voices, pred);
    }

    // Once a frame: drops what has ended and passes volume changes to the mixer.
    void refresh() {
        const double t = now();
        std::erase_if(voices, [&](const Live& v) {
            if (t < v.ends) return false;
            if (v.late) halt(v);  // a voice on time ends with its channel
            return true;
        });
        for (auto& v : voices) {
            const int vol = heard_volume(v);
            if (vol == v.applied || v.channel < 0) continue;
            v.applied = vol;
            const ChannelOwner& o = channel_owners()[std::size_t(v.channel)];
            if (o.audio == this && o.voice == v.id) mix->Volume(v.channel, vol);
        }
    }
};

// ---- Audio ----

Audio::Audio(World& world) : impl_(std::make_unique<Impl>(world)) {
    impl_->hook = world.on_phase(Phase::Commit, [this] { impl_->refresh(); });
}

Audio::~Audio() { impl_->world.remove_hook(impl_->hook); }

void Audio::set_asset_dir(std::string d) { dir() = std::move(d); }
void Audio::set_device_later(bool later) { device_later() = later; }
void Audio::open_device() { impl_->open_device(); }
const std::string& Audio::asset_dir() { return dir(); }

bool Audio::clip_exists(std::string_view name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path_of(name), ec);
}

bool Audio::has_device() const { return impl_->device; }

void Audio::set_device_paused(bool paused) {
    if (!impl_->device) return;
    // The mixer keeps its device's id to itself; devices opened by id are numbered from 2, and the
    // mixer's is the only one this program opens.
    for (SDL_AudioDeviceID id = 2; id < 16; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) SDL_PauseAudioDevice(id, paused ? 1 : 0);
}

void Audio::set_muted(SoundGroup g, bool m) {
    impl_->muted[int(g)] = m;
    impl_->refresh();
}

bool Audio::muted(SoundGroup g) const { return impl_->muted[int(g)]; }

void Audio::play(std::string_view clip, float volume, SoundGroup group) {
    impl_->start(clip, nullptr, volume, group, true, false);
}

bool Audio::preload(std::string_view clip) { return impl_->load(clip).readable; }

double Audio::clip_seconds(std::string_view clip) { return impl_->load(clip).seconds; }

void Audio::stop_all() {
    impl_->stop_where([](const Impl::Live&) { return true; });
}

std::vector<Audio::Voice> Audio::playing() const {
    std::vector<Voice> out;
    const double t = impl_->now();
    for (auto& v : impl_->voices)
        if (t < v.ends)
            out.push_back({v.clip, v.source, float(impl_->heard_volume(v)) / MIX_MAX_VOLUME,
                           v.ends == kForever, v.one_shot, v.channel >= 0});
    return out;
}

// ---- AudioSource ----

void AudioSource::play() {
    if (!active_and_enabled()) return;
    Audio& audio = world().service<Audio>();
    audio.impl_->stop_where([this](const Audio::Impl::Live& v) { return v.source == this && !v.one_shot; });
    if (clip.empty()) return;
    audio.impl_->start(clip, this, 1, group, false, loop);
}

void AudioSource::stop() {
    if (auto* audio = world().find_service<Audio>())
        audio->impl_->stop_where([this](const Audio::Impl::Live& v) { return v.source == this; });
}

void AudioSource::play_one_shot(std::string_view name, float volume_scale) {
    if (!active_and_enabled()) return;
    world().service<Audio>().impl_->start(name, this, volume_scale, group, true, false);
}

bool AudioSource::is_playing() const {
    auto* audio = world().find_service<Audio>();
    if (!audio) return false;
    const double t = audio->impl_->now();
    return std::any_of(
        audio->impl_->voices.begin(), audio->impl_->voices.end(),
        [&](const Audio::Impl::Live& v) { return v.source == this && !v.one_shot && t < v.ends; });
}

void AudioSource::on_enable() {
    if (play_on_enable) play();
}

void AudioSource::on_disable() { stop(); }

}  // namespace eng
