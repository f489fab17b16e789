#include "app/script.hpp"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace app {

std::vector<std::string> split_words(std::string_view line, int number) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) throw std::runtime_error(fmt::format("line {}: unclosed quote", number));
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<ScriptLine> parse_script(std::string_view source) {
    std::vector<ScriptLine> out;
    int number = 0;
    std::size_t at = 0;
    while (at <= source.size()) {
        const std::size_t end = std::min(source.find('\n', at), source.size());
        std::string_view line = source.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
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
