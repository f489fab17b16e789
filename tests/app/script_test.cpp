// Reading play scripts: words, quotes, comments, conditions and comparisons.
#include <gtest/gtest.h>

#include "app/script.hpp"

using namespace app;

TEST(Script, SplitsWordsQuotesAndComments) {
    const auto lines = parse_script(
        "# a comment\n"
        "start Battle\r\n"
        "\n"
        "  tap   Btn_Buy 3   # trailing comment\n"
        "expect text \"Gold: 1,000\"\n"
        "allow-error \"say \\\"no\\\" # not a comment\"");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(lines[0].words, (std::vector<std::string>{"start", "Battle"}));
    EXPECT_EQ(lines[1].words, (std::vector<std::string>{"tap", "Btn_Buy", "3"}));
    EXPECT_EQ(lines[2].words[2], "Gold: 1,000");
    // Inside quotes, an escaped quote is text and # does not start a comment.
    EXPECT_EQ(lines[3].words[1], "say \"no\" # not a comment");
    // A quote left open at the end of the script is an error, not a word that runs to the end.
    EXPECT_THROW(parse_script("ok\nexpect text \"open"), std::runtime_error);
    // What follows the first words, as written: JSON keeps its quotes and spaces.
    EXPECT_EQ(text_after_words("setting coupons  {\"A\": 1} ", 2), "{\"A\": 1}");
    // A quoted key with a space counts as one of the two words skipped.
    EXPECT_EQ(text_after_words("pref \"a key\" \"x\"", 2), "\"x\"");
    EXPECT_EQ(text_after_words("pref key", 2), "");
}

TEST(Script, ReadsEveryConditionForm) {
    struct Case {
        std::vector<std::string> words;
        Condition::Kind kind;
        bool negated;
        std::string name, op, value;
        std::optional<int> number;
    };
    // After the kind come negated, name, op, value and number. The last {} is an empty optional: a
    // button without a count must leave number unset, not 0. A leading "no" sets negated and is
    // not part of the name.
    const std::vector<Case> cases{
        {{"scene", "GamePlay"}, Condition::Scene, false, "GamePlay", "", "", {}},
        {{"no", "text", "Game Over"}, Condition::Text, true, "Game Over", "", "", {}},
        {{"button", "Btn_Up", "2"}, Condition::Button, false, "Btn_Up", "", "", 2},
        {{"button", "Btn_Up"}, Condition::Button, false, "Btn_Up", "", "", {}},
        {{"gold", ">=", "100"}, Condition::Field, false, "gold", ">=", "100", {}},
        {{"pref", "Tutorial", "=", "1"}, Condition::Pref, false, "Tutorial", "=", "1", {}},
        {{"no", "quit"}, Condition::Quit, true, "", "", "", {}},
    };
    for (const auto& c : cases) {
        const Condition got = parse_condition(c.words);
        EXPECT_EQ(got.kind, c.kind) << c.words[0];
        EXPECT_EQ(got.negated, c.negated);
        EXPECT_EQ(got.name, c.name);
        EXPECT_EQ(got.op, c.op);
        EXPECT_EQ(got.value, c.value);
        EXPECT_EQ(got.number, c.number);
    }
    // In order: no words, a missing name, an unknown operator, a count that is not a number, and a
    // missing value.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{},
                                                {"scene"},
                                                {"gold", "~", "3"},
                                                {"button", "B", "x"},
                                                {"pref", "K", "="}})
        EXPECT_THROW(parse_condition(bad), std::runtime_error);
}

TEST(Script, ComparesNumbersAsNumbersAndTextAsText) {
    EXPECT_TRUE(compare_values("10", ">", "9"));  // not "10" < "9" as text
    // Equal as numbers though the texts differ.
    EXPECT_TRUE(compare_values("2.50", "=", "2.5"));
    EXPECT_TRUE(compare_values("-1", "<=", "0"));
    EXPECT_FALSE(compare_values("3", "!=", "3"));
    EXPECT_TRUE(compare_values("abc", "=", "abc"));
    EXPECT_TRUE(compare_values("abc", "!=", "abd"));
    // Text can be tested for equality, but asking for its order throws.
    EXPECT_THROW(compare_values("abc", "<", "abd"), std::runtime_error);
}
