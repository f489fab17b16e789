/*
 * Turns a text path such as "Item_Material[25]" into a reference to that part of a GameData, then
 * stores parsed text in it or prints it as text. Both directions go through with_field, which
 * splits the path and walks visit_fields to find the member; the member's type then picks the
 * parse_into or show overload. RecordEdits queues path and value pairs, trying each on a blank
 * record first, and writes them to the real one later.
 */
#include "core/record/record_fields.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "core/record/record_json.hpp"

namespace core {
namespace {

struct Path {
    std::string_view name;
    std::optional<std::size_t> index;
};

// The name is a view into the caller's text, so a Path must not outlive it. Whether the field
// exists, and whether it takes an index, is left to with_field.
Path parse_path(std::string_view path) {
    Path p{path, std::nullopt};
    const auto open = path.find('[');
    if (open == std::string_view::npos) return p;
    if (path.back() != ']') throw std::runtime_error("bad record field '" + std::string(path) + "'");
    p.name = path.substr(0, open);
    // The 2 covers both brackets: for "Robot_Lv[3]" open is 8 and the size is 11, which leaves one
    // digit.
    const std::string_view digits = path.substr(open + 1, path.size() - open - 2);
    std::size_t i = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "[3x]". Signs and spaces fail too.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw std::runtime_error("bad index in record field '" + std::string(path) + "'");
    p.index = i;
    return p;
}

// Tells array fields from single ones at compile time. It matches the bare std::array type, so
// callers strip const and references first.
template <class T>
struct array_traits {
    static constexpr bool is_array = false;
};
template <class T, std::size_t N>
struct array_traits<std::array<T, N>> {
    static constexpr bool is_array = true;
    using element = T;
};

[[noreturn]] void bad_value(std::string_view path, std::string_view value, const char* wanted) {
    throw std::runtime_error("record field " + std::string(path) + ": '" + std::string(value) + "' is not " +
                             wanted);
}

void parse_into(int& v, std::string_view text, std::string_view path) {
    // Read wider than int so that 3000000000 parses and then gets the more exact 32-bit message
    // below.
    long long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        bad_value(path, text, "a whole number");
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        bad_value(path, text, "a 32-bit whole number");
    v = int(n);
}
void parse_into(double& v, std::string_view text, std::string_view path) {
    std::string s(text);
    try {
        std::size_t used = 0;
        v = std::stod(s, &used);
        // stod accepts a numeric prefix, so "12abc" gets here with used at 2 and falls through to
        // the error.
        if (used == s.size()) return;
    } catch (const std::exception&) {
    }
    bad_value(path, text, "a number");
}
void parse_into(float& v, std::string_view text, std::string_view path) {
    double d = 0;
    parse_into(d, text, path);
    v = float(d);
}
void parse_into(bool& v, std::string_view text, std::string_view path) {
    if (text == "true" || text == "1")
        v = true;
    else if (text == "false" || text == "0")
        v = false;
    else
        bad_value(path, text, "true or false");
}
void parse_into(GameData::Text& v, std::string_view text, std::string_view) {
    // The word null clears the text, while an empty value stores an empty text, which is not the
    // same as none.
    if (text == "null")
        v.reset();
    else
        v = std::string(text);
}

std::string show(int v) { return std::to_string(v); }
std::string show(float v) { return json_number(v); }
std::string show(double v) { return json_number(v); }
std::string show(bool v) { return v ? "true" : "false"; }
std::string show(const GameData::Text& v) { return v ? *v : "null"; }
template <class T, std::size_t N>
std::string show(const std::array<T, N>& a) {
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i) {
        if (i) out += ',';
        // Texts inside an array are quoted and escaped so that the result stays JSON; a single
        // text is shown bare.
        if constexpr (std::is_same_v<T, GameData::Text>)
            out += json_text(a[i]);
        else
            out += show(a[i]);
    }
    return out + "]";
}

// Calls f with a reference to the named field or entry; throws when there is none.
template <class G, class F>
void with_field(G& data, std::string_view path, F&& f) {
    const Path p = parse_path(path);
    bool found = false;
    GameData::visit_fields([&](std::string_view name, auto member) {
        // visit_fields cannot be stopped early, so once the field is found the remaining calls
        // return here.
        if (found || name != p.name) return;
        found = true;
        auto& field = data.*member;
        using FieldT = std::remove_cvref_t<decltype(field)>;
        // The lambda is compiled once per member type, so the branch must be if constexpr: size()
        // and at() do not exist on an int.
        if constexpr (array_traits<FieldT>::is_array) {
            if (!p.index) {
                f(field);
                return;
            }
            if (*p.index >= field.size())
                throw std::out_of_range("record field " + std::string(path) + ": index past " +
                                        std::to_string(field.size()));
            f(field.at(*p.index));
        } else {
            if (p.index) throw std::runtime_error("record field " + std::string(p.name) + " is not an array");
            f(field);
        }
    });
    if (!found) throw std::runtime_error("the record has no field '" + std::string(p.name) + "'");
}

}  // namespace

void set_field(GameData& data, std::string_view path, std::string_view value) {
    with_field(data, path, [&](auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (array_traits<T>::is_array)
            throw std::runtime_error("record field " + std::string(path) +
                                     " is an array: set one entry, as in " + std::string(path) + "[0]");
        else
            parse_into(field, value, path);
    });
}

std::string get_field(const GameData& data, std::string_view path) {
    std::string out;
    with_field(data, path, [&](const auto& field) { out = show(field); });
    return out;
}

void RecordEdits::add(std::string path, std::string value) {
    // Whether an edit is accepted depends on its path and value, not on what the record holds, so
    // a blank record is enough to test it.
    GameData scratch;
    set_field(scratch, path, value);  // a bad line fails where it is written
    edits_.emplace_back(std::move(path), std::move(value));
}

void RecordEdits::apply(GameData& data) {
    // When two edits name the same field, the later one wins. The queue is then emptied, so a
    // second apply changes nothing.
    for (auto& [path, value] : edits_) set_field(data, path, value);
    edits_.clear();
}

}  // namespace core
