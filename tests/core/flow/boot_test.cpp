// The boot scenes with the real lasting managers: made once, found again, and making the record
// anew after a reset.
#include <gtest/gtest.h>

#include "core/record/data_manager.hpp"
#include "core/record/encrypted_prefs.hpp"
#include "core/record/record_world.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "scenes/boot.hpp"

namespace {

using core::test::CoreTest;
using core::test::RecordWorld;

class Boot : public CoreTest {
  protected:
    // The version is set before a scene opens, because the boot writes it to the prefs, where the
    // tests look for it.
    Boot() {
        scenes::add_boot_scenes(game.world());
        game.add_scene("Somewhere", [](eng::World&) {});
        game.world().service<scenes::BootInfo>().version = "9.9";
    }
    void TearDown() override {
        EncryptedPrefs::Forget();
        CoreTest::TearDown();
    }
    // Counts managers on root objects; one placed on a child would not be seen.
    int managers() {
        int n = 0;
        for (eng::Object* root : game.world().roots()) n += root->get<DataManager>() != nullptr;
        return n;
    }
    RecordWorld game;
};

TEST_F(Boot, TheLogoHoldsTheManagersOnceHoweverOftenItOpens) {
    game.open_scene("0_Logo");
    game.frames(1);
    // Reads the pointer instead of calling Instance(), which would make a manager if none stood
    // and so hide a logo that failed to.
    DataManager* first = DataManager::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(core::record().Item_Material.at(3), 16);
    EXPECT_EQ(game.prefs().get_string("VERSION"), "9.9");
    // Changed in memory and not saved, so a second opening that reloaded or rebuilt the record
    // would lose the 12.
    core::record().gold = 12;

    game.open_scene("0_Logo");
    game.frames(1);
    EXPECT_EQ(managers(), 1);
    EXPECT_EQ(DataManager::instance.get(), first);
    EXPECT_EQ(&DataManager::Instance(), first);
    EXPECT_EQ(core::record().gold, 12);
}

TEST_F(Boot, AfterTheResetTheLogoMakesTheRecordAgainBeforeAnythingReadsIt) {
    game.open_scene("0_Logo");
    game.frames(1);
    core::record().gold = 500;
    // Puts the 500 into the store as well, so the reset has to clear both the live record and the
    // saved one for gold to be 0 again.
    DataManager::instance->SaveData();
    game.prefs().set_int("Tutorial", 1);

    DataManager::instance->DeleteAllData_Debug();
    game.frames(1);  // the reset's scene change opens the logo again
    EXPECT_EQ(game.world().scene_name(), "0_Logo");
    EXPECT_EQ(managers(), 1);
    EXPECT_EQ(core::record().gold, 0);
    EXPECT_EQ(core::record().Item_Material.at(3), 16);
    EXPECT_EQ(EncryptedPrefs::GetClass<core::GameData>("gameData").Item_Material.at(3), 16);
    EXPECT_FALSE(game.prefs().has("Tutorial"));
    // Compares addresses: the timers must work on the array inside the new record, not on the one
    // that went away with the old record.
    EXPECT_EQ(DataStreamManager::instance->TimeBuff.data().data(), core::record().LastTime_Buff.data());
    game.frames(2);
    EXPECT_EQ(core::record().OccupationTicket, 1);
}

TEST_F(Boot, StartingInAnotherSceneBringsUpTheManagersWithTheirFirstRunThere) {
    // Must come before the scene opens. It names the scene in which a first run is allowed, and
    // its version replaces the fixture's "9.9".
    scenes::prepare_start(game.world(), "Somewhere", "1.0");
    game.open_scene("Somewhere");
    game.frames(1);
    EXPECT_EQ(managers(), 1);
    EXPECT_EQ(core::record().Skin_Ticket, 1);
    EXPECT_EQ(game.prefs().get_int("FrameSet"), 1);
    EXPECT_EQ(game.prefs().get_string("VERSION"), "1.0");

    // A reset goes to the logo, and the boot that starts over there makes the first run there.
    DataManager::instance->DeleteAllData_Debug();
    // The first run now happens in the logo, although the start had been prepared for "Somewhere".
    game.frames(1);
    EXPECT_EQ(game.world().scene_name(), "0_Logo");
    EXPECT_EQ(managers(), 1);
    EXPECT_EQ(core::record().Item_Material.at(3), 16);
    EXPECT_TRUE(EncryptedPrefs::HasKey("gameData"));
}

}  // namespace
