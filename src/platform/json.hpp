#pragma once
// JSON documents as plain values, read and written here so that the code above needs no JSON library.
// Objects keep their members in key order, which is the order they are written in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace plat {

class Json {
  public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  // sorted by key, no key twice

    Json() = default;  // null
    Json(bool v) : value_(v) {}
    Json(std::int64_t v) : value_(v) {}
    Json(double v) : value_(v) {}
    Json(std::string v) : value_(std::move(v)) {}
    Json(const char* v) : value_(std::string(v)) {}
    explicit Json(Array v) : value_(std::move(v)) {}
    explicit Json(Object v) : value_(std::move(v)) {}
    static Json object() { return Json(Object{}); }

    // A whole number that fits 64 bits with a sign; a larger one or one with a fraction is a number.
    bool is_integer() const { return std::holds_alternative<std::int64_t>(value_); }
    bool is_string() const { return std::holds_alternative<std::string>(value_); }
    bool is_array() const { return std::holds_alternative<Array>(value_); }
    bool is_object() const { return std::holds_alternative<Object>(value_); }

    // Each throws std::runtime_error when the value is of another kind.
    std::int64_t integer() const;
    const std::string& string() const;
    const Array& items() const;
    const Object& members() const;

    // A member, or nullptr when there is none or this is no object.
    const Json* find(std::string_view key) const;
    // A member of the kind asked for, or the fallback when there is none. Throws std::runtime_error
    // when this is no object or the member is of another kind.
    std::string string_or(std::string_view key, std::string fallback) const;
    std::int64_t integer_or(std::string_view key, std::int64_t fallback) const;

    // A member to write into, added as null when missing; a null value becomes an object first.
    // Throws std::runtime_error on any other kind.
    Json& operator[](std::string_view key);

    // Calls f with the value as it is held: std::monostate for null, bool, std::int64_t, double,
    // std::string, Array or Object.
    template <class F>
    decltype(auto) visit(F&& f) const {
        return std::visit(std::forward<F>(f), value_);
    }

  private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

// Throws std::runtime_error with the reader's message (where and what) when the text is no JSON.
Json parse_json(std::string_view text);
// Nothing when the text is no JSON.
std::optional<Json> try_parse_json(std::string_view text);
// On one line when indent < 0, else one member a line indented that many spaces a level.
// Throws std::runtime_error on a string that is not UTF-8.
std::string write_json(const Json& value, int indent = -1);

}  // namespace plat
