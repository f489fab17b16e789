// Accessories (1..15), jewels (50..62) and soulstones (70..81): values, texts, draws and sums.
#include "core/rules/rules_internal.hpp"

#include <fmt/format.h>

#include "core/text/text_ids.hpp"

using core::clamp_int;
using core::rules::gd;
using core::rules::info;
using core::rules::lang;

namespace {

// One accessory, jewel or soulstone. The bonus grows in a straight line with the level, and the
// level itself is kept in the record under number.
struct AccessorySpec {
    int number;
    // Bonus kind. A soulstone carries the number of the jewel it strengthens, and soulstone_of
    // finds the pair through this field.
    int kind;
    int per_level;  // value = per_level · lv
    int stat;       // information text
    int owner;      // interface text put in brackets after the stat, 0 for none
    const char* prefix;
    const char* suffix;
};

// The first number of each family. The numbers between the families have no row in the table, so
// find returns null for them.
constexpr int kFirstNormal = 1, kFirstJewel = 50, kFirstSoulstone = 70;
// Bounds the re-rolling in draw_accessory, which would otherwise never end once a whole family is
// at its limit.
constexpr int kDrawTries = 5000;

namespace ui = text::ui;
namespace inf = text::info;

// clang-format off
constexpr AccessorySpec kAccessories[] = {
    // normal accessories: kind = number
    {1, 1, 2, inf::kStatDamage, ui::kOwnerHero, "+", "%"},
    {2, 2, 2, inf::kStatDamage, ui::kOwnerHero, "+", ""},
    {3, 3, 1, inf::kStatCriticalChance, ui::kOwnerHero, "+", "%"},
    {4, 4, 2, inf::kStatCriticalDamage, ui::kOwnerHero, "+", "%"},
    {5, 5, 1, inf::kStatDoubleShot, ui::kOwnerHero, "+", "%"},
    {6, 6, 1, inf::kStatPierce, ui::kOwnerHero, "+", "%"},
    {7, 7, 4, inf::kStatUpgradeChance, 0, "+", "%"},
    {8, 8, 4, inf::kStatGoldGain, 0, "+", "%"},
    {9, 9, 4, inf::kStatItemDrop, 0, "+", "%"},
    {10, 10, 4, inf::kStatExpGain, 0, "+", "%"},
    {11, 11, 1, inf::kStatSkillCharge, ui::kOwnerSkill, "", "%"},
    {12, 12, 1, inf::kStatSkillDuration, ui::kOwnerSkill, "+", "%"},
    {13, 13, 2, inf::kStatSpecialChance, 0, "+", "%"},
    // jewels: kind = number
    {50, 50, 2, inf::kStatDamage, ui::kOwnerHero, "+", "%"},
    {51, 51, 2, inf::kStatDamage, ui::kOwnerHero, "+", ""},
    {52, 52, 3, inf::kStatCriticalDamage, ui::kOwnerHero, "+", "%"},
    {53, 53, 1, inf::kStatBullets, ui::kOwnerHero, "+", ""},
    {54, 54, 1, inf::kStatUpgradeChance, 0, "+", "%"},
    {55, 55, 1, inf::kStatGoldGain, 0, "+", "%"},
    {56, 56, 2, inf::kStatItemDrop, 0, "+", "%"},
    {57, 57, 2, inf::kStatExpGain, 0, "+", "%"},
    {58, 58, 1, inf::kStatSpecialChance, 0, "+", "%"},
    {59, 59, 1, inf::kStatDamage, ui::kOwnerFriend, "+", "%"},
    {60, 60, 1, inf::kStatBullets, ui::kOwnerFriend, "+", ""},
    {61, 61, 1, inf::kStatDamage, ui::kOwnerRobot, "+", "%"},
    {62, 62, 1, inf::kStatFireRate, ui::kOwnerRobot, "+", "%"},
    // soulstones: the kind of a jewel, and its stat
    {70, 50, 1, inf::kStatDamage, ui::kOwnerHero, "+", "%"},
    {71, 51, 1, inf::kStatDamage, ui::kOwnerHero, "+", ""},
    {72, 52, 1, inf::kStatCriticalDamage, ui::kOwnerHero, "+", "%"},
    {73, 54, 1, inf::kStatUpgradeChance, 0, "+", "%"},
    {74, 55, 1, inf::kStatGoldGain, 0, "+", "%"},
    {75, 56, 1, inf::kStatItemDrop, 0, "+", "%"},
    {76, 57, 1, inf::kStatExpGain, 0, "+", "%"},
    {77, 58, 1, inf::kStatSpecialChance, 0, "+", "%"},
    {78, 59, 1, inf::kStatDamage, ui::kOwnerFriend, "+", "%"},
    {79, 60, 1, inf::kStatBullets, ui::kOwnerFriend, "+", ""},
    {80, 61, 1, inf::kStatDamage, ui::kOwnerRobot, "+", "%"},
    {81, 62, 1, inf::kStatFireRate, ui::kOwnerRobot, "+", "%"},
};
// clang-format on

// Names run in number order within each family.
int name_id(int n) {
    // Tested from the highest family down, since a soulstone number also passes the jewel test: 72
    // gives the third soulstone name. There is no check for gaps, so call it with numbers that
    // find knows.
    if (n >= kFirstSoulstone) return inf::kSoulstoneNameFirst + (n - kFirstSoulstone);
    if (n >= kFirstJewel) return inf::kJewelNameFirst + (n - kFirstJewel);
    return inf::kAccessoryNameFirst + (n - kFirstNormal);
}

// Returns null for a number without a row, such as 14 or 15; callers turn that into a zero or
// empty answer.
const AccessorySpec* find(int n) {
    for (const auto& a : kAccessories)
        if (a.number == n) return &a;
    return nullptr;
}

// The soulstone that shares a jewel's kind, 0 for none.
int soulstone_of(int jewel) {
    // A search rather than a fixed offset, because jewel 53 has no soulstone and the later ones
    // shift: 50 pairs with 70, but 54 with 73.
    for (const auto& a : kAccessories)
        if (a.number >= 70 && a.kind == jewel) return a.number;
    return 0;
}

}  // namespace

// Accessories_Lv is indexed by the accessory number itself, gaps included. A number outside the
// array throws std::out_of_range.
int DataBaseScript::accessory_level(int n) const { return gd().Accessories_Lv.at(std::size_t(n)); }

std::array<int, 2> DataBaseScript::Get_Accessories_Data(int n, int lv) const {
    const AccessorySpec* a = find(n);
    if (!a) return {0, 0};
    // Kind and bonus at the given level, which is not held to any limit: accessory 7 at level 5
    // gives {7, 20}, soulstone 73 at level 10 gives {54, 10}.
    return {a->kind, clamp_int((long long)a->per_level * lv)};
}

int DataBaseScript::Get_Accessories_Value(int n) const {
    // Checked before the level is read, so an unknown number gives 0 instead of an exception from
    // accessory_level.
    if (!find(n)) return 0;
    return Get_Accessories_Data(n, accessory_level(n))[1];
}

std::array<std::string, 4> DataBaseScript::Get_String_Accessories(int n) const {
    std::array<std::string, 4> out;
    // Number 0 stands for nothing chosen and shows "none" twice with empty affixes; an unknown
    // number leaves all four texts empty.
    if (n == 0) {
        out[0] = out[1] = "none";
        return out;
    }
    const AccessorySpec* a = find(n);
    if (!a) return out;
    out[0] = info(name_id(n));
    out[1] = info(a->stat);
    // Owner 0 means the bonus belongs to nobody in particular, so no brackets are added.
    if (a->owner) out[1] += fmt::format("({})", lang(a->owner));
    out[2] = a->prefix;
    out[3] = a->suffix;
    return out;
}

// Rolls again until it meets an entry below max_lv. The upper end of the roll is excluded, so
// first 1 and count 13 cover 1 to 13.
int DataBaseScript::draw_accessory(int first, int count, int max_lv) {
    for (int i = 0; i < kDrawTries; ++i) {
        const int k = roll(first, first + count);
        if (accessory_level(k) < max_lv) return k;
    }
    // After the last try the first of the family is returned even if it is at its limit, so a
    // caller should ask the matching Check_Accessories_Max function beforehand.
    return first;
}

int DataBaseScript::Draw_Accessories() {
    return draw_accessory(kFirstNormal, MAX_ACCESSORIES_NUMB, MAX_ACCESSORIES_LV);
}
// The count decides which jewels can appear: the default 10 stops at 59, while 13, from
// Set_Game_Limits, reaches 62.
int DataBaseScript::Draw_Accessories_Jewel() {
    return draw_accessory(kFirstJewel, MAX_ACCESSORIES_NUMB_JEWEL, MAX_ACCESSORIES_LV_JEWEL);
}
int DataBaseScript::Draw_Accessories_Soulstone() {
    return draw_accessory(kFirstSoulstone, MAX_ACCESSORIES_NUMB_SOULSTONE, MAX_ACCESSORIES_LV_SOULSTONE);
}

// Compares the sum of the levels with the most it can be, which means every entry is full as long
// as none is above max_lv. Twelve soulstones with a limit of 100 need 1200.
bool DataBaseScript::family_at_max(int first, int count, int max_lv) const {
    long long sum = 0;
    for (int k = first; k < first + count; ++k) sum += accessory_level(k);
    return sum >= (long long)max_lv * count;
}

// Uses the same first number, count and limit as the draw, so accessories left out of the draw do
// not hold back the answer either.
bool DataBaseScript::Check_Accessories_Max() const {
    return family_at_max(kFirstNormal, MAX_ACCESSORIES_NUMB, MAX_ACCESSORIES_LV);
}
bool DataBaseScript::Check_Accessories_Max_Jewel() const {
    return family_at_max(kFirstJewel, MAX_ACCESSORIES_NUMB_JEWEL, MAX_ACCESSORIES_LV_JEWEL);
}
bool DataBaseScript::Check_Accessories_Max_Soulstone() const {
    return family_at_max(kFirstSoulstone, MAX_ACCESSORIES_NUMB_SOULSTONE, MAX_ACCESSORIES_LV_SOULSTONE);
}

// The bonus at the level now in the record, read afresh on each call; an accessory at level 0 adds
// 0.
#define LW_ACC(Name, n) \
    int DataBaseScript::Get_Data_Acc_##Name() const { return Get_Accessories_Value(n); }
// The numbers are those of the rows in kAccessories. Get_Gold_Per, for example, reads accessory 8,
// worth 4 per level, so level 5 gives 20.
LW_ACC(Damage_Per, 1)
LW_ACC(Damage_Plus, 2)
LW_ACC(Cri_Per, 3)
LW_ACC(Cri_Dam, 4)
LW_ACC(Double_Per, 5)
LW_ACC(Pass_Per, 6)
LW_ACC(WP_UPGRADE_Per, 7)
LW_ACC(Get_Gold_Per, 8)
LW_ACC(DropItem_Per, 9)
LW_ACC(Get_Exp_Per, 10)
LW_ACC(SK_COLDTIME_Per, 11)
LW_ACC(SK_DURATION_Per, 12)
LW_ACC(SP_Per, 13)
#undef LW_ACC

// A jewel's value and that of the soulstone of the same kind.
#define LW_MANUAL(Name, jewel)                                        \
    int DataBaseScript::Get_Data_Manual_##Name() const {              \
        const int stone = soulstone_of(jewel);                        \
        return clamp_int((long long)Get_Accessories_Value(jewel) +    \
                         (stone ? Get_Accessories_Value(stone) : 0)); \
    }
LW_MANUAL(Damage_Per, 50)
LW_MANUAL(Damage_Plus, 51)
LW_MANUAL(Cri_Dam, 52)
LW_MANUAL(Added_Bullet_Player, 53)
LW_MANUAL(WP_UPGRADE_Per, 54)
LW_MANUAL(Get_Gold_Per, 55)
LW_MANUAL(DropItem_Per, 56)
LW_MANUAL(Get_Exp_Per, 57)
LW_MANUAL(SP_Per, 58)
LW_MANUAL(Damage_Per_Friend, 59)
LW_MANUAL(Added_Bullet_Friend, 60)
LW_MANUAL(Damage_Per_Robot, 61)
LW_MANUAL(FireRate_Robot, 62)
#undef LW_MANUAL
