#pragma once
// The four mixes that turn spare copies of one grade into new skins; the skins they give go through
// the shop's one skin grant (shop::grant_skin), as every other way of giving a skin does.
//
//   auto slots = skins::fill_slots(core::record(), tables.refSkin, 2, 20);
//   if (skins::full(slots)) skins::consume(core::record(), slots);
//
// A mix kind takes `inputs` spare copies of one grade and gives `results` skins of that grade, or of
// the next one for the results whose success roll came up.
#include <array>
#include <vector>

#include "core/record/game_data.hpp"
#include "core/tables/records.hpp"
#include "core/tables/ref_table.hpp"

class DataBaseScript;

namespace skins {

inline constexpr int kFirstId = 1, kLastId = 199;  // ids a record can hold
inline constexpr int kMaxGrade = 5;

enum class Mix { X4 = 0, X20 = 1, X44 = 2, X220 = 3 };
inline constexpr int kMixKinds = 4;
struct MixKind {
    int inputs, results;
};
inline constexpr std::array<MixKind, kMixKinds> kMixes{{{4, 1}, {20, 5}, {44, 11}, {220, 55}}};
inline constexpr MixKind kind(Mix m) { return kMixes[std::size_t(m)]; }

bool owned(const core::GameData& r, int id);
int spares(const core::GameData& r, int id);

// The slots of one mix, filled from the spares of `grade`: the lowest id first, all of its copies,
// then the next. Ids without a table row are skipped; a slot with nothing left holds 0. The record
// is not changed.
std::vector<int> fill_slots(const core::GameData& r, const core::RefTable<RefSkin>& table, int grade,
                            int slots);
bool full(const std::vector<int>& slots);
// Takes one spare copy for every filled slot. Takes nothing and answers false when the record no
// longer holds them all, so a stale fill cannot drive a count below 0.
bool consume(core::GameData& r, const std::vector<int>& slots);

// What a mix gave, in order, with the success flag of each (1: of the next grade).
struct MixResult {
    std::vector<int> ids;
    std::vector<int> great;
};
// Draws `count` skins of `grade`, rolling success for each when `roll` is set (else every result
// is of the grade given), granting each before the next is drawn
// (so later draws see it as owned). `r` is the live record, which the rules read.
MixResult draw_results(core::GameData& r, DataBaseScript& rules, int grade, int count, bool roll);

}  // namespace skins
