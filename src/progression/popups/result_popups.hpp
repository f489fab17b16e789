#pragma once
// Result popups: a caller makes one from an EffectManager template and sends it "GetNum_"; the
// popup fills itself at once, holds the lobby's input while it stands, and closes after its time,
// by its close button ("DesThis") or, for some, by the back key.
//
//   auto& popup = EffectManager::instance->Popup(EffectManager::instance->SystemMessageOb_Weapon);
//   popup.send(msg::GetNum_, weapon_key);
//
// Result_Popup is the shared open-and-close behaviour; each template carries one beside the class
// that fills it. The lobby is held while any popup stands, not only the last one opened.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

class Result_Popup : public eng::Component {
  public:
    static constexpr eng::Message<> DesThis_msg{"DesThis"};

    double Wait_Time = 6;  // seconds of game time; 0 leaves the timing to the popup's own script
    bool Back_Key = false;
    bool InHunting = false;          // a battle's popup: no lobby to hold
    std::function<void()> on_close;  // the popup's step after the lobby is free again

    Result_Popup();
    void start() override;
    void update() override;
    void on_destroy() override;
    void DesThis();
    bool closed() const { return closed_; }

    // Popups standing now, oldest first.
    static std::vector<Result_Popup*> open_popups();

  private:
    eng::Routine WaitDelete();
    void release_lobby();
    bool holding_ = false, closed_ = false;
};

// Each filler below answers "GetNum_" and "DesThis" and finds its Result_Popup on its object.

// A bought accessory, jewel or soulstone.
class UI_ACC_Buy : public eng::Component {
  public:
    int Numb = 0;
    eng::Ref<ui::Image> Sprite_ACCESS, Sprite_Glow;
    eng::Ref<ui::Label> Label_Name;
    UI_ACC_Buy();
    void GetNum_(int id);
    void SetUI();
    void DesThis();
};

// The level-up: old and new level, the ticket refill line, what the new level opens.
class UI_LV_Up : public eng::Component {
  public:
    int Numb_now = 0, Numb_next = 0;
    eng::Ref<ui::Label> Label_value;
    eng::Ref<eng::Object> Label_Map_All_Charge;
    std::array<eng::Ref<ui::Label>, 3> Label_Unlock_Data;
    std::array<std::string, 3> getstring_;
    UI_LV_Up();
    void GetNum_(int level_before);
    void SetUI();
    void DesThis();
    void Unlock_WexliEF();
};

// Asks once for a store review.
class UI_Review_View : public eng::Component {
  public:
    static constexpr eng::Message<> review_msg{"review"};
    UI_Review_View();
    void review();
    void DesThis();
};

// A weapon that a found blueprint opened: the weapon, its blueprint paper and its name in the
// grade's colour. The battle's copy (InHunting) leaves the lobby alone.
class UI_WP_Blueprint : public eng::Component {
  public:
    bool InHunting = false;
    int Numb = 0;
    eng::Ref<ui::Image> Sprite_Zombie, Sprite_BluePrint, Sprite_Glow;
    eng::Ref<ui::Label> Label_Name;
    UI_WP_Blueprint();
    void awake() override;
    void GetNum_(int weapon);
    void SetUI();
    void DesThis();
};

// Dismantle result: stones of one grade.
class UI_WP_Break : public eng::Component {
  public:
    int Index_ = 1, Numb = 0;
    eng::Ref<ui::Image> Sprite_Mat, Sprite_Glow;
    eng::Ref<ui::Label> Label_Numb;
    UI_WP_Break();
    void GetNum_(const std::vector<int>& stone_and_count);
    void SetUI();
    void DesThis();
};

// A crafted weapon.
class UI_WP_Develop : public eng::Component {
  public:
    int Numb = 0;
    eng::Ref<ui::Image> Sprite_Zombie, Sprite_Glow;
    eng::Ref<ui::Label> Label_Name;
    UI_WP_Develop();
    void GetNum_(int weapon);
    void SetUI();
    void DesThis();
};

// An upgrade's outcome: the plus level before and after.
class UI_WP_Upgrade : public eng::Component {
  public:
    int Index_ = 1, Numb_now = 0, Numb_next = 0;
    eng::Ref<ui::Image> Sprite_Wp, Sprite_Stone;
    eng::Ref<ui::Label> Label_Numb_now, Label_Numb_next;
    UI_WP_Upgrade();
    void GetNum_(const std::vector<int>& weapon_before_after);
    void SetUI();
    void DesThis();
};

// A zombie bought for the lobby.
class UI_ZB_Develop : public eng::Component {
  public:
    int Numb = 0;
    eng::Ref<ui::Image> Sprite_Zombie, Sprite_Glow;
    eng::Ref<ui::Label> Label_Name;
    UI_ZB_Develop();
    void GetNum_(int zombie);
    void SetUI();
    void DesThis();
};
