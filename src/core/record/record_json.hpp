#pragma once
// The stored document of the player record: one JSON object, members in field order, no blanks.
//
// Writing: ints in decimal; floats and doubles in the shortest text that reads back to the same
// value, plain below 1E+15 and down to 0.0001, else with an "E" exponent ("1E+15", "1E-05"); null
// when not a number or infinite;
// texts quoted, with \" \\ \b \t \n \f \r, and \uXXXX (upper-case hex) for every other character
// below U+0020 or above U+007E and for "<"; a text holding none as null.
//
// Reading: the document must be a JSON object. Members are matched to fields by exact name;
// unknown members are ignored and missing ones keep the blank value. A null number reads as 0, a
// null flag as false, a null text as none, a null array as blank. An array shorter than its field
// is padded with blank values; entries past the field's size are ignored. Numbers convert to the
// field's type, clamped to its range (fractions of whole-number fields are cut toward zero). A value
// of the wrong kind throws std::runtime_error naming the member.
#include <string>
#include <string_view>

#include "core/record/game_data.hpp"

namespace core {

std::string write_record_json(const GameData& data);
GameData read_record_json(std::string_view text);

// One value as the document writes it, for the driver's record printing and tests.
std::string json_number(float v);
std::string json_number(double v);
std::string json_text(const std::optional<std::string>& v);

}  // namespace core
