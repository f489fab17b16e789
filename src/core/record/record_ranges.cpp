/*
 * Builds the list of allowed values for the player record's numeric fields and forces a loaded
 * record into them. record_ranges turns table keys and rule limits into FieldRange entries,
 * leaving a bound open when its source is missing. clamp_record takes each entry, finds the field
 * of that name through GameData::visit_fields and hands it to check_member, which mends single
 * numbers or array entries and logs what it changed. The bounds are read once, when the list is
 * built, so rule limits must be set and tables loaded before that call.
 */
#include "core/record/record_ranges.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <type_traits>

#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/log.hpp"

namespace core {
namespace {

// The wallets' cap: gold above it is kept in Added_Gold.
constexpr long long kGoldCap = 1'000'000'000;
// The rules' ability list; the abilities without a row have no limit of their own.
constexpr int kAbilities = 48;

// The highest key, taken from the last element, so it relies on the table being ordered by key. A
// null or empty table gives kNoLimit, which keeps the bound open instead of forcing every index to
// 0.
template <class R>
long long last_key(const core::RefTable<R>* t) {
    return t && !t->empty() ? std::prev(t->end())->first : kNoLimit;
}

// bool counts as arithmetic in the type traits, so it is shut out by hand; flags have no range to
// keep.
template <class T>
constexpr bool kNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

std::string range_text(const FieldRange& r) {
    return r.hi == kNoLimit ? fmt::format("{} or more", r.lo) : fmt::format("{} to {}", r.lo, r.hi);
}

// One value: brought into range when it is outside (a NaN goes to the lower bound).
template <class T>
bool mend(T& v, const FieldRange& r) {
    // Written as a negated >= because every comparison with NaN is false: NaN thus counts as below
    // and becomes lo.
    const bool below = !(double(v) >= double(r.lo));
    // An open upper bound is tested apart, so kNoLimit is never compared as a number nor written
    // into a field.
    const bool above = r.hi != kNoLimit && double(v) > double(r.hi);
    if (!below && !above) return false;
    v = T(below ? r.lo : r.hi);
    return true;
}

template <class T>
bool check_member(T& member, const FieldRange& r) {
    if constexpr (kNumber<T>) {
        const T was = member;
        if (!mend(member, r)) return false;
        eng::log::error("record: {} is {}, outside {}; the game goes on with {}", r.field, was, range_text(r),
                        member);
        return true;
    } else {
        const std::size_t size = std::tuple_size_v<T>;
        int bad = 0;
        std::string first;
        // The default last is the largest size_t, so the size test is what ends the loop for a
        // whole-array range.
        for (std::size_t i = r.first; i <= r.last && i < size; ++i) {
            const auto was = member[i];
            if (!mend(member[i], r)) continue;
            // Only the first bad entry is spelled out and the others are counted, so one range
            // logs one line: three bad entries end in "(and 2 more entries of ...)".
            if (bad++ == 0)
                first = fmt::format("record: {}[{}] is {}, outside {}; the game goes on with {}", r.field, i,
                                    was, range_text(r), member[i]);
        }
        if (bad == 0) return false;
        if (bad > 1) first += fmt::format(" (and {} more entries of {})", bad - 1, r.field);
        eng::log::error("{}", first);
        return true;
    }
}

// The fields a range may name: numbers, and arrays of them.
template <class T>
constexpr bool kChecked = kNumber<T>;
template <class T, std::size_t N>
constexpr bool kChecked<std::array<T, N>> = kNumber<T>;

}  // namespace

std::vector<FieldRange> record_ranges(const DataTableManager* tables, const DataBaseScript* rules) {
    // Generic over the member pointer because the tables have different row types.
    const auto table = [&](auto member) -> long long {
        return tables ? last_key(&(tables->*member)) : kNoLimit;
    };
    const auto rule = [&](int DataBaseScript::*member) -> long long {
        return rules ? rules->*member : kNoLimit;
    };
    const long long weapon = table(&DataTableManager::refWeapons), skin = table(&DataTableManager::refSkin);
    const long long plus = rule(&DataBaseScript::MAX_GUN_UPGRADE);
    // Accessories, jewels and soulstones share one level array, so the loosest of the three limits
    // covers it: 100 with the defaults 20, 50 and 100.
    const long long accessory = rules ? std::max({rules->MAX_ACCESSORIES_LV, rules->MAX_ACCESSORIES_LV_JEWEL,
                                                  rules->MAX_ACCESSORIES_LV_SOULSTONE})
                                      : kNoLimit;

    std::vector<FieldRange> out{
        {"playerLevel"},
        {"playerExp"},
        {"sp"},
        {"HVIRUS"},
        {"Skill_Lv", 0, rule(&DataBaseScript::MAX_SKILL_LV)},
        {"Zombie_Attract_Lv", 0, rule(&DataBaseScript::MAX_ZOMBIE_LV)},
        {"Selected_Zombie_Attract", 0, table(&DataTableManager::refZombie)},
        {"Selected_Map_Number", 0, table(&DataTableManager::refBase)},
        {"Item_Material"},
        {"Skin_Have"},
        {"Skin_Equiped", 1, skin},
        {"Friend_Equiped", 0, skin},
        {"Robot_Lv", 0, rule(&DataBaseScript::MAX_ROBOT)},
        {"Weapon_Inven", 0, weapon},
        {"Weapon_Inven_Plus", 0, plus},
        {"Weapon_Inven_Sp"},
        {"Weapon_Equiped", 0, weapon},
        {"Weapon_Equiped_Plus", 0, plus},
        {"Weapon_Equiped_Sp"},
        {"Weapon_Friend_Equiped", 0, weapon},
        {"Weapon_Friend_Equiped_Plus", 0, plus},
        {"Weapon_Friend_Equiped_Sp"},
        // Entry 0 is the drone in use, the others drone levels.
        {"Artipact_Lv", 0, table(&DataTableManager::refDrone), 0, 0},
        {"Artipact_Lv", 0, rule(&DataBaseScript::MAX_DRONE_LV), 1},
        {"Accessories_Lv", 0, accessory},
        {"Infor_KillMonster"},
        {"Infor_Used_Gold"},
        {"Infor_Used_Gem"},
        {"Infor_Dev_Weapon"},
        {"Infor_Upgrade_Weapon"},
        {"Infor_ZombieAttract_LV10"},
        {"Infor_ViewVideo"},
        {"gold", 0, kGoldCap},
        {"gem"},
        {"Skin_Ticket"},
        {"OccupationTicket"},
        {"OccupationTime"},
        {"DefenseTicket"},
        {"DefenseTime"},
        {"EventTicket"},
        {"EventTime"},
        {"RaidTicket"},
        {"RaidTime"},
        {"Maxstageclear"},
        {"Score_BaseDefense"},
        {"LastTime_Buff"},
        {"INAPP"},
        {"QuestLv"},
        {"Added_Gold"},
    };
    // Each ability up to its own limit.
    for (int n = 0; n < kAbilities; ++n) {
        // A limit of 0 means the ability has no row of its own, as with 33, and becomes an open
        // bound rather than 0 to 0.
        const int max = rules ? rules->MAXLV_OSTREL_ABILITY(n) : 0;
        out.push_back({"Ability_Lv", 0, max > 0 ? max : kNoLimit, std::size_t(n), std::size_t(n)});
    }
    // Entries from 48 to the end of the array only have to be non-negative.
    out.push_back({"Ability_Lv", 0, kNoLimit, std::size_t(kAbilities)});
    return out;
}

int clamp_record(GameData& data, const std::vector<FieldRange>& ranges) {
    int mended = 0;
    for (const FieldRange& r : ranges) {
        bool found = false;
        // The visitor is compiled for every field type; the if constexpr keeps texts, flags and
        // other types out of check_member. A range naming such a field leaves found false and
        // throws below, just like a misspelled name.
        GameData::visit_fields([&](std::string_view name, auto member) {
            using T = std::remove_reference_t<decltype(data.*member)>;
            if (name != r.field) return;
            if constexpr (kChecked<T>) {
                found = true;
                // Counts ranges, so Ability_Lv, with one range per ability, can add more than one.
                mended += check_member(data.*member, r) ? 1 : 0;
            }
        });
        if (!found) throw std::logic_error("record range for " + r.field + ", which is no numeric field");
    }
    return mended;
}

}  // namespace core
