// The downloaded sheet: every cell the boot asks for, and a few far outside, read from any text,
// checked against a plain split of the text into lines and tab-separated cells.
#include <string>
#include <vector>

#include "fuzz_target.hpp"
#include "services/sheet/remote_sheet.hpp"

namespace {

// Lines at each line feed (a final one opens no empty row), cells at each tab.
std::vector<std::vector<std::string>> split(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t from = 0;
    while (from < text.size() || (from == 0 && rows.empty())) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        std::vector<std::string> cells;
        for (;;) {
            const std::size_t tab = line.find('\t');
            cells.emplace_back(line.substr(0, tab));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        rows.push_back(std::move(cells));
        from = end + 1;
    }
    return rows;
}

void check(std::string_view sheet, const std::vector<std::vector<std::string>>& rows, int column, int row) {
    const std::optional<std::string> got = sheet_cell(sheet, column, row);
    std::optional<std::string> want;
    if (column >= 1 && row >= 1 && std::size_t(row) <= rows.size() &&
        std::size_t(column) <= rows[std::size_t(row - 1)].size())
        want = rows[std::size_t(row - 1)][std::size_t(column - 1)];
    if (got != want) fuzz::fault("a sheet cell differs from the plain split of the sheet");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quiet();
    const std::string_view sheet = fuzz::bytes(data, size);
    const auto rows = split(sheet);
    // The boot reads columns 2 to 6 of the app rows 3..7 and the event rows 9..108.
    for (int row = 1; row <= 110; ++row)
        for (int column = 1; column <= 7; ++column) check(sheet, rows, column, row);
    for (int far : {0, -1, 1000, 1 << 30, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        check(sheet, rows, far, 1);
        check(sheet, rows, 1, far);
    }
    return 0;
}
