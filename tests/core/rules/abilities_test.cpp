// Limits, hero abilities, weapon damage, tickets, lobby-kill experience and the gold number text.
#include <climits>

#include "core/rules/support.hpp"

namespace {

using rulestest::Rules;

// A plain TEST without the Rules fixture, so it can look at the instance before any frame has run.
// Adding the component does not set it; the first frame does. After destroy, the test runs one
// more frame before it expects the handle to be empty.
TEST(RulesInstance, IsSetWhenTheComponentStartsAndEmptiesWithItsObject) {
    eng::World world;
    eng::Object& o = world.create("rules");
    DataBaseScript& db = o.add<DataBaseScript>();
    EXPECT_FALSE(DataBaseScript::instance);  // woken, not started
    world.frame(1.0 / 60);
    EXPECT_EQ(DataBaseScript::instance.get(), &db);
    o.destroy();
    world.frame(1.0 / 60);
    EXPECT_FALSE(DataBaseScript::instance);
}

TEST_F(Rules, LimitsStartAtTheirDefaultsAndTheGameSetsItsOwn) {
    EXPECT_EQ(db->MAX_WEAPON_INDEX, 50);
    EXPECT_EQ(db->MAX_SKIN_INDEX, 23);
    EXPECT_EQ(db->MAX_SKIN_COLLECT, 15);
    EXPECT_EQ(db->MAX_SKILL_LV, 100);
    EXPECT_EQ(db->MAX_ACCESSORIES_NUMB, 15);
    EXPECT_EQ(db->MAX_ACCESSORIES_NUMB_JEWEL, 10);
    EXPECT_EQ(db->MAX_ACCESSORIES_NUMB_SOULSTONE, 12);
    EXPECT_EQ(db->SKILL_UPGRADE_MAX_LV, 0);
    EXPECT_EQ(db->MAX_QUEST_LV, 20);
    EXPECT_EQ(db->RAID_TIME, 900);
    EXPECT_EQ(db->OCCUPATION_TIME, 300);
    // Skills drop from 100 to 50 and accessories from 15 to 13, while jewels rise from 10 to 13.
    // The draws and the full-family checks count by these limits, so a test that expects the
    // constructor's counts must not call this first.
    db->Set_Game_Limits();
    EXPECT_EQ(db->MAX_SKILL_LV, 50);
    EXPECT_EQ(db->MAX_ACCESSORIES_NUMB, 13);
    EXPECT_EQ(db->MAX_ACCESSORIES_NUMB_JEWEL, 13);
    EXPECT_EQ(db->MAX_ACCESSORIES_LV, 20);  // the rest stays
}

TEST_F(Rules, EachAbilityHasItsCurrencyMaximumValueAndAffixes) {
    struct Case {
        // Here lv is the level passed in, and value is what the ability is worth at that level.
        int n, currency, max_lv, lv;
        float value;
        const char *prefix, *suffix;
    };
    // The rows sit on the edges of the number ranges. Most abilities give 1 a level, but 0 and 2
    // give 2, 24 gives a half (7 levels make 3.5), and 6 starts at 200 and adds 100. From 10 to 19
    // the rows follow currency n + 90, so 15 needs 105. Numbers 33 to 39 and 48 to 59 are empty
    // yet keep their group's currency, while 60 and -1 have none.
    const Case cases[] = {
        {0, 0, 30, 7, 14, "+", ""},      {1, 0, 30, 7, 7, "+", "%"},      {2, 0, 200, 7, 14, "+", "%"},
        {3, 0, 30, 7, 7, "+", "%"},      {4, 2, 10, 7, 7, "+", ""},       {5, 2, 20, 7, 7, "-", "%"},
        {6, 2, 1, 0, 200, "+", "%"},     {6, 2, 1, 1, 300, "+", "%"},     {7, 1, 30, 7, 7, "+", ""},
        {8, 2, 30, 7, 7, "+", ""},       {9, 1, 200, 7, 7, "+", ""},      {10, 100, 200, 7, 7, "+", ""},
        {15, 105, 200, 7, 7, "+", ""},   {19, 109, 200, 7, 7, "+", ""},   {20, 35, 50, 7, 7, "+", "%"},
        {23, 35, 50, 7, 7, "+", "%"},    {24, 35, 50, 7, 3.5f, "+", "%"}, {25, 35, 4, 3, 3, "+", ""},
        {26, 35, 50, 7, 3.5f, "-", "%"}, {27, 35, 2, 1, 1, "+", ""},      {28, 35, 50, 7, 3.5f, "-", "%"},
        {31, 35, 2, 1, 1, "+", ""},      {32, 35, 50, 7, 3.5f, "-", "%"}, {33, 35, 0, 7, 0, "", ""},
        {39, 35, 0, 7, 0, "", ""},       {40, 39, 10, 7, 7, "+", ""},     {41, 39, 50, 7, 3.5f, "-", "%"},
        {42, 39, 50, 7, 3.5f, "+", "%"}, {43, 39, 10, 7, 7, "+", ""},     {45, 39, 10, 7, 7, "+", ""},
        {47, 39, 50, 7, 3.5f, "+", "%"}, {48, 39, 0, 7, 0, "", ""},       {59, 39, 0, 7, 0, "", ""},
        {60, 0, 0, 7, 0, "", ""},        {-1, 0, 0, 7, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(db->Get_Type_Ability_Need_Index(c.n), c.currency);
        EXPECT_EQ(db->MAXLV_OSTREL_ABILITY(c.n), c.max_lv);
        EXPECT_FLOAT_EQ(db->GetData_Ability(c.n, c.lv), c.value);
        const auto fb = db->GetData_Ability_String_FB(c.n);
        EXPECT_EQ(fb[0], c.prefix);
        EXPECT_EQ(fb[1], c.suffix);
    }
}

// For ability 7 the early rows fit 250 × level⁴ + 100: level 1 gives 350, and level 24 gives
// 331,776 × 250 + 100 = 82,944,100. From level 25 the prices are fixed steps that end at a
// thousand million. The even power also explains the row at -1,000, which overflows upwards and
// stops at INT_MAX.
TEST_F(Rules, AbilityPricesFollowTheirCurvesAtTheCurrentLevel) {
    struct Case {
        int n, level, price;
    };
    // The tiered rows fit 3 × level² + 5 up to level 10, then 5, 7, 10 and 20 times level²,
    // changing just after 10, 20, 30 and 40. So level 20 costs 5 × 400 = 2,000, and level 21 costs
    // 7 × 441 = 3,087. At level 100,000 the product is 2 × 10¹¹, far past an int, so it has to be
    // capped before it is narrowed.
    const Case cases[] = {
        // one skill point a level
        {0, 0, 1},
        {3, 29, 1},
        // the gold curve
        {7, 0, 100},
        {7, 1, 350},
        {7, 24, 82'944'100},
        {7, 25, 100'000'000},
        {7, 26, 300'000'000},
        {7, 27, 500'000'000},
        {7, 28, 700'000'000},
        {7, 29, 1'000'000'000},
        {7, 30, 1'000'000'000},
        {9, 31, 1'000'000'000},
        // tiered
        {20, 0, 5},
        {20, 10, 305},
        {20, 11, 605},
        {20, 20, 2'000},
        {20, 21, 3'087},
        {20, 30, 6'300},
        {20, 31, 9'610},
        {20, 40, 16'000},
        {20, 41, 33'620},
        {24, 49, 48'020},
        {47, 49, 48'020},
        // polynomials
        {4, 3, 110},
        {5, 2, 40},
        {6, 0, 2'000},
        {8, 2, 1'700},
        {10, 2, 90},
        {14, 2, 90},
        {15, 2, 45},
        {19, 2, 45},
        {25, 1, 1'200},
        {27, 1, 2'500},
        {31, 1, 2'500},
        {40, 2, 170},
        {41, 2, 170},
        {43, 2, 330},
        {45, 2, 330},
        // empty abilities
        {33, 5, 0},
        {39, 5, 0},
        // past the int range the price stops at its top
        {4, 20'000, INT_MAX},
        {10, 2'000, INT_MAX},
        {20, 100'000, INT_MAX},
        {7, -1'000, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ability " << c.n << " at " << c.level);
        // Cleared for each row, so only the ability under test has a level and the previous row
        // cannot affect the price.
        data->Ability_Lv.fill(0);
        data->Ability_Lv.at(std::size_t(c.n)) = c.level;
        EXPECT_EQ(db->GetData_Ability_UpgradePrice(c.n), c.price);
    }
    // These two lie just outside 0..47 and cost 0; they must be turned away before the level array
    // is indexed.
    EXPECT_EQ(db->GetData_Ability_UpgradePrice(-1), 0);
    EXPECT_EQ(db->GetData_Ability_UpgradePrice(48), 0);
}

TEST_F(Rules, WithNoAbilitiesTheHeroStandsOnItsBases) {
    EXPECT_EQ(db->GetData_Ability_CriPersent_Now(), 5);
    EXPECT_EQ(db->GetData_Ability_CriDamage_Now(), 50);
    // The same 200 that the ability table gives for number 6 at level 0, so this stat is not zero
    // for a hero who has bought nothing.
    EXPECT_EQ(db->GetData_Ability_TouchingSpeed_Now(), 200);
    EXPECT_EQ(db->Get_Divival_Damage_Now(), 0);
    EXPECT_EQ(db->Max_Occupation_Ticekt(), 2);
    EXPECT_EQ(db->Max_Raid_Ticekt(), 1);
    EXPECT_EQ(db->Max_Defense_Ticekt(), 1);
    EXPECT_EQ(db->Max_Event_Ticekt(), 1);
    EXPECT_EQ(db->Max_Occupation_Time(), 300);
    EXPECT_EQ(db->Max_Raid_Time(), 900);
    EXPECT_EQ(db->Max_Defense_Time(), 300);
    EXPECT_EQ(db->Max_Event_Time(), 900);
}

TEST_F(Rules, NamedAbilitiesReadTheirLevels) {
    // Every ability gets a different level, one more than its number, so each result shows which
    // ability was read: 21 comes from ability 20, and 12.5 is half of level 25, from ability 24.
    for (int n = 0; n < 48; ++n) data->Ability_Lv.at(std::size_t(n)) = n + 1;
    EXPECT_EQ(db->GetData_Ability_Added_Damage_Now(), 2);
    EXPECT_EQ(db->GetData_Ability_CriPersent_Now(), 2 + 5);
    EXPECT_EQ(db->GetData_Ability_CriDamage_Now(), 2 * 3 + 50);
    EXPECT_EQ(db->GetData_Ability_DoublePersent_Now(), 4);
    EXPECT_EQ(db->GetData_Ability_AddedBullet_Now(), 5);
    EXPECT_EQ(db->GetData_Ability_ReduceReload_Now(), 6);
    EXPECT_EQ(db->GetData_Ability_Added_Sp_Gold_Now(), 8);
    EXPECT_EQ(db->GetData_Ability_Added_Sp_Gem_Now(), 9);
    EXPECT_EQ(db->GetData_Ability_Getgold_sliver_Now(), 21);
    EXPECT_EQ(db->GetData_Ability_Chest_sliver_Now(), 24);
    EXPECT_FLOAT_EQ(db->GetData_Ability_W_Upgrade_sliver_Now(), 12.5f);
    EXPECT_EQ(db->GetData_Ability_Ticket_Event_sliver_Now(), 32);
    EXPECT_FLOAT_EQ(db->GetData_Ability_Ticket_Event_coldtime_sliver_Now(), 16.5f);
    EXPECT_EQ(db->GetData_Ability_FenseHp_pupple_Now(), 41);
    EXPECT_FLOAT_EQ(db->GetData_Ability_Enemy_Speed_pupple_Now(), 21);
    EXPECT_EQ(db->GetData_Ability_F_Bullet_pupple_Now(), 46);
    EXPECT_FLOAT_EQ(db->GetData_Ability_R_Firerate_pupple_Now(), 24);
    EXPECT_EQ(db->GetData_Ability_CriPersent(10), 10);  // the base belongs to the current value only
    // Divided damage is the sum of abilities 9..19: 10 + 11 + ... + 20.
    EXPECT_EQ(db->Get_Divival_Damage_Now(), 165);
    // Ability 25 stands at level 26 although its maximum is 4, so reading a value does not clamp
    // the level; the maximum has to be kept where levels are bought.
    EXPECT_EQ(db->Max_Occupation_Ticekt(), 2 + 26);
}

TEST_F(Rules, RefillTimesLoseTheWholePartOfTheirCut) {
    struct Case {
        int ability, level;
        int (DataBaseScript::*time)() const;
        int seconds;
    };
    // The cut is half a percent a level, and its fraction is dropped before it is subtracted.
    // Ability 28 at level 1 takes 4.5 from 900, which counts as 4 and leaves 896; dropping the
    // fraction from the final time instead would give 895.
    const Case cases[] = {
        {26, 1, &DataBaseScript::Max_Occupation_Time, 299},
        {26, 50, &DataBaseScript::Max_Occupation_Time, 225},
        {28, 50, &DataBaseScript::Max_Raid_Time, 675},
        {28, 1, &DataBaseScript::Max_Raid_Time, 896},
        {30, 3, &DataBaseScript::Max_Defense_Time, 296},
        {32, 7, &DataBaseScript::Max_Event_Time, 869},
    };
    // The times are called through member pointers, so each row names its own getter.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ability " << c.ability << " at " << c.level);
        data->Ability_Lv.fill(0);
        data->Ability_Lv.at(std::size_t(c.ability)) = c.level;
        EXPECT_EQ((db->*c.time)(), c.seconds);
    }
    // The last row leaves only ability 32 raised, which shortens the event time, so the raid time
    // shows its new base in full.
    db->RAID_TIME = 1000;  // a scene value
    EXPECT_EQ(db->Max_Raid_Time(), 1000);
}

TEST_F(Rules, LobbyKillExperienceFallsWithThePlayerLevel) {
    struct Case {
        int hp, level, exp;
    };
    // The rows fit whole fifties of hp times a factor for the level band, with the fraction
    // dropped. 1000 hp makes 20: times 3 at level 10 is 60, times 0.2 at level 21 is 4, and times
    // 0.04 at level 31 is 0.8, hence 0. The division must drop its fraction first, since 49 hp
    // would otherwise make 0.98 × 3 and give 2.
    const Case cases[] = {
        {49, 0, 0},
        {49, 15, 0},
        {49, 70, 0},
        {1000, 10, 60},
        {1000, 11, 20},
        {1000, 20, 20},
        {1000, 21, 4},
        {1000, 30, 4},
        {1000, 31, 0},
        {5000, 31, 4},
        {5000, 41, 1},
        {50'000, 51, 2},
        {50'000, 60, 2},
        {50'000, 61, 0},
        {100'000, 61, 1},
        // 25 × 0.04 taken in single precision rounds to exactly 1
        {1250, 31, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " hp at level " << c.level);
        data->playerLevel = c.level;
        // The product has to stay in float for the 1250 hp row: 0.04f lies slightly below 0.04, so
        // in double precision 25 times it falls just short of 1 and would be cut to 0.
        EXPECT_EQ(db->Get_Exp(c.hp), c.exp);
    }
}

TEST_F(Rules, WeaponDamageAndHeadlineStats) {
    weapon(1, 1, 12);
    // The plus level adds damage × plus / 5 in whole numbers: 36 / 5 is 7, so 12 becomes 19.
    EXPECT_EQ(db->GetDamage_Weapons(1, 3), 19);  // 12 + 36 / 5
    EXPECT_EQ(db->GetPlusDamage_Weapons(12, 3), 7);
    RefWeapons w;
    w.W_DAMAGE = 12;
    w.W_HEAD_PERSENT = 5;
    w.W_HEAD_DAMAGE = 100;
    w.W_DOUBLE_PERSENT = 7;
    add(tables->refWeapons, 2, w);
    data->Weapon_Equiped[0] = 2;
    data->Weapon_Equiped_Plus[0] = 3;
    data->Ability_Lv[0] = 4;
    data->Ability_Lv[1] = 3;
    data->Ability_Lv[2] = 10;
    data->Ability_Lv[3] = 2;
    // Each stat is the weapon's part, then the ability's, then any base: damage 19 + 4 × 2,
    // critical chance 5 + 3 + 5, critical damage 100 + 10 × 2 + 50, and double shot 7 + 2 with no
    // base.
    EXPECT_EQ(db->GetData_Now_Player_Ability(),
              (std::array<int, 4>{19 + 8, 5 + 3 + 5, 100 + 20 + 50, 7 + 2}));
    // A weapon number without a table row throws; it does not count as zero damage.
    EXPECT_THROW(db->GetDamage_Weapons(99, 0), std::out_of_range);
}

TEST_F(Rules, WeaponDamageKeepsItsValueWhereA32BitProductWouldOverflow) {
    weapon(1, 5, 300'000'000);
    EXPECT_EQ(db->GetDamage_Weapons(1, 10), 900'000'000);  // 3e9 / 5 added
    weapon(2, 5, 1'000'000'000);
    // Here the sum is the problem: 1,000,000,000 plus 2,000,000,000 passes the int range and stops
    // at its top. The added part alone still fits, as the next line shows.
    EXPECT_EQ(db->GetDamage_Weapons(2, 10), INT_MAX);
    EXPECT_EQ(db->GetPlusDamage_Weapons(1'000'000'000, 10), 2'000'000'000);
}

TEST_F(Rules, GoldNumbersAreGroupedByThrees) {
    struct Case {
        double n;
        const char* text;
    };
    // A half rounds away from zero, so 2.5 shows as 3 and not as the even 2. The sign stays
    // outside the grouping, and 1e12 shows that the number does not pass through an int.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {2.5, "3"},
        {1e12, "1,000,000,000,000"},
        // rounds to nothing: still a number on the label
        {0.4, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(db->Get_String_Number_Gold(c.n), c.text) << c.n;
}

}  // namespace
