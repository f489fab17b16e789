#pragma once
// The battlefield's sound and effect players. Each is one scene object with an audio source of its
// own and a list of clip names; AudioPlay(n) plays clip n once on top of what sounds, unless the
// preference "effectoff" is set (read at every call). Rapid fire is kept in check per clip name: a
// clip started again within kRepeatGap seconds, or beyond kMaxVoices voices of one clip on a player,
// plays as a quieter layer, so a rifle neither drowns the other sounds nor grows loud.
//
//   EffectManager_GamePlay::instance->AudioPlay(0);   // a gold pickup
//
// Trigger components on effect templates ask a player for their sound when the object is made.
#include <map>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/camera.hpp"
#include "engine/object.hpp"

namespace fx {

inline constexpr double kRepeatGap = 0.035;  // seconds within which a start of one clip is quieter
inline constexpr int kMaxVoices = 3;         // louder starts of one clip on one player at once

// Whether the player switched sound effects off ("effectoff" not 0).
bool effects_off();

// Plays clip names one-shot on its object's audio source, with the per-name cap.
class ClipPlayer : public eng::Component {
  public:
    // Plays list[n]; an index outside the list throws std::out_of_range. Returns whether it sounded.
    bool play_from(const std::vector<std::string>& list, int n);

  private:
    struct Recent {
        double started = -1;
        std::vector<double> ends;  // real times when the recent voices end
    };
    std::map<std::string, Recent, std::less<>> recent_;
};

}  // namespace fx

class FxManager_GamePlay : public fx::ClipPlayer {
  public:
    inline static eng::Ref<FxManager_GamePlay> instance;
    std::vector<std::string> AudioSound_, SFX_ATTACK;
    void awake() override;
    void on_destroy() override;
    void AudioPlay(int n) { play_from(AudioSound_, n); }
    void AudioPlay_ATTACK(int n) { play_from(SFX_ATTACK, n); }
};

class EffectManager_GamePlay : public fx::ClipPlayer {
  public:
    inline static eng::Ref<EffectManager_GamePlay> instance;
    std::vector<std::string> AudioSound_;
    std::vector<eng::Template> EffectObject_Click_Screen;
    std::vector<eng::Template> Wexli_TEXT;  // [1] the skill-name label
    eng::Ref<eng::Camera> Worldcam;
    eng::Ref<eng::Object> UIcam;  // the interface root, at the canvas's lower-left corner
    void awake() override;
    void on_destroy() override;
    void AudioPlay(int n) { play_from(AudioSound_, n); }
};

class EffectManager_Gunfire : public fx::ClipPlayer {
  public:
    inline static eng::Ref<EffectManager_Gunfire> instance;  // set when it starts
    std::vector<std::string> AudioSound_;
    void start() override;
    void on_destroy() override;
    void AudioPlay(int n) { play_from(AudioSound_, n); }
};

class EffectManager_Hit : public fx::ClipPlayer {
  public:
    inline static eng::Ref<EffectManager_Hit> instance;  // set when it starts
    std::vector<std::string> AudioSound_;
    void start() override;
    void on_destroy() override;
    void AudioPlay(int n) { play_from(AudioSound_, n); }
};

class EffectSound_Game : public fx::ClipPlayer {
  public:
    inline static eng::Ref<EffectSound_Game> instance;
    std::vector<std::string> AudioSound_;
    void awake() override;
    void on_destroy() override;
    void AudioPlay(int n) { play_from(AudioSound_, n); }
};

class EffectSound_Game2 : public fx::ClipPlayer {
  public:
    inline static eng::Ref<EffectSound_Game2> instance;
    std::vector<std::string> AudioSound_;
    void awake() override;
    void on_destroy() override;
    void AudioPlay(int n) { play_from(AudioSound_, n); }
};

class InGameEFManager : public fx::ClipPlayer {
  public:
    inline static eng::Ref<InGameEFManager> instance;
    std::vector<eng::Template> EF_HIT, EF_TEXT, EF_ETC;
    std::vector<std::string> SFX_EF;
    void awake() override;
    void on_destroy() override;
    void PlaySfx(int n) { play_from(SFX_EF, n); }
};

class SfxManager_InGame_QVN : public fx::ClipPlayer {
  public:
    inline static eng::Ref<SfxManager_InGame_QVN> instance;
    std::vector<std::string> AudioSound_;
    void awake() override;
    void on_destroy() override;
    void AudioPlay(int n) { play_from(AudioSound_, n); }
};

// Template lists held for the scene.
class EffectManager_Game : public eng::Component {
  public:
    inline static eng::Ref<EffectManager_Game> instance;
    std::vector<eng::Template> Food_Ob, Effect_Make, Effect_ZombieMake, Effect_1, Zombie_Ob, Effect_Complete,
        Effect_Etc, UI_TEXT_NUMBER;
    eng::Template UI_EF_DEVEND;
    void awake() override;
    void on_destroy() override;
};

// On a muzzle flash: its gunfire sound when made.
class SFX_GUNFIRE : public eng::Component {
  public:
    int sfx_number = 0;
    void awake() override;
};

// On a hit effect: its hit sound when made.
class SFX_HIT : public eng::Component {
  public:
    int sfx_number = 0;
    void awake() override;
};

// On an enemy's attack object: its attack sound when it starts.
class INGAME_SFX_ATTACK : public eng::Component {
  public:
    int ATTACK_SOUND_NUM = 0;
    void start() override;
};

// Mutes a template's own audio source by the effect setting.
class SFX_GAME : public eng::Component {
  public:
    eng::Ref<eng::AudioSource> thisaudio;
    bool Enable_On = false;
    void awake() override;
    void on_enable() override;
    void Check_SFX();

  private:
    bool woke_ = false;
};
