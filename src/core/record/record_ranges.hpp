#pragma once
// Values the game never writes into the record, caught once a stored record is read: a negative
// level or count, a level past its limit, an index past the last row of its table. Each such field
// gives one logged error and is brought to the nearest allowed value in memory only; the stored text
// stays as it was until the game next saves.
//
//   const auto ranges = core::record_ranges(&tables, &rules);
//   core::clamp_record(record, ranges);  // logs, mends, and says how many fields it mended
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "core/record/game_data.hpp"

class DataTableManager;
class DataBaseScript;

namespace core {

inline constexpr long long kNoLimit = std::numeric_limits<long long>::max();

// The allowed values of one field, or of the entries first..last of an array field.
struct FieldRange {
    std::string field;
    long long lo = 0, hi = kNoLimit;
    std::size_t first = 0, last = std::numeric_limits<std::size_t>::max();
};

// The ranges the game keeps to. Bounds that come from the tables or the rules stay open when that
// one is missing (or, for a table, still empty).
std::vector<FieldRange> record_ranges(const DataTableManager* tables, const DataBaseScript* rules);

// Brings every value outside its range to the nearest bound, logging one error per field that held
// one. Returns the number of fields mended. A range naming no numeric field throws std::logic_error.
int clamp_record(GameData& data, const std::vector<FieldRange>& ranges);

}  // namespace core
