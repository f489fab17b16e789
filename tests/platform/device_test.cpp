// The device: language and country from settings or locale, the model from settings or firmware.
#include "platform/device.hpp"

#include <map>

#include "support.hpp"

using namespace plat;

namespace {

// Checks how language, country and model are picked, feeding Device::detect a made-up environment
// and a product file in a temporary folder, so the machine running the test has no influence.
// Settings win over both sources.
class DeviceTest : public plat::test::LogWatch {
  protected:
    plat::test::TempDir tmp;
    DeviceSources sources(std::map<std::string, std::string> env, const std::string& product = "") {
        DeviceSources s;
        // The lambda keeps its own copy of the map, so it stays valid after sources() returns. An
        // unset variable reads as an empty string.
        s.env = [env](const char* name) {
            auto it = env.find(name);
            return it == env.end() ? std::string() : it->second;
        };
        s.product_file = tmp / "product_name";
        if (!product.empty()) plat::test::write_file(s.product_file, product);
        return s;
    }
};

TEST_F(DeviceTest, LanguageAndCountryFromTheLocale) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string language, country;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG; the encoding after '.' and the modifier after
    // '@' are dropped. So "ja_JP.eucJP" gives ja and JP even with the other two set. A country may
    // be digits, as 419, or empty.
    const Case cases[] = {
        {{{"LANG", "ko_KR.UTF-8"}}, "ko", "KR"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "pt_BR"}}, "pt", "BR"},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "pt_BR"}, {"LC_ALL", "ja_JP.eucJP"}}, "ja", "JP"},
        {{{"LANG", "sr_RS@latin"}}, "sr", "RS"},
        {{{"LANG", "es_419.UTF-8"}}, "es", "419"},
        {{{"LANG", "fil"}}, "fil", ""},
        {{{"LANG", "de_DE"}, {"LC_ALL", "C.UTF-8"}}, "en", ""},  // C decides, and names no language
        {{{"LANG", "POSIX"}}, "en", ""},
        {{}, "en", ""},
    };
    Settings none;
    for (const auto& c : cases) {
        Device d = Device::detect(none, sources(c.env));
        EXPECT_EQ(d.language, c.language) << testing::PrintToString(c.env);
        EXPECT_EQ(d.country, c.country) << testing::PrintToString(c.env);
    }
}

TEST_F(DeviceTest, SettingsWin) {
    Settings s;
    // The value is JSON text, so the inner quotes are needed to make it a string.
    s.set_json("system_language", R"("th")");
    s.set_json("country", R"("TH")");
    s.set_json("device_model", R"("Test Rig")");
    Device d = Device::detect(s, sources({{"LANG", "ko_KR.UTF-8"}}, "Real Box\n"));
    EXPECT_EQ(d.language, "th");
    EXPECT_EQ(d.country, "TH");
    EXPECT_EQ(d.model, "Test Rig");
}

TEST_F(DeviceTest, ModelFromFirmwareTrimmedElseAPlainName) {
    Settings none;
    // Only the outer blanks and the newline go; the space inside the name stays.
    EXPECT_EQ(Device::detect(none, sources({}, "  ThinkBox X1 \n")).model, "ThinkBox X1");
    // A firmware placeholder counts as no name and gives way to the plain one.
    EXPECT_EQ(Device::detect(none, sources({}, "To Be Filled By O.E.M.\n")).model, "Linux PC");
    EXPECT_EQ(Device::detect(none, sources({})).model, "Linux PC");  // no file at all
}

}  // namespace
