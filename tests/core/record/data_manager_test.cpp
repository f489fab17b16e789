// The record's owner: first run, stored record, other scenes, the unreadable-record rescue, cloud
// save and load with the running timers, the reset, and the accessor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "core/record/cloud_link.hpp"
#include "core/record/data_manager.hpp"
#include "core/record/encrypted_prefs.hpp"
#include "core/record/record_json.hpp"
#include "core/record/record_world.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/timers/data_stream_manager.hpp"

namespace {

using core::GameData;
using core::test::CoreTest;
using core::test::LogLines;
using core::test::RecordWorld;

// The record lies under a hashed name, so tests that look at the raw prefs need this key. It is
// worked out before a test has set a passphrase, so the name must not depend on one.
const std::string kRecordKey = EncryptedPrefs::HashedName("gameData");

// The record manager with the rules and timers beside it, lasting as in the game, first run
// allowed in "Boot".
void managers(eng::World& world) {
    // The three components share one lasting object. ThisScene stays "Boot" even when this builder
    // is used for "Other", which is how the tests get a manager in a scene where no first run is
    // allowed.
    auto& o = world.create("Managers");
    world.keep_across_scenes(o);
    o.add<DataManager>().ThisScene = "Boot";
    o.add<DataBaseScript>();
    o.add<DataStreamManager>();
}

class Manager : public CoreTest {
  protected:
    Manager() {
        game.add_scene("Boot", managers);
        game.add_scene("Other", managers);
        game.add_scene("Empty", [](eng::World&) {});
    }
    // EncryptedPrefs is reached through static calls, so what it holds would otherwise pass on to
    // the next test.
    void TearDown() override {
        EncryptedPrefs::Forget();
        CoreTest::TearDown();
    }
    // Opening a scene wakes the manager, but it starts with the first frame, and loading or making
    // the record waits for that start.
    DataManager& boot(const std::string& scene = "Boot") {
        game.open_scene(scene);
        game.frames(1);
        return *DataManager::instance;
    }
    // Reads a separate copy from the store, so unsaved changes to the live record do not show in
    // it.
    GameData stored() { return EncryptedPrefs::GetClass<GameData>("gameData"); }
    RecordWorld game;
};

TEST_F(Manager, FirstRunBuildsTheStartingRecordInItsScene) {
    LogLines log;
    // Set before the boot, because the first run turns it into the stored Language, 1 for "ko".
    game.device().language = "ko";
    DataManager& dm = boot();
    const GameData& g = *dm.gameData;

    // Names the indices that must be true; the loop below checks the whole array, so a flag set by
    // mistake fails too. The pointers lead into the live record and hold as long as it is not
    // replaced.
    struct Flag {
        const char* field;
        const bool* flags;
        std::size_t size;
        std::vector<std::size_t> set;
    };
    const Flag flags[] = {
        {"Zombie_Attract_Bool", g.Zombie_Attract_Bool.data(), 100, {0, 1}},
        {"Unlock_Weapon", g.Unlock_Weapon.data(), 200, {0, 1}},
        {"Weapon_Book", g.Weapon_Book.data(), 200, {1}},
        {"Zombie_Book", g.Zombie_Book.data(), 200, {0, 1}},
        {"Skin_Bool", g.Skin_Bool.data(), 200, {0, 1, 2, 3}},
        {"Skin_Book", g.Skin_Book.data(), 200, {1, 2, 3}},
        {"Weapon_Book_Reward", g.Weapon_Book_Reward.data(), 200, {1}},
        {"Zombie_Book_Reward", g.Zombie_Book_Reward.data(), 200, {0, 1}},
        {"Skin_Book_Reward", g.Skin_Book_Reward.data(), 200, {1, 2, 3}},
        {"Map_Unlock", g.Map_Unlock.data(), 50, {0, 1}},
    };
    for (const Flag& f : flags)
        for (std::size_t i = 0; i < f.size; ++i)
            EXPECT_EQ(f.flags[i], std::find(f.set.begin(), f.set.end(), i) != f.set.end())
                << f.field << "[" << i << "]";

    EXPECT_EQ(g.Selected_Zombie_Attract, 1);
    EXPECT_EQ(g.Weapon_Equiped, (GameData::Array<int, 3>{1, 1, 1}));
    EXPECT_EQ(g.Weapon_Equiped_Plus, (GameData::Array<int, 3>{0, 0, 0}));
    EXPECT_EQ(g.Weapon_Friend_Equiped, (GameData::Array<int, 3>{1, 1, 1}));
    EXPECT_EQ(g.Weapon_Friend_Equiped_Plus, (GameData::Array<int, 3>{0, 0, 0}));
    EXPECT_EQ(g.Skin_Equiped, 1);
    EXPECT_EQ(g.Skin_Ticket, 1);
    EXPECT_EQ(g.HVIRUS, 0);
    EXPECT_EQ(g.Friend_Equiped, (GameData::Array<int, 3>{2, 3, 0}));
    EXPECT_EQ(g.Selected_Map_Number, 1);
    EXPECT_EQ(g.playerLevel + g.playerExp + g.sp, 0);
    // Slot 3 with its 16 serves the other tests as the sign of a first run, since a blank record
    // has 0 there.
    for (std::size_t i = 0; i < 100; ++i)
        EXPECT_EQ(g.Item_Material.at(i), i == 0 ? 9 : i == 2 ? 10 : i == 3 ? 16 : 0) << i;
    EXPECT_FALSE(g.UserName.has_value());

    auto& prefs = game.prefs();
    EXPECT_EQ(prefs.get_int("NowMat_State"), 1);
    EXPECT_EQ(prefs.get_int("FrameSet"), 1);
    EXPECT_EQ(prefs.get_int("Language"), 1);
    const std::string id = prefs.get_string("USERID");
    // "42Player" gives "42". If "Player" were missing, find would return npos, digits would be the
    // whole id, and the next check would fail.
    const std::string digits = id.substr(0, id.find("Player"));
    EXPECT_EQ(id, digits + "Player");
    EXPECT_TRUE(!digits.empty() && digits.size() <= 6 &&
                std::all_of(digits.begin(), digits.end(),
                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        << id;
    EXPECT_EQ(g.playerName, id);
    EXPECT_EQ(dm.UserID, id);

    // Saved as made (the timers have since added the first tickets to the live record).
    const GameData saved = stored();
    EXPECT_EQ(saved.playerName, id);
    EXPECT_EQ(saved.Item_Material, g.Item_Material);
    EXPECT_EQ(saved.Skin_Book_Reward, g.Skin_Book_Reward);
    // The stored record has 0 where the live one has 1, so the save took place before the timers
    // gave the ticket.
    EXPECT_EQ(saved.OccupationTicket, 0);
    EXPECT_EQ(g.OccupationTicket, 1);
    const int not_found = log.index_of("NotFound : gameData Key"),
              created = log.index_of("Data Create : 데이터 생성");
    EXPECT_GE(not_found, 0);
    EXPECT_GT(created, not_found);
    // The passphrase must not appear in the log at any level, however the start goes.
    for (auto& [level, text] : log.lines)
        EXPECT_EQ(text.find(core::test::kPassphrase), std::string::npos) << text;
}

TEST_F(Manager, AStoredRecordLoadsInAnySceneAndNothingIsWritten) {
    boot().gameData->gold = 77;
    DataManager::instance->SaveData();
    const std::string text = game.prefs().get_string(kRecordKey);
    // A marker: a first run that wrongly made a new user id would overwrite it.
    game.prefs().set_string("USERID", "changed");

    // Starts a new session on the same stored prefs. The log is captured after this, so the "Data
    // Create" line of the first boot cannot disturb the check below.
    game.reopen();
    LogLines log;
    DataManager& dm = boot("Other");
    EXPECT_EQ(dm.gameData->gold, 77);
    EXPECT_TRUE(log.has("Data Load : 기존데이터"));
    EXPECT_FALSE(log.has("Data Create"));
    EXPECT_EQ(game.prefs().get_string(kRecordKey), text);
    EXPECT_EQ(game.prefs().get_string("USERID"), "changed");
}

// The manager's ThisScene is "Boot", so here it finds neither a record nor leave to make one, and
// the record keeps its default values.
TEST_F(Manager, AFreshInstallInAnotherSceneStaysBlankAndWritesNothing) {
    const GameData& g = *boot("Other").gameData;
    EXPECT_FALSE(g.playerName.has_value());
    EXPECT_FALSE(g.Skin_Bool.at(0));
    EXPECT_EQ(g.Item_Material.at(3), 0);
    EXPECT_EQ(g.Skin_Ticket, 0);
    for (const char* key : {"USERID", "Language", "NowMat_State", "FrameSet"})
        EXPECT_FALSE(game.prefs().has(key)) << key;
    EXPECT_FALSE(game.prefs().has(kRecordKey));
}

// A first run makes a user id only if none is stored, and takes the player's name from the stored
// one.
TEST_F(Manager, AFirstRunKeepsAUserIdAlreadyMade) {
    game.prefs().set_string("USERID", "42Player");
    EXPECT_EQ(boot().gameData->playerName, "42Player");
    EXPECT_EQ(game.prefs().get_string("USERID"), "42Player");
}

TEST(Language, SystemLanguagesByCodeOrName) {
    const std::pair<const char*, int> cases[] = {
        {"en", 0}, {"English", 0}, {"ko", 1},     {"Korean", 1},     {"ja", 2}, {"Japanese", 2},
        {"zh", 3}, {"Chinese", 3}, {"th", 4},     {"Thai", 4},       {"id", 5}, {"Indonesian", 5},
        {"ru", 6}, {"Russian", 6}, {"vi", 7},     {"Vietnamese", 7}, {"pt", 8}, {"Portuguese", 8},
        {"de", 9}, {"German", 9},  {"French", 0}, {"fr", 0},         {"", 0},
    };
    // Names and codes that are not listed, such as "fr", fall back to 0, the same index as
    // English.
    for (auto& [language, index] : cases) EXPECT_EQ(core::language_index(language), index) << language;
}

TEST_F(Manager, AnUnreadableRecordIsKeptAsideBeforeAFirstRunReplacesIt) {
    // The phrase is switched to encrypt one record with a foreign key, then set back, so the next
    // text is encrypted with the right one.
    EncryptedPrefs::Init("some other phrase");
    const std::string other_key = EncryptedPrefs::GetStringData("gameData", GameData{});
    EncryptedPrefs::Init(core::test::kPassphrase);
    const std::string not_an_object = EncryptedPrefs::Encrypt("[1,2,3]");

    // Three ways to be unreadable: text that was not encrypted, a record under another phrase, and
    // text that decrypts properly but holds a list instead of an object.
    for (const std::string& bad : {std::string("not a record"), other_key, not_an_object}) {
        game.reopen();
        // Empties the store between rounds, so a text set aside in an earlier round cannot satisfy
        // the checks of this one.
        game.prefs().erase_all();
        game.prefs().set_string(kRecordKey, bad);
        // The manager logs an error on purpose here; unless allowed, it would count as unexpected.
        eng::log::allow("cannot be read");
        LogLines log;
        DataManager& dm = boot("Other");  // even where no first run would be made

        // The error names the key the text was kept under.
        std::string aside;
        // Takes the key between the quotes: "kept under 'gameData.unreadable1'" would give
        // gameData.unreadable1. If no such error was logged, aside stays empty and the ASSERT
        // below stops the test.
        for (auto& [level, text] : log.lines)
            if (const auto at = text.find("kept under '");
                level == eng::log::Level::Error && at != std::string::npos) {
                const std::size_t from = at + std::string_view("kept under '").size();
                aside = text.substr(from, text.find('\'', from) - from);
            }
        // rfind with position 0 tests for a prefix, so the key may carry a suffix after it.
        ASSERT_EQ(aside.rfind("gameData.unreadable", 0), 0u) << bad;
        // The text must be kept exactly as it was, before the new record takes its place under the
        // usual key.
        EXPECT_EQ(game.prefs().get_string(aside), bad);
        EXPECT_EQ(dm.gameData->Item_Material.at(3), 16);
        EXPECT_EQ(stored().Item_Material.at(3), 16);
    }
}

// Stands in for the cloud client while it exists: the constructor puts it in current and the
// destructor clears that, so a test decides by scope whether there is a client.
class FakeCloud : public core::CloudLink {
  public:
    FakeCloud() { current = this; }
    ~FakeCloud() { current = nullptr; }
    void Save_Snapshot(const core::SnapshotSave& save) override { saves.push_back(save); }
    std::vector<core::SnapshotSave> saves;
};

TEST_F(Manager, ACloudSaveNeedsASignedInPlayer) {
    DataManager& dm = boot();
    dm.SaveData_Cloud();  // no client at all
    FakeCloud cloud;
    dm.SaveData_Cloud();
    // A client alone is not enough; without a signed-in player the call returns quietly and sends
    // nothing.
    EXPECT_TRUE(cloud.saves.empty());

    // The setting is given as JSON, hence the quotes inside the string.
    game.settings().set_json("signed_in_as", "\"ann\"");
    dm.gameData->gem = 5;
    dm.SaveData_Cloud();
    ASSERT_EQ(cloud.saves.size(), 1u);
    const core::SnapshotSave& s = cloud.saves[0];
    EXPECT_EQ(s.name, "USERDATA_BRHD");
    EXPECT_TRUE(s.create_if_missing);
    EXPECT_EQ(s.description, "USERDATA");
    EXPECT_EQ(s.conflict, core::SnapshotConflict::MostRecentlyModified);
    EXPECT_EQ(s.played_time_ms, 0);
    EXPECT_EQ(s.progress, -1);
    // Compares encrypted texts, which works only while GetStringData gives the same text for the
    // same record.
    EXPECT_EQ(s.data, EncryptedPrefs::GetStringData("gameData", *dm.gameData));
    EXPECT_NE(stored().gem, 5);  // not saved locally
}

TEST_F(Manager, ACloudLoadReplacesTheRecordAndTheRunningTimers) {
    DataManager& dm = boot();
    DataStreamManager& timers = *DataStreamManager::instance;
    game.frames(10);
    // Leaves a buff running in slot 2 of the old record. The cloud record has none there, so the
    // load must switch it off.
    dm.gameData->LastTime_Buff.at(2) = 50;
    timers.BuffBool.at(2) = true;
    // Kept to tell whether the record object itself was replaced, not just whether its values
    // changed.
    const GameData* before = dm.gameData.get();
    const std::string local = game.prefs().get_string(kRecordKey);

    // Empty text is passed over without an error, while unreadable text throws. In both cases the
    // live record and the stored text must stay as they were.
    dm.LoadData_Cloud("");
    EXPECT_EQ(dm.gameData.get(), before);
    EXPECT_THROW(dm.LoadData_Cloud("garbage"), std::runtime_error);
    EXPECT_EQ(dm.gameData.get(), before);
    EXPECT_EQ(game.prefs().get_string(kRecordKey), local);

    GameData cloud;
    cloud.gold = 999;
    cloud.LastTime_Buff.at(0) = 30;
    cloud.RaidTime = 12;
    cloud.OccupationTime = 40;
    dm.LoadData_Cloud(EncryptedPrefs::GetStringData("gameData", cloud));
    EXPECT_EQ(dm.gameData->gold, 999);
    // Unlike the cloud save, the load also writes the record to the local store at once.
    EXPECT_EQ(stored().gold, 999);
    // The timers run on the loaded record now: what they count is what the next save writes.
    EXPECT_TRUE(timers.BuffBool.at(0));
    EXPECT_FALSE(timers.BuffBool.at(2));
    EXPECT_EQ(timers.Time_raid_T, 12);
    EXPECT_EQ(timers.Time_occupation_T, 40);
    game.frames(60);
    // 60 frames are one second, so 30 becomes about 29. Timers still bound to the old record would
    // leave this at 30.
    EXPECT_NEAR(dm.gameData->LastTime_Buff.at(0), 29, 0.01);
    dm.SaveData();
    EXPECT_NEAR(stored().LastTime_Buff.at(0), 29, 0.01);
    EXPECT_EQ(stored().LastTime_Buff.at(2), 0);
}

TEST_F(Manager, TheResetWipesTheStoreAndLeavesNoRecordToRead) {
    // An empty logo scene, so the reset has somewhere to go but nothing there makes a new record
    // by itself.
    game.add_scene("0_Logo", [](eng::World&) {});
    DataManager& dm = boot();
    game.prefs().set_int("Tutorial", 1);
    dm.DeleteAllData_Debug();
    EXPECT_FALSE(game.prefs().has(kRecordKey));
    EXPECT_FALSE(game.prefs().has("Tutorial"));
    EXPECT_FALSE(dm.gameData);
    // Between the reset and the next start there is no record at all, and code that asks for one
    // gets an exception instead of old data.
    EXPECT_THROW(core::record(), std::runtime_error);
    // The reset just requests the scene change; it takes place in a later frame.
    ASSERT_NE(game.world().pending_scene(), nullptr);
    EXPECT_EQ(*game.world().pending_scene(), "0_Logo");
    game.frames(5);  // the timers wait for a record instead of failing

    // The first scene built again makes the record anew with the same manager, there.
    dm.Begin_Again();
    EXPECT_EQ(core::record().Item_Material.at(3), 16);
    EXPECT_TRUE(game.prefs().has(kRecordKey));
    EXPECT_EQ(DataStreamManager::instance->TimeBuff.data().data(), core::record().LastTime_Buff.data());
}

TEST_F(Manager, SaveAllWritesThenGoesToTheFirstScene) {
    DataManager& dm = boot();
    dm.gameData->gem = 31;
    // The logo scene is not registered in this test, so it looks at the pending change without
    // running a frame that would carry it out.
    dm.SaveAllData_Debug();
    EXPECT_EQ(stored().gem, 31);
    ASSERT_NE(game.world().pending_scene(), nullptr);
    EXPECT_EQ(*game.world().pending_scene(), "0_Logo");
}

TEST_F(Manager, TheAccessorFindsTheOneStandingOrMakesALastingOne) {
    // Made before any scene has opened, it still has no first-run scene to match.
    DataManager::Instance();
    game.frames(1);
    EXPECT_FALSE(game.prefs().has(kRecordKey));
    game.reopen();

    game.open_scene("Empty");
    DataManager& made = DataManager::Instance();
    EXPECT_EQ(made.object().name(), "_DataManager");
    EXPECT_EQ(&DataManager::Instance(), &made);
    // It wakes at once but starts before its first frame; with no ThisScene it makes no first run.
    EXPECT_TRUE(EncryptedPrefs::Ready());
    EXPECT_FALSE(made.started());
    game.frames(1);
    EXPECT_TRUE(made.started());
    EXPECT_FALSE(game.prefs().has(kRecordKey));
    game.open_scene("Empty");
    // The scene was opened anew in between, so getting the same object back shows that the
    // accessor made it lasting.
    EXPECT_EQ(&DataManager::Instance(), &made);

    game.reopen();
    game.open_scene("Boot");
    // Found without running a frame, so the placed manager registers itself on waking. The
    // accessor then has no reason to make "_DataManager".
    DataManager* placed = DataManager::instance.get();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(&DataManager::Instance(), placed);
    EXPECT_EQ(game.world().find("_DataManager"), nullptr);
}

TEST(ManagerWithoutPassphrase, KeepsTheStoreUntouchedAndSaysSo) {
    // The list of errors is shared between tests, so it is cleared before this one and again after
    // it.
    eng::log::reset_errors();
    {
        // The inner block destroys the world before the errors are counted, so an unexpected one
        // logged during its teardown would be caught as well.
        RecordWorld game("");
        game.add_scene("Boot", managers);
        game.prefs().set_string(kRecordKey, "a record from before");
        // One error naming the setting is expected; others still fail the check at the end.
        eng::log::allow("save_passphrase");
        game.open_scene("Boot");
        game.frames(1);
        EXPECT_EQ(game.prefs().get_string(kRecordKey), "a record from before");
        EXPECT_FALSE(game.prefs().has("USERID"));
        // Saving fails loudly instead of writing something that could not be read back over the
        // existing record.
        EXPECT_THROW(DataManager::instance->SaveData(), std::runtime_error);
    }
    EXPECT_TRUE(eng::log::unexpected_errors().empty());
    eng::log::reset_errors();
}
}  // namespace
