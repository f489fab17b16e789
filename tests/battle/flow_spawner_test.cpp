// The spawner: waves and their bosses, the speed-scaled clock, base defense's bands, the event
// timer and chain, and stage rows that name what the battle lacks.
#include "battle/flow_support.hpp"

namespace flowtest {
namespace {

// Three uneven waves: five normals and two bosses, then one normal without a boss, then a boss
// without normals. Together they cover a full wave, a wave with no boss and a wave with no normal
// enemy.
RefStage small_stage() {
    RefStage s;
    s.STAGE_LV = 7;
    s.STAGE_BG_MAP = 3;
    s.STAGE_OBSTACLE = 2;
    s.STAGE_TERM = 2;
    s.STAGE_M1_NUM = 5, s.STAGE_B1_NUM = 2, s.STAGE_M1_INDEX = 1, s.STAGE_M1_SP_INDEX = 2,
    s.STAGE_B1_INDEX = 4;
    s.STAGE_M2_NUM = 1, s.STAGE_M2_INDEX = 3;
    s.STAGE_M3_NUM = 0, s.STAGE_B3_NUM = 1, s.STAGE_B3_INDEX = 5;
    return s;
}

using Spawner = Battle;

TEST_F(Spawner, HuntingWavesBringTheirBossesLastAndClearOnTheLastKill) {
    stage(4, small_stage());
    prefs(Mission_Manager::Mode_Hunting, 4);
    build();
    // The maxima are running totals, not wave sizes: 5 + 2 = 7, then 7 + 1 = 8, then 8 + 0 + 1 =
    // 9. The last one is also the number of kills that clears the stage.
    EXPECT_EQ(mission->W1_MAX, 7);
    EXPECT_EQ(mission->W2_MAX, 8);
    EXPECT_EQ(mission->W3_MAX, 9);
    EXPECT_EQ(mission->Max_Enemy, 9);
    EXPECT_EQ(mission->BOSS_BOOL, (std::array<bool, 3>{true, false, true}));
    // A tenth of STAGE_TERM: 2 s gives a jitter of 0.2 s either way.
    EXPECT_FLOAT_EQ(mission->Default_Term_Plus, 0.2f);
    EXPECT_TRUE(mission->OB_MAP[3]->active_self());
    EXPECT_FALSE(mission->OB_MAP[1]->active_self());
    EXPECT_TRUE(mission->OB_OBSTACLE[2]->active_self());

    // The special roll (0..100) against a chance of 0: only a roll of 0 gives the special enemy.
    mission->ENEMY_Persent_Speacial[0] = 0;
    std::vector<int> waves;
    // One call more than the nine enemies, to see what the spawner does when the waves have run
    // out. Calling Spawn_Hunting directly goes past the clock, which stands still until play().
    for (int i = 0; i < 10; ++i) {
        // Rolls of a tick: lane, then the special roll (normal enemies only), then the jitter.
        const bool normal = i < 5 || i == 7;
        // The script has to match the rolls in number and order, or a value meant for the lane
        // would be read as the special roll. Only the first enemy gets a special roll of 0 and so
        // becomes z2; the other normals roll 1 and stay normal.
        random().script(normal ? std::vector<long long>{0, i == 0 ? 0 : 1, 0} : std::vector<long long>{0, 0});
        mission->Spawn_Hunting();
        waves.push_back(mission->Now_Wave);
    }
    ASSERT_EQ(spawned.size(), 9u);
    std::vector<std::string> names;
    for (auto* e : spawned) names.push_back(e->name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"z2", "z1", "z1", "z1", "z1", "boss4", "boss4", "z3", "boss5"}));
    EXPECT_EQ(waves, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 2, 2}));
    // Both enemies rolled lane 0, so the boss offset is the only difference between their heights.
    EXPECT_EQ(spawned[5]->position().y, mission->Pos_Enemy.y + mission->Pos_Plus_Boss.y);
    EXPECT_EQ(spawned[1]->position().y, mission->Pos_Enemy.y);
    EXPECT_FALSE(mission->Start_Hunting);
    // The tenth call still raises the count although it brings nobody, so Out_Enemy ends one above
    // the nine spawned.
    EXPECT_EQ(mission->Out_Enemy, 10);
    // Number first, then the level that completes the set-up.
    EXPECT_EQ(heard.lines[0], "SET_NUMB 2");
    EXPECT_EQ(heard.lines[1], "SET_LV 7");
    EXPECT_EQ(heard.lines[10], "SET_NUMB 4");

    play();
    // Eight of the nine kills leave the battle running; the ninth reaches Max_Enemy and clears it.
    for (int k = 0; k < 8; ++k) mission->Die_Monster();
    EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Playing);
    mission->Die_Monster();
    EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Clear);
}

TEST_F(Spawner, SpecialChanceOfAHundredAlwaysGivesTheSpecialEnemy) {
    RefStage s = small_stage();
    s.STAGE_M1_SP_PERSENT = 100;
    stage(1, s);
    prefs(Mission_Manager::Mode_Hunting, 1);
    build();
    // Lane 1, special roll 100, jitter 0. 100 is the highest special roll, so a chance of 100 must
    // include the roll equal to it.
    random().script({1, 100, 0});
    mission->Spawn_Hunting();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->name(), "z2");
}

TEST_F(Spawner, ClockRunsOnlyInPlayScalesWithSpeedAndSpawnsOncePerFrame) {
    RefStage s = small_stage();
    // Enough enemies to outlast the test: the two timed runs bring at most 11 + 56 = 67, still
    // inside the first wave.
    s.STAGE_M1_NUM = 100;
    stage(1, s);
    prefs(Mission_Manager::Mode_Hunting, 1);
    build();
    run(5);  // the start screen: nothing comes
    EXPECT_EQ(mission->Out_Enemy, 0);
    play();
    mission->Player_X_Speed = 1;
    run(20.5);
    const int at_1x = mission->Out_Enemy;
    // 20.5 s holds nine full terms at the slowest (2.2 s) and eleven at the fastest (1.8 s).
    EXPECT_GE(at_1x, 9);
    EXPECT_LE(at_1x, 11);  // 2 s +- 10 % each
    mission->Player_X_Speed = 5;
    run(20.5);
    const int at_5x = mission->Out_Enemy - at_1x;
    // At speed 5 the same run is worth 102.5 s of clock: 46 terms of 2.2 s up to 56 of 1.8 s, with
    // one spare at the bottom.
    EXPECT_GE(at_5x, 45);
    EXPECT_LE(at_5x, 56);
    // A long frame (cut to a third of a second) still brings one enemy only.
    mission->Player_X_Speed = 1;
    mission->Term_Stream = 0;
    // A term this short fits into the cut frame some thirty times, so a spawner that caught up on
    // missed terms would bring a crowd.
    mission->Term_MakeZombie = 0.01f;
    const int before = mission->Out_Enemy;
    game->world().frame(1.0);
    EXPECT_EQ(mission->Out_Enemy, before + 1);
    // Paused: the clock stands.
    hud->State_Game_Hunting = GameScript_UI_Hunting::Paused;
    run(10);
    EXPECT_EQ(mission->Out_Enemy, before + 1);
}

TEST_F(Spawner, DefenseBandsFollowTheTable) {
    struct Case {
        int out, lo, hi, boss;
    };
    // Bands change after every twentieth enemy, so most are checked at an edge. They do not rise
    // steadily: 101 to 120 already has the top range 8 to 34, 121 drops back to 6 to 13, and from
    // 161 the top range stays.
    const Case cases[] = {{1, 1, 4, 1},    {20, 1, 4, 1},   {21, 2, 5, 2},   {40, 2, 5, 2},
                          {41, 3, 7, 3},   {61, 4, 9, 4},   {81, 5, 11, 5},  {100, 5, 11, 5},
                          {101, 8, 34, 8}, {120, 8, 34, 8}, {121, 6, 13, 6}, {141, 7, 19, 7},
                          {160, 7, 19, 7}, {161, 8, 34, 8}, {1000, 8, 34, 8}};
    for (const Case& c : cases) {
        const auto band = Mission_Manager::Defense_Band(c.out);
        EXPECT_EQ(band.normal_min, c.lo) << c.out;
        EXPECT_EQ(band.normal_max, c.hi) << c.out;
        EXPECT_EQ(band.boss, c.boss) << c.out;
    }
}

TEST_F(Spawner, DefenseFromTheStartBringsBossesEveryTwentyAndRaisesTheLevelAfterThem) {
    prefs(Mission_Manager::Mode_Defense, 0);
    game->prefs().set_int("DEF_LV", 0);
    game->prefs().set_int("DEF_MONNUM", 0);
    build();
    EXPECT_TRUE(mission->OB_MAP[1]->active_self());
    EXPECT_EQ(mission->Killed_Enemy, 0);
    for (int i = 0; i < 120; ++i) mission->Spawn_Defense();
    ASSERT_EQ(spawned.size(), 120u);
    // Drops the leading z to get the enemy's number. This works for normal enemies only; on a
    // boss's name std::stoi would throw.
    const int first = std::stoi(spawned[0]->name().substr(1));
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 4);
    EXPECT_EQ(heard.lines[1], "SET_LV 0");
    EXPECT_EQ(spawned[19]->name(), "boss1");
    // With two lines per enemy, the level of enemy n is at 2n - 1: 39 for the twentieth, 41 for
    // the one after it.
    EXPECT_EQ(heard.lines[39], "SET_LV 0");  // the boss keeps the old level
    EXPECT_EQ(heard.lines[41], "SET_LV 1");  // the enemy after it has the new one
    EXPECT_EQ(spawned[119]->name(), "boss8");
    // One level for each boss: 120 / 20 = 6.
    EXPECT_EQ(mission->Lv_Map, 6);
    play();
    mission->Die_Monster();
    EXPECT_EQ(mission->Killed_Enemy, 1);
    EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Playing);  // defense ends only by game over
}

TEST_F(Spawner, ResumedDefenseCountsFromTheStoredScore) {
    prefs(Mission_Manager::Mode_Defense, 0);
    game->prefs().set_int("DEF_LV", 50);
    game->prefs().set_int("DEF_MONNUM", 1000);
    build();
    EXPECT_EQ(mission->Killed_Enemy, 1000);
    for (int i = 0; i < 40; ++i) mission->Spawn_Defense();
    for (int i = 0; i < 40; ++i) {
        const std::string& name = spawned[std::size_t(i)]->name();
        // The first enemy after a stored score of 1000 is number 1001, so the bosses are 1020 and
        // 1040, at i = 19 and i = 39.
        if ((1001 + i) % 20 == 0) {
            EXPECT_EQ(name, "boss8");
        } else {
            const int n = std::stoi(name.substr(1));
            EXPECT_TRUE(n >= 8 && n <= 34) << name;
        }
    }
}

TEST_F(Spawner, EventTimerIgnoresSpeedAndTheDroneLengthensIt) {
    struct Case {
        int drone, value;
        float seconds;
    };
    bool first = true;
    // Without the drone the timer is 60 s; a DR_SP_VALUE of 50 adds half of that, 90 s.
    for (const Case c : {Case{0, 0, 60}, Case{8, 50, 90}}) {
        if (!first) {
            TearDown();
            SetUp();
            // Emptied by hand so that the second case counts only its own enemies and messages.
            spawned.clear();
            heard.lines.clear();
        }
        first = false;
        RefDrone d;
        d.DR_SP_VALUE = c.value;
        add(tables->refDrone, 8, d);
        data->Artipact_Lv.at(0) = c.drone;
        prefs(Mission_Manager::Mode_Event, 2);
        build();
        EXPECT_FLOAT_EQ(mission->Time_EventMode, c.seconds);
        EXPECT_TRUE(mission->OB_MAP[25]->active_self());
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0]->name(), "event2");
        EXPECT_TRUE(heard.lines.empty());  // event targets get no message
        play();
        mission->Player_X_Speed = 5;
        // If the timer followed the speed of 5, the 60 s would be over after 12 s and this check
        // would already see the clear.
        run(c.seconds - 1);
        EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Playing);
        run(1.5);
        EXPECT_TRUE(mission->Eventmode_End);
        EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Clear);
        mission->Build_Egg_Next(3);
        EXPECT_EQ(spawned.back()->name(), "egg3");
        EXPECT_EQ(spawned.back()->position(), mission->Pos_Enemy_BossRaid);
    }
}

TEST_F(Spawner, RaidBossComesAtOnceWithTheStageLevelAndClearsOnItsDeath) {
    RefStage_BR r;
    r.STAGE_LV = 12, r.STAGE_BOSS_INDEX = 3, r.STAGE_BG_MAP = 5, r.STAGE_GET_ALIEN = 9,
    r.STAGE_WEAPON_INDEX = 33;
    add(tables->refStage_B, 2, r);
    prefs(Mission_Manager::Mode_BossRaid, 2);
    build();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->name(), "raid3");
    // A raid boss gets its level alone, with no SET_NUMB before it as in the waves.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"SET_LV 12"}));
    EXPECT_EQ(mission->Get_Alien, 9);
    EXPECT_EQ(mission->WP_Index, 33);
    play();
    mission->Die_Monster();
    EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Clear);
}

TEST_F(Spawner, StageRowNamingWhatTheBattleLacksIsLoggedAndTheStageStillEnds) {
    RefStage s;
    s.STAGE_TERM = 1;
    s.STAGE_BG_MAP = 99;
    s.STAGE_M1_NUM = 2, s.STAGE_M1_INDEX = 77;
    stage(3, s);
    prefs(Mission_Manager::Mode_Hunting, 3);
    eng::log::allow("names map 99");
    eng::log::allow("names enemy 77");
    build();
    EXPECT_TRUE(mission->OB_MAP[0]->active_self());  // some ground all the same
    play();
    mission->Spawn_Hunting();
    mission->Spawn_Hunting();
    EXPECT_TRUE(spawned.empty());
    // No enemy came and nothing called Die_Monster here, yet the two unfilled places count towards
    // the end; otherwise the player would wait for kills that cannot happen.
    EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Clear);
}

TEST_F(Spawner, MissingStageRowIsLoggedAndNothingSpawns) {
    prefs(Mission_Manager::Mode_Hunting, 9999);
    eng::log::allow("table Stage has no row 9999");
    build();
    // Without a row the spawner never starts, so even five seconds of play bring nothing and log
    // no further kind of error.
    EXPECT_FALSE(mission->Start_Hunting);
    play();
    run(5);
    EXPECT_TRUE(spawned.empty());
    hud->togiveup();  // the way out stays open
    EXPECT_EQ(hud->State_Game_Hunting, GameScript_UI_Hunting::Over);
}

}  // namespace
}  // namespace flowtest
