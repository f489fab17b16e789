// JSON documents as plain values: what each kind reads as, members by key, and writing back.
#include "platform/json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

using plat::Json;

namespace {

// Parses small documents and reads them back through typed accessors, then builds values by key
// and writes them as text. The rule throughout is that a missing member can be asked for quietly,
// while a member of the wrong kind throws.
TEST(Json, ReadsEachKindAndFindsMembersByKey) {
    const Json doc = plat::parse_json(
        R"({"b": 9223372036854775807, "a": "x", "big": 9223372036854775808, "neg": -3, "f": 1.5,
            "list": [{"k": 1}], "none": null, "yes": true})");
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc.find("a")->string(), "x");
    EXPECT_EQ(doc.find("b")->integer(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(doc.find("neg")->integer(), -3);
    // Past 64 bits with a sign, or with a fraction, a number is no whole number.
    EXPECT_FALSE(doc.find("big")->is_integer());
    EXPECT_FALSE(doc.find("f")->is_integer());
    EXPECT_THROW(doc.find("f")->integer(), std::runtime_error);
    EXPECT_EQ(doc.find("list")->items().at(0).find("k")->integer(), 1);
    EXPECT_EQ(doc.find("missing"), nullptr);
    EXPECT_EQ(doc.find("a")->find("a"), nullptr);  // no object, no members
    std::string keys;
    for (const auto& [key, value] : doc.members()) keys += key + " ";
    // Members come out sorted by key, not in the order of the text, where "b" stands first.
    EXPECT_EQ(keys, "a b big f list neg none yes ");
}

TEST(Json, FallbacksStandInOnlyForMissingMembers) {
    const Json doc = plat::parse_json(R"({"name": "Ann", "age": "ten"})");
    EXPECT_EQ(doc.string_or("name", "?"), "Ann");
    EXPECT_EQ(doc.string_or("nick", "?"), "?");
    EXPECT_EQ(doc.integer_or("score", 7), 7);
    // "age" is there but holds a string, so it throws instead of giving the fallback of 0.
    EXPECT_THROW(doc.integer_or("age", 0), std::runtime_error);
    // On an array string_or throws, unlike find(), which returns null on a value that is no
    // object.
    EXPECT_THROW(plat::parse_json("[1]").string_or("name", ""), std::runtime_error);
}

TEST(Json, BadTextThrowsOrGivesNothing) {
    EXPECT_THROW(plat::parse_json("{\"a\": "), std::runtime_error);
    EXPECT_FALSE(plat::try_parse_json("{\"a\": ").has_value());
    EXPECT_TRUE(plat::try_parse_json("{}").has_value());
}

TEST(Json, WritesMembersInKeyOrderOnOneLineOrIndented) {
    // A fresh Json turns into an object at the first use of a key.
    Json j;
    j["z"] = std::int64_t(1);
    j["a"] = "q\"uote";
    j["m"] = Json::object();
    j["m"]["n"] = std::int64_t(-2);
    EXPECT_EQ(plat::write_json(j), R"({"a":"q\"uote","m":{"n":-2},"z":1})");
    EXPECT_EQ(plat::write_json(j, 2),
              "{\n  \"a\": \"q\\\"uote\",\n  \"m\": {\n    \"n\": -2\n  },\n  \"z\": 1\n}");
    // Reading the text back and writing it again must give the same text, so nothing is lost on
    // the way.
    EXPECT_EQ(plat::write_json(plat::parse_json(plat::write_json(j))), plat::write_json(j));
    Json not_utf8;
    // The byte 0xff never occurs in UTF-8, so this string can be stored but not written.
    not_utf8["s"] = std::string("\xff");
    EXPECT_THROW(plat::write_json(not_utf8), std::runtime_error);
    // A value that already holds a string is not turned into an object by [].
    Json text("x");
    EXPECT_THROW(text["k"], std::runtime_error);
}

}  // namespace
