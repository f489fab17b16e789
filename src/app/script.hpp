#pragma once
// Play scripts: one command a line, '#' starts a comment. Words are split on spaces; a word in
// double quotes may hold spaces ("\"" and "\\" escape inside quotes).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptLine {
    int number = 0;                  // 1-based line in the script
    std::vector<std::string> words;  // the command first
    std::string text;                // the line as written, for messages
};

// Splits a script into its commands; throws std::runtime_error naming the line on an unclosed quote.
std::vector<ScriptLine> parse_script(std::string_view source);
std::vector<std::string> split_words(std::string_view line, int number = 0);
// The line as written after its first n words, blanks trimmed: for a value such as JSON, whose quotes
// and spaces splitting would lose.
std::string text_after_words(std::string_view line, std::size_t n);

// A condition of `expect` and `until`.
struct Condition {
    enum Kind { Scene, Text, Button, Field, Pref, Quit } kind = Scene;
    bool negated = false;
    std::string name;           // scene name, text part, handler, field or pref key
    std::optional<int> number;  // a button's number
    std::string op;             // =, !=, <, <=, >, >=
    std::string value;          // compared value, as written
};

// Reads a condition from words (after `expect`, or between `until` and `within`).
Condition parse_condition(const std::vector<std::string>& words);

// Compares two values by op: numerically when both read as numbers, else as text (= and != only).
bool compare_values(const std::string& actual, const std::string& op, const std::string& expected);

}  // namespace app
