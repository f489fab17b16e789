/*
 * Turns comma-separated table text into rows of string cells and cell text into numbers. The file
 * loader reads the whole file and hands it to the text loader, which passes each row after the
 * header to a callback. Whatever the callback throws as a std::exception, including the errors
 * raised by the parsers and cell checks here, costs only that row: it is logged and counted, and
 * loading goes on.
 */
#include "core/tables/rukutils.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/log.hpp"

namespace core {

namespace {

std::string_view trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(kSpace);
    // A blank cell becomes an empty view, which both parsers reject, so a blank number is never
    // read as 0.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// from_chars takes a '-' but not a '+'; a '+' must be followed by the number itself.
std::string_view drop_plus(std::string_view s) {
    // "+7" becomes "7", while "+-7" keeps its plus and so fails to parse.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

}  // namespace

int parse_int(std::string_view cell) {
    const std::string_view s = drop_plus(trim(cell));
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses trailing text such as "12a" or "3.5". It comes before the range check,
    // so only a cell made wholly of a number is reported as too large.
    if (s.empty() || ec == std::errc::invalid_argument || end != s.data() + s.size())
        throw std::invalid_argument(fmt::format("'{}' is not a whole number", cell));
    if (ec == std::errc::result_out_of_range)
        throw std::invalid_argument(fmt::format("'{}' is too large for a whole number", cell));
    return value;
}

float parse_float(std::string_view cell) {
    const std::string_view s = drop_plus(trim(cell));
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // from_chars accepts "inf" and "nan"; isfinite turns them away.
    if (s.empty() || ec == std::errc::invalid_argument || end != s.data() + s.size() || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("'{}' is not a decimal number", cell));
    if (ec == std::errc::result_out_of_range)
        throw std::invalid_argument(fmt::format("'{}' is out of range for a decimal number", cell));
    return value;
}

namespace detail {

void need_cells(std::size_t have, std::size_t need) {
    // Extra cells are allowed; only a short row throws.
    if (have < need) throw std::invalid_argument(fmt::format("{} cells where {} are needed", have, need));
}

void bad_cell(std::size_t index, const std::exception& why) {
    throw std::invalid_argument(fmt::format("cell {}: {}", index, why.what()));
}

}  // namespace detail

}  // namespace core

RUKUtils::Result RUKUtils::CSVLoad(const std::string& file, const AddDictionary& add) {
    const std::string table = std::filesystem::path(file).stem().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        eng::log::error("table {}: cannot read {}", table, file);
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return CSVLoad_Text(text.str(), add, table);
}

RUKUtils::Result RUKUtils::CSVLoad_Text(std::string_view text, const AddDictionary& add,
                                        std::string_view table) {
    Result result;
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (int line = 1; from <= text.size(); ++line) {
        auto at = text.find('\n', from);
        const bool last = at == std::string_view::npos;
        std::string_view row = text.substr(from, last ? std::string_view::npos : at - from);
        // Stepping past the end stops the loop after a last line without a line feed.
        from = last ? text.size() + 1 : at + 1;
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        if (line == 1) continue;         // the header
        if (last && row.empty()) break;  // the text ended with a line feed
        // The vector is reused, so the callback must copy any cell it keeps.
        cells.clear();
        // "5,,x," gives four cells: "5", "", "x" and "". Empty cells are kept so later columns
        // hold their place.
        for (std::size_t c = 0;;) {
            auto comma = row.find(',', c);
            cells.emplace_back(
                row.substr(c, comma == std::string_view::npos ? std::string_view::npos : comma - c));
            if (comma == std::string_view::npos) break;
            c = comma + 1;
        }
        try {
            add(cells);
            ++result.rows;
        } catch (const std::exception& e) {
            ++result.skipped;
            eng::log::error("table {} line {}: row skipped: {}", table, line, e.what());
        }
    }
    return result;
}
