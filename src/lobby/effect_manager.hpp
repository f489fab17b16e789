#pragma once
// Feedback of the interface: short system messages and result popups made from the scene's
// templates, and the interface sounds (general, clicks, success jingles), all silent while the
// preference "effectoff" is set. The battle scene has one too, for its blueprint popup and the
// doubled reward's jingle.
//
//   EffectManager::instance->SystemMessage(text, EffectManager::kMessageRefused);
//   EffectManager::instance->AudioPlay_Success(0);
#include <string>
#include <vector>

#include "engine/object.hpp"

namespace ui {
class Label;
}

class EffectManager : public eng::Component {
  public:
    // SystemMessageOb entries by what the message tells.
    static constexpr int kMessagePlain = 0, kMessageDone = 1, kMessageError = 2, kMessageReceived = 9,
                         kMessageRefused = 10;
    static constexpr int kMessageColours = 11;
    // SystemMessageOb_Gem entries.
    static constexpr int kRewardGem = 0, kRewardGold = 1;

    // Set when it starts: a scene's own manager stands in for the lasting one while it lives.
    inline static eng::Ref<EffectManager> instance;

    // AudioSound_ entries.
    static constexpr int kSoundPress = 0, kSoundReward = 1, kSoundRefused = 2;

    std::vector<std::string> AudioSound_;        // 0 ordinary presses, 1 after a reward, 2 refused
    std::vector<std::string> SFX_Button_Click;   // 0
    std::vector<std::string> SFX_Success;        // 0
    std::vector<eng::Template> SystemMessageOb;  // by colour index
    std::vector<eng::Template> SystemMessageOb_Gem;
    std::vector<eng::Template> SystemMessageOb_Package;
    eng::Template SystemMessageOb_LVUP;
    std::vector<eng::Template> SystemMessageOb_Get_Weapon;
    eng::Template SystemMessageOb_Get_Access;
    eng::Template SystemMessageOb_Weapon;
    std::vector<eng::Template> SystemMessageOb_Weapon_Break;
    std::vector<eng::Template> SystemMessageOb_Weapon_Upgrade;
    eng::Template SystemMessageOb_Weapon_BluePrint;
    eng::Template SystemMessageOb_Weapon_BluePrint_Hunting;
    eng::Template SystemMessageOb_Dev_Zombie;
    eng::Template SystemMessage_Review;
    // Where popups are made: the interface root (canvas pixels from its lower-left corner). Without
    // one they are made at the top level.
    eng::Ref<eng::Object> PopupParent;

    void start() override;
    void on_destroy() override;

    // Each makes its own copy, so two messages in one frame both show. An index outside a list
    // throws std::out_of_range.
    eng::Object& SystemMessage(const std::string& text, int colour);
    eng::Object& SystemMessage_Gem(const std::string& text, int colour);
    eng::Object& SystemMessage_Package(int n);
    eng::Object& SystemMessage_LVUP(int level);
    eng::Object& SystemMessage_REVIEW_OUT();
    // A popup template made under PopupParent; for the public templates that callers feed.
    eng::Object& Popup(const eng::Template& t);

    void AudioPlay(int n);
    void AudioPlay_Click(int n);
    void AudioPlay_Success(int n);

  private:
    // Messages still showing: a new one stands below them, so that none hides another.
    void stack(eng::Object& message);
    std::vector<eng::Ref<eng::Object>> shown_;
};

// The script on a message template that receives its text.
class Label_Message : public eng::Component {
  public:
    eng::Ref<ui::Label> Label_This;
    Label_Message();
    void SetLabelMessage(const std::string& text);
};

// The lobby's touch bursts, unlock glows and row "UPGRADE" animations.
class UIEF_W_Script : public eng::Component {
  public:
    inline static eng::Ref<UIEF_W_Script> instance;  // set when it wakes

    eng::Ref<eng::Object> POS_UP;      // top-layer parent of touch bursts
    eng::Ref<eng::Object> POS_EFFECT;  // moved to the touch point
    std::vector<eng::Template> UI_EFFECT;
    std::vector<eng::Ref<eng::Object>> UNLOCK_Wexli_EF;
    std::vector<eng::Ref<eng::Object>> LVUP_ABILITY, LVUP_SKILL, LVUP_ROBOT, LVUP_ZOMBIE, EF_CRAFT_MAT,
        LVUP_DRONE;  // objects carrying an eng::Animator

    void awake() override;
    void on_destroy() override;

    void Make_UI_Effect(int n);
    void UNLOCK_EF(int n);
    void LV_EF_ABILITY(int n);
    void LV_EF_SKILL(int n);
    void LV_EF_ROBOT(int n);
    void LV_EF_ZOMBIE(int n);
    void CRAFT_EF_MATERIAL(int n);
    void LV_EF_DRONE(int n);
};
