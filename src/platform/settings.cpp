/*
 * Keeps one JSON object in memory, built by laying files over each other in call order, and
 * answers typed queries on its top-level keys. overlay_file reads, parses and checks a file before
 * lay_over merges it into the root, so a file that fails leaves the earlier settings as they were.
 * The typed getters go through lookup, which turns a missing, null or mistyped value into a null
 * pointer, and the getter then supplies its fallback or an empty container.
 */
#include "platform/settings.hpp"

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/log.hpp"

namespace plat {

using nlohmann::json;

// The root stays an object throughout: it starts as one, overlay_file refuses any other kind of
// document, and set_json only assigns members. The lookups by key rely on this.
struct Settings::Data {
    json root = json::object();
};

namespace {

// Objects merge member by member; anything else in the overlay replaces.
void lay_over(json& base, const json& top) {
    if (base.is_object() && top.is_object()) {
        // A key missing from base is created here as null, which is no object, so the recursive
        // call simply copies the overlay's value. Laying {"a":{"y":3}} over {"a":{"x":1,"y":2}}
        // gives {"a":{"x":1,"y":3}}; an array is replaced whole.
        for (auto& [key, value] : top.items()) lay_over(base[key], value);
    } else {
        base = top;
    }
}

// nlohmann reports a byte offset; a person wants line and column.
std::string where(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

// The reason without the library's prefix ("[json.exception.parse_error.101] parse error at ...: ").
std::string reason(const json::parse_error& e) {
    // Cuts after the first ": " that follows "column "; if either is absent, the whole message is
    // kept.
    std::string_view what = e.what();
    if (auto col = what.find("column "); col != std::string_view::npos)
        if (auto colon = what.find(": ", col); colon != std::string_view::npos) what.remove_prefix(colon + 2);
    std::string out(what);
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

const char* type_name(const json& v) { return v.type_name(); }

}  // namespace

Settings::Settings() : data_(std::make_unique<Data>()) {}
// Defined here because unique_ptr needs the complete Data type to delete it.
Settings::~Settings() = default;
Settings::Settings(const Settings& o) : data_(std::make_unique<Data>(*o.data_)) {}
Settings& Settings::operator=(const Settings& o) {
    *data_ = *o.data_;
    return *this;
}
// The source is left with a fresh empty Data and not a null pointer, so it can still be read,
// copied or assigned to; the other members dereference data_ without a check.
Settings::Settings(Settings&& o) noexcept : data_(std::make_unique<Data>()) { std::swap(data_, o.data_); }
Settings& Settings::operator=(Settings&& o) noexcept {
    // The source ends up holding this object's former settings.
    std::swap(data_, o.data_);
    return *this;
}

Settings Settings::load(const std::string& asset_dir, const std::string& data_dir) {
    Settings s;
    // The order decides who wins: the later file overrides the earlier one.
    s.overlay_file((std::filesystem::path(asset_dir) / "settings.json").string(), true);
    s.overlay_file((std::filesystem::path(data_dir) / "settings.json").string(), false);
    return s;
}

void Settings::overlay_file(const std::string& path, bool required) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (required) throw std::runtime_error(fmt::format("settings file {} is missing", path));
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    // Opening a directory can succeed on Linux without marking the stream as failed, so it is
    // tested for separately. An empty file gets past this check and is reported by the parser as
    // malformed.
    if (!in || std::filesystem::is_directory(path, ec))
        throw std::runtime_error(fmt::format("settings file {} can't be read", path));
    const std::string text = buf.str();
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(
            fmt::format("settings file {}: malformed JSON at {}: {}", path, where(text, e.byte), reason(e)));
    }
    // lay_over would replace the whole root with an array or a scalar, so one must not get that
    // far.
    if (!parsed.is_object())
        throw std::runtime_error(
            fmt::format("settings file {}: must hold a JSON object, not {}", path, type_name(parsed)));
    lay_over(data_->root, parsed);
}

namespace {

// The value under key if it has the wanted kind; warns about one of another kind.
template <class Is>
const json* lookup(const json& root, std::string_view key, const char* wanted, Is is) {
    auto it = root.find(key);
    if (it == root.end() || it->is_null()) return nullptr;
    if (!is(*it)) {
        // The library's type name is "number" for integers and floats alike, so 2.5 read as an
        // integer is logged as a number where an integer was expected.
        eng::log::warning("setting {} is {} where {} was expected; using the fallback", key, type_name(*it),
                          wanted);
        return nullptr;
    }
    return &*it;
}

}  // namespace

// True for a key holding null as well, though the typed getters treat that key as missing.
bool Settings::has(std::string_view key) const { return data_->root.contains(key); }

std::string Settings::get_string(std::string_view key, std::string_view fallback) const {
    auto* v = lookup(data_->root, key, "a string", [](const json& j) { return j.is_string(); });
    return v ? v->get<std::string>() : std::string(fallback);
}

bool Settings::get_bool(std::string_view key, bool fallback) const {
    auto* v = lookup(data_->root, key, "a boolean", [](const json& j) { return j.is_boolean(); });
    return v ? v->get<bool>() : fallback;
}

long long Settings::get_int(std::string_view key, long long fallback) const {
    auto* v = lookup(data_->root, key, "an integer", [](const json& j) { return j.is_number_integer(); });
    // The parser stores non-negative integers as unsigned, so 9223372036854775808, one above
    // LLONG_MAX, passes the integer test; it gives the fallback here, without a warning.
    if (v && v->is_number_unsigned() &&
        v->get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
        return fallback;
    return v ? v->get<long long>() : fallback;
}

double Settings::get_double(std::string_view key, double fallback) const {
    auto* v = lookup(data_->root, key, "a number", [](const json& j) { return j.is_number(); });
    // Integers beyond 2^53 may be rounded to the nearest double.
    return v ? v->get<double>() : fallback;
}

std::map<std::string, long long> Settings::get_int_map(std::string_view key) const {
    std::map<std::string, long long> out;
    if (auto* v = lookup(data_->root, key, "an object", [](const json& j) { return j.is_object(); }))
        for (auto& [k, item] : v->items()) {
            if (item.is_number_integer())
                out[k] = item.get<long long>();
            else
                eng::log::warning("setting {}: member {} is {}, not an integer; skipped", key, k,
                                  type_name(item));
        }
    return out;
}

std::map<std::string, std::string> Settings::get_string_map(std::string_view key) const {
    std::map<std::string, std::string> out;
    if (auto* v = lookup(data_->root, key, "an object", [](const json& j) { return j.is_object(); }))
        for (auto& [k, item] : v->items()) {
            if (item.is_string())
                out[k] = item.get<std::string>();
            else
                eng::log::warning("setting {}: member {} is {}, not a string; skipped", key, k,
                                  type_name(item));
        }
    return out;
}

std::vector<std::string> Settings::get_string_list(std::string_view key) const {
    std::vector<std::string> out;
    if (auto* v = lookup(data_->root, key, "an array", [](const json& j) { return j.is_array(); }))
        for (auto& item : *v) {
            // Skipped items leave no gap: ["a", 1, "b"] gives "a" and "b", so positions can differ
            // from those in the file.
            if (item.is_string())
                out.push_back(item.get<std::string>());
            else
                eng::log::warning("setting {}: an item is {}, not a string; skipped", key, type_name(item));
        }
    return out;
}

std::string Settings::get_json(std::string_view key) const {
    auto it = data_->root.find(key);
    return it == data_->root.end() ? "null" : it->dump();
}

void Settings::set_json(std::string_view key, std::string_view json_text) {
    try {
        // The right side of an assignment is evaluated first, so malformed text throws before the
        // key is created or changed.
        data_->root[std::string(key)] = json::parse(json_text);
    } catch (const json::parse_error& e) {
        throw std::invalid_argument(fmt::format("setting {}: malformed JSON value at {}: {}", key,
                                                where(json_text, e.byte), reason(e)));
    }
}

}  // namespace plat
