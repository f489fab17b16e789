// Settings: the overlay, typed getters and the messages for broken files.
#include "platform/settings.hpp"

#include "support.hpp"

using namespace plat;
using plat::test::TempDir;
using plat::test::write_file;

namespace {

// Checks how Settings merges a shipped settings.json with an overlay from the data folder, how its
// typed getters treat missing or mismatched values, and what load reports for broken files. Most
// tests write small files into scratch folders and call Settings::load; the getter test fills an
// empty object through set_json. The last test loads the real shipped file with an empty data
// folder.
class SettingsTest : public plat::test::LogWatch {
  protected:
    TempDir assets, data;
};

TEST_F(SettingsTest, OverlayMergesObjectsAndReplacesEverythingElse) {
    write_file(assets / "settings.json", R"({
        "sheet_host": "", "test_mode": false, "sheet_id": "base",
        "coupons": {"SPRING": 1, "GOLD": 2},
        "services": {"board": "b-1", "nested": {"keep": 1, "swap": 2}},
        "hosts": ["a", "b"]
    })");
    write_file(data / "settings.json", R"({
        "test_mode": true, "sheet_id": 7,
        "coupons": {"GOLD": 5, "NEW": 3},
        "services": {"nested": {"swap": 9}},
        "hosts": ["c"]
    })");
    Settings s = Settings::load(assets.str(), data.str());
    EXPECT_TRUE(s.get_bool("test_mode"));
    EXPECT_EQ(s.get_int("sheet_id"), 7);  // a scalar replaces, even with another type
    // SPRING comes from the shipped file alone, NEW from the overlay alone, and GOLD is in both,
    // where the overlay's 5 wins over 2.
    EXPECT_EQ(s.get_int_map("coupons"),
              (std::map<std::string, long long>{{"GOLD", 5}, {"NEW", 3}, {"SPRING", 1}}));
    // The merge goes down into nested objects: the overlay names only swap, so board and keep
    // stay. The comparison is on exact text, so spacing and key order count.
    EXPECT_EQ(s.get_json("services"), R"({"board":"b-1","nested":{"keep":1,"swap":9}})");
    EXPECT_EQ(s.get_string_list("hosts"), std::vector<std::string>{"c"});  // arrays are replaced whole
    // A key that is present but empty is not missing, so the fallback isn't used.
    EXPECT_EQ(s.get_string("sheet_host", "fallback"), "");
}

TEST_F(SettingsTest, GettersGiveFallbacksForMissingOrMismatchedValues) {
    Settings s;
    // set_json takes JSON text, so a string value needs its own quotes inside the raw literal.
    s.set_json("country", R"("KR")");
    s.set_json("test_mode", R"("yes")");
    s.set_json("count", "3");
    s.set_json("scale", "1.5");
    s.set_json("links", R"({"review": "https://example.org/r", "bad": 4})");
    s.set_json("nothing", "null");

    int warnings = 0;
    int id = eng::log::listen(
        [&](eng::log::Level l, std::string_view) { warnings += l == eng::log::Level::Warning; });
    EXPECT_EQ(s.get_string("country"), "KR");
    EXPECT_TRUE(s.get_bool("test_mode", true));    // a string is no boolean
    EXPECT_EQ(s.get_int("scale", -1), -1);         // nor is a fraction an integer
    EXPECT_DOUBLE_EQ(s.get_double("count"), 3.0);  // but an integer is a number
    EXPECT_EQ(s.get_string("missing", "dflt"), "dflt");
    EXPECT_EQ(s.get_string("nothing", "dflt"), "dflt");
    // The entry with a number is left out and the good one kept; one bad entry doesn't discard the
    // map.
    EXPECT_EQ(s.get_string_map("links"),
              (std::map<std::string, std::string>{{"review", "https://example.org/r"}}));
    eng::log::unlisten(id);
    EXPECT_EQ(warnings, 3);  // test_mode, scale and links.bad; a missing key or null is no fault

    s.set_json("country", R"("JP")");
    EXPECT_EQ(s.get_string("country"), "JP");
    EXPECT_EQ(s.get_json("missing"), "null");
    // KR without quotes is not valid JSON. The call must throw before it changes anything, so the
    // old value is still there afterwards.
    EXPECT_THROW(s.set_json("country", "KR"), std::invalid_argument);
    EXPECT_EQ(s.get_string("country"), "JP");
}

TEST_F(SettingsTest, BrokenFilesGiveOneLineNamingFileAndPlace) {
    struct Case {
        const char* name;
        const char* shipped;  // nullptr: no shipped file
        const char* overlay;  // nullptr: no overlay
        std::string file, expect;
    };
    // Columns count from 1. In the third line of the malformed shipped file, two spaces, the
    // quoted b and a blank fill columns 1 to 6, so the stray 2 is at 7. In the overlay the second
    // comma is the 13th character. The truncated text has 6 characters, so its error lies just
    // past the end, at 7.
    const Case cases[] = {
        {"missing shipped", nullptr, nullptr, "asset", "is missing"},
        {"shipped malformed", "{\n  \"a\": 1,\n  \"b\" 2\n}", nullptr, "asset", "line 3, column 7"},
        {"overlay malformed", "{}", "{\"a\": [1, 2,,]}", "data", "line 1, column 13"},
        {"overlay not an object", "{}", "[1]", "data", "must hold a JSON object"},
        {"truncated", "{\"a\": ", nullptr, "asset", "line 1, column 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir a, d;
        if (c.shipped) write_file(a / "settings.json", c.shipped);
        if (c.overlay) write_file(d / "settings.json", c.overlay);
        // The message must name the file at fault, which is in the data folder for overlay cases
        // and in the asset folder for the others.
        const std::string file = (c.file == "asset" ? a : d) / "settings.json";
        try {
            Settings::load(a.str(), d.str());
            // ADD_FAILURE records the failure without leaving the function, so the remaining cases
            // still run.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(file), std::string::npos) << what;
            EXPECT_NE(what.find(c.expect), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

TEST_F(SettingsTest, ShippedFileLoadsWithNoOverlay) {
    Settings s = Settings::load(LW_ASSET_DIR, data.str());
    // Shipped offline: no host is set.
    EXPECT_EQ(s.get_string("sheet_host"), "");
    EXPECT_EQ(s.get_string("file_store"), "");
}

}  // namespace
