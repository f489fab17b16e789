#pragma once
// The lobby's options panel: the player's small settings (integer preferences shown as switches),
// frame rate and effect level, language, banner size, the makers' pages, leaderboards and
// achievements, the cloud save and load through the game-services client, and the debug grants.
// Every button handler takes the button's int and ignores it unless it names a choice.
//
//   Game_Option::instance->SetUI_Option();   // after a setting changed elsewhere
//
// Cloud results come back from the client as messages (msg::saveend ... msg::load_cancel_new). A
// loaded text that cannot be read changes nothing and reports "Load_Error".
#include <array>
#include <string>
#include <vector>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

class Game_Option : public eng::Component {
  public:
    inline static eng::Ref<Game_Option> instance;  // set when the panel's object is created

    // Switch slots of Sprite_ONOFF, by preference.
    enum Switch { DamageNumbers = 0, Effects2d = 1, Music = 2, Sounds = 3, ServerDown = 4, FastMix = 5 };
    static constexpr int kSwitches = 6;
    static constexpr int kFrameSets = 3;
    static constexpr int kLanguages = 10;
    // The overlays of the lobby screen that the cloud save uses.
    enum Overlay { Normal = 0, Waiting = 3, SaveCheck = 4, LoadCheck = 5 };
    static constexpr const char* kSnapshotListTitle = "Your Saved Games!";
    static constexpr int kSnapshotListMax = 5;
    static constexpr double kReloadDelay = 1.2;  // seconds the load's message shows before the reload
    static constexpr eng::Message<> tosignin_msg{"tosignin"};  // the sign-in button

    std::vector<eng::Ref<ui::Image>> Sprite_ONOFF;         // kSwitches switch sprites
    std::vector<eng::Ref<ui::Image>> Sprite_Btn_Fps;       // kFrameSets frame-rate buttons
    std::vector<eng::Ref<eng::Object>> Language_Selected;  // kLanguages markers
    eng::Ref<eng::Object> BTN_AUTO_ON, BTN_AUTO_OFF;       // the lobby's AUTO button, lit and dark
    eng::Ref<ui::Image> Sprite_Auto;                       // the panel's auto-fire switch
    eng::Ref<ui::Label> Label_Auto, Label_Banner;
    eng::Ref<ui::Image> Sprite_Banner;
    eng::Ref<ui::Label> Label_UserName, Label_UserId, Label_Version;
    std::vector<eng::Ref<eng::Object>> Effect_Bg;  // background effects, off with "effect2d_on"
    std::vector<eng::Ref<eng::Object>> Effect_Wexli_Alpha_Ef, Effect_Wexli_Alpha_Ef_off;

    Game_Option();
    void awake() override;
    void start() override;
    void on_destroy() override;

    // Redraws.
    void SetUI_Option();
    void SetUI_Fps();          // also writes the effect keys of the frame setting
    void SetUI_Performance();  // shows or hides the effect objects by the effect keys
    void Check_Tutorial();     // opens the lobby tutorial once per installation

    // Settings.
    void Btn_Fps(int n);
    void Btn_DT();
    void Btn_Effect_2d();
    void Btn_BGM();
    void Btn_EFFECTSOUND();
    void Btn_serverdown();
    void Btn_skip_skinmix();
    void Btn_toauto();
    void toadsbanner();
    void BTN_LANGUAGE(int language);

    // Pages, leaderboards, achievements, tutorial.
    void tosocial();
    void toforum();
    void toreview();
    void toachieve();
    void toleader();
    void toleader_select(int board);
    void totutorial();
    void tosignin();

    // The cloud.
    void to_s_save();
    void to_s_load();
    void tosave();
    void toload();
    void toload_new();
    void tox();
    void saveend();
    void saveend_error();
    void loadend(const std::string& text);
    void loadend_error();
    void loadend_error_2();
    void load_data_new();
    void load_cancel_new();

    // Debug grants.
    void totest();
    void totest_skin();
    void totest_unlock();
    void totest_weapon_get();
    void totest_lvup();
    void totest_ticket();
    void toreset();

    // Buffs and the gem drone, which share this panel (filled by their own part of the lobby).
    void Check_Video_Btn();
    void SetUI_Base_Buff();
    void Make_Gem_Drone();
    void String_Out(const std::string& text);

    // Buff slots of the timer service, and what one grant adds.
    enum BuffSlot {
        Gold2x = 0,
        AutoSkill = 1,
        AutoItem = 2,
        VideoGem = 11,
        VideoGold = 12,
        VideoKey = 13,
        VideoSkin = 14,
        VideoStone = 15,
        LobbyGem = 16
    };
    static constexpr float kBuffSeconds = 600, kAutoItemSeconds = 3600;
    static constexpr int kAutoItemPrice = 100, kResetSpPrice = 500, kSkillChargePrice = 20;
    static constexpr int kVideoGems = 5, kVideoGold = 10000, kLobbyGems = 20;
    static constexpr int kLobbyGemWait[2] = {240, 299}, kLobbyGemWaitNoAds[2] = {400, 899};
    static constexpr float kDroneEvery = 300;
    static constexpr int kDroneEveryNoAds[2] = {400, 799};

    // A pair per buff: the offer while the slot is not running, the running view while it is.
    using Pair = std::array<eng::Ref<eng::Object>, 2>;
    Pair BUFF_1_GOLD2X, BUFF_2_AUTOSKILL, BUFF_3_AUTOITEM, TAVURIADS_GEM, TAVURIADS_GOLD, TAVURIADS_KEY,
        TAVURIADS_SKIN, TAVURIADS_MATERIAL;
    eng::Ref<eng::Object> OFFER_GEM;  // the lobby gem button, hidden while slot 16 runs
    eng::Ref<ui::Label> Label_UA_GOLD2X_TIME, Label_UA_AUTOSKILL_TIME, Label_UA_AUTOITEM_TIME,
        Label_UA_GEM_TIME, Label_UA_GOLD_TIME, Label_UA_KEY_TIME, Label_UA_SKIN_TIME, Label_UA_MATERIAL_TIME;
    // The lobby's icons of slots 0..2, and of the base's buff.
    std::array<eng::Ref<eng::Object>, 3> ULT_BUFF_ICON_ON, ULT_BUFF_ICON_OFF;
    std::array<eng::Ref<ui::Image>, 3> ULT_BUFF_ICON_SPRITE_FLAME;
    std::array<eng::Ref<ui::Label>, 3> ULT_BUFF_LABEL_LASTTIME;
    eng::Ref<eng::Object> ULT_BUFF_BASE_ICON_ON, ULT_BUFF_BASE_ICON_OFF;
    eng::Ref<ui::Image> ULT_BUFF_BASE_ICON_SPRITE_FLAME;
    // The gem drone's pace.
    eng::Ref<eng::Object> Drone_Gem_Ob;
    float Time_Drone_Make = kDroneEvery, Time_Drone_Make_Stream = 0;
    bool Bool_Drone_Make_On = false;

    void update() override;  // buff times, icons and the gem drone's clock
    // Buttons.
    void buff_buy(int slot);
    void GetGem_Drone_end();
    void GetGem_Drone_5x();
    void viewvideo_offer_popup();
    void viewvideo_offer();
    void viewvideo_test();
    void buy_reset_sp();
    void buy_skill_charge();
    // Grants, reached from the videos.
    void Buff_Go(int slot);
    void video_lobby_gem_end();
    void GetGem_Drone_5x_end();

    // The overlay this panel last asked the lobby screen for.
    int overlay() const { return overlay_; }

  private:
    void Buffs_Handlers();  // the buff half's buttons, from the constructor
    void Pace_Drone();      // the drone's first interval, once
    bool drone_paced_ = false;
    eng::Routine Tutorial_Later();
    eng::Routine Reload_Later();
    void set_overlay(int state);
    bool signed_in_or_ask();
    int overlay_ = Normal;
};

// The preference keys of the panel.
namespace options {
inline constexpr const char* kDamageNumbersOff = "texton1";
inline constexpr const char* kEffects2dOff = "effect2d_on";
inline constexpr const char* kMusicOff = "bgmoff";
inline constexpr const char* kSoundsOff = "effectoff";
inline constexpr const char* kServerDown = "serverdown";
inline constexpr const char* kFastMix = "DRAW_OPTION";
inline constexpr const char* kAutoFire = "autooff";
inline constexpr const char* kBanner = "ADS_BANNER";
inline constexpr const char* kFrameSet = "FrameSet";
inline constexpr const char* kPlainEffects = "effectwexli_on";
inline constexpr const char* kLanguage = "Language";
// Set by a language change, which reloads the lobby, so that the reloaded lobby opens its options
// again; cleared when it does.
inline constexpr const char* kReopenOptions = "ReopenOptions";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kVersion = "VERSION";
}  // namespace options
