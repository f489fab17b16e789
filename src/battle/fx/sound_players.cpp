#include "battle/fx/sound_players.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/services.hpp"
#include "engine/world.hpp"

namespace fx {

namespace {
// Volume of a start beyond the voice cap: still heard, not louder.
constexpr float kLayerVolume = 0.35f;

template <class T>
void clear_instance(eng::Ref<T>& instance, T* self) {
    if (instance.get() == self) instance = nullptr;
}
}  // namespace

bool effects_off() { return core::prefs().get_int("effectoff") != 0; }

bool ClipPlayer::play_from(const std::vector<std::string>& list, int n) {
    if (effects_off()) return false;
    if (n < 0 || n >= int(list.size()))
        throw std::out_of_range(type_name() + " has no clip " + std::to_string(n) + " (of " +
                                std::to_string(list.size()) + ")");
    const std::string& name = list[std::size_t(n)];
    if (name.empty()) return false;
    eng::Audio& audio = world().service<eng::Audio>();
    const double now = world().time().unscaled_time;
    Recent& r = recent_[name];
    // Every call sounds, layered on the others; a start right on top of another of the same clip,
    // or beyond the voice cap, is a quieter layer, so that two pickups in one frame are both heard
    // without doubling the loudness.
    std::erase_if(r.ends, [now](double end) { return end <= now; });
    const bool stacked = r.started >= 0 && now - r.started < kRepeatGap;
    const float volume = stacked || int(r.ends.size()) >= kMaxVoices ? kLayerVolume : 1.f;
    r.started = now;
    // Only whether kMaxVoices are still sounding is asked, and one clip's voices end in the order they
    // began: the latest kMaxVoices ends answer it, however many pickups of a burst came before.
    if (int(r.ends.size()) >= kMaxVoices) r.ends.erase(r.ends.begin());
    r.ends.push_back(now + std::max(0.05, audio.clip_seconds(name)));
    if (auto* source = object().get<eng::AudioSource>())
        source->play_one_shot(name, volume);
    else
        audio.play(name, volume);
    return true;
}

}  // namespace fx

void FxManager_GamePlay::awake() { instance = this; }
void FxManager_GamePlay::on_destroy() { fx::clear_instance(instance, this); }
void EffectManager_GamePlay::awake() { instance = this; }
void EffectManager_GamePlay::on_destroy() { fx::clear_instance(instance, this); }
void EffectManager_Gunfire::start() { instance = this; }
void EffectManager_Gunfire::on_destroy() { fx::clear_instance(instance, this); }
void EffectManager_Hit::start() { instance = this; }
void EffectManager_Hit::on_destroy() { fx::clear_instance(instance, this); }
void EffectSound_Game::awake() { instance = this; }
void EffectSound_Game::on_destroy() { fx::clear_instance(instance, this); }
void EffectSound_Game2::awake() { instance = this; }
void EffectSound_Game2::on_destroy() { fx::clear_instance(instance, this); }
void InGameEFManager::awake() { instance = this; }
void InGameEFManager::on_destroy() { fx::clear_instance(instance, this); }
void SfxManager_InGame_QVN::awake() { instance = this; }
void SfxManager_InGame_QVN::on_destroy() { fx::clear_instance(instance, this); }
void EffectManager_Game::awake() { instance = this; }
void EffectManager_Game::on_destroy() { fx::clear_instance(instance, this); }

// Triggers made before their player registered (in the scene's first frame) stay silent, as a
// sound for an effect that nobody saw start would be.
void SFX_GUNFIRE::awake() {
    if (auto* p = EffectManager_Gunfire::instance.get()) p->AudioPlay(sfx_number);
}

void SFX_HIT::awake() {
    if (auto* p = EffectManager_Hit::instance.get()) p->AudioPlay(sfx_number);
}

void INGAME_SFX_ATTACK::start() {
    if (auto* p = FxManager_GamePlay::instance.get()) p->AudioPlay_ATTACK(ATTACK_SOUND_NUM);
}

void SFX_GAME::awake() {
    thisaudio = object().get<eng::AudioSource>();
    woke_ = true;
    Check_SFX();
}

void SFX_GAME::on_enable() {
    if (woke_ && Enable_On) Check_SFX();
}

void SFX_GAME::Check_SFX() {
    if (thisaudio) thisaudio->mute = fx::effects_off();
}
