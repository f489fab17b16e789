#pragma once
// Small display components that fill a label or show and hide objects by themselves, from the
// record, the preference store or their own fields: the currency bar, lock labels, the version
// and notice lines, the equipped drone's figure, clip players, timed show-and-hide sequences and
// two buttons that show or hide a list. Each restarts its sequence when its object comes back on.
//
//   auto& seq = intro.add<UI_WaitActive3>();
//   seq.UI_FIRST = title.ref(); seq.UI_SEC = hint.ref(); seq.UI_THIRD = hand.ref();
//   seq.End_Noting = true;  // the hand stays when it is over
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Label;
}

// Gold and gems of the record as it was last saved, every frame.
class UI_TOPFORM : public eng::Component {
  public:
    eng::Ref<ui::Label> LABEL_GOLD, LABEL_GEM;
    void update() override { SetUI(); }
    void SetUI();
};

// "LV.n" on a lock: the level that opens a tab or a battle mode.
class Label_NeedLv : public eng::Component {
  public:
    enum class Type_State {
        OSTREL_BTN = 0,
        WEAPON_BTN = 1,
        SKIN_BTN = 2,
        CRAFT_BTN = 3,
        BASE_BTN = 4,
        EXPLORATION_BTN = 5,
        SHOP_BTN = 6,
        TAP_BOSSRAID = 7,
        TAP_BASEDEFENSE = 8,
        TAP_EVENT = 9,
    };
    Type_State Type_This = Type_State::OSTREL_BTN;
    eng::Ref<ui::Label> Label_This;
    int Lv_Need = 0;
    bool Active_Bool = false;  // the battle-mode locks always show their level
    void on_enable() override { SetUI(); }
    void SetUI();
};

// "VERSION : " and the build's version, once.
class Label_Version : public eng::Component {
  public:
    eng::Ref<ui::Label> Label_This_Version;
    void start() override;
};

// The notice line of the remote sheet, once.
class Lobby_Event : public eng::Component {
  public:
    eng::Ref<ui::Label> Label_Event;
    int EventNum = 0;  // set in scenes; nothing reads it
    void start() override { CheckUI(); }
    void CheckUI();
};

// Shows the figure of the equipped drone, once: entry 0 stands for no drone.
class Set_Drone_Ob_Start : public eng::Component {
  public:
    std::vector<eng::Ref<eng::Object>> OB_DRONE;
    void start() override { SetDrone_Ob(); }
    void SetDrone_Ob();
};

// Plays a clip of the object's eng::Animation each time the object comes on.
class UI_MOVE : public eng::Component {
  public:
    std::string Animation_Move;  // the clip
    std::string Animation_Name;  // the clip last played
    float Animation_Speed = 1;   // 0 plays at 1
    void on_enable() override { StarAnimation(); }
    void StarAnimation();
};

// Hides OB_ACTIVE, waits, then shows it and plays the clip as UI_MOVE does.
class UI_MOVE_Wait : public eng::Component {
  public:
    float WaitTime = 0;
    std::string Animation_Move, Animation_Name;
    float Animation_Speed = 1;
    eng::Ref<eng::Object> OB_ACTIVE;
    void on_enable() override;
    eng::Routine WaitAni();
};

// One object after another, then none.
class UI_WaitActive : public eng::Component {
  public:
    eng::Ref<eng::Object> UI_FIRST, UI_SEC;
    float WaitTime_Start = 0.1f, WaitTime = 2, WaitTime_End = 2;
    void on_enable() override;
    eng::Routine WaitActive();
};

// Reveals four objects one after another and leaves them shown.
class UI_WaitActive_active : public eng::Component {
  public:
    eng::Ref<eng::Object> UI_1, UI_2, UI_3, UI_4;
    float WaitTime_Start = 0.2f, WaitTime_1 = 2, WaitTime_2 = 2, WaitTime_3 = 2, WaitTime_4 = 2;
    void on_enable() override;
    eng::Routine WaitActive();
};

// Three objects one after another, then none, or the third alone with End_Noting.
class UI_WaitActive3 : public eng::Component {
  public:
    eng::Ref<eng::Object> UI_FIRST, UI_SEC, UI_THIRD;
    float WaitTime_Start = 0.1f, WaitTime = 2, WaitTime_End = 2, WaitTime_Last = 2;
    bool End_Noting = false;
    void on_enable() override;
    eng::Routine WaitActive();
};

// Buttons that switch a list of objects on or off.
class Ios_Active : public eng::Component {
  public:
    static constexpr eng::Message<> Active_All_msg{"Active_All"};
    std::vector<eng::Ref<eng::Object>> Deactive_Ob;
    Ios_Active();
    void Active_All();
};

class Ios_DeActive : public eng::Component {
  public:
    static constexpr eng::Message<> Active_All_msg{"Active_All"};
    std::vector<eng::Ref<eng::Object>> Deactive_Ob;
    Ios_DeActive();
    void Active_All();
};
