#pragma once
// The consent scene's components. Policy_Main asks, once, for the consents the player's place
// needs: a Korean-language device ticks two boxes, a device whose network is in the EU, the EEA or
// the UK sees the data-protection panel; everyone else passes straight on. It also stores the
// device's language as the game's language, so the first lobby speaks it.
//
// Buttons (to the object holding Policy_Main): btn_korea_check(0 or 1), tonext, toexit, tox, toquit,
// togdpr_site, tomoregames.
#include <array>
#include <string>
#include <string_view>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace msg {
inline constexpr eng::Message<int> btn_korea_check{"btn_korea_check"};
inline constexpr eng::Message<> tonext{"tonext"};
inline constexpr eng::Message<> toexit{"toexit"};
inline constexpr eng::Message<> tox{"tox"};
inline constexpr eng::Message<> toquit{"toquit"};
inline constexpr eng::Message<> togdpr_site{"togdpr_site"};
inline constexpr eng::Message<> tomoregames{"tomoregames"};
inline constexpr eng::Message<> toaccept{"toaccept"};
inline constexpr eng::Message<> toaccept_end{"toaccept_end"};
inline constexpr eng::Message<> topolicy{"topolicy"};
inline constexpr eng::Message<> toscene_go{"toscene_go"};
}  // namespace msg

namespace consent {

// Preference keys; integers, absent reads 0.
inline constexpr const char* kAgreed = "GDPR_COUNTY_AGREE";
inline constexpr const char* kAgreedKorea = "GDPR_AGREE_KOREA";
inline constexpr const char* kShownDataProtection = "GDPR_COUNTY";
inline constexpr const char* kAgreedOld = "GDPR";

enum class Policy { None = 0, Korean = 1, DataProtection = 2 };

// A network country of the EU, the EEA or the UK: two letters, all lower or all upper case.
bool in_data_protection_area(std::string_view country);
// Which panel a device needs first: Korean by language, else data protection by country.
Policy classify(std::string_view language, std::string_view country);
// A language that opens the older consent screen: an ISO 639 code or an English name.
bool old_screen_language(std::string_view language);

}  // namespace consent

// Reads the network's country (the device's, or the setting "country") when it is made.
class GetCountryCode : public eng::Component {
  public:
    inline static eng::Ref<GetCountryCode> instance;
    bool TestMode = false;  // shows the code on screen
    std::string STRING_LANG;

    void awake() override;
    void on_gui() override;
    // Asks afresh; an unknown country is "".
    static std::string GetGDPRCoumtryCode();
};

class Policy_Main : public eng::Component {
  public:
    static constexpr double kLeaveDelay = 0.2;

    std::string Next_Scene = "1_AD";
    std::string URL_GDPR_ANDROID, URL_GDPR_IOS, URL_GDPR;  // the privacy page; empty hides its button
    std::string URL_MOREGAMES;
    eng::Ref<eng::Object> UI_0_ALL, UI_1_EXIT;
    eng::Ref<eng::Object> UI_NONE, UI_CHECKIMG_KOREA, UI_CHECKING_GDPR;
    int State_All = 0;     // 0 main view, 1 exit dialog, 2 neither
    int State_Policy = 0;  // as consent::Policy
    std::array<bool, 2> checked_kor{};
    std::array<eng::Ref<eng::Object>, 2> OB_CHECK_BTN_KOR;
    int Agreed_ = 0, Agreed_Korean = 0;

    Policy_Main();
    void awake() override;
    void start() override;
    void update() override;

    void btn_korea_check(int box);
    void tonext();
    void toexit();
    void tox();
    void toquit();
    void togdpr_site();
    void tomoregames();

  private:
    void open_data_protection();
    void show_views();
    eng::Routine Leave();
    bool leaving_ = false;
};

// The older consent screen, chosen by the device's language: two pages, accept and go on.
class GDPR_Script : public eng::Component {
  public:
    bool TestMode = false;
    std::string string_policy, NextScene;
    eng::Ref<eng::Object> UI_NONE, UI_EXIST, UI_GDPR_1, UI_GDPR_2;
    bool this_gdpr = false;

    GDPR_Script();
    void start() override;
    void toaccept();
    void toaccept_end();
    void topolicy();

  private:
    eng::Routine Leave();
};

// A button that goes one way before consent and another after.
class GDPR_YET_SCENE : public eng::Component {
  public:
    inline static eng::Ref<GDPR_YET_SCENE> instance;
    std::string NextScne, NextScne_Agreed;

    GDPR_YET_SCENE();
    void awake() override;
    void toscene_go();
};
