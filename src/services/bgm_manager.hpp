#pragma once
// Music. BGM_MANAGER plays the lobby tune on a lasting object, muted during a battle and by the
// player's music switch (preference "bgmoff"); BGM_SET, placed in a scene, tells it whether that
// scene is a battle or the lobby; InGameBgm is the battle's own player, one tune per mode.
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

class BGM_MANAGER : public eng::Component {
  public:
    inline static eng::Ref<BGM_MANAGER> instance;
    eng::Ref<eng::AudioSource> thisaudio;  // the lobby music

    void awake() override;  // publishes itself at once, so that the battle finds it when it wakes
    void start() override;
    // Applies the preferences "bgm" (1 battle: plays muted; 0 lobby: plays, muted while "bgmoff" is
    // set; anything else: no change) and "bgmoff".
    void SetBgm();
};

class BGM_SET : public eng::Component {
  public:
    enum State { TOGAME = 0, TOLOBBY = 1 };
    State STATE_BGM_ = TOLOBBY;

    void start() override;
};

class InGameBgm : public eng::Component {
  public:
    inline static eng::Ref<InGameBgm> instance;
    eng::Ref<eng::AudioSource> thisaudio;
    std::vector<std::string> BGM_GAME;  // tracks; 1 hunting, 2 boss raid, 3 base defense, 4 event

    void awake() override;
    // Takes track n and starts it (the battle HUD, with the battle mode + 1).
    void SetBGM_Number(int n);
    // Starts the track from its beginning, muted exactly while "bgmoff" is set.
    void SetBgm();
    void OFFBGM();  // mutes; the track runs on silently
    void ONBGM();   // unmutes
};
