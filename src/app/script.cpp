/*
 * Turns script text into numbered command lines, and the words of a condition into a checked
 * Condition. One word reader, next_word(), sits under both the splitting of lines and the recovery
 * of raw text after a number of words, so the two agree on quotes and comments. Nothing is kept
 * between calls, and bad input is reported by throwing std::runtime_error. Conditions are only
 * checked for form here; compare_values() later decides between numeric and text comparison from
 * the values themselves.
 */
#include "app/script.hpp"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace app {

namespace {
// Reads the word that starts at or after i into word; returns where the word ends, or npos when the
// line holds no more words.
std::size_t next_word(std::string_view line, std::size_t i, std::string& word, int number) {
    // Cleared first because callers reuse one string for word after word.
    word.clear();
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // A '#' counts as a comment only where a word would start: a#b is one word, and a '#' inside
    // quotes is kept.
    if (i >= line.size() || line[i] == '#') return std::string_view::npos;
    if (line[i] != '"') {
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        return i;
    }
    // Step past the opening quote. The closing quote ends the word even with no blank after it, so
    // "a"b reads as the two words a and b, and "" gives an empty word.
    ++i;
    while (i < line.size()) {
        const char c = line[i++];
        if (c == '\\' && i < line.size())
            word += line[i++];
        else if (c == '"')
            return i;
        else
            word += c;
    }
    throw std::runtime_error(fmt::format("line {}: unclosed quote", number));
}
}  // namespace

std::vector<std::string> split_words(std::string_view line, int number) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = next_word(line, 0, word, number); i != std::string_view::npos;
         i = next_word(line, i, word, number))
        words.push_back(word);
    return words;
}

std::string text_after_words(std::string_view line, std::size_t n) {
    std::string word;
    std::size_t at = 0;
    // Stops early when the line has fewer than n words, which gives an empty result. What follows
    // the n words is not parsed, so a '#' there stays in the text.
    for (std::size_t k = 0; k < n && at != std::string_view::npos; ++k) at = next_word(line, at, word, 0);
    if (at == std::string_view::npos) return {};
    std::string_view rest = line.substr(at);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
    return std::string(rest);
}

std::vector<ScriptLine> parse_script(std::string_view source) {
    std::vector<ScriptLine> out;
    int number = 0;
    std::size_t at = 0;
    while (at <= source.size()) {
        // find() gives npos on the last line, and min() turns that into the end of the source, so
        // a script needs no final newline.
        const std::size_t end = std::min(source.find('\n', at), source.size());
        std::string_view line = source.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Counted before blank and comment lines are dropped, so that messages give the line's
        // place in the script.
        ++number;
        auto words = split_words(line, number);
        if (!words.empty()) out.push_back({number, std::move(words), std::string(line)});
        if (end == source.size()) break;
        at = end + 1;
    }
    return out;
}

namespace {
bool is_op(const std::string& w) {
    return w == "=" || w == "!=" || w == "<" || w == "<=" || w == ">" || w == ">=";
}
// The whole string must be a number: "12" and "1e3" are, while "12x", "+5", " 5" and "" are not.
std::optional<double> number(const std::string& s) {
    double v = 0;
    const auto* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
    return v;
}
}  // namespace

Condition parse_condition(const std::vector<std::string>& words) {
    Condition c;
    std::size_t i = 0;
    if (i < words.size() && words[i] == "no") {
        c.negated = true;
        ++i;
    }
    if (i >= words.size()) throw std::runtime_error("a condition is missing");
    const std::string& head = words[i];
    // The words after the head. For "no button X 2", i is 1 and rest is 4 - 1 - 1 = 2, a handler
    // and a number.
    const std::size_t rest = words.size() - i - 1;
    auto need = [&](std::size_t n, const char* form) {
        if (rest != n) throw std::runtime_error(fmt::format("expected: {}", form));
    };
    if (head == "scene") {
        need(1, "scene NAME");
        c.kind = Condition::Scene;
        c.name = words[i + 1];
    } else if (head == "text") {
        need(1, "text \"PART OF A SHOWN LABEL\"");
        c.kind = Condition::Text;
        c.name = words[i + 1];
    } else if (head == "button") {
        if (rest != 1 && rest != 2) throw std::runtime_error("expected: button HANDLER [N]");
        c.kind = Condition::Button;
        c.name = words[i + 1];
        if (rest == 2) {
            auto n = number(words[i + 2]);
            if (!n) throw std::runtime_error("a button number must be a whole number");
            c.number = int(*n);
        }
    } else if (head == "quit") {
        need(0, "quit");
        c.kind = Condition::Quit;
    } else if (head == "pref") {
        need(3, "pref KEY OP VALUE");
        c.kind = Condition::Pref;
        c.name = words[i + 1];
        c.op = words[i + 2];
        c.value = words[i + 3];
    } else {
        // Any other head is taken as a field name, so the keywords above win over a field of the
        // same name.
        need(2, "FIELD OP VALUE");
        c.kind = Condition::Field;
        c.name = head;
        c.op = words[i + 1];
        c.value = words[i + 2];
    }
    if ((c.kind == Condition::Pref || c.kind == Condition::Field) && !is_op(c.op))
        throw std::runtime_error(fmt::format("'{}' is not one of = != < <= > >=", c.op));
    return c;
}

// "10" = "10.0" holds, as both read as numbers. "true" = "1" does not, as one side is text and the
// strings differ. Ordering text throws instead of giving an answer.
bool compare_values(const std::string& actual, const std::string& op, const std::string& expected) {
    const auto a = number(actual), e = number(expected);
    if (a && e) {
        if (op == "=") return *a == *e;
        if (op == "!=") return *a != *e;
        if (op == "<") return *a < *e;
        if (op == "<=") return *a <= *e;
        if (op == ">") return *a > *e;
        if (op == ">=") return *a >= *e;
    } else {
        if (op == "=") return actual == expected;
        if (op == "!=") return actual != expected;
        throw std::runtime_error(fmt::format("'{}' or '{}' is not a number for {}", actual, expected, op));
    }
    throw std::runtime_error(fmt::format("unknown comparison '{}'", op));
}

}  // namespace app
