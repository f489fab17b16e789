/*
 * Writes a GameData as one compact JSON document and reads such a document back. Both directions
 * walk visit_fields, so names and types cannot drift apart, and overloads of write_value and
 * read_value handle each member by type, with arrays calling them again per entry. Writing is done
 * by hand to fix the member order, the number format and the escapes, while reading uses the JSON
 * library and then converts values leniently: nulls become blank values and oversized numbers are
 * clamped.
 */
#include "core/record/record_json.hpp"

#include "core/record/encrypted_prefs.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace core {
namespace {

// The shortest digits that read back to the same value. Plain notation for everyday magnitudes
// (3000000, 0.0001); exponent notation only from 1E+15 up and below 1E-04 ("1E+15", "1.5E-05").
template <class F>
std::string shortest(F v) {
    // JSON has no infinity or NaN. The null written instead is read back as 0.
    if (!std::isfinite(v)) return "null";
    char buf[128];
    const auto write = [&](std::chars_format format) {
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, format);
        if (ec != std::errc()) throw std::runtime_error("could not write a number");
        return std::string(buf, end);
    };
    // The scientific form is made first because its exponent decides the notation: 0.00001 gives
    // "1e-05", exponent -5, and is kept with a capital E, while 0.0001 has exponent -4 and is
    // written again in fixed form.
    std::string s = write(std::chars_format::scientific);
    const std::size_t e = s.find('e');
    const int exponent = std::stoi(s.substr(e + 1));
    if (v != 0 && (exponent >= 15 || exponent < -4)) {
        s[e] = 'E';
        return s;
    }
    return write(std::chars_format::fixed);
}

// The next code point of well-formed UTF-8 (the text is made well-formed before it is read).
char32_t next_code_point(std::string_view s, std::size_t& i) {
    // Reads past the end yield 0, so a cut-off sequence cannot index outside the text.
    const auto b = [&](std::size_t k) -> char32_t {
        return k < s.size() ? static_cast<unsigned char>(s[k]) : 0;
    };
    const char32_t c = b(i);
    if (c < 0x80) {
        i += 1;
        return c;
    }
    if (c < 0xE0) {
        // The lead byte gives the high bits and each following byte six more: C3 A9 becomes 3 << 6
        // | 0x29, which is 0xE9.
        const char32_t cp = (c & 0x1F) << 6 | (b(i + 1) & 0x3F);
        i += 2;
        return cp;
    }
    if (c < 0xF0) {
        const char32_t cp = (c & 0x0F) << 12 | (b(i + 1) & 0x3F) << 6 | (b(i + 2) & 0x3F);
        i += 3;
        return cp;
    }
    const char32_t cp =
        (c & 0x07) << 18 | (b(i + 1) & 0x3F) << 12 | (b(i + 2) & 0x3F) << 6 | (b(i + 3) & 0x3F);
    i += 4;
    return cp;
}

void escape_unit(std::string& out, unsigned unit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 15];
}

// A text as the document stores it. Invalid UTF-8 bytes are written as U+FFFD.
void write_text(std::string& out, std::string_view raw) {
    // Must come before the loop, since next_code_point trusts the lead byte and does not check the
    // bytes after it.
    const std::string s = sanitize_utf8(raw);
    out += '"';
    // The loop has no step of its own: next_code_point moves i on, which is why the cases can
    // simply continue.
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = next_code_point(s, i);
        switch (cp) {
            case U'"':
                out += "\\\"";
                continue;
            case U'\\':
                out += "\\\\";
                continue;
            case U'\b':
                out += "\\b";
                continue;
            case U'\t':
                out += "\\t";
                continue;
            case U'\n':
                out += "\\n";
                continue;
            case U'\f':
                out += "\\f";
                continue;
            case U'\r':
                out += "\\r";
                continue;
            default:
                break;
        }
        if (cp < 0x20 || cp > 0x7E || cp == U'<') {
            if (cp > 0xFFFF) {  // as a UTF-16 surrogate pair
                const unsigned v = unsigned(cp) - 0x10000;
                escape_unit(out, 0xD800 + (v >> 10));
                escape_unit(out, 0xDC00 + (v & 0x3FF));
            } else {
                escape_unit(out, unsigned(cp));
            }
        } else {
            out += char(cp);
        }
    }
    out += '"';
}

void write_value(std::string& out, int v) { out += std::to_string(v); }
void write_value(std::string& out, bool v) { out += v ? "true" : "false"; }
void write_value(std::string& out, float v) { out += shortest(v); }
void write_value(std::string& out, double v) { out += shortest(v); }
void write_value(std::string& out, const GameData::Text& v) {
    if (v)
        write_text(out, *v);
    else
        out += "null";
}
// Writes all N entries, blank ones included, so an array has the same length in each document.
template <class T, std::size_t N>
void write_value(std::string& out, const std::array<T, N>& a) {
    out += '[';
    for (std::size_t i = 0; i < N; ++i) {
        if (i) out += ',';
        write_value(out, a[i]);
    }
    out += ']';
}

using Json = nlohmann::json;

// Names the member, with its index for an array entry, and the JSON type found there.
[[noreturn]] void wrong(const std::string& member, const char* wanted, const Json& got) {
    throw std::runtime_error("record member '" + member + "' should be " + wanted + ", not " +
                             got.type_name());
}

template <class I>
I clamp_integral(const Json& j) {
    using L = std::numeric_limits<I>;
    // The unsigned test comes first because the library also counts unsigned values as integers,
    // and one above the int64 range would change its value in the signed branch. Here 3000000000
    // becomes 2147483647.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        return v > std::uint64_t(L::max()) ? L::max() : I(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        return v < std::int64_t(L::min()) ? L::min() : v > std::int64_t(L::max()) ? L::max() : I(v);
    }
    const double d = j.get<double>();  // cut toward zero
    if (std::isnan(d)) return 0;
    // The limits are checked before the cast, because converting an out-of-range double to an
    // integer is undefined. In range, 2.9 gives 2 and -2.9 gives -2.
    if (d <= double(L::min())) return L::min();
    if (d >= double(L::max())) return L::max();
    return I(std::trunc(d));
}

void read_value(const Json& j, int& v, const std::string& member) {
    if (j.is_null())
        v = 0;
    else if (j.is_number())
        v = clamp_integral<int>(j);
    else
        wrong(member, "a number", j);
}
void read_value(const Json& j, double& v, const std::string& member) {
    if (j.is_null())
        v = 0;
    else if (j.is_number())
        v = j.get<double>();
    else
        wrong(member, "a number", j);
}
void read_value(const Json& j, float& v, const std::string& member) {
    double d = 0;
    read_value(j, d, member);
    // Clamped while still a double, so 1e300 becomes the largest float instead of overflowing in
    // the conversion.
    constexpr double kMax = std::numeric_limits<float>::max();
    v = float(d > kMax ? kMax : d < -kMax ? -kMax : d);
}
// Stricter than set_field: the numbers 0 and 1 are refused here.
void read_value(const Json& j, bool& v, const std::string& member) {
    if (j.is_null())
        v = false;
    else if (j.is_boolean())
        v = j.get<bool>();
    else
        wrong(member, "true or false", j);
}
void read_value(const Json& j, GameData::Text& v, const std::string& member) {
    if (j.is_null())
        v.reset();
    else if (j.is_string())
        v = j.get<std::string>();
    else
        wrong(member, "a text", j);
}
template <class T, std::size_t N>
void read_value(const Json& j, std::array<T, N>& a, const std::string& member) {
    a = {};  // a null or short array leaves blank values
    if (j.is_null()) return;
    if (!j.is_array()) wrong(member, "an array", j);
    // Entries past N are ignored, and a short array fills just the front.
    const std::size_t n = std::min(N, j.size());
    for (std::size_t i = 0; i < n; ++i) read_value(j[i], a[i], member + "[" + std::to_string(i) + "]");
}

}  // namespace

std::string json_number(float v) { return shortest(v); }
std::string json_number(double v) { return shortest(v); }
std::string json_text(const std::optional<std::string>& v) {
    std::string out;
    write_value(out, v);
    return out;
}

std::string write_record_json(const GameData& data) {
    std::string out;
    out.reserve(16 * 1024);
    out += '{';
    // Puts commas between members and none before the first, as JSON allows no stray comma.
    bool first = true;
    GameData::visit_fields([&](std::string_view name, auto member) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;  // field names are plain ASCII
        out += "\":";
        write_value(out, data.*member);
    });
    out += '}';
    return out;
}

GameData read_record_json(std::string_view text) {
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        // Rethrown as runtime_error, so callers handle one exception type and need not know the
        // JSON library.
        throw std::runtime_error(std::string("the record is not JSON: ") + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error("the record is not a JSON object");
    // Starts from a blank record, so a member absent from the document keeps its default:
    // Skin_Equiped stays 1. A null there is different, as it reads as 0.
    GameData data;
    GameData::visit_fields([&](std::string_view name, auto member) {
        // Lookup is by name, so member order does not matter when reading, and members unknown to
        // the record are skipped.
        const auto it = doc.find(name);
        if (it != doc.end()) read_value(*it, data.*member, std::string(name));
    });
    return data;
}

}  // namespace core
