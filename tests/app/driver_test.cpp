// Driver commands that set the stage before start, and raw input given too early.
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver.hpp"
#include "app/game.hpp"
#include "engine/log.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"

using namespace app;

namespace {

// Members are built in declaration order, so out must stand before the driver that is given it.
struct Script {
    std::ostringstream out;
    Driver driver{{}, out};
    int run(std::string_view script) { return driver.run(parse_script(script)); }
};

TEST(Driver, PrefAndSettingValuesAreJsonToTheEndOfTheLine) {
    Script r;
    ASSERT_EQ(r.run("pref name \"two words\"\n"
                    "pref nul \"a\\u0000b\"\n"
                    "pref count 12\n"
                    "pref rate 0.5\n"
                    "setting country \"KR\"\n"
                    "setting coupons {\"A\": 1, \"B\": 2}\n"),
              0)
        << r.out.str();
    auto& prefs = r.driver.game().prefs();
    EXPECT_EQ(prefs.get_string("name"), "two words");
    // The explicit length keeps the zero byte and what follows; built from the bare literal, the
    // string would end after "a".
    EXPECT_EQ(prefs.get_string("nul"), std::string("a\0b", 3));
    EXPECT_EQ(prefs.type("count"), plat::PrefType::Int);
    EXPECT_EQ(prefs.get_int("count"), 12);
    EXPECT_FLOAT_EQ(prefs.get_float("rate"), 0.5f);
    auto& settings = r.driver.game().settings();
    EXPECT_EQ(settings.get_string("country"), "KR");
    EXPECT_EQ(settings.get_int_map("coupons"), (std::map<std::string, long long>{{"A", 1}, {"B", 2}}));
}

TEST(Driver, BadPrefValuesAndEarlyRawInputFailNamingTheLine) {
    // The first four are pref lines with a number beyond 32-bit int, values of no accepted type,
    // or no value at all. The rest need a started game.
    for (const char* line : {"pref big 3000000000", "pref flag true", "pref word hello", "pref alone",
                             "key back", "tap-at 10 10", "type abc", "monkey 1", "shot early.png"}) {
        // A fresh driver for each command keeps the cases apart and makes the failing line number
        // 1.
        Script r;
        EXPECT_EQ(r.run(line), 1) << line;
        EXPECT_NE(r.out.str().find(std::string("line 1: ") + line), std::string::npos) << r.out.str();
    }
    // Clears the error record so that anything logged by these failures does not carry into a
    // later test.
    eng::log::reset_errors();
}

}  // namespace
