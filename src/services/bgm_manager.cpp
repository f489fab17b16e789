/*
 * Plays or mutes the lobby tune and the battle's own tune. A scene's BGM_SET writes the
 * battle-or-lobby state to a preference, then has BGM_MANAGER apply it. InGameBgm ignores that
 * state and follows the music switch alone.
 */
#include "services/bgm_manager.hpp"

#include "core/services.hpp"

namespace {
constexpr const char* kStatePref = "bgm";      // 1 in a battle, 0 in the lobby
constexpr const char* kSwitchPref = "bgmoff";  // the player's music switch; not 0 is off

bool music_off() { return core::prefs().get_int(kSwitchPref) != 0; }
}  // namespace

void BGM_MANAGER::awake() { instance = this; }

void BGM_MANAGER::start() {
    instance = this;
    // A 1 left by an earlier battle would otherwise start the lobby tune muted.
    core::prefs().set_int(kStatePref, 0);
    SetBgm();
}

void BGM_MANAGER::SetBgm() {
    eng::AudioSource& music = *thisaudio;
    switch (core::prefs().get_int(kStatePref)) {
        case 1:
            music.play();
            music.mute = true;
            break;
        case 0:
            if (music_off()) {
                // Keeps running unheard, so that switching the music on picks it up.
                music.mute = true;
            } else {
                music.play();
                music.mute = false;
            }
            break;
        default:
            break;
    }
}

void BGM_SET::start() {
    core::prefs().set_int(kStatePref, STATE_BGM_ == TOGAME ? 1 : 0);
    if (BGM_MANAGER* m = BGM_MANAGER::instance.get()) m->SetBgm();
}

void InGameBgm::awake() { instance = this; }

void InGameBgm::SetBGM_Number(int n) {
    // at() throws for a number outside the list, before the clip changes or anything plays. Battle
    // mode 0 arrives here as n = 1.
    thisaudio->clip = BGM_GAME.at(std::size_t(n));
    SetBgm();
}

void InGameBgm::SetBgm() {
    thisaudio->play();
    thisaudio->mute = music_off();
}

void InGameBgm::OFFBGM() { thisaudio->mute = true; }

void InGameBgm::ONBGM() { thisaudio->mute = false; }
