// Display strings and colours: star and material colours, names, unlock texts, times, percents
// and numbers.
#include <fmt/format.h>

#include <cmath>

#include "core/rules/rules_internal.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"

using core::rules::gd;
using core::rules::trunc_int;

namespace {

namespace ui = text::ui;
namespace inf = text::info;
namespace colors = eng::colors;

// Digits of a whole number with a comma between groups of three, a minus sign in front.
std::string group_thousands(const std::string& digits) {
    // The sign is taken off before counting, because it would count as a digit: "-123" would come
    // out as "-,123". An empty string skips the test and comes back empty.
    const bool negative = !digits.empty() && digits[0] == '-';
    const std::string body = negative ? digits.substr(1) : digits;
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three. "1234567" gets
        // one before the 2 and one before the 5, giving 1,234,567; i > 0 keeps "123" from starting
        // with a comma.
        if (i > 0 && (body.size() - i) % 3 == 0) out += ',';
        out += body[i];
    }
    return negative ? "-" + out : out;
}

std::string bracketed(const std::string& s) { return "[" + s + "]"; }

// Colours of grades 1..5.
constexpr eng::Color kGrade[5] = {colors::white, colors::green, colors::cyan, colors::red, colors::magenta};

}  // namespace

// info and lang both take a plain int but read different tables, so the compiler can't catch a
// mix-up: text::info ids belong to info, text::ui ids to lang.
std::string core::rules::info(int id) { return DataTableManager::Instance().GetInfortextData(id); }
std::string core::rules::lang(int id) { return DataTableManager::Instance().GetLanguageData(id); }

using core::rules::info;
using core::rules::lang;

eng::Color DataBaseScript::Get_Color_Star(int star) const {
    return star >= 1 && star <= 5 ? kGrade[star - 1] : colors::white;
}

eng::Color DataBaseScript::Get_Color_Material(int m) const {
    // Integer division turns each run of five indexes into one grade: material 12 gives 12 / 5 =
    // 2, the colour of grade 3.
    if (m >= 0 && m <= 24) return kGrade[m / 5];    // five grades of five materials
    if (m >= 25 && m <= 29) return kGrade[m - 25];  // upgrade stones of 1..5 stars
    if (m >= 30 && m <= 34) return kGrade[m - 30];  // blueprint papers of 1..5 stars
    if (m >= 35 && m <= 39) return colors::yellow;  // special materials
    return colors::white;
}

std::string DataBaseScript::GetName_Weapons(int w) const {
    auto& tables = DataTableManager::Instance();
    // W_NAME is a key into the name table, not the text itself, hence the second lookup.
    return tables.GetWeaponName(tables.refWeapons.at(w).W_NAME);
}

std::string DataBaseScript::Get_Text_Name_By_Mode(int mode) const {
    switch (mode) {
        case 0:
            return lang(ui::kModeHunting);
        case 1:
            return lang(ui::kModeBossRaid);
        case 2:
            return lang(ui::kModeBaseDefense);
        case 3:
            return lang(ui::kModeEvent);
        default:
            return "";
    }
}

std::string DataBaseScript::Get_String_Material_Drop_Text(int place) const {
    // Indexed by place - 1. The modes stand in another order than in Get_Text_Name_By_Mode: base
    // defense is place 3 but mode 2, boss raid is place 4 but mode 1, so the two numberings can't
    // be swapped.
    static constexpr int kPlaces[] = {ui::kDropPlaceLobbyZombies, ui::kModeHunting, ui::kModeBaseDefense,
                                      ui::kModeBossRaid,          ui::kModeEvent,   ui::kDropPlaceWeapons,
                                      ui::kDropPlaceShop};
    return lang(place >= 1 && place <= 7 ? kPlaces[place - 1] : ui::kDropPlaceUnknown);
}

std::array<std::string, 3> DataBaseScript::Get_Unlock_String_By_Level(int level) const {
    // A lambda, so the title is looked up just for a level that unlocks something; the default
    // case returns three empty strings without touching the tables.
    const auto title = [] { return info(inf::kNewUnlock); };
    // The parts are title, kind of unlock and name, the last empty where there is nothing to name.
    // The levels are literals, not read from UnlockLevels, so a level changed in the scene doesn't
    // move these texts. Levels 5, 10, 15 and 20 use four consecutive skill name ids.
    switch (level) {
        case 1:
            return {title(), lang(ui::kUnlockHero), ""};
        case 2:
            return {title(), info(inf::kUnlockBaseZombiesBookQuests), ""};
        case 4:
            return {title(), lang(ui::kUnlockWeaponsCraft), ""};
        case 5:
            return {title(), lang(ui::kUnlockNewSkill), bracketed(info(inf::kSkillNameFirst))};
        case 6:
            return {title(), lang(ui::kUnlockNewMenu), lang(ui::kDropPlaceShop)};
        case 8:
        case 19:
            return {title(), lang(ui::kUnlockNewAlly), bracketed(lang(ui::kOwnerFriend))};
        case 9:
            return {title(), lang(ui::kUnlockNewMode), lang(ui::kUnlockBattle)};
        case 10:
            return {title(), lang(ui::kUnlockNewSkill), bracketed(info(inf::kSkillNameFirst + 1))};
        case 11:
            return {title(), lang(ui::kUnlockNewMode), bracketed(lang(ui::kModeBaseDefense))};
        case 12:
            return {title(), lang(ui::kUnlockNewMode), bracketed(lang(ui::kModeEvent))};
        case 14:
            return {title(), lang(ui::kUnlockNewMode), bracketed(lang(ui::kModeBossRaid))};
        case 15:
            return {title(), lang(ui::kUnlockNewSkill), bracketed(info(inf::kSkillNameFirst + 2))};
        case 16:
        case 25:
        case 30:
        case 35:
            return {title(), lang(ui::kUnlockNewAlly), bracketed(lang(ui::kOwnerRobot))};
        case 20:
            return {title(), lang(ui::kUnlockNewSkill), bracketed(info(inf::kSkillNameFirst + 3))};
        default:
            return {"", "", ""};
    }
}

std::string DataBaseScript::Get_String_Sp_By_Num(int code) const {
    if (code == 0) return info(inf::kStatNone);
    // A code is tier * 10 + type: 23 is tier 2, type 3, shown as the type's name with the tier's
    // name in parentheses. Codes such as 10 or 18 have no type in 1..7 and give an empty string.
    const int tier = code / 10, type = code % 10;
    if (code < 0 || tier > 2 || type < 1 || type > 7) return "";
    return lang(ui::kSpecialShotFirst + type - 1) + "(" + lang(ui::kSpecialTierFirst + tier) + ")";
}

std::string DataBaseScript::Get_String_Sp_By_Num_Book(int type) const {
    // Takes the bare type, not the combined code, so 13 counts as out of range here. Such values
    // read as the "none" text, where Get_String_Sp_By_Num gives an empty string.
    if (type >= 1 && type <= 7) return lang(ui::kSpecialShotFirst + type - 1);
    return info(inf::kStatNone);
}

int DataBaseScript::Check_Tutorial_Lock() const {
    const int c = gd().Maxstageclear.at(0);
    // Tested from the highest bound down, so the first match is the right step: 17 cleared stages
    // fail 20, pass 15 and give 3. Each bound belongs to the step it opens.
    if (c >= 20) return 4;
    if (c >= 15) return 3;
    if (c >= 10) return 2;
    if (c >= 5) return 1;
    return 0;
}

float DataBaseScript::View_Persent_Exp(float fraction) const {
    // Scaling by 10000 before the cut and by 0.01 after it keeps two decimals of the percentage.
    return float(trunc_int(fraction * 10000.0f)) * 0.01f;
}

std::string DataBaseScript::View_Persent_Exp_String(float fraction) const {
    const float p = fraction * 100.0f;
    if (!std::isfinite(p)) return "0";
    // A whole percentage shows no decimals: 0.5 reads "50", while 0.125 reads "12.50".
    if (p == std::trunc(p)) return fmt::format("{:.0f}", p);
    // Two decimals, rounded half away from zero, with grouping. A float with a fraction is below
    // 2^23, so its hundredths fit easily.
    const long long hundredths = std::llround(std::fabs(double(p)) * 100.0);
    // The hundredths come from the absolute value, so the sign is put back by hand; :02d keeps the
    // zero in 5.05.
    return fmt::format("{}{}.{:02d}", p < 0 ? "-" : "", group_thousands(std::to_string(hundredths / 100)),
                       hundredths % 100);
}

int DataBaseScript::View_Number_Attackspeed(float seconds) const {
    // An interval of 0 has no rate; show 0 rather than dividing by it. Any other interval, a
    // negative one too, shows what the division gives.
    if (seconds == 0 || std::isnan(seconds)) return 0;
    // Turns seconds per shot into shots per minute: 0.25 gives 240.
    return trunc_int(60.0f / seconds);
}

std::string DataBaseScript::SecondToTime(int t) const {
    if (t <= 0) return "0:00";
    // Hours are dropped, not carried into the minutes: 3725 seconds read "02:05" here and
    // "01:02:05" in SecondToTime_3.
    return fmt::format("{:02d}:{:02d}", t % 3600 / 60, t % 60);
}

std::string DataBaseScript::SecondToTime_3(int t) const {
    if (t <= 0) return "0:00";
    return fmt::format("{:02d}:{:02d}:{:02d}", t / 3600, t % 3600 / 60, t % 60);
}

std::string DataBaseScript::Get_STRING_0(int n) const { return n == 0 ? "" : " + " + std::to_string(n); }

std::string DataBaseScript::Get_String_Number_Gold(double x) const {
    // Rounded half away from zero; a value that rounds to nothing reads "0", never an empty label.
    const double whole = std::round(x);
    // NaN and the infinities read "0" as well. The zero test also catches -0.4, which rounds to
    // negative zero and would otherwise print with a minus sign.
    if (!std::isfinite(whole) || whole == 0) return "0";
    return group_thousands(fmt::format("{:.0f}", whole));
}
