// The far end of the balance, fought for real: a maxed player clears the last hunting stage and the
// last boss raid, a middling player does not, though it clears the stages its record says it has.
#include <gtest/gtest.h>

#include <sstream>

#include "balance/records.hpp"

namespace {

using app::RecordPreset;
using balance::fight;
using balance::kHunting;
using balance::kRaid;
using balance::last_stage;

TEST(FarEnd, MaxedClearsTheLastHuntingStage) {
    const balance::Fight f = fight(RecordPreset::Maxed, kHunting, last_stage(kHunting));
    EXPECT_TRUE(f.cleared) << f;
    EXPECT_EQ(f.recorded, last_stage(kHunting)) << f;
    EXPECT_TRUE(f.errors.empty()) << f;
}

TEST(FarEnd, MaxedClearsTheLastRaid) {
    const balance::Fight f = fight(RecordPreset::Maxed, kRaid, last_stage(kRaid));
    EXPECT_TRUE(f.cleared) << f;
    EXPECT_EQ(f.recorded, last_stage(kRaid)) << f;
    EXPECT_TRUE(f.errors.empty()) << f;
}

TEST(FarEnd, MiddlingFallsAtTheLastStages) {
    for (int mode : {kHunting, kRaid}) {
        const balance::Fight f = fight(RecordPreset::Middling, mode, last_stage(mode));
        EXPECT_TRUE(f.over) << f;
        EXPECT_LT(f.recorded, last_stage(mode)) << f;
        EXPECT_TRUE(f.errors.empty()) << f;
    }
}

// Without this a middling record broken into a weak one (no weapon, no skills) would still "fall".
TEST(FarEnd, MiddlingClearsWhatItsRecordSaysItHas) {
    const auto& t = balance::tables();
    for (int mode : {kHunting, kRaid}) {
        const int stage = mode == kRaid ? app::record_preset_cleared_raid(RecordPreset::Middling, t)
                                        : app::record_preset_cleared_hunting(RecordPreset::Middling, t);
        const balance::Fight f = fight(RecordPreset::Middling, mode, stage);
        EXPECT_TRUE(f.cleared) << f;
    }
}

// The driver's preset line is a run of set lines: later set lines win, and it goes before start.
TEST(FarEnd, PresetLineInTheDriver) {
    std::ostringstream out;
    app::Driver driver({}, out);
    const auto ok = app::parse_script(
        "preset maxed\nset gold 5\npref Tutorial 1\nstart 2_Loading\nuntil scene GamePlay within 4\n"
        "expect gold = 5\nexpect playerLevel = 100\nexpect Skill_Unlock[3] = true\n");
    EXPECT_EQ(driver.run(ok), 0) << out.str();

    for (const char* bad : {"preset strong\n", "start\npreset maxed\n", "preset\n"}) {
        std::ostringstream why;
        app::Driver d({}, why);
        EXPECT_EQ(d.run(app::parse_script(bad)), 1) << bad;
    }
    EXPECT_NE(balance::set_lines(RecordPreset::Middling).find("set playerLevel 22\n"), std::string::npos);
}

}  // namespace
