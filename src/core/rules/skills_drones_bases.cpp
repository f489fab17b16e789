// Skills and their upgrade slots, drones, friends and robots, bases, buff texts and the wall.
#include <algorithm>

#include "core/rules/lobby_facts.hpp"
#include "core/rules/rules_internal.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"

using core::clamp_int;
using core::rules::gd;
using core::rules::info;
using core::rules::lang;
using core::rules::poly;

namespace {

namespace ui = text::ui;
namespace inf = text::info;

// The two slot fields index the upgrade levels in Skill_Lv. A charge slot yields a percentage
// taken off charge, a duration slot a percentage added to duration.
struct SkillSpec {
    float charge;    // shots to fill
    float duration;  // seconds
    int charge_slot;
    int duration_slot;  // -1: the duration never changes
};
// Skill s reads its charge level from slot 2s and, for the first three skills, its duration level
// from slot 2s + 1. Slot 7 breaks that pattern: it holds the bomb damage level, hence the -1 in
// the last row.
constexpr SkillSpec kSkills[4] = {{2000, 20, 0, 1}, {2000, 20, 2, 3}, {2000, 20, 4, 5}, {2000, 1, 6, -1}};
constexpr int kSkillLearnPrice[4] = {50, 300, 10'000, 30'000};
constexpr int kBombDefaultDamage = 5000;
constexpr int kBombSlot = 7;
// The cool-down bonuses can add past 100%; a skill still needs one shot between casts, or its
// bar and button lose their meaning (and the panel would show a negative count).
constexpr float kMinSkillCharge = 1.0f;

constexpr int kHirePrice[4] = {1'500, 50'000, 100'000, 150'000};
constexpr int kDefaultWallHp = 10;
constexpr int kRobots = 5;

// The drone whose bonus each operation reads.
enum Drone {
    // These values serve twice, as refDrone keys and as the number compared with Artipact_Lv[0],
    // so renumbering them breaks both uses.
    kDroneDamage = 1,
    kDroneGold,
    kDroneItemDrop,
    kDroneWeaponUpgrade,
    kDroneCriDamage,
    kDroneCriChance
};

bool valid_skill(int s) { return s >= 0 && s < 4; }

const RefBase& base(int b) { return DataTableManager::Instance().refBase.at(b); }

}  // namespace

// ---- skills ----

int DataBaseScript::GetPrice_Skill_Learn(int s) const { return valid_skill(s) ? kSkillLearnPrice[s] : 0; }

int DataBaseScript::Get_Unlock_Skill_Numb(int s) const {
    if (!valid_skill(s)) return 0;
    const auto& lv = core::unlock_levels();
    const int levels[4] = {lv.LV_SKILL_1, lv.LV_SKILL_2, lv.LV_SKILL_3, lv.LV_SKILL_4};
    return levels[s];
}

bool DataBaseScript::Get_Unlock_Skill(int s) const {
    // The range test is needed because Get_Unlock_Skill_Numb answers 0 for an unknown skill, which
    // the level comparison alone would accept.
    return valid_skill(s) && gd().playerLevel >= Get_Unlock_Skill_Numb(s);
}

// The price follows the slot's present level, with a larger factor in each band of ten: level 10
// costs 20·100 + 30 = 2030, level 11 costs 100·121 = 12100. Past level 50 no band matches and the
// result is 0.
int DataBaseScript::GetPrice_Skill_Upgrade(int k) const {
    const long long L = gd().Skill_Lv.at(std::size_t(k));
    if (L <= 10) return poly(20, L, 2, 30);
    if (L <= 20) return poly(100, L, 2, 0);
    if (L <= 30) return poly(500, L, 2, 0);
    if (L <= 40) return poly(2'500, L, 2, 0);
    if (L <= 50) return poly(10'000, L, 2, 0);
    return 0;
}

// Slots 0, 2, 4 and 6 give one percent per level, slots 1, 3 and 5 two percent, and the bomb slot
// 100 damage points. The products are formed in 64 bits so that clamp_int sees the true value and
// not an overflowed one.
int DataBaseScript::GetData_Skill_Upgrade_Data(int k, int lv) const {
    switch (k) {
        case 0:
        case 2:
        case 4:
        case 6:
            return lv;
        case 1:
        case 3:
        case 5:
            return clamp_int(2LL * lv);
        case kBombSlot:
            return clamp_int(100LL * lv);
        default:
            return 0;
    }
}

int DataBaseScript::GetData_Skill_Upgrade_Data_nowlv(int k) const {
    return GetData_Skill_Upgrade_Data(k, gd().Skill_Lv.at(std::size_t(k)));
}

std::array<float, 2> DataBaseScript::GetData_Skill_Data(int s) const {
    if (!valid_skill(s)) return {0, 0};
    return {kSkills[s].charge, kSkills[s].duration};
}

std::array<float, 2> DataBaseScript::GetData_Skill_Data_With_Upgrade(int s) const {
    const auto [C, D] = GetData_Skill_Data(s);
    if (!valid_skill(s)) return {C, D};
    const float a = float(Get_Data_Acc_SK_COLDTIME_Per() + GetData_SkinCL_Added_S_Coldtime_Per_Now());
    const float b = float(Get_Data_Acc_SK_DURATION_Per() + GetData_SkinCL_Added_S_Duration_Per_Now());
    const float u = float(GetData_Skill_Upgrade_Data_nowlv(kSkills[s].charge_slot));
    // Both reductions are percentages of the base charge, so they add up and do not compound: C =
    // 2000 with u = 10 and a = 5 gives 2000 - 200 - 100 = 1700. With u = 50 and a = 60 the result
    // is -200, which the floor lifts to 1.
    const float charge = std::max(kMinSkillCharge, (C + (C * u) / -100.0f) - C * a / 100.0f);
    float duration = D;
    // A skill with slot -1 keeps its base duration and ignores the percentage b too; the test also
    // keeps -1 from being used as a slot index.
    if (kSkills[s].duration_slot >= 0) {
        const float v = float(GetData_Skill_Upgrade_Data_nowlv(kSkills[s].duration_slot));
        // Additive on the base as well: D = 20 with v = 20 and b = 10 gives 2 + 24 = 26 seconds.
        duration = D * b / 100.0f + (D + D * v / 100.0f);
    }
    return {charge, duration};
}

int DataBaseScript::Bomb_Default_Damage() const { return kBombDefaultDamage; }

int DataBaseScript::GetDamage_Skill_Bomb() const {
    // Slot level 12 gives 5000 + 1200 = 6200. The upgrade part may already sit at the int limit,
    // so the sum has to be 64-bit before it is clamped.
    return clamp_int((long long)kBombDefaultDamage + GetData_Skill_Upgrade_Data_nowlv(kBombSlot));
}

std::string DataBaseScript::Get_String_Skill_Name(int s) const {
    return valid_skill(s) ? info(inf::kSkillNameFirst + s) : "";
}

// ---- drones ----

int DataBaseScript::Get_Price_Drone_Upgrade(int d) const {
    const long long P = DataTableManager::Instance().refDrone.at(d).DR_UPGRADE_PRICE;
    const long long L = gd().Artipact_Lv.at(std::size_t(d));
    // The price grows with the square of the level on top of a fixed P: P = 100 at level 3 costs
    // 900 + 100 = 1000, and at level 0 just P.
    return poly(P, L, 2, P);
}

int DataBaseScript::Get_Data_Drone_Value_by_Lv(int d, int lv) const {
    const long long V = DataTableManager::Instance().refDrone.at(d).DR_SP_VALUE;
    // A level adds a tenth of the base value. Multiplying before dividing keeps the fraction as
    // long as possible: V = 5 at level 3 gives 5 + 15 / 10 = 6, while V / 10 first would add
    // nothing.
    return clamp_int(V + lv * V / 10);
}

int DataBaseScript::Get_Data_Drone_Value_Now(int d) const {
    return Get_Data_Drone_Value_by_Lv(d, gd().Artipact_Lv.at(std::size_t(d)));
}

// Entry 0 of Artipact_Lv is the number of the drone in use, not a level; the levels start at entry
// 1. So at most one of these getters is nonzero at a time, and callers can add them all without
// asking which drone is active.
#define LW_DRONE(Name, d)                                                     \
    int DataBaseScript::GetData_Drone_##Name() const {                        \
        return gd().Artipact_Lv.at(0) == d ? Get_Data_Drone_Value_Now(d) : 0; \
    }
LW_DRONE(Added_Dam_Per_Now, kDroneDamage)
LW_DRONE(Added_Gold_Per_Now, kDroneGold)
LW_DRONE(Added_ItemDrop_Per_Now, kDroneItemDrop)
LW_DRONE(Added_Weapon_Upgrade_Per_Now, kDroneWeaponUpgrade)
LW_DRONE(Added_Cri_Dam_Now, kDroneCriDamage)
LW_DRONE(Added_Cri_Per_Now, kDroneCriChance)
#undef LW_DRONE

std::string DataBaseScript::Get_String_Dron_Infor_text(int d) const {
    static constexpr int kTexts[] = {
        ui::kDroneHeroDamage,     ui::kDroneGold,           ui::kDroneItemDrop,  ui::kDroneWeaponUpgrade,
        ui::kDroneCriticalDamage, ui::kDroneCriticalChance, ui::kDroneWallDodge, ui::kDroneEventTime};
    if (d == 0) return "None";
    if (d >= 1 && d <= 8) return lang(kTexts[d - 1]);
    return "";
}

// ---- friends and robots ----

int DataBaseScript::Need_Level_Supporter(int type, int n) const {
    if (type == 0 && (n == 0 || n == 1)) {
        const auto& lv = core::unlock_levels();
        return n == 0 ? lv.LV_FRIEND_1 : lv.LV_FRIEND_2;
    }
    if (type == 1 && n >= 0 && n <= 3) {
        const auto& lv = core::unlock_levels();
        const int levels[4] = {lv.LV_ROBOT_1, lv.LV_ROBOT_2, lv.LV_ROBOT_3, lv.LV_ROBOT_4};
        return levels[n];
    }
    // An unknown type or index needs level 0, so Check_Unlock_Supporter accepts it at any
    // non-negative player level.
    return 0;
}

bool DataBaseScript::Check_Unlock_Supporter(int type, int n) const {
    return gd().playerLevel >= Need_Level_Supporter(type, n);
}

int DataBaseScript::GetPrice_Mercenary_Hire(int n) const { return n >= 0 && n < 4 ? kHirePrice[n] : 0; }

int DataBaseScript::GetPrice_Robot_Upgrade(int r) const {
    if (r < 0 || r >= kRobots) return 0;
    // The last band has no upper end, unlike the skill prices, and relies on the clamp in poly.
    // Level 10 costs 22, level 11 costs 44, level 41 costs 1681 and level 51 costs 4·2601 = 10404.
    const long long L = gd().Robot_Lv.at(std::size_t(r));
    if (L <= 10) return poly(2, L, 1, 2);
    if (L <= 20) return poly(4, L, 1, 0);
    if (L <= 30) return poly(8, L, 1, 0);
    if (L <= 40) return poly(16, L, 1, 0);
    if (L <= 50) return poly(1, L, 2, 0);
    return poly(4, L, 2, 0);
}

int DataBaseScript::GetDamage_Robot(int key, int lv) const {
    const long long D = DataTableManager::Instance().refRobot.at(key).W_DAMAGE;
    // A level adds a twentieth of the base damage, rounded toward zero over the whole bonus: D =
    // 30 at level 3 gives 30 + 90 / 20 = 34.
    return clamp_int(D + lv * D / 20);
}

int DataBaseScript::GetDamage_Robot_Now(int r) const {
    // Robot_Lv counts robots from 0 but refRobot keys start at 1, hence the shift.
    return GetDamage_Robot(r + 1, gd().Robot_Lv.at(std::size_t(r)));
}

// ---- bases ----

bool DataBaseScript::Check_Base_Locked(int b) const {
    const auto& row = base(b);
    const int mode = row.BASE_UNLOCK_INDEX;
    // True means the requirement is met: with a required value of 30, a recorded 30 passes and 29
    // does not. The mode is tested first because it indexes Maxstageclear; a mode outside 0 to 3
    // gives false.
    return mode >= 0 && mode <= 3 && gd().Maxstageclear.at(std::size_t(mode)) >= row.BASE_UNLOCK_VALUE;
}

std::string DataBaseScript::Check_Base_Locked_String(int b) const {
    const auto& row = base(b);
    return Get_Text_Name_By_Mode(row.BASE_UNLOCK_INDEX) + "(" + std::to_string(row.BASE_UNLOCK_VALUE) + ")";
}

std::string DataBaseScript::Get_String_Base_Ability(int k) const {
    static constexpr int kTexts[] = {inf::kStatNone, inf::kStatGoldGain, inf::kStatChestDrop,
                                     inf::kStatItemDrop, inf::kStatExpGain};
    return k >= 0 && k <= 4 ? info(kTexts[k]) : "";
}

// Spreads the selected base's single bonus over five slots and leaves the others 0, so the passive
// getters below need no test of the bonus kind. A row with index 2 and value 15 gives {0, 0, 15,
// 0, 0}. The slot order must match kTexts in Get_String_Base_Ability.
std::array<int, 5> DataBaseScript::GetData_Base_Ability() const {
    std::array<int, 5> out{};
    const auto& row = base(gd().Selected_Map_Number);
    out.at(std::size_t(row.BASE_ABILITY_INDEX)) = row.BASE_ABILITY_VALUE;
    return out;
}

int DataBaseScript::GetData_Passive_Base_Gold() const { return GetData_Base_Ability()[1]; }
int DataBaseScript::GetData_Passive_Base_Chest() const { return GetData_Base_Ability()[2]; }
int DataBaseScript::GetData_Passive_Base_Dropitem() const { return GetData_Base_Ability()[3]; }
int DataBaseScript::GetData_Passive_Base_Exp() const { return GetData_Base_Ability()[4]; }

std::array<std::string, 2> DataBaseScript::Buff_Infor_Text_Base(int b) const {
    // The first base is the plain one: its box says it has no bonus, whatever its row holds.
    if (b == 1) return {info(inf::kBaseBonus), Get_String_Base_Ability(0)};
    const auto& row = base(b);
    return {info(inf::kBaseBonus), Get_String_Base_Ability(row.BASE_ABILITY_INDEX) + " +" +
                                       std::to_string(row.BASE_ABILITY_VALUE) + "%"};
}

std::array<std::string, 2> DataBaseScript::Buff_Infor_Text(int n) const {
    static constexpr int kBodies[] = {inf::kBuffTextGold2x,   inf::kBuffTextAutoSkill,
                                      inf::kBuffTextAutoLoot, inf::kBuffTextTwinFire,
                                      inf::kBuffTextDeadeye,  inf::kBuffTextEndlessAmmo};
    // The six names have consecutive ids, while the bodies go through a table and may have ids in
    // any order. Any other n gets the same basic ability name as both title and body.
    if (n >= 1 && n <= 6) return {info(inf::kBuffNameFirst + n - 1), info(kBodies[n - 1])};
    return {info(inf::kBasicAbilityNameFirst), info(inf::kBasicAbilityNameFirst)};
}

// ---- the wall ----

int DataBaseScript::Get_Default_Fense_Hp() const { return kDefaultWallHp; }

int DataBaseScript::Get_Fense_Hp() const {
    // Both bonuses are points, not percentages, and are added to the base of 10.
    return clamp_int((long long)kDefaultWallHp + GetData_Ability_FenseHp_pupple_Now() +
                     GetData_SkinCL_Added_FENSE_PLUS_Now());
}
