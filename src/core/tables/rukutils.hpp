#pragma once
// The table loader. A table is comma-separated text: rows end at a line feed (a carriage return
// before it is dropped, so files saved with CRLF endings read the same), the first row is a header,
// there is no quoting, and cell 0 of each row is its integer key. Each further row goes to a row
// callback that builds one record.
//
// A row that the callback rejects (a key or number that does not parse, too few cells, a key
// that repeats) is skipped with an error naming the table and the line; the rows around it still
// load. An empty last line (a file that ends with a line feed) is no row.
//
// Numbers are read in the C locale whatever the machine's locale: integers are an optional sign
// and decimal digits, reals a decimal number with '.' (an exponent allowed); white space around
// either is allowed. Text cells are taken as they are.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The row callback: the row's cells, key first.
using AddDictionary = std::function<void(const std::vector<std::string>&)>;

class RUKUtils {
  public:
    struct Result {
        int rows = 0;     // rows the callback took
        int skipped = 0;  // rows skipped with an error
    };

    // Loads a table file; the table's name in errors is the file's stem. A file that can't be read
    // is logged as an error and loads nothing.
    static Result CSVLoad(const std::string& file, const AddDictionary& add);
    // The same for a text in hand (a downloaded sheet), named `table` in errors.
    static Result CSVLoad_Text(std::string_view text, const AddDictionary& add,
                               std::string_view table = "sheet");
    // Kept for callers of the old list conversion; there is nothing to convert.
    static void DataTableToList() {}
};

namespace core {

// Parse one cell; throw std::invalid_argument naming the cell's text when it is not a number of
// that kind or does not fit.
int parse_int(std::string_view cell);
float parse_float(std::string_view cell);

template <class R>
inline constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(std::declval<R&>().fields())>;

namespace detail {
void need_cells(std::size_t have, std::size_t need);
[[noreturn]] void bad_cell(std::size_t index, const std::exception& why);

template <class F>
void assign_cell(F& field, const std::string& cell, std::size_t index) {
    try {
        if constexpr (std::is_same_v<F, int>) {
            field = parse_int(cell);
        } else if constexpr (std::is_same_v<F, float>) {
            field = parse_float(cell);
        } else {
            static_assert(std::is_same_v<F, std::string>, "record fields are int, float or text");
            field = cell;
        }
    } catch (const std::invalid_argument& e) {
        bad_cell(index, e);
    }
}
}  // namespace detail

// A row's key and record: field k from cell k. Cells past the last field are ignored.
template <class R>
std::pair<int, R> parse_row(const std::vector<std::string>& cells) {
    detail::need_cells(cells.size(), kFieldCount<R> + 1);
    std::pair<int, R> out;
    detail::assign_cell(out.first, cells[0], 0);
    std::size_t k = 1;
    std::apply([&](auto&... field) { ((detail::assign_cell(field, cells[k], k), ++k), ...); },
               out.second.fields());
    return out;
}

}  // namespace core
