// Limits, hero abilities, weapon damage, tickets and lobby-kill experience.
#include "core/rules/rules_internal.hpp"
#include "core/tables/data_table_manager.hpp"

using core::clamp_int;
using core::rules::gd;
using core::rules::poly;
using core::rules::trunc_int;

namespace {

// What an ability's value is at level lv.
enum class Value { Level, Double, Half, Touch, None };
// How it is shown around the value.
enum class Affix { Plus, PlusPercent, MinusPercent, None };
// How the next level is priced from the current level L.
enum class Price { One, Square, Cube, GoldCurve, Tiered, Zero };

// One row of the ability table. It drives the value, the display text, the price and the level
// limit together, so a change here reaches all four. The numbers a and b are read for the Square
// and Cube prices only.
struct AbilitySpec {
    int max_lv;
    Value value;
    Affix affix;
    Price price;
    int a = 0, b = 0;  // a·L² + b or a·L³ + b
};

constexpr AbilitySpec kSkillPoint1{30, Value::Level, Affix::PlusPercent, Price::One};
// A cubic price example: at level 3 the next level costs 10·27 + 10 = 280.
constexpr AbilitySpec kMaterialCheap{200, Value::Level, Affix::Plus, Price::Cube, 10, 10};
constexpr AbilitySpec kMaterialDear{200, Value::Level, Affix::Plus, Price::Cube, 5, 5};
constexpr AbilitySpec kSilverPercent{50, Value::Level, Affix::PlusPercent, Price::Tiered};
constexpr AbilitySpec kSilverCut{50, Value::Half, Affix::MinusPercent, Price::Tiered};
// Two levels only: the first costs 500 and the second 2000 + 500 = 2500.
constexpr AbilitySpec kSilverTicket{2, Value::Level, Affix::Plus, Price::Square, 2000, 500};
// The row for unused numbers, and also what ability_row returns for a number outside the table:
// value 0, no affixes, price 0, limit 0.
constexpr AbilitySpec kEmpty{0, Value::None, Affix::None, Price::Zero};
constexpr AbilitySpec kAlienHalf{50, Value::Half, Affix::PlusPercent, Price::Tiered};
constexpr AbilitySpec kAlienBullet{10, Value::Level, Affix::Plus, Price::Cube, 40, 10};

// The position is the ability number, which is also the index in Ability_Lv and the number given
// to the macros below. Rows must not be moved or removed, or stored levels would apply to another
// ability; an unused number keeps its place with kEmpty.
constexpr std::array<AbilitySpec, 48> kAbilities{{
    {30, Value::Double, Affix::Plus, Price::One},                     // 0 flat damage
    kSkillPoint1,                                                     // 1 critical chance
    {200, Value::Double, Affix::PlusPercent, Price::One},             // 2 critical damage
    kSkillPoint1,                                                     // 3 double shot
    {10, Value::Level, Affix::Plus, Price::Square, 10, 20},           // 4 extra bullets
    {20, Value::Level, Affix::MinusPercent, Price::Square, 5, 20},    // 5 reload cut
    {1, Value::Touch, Affix::PlusPercent, Price::Square, 500, 2000},  // 6 touch firing
    {30, Value::Level, Affix::Plus, Price::GoldCurve},                // 7 skill points for gold
    {30, Value::Level, Affix::Plus, Price::Square, 400, 100},         // 8 skill points for gems
    {200, Value::Level, Affix::Plus, Price::GoldCurve},               // 9 divided damage for gold
    kMaterialCheap,
    kMaterialCheap,
    kMaterialCheap,
    kMaterialCheap,
    kMaterialCheap,  // 10..14
    kMaterialDear,
    kMaterialDear,
    kMaterialDear,
    kMaterialDear,
    kMaterialDear,  // 15..19
    kSilverPercent,
    kSilverPercent,
    kSilverPercent,
    kSilverPercent,                                            // 20..23 gold, items, exp, chests
    {50, Value::Half, Affix::PlusPercent, Price::Tiered},      // 24 weapon upgrade chance
    {4, Value::Level, Affix::Plus, Price::Square, 1000, 200},  // 25 occupation tickets
    kSilverCut,
    kSilverTicket,
    kSilverCut,
    kSilverTicket,
    kSilverCut,
    kSilverTicket,
    kSilverCut,  // 26..32
    kEmpty,
    kEmpty,
    kEmpty,
    kEmpty,
    kEmpty,
    kEmpty,
    kEmpty,                                                       // 33..39
    {10, Value::Level, Affix::Plus, Price::Cube, 20, 10},         // 40 wall hit points
    {50, Value::Half, Affix::MinusPercent, Price::Cube, 20, 10},  // 41 enemy speed cut
    kAlienHalf,
    kAlienBullet,
    kAlienHalf,
    kAlienBullet,  // 42..45 hero and friend
    kAlienHalf,
    kAlienHalf,  // 46, 47 robots
}};

// Any number is accepted, so callers that read only the row need no range check of their own.
const AbilitySpec& ability_row(int n) { return (n >= 0 && n < 48) ? kAbilities[std::size_t(n)] : kEmpty; }

// The value at a level, in whole units for every kind but Half.
long long whole_value(const AbilitySpec& s, int lv) {
    switch (s.value) {
        case Value::Level:
            return lv;
        case Value::Double:
            return 2LL * lv;
        case Value::Touch:
            return 100LL * lv + 200;
        // Half values can have a fraction, so GetData_Ability works them out before calling this
        // function; asking for one here gives 0.
        case Value::Half:
        case Value::None:
            return 0;
    }
    return 0;
}

// Price in gold from the current level. Up to level 24 it is 250·L⁴ + 100, which reaches
// 82,944,100 at 24; from 25 on fixed steps take over, ending at 1,000,000,000 from level 29.
int gold_curve(long long L) {
    switch (L) {
        case 25:
            return 100'000'000;
        case 26:
            return 300'000'000;
        case 27:
            return 500'000'000;
        case 28:
            return 700'000'000;
        default:
            return L >= 29 ? 1'000'000'000 : poly(250, L, 4, 100);
    }
}

// A quadratic whose factor grows with each band of ten levels, so the price jumps at the edges:
// 3·100 + 5 = 305 at level 10, then 5·121 = 605 at level 11. The added 5 keeps the first upgrade,
// at level 0, from being free.
int tiered(long long L) {
    if (L <= 10) return poly(3, L, 2, 5);
    if (L <= 20) return poly(5, L, 2, 0);
    if (L <= 30) return poly(7, L, 2, 0);
    if (L <= 40) return poly(10, L, 2, 0);
    return poly(20, L, 2, 0);
}

// Refill seconds: T minus the whole part of T·c/100, in single precision as the timers show it.
int refill_time(int base_seconds, float cut_percent) {
    // The fraction of the cut is dropped, not that of the result, so the wait rounds up: 300
    // seconds cut by 3.5 percent lose 10 of 10.5 and leave 290.
    const float cut = float(base_seconds) * cut_percent / 100.0f;
    return clamp_int((long long)base_seconds - trunc_int(cut));
}

}  // namespace

// Replaces whatever instance was set before, so the component that started last is the one that
// answers.
void DataBaseScript::start() { instance = this; }

// Changes these three limits and leaves the others at their current values. Call it before
// building record ranges, which copy MAX_SKILL_LV, and before drawing accessories, which use the
// two counts.
void DataBaseScript::Set_Game_Limits() {
    MAX_SKILL_LV = 50;
    MAX_ACCESSORIES_NUMB = 13;
    MAX_ACCESSORIES_NUMB_JEWEL = 13;
}

// The index is checked: a number outside Ability_Lv, a negative one included, throws
// std::out_of_range.
int DataBaseScript::ability_level(int n) const { return gd().Ability_Lv.at(std::size_t(n)); }

// The level is taken as given and not held to the row's limit, so it can also be used to preview
// the next level. A Half ability at level 7 gives 3.5.
float DataBaseScript::GetData_Ability(int n, int lv) const {
    const AbilitySpec& s = ability_row(n);
    if (s.value == Value::Half) return 0.5f * float(lv);
    return float(whole_value(s, lv));
}

int DataBaseScript::GetData_Ability_UpgradePrice(int n) const {
    // This test must come before ability_level, which would throw for -1, while ability_row alone
    // would cope.
    if (n < 0 || n >= 48) return 0;
    const AbilitySpec& s = ability_row(n);
    // The price is that of going from the current level to the next. The level limit is not looked
    // at, so a caller has to compare with MAXLV_OSTREL_ABILITY before selling an upgrade.
    const long long L = ability_level(n);
    switch (s.price) {
        case Price::One:
            return 1;
        case Price::Square:
            return poly(s.a, L, 2, s.b);
        case Price::Cube:
            return poly(s.a, L, 3, s.b);
        case Price::GoldCurve:
            return gold_curve(L);
        case Price::Tiered:
            return tiered(L);
        case Price::Zero:
            return 0;
    }
    return 0;
}

int DataBaseScript::Get_Type_Ability_Need_Index(int n) const {
    if (n >= 0 && n <= 3) return 0;
    if (n == 4 || n == 5 || n == 6 || n == 8) return 2;
    if (n == 7 || n == 9) return 1;
    // Abilities 10 to 19 are each paid with a material of their own: 10 gives 100, which is
    // material 0, and 19 gives 109, material 9.
    if (n >= 10 && n <= 19) return 90 + n;
    if (n >= 20 && n <= 39) return 35;
    if (n >= 40 && n <= 59) return 39;
    return 0;
}

std::array<std::string, 2> DataBaseScript::GetData_Ability_String_FB(int n) const {
    switch (ability_row(n).affix) {
        case Affix::Plus:
            return {"+", ""};
        case Affix::PlusPercent:
            return {"+", "%"};
        case Affix::MinusPercent:
            return {"-", "%"};
        case Affix::None:
            return {"", ""};
    }
    return {"", ""};
}

// Returns 0 for an empty or unknown ability; record_ranges reads that 0 as no limit.
int DataBaseScript::MAXLV_OSTREL_ABILITY(int n) const { return ability_row(n).max_lv; }

// The named abilities: their value at a level, and at the current level.
#define LW_ABILITY_INT(Name, n)                                \
    int DataBaseScript::GetData_Ability_##Name(int lv) const { \
        return clamp_int(whole_value(ability_row(n), lv));     \
    }                                                          \
    int DataBaseScript::GetData_Ability_##Name##_Now() const { \
        return GetData_Ability_##Name(ability_level(n));       \
    }
// For the rows of kind Half, which need a float. Using the int macro on such a row would give 0 at
// every level, since whole_value does not handle Half.
#define LW_ABILITY_HALF(Name, n)                                                                  \
    float DataBaseScript::GetData_Ability_##Name(int lv) const { return GetData_Ability(n, lv); } \
    float DataBaseScript::GetData_Ability_##Name##_Now() const {                                  \
        return GetData_Ability_##Name(ability_level(n));                                          \
    }

// The numbers must match the row comments in kAbilities, and the macro must match the row's kind.
// Abilities 1 and 2 are written out below because their _Now forms add a base, and 9 to 19 are
// read as one sum.
LW_ABILITY_INT(Added_Damage, 0)
LW_ABILITY_INT(DoublePersent, 3)
LW_ABILITY_INT(AddedBullet, 4)
LW_ABILITY_INT(ReduceReload, 5)
LW_ABILITY_INT(TouchingSpeed, 6)
LW_ABILITY_INT(Added_Sp_Gold, 7)
LW_ABILITY_INT(Added_Sp_Gem, 8)
LW_ABILITY_INT(Getgold_sliver, 20)
LW_ABILITY_INT(GetItem_sliver, 21)
LW_ABILITY_INT(Exp_sliver, 22)
LW_ABILITY_INT(Chest_sliver, 23)
LW_ABILITY_HALF(W_Upgrade_sliver, 24)
LW_ABILITY_INT(Ticket_Occu_sliver, 25)
LW_ABILITY_HALF(Ticket_Occu_coldtime_sliver, 26)
LW_ABILITY_INT(Ticket_Boss_sliver, 27)
LW_ABILITY_HALF(Ticket_Boss_coldtime_sliver, 28)
LW_ABILITY_INT(Ticket_Defense_sliver, 29)
LW_ABILITY_HALF(Ticket_Defense_coldtime_sliver, 30)
LW_ABILITY_INT(Ticket_Event_sliver, 31)
LW_ABILITY_HALF(Ticket_Event_coldtime_sliver, 32)
LW_ABILITY_INT(FenseHp_pupple, 40)
LW_ABILITY_HALF(Enemy_Speed_pupple, 41)
LW_ABILITY_HALF(P_Damage_pupple, 42)
LW_ABILITY_INT(P_Bullet_pupple, 43)
LW_ABILITY_HALF(F_Damage_pupple, 44)
LW_ABILITY_INT(F_Bullet_pupple, 45)
LW_ABILITY_HALF(R_Damage_pupple, 46)
LW_ABILITY_HALF(R_Firerate_pupple, 47)

#undef LW_ABILITY_INT
#undef LW_ABILITY_HALF

// Critical chance and damage start from a base of their own.
int DataBaseScript::GetData_Ability_CriPersent(int lv) const {
    return clamp_int(whole_value(ability_row(1), lv));
}
// The base of 5 belongs to the current value only; the per-level form leaves it out. At level 30
// this gives 35.
int DataBaseScript::GetData_Ability_CriPersent_Now() const {
    return clamp_int(GetData_Ability_CriPersent(ability_level(1)) + 5LL);
}
int DataBaseScript::GetData_Ability_CriDamage(int lv) const {
    return clamp_int(whole_value(ability_row(2), lv));
}
// Two points per level on a base of 50, so level 200 gives 450.
int DataBaseScript::GetData_Ability_CriDamage_Now() const {
    return clamp_int(GetData_Ability_CriDamage(ability_level(2)) + 50LL);
}

int DataBaseScript::Get_Divival_Damage_Now() const {
    long long sum = 0;
    // Rows 9 to 19 are all of kind Level, so this is the plain sum of eleven levels and the
    // truncation loses nothing: at most 2200 with each at its limit of 200.
    for (int n = 9; n <= 19; ++n) sum += trunc_int(GetData_Ability(n, ability_level(n)));
    return clamp_int(sum);
}

std::array<int, 4> DataBaseScript::GetData_Now_Player_Ability() const {
    const auto& data = gd();
    // Slot 0 of both weapon arrays is read, so the weapon and its upgrade level belong together.
    // Bonuses from accessories, jewels, skins and drones are not part of these sums.
    const int w = data.Weapon_Equiped.at(0);
    const auto& row = DataTableManager::Instance().refWeapons.at(w);
    return {
        clamp_int((long long)GetDamage_Weapons(w, data.Weapon_Equiped_Plus.at(0)) +
                  GetData_Ability_Added_Damage_Now()),
        clamp_int((long long)row.W_HEAD_PERSENT + GetData_Ability_CriPersent_Now()),
        clamp_int((long long)row.W_HEAD_DAMAGE + GetData_Ability_CriDamage_Now()),
        clamp_int((long long)row.W_DOUBLE_PERSENT + GetData_Ability_DoublePersent_Now()),
    };
}

int DataBaseScript::GetDamage_Weapons(int w, int lv) const {
    const long long d = DataTableManager::Instance().refWeapons.at(w).W_DAMAGE;
    // A fifth of the base damage per level, multiplied before dividing so that small weapons still
    // gain: damage 7 at level 3 adds 21 / 5 = 4 and gives 11.
    return clamp_int(d + d * lv / 5);
}

// Only the added part of the formula above, without the base: damage 7 and plus 3 give 4.
int DataBaseScript::GetPlusDamage_Weapons(int damage, int plus) const {
    return clamp_int((long long)damage * plus / 5);
}

// The stored level is added directly, as these ticket abilities are worth one ticket per level: 2
// to 6 tickets here, 1 to 3 for the other kinds while levels stay within their limits.
int DataBaseScript::Max_Occupation_Ticekt() const { return clamp_int(2LL + ability_level(25)); }
int DataBaseScript::Max_Raid_Ticekt() const { return clamp_int(1LL + ability_level(27)); }
int DataBaseScript::Max_Defense_Ticekt() const { return clamp_int(1LL + ability_level(29)); }
int DataBaseScript::Max_Event_Ticekt() const { return clamp_int(1LL + ability_level(31)); }

int DataBaseScript::Max_Occupation_Time() const {
    return refill_time(OCCUPATION_TIME, GetData_Ability_Ticket_Occu_coldtime_sliver_Now());
}
int DataBaseScript::Max_Raid_Time() const {
    return refill_time(RAID_TIME, GetData_Ability_Ticket_Boss_coldtime_sliver_Now());
}
int DataBaseScript::Max_Defense_Time() const {
    return refill_time(DEFENSE_TIME, GetData_Ability_Ticket_Defense_coldtime_sliver_Now());
}
int DataBaseScript::Max_Event_Time() const {
    return refill_time(EVENT_TIME, GetData_Ability_Ticket_Event_coldtime_sliver_Now());
}

int DataBaseScript::Get_Exp(int hp) const {
    // The division comes first, so fewer than 50 hit points give nothing at any level. With 1234
    // hit points h is 24, which pays 72 up to player level 10, 24 up to 20, 4 up to 30 and 0 after
    // that.
    const int h = hp / 50;
    const int v = gd().playerLevel;
    if (v <= 10) return h * 3;  // |h| < 43 million, so this fits
    if (v <= 20) return h;
    if (v <= 30) return trunc_int(h * 0.2);
    // The later factors are single precision, and so is their product.
    float factor = 0.0005f;
    if (v <= 40)
        factor = 0.04f;
    else if (v <= 50)
        factor = 0.01f;
    else if (v <= 60)
        factor = 0.002f;
    // The precision matters at whole results: with h = 25 and the factor 0.04f the
    // single-precision product rounds to exactly 1 and pays 1, while the same factor multiplied in
    // double falls just short and would pay 0.
    return trunc_int(float(h) * factor);
}
