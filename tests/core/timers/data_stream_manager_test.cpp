// The buff and ticket timers: buffs that end, tickets that refill up to their maxima, the record's
// own buff array, and the lobby's wallet while the lobby is loaded.
#include <gtest/gtest.h>

#include <limits>

#include "core/record/data_manager.hpp"
#include "core/record/encrypted_prefs.hpp"
#include "core/record/record_world.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "core/timers/lv_manager.hpp"

namespace {

using core::TicketKind;
using core::test::CoreTest;
using core::test::RecordWorld;

// Builds the same managers for both scenes. ThisScene takes the name of the scene being opened,
// which is how the two differ. The timers are added last, after the record and the rules data.
void managers(eng::World& world) {
    auto& o = world.create("Managers");
    o.add<DataManager>().ThisScene = world.scene_name();
    o.add<DataBaseScript>();
    o.add<DataStreamManager>();
}

// Each test opens a scene through boot, changes timers or the record directly, and advances time
// by frames. Unless a step is given, 60 frames make one second.
class Timers : public CoreTest {
  protected:
    Timers() {
        game.add_scene("Boot", managers);
        game.add_scene("GamePlay", managers);
    }
    // EncryptedPrefs is reached through a static call and not through the game member, so a test
    // has to drop its state here or leave it to the next one.
    void TearDown() override {
        EncryptedPrefs::Forget();
        CoreTest::TearDown();
    }
    // One frame has already run when this returns, so a fresh record has had its first refill. The
    // reference belongs to the world just opened; after a reopen, call boot again and use the new
    // one.
    DataStreamManager& boot(const std::string& scene = "Boot") {
        game.open_scene(scene);
        game.frames(1);
        return *DataStreamManager::instance;
    }
    core::GameData& record() { return core::record(); }
    RecordWorld game;
};

// The end of a buff takes two frames: 0.01 - 0.016 leaves -0.006 with the flag still set, and the
// next frame finds the time below zero, sets it to 0 and clears the flag.
TEST_F(Timers, ABuffGoesBelowZeroThenEndsOnTheNextFrame) {
    DataStreamManager& t = boot();
    t.TimeBuff.at(0) = 0.01f;
    t.BuffBool.at(0) = true;
    game.frames(1, 0.016);
    EXPECT_NEAR(t.TimeBuff.at(0), -0.006f, 1e-6);
    EXPECT_TRUE(t.BuffBool.at(0));
    game.frames(1, 0.016);
    EXPECT_EQ(t.TimeBuff.at(0), 0);
    EXPECT_FALSE(t.BuffBool.at(0));
    EXPECT_THROW(t.TimeBuff.at(20), std::out_of_range);
}

// TimeBuff and LastTime_Buff are one array seen from two sides, so a write through either shows in
// the other. Nothing has to be copied before a save.
TEST_F(Timers, BuffTimesAreTheRecordsOwnAndResumeAtTheNextStart) {
    DataStreamManager& t = boot();
    t.TimeBuff.at(0) = 120;
    t.BuffBool.at(0) = true;
    record().LastTime_Buff.at(16) = 45;  // written through the record, seen by the timers
    EXPECT_EQ(t.TimeBuff.at(16), 45);
    EXPECT_EQ(record().LastTime_Buff.at(0), 120);
    // One second passes, so slot 0 is saved with about 119 of its 120 seconds left.
    game.frames(60);
    DataManager::instance->SaveData();

    game.reopen();
    DataStreamManager& again = boot();
    EXPECT_NEAR(again.TimeBuff.at(0), 119, 0.05);
    EXPECT_TRUE(again.BuffBool.at(0));
    EXPECT_TRUE(again.BuffBool.at(16));  // had time left, so it runs
    EXPECT_FALSE(again.BuffBool.at(1));
}

// The refill happens in the frame that boot runs. Each count goes from 0 to 1 and each countdown
// is set to its full length, 300 or 900 seconds.
TEST_F(Timers, AFreshRecordGainsOneTicketOfEachKindAndStartsEachFullRefill) {
    DataStreamManager& t = boot();
    const core::GameData& g = record();
    EXPECT_EQ(g.OccupationTicket, 1);
    EXPECT_EQ(g.DefenseTicket, 1);
    EXPECT_EQ(g.EventTicket, 1);
    EXPECT_EQ(g.RaidTicket, 1);
    EXPECT_EQ(t.Time_occupation_T, 300);
    EXPECT_EQ(t.Time_defense_T, 300);
    EXPECT_EQ(t.Time_event_T, 900);
    EXPECT_EQ(t.Time_raid_T, 900);
    EXPECT_EQ(t.max_occupation_ticket_ins, 2);
    EXPECT_EQ(t.max_raidticket_ins, 1);

    // One hunting ticket short of its maximum of 2: that timer runs; the others are full and stand.
    game.frames(60);
    EXPECT_NEAR(t.Time_occupation_T, 299, 0.05);
    EXPECT_EQ(t.Time_defense_T, 300);
    EXPECT_EQ(t.Time_raid_T, 900);
}

TEST_F(Timers, AfterATicketIsSpentTheCountdownGoesOnFromWhereItStood) {
    DataStreamManager& t = boot();
    // Raid tickets stand at 1 of 1, so this value must hold still until the ticket is taken away
    // below.
    t.Time_raid_T = 500;
    game.frames(30);
    EXPECT_EQ(t.Time_raid_T, 500);  // at the maximum
    record().RaidTicket = 0;
    game.frames(60);
    EXPECT_NEAR(t.Time_raid_T, 499, 0.05);
    EXPECT_EQ(record().RaidTicket, 0);

    // A timer already run out refills on the next frame.
    t.Time_event_T = -3;
    record().EventTicket = 0;
    game.frames(1);
    EXPECT_EQ(record().EventTicket, 1);
    EXPECT_EQ(t.Time_event_T, 900);
}

// The maximum is kept in max_raidticket_ins and not worked out each frame. Raising the ability to
// 2 changes nothing until SetTimeData_Research_data is called; then it becomes 1 + 2 = 3 and the
// countdown begins.
TEST_F(Timers, ARaisedMaximumCountsOnceTheResearchIsReadAgain) {
    DataStreamManager& t = boot();
    record().Ability_Lv.at(27) = 2;  // two more boss-raid tickets
    game.frames(10);
    EXPECT_EQ(record().RaidTicket, 1);
    t.SetTimeData_Research_data();
    EXPECT_EQ(t.max_raidticket_ins, 3);
    game.frames(1);
    EXPECT_NEAR(t.Time_raid_T, 900 - 1 / 60.0, 0.001);  // it stood while full
}

// Stands in for the lobby by registering itself as current while it lives. The destructor clears
// the pointer, so the timers never reach a lobby that is gone. Calls that change something are
// counted for the test to check.
class FakeLobby : public core::LobbyLink {
  public:
    FakeLobby() { current = this; }
    ~FakeLobby() { current = nullptr; }
    int Now_Ticket(TicketKind k) const override { return tickets[int(k)]; }
    void Plus_Ticket(TicketKind k) override { ++tickets[int(k)]; }
    void PlayerData_Save() override { ++saves; }
    void Check_Video_Btn() override { ++redraws; }
    // Indexed by TicketKind. Kind 0 alone starts short, so one refill and one save are expected.
    int tickets[4] = {0, 1, 1, 1};
    int saves = 0, redraws = 0;
};

TEST_F(Timers, InTheLobbyTicketsGoToTheWalletWhichSaves) {
    // Created before boot, because the refill under test happens in the frame that boot runs.
    FakeLobby lobby;
    DataStreamManager& t = boot("GamePlay");
    EXPECT_EQ(lobby.tickets[0], 1);
    EXPECT_EQ(lobby.saves, 1);
    EXPECT_EQ(record().OccupationTicket, 0);  // the wallet's save writes it, not the timers
    EXPECT_EQ(record().DefenseTicket, 0);     // the wallet's count is full, whatever the record says
    EXPECT_EQ(t.Time_occupation_T, 300);

    t.TimeBuff.at(1) = 0.001f;
    t.BuffBool.at(1) = true;
    // The first frame takes the buff below zero and the second ends it, so the buttons are redrawn
    // once, not once a frame.
    game.frames(2);
    EXPECT_EQ(lobby.redraws, 1);
}

// The need is 10 * level * level + 2, so -3 gives 92, the same as 3 would. Level 14654 is the last
// whose result fits an int; at 20000 the product would be over 4 billion, and the result is held
// at the int maximum.
TEST(LevelCurve, ExperienceToLeaveALevel) {
    const std::pair<int, int> cases[] = {{0, 2},
                                         {1, 12},
                                         {2, 42},
                                         {10, 1002},
                                         {100, 100002},
                                         {-3, 92},
                                         {14654, 2147397162},
                                         {20000, std::numeric_limits<int>::max()}};
    for (auto& [level, need] : cases) EXPECT_EQ(LV_Manager::Need_Exp(level), need) << level;
}

}  // namespace
