#pragma once
// The older lobby "3_Lobby": a main view whose buttons lead to separate scenes (weapons,
// characters, stage choice, mine, upgrade, armour), beside an options view with the music and sound
// switches and the language, a game-services view, a review request, an exit dialog, the cloud
// save and load with their confirmations and waiting view, and an information view. One view
// shows at a time, by Lobby_State; the back key walks them as the table in State says.
//
// Buttons (to the object holding Lobby_Script): Btn_Lobby_(state), toinfor, to_s_save, to_s_load,
// tox, toexit, toweapon, tochar, toplay, tomine, toupgrade, toarmor, tosocial, tocommu, toreview,
// toachieve, toleader, BTN_BGM, BTN_EFFECT, BTN_LANGUAGE(language), tosave, toload. Cloud results
// come back from the game-services client as messages: saveend, saveend_error, loadend(text),
// loadend_error, loadend_error_2.
#include <array>
#include <string>

#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Image;
}

class Lobby_Script : public eng::Component {
  public:
    enum State {
        Normal = 0,    // back: the exit dialog
        Option = 1,    // back: Normal
        Services = 2,  // back: Normal
        Review = 3,    // back: Normal
        Exit = 4,      // back: Normal
        Loading = 5,   // waiting for the cloud; back ignored
        R_Save = 6,    // confirm the cloud save; back ignored
        R_Load = 7,    // confirm the cloud load; back ignored
        Infor = 8,     // back: Normal
    };
    static constexpr int kStates = 9;
    static constexpr int kLanguages = 10;
    static constexpr double kQuitDelay = 0.1;
    static constexpr double kReloadDelay = 1.5;  // after a load, so its message is read

    // The scene names it leads to, and its own (reloaded by a language change and a cloud load).
    static constexpr const char* kScene = "3_Lobby";
    static constexpr std::array<const char*, 6> kPageScenes{"5_Weapon", "6_Character", "7_Select",
                                                            "10_Mine",  "11_Upgrade",  "12_Armor"};

    // Words of the cloud messages: fixed, the same in every language.
    static constexpr const char* kSaveDone = "Data Save(Complete)";
    static constexpr const char* kSaveFailed = "Save_Error";
    static constexpr const char* kLoadDone = "Data Load(Complete)";
    static constexpr const char* kLoadNone = "hasDataAvailable";
    static constexpr const char* kLoadFailed = "Load_Error";

    std::string URL_SOCIAL, URL_COMMU, URL_REVIEW;  // only http and https addresses are opened
    // The views by state, in State's order.
    eng::Ref<eng::Object> UI_NORMAL, UI_OPTION, UI_SERVICES, UI_REVIEW, UI_EXIT, UI_Loading, UI_R_SAVE,
        UI_R_LOAD, UI_INFOR;
    eng::Ref<ui::Image> SPRITE_BGM, SPRITE_EFFECT;  // "BTN_OFF" while the preference is set
    int Lobby_State = Normal;

    Lobby_Script();
    void start() override;
    void update() override;
    void on_destroy() override;

    void Btn_Lobby_(int state);
    void toinfor();
    void to_s_save();
    void to_s_load();
    void tox();
    void toexit();
    void toweapon();
    void tochar();
    void toplay();
    void tomine();
    void toupgrade();
    void toarmor();
    void tosocial();
    void tocommu();
    void toreview();
    void toachieve();
    void toleader();
    void BTN_BGM();
    void BTN_EFFECT();
    void BTN_LANGUAGE(int language);
    void tosave();
    void toload();

    void saveend();
    void saveend_error();
    void loadend(const std::string& text);
    void loadend_error();
    void loadend_error_2();

    // Shows the view of Lobby_State and hides the others.
    void SetUI();
    void SetUI_Switches();

  private:
    void show_state(int state);
    void to_scene(int page);
    eng::Routine Quit_Later();
    eng::Routine Reload_Later();
};

// A scene the older lobby leads to: its back button (tolobby) and the back key return to it.
class Lobby_Page : public eng::Component {
  public:
    Lobby_Page();
    void update() override;
    void tolobby();

  private:
    bool leaving_ = false;
};
