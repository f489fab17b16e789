/*
 * Chooses which consent panel a player must answer, stores the answer as preferences and moves on
 * to the next scene. Policy_Main classifies the device's language and country once at its start;
 * the panels' buttons then arrive as messages, and every way forward ends in tonext(), which loads
 * the scene after a delay. GDPR_Script is a separate, older screen with its own preference and
 * language list. GDPR_YET_SCENE picks its target scene by the preference that Policy_Main sets.
 */
#include "services/consent/policy_main.hpp"

#include <algorithm>
#include <cctype>

#include "core/record/data_manager.hpp"
#include "core/services.hpp"
#include "engine/debug_gui.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/link.hpp"

namespace consent {
namespace {

constexpr std::string_view kAreaCodes[] = {"gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg",
                                           "se", "es", "sk", "is", "no", "si", "ie", "gb", "at", "it", "cz",
                                           "hr", "cy", "pt", "pl", "fr", "fi", "hu", "li", "ee"};

// The older screen's languages, as codes and as names.
constexpr std::pair<std::string_view, std::string_view> kOldScreenLanguages[] = {
    {"el", "greek"},         {"nl", "dutch"},      {"da", "danish"},         {"de", "german"},
    {"lv", "latvian"},       {"ro", "romanian"},   {"lb", "letzebuergesch"}, {"lt", "lithuanian"},
    {"bg", "bulgarian"},     {"sv", "swedish"},    {"es", "spanish"},        {"sk", "slovak"},
    {"sl", "slovenian"},     {"et", "estonian"},   {"it", "italian"},        {"cs", "czech"},
    {"sh", "serbocroatian"}, {"pt", "portuguese"}, {"pl", "polish"},         {"fr", "french"},
    {"fi", "finnish"},       {"hu", "hungarian"},
};

// The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Takes exactly two ASCII letters in one case: "DE" and "de" match, while "De", "deu" and an empty
// country give false.
bool in_data_protection_area(std::string_view country) {
    if (country.size() != 2) return false;
    const bool all_lower =
        std::all_of(country.begin(), country.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const bool all_upper =
        std::all_of(country.begin(), country.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!all_lower && !all_upper) return false;
    const std::string code = lower(country);
    return std::find(std::begin(kAreaCodes), std::end(kAreaCodes), code) != std::end(kAreaCodes);
}

// Language is tested before country, so a Korean-language device in Germany gives Korean, not
// DataProtection. Policy_Main checks the area again after the Korean answer, so such a player gets
// both panels.
Policy classify(std::string_view language, std::string_view country) {
    if (core::language_index(language) == 1) return Policy::Korean;
    if (in_data_protection_area(country)) return Policy::DataProtection;
    return Policy::None;
}

// Matches a whole code or a whole name in any case: "DE" and "German" both pass, "de-DE" does not.
bool old_screen_language(std::string_view language) {
    const std::string l = lower(language);
    return std::any_of(std::begin(kOldScreenLanguages), std::end(kOldScreenLanguages),
                       [&](const auto& p) { return l == p.first || l == p.second; });
}

}  // namespace consent

namespace {

// An empty or expired reference is skipped, so a scene may leave a panel unassigned.
void show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.get()) p->set_active(on);
}

int pref_int(const char* key) { return int(core::prefs().get_int(key)); }

}  // namespace

void GetCountryCode::awake() {
    instance = this;
    STRING_LANG = GetGDPRCoumtryCode();
}

void GetCountryCode::on_gui() {
    if (TestMode) world().service<eng::DebugGui>().button({0, 620, 100, 100}, STRING_LANG);
}

std::string GetCountryCode::GetGDPRCoumtryCode() {
    // The device's country comes from the locale, or the setting "country" when that is set.
    const std::string code = core::device().country;
    eng::log::info("COUNTRY NAME :::: {}", code);
    return code;
}

Policy_Main::Policy_Main() {
    on(msg::btn_korea_check, &Policy_Main::btn_korea_check);
    on(msg::tonext, &Policy_Main::tonext);
    on(msg::toexit, &Policy_Main::toexit);
    on(msg::tox, &Policy_Main::tox);
    on(msg::toquit, &Policy_Main::toquit);
    on(msg::togdpr_site, &Policy_Main::togdpr_site);
    on(msg::tomoregames, &Policy_Main::tomoregames);
}

// Both answers are read here once, and start() decides from these copies. A preference written
// later in this scene does not change them.
void Policy_Main::awake() {
    Agreed_ = pref_int(consent::kAgreed);
    Agreed_Korean = pref_int(consent::kAgreedKorea);
    const std::string& language = core::device().language;
    core::prefs().set_int("Language", core::language_index(language));
    eng::log::info("system language: {}", language);
}

void Policy_Main::start() {
    State_All = 0;
    State_Policy = 0;
    checked_kor = {};
    URL_GDPR = URL_GDPR_ANDROID;
    show_views();
    if (Agreed_ != 0) {
        tonext();
        return;
    }
    const consent::Policy kind =
        consent::classify(core::device().language, GetCountryCode::GetGDPRCoumtryCode());
    eng::log::info("Language Type : {}", int(kind));
    switch (kind) {
        case consent::Policy::None:
            tonext();
            break;
        case consent::Policy::Korean:
            // The Korean answer can be stored while the general one is not, when the player quit
            // at the data protection panel that followed. The next launch then skips the Korean
            // boxes and resumes at that panel.
            if (Agreed_Korean == 0) {
                State_Policy = int(consent::Policy::Korean);
                show_views();
            } else if (consent::in_data_protection_area(GetCountryCode::GetGDPRCoumtryCode())) {
                open_data_protection();
            } else {
                tonext();
            }
            break;
        case consent::Policy::DataProtection:
            open_data_protection();
            break;
    }
}

void Policy_Main::update() {
    // Back swaps 0 (the panels) and 1 (the exit question), as 1 - 0 = 1 and 1 - 1 = 0; a State_All
    // above 1 is left alone. The views are set from State_All every frame, so toexit() and tox()
    // only change the number.
    if (world().service<eng::Input>().key_pressed(eng::Key::Back) && State_All <= 1)
        State_All = 1 - State_All;
    show(UI_0_ALL, State_All == 0);
    show(UI_1_EXIT, State_All == 1);
}

void Policy_Main::show_views() {
    show(UI_NONE, State_Policy == 0);
    show(UI_CHECKIMG_KOREA, State_Policy == int(consent::Policy::Korean));
    show(UI_CHECKING_GDPR, State_Policy == int(consent::Policy::DataProtection));
    // OB_CHECK_BTN_KOR needs an entry for each box in checked_kor, since the same index is used
    // for both.
    for (std::size_t i = 0; i < checked_kor.size(); ++i) show(OB_CHECK_BTN_KOR[i], checked_kor[i]);
}

void Policy_Main::open_data_protection() {
    // Records only that the panel was shown. The agreement itself is stored by tonext().
    core::prefs().set_int(consent::kShownDataProtection, 1);
    State_Policy = int(consent::Policy::DataProtection);
    show_views();
}

void Policy_Main::btn_korea_check(int box) {
    if (box < 0 || box > 1) throw std::out_of_range("no consent box " + std::to_string(box));
    // Both ticked is an answer already given: the panel is on its way out.
    if (State_Policy != int(consent::Policy::Korean) || (checked_kor[0] && checked_kor[1])) return;
    // A tick can be taken back until the other box is ticked too. With box 0 ticked, pressing 0
    // clears it, while pressing 1 completes the answer and stores it.
    checked_kor[std::size_t(box)] = !checked_kor[std::size_t(box)];
    show_views();
    if (!(checked_kor[0] && checked_kor[1])) return;
    core::prefs().set_int(consent::kAgreedKorea, 1);
    if (consent::in_data_protection_area(GetCountryCode::GetGDPRCoumtryCode()))
        open_data_protection();
    else
        tonext();
}

// Reached from the button and also directly from start() when no panel is due, so a player who
// needed no consent is stored as agreed too and skips the classification next time.
void Policy_Main::tonext() {
    State_Policy = 0;
    show_views();
    core::prefs().set_int(consent::kAgreed, 1);
    // A second press during the delay must not start another Leave and load the scene twice.
    if (leaving_) return;
    leaving_ = true;
    start_routine("Leave", Leave());
}

eng::Routine Policy_Main::Leave() {
    co_await eng::Seconds(kLeaveDelay);
    world().load_scene(Next_Scene);
}

void Policy_Main::toexit() {
    if (State_All == 0) State_All = 1;
}

void Policy_Main::tox() {
    if (State_All == 1) State_All = 0;
}

void Policy_Main::toquit() { world().request_quit(); }

void Policy_Main::togdpr_site() {
    if (plat::is_web_url(URL_GDPR)) plat::open_link(URL_GDPR);
}

void Policy_Main::tomoregames() {
    if (plat::is_web_url(URL_MOREGAMES)) plat::open_link(URL_MOREGAMES);
}

GDPR_Script::GDPR_Script() {
    on(msg::toaccept, &GDPR_Script::toaccept);
    on(msg::toaccept_end, &GDPR_Script::toaccept_end);
    on(msg::topolicy, &GDPR_Script::topolicy);
}

void GDPR_Script::start() {
    // The older screen appears only for a listed language without a stored answer; TestMode shows
    // it regardless of both.
    if (!TestMode &&
        (pref_int(consent::kAgreedOld) != 0 || !consent::old_screen_language(core::device().language))) {
        this_gdpr = false;
        show(UI_NONE, true);
        show(UI_EXIST, false);
        start_routine("Leave", Leave());
        return;
    }
    this_gdpr = true;
    show(UI_NONE, false);
    show(UI_EXIST, true);
    show(UI_GDPR_1, true);
    show(UI_GDPR_2, false);
}

eng::Routine GDPR_Script::Leave() {
    co_await eng::Seconds(Policy_Main::kLeaveDelay);
    world().load_scene(NextScene);
}

void GDPR_Script::toaccept() {
    show(UI_GDPR_1, false);
    show(UI_GDPR_2, true);
    // Stored on the first page's button, so quitting on the second page still counts as accepted.
    core::prefs().set_int(consent::kAgreedOld, 1);
}

void GDPR_Script::toaccept_end() { world().load_scene(NextScene); }

void GDPR_Script::topolicy() {
    if (plat::is_web_url(string_policy)) plat::open_link(string_policy);
}

GDPR_YET_SCENE::GDPR_YET_SCENE() { on(msg::toscene_go, &GDPR_YET_SCENE::toscene_go); }

void GDPR_YET_SCENE::awake() { instance = this; }

void GDPR_YET_SCENE::toscene_go() {
    // Read at the moment of the press, not in awake(), so the latest stored answer decides.
    world().load_scene(pref_int(consent::kAgreed) != 0 ? NextScne_Agreed : NextScne);
}
