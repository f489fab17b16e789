#pragma once
// The lobby's screen model. Every state field below decides part of what is visible; SetUI_1 redraws
// the whole screen from them. Other lobby code changes the screen only by setting a state field and
// calling SetUI_1, or by calling selectbot, toclose or tox:
//
//   auto& ui = *GameScript_UI::instance;
//   ui.UI_6_IN_STATE = 1;    // the boss-raid page of the hunting panel
//   ui.selectbot(5);
//
// Popups set UI_ACTIVE false while they stand and true when they close; tab changes and the back key
// wait meanwhile. The gates, red dots and level display live in lobby/gates/.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Button;
class Image;
class Label;
class Bar;
}  // namespace ui

class GameScript_UI : public eng::Component {
  public:
    inline static eng::Ref<GameScript_UI> instance;  // set when the object is made

    static constexpr int kPanels = 10;
    static constexpr int kOverlays = 8;
    static constexpr int kGatedTabs = 10;
    // Bottom panels by UI_1_STATE.
    enum Panel { Hero, Weapon, Skin, Base, Shop, Hunting, Book, Quest, Option, Craft };
    // Overlays by UI_0_STATE.
    enum Overlay { Normal, Tutorial, Exit, Loading, Save_Check, Load_Check, Reward, Reward_Video };

    // The names the buttons bind.
    static constexpr eng::Message<int> selectbot_msg{"selectbot"};
    static constexpr eng::Message<> toopen_msg{"toopen"};
    static constexpr eng::Message<> toclose_msg{"toclose"};
    static constexpr eng::Message<> tox_msg{"tox"};
    static constexpr eng::Message<> SelectInven_2_break_on_msg{"SelectInven_2_break_on"};
    static constexpr eng::Message<> SelectInven_2_Upgrade_on_msg{"SelectInven_2_Upgrade_on"};
    static constexpr eng::Message<> SelectInven_2_ChangeSp_on_msg{"SelectInven_2_ChangeSp_on"};
    static constexpr eng::Message<> SelectInven_2_break_close_msg{"SelectInven_2_break_close"};

    // ---- state (not saved) ----
    bool UI_ACTIVE = true;
    int UI_0_STATE = 0;
    bool UI_1_STATE_BOOL = false;
    int UI_1_STATE = 0;
    int UI_1_IN_STATE = 0, UI_1_1_IN_STATE = 0, UI_1_2_IN_STATE = 0, UI_1_3_IN_STATE = 0, UI_1_4_IN_STATE = 0;
    int UI_2_IN_STATE = 0, UI_2_IN_STATE_BREAK = 0;
    int UI_3_IN_STATE = 0, UI_3_1_IN_STATE = 0, UI_3_1_2_IN_STATE = 0, UI_3_1_2_1_IN_STATE = 0;
    int UI_4_IN_STATE = 2, UI_4_1_IN_STATE = 0, UI_4_2_IN_STATE = 0, UI_4_3_IN_STATE = 0;
    int UI_5_IN_STATE = 3, UI_5_1_IN_STATE = 0, UI_5_4_IN_STATE = 0;
    int UI_6_IN_STATE = 0, UI_6_1_IN_STATE = 0;
    int UI_7_IN_STATE = 0, UI_8_IN_STATE = 0, UI_9_IN_STATE = 0;
    int UI_10_IN_STATE = 0, UI_10_2_IN_STATE = 0;
    int STATE_MAT_SELECT = 0;
    int Craft_Selected_Weapon_Number = 0;
    int Craft_Selected_Robot_Number = 0;
    int Selected_Book_Weapon = 1;
    bool open_infor_bool = false;

    // ---- objects the scene assigns ----
    eng::Ref<eng::Object> UI_0_NORMAL, UI_1_TUTORIAL, UI_2_EXIT, UI_3_LOADING, UI_4_SAVE_CHECK,
        UI_5_LOAD_CHECK, UI_6_REWARD, UI_7_REWARD_Video;
    eng::Ref<eng::Object> UI_BLACK_FIRST;
    eng::Ref<eng::Object> MAP_ANI;  // carries the lobby map's eng::Animator
    std::array<eng::Ref<eng::Object>, 2> UI_ON_OFF;
    std::array<eng::Ref<eng::Object>, kPanels> UI_1;
    std::array<eng::Ref<ui::Image>, kPanels> UI_1_Sprite;

    using Members = std::vector<eng::Ref<eng::Object>>;
    using Backs = std::vector<eng::Ref<ui::Image>>;
    Members UI_1_IN, UI_1_1_IN, UI_1_2_IN, UI_1_3_IN, UI_1_4_IN, UI_2_IN, UI_3_IN, UI_3_1_IN, UI_3_1_2_IN,
        UI_3_1_2_1_IN, UI_4_IN, UI_4_1_IN, UI_4_2_IN, UI_4_3_IN, UI_5_IN, UI_5_1_IN, UI_5_4_IN, UI_6_IN,
        UI_6_1_IN, UI_7_IN, UI_8_IN, UI_9_IN, UI_10_IN, UI_10_2_IN;
    Backs UI_1_IN_Sprite, UI_1_1_IN_Sprite, UI_1_2_IN_Sprite, UI_1_3_IN_Sprite, UI_1_4_IN_Sprite,
        UI_2_IN_Sprite, UI_3_IN_Sprite, UI_3_1_IN_Sprite, UI_3_1_2_IN_Sprite, UI_3_1_2_1_IN_Sprite,
        UI_4_IN_Sprite, UI_4_1_IN_Sprite, UI_4_2_IN_Sprite, UI_4_3_IN_Sprite, UI_5_IN_Sprite,
        UI_5_1_IN_Sprite, UI_5_4_IN_Sprite, UI_6_IN_Sprite, UI_6_1_IN_Sprite, UI_7_IN_Sprite, UI_8_IN_Sprite,
        UI_9_IN_Sprite, UI_10_IN_Sprite, UI_10_2_IN_Sprite;
    std::array<eng::Ref<eng::Object>, 4> UI_2_BREAK;
    Members UI_1_ZOMBIE_INVEN_INDIVIDAL;
    std::array<eng::Ref<ui::Button>, 2> BTN_COL_WEAPON_FRIEND, BTN_COL_SKIN_FRIEND;
    std::array<eng::Ref<eng::Object>, 2> UI_LOCK_WEAPON_FRIEND, UI_LOCK_SKIN_FRIEND;
    std::array<eng::Ref<eng::Object>, 4> BTN_SKILL;
    eng::Ref<ui::Label> Label_Score_Basedefense;
    eng::Ref<eng::Object> Ob_Basedefense_1000, Ob_Basedefense_1000_lock;
    eng::Ref<eng::Object> OB_UI_BUFF_INFOR;
    eng::Ref<ui::Label> Label_Buff_Infor_Name, Label_Buff_Infor;
    // The look of a sub-tab's button when chosen and when not (the bottom buttons use list_*_b).
    std::string Sub_Sprite_On = "ui_tab_on", Sub_Sprite_Off = "ui_tab_off";

    // ---- gates, red dots and level display (lobby/gates/gates.cpp) ----
    std::array<eng::Ref<ui::Button>, kGatedTabs> BTN_BOT_COLLIDER, BTN_TAP_COLLIDER;
    std::array<eng::Ref<eng::Object>, kGatedTabs> BTN_BOT_LOCKIMG, BTN_TAP_LOCKIMG;
    eng::Ref<eng::Object> UI_UNLOCK_BTN_SHOP_GEM, BTN_SKIN_BUY_TICKET;
    Members RedIcon_0_Ability_Sp, RedIcon_0_Skill_In, RedIcon_3_Craft_Weapon, RedIcon_0_Zombie_In,
        RedIcon_4_Shop_Skin, RedIcon_4_Shop_blueprint, RedIcon_7_Book_Weapon, RedIcon_7_Book_Zombie,
        RedIcon_7_Book_Skin, RedIcon_3_Base_Mercenary, RedIcon_5_Hunting_1, RedIcon_5_Hunting_1_2_3_4;
    eng::Ref<eng::Object> RedIcon_0_Skill, RedIcon_0_Skill_btn;
    eng::Ref<ui::Label> Label_LV, Label_Exp;
    eng::Ref<ui::Bar> Bar_Exp;
    float Float_Exp = 0, View_Exp = 0;
    int Need_Exp = 0, Now_Exp = 0, Now_Lv = 0;

    // What the main screen asks of the weapon, skin and shop screens. Those screens fill these when
    // they are built; an empty one is skipped.
    struct Screens {
        std::function<void(int top)> weapon_top;  // State_Weapon_Top = top, State_Weapon_Inven_Number = 0
        std::function<void()> weapon_unselect;    // State_Weapon_Inven_Number = 0, the top kept
        std::function<void()> SetUI_Weapon, SetUI_Weapon_Break, SetUI_Weapon_Upgrade, SetUI_Weapon_ChangeSp;
        std::function<void(int top, int skin)> skin_top;  // State_Skin_Top, State_Skin_Inven_Number
        std::function<void()> SetUI_Skin, mix_resets, Check_UI_Btn_Blueprint;
    } screens;

    GameScript_UI();
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // ---- the screen (lobby/main/screen.cpp) ----
    void SetUI_1();
    void selectbot(int n);
    void toopen();
    void toclose();
    void tox();
    void UI_ONOFF();
    void SetUI_Skill_On_Off();
    void Check_UI_Friend();
    void UI_SET_ZOMBIE_UI_ACTIVE();
    void Set_Occupation_Stage();
    void SetUI_Once();
    void Check_Review();
    // The back key, as the frame reads it.
    void Back_Key();
    // A material cell of a list was picked: the material box shows material m.
    void mat_btn(int m);
    // A popup that answered this frame's back key itself calls this, so the screen leaves it alone.
    static void Take_Back();

    // Sub-tab selectors.
    void SelectInven_1_in(int n);
    void SelectInven_1_1_in(int n);
    void SelectInven_1_2_in(int n);
    void SelectInven_1_3_in(int n);
    void SelectInven_1_4_in(int n);
    void SelectInven_2_in(int n);
    void SelectInven_3_in(int n);
    void SelectInven_3_1_in(int n);
    void SelectInven_3_1_2_in(int n);
    void SelectInven_3_1_2_1_in(int n);
    void SelectInven_4_in(int n);
    void SelectInven_4_1_in(int n);
    void SelectInven_4_2_in(int n);
    void SelectInven_4_3_in(int n);
    void SelectInven_5_in(int n);
    void SelectInven_5_1_in(int n);
    void SelectInven_5_4_in(int n);
    void SelectInven_6_in(int n);
    void SelectInven_6_1_in(int n);
    void SelectInven_7_in(int n);
    void SelectInven_8_in(int n);
    void SelectInven_9_in(int n);
    void SelectInven_10_in(int n);
    void SelectInven_10_2_in(int n);
    void SelectInven_2_break_on();
    void SelectInven_2_Upgrade_on();
    void SelectInven_2_ChangeSp_on();
    void SelectInven_2_break_close();

    // ---- gates, dots, level (lobby/gates/gates.cpp) ----
    void Check_Red_Icon();
    void Check_Btn_Unlock();
    void SetUI_Lv();
    void Open_New_Lv(int lv);

    // A sub-tab group as the redraw walks it: members, their button backgrounds and the state.
    struct Group {
        const char* selector;  // the handler its buttons bind
        Members GameScript_UI::*members;
        Backs GameScript_UI::*backs;
        int GameScript_UI::*state;
    };
    static const std::vector<Group>& groups();

  private:
    void click();
    // The common selector: a new state redraws and clicks; the same one does nothing.
    bool select(int& state, int n);
    void weapon_view(int view, const std::function<void()>& redraw);
    inline static long long back_taken_frame_ = -1;
};
