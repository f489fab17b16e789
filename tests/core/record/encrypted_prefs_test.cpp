// The encrypted store and the stored document: the key, the cipher and Base64 as another program
// reads them, the writer's rules and the reader's tolerance, and what fails.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/record/encrypted_prefs.hpp"
#include "core/record/record_json.hpp"
#include "core/record/record_world.hpp"

namespace {

using core::GameData;
using core::test::CoreTest;
using core::test::RecordWorld;

// Each byte goes through unsigned char, so 0xC2 prints as c2 and not as a negative number, and the
// width of two keeps a leading zero. The openssl command relies on both, since its -K option wants
// the whole key as digits.
std::string hex(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) out += fmt::format("{:02x}", c);
    return out;
}

// Takes code points as numbers, so a zero character can stand in the middle of the result. It
// reaches up to U+FFFF only, because there is no four-byte branch.
std::string utf8(std::initializer_list<char32_t> code_points) {
    std::string out;
    for (char32_t c : code_points) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // U+00E9 gives C3 A9: 0xE9 >> 6 is 3 for the lead byte, and the low six bits, 0x29, go
            // in the second.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            // U+FFFD gives EF BF BD: the top four bits are 0xF, the middle six 0x3F and the low
            // six 0x3D.
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A record with something in every kind of field.
GameData sample_record() {
    GameData g;
    // Left without a value, so the document has to show null for it; the openssl test looks for
    // exactly that as its first member.
    g.UserName = std::nullopt;
    g.playerName = "4821Player";
    g.playerLevel = 12;
    g.gold = -5;
    g.HVIRUS = 1e15;
    g.Item_Material.at(3) = 16;
    g.Skin_Bool.at(2) = true;
    g.OccupationTime = 12.25f;
    // A float that binary cannot hold exactly. Its text must be the short 0.1 of the float, not
    // the longer digits that appear once it is widened to double.
    g.LastTime_Buff.at(0) = 0.1f;
    g.Added_Gold = 0.3;
    return g;
}

// The key is state behind static calls, so the fixture sets it before each test and drops it
// afterwards. EncryptedPrefs is handed no store, yet what it writes is read back through
// game.prefs(), so a RecordWorld must be open while it is used.
class EncryptedStore : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        EncryptedPrefs::Init(core::test::kPassphrase);
    }
    void TearDown() override {
        // Dropped here so that no later test finds a key it did not set. The base class comes
        // last, so an error logged while forgetting still fails the test.
        EncryptedPrefs::Forget();
        CoreTest::TearDown();
    }
    RecordWorld game;
};

TEST_F(EncryptedStore, TheRecordsKeyIsItsDigestReadAsUtf8) {
    EXPECT_EQ(hex(core::md5("gameData")), "3e40c24f654b5db313544900af53b5f7");
    // C2 opens a two-byte sequence that 4F cannot continue, so C2 alone becomes U+FFFD and 4F
    // survives. B3, AF and B5 are continuation bytes without a lead, and F7 cannot start a valid
    // sequence. The 00 byte stays as a character, so the name has to be handled by its length and
    // never as a C string.
    const std::string expected = utf8({0x3E, 0x40, 0xFFFD, 0x4F, 0x65, 0x4B, 0x5D, 0xFFFD, 0x13, 0x54, 0x49,
                                       0x00, 0xFFFD, 0x53, 0xFFFD, 0xFFFD});
    EXPECT_EQ(EncryptedPrefs::HashedName("gameData"), expected);
}

TEST_F(EncryptedStore, StoredTextDecryptsWithTheOpensslProgramIntoTheMembersInOrder) {
    const GameData g = sample_record();
    EncryptedPrefs::SetClass("gameData", g);
    const std::string stored = game.prefs().get_string(EncryptedPrefs::HashedName("gameData"));
    // The same record gives the same text, and GetStringData is what SetClass stores.
    EXPECT_EQ(EncryptedPrefs::GetStringData("gameData", g), stored);
    EXPECT_EQ(stored.find('\n'), std::string::npos);

    // The skip leaves the test at once, so the checks above still count on a machine without the
    // program and the ones below do not run.
    if (std::system("command -v openssl > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl program";
    // des-ede is two-key triple DES in ECB mode: it needs no IV and takes a 16-byte key, the size
    // of an MD5 digest. With -A the Base64 is read as one line, which is why a line break in the
    // stored text would matter. Error output is merged in, so a failure message ends up in plain.
    const std::string command = fmt::format("printf '%s' '{}' | openssl enc -d -des-ede -a -A -K {} 2>&1",
                                            stored, hex(core::md5(core::test::kPassphrase)));
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string plain;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) plain.append(buf, n);
    // A pipeline reports the status of its last command, here openssl, which fails when the
    // padding does not come out right.
    ASSERT_EQ(pclose(pipe), 0) << plain;

    EXPECT_EQ(plain, core::write_record_json(g));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(plain.rfind("{\"UserName\":null,\"playerName\":\"4821Player\",\"playerLevel\":12,", 0), 0u)
        << plain;
    // Every member is there, in field order.
    std::size_t at = 0;
    GameData::visit_fields([&](std::string_view name, auto) {
        // The search starts at the previous member's place, so a member written too early is not
        // found. The opening quote and the colon keep a name from matching inside a longer one.
        // After a miss the place stays put and the remaining names are still checked.
        const std::size_t found = plain.find("\"" + std::string(name) + "\":", at);
        EXPECT_NE(found, std::string::npos) << name;
        if (found != std::string::npos) at = found;
    });
    EXPECT_NE(plain.find("\"HVIRUS\":1E+15,"), std::string::npos);
    EXPECT_NE(plain.find("\"gold\":-5,"), std::string::npos);
}

TEST_F(EncryptedStore, KeysComeAndGo) {
    EXPECT_FALSE(EncryptedPrefs::HasKey("gameData"));
    EncryptedPrefs::SetClass("gameData", GameData{});
    EXPECT_TRUE(EncryptedPrefs::HasKey("gameData"));
    EncryptedPrefs::DeleteKey("gameData");
    EXPECT_FALSE(EncryptedPrefs::HasKey("gameData"));

    EncryptedPrefs::SetClass("gameData", GameData{});
    // A plain entry beside the encrypted one shows that DeleteAll empties the whole store, not
    // just the records.
    game.prefs().set_int("bgmoff", 1);
    EncryptedPrefs::DeleteAll();
    EXPECT_FALSE(EncryptedPrefs::HasKey("gameData"));
    EXPECT_FALSE(game.prefs().has("bgmoff"));
}

TEST_F(EncryptedStore, ARecordReadsBackAsItWasWritten) {
    GameData g = sample_record();
    g.UserName = "Ann \"the wall\" <Kim>\\ 한글 \U0001F600";
    EncryptedPrefs::SetClass("gameData", g);
    const GameData back = EncryptedPrefs::GetClass<GameData>("gameData");
    EXPECT_EQ(core::write_record_json(back), core::write_record_json(g));
    EXPECT_EQ(back.UserName, g.UserName);
    EXPECT_EQ(back.LastTime_Buff.at(0), 0.1f);
    EXPECT_EQ(back.Added_Gold, 0.3);

    GameData none;
    // The two calls name different keys and the text still loads, so the encryption depends on the
    // passphrase alone and not on the record's name.
    const GameData blank =
        EncryptedPrefs::GetClass_String<GameData>("", EncryptedPrefs::GetStringData("x", none));
    EXPECT_FALSE(blank.UserName.has_value());
    EXPECT_FALSE(blank.playerName.has_value());
}

TEST(RecordDocument, NumbersAreTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    // The exponent form begins at 1E+15 and, on the small side, below 0.0001; it carries a sign
    // and at least two digits. NaN and the infinities become null because JSON has no number for
    // them.
    for (const Case& c :
         {Case{1e15, "1E+15"}, Case{2, "2"}, Case{-2.5, "-2.5"}, Case{0.3, "0.3"}, Case{1e-7, "1E-07"},
          // Exponents only for very large or very small magnitudes: gold spent stays plain.
          Case{100000, "100000"}, Case{3000000, "3000000"}, Case{-3e9, "-3000000000"},
          Case{123456789012345, "123456789012345"}, Case{1.5e15, "1.5E+15"}, Case{0.0001, "0.0001"},
          Case{0.00001, "1E-05"}, Case{0, "0"}, Case{std::nan(""), "null"}, Case{INFINITY, "null"},
          Case{-INFINITY, "null"}})
        EXPECT_EQ(core::json_number(c.value), c.text) << c.value;
    EXPECT_EQ(core::json_number(0.1f), "0.1");
    EXPECT_EQ(core::json_number(16777216.f), "16777216");
    EXPECT_EQ(core::json_number(3600.5f), "3600.5");
    EXPECT_EQ(core::json_number(std::nanf("")), "null");
    // Exact equality is meant here, at the extremes of the type too. 16777217 is 2^24 + 1, which a
    // float cannot hold, so the literal is already 16777216; the last double below is likewise one
    // past 2^53 and rounds.
    for (float f : {0.1f, 1 / 3.f, FLT_MAX, FLT_TRUE_MIN, -123456.79f, 16777217.f})
        EXPECT_EQ(std::strtof(core::json_number(f).c_str(), nullptr), f) << core::json_number(f);
    for (double d : {0.1, 1 / 3.0, DBL_MAX, DBL_TRUE_MIN, -9007199254740993.0})
        EXPECT_EQ(std::strtod(core::json_number(d).c_str(), nullptr), d) << core::json_number(d);
}

TEST(RecordDocument, TextsEscapeQuotesControlsLessThanAndAllButPrintableAscii) {
    struct Case {
        std::optional<std::string> text;
        const char* json;
    };
    // U+1F600 shows the pair arithmetic: less 0x10000 it is 0xF600, whose upper part 0x3D makes
    // D83D and whose low ten bits 0x200 make DE00. The zero character needs its explicit length,
    // or the string would be empty. A byte that is not UTF-8 turns into U+FFFD instead of failing.
    const Case cases[] = {
        {std::nullopt, "null"},
        {"plain ~text}", "\"plain ~text}\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001F\\u007F\""},
        {"<b>", "\"\\u003Cb>\""},
        {"é한", "\"\\u00E9\\uD55C\""},
        {"\U0001F600", "\"\\uD83D\\uDE00\""},
        {std::string("\0", 1), "\"\\u0000\""},
        {"\xff", "\"\\uFFFD\""},
    };
    for (const Case& c : cases) EXPECT_EQ(core::json_text(c.text), c.json) << c.json;
}

TEST(RecordDocument, ReadingKeepsBlankValuesForWhatIsMissingOrNull) {
    const GameData empty = core::read_record_json("{}");
    EXPECT_EQ(core::write_record_json(empty), core::write_record_json(GameData{}));
    EXPECT_EQ(empty.Skin_Equiped, 1);

    // An unknown member is skipped whole, nested values included. A null inside an array takes its
    // place as 0 and shifts nothing, so [5,null,6] puts 6 at index 2.
    const GameData g = core::read_record_json(
        R"({"gold":null,"HVIRUS":null,"OccupationTime":null,"Skin_Equiped":null,"playerName":null,)"
        R"("Skill_Unlock":null,"Item_Material":[5,null,6],"Weapon_Book":[true],"unknown":{"deep":[1,2]},)"
        R"("Robot_Lv":[1,2,3,4,5,6,7,8,9,10,11,12],"LastTime_Buff":[1.5,-2]})");
    EXPECT_EQ(g.gold, 0);
    EXPECT_EQ(g.HVIRUS, 0);
    EXPECT_EQ(g.OccupationTime, 0);
    EXPECT_EQ(g.Skin_Equiped, 0);  // a null number is 0, even where the blank record holds 1
    EXPECT_FALSE(g.playerName.has_value());
    EXPECT_EQ(g.Skill_Unlock, (GameData::Array<bool, 4>{}));
    EXPECT_EQ(g.Item_Material.at(0), 5);
    EXPECT_EQ(g.Item_Material.at(1), 0);
    EXPECT_EQ(g.Item_Material.at(2), 6);
    EXPECT_EQ(g.Item_Material.at(99), 0);  // a short array is padded
    EXPECT_TRUE(g.Weapon_Book.at(0));
    EXPECT_FALSE(g.Weapon_Book.at(199));
    EXPECT_EQ(g.Robot_Lv.at(9), 10);  // entries past the size are left out
    EXPECT_EQ(g.LastTime_Buff.at(0), 1.5f);
    EXPECT_EQ(g.LastTime_Buff.at(1), -2.f);
}

TEST(RecordDocument, NumbersConvertToTheFieldsTypeClamped) {
    // Fractions are cut toward zero, so -7.9 gives -7 where rounding down would give -8. A number
    // too large for a float stops at FLT_MAX instead of becoming infinite. The last value is
    // beyond a signed 64-bit integer, so it must not pass through one on its way to the double.
    const GameData g = core::read_record_json(
        R"({"gold":3000000000,"gem":-3000000000,"sp":7.9,"playerExp":-7.9,"playerLevel":1e300,)"
        R"("OccupationTime":1e300,"HVIRUS":12345678901234567890})");
    EXPECT_EQ(g.gold, std::numeric_limits<int>::max());
    EXPECT_EQ(g.gem, std::numeric_limits<int>::min());
    EXPECT_EQ(g.sp, 7);
    EXPECT_EQ(g.playerExp, -7);
    EXPECT_EQ(g.playerLevel, std::numeric_limits<int>::max());
    EXPECT_EQ(g.OccupationTime, FLT_MAX);
    EXPECT_EQ(g.HVIRUS, 12345678901234567890.0);
}

TEST(RecordDocument, WhatIsNotARecordFails) {
    // Tolerance covers null, missing and oversized values but not the wrong kind: a flag is no
    // number, a number is no flag, and a lone number is no array.
    for (const char* text :
         {"", "[1,2]", "3", "\"gameData\"", "{\"gold\":", "{\"gold\":\"many\"}", "{\"Skin_Bool\":[1]}",
          "{\"Item_Material\":7}", "{\"playerName\":5}", "{\"gold\":true}"})
        EXPECT_THROW(core::read_record_json(text), std::runtime_error) << text;
}

TEST_F(EncryptedStore, TextThatIsNotOursFailsToLoad) {
    const std::string good = EncryptedPrefs::GetStringData("gameData", sample_record());
    // The last two decode and decrypt without trouble and fail only as documents: one is not JSON,
    // the other is JSON but not an object.
    const std::string bad[] = {
        "",
        "not base64!",
        good.substr(0, good.size() - 1),  // cut short
        "QUJD",                           // whole Base64, but three bytes: no cipher block
        "QQ=A",                           // something after the padding
        EncryptedPrefs::Encrypt("hello"),
        EncryptedPrefs::Encrypt("[1]"),
    };
    for (const std::string& text : bad)
        EXPECT_THROW(EncryptedPrefs::GetClass_String<GameData>("gameData", text), std::runtime_error) << text;

    // Text encrypted under one passphrase does not load under another.
    EncryptedPrefs::Init("another phrase");
    // The wrong key yields noise that must fail at the padding or, if that happens to fit, as a
    // document. All inputs are fixed, so every run takes the same path.
    EXPECT_THROW(EncryptedPrefs::GetClass_String<GameData>("gameData", good), std::runtime_error);
}

TEST_F(EncryptedStore, NothingUsesTheKeyBeforeInit) {
    // SetUp has already called Init, so this puts the store back in its state without a key.
    EncryptedPrefs::Forget();
    EXPECT_THROW(EncryptedPrefs::SetClass("gameData", GameData{}), std::runtime_error);
    EXPECT_THROW(EncryptedPrefs::GetStringData("gameData", GameData{}), std::runtime_error);
    EXPECT_FALSE(EncryptedPrefs::HasKey("gameData"));  // needs no key
    // The failed SetClass must leave nothing behind, not even an empty entry.
    EXPECT_FALSE(game.prefs().has(EncryptedPrefs::HashedName("gameData")));
}

}  // namespace
