#pragma once
// The makers' online sheet: tab-separated text downloaded once per address and handed out a cell
// at a time. Cells are numbered from 1 by column and by row.
//
//   sheets.GetCell(url, 2, 3, [this](auto& url, int col, int row, auto& value) { ... });
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object.hpp"

// One cell of a sheet's text, or nothing when the sheet has no such row or column. Lines end at a
// line feed; nothing is trimmed, so a carriage return stays in the last cell of its line.
std::optional<std::string> sheet_cell(std::string_view sheet, int column, int row);

// The download address of a sheet: host, then the escaped sheet id in its path and query.
std::string sheet_address(std::string_view host, std::string_view sheet_id);

class RemoteSheet : public eng::Component {
  public:
    using Callback =
        std::function<void(const std::string& url, int column, int row, const std::string& value)>;
    using Missing = std::function<void(int column, int row)>;

    // Kept small: the sheet is a few hundred short cells, and the boot must not wait on a stuck host.
    static constexpr std::size_t kSizeLimit = 256 * 1024;
    double Download_Time_Limit = 5;  // seconds

    std::string cachedURL, cachedSheet;
    bool ERROR_BOOL = false;

    // Starts GetSheet. `missing` hears of a cell the held sheet does not have.
    void GetCell(const std::string& url, int column, int row, Callback callback, Missing missing = {});
    eng::Routine GetSheet(std::string url, int column, int row, Callback callback, Missing missing);
    void ClearCache();
};
