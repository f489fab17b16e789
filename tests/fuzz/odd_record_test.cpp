// A stored record that decrypts and reads but holds values the game never writes: the game still
// opens the lobby and runs, says what is wrong in the log, and leaves the stored text as it was
// until the player changes something worth saving.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/game.hpp"
#include "app/record_presets.hpp"
#include "core/record/data_manager.hpp"
#include "core/record/encrypted_prefs.hpp"
#include "core/record/record_ranges.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/log.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "platform/pref_store.hpp"
#include "platform/settings.hpp"

namespace {

// A record the game saved after a hunting battle.
nlohmann::json saved_record() {
    std::ifstream in(std::string(LW_SOURCE_DIR) + "/fuzz/corpus/record/saved_document.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

struct Case {
    const char* what;
    const char* member;
    nlohmann::json value;
    const char* logged;  // part of an error the lobby must log, or nullptr when it may take the value
};

class StoredRecord : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    std::unique_ptr<app::Game> game;

    void SetUp() override {
        eng::log::reset_errors();
        std::string pattern = (std::filesystem::temp_directory_path() / "lastwall-odd-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
        eng::log::reset_errors();
    }

    // Opens the game on a store that holds `text` as the record, and runs it into the lobby.
    void open_lobby(const std::string& text) {
        app::GameOptions o;
        o.data_dir = dir.string();
        o.echo_log = false;
        o.seed = 7;
        game = std::make_unique<app::Game>(o);
        EncryptedPrefs::Init(game->settings().get_string("save_passphrase"));
        game->prefs().set_string(EncryptedPrefs::HashedName(DataManager::kRecordKey), text);
        game->prefs().set_int("Tutorial", 1);
        game->start("5_Loading_tolobby");
        for (int i = 0; i < 600 && !GameScript_UI::instance; ++i) game->frame(1.0 / 60);
        ASSERT_TRUE(GameScript_UI::instance) << "the lobby did not open";
        for (int i = 0; i < 180; ++i) game->frame(1.0 / 60);
    }
    std::string stored() {
        return game->prefs().get_string(EncryptedPrefs::HashedName(DataManager::kRecordKey));
    }
    static std::string encrypted(const nlohmann::json& doc) {
        EncryptedPrefs::Init("KOLDVRUMBE");
        return EncryptedPrefs::Encrypt(doc.dump());
    }
};

class OddRecord : public StoredRecord, public ::testing::WithParamInterface<Case> {};

TEST_F(StoredRecord, ASavedRecordOpensWithoutErrors) {
    open_lobby(encrypted(saved_record()));
    EXPECT_TRUE(eng::log::unexpected_errors().empty()) << eng::log::unexpected_errors().front();
}

TEST_P(OddRecord, OpensTheLobbyLogsAndKeepsTheStoredText) {
    const Case& c = GetParam();
    nlohmann::json doc = saved_record();
    ASSERT_TRUE(doc.contains(c.member)) << c.member;
    doc[c.member] = c.value;
    const std::string text = encrypted(doc);

    open_lobby(text);
    const auto& errors = eng::log::unexpected_errors();
    if (c.logged) {
        bool found = false;
        for (const std::string& e : errors) found = found || e.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << "no error mentions '" << c.logged << "'";
    }
    EXPECT_EQ(stored(), text) << "the stored record was written over without a change by the player";

    // A real change is saved, and from then on the record is the game's own.
    DataManager::Instance().gameData->gem += 5;
    DataManager::Instance().SaveData();
    EXPECT_NE(stored(), text);
}

// The test players are what a long game makes: nothing in them is out of range.
TEST(RecordRanges, PresetPlayersAreInRange) {
    eng::log::reset_errors();
    DataTableManager tables;
    tables.Table_Dir = std::string(LW_ASSET_DIR) + "/tables";
    tables.Initialize();
    DataBaseScript rules;
    rules.Set_Game_Limits();
    const auto ranges = core::record_ranges(&tables, &rules);
    for (auto preset : {app::RecordPreset::Middling, app::RecordPreset::Maxed}) {
        core::GameData record;
        app::apply_record_preset(record, preset, tables);
        EXPECT_EQ(core::clamp_record(record, ranges), 0) << app::record_preset_name(preset);
    }
    EXPECT_TRUE(eng::log::unexpected_errors().empty());
    eng::log::reset_errors();
}

// Each field out of range is one error, and memory holds the nearest allowed value.
TEST(RecordRanges, MendsToTheNearestBound) {
    eng::log::reset_errors();
    eng::log::allow("record: ");
    core::GameData record;
    record.gold = -3;
    record.Skill_Lv.at(4) = 70;
    record.Skill_Lv.at(9) = -1;
    record.Artipact_Lv.at(0) = 12;
    record.Artipact_Lv.at(1) = 12;
    const std::vector<core::FieldRange> ranges{
        {"gold", 0, 100}, {"Skill_Lv", 0, 50}, {"Artipact_Lv", 0, 5, 0, 0}, {"Artipact_Lv", 0, 20, 1}};
    EXPECT_EQ(core::clamp_record(record, ranges), 3);
    EXPECT_EQ(record.gold, 0);
    EXPECT_EQ(record.Skill_Lv.at(4), 50);
    EXPECT_EQ(record.Skill_Lv.at(9), 0);
    EXPECT_EQ(record.Artipact_Lv.at(0), 5);
    EXPECT_EQ(record.Artipact_Lv.at(1), 12);
    EXPECT_EQ(core::clamp_record(record, ranges), 0) << "a mended record is in range";
    EXPECT_THROW(core::clamp_record(record, {{"playerName"}}), std::logic_error);
    eng::log::reset_errors();
}

nlohmann::json repeated(int n, nlohmann::json v) { return nlohmann::json::array_t(std::size_t(n), v); }

INSTANTIATE_TEST_SUITE_P(
    Values, OddRecord,
    ::testing::Values(
        Case{"no such weapon", "Weapon_Equiped", {999, 1, 1}, "999"},
        Case{"no such skin", "Skin_Equiped", 999, "999"},
        Case{"no such friend skin", "Friend_Equiped", {999, -1, 3}, "999"},
        Case{"no such base", "Selected_Map_Number", 999, "Selected_Map_Number is 999"},
        Case{"no such drone", "Artipact_Lv", {999}, "Artipact_Lv[0] is 999"},
        Case{"negative level", "playerLevel", -5, "playerLevel is -5"},
        Case{"negative gold", "gold", -100, "gold is -100"},
        Case{"gold past its cap", "gold", 2147483647, "gold is 2147483647"},
        Case{"skill level past the maximum", "Skill_Lv", repeated(100, 999), "Skill_Lv[0] is 999"},
        Case{"upgrade past the maximum", "Weapon_Equiped_Plus", {99, 0, 0}, "Weapon_Equiped_Plus[0] is 99"},
        Case{"negative spending score", "HVIRUS", -1.5, "HVIRUS is -1.5"},
        Case{"counts past any limit", "Item_Material", repeated(100, 2147483647), nullptr},
        Case{"negative counts", "Skin_Have", repeated(200, -9), "Skin_Have[0] is -9"},
        Case{"inventory too long", "Weapon_Inven", repeated(250, 3), nullptr},
        Case{"skills too short", "Skill_Unlock", {true}, nullptr}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
