/*
 * Converts between Json and the nlohmann library's type, and gives Json its checked access. Text
 * is parsed by the library and copied into a Json tree by from_library; writing goes the opposite
 * way through to_library. Library exceptions leave parse_json and write_json as
 * std::runtime_error, so callers need not know the library. Objects are sorted vectors: find and
 * operator[] rely on that order for their binary search, and operator[] keeps it when it inserts.
 */
#include "platform/json.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

namespace plat {

namespace {

using Library = nlohmann::json;

Json from_library(const Library& j) {
    switch (j.type()) {
        case Library::value_t::boolean:
            return Json(j.get<bool>());
        case Library::value_t::number_integer:
            return Json(j.get<std::int64_t>());
        // The library's parser holds whole numbers without a minus sign as unsigned, so ordinary
        // ones like 5 come through here.
        case Library::value_t::number_unsigned: {
            const auto u = j.get<std::uint64_t>();
            // 9223372036854775807 still fits and stays whole; one more becomes a double, which may
            // round larger values.
            if (u <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) return Json(std::int64_t(u));
            return Json(j.get<double>());
        }
        case Library::value_t::number_float:
            return Json(j.get<double>());
        case Library::value_t::string:
            return Json(j.get<std::string>());
        case Library::value_t::array: {
            Json::Array items;
            items.reserve(j.size());
            for (const Library& item : j) items.push_back(from_library(item));
            return Json(std::move(items));
        }
        case Library::value_t::object: {
            Json::Object members;  // the library holds them in key order already
            members.reserve(j.size());
            // Appending is enough only because of that order; lower_bound in find would miss
            // members otherwise.
            for (const auto& [key, value] : j.items()) members.emplace_back(key, from_library(value));
            return Json(std::move(members));
        }
        default:
            return Json();
    }
}

Library to_library(const Json& v) {
    // The return type is spelled out because the branches return different types.
    return v.visit([](const auto& x) -> Library {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
            return nullptr;
        } else if constexpr (std::is_same_v<T, Json::Array>) {
            // Made an array explicitly, so an empty one is written as [] and not as null; the
            // object branch does the same for {}.
            Library out = Library::array();
            for (const Json& item : x) out.push_back(to_library(item));
            return out;
        } else if constexpr (std::is_same_v<T, Json::Object>) {
            Library out = Library::object();
            for (const auto& [key, value] : x) out[key] = to_library(value);
            return out;
        } else {
            return x;
        }
    });
}

[[noreturn]] void wrong_kind(const char* wanted) {
    throw std::runtime_error(std::string("JSON value is not ") + wanted);
}

}  // namespace

// Nothing is converted: the text 3.0 is held as a double and is refused here.
std::int64_t Json::integer() const {
    if (!is_integer()) wrong_kind("a whole number");
    return std::get<std::int64_t>(value_);
}

// The reference points into this value and lasts only while the value is neither changed nor
// destroyed.
const std::string& Json::string() const {
    if (!is_string()) wrong_kind("a string");
    return std::get<std::string>(value_);
}

const Json::Array& Json::items() const {
    if (!is_array()) wrong_kind("an array");
    return std::get<Array>(value_);
}

const Json::Object& Json::members() const {
    if (!is_object()) wrong_kind("an object");
    return std::get<Object>(value_);
}

const Json* Json::find(std::string_view key) const {
    if (!is_object()) return nullptr;
    const Object& all = std::get<Object>(value_);
    // Finds the first key not below the one wanted, so equality is tested afterwards: with "a" and
    // "c", a search for "b" lands on "c" and gives nullptr.
    const auto at = std::lower_bound(all.begin(), all.end(), key,
                                     [](const auto& member, std::string_view k) { return member.first < k; });
    return at != all.end() && at->first == key ? &at->second : nullptr;
}

std::string Json::string_or(std::string_view key, std::string fallback) const {
    // Called only for its throw; find alone would give nullptr on a non-object, and the fallback
    // would hide the mistake.
    members();
    const Json* member = find(key);
    // A member that is present but null is not missing: string() throws on it.
    return member ? member->string() : fallback;
}

std::int64_t Json::integer_or(std::string_view key, std::int64_t fallback) const {
    members();
    const Json* member = find(key);
    return member ? member->integer() : fallback;
}

Json& Json::operator[](std::string_view key) {
    if (std::holds_alternative<std::monostate>(value_)) value_ = Object{};
    if (!is_object()) wrong_kind("an object");
    Object& all = std::get<Object>(value_);
    const auto at = std::lower_bound(all.begin(), all.end(), key,
                                     [](const auto& member, std::string_view k) { return member.first < k; });
    if (at != all.end() && at->first == key) return at->second;
    // Inserts at the place found, so "b" goes between "a" and "c". The vector may move its
    // members, so references taken from this object earlier can dangle.
    return all.emplace(at, std::string(key), Json())->second;
}

Json parse_json(std::string_view text) {
    try {
        return from_library(Library::parse(text));
    } catch (const Library::exception& e) {
        throw std::runtime_error(e.what());
    }
}

std::optional<Json> try_parse_json(std::string_view text) {
    // With false as the last argument the library reports bad text by a discarded value instead of
    // throwing.
    const Library doc = Library::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return from_library(doc);
}

std::string write_json(const Json& value, int indent) {
    try {
        // The library writes a double that is infinite or not a number as null.
        return to_library(value).dump(indent);
    } catch (const Library::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace plat
