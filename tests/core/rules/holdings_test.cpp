// Skins and skin sets, skills, drones, friends and robots, bases, buff texts and the wall.
#include <climits>

#include "core/rules/support.hpp"

namespace {

// Fixture that gives each skin figures proportional to its key, so a sum shows which skins went
// into it: 80 gold can be read back as 10 + 20 + 50, skins 1, 2 and 5.
class Holdings : public rulestest::Rules {
  protected:
    void SetUp() override {
        // Overriding SetUp replaces the base one, so it has to be called by hand, and before the
        // rows are added.
        Rules::SetUp();
        for (int key = 1; key <= 6; ++key) {
            RefSkin s;
            s.S_STAR = 1;
            s.S_BULLET = key;
            s.S_ATTACK_SPEED = 10 * key;
            s.S_RELOAD = 100 * key;
            s.S_DROPITEM = key;
            s.S_DROPGOLD = 10 * key;
            s.S_GETEXP = 100 * key;
            add(tables->refSkin, key, s);
        }
    }
    // Skins are only ever added, never taken away, so a second call in the same test builds on the
    // first. An id outside the array throws through at().
    void own(std::initializer_list<int> skins) {
        for (int s : skins) data->Skin_Bool.at(std::size_t(s)) = true;
    }
    void drone(int key, int price, int value) {
        RefDrone d;
        d.DR_UPGRADE_PRICE = price;
        d.DR_SP_VALUE = value;
        add(tables->refDrone, key, d);
    }
    // The last two arguments are the opening condition: base(2, 3, 7, 1, 10) has ability 3 worth 7
    // and opens at stage 10 of mode 1.
    void base(int key, int ability, int value, int unlock_mode, int unlock_stage) {
        RefBase b;
        b.BASE_ABILITY_INDEX = ability;
        b.BASE_ABILITY_VALUE = value;
        b.BASE_UNLOCK_INDEX = unlock_mode;
        b.BASE_UNLOCK_VALUE = unlock_stage;
        add(tables->refBase, key, b);
    }
};

TEST_F(Holdings, SkinStatsAndTheSumsOfTheThreeWornSkins) {
    EXPECT_EQ(db->GetData_Skin_Added_Bullet(4), 4);
    EXPECT_EQ(db->GetData_Skin_Attack_Speed(4), 40);
    EXPECT_EQ(db->GetData_Skin_Reload_Time(4), 400);
    // The worn skins are the equipped one plus the first two friend slots, here 1, 2 and 5. Skin 6
    // in the last slot would raise the item sum from 8 to 14 if it were counted.
    data->Skin_Equiped = 1;
    data->Friend_Equiped = {2, 5, 6};  // the third friend slot is not worn
    EXPECT_EQ(db->GetData_Skin_Dropitem_All(), 1 + 2 + 5);
    EXPECT_EQ(db->GetData_Skin_Gold_All(), 10 + 20 + 50);
    EXPECT_EQ(db->GetData_Skin_Exp_All(), 100 + 200 + 500);
    EXPECT_EQ(db->GetData_Passive_All_Dropitem(), 8);
    EXPECT_EQ(db->GetData_Passive_All_Dropgold(), 80);
    EXPECT_EQ(db->GetData_Passive_All_Exp(), 800);
    // A worn slot that names a skin without a row makes the whole sum throw; it is not counted as
    // zero.
    data->Friend_Equiped[1] = 9;  // no such skin
    EXPECT_THROW(db->GetData_Passive_All_Exp(), std::out_of_range);
}

TEST_F(Holdings, CompleteSkinSetsAddTheirBonusToTheirSlot) {
    set(1, {1, 2}, 14, 5);
    set(2, {3, 0, 4}, 14, 7);  // an empty place does not count
    set(3, {5}, 16, 9);        // skin 5 is not owned
    set(4, {}, 18, 2);         // no members: complete
    set(16, {1}, 1, 50);       // past the number of sets
    // Sets 1 and 2 are now complete and both pay into slot 14, giving 5 + 7 = 12. Set 4 pays its 2
    // into slot 18 without needing a skin.
    own({1, 2, 3, 4});
    EXPECT_TRUE(db->Check_Skin_Collection_Have(1));
    EXPECT_TRUE(db->Check_Skin_Collection_Have(2));
    EXPECT_FALSE(db->Check_Skin_Collection_Have(3));
    // Comparing the whole array also shows what must stay out: the 9 of set 3 in slot 16 and the
    // 50 of set 16 in slot 1, although skin 1 is owned.
    std::array<int, 23> expected{};
    expected[14] = 12;
    expected[18] = 2;
    EXPECT_EQ(db->Get_Data_Skin_Collection_Data_All(), expected);
    EXPECT_EQ(db->GetData_SkinCL_Added_GET_GOLD_Now(), 12);
    EXPECT_EQ(db->GetData_SkinCL_Added_GET_ITEM_DROP_Now(), 0);
    EXPECT_EQ(db->GetData_SkinCL_Added_UPGRADE_PERSENT_Now(), 2);
    EXPECT_EQ(db->GetData_SkinCL_Added_Damage_Per_Now(), 0);
    // Skin 5 completes set 3, and the next call already returns its 9: the sums follow the current
    // ownership with no separate refresh.
    own({5});
    EXPECT_EQ(db->GetData_SkinCL_Added_GET_ITEM_DROP_Now(), 9);
}

TEST_F(Holdings, SkinSetSlotTexts) {
    // Each slot has three parts: a name, the sign before the number and the unit after it. Slots
    // without a text give three empty strings.
    struct Case {
        int slot;
        std::array<std::string, 3> text;
    };
    const Case cases[] = {
        {0, {"", "", ""}},
        {1, {"I74", "+", "%"}},
        {2, {"I74", "+", ""}},
        {3, {"I88", "+", ""}},
        {4, {"I83", "+", "%"}},
        {5, {"I16", "", "%"}},
        {8, {"I85", "", ""}},
        {10, {"I230", "", "%"}},
        {11, {"I231", "+", "%"}},
        {12, {"I87", "+", "%"}},
        {13, {"L352", "+", ""}},
        {15, {"I78", "+", "%"}},
        {17, {"I79", "+", "%"}},
        {18, {"I80", "+", "%"}},
        {19, {"I74(L123)", "+", "%"}},
        {20, {"I88(L123)", "+", ""}},
        {21, {"I74(L333)", "+", "%"}},
        {22, {"I83(L333)", "+", "%"}},
        {23, {"", "", ""}},
        {26, {"", "", ""}},
        {27, {"", "", ""}},
        {-1, {"", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(db->Get_String_Skin_Collection_Text(c.slot), c.text) << c.slot;
    // The parts are joined around the value with one space after the name: slot 1 with 5 becomes
    // "I74 +5%", and slot 8, with neither sign nor unit, just "I85 3".
    EXPECT_EQ(db->Get_String_Skin_Collection_Data(1, 5), "I74 +5%");
    EXPECT_EQ(db->Get_String_Skin_Collection_Data(8, 3), "I85 3");
}

TEST_F(Holdings, SkillPricesValuesAndNames) {
    struct Price {
        int level, gold;
    };
    // The rows fit the level squared times a rate that changes after 10, 20, 30 and 40: 20, 100,
    // 500, 2,500 and 10,000. Level 21 costs 441 * 500 = 220,500. The first band adds 30, so level
    // 0 is not free. Above 50 the price is 0.
    const Price prices[] = {{0, 30},          {10, 2'030},      {11, 12'100},    {20, 40'000},
                            {21, 220'500},    {30, 450'000},    {31, 2'402'500}, {40, 4'000'000},
                            {41, 16'810'000}, {50, 25'000'000}, {51, 0},         {100, 0}};
    for (const Price& p : prices) {
        data->Skill_Lv[3] = p.level;
        EXPECT_EQ(db->GetPrice_Skill_Upgrade(3), p.gold) << p.level;
    }
    const int learn[] = {50, 300, 10'000, 30'000};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(db->GetPrice_Skill_Learn(s), learn[s]);
    // Outside the four skills the price is 0, so a zero here means that there is no such skill.
    EXPECT_EQ(db->GetPrice_Skill_Learn(4), 0);
    EXPECT_EQ(db->GetPrice_Skill_Learn(-1), 0);
    // Upgrade values: the charge slots by level, the duration slots twice that, the bomb slot 100 times.
    const int per_level[] = {1, 2, 1, 2, 1, 2, 1, 100, 0};
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(db->GetData_Skill_Upgrade_Data(k, 3), 3 * per_level[k]) << k;
    // An unknown slot adds nothing, whatever the level.
    EXPECT_EQ(db->GetData_Skill_Upgrade_Data(-1, 3), 0);
    EXPECT_EQ(db->Get_String_Skill_Name(0), "I271");
    EXPECT_EQ(db->Get_String_Skill_Name(3), "I274");
    EXPECT_EQ(db->Get_String_Skill_Name(4), "");
}

TEST_F(Holdings, SkillChargeAndDurationAfterUpgradesAndBonuses) {
    // Without upgrades a skill has a charge of 2000 and a duration of 20. The bonuses below are
    // percentages of these two.
    EXPECT_EQ(db->GetData_Skill_Data_With_Upgrade(0), (std::array<float, 2>{2000, 20}));
    data->Skill_Lv[0] = 10;
    data->Skill_Lv[1] = 5;
    data->Accessories_Lv[11] = 10;
    // Sub-skill level 10 and accessory level 10 take 10 % each off the charge: 2000 - 400 = 1600.
    // The duration slot counts double, so level 5 adds 10 % of 20, which is 2.
    EXPECT_EQ(db->GetData_Skill_Data_With_Upgrade(0), (std::array<float, 2>{1600, 22}));
    // The duration bonus of accessory 12 and a skin set, on skill 1 with no upgrades.
    data->Accessories_Lv[11] = 0;
    data->Accessories_Lv[12] = 10;
    set(1, {1}, 11, 15);
    own({1});
    // Accessory 12 at level 10 adds 10 % of 20 and the set 15 %, so 2 + 3. The levels still stored
    // in slots 0 and 1 change nothing here, because they belong to skill 0.
    EXPECT_EQ(db->GetData_Skill_Data_With_Upgrade(1), (std::array<float, 2>{2000, 20 + 2 + 3}));
    // The bomb: its duration stays 1 s whatever the bonuses, its damage grows with slot 7.
    data->Skill_Lv[7] = 3;
    // Slot 6 is the bomb's charge slot: level 20 takes 20 % off 2000. Slot 7 at level 3 adds 3 *
    // 100 to the base damage of 5000.
    data->Skill_Lv[6] = 20;
    EXPECT_EQ(db->GetData_Skill_Data_With_Upgrade(3), (std::array<float, 2>{1600, 1}));
    EXPECT_EQ(db->Bomb_Default_Damage(), 5000);
    EXPECT_EQ(db->GetDamage_Skill_Bomb(), 5300);
    EXPECT_EQ(db->GetData_Skill_Data(4), (std::array<float, 2>{0, 0}));
    // An unknown skill keeps a charge of 0, so the lower limit of one shot must not be applied to
    // it.
    EXPECT_EQ(db->GetData_Skill_Data_With_Upgrade(4), (std::array<float, 2>{0, 0}));
}

// Maxed sub-skills plus cool-down accessories can take more than the whole base value off; the
// charge stops at one shot, never at zero or below.
TEST_F(Holdings, SkillChargeNeverDropsBelowOneShot) {
    struct Case {
        int sub_skill, accessory;
        float charge;
    };
    // The percentages add up before they are taken off: 50 + 49 leaves 1 % of 2000, which is 20.
    // At 100 % the formula gives 0, and the limit turns that into 1.
    const Case cases[] = {
        {50, 49, 20},  // just short of the whole value: the formula as it stands
        {50, 50, 1},   // exactly the whole value
        {50, 70, 1},   // past it: was -400
    };
    for (const auto& c : cases) {
        data->Skill_Lv[0] = c.sub_skill;
        data->Accessories_Lv[11] = c.accessory;
        EXPECT_EQ(db->GetData_Skill_Data_With_Upgrade(0)[0], c.charge) << c.accessory;
    }
}

TEST_F(Holdings, UnlockLevelsComeFromTheLobby) {
    // The level names count from one but the skill index from zero: LV_SKILL_1 answers for skill 0
    // and LV_SKILL_4 for skill 3.
    unlocks.LV_SKILL_1 = 5;
    unlocks.LV_SKILL_4 = 20;
    unlocks.LV_FRIEND_2 = 19;
    unlocks.LV_ROBOT_1 = 16;
    unlocks.LV_ROBOT_4 = 35;
    EXPECT_EQ(db->Get_Unlock_Skill_Numb(0), 5);
    EXPECT_EQ(db->Get_Unlock_Skill_Numb(3), 20);
    EXPECT_EQ(db->Get_Unlock_Skill_Numb(4), 0);
    data->playerLevel = 4;
    EXPECT_FALSE(db->Get_Unlock_Skill(0));
    // The comparison includes the level itself: 5 is enough for a skill that needs 5.
    data->playerLevel = 5;
    EXPECT_TRUE(db->Get_Unlock_Skill(0));
    // Skill 4 does not exist and stays closed although its required level reads 0. A supporter
    // that does not exist is treated the other way round below.
    EXPECT_FALSE(db->Get_Unlock_Skill(4));
    // The first argument chooses friends (0) or robots (1), the second counts from zero within
    // them. Any other pair needs level 0.
    EXPECT_EQ(db->Need_Level_Supporter(0, 1), 19);
    EXPECT_EQ(db->Need_Level_Supporter(0, 2), 0);
    EXPECT_EQ(db->Need_Level_Supporter(1, 0), 16);
    EXPECT_EQ(db->Need_Level_Supporter(1, 3), 35);
    EXPECT_EQ(db->Need_Level_Supporter(1, 4), 0);
    EXPECT_EQ(db->Need_Level_Supporter(2, 0), 0);
    EXPECT_TRUE(db->Check_Unlock_Supporter(1, 4));  // level 0 is always reached
    EXPECT_FALSE(db->Check_Unlock_Supporter(1, 0));
    // Without a lobby to ask, the lookup throws instead of reporting level 0, which would look
    // like an open skill. The pointer is static and outlives this test, so it is cleared last.
    core::UnlockLevels::current = nullptr;
    EXPECT_THROW(db->Get_Unlock_Skill_Numb(0), std::runtime_error);
}

TEST_F(Holdings, DronesPriceAndBonusOnlyWhileInUse) {
    drone(2, 40, 10);
    drone(4, 7, 3);
    EXPECT_EQ(db->Get_Price_Drone_Upgrade(2), 40);
    data->Artipact_Lv[2] = 5;
    // The price grows with the square of the level on top of the base price: 40 + 5 * 5 * 40 =
    // 1,040.
    EXPECT_EQ(db->Get_Price_Drone_Upgrade(2), 40 + 25 * 40);
    // Each level adds a tenth of the base value, and the product is divided as a whole: 10 + 10 *
    // 5 / 10 = 15.
    EXPECT_EQ(db->Get_Data_Drone_Value_by_Lv(2, 5), 15);
    EXPECT_EQ(db->Get_Data_Drone_Value_by_Lv(4, 3), 3);  // 9 / 10 adds nothing
    EXPECT_EQ(db->Get_Data_Drone_Value_Now(2), 15);
    EXPECT_EQ(db->GetData_Drone_Added_Gold_Per_Now(), 0);
    // Entry 0 is not a level: it holds the number of the drone in use. The bonus of drone 2 was 15
    // all along but counts from here on.
    data->Artipact_Lv[0] = 2;
    EXPECT_EQ(db->GetData_Drone_Added_Gold_Per_Now(), 15);
    EXPECT_EQ(db->GetData_Drone_Added_Weapon_Upgrade_Per_Now(), 0);
    EXPECT_EQ(db->GetData_Drone_Added_Dam_Per_Now(), 0);
    data->Artipact_Lv[0] = 4;
    // Drone 4 is at level 0 and still gives its base value of 3.
    EXPECT_EQ(db->GetData_Drone_Added_Weapon_Upgrade_Per_Now(), 3);
    const std::pair<int, const char*> texts[] = {{0, "None"}, {1, "L161"}, {2, "L163"}, {3, "L165"},
                                                 {4, "L355"}, {5, "L314"}, {6, "L313"}, {7, "L401"},
                                                 {8, "L402"}, {9, ""},     {-1, ""}};
    for (auto [d, text] : texts) EXPECT_EQ(db->Get_String_Dron_Infor_text(d), text) << d;
}

TEST_F(Holdings, FriendsAndRobots) {
    const int hire[] = {1'500, 50'000, 100'000, 150'000, 0};
    for (int n = 0; n <= 4; ++n) EXPECT_EQ(db->GetPrice_Mercenary_Hire(n), hire[n]) << n;
    struct Price {
        int level, count;
    };
    // The rows fit the level times 2, 4, 8 and 16 in bands of ten, with 2 added in the first:
    // level 21 costs 21 * 8 = 168. From 41 the level is squared, 41 * 41 = 1,681, and at 51 that
    // square is taken four times.
    const Price prices[] = {{0, 2},    {10, 22},  {11, 44},    {20, 80},    {21, 168},   {30, 240},
                            {31, 496}, {40, 640}, {41, 1'681}, {50, 2'500}, {51, 10'404}};
    for (const Price& p : prices) {
        data->Robot_Lv[4] = p.level;
        EXPECT_EQ(db->GetPrice_Robot_Upgrade(4), p.count) << p.level;
    }
    EXPECT_EQ(db->GetPrice_Robot_Upgrade(5), 0);
    EXPECT_EQ(db->GetPrice_Robot_Upgrade(-1), 0);
    RefRobot r;
    r.W_DAMAGE = 100;
    add(tables->refRobot, 1, r);
    r.W_DAMAGE = 1'000'000'000;
    add(tables->refRobot, 2, r);
    // Each level adds 5 % of the table damage: at level 3, 100 + 15 = 115.
    EXPECT_EQ(db->GetDamage_Robot(1, 10), 150);
    EXPECT_EQ(db->GetDamage_Robot(1, 3), 115);
    data->Robot_Lv[0] = 10;
    EXPECT_EQ(db->GetDamage_Robot_Now(0), 150);  // robot 0 is table key 1
    // The product passes 32 bits; the damage itself still fits.
    EXPECT_EQ(db->GetDamage_Robot(2, 20), 2'000'000'000);
    // Level 40 would triple the damage to 3,000,000,000, which no longer fits an int, so the
    // result stops at the top of the range and does not wrap.
    EXPECT_EQ(db->GetDamage_Robot(2, 40), INT_MAX);
}

TEST_F(Holdings, BasesOpenByTheBestStageOfTheirMode) {
    base(1, 1, 30, 0, 0);
    base(2, 3, 7, 1, 10);
    base(3, 4, 5, 3, 2);
    base(4, 2, 5, 4, 0);  // no such mode: never open
    // True means that the base is open, whatever the name suggests; a requirement of stage 0 is
    // met from the start.
    EXPECT_TRUE(db->Check_Base_Locked(1));
    EXPECT_FALSE(db->Check_Base_Locked(2));
    data->Maxstageclear[1] = 10;
    EXPECT_TRUE(db->Check_Base_Locked(2));
    EXPECT_FALSE(db->Check_Base_Locked(3));
    EXPECT_FALSE(db->Check_Base_Locked(4));
    // The text is the mode's name with the required stage in brackets. Mode 4 has no name, which
    // leaves just "(0)".
    EXPECT_EQ(db->Check_Base_Locked_String(1), "L345(0)");
    EXPECT_EQ(db->Check_Base_Locked_String(2), "L169(10)");
    EXPECT_EQ(db->Check_Base_Locked_String(3), "L103(2)");
    EXPECT_EQ(db->Check_Base_Locked_String(4), "(0)");
    const char* ability_texts[] = {"I70", "I72", "I78", "I73", "I79", ""};
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(db->Get_String_Base_Ability(k), ability_texts[k]) << k;
    EXPECT_EQ(db->Get_String_Base_Ability(-1), "");
    data->Selected_Map_Number = 2;
    // The selected base puts its value in the slot of its ability and leaves the rest at zero:
    // base 2 has ability 3, so slot 3 holds 7.
    EXPECT_EQ(db->GetData_Base_Ability(), (std::array<int, 5>{0, 0, 0, 7, 0}));
    EXPECT_EQ(db->GetData_Passive_Base_Dropitem(), 7);
    EXPECT_EQ(db->GetData_Passive_Base_Gold(), 0);
    data->Selected_Map_Number = 1;
    EXPECT_EQ(db->GetData_Passive_Base_Gold(), 30);
    EXPECT_EQ(db->GetData_Passive_Base_Chest(), 0);
    // Base 3 is still closed at this point, yet its 5 counts: the bonus depends on the selection
    // alone.
    data->Selected_Map_Number = 3;
    EXPECT_EQ(db->GetData_Passive_Base_Exp(), 5);
}

TEST_F(Holdings, BuffBoxTexts) {
    base(1, 1, 30, 0, 0);
    base(2, 1, 5, 0, 0);
    // Base 1 shows a fixed text although its ability and value are set. Base 2 has the same
    // ability and shows it with its value.
    EXPECT_EQ(db->Buff_Infor_Text_Base(1), (std::array<std::string, 2>{"I210", "I70"}));
    EXPECT_EQ(db->Buff_Infor_Text_Base(2), (std::array<std::string, 2>{"I210", "I72 +5%"}));
    const std::array<std::string, 2> buffs[] = {{"I1", "I1"},     {"I280", "I290"}, {"I281", "I292"},
                                                {"I282", "I289"}, {"I283", "I293"}, {"I284", "I294"},
                                                {"I285", "I295"}, {"I1", "I1"}};
    for (int n = 0; n <= 7; ++n) EXPECT_EQ(db->Buff_Infor_Text(n), buffs[n]) << n;
    // Numbers outside 1 to 6 all give the pair of entry 0.
    EXPECT_EQ(db->Buff_Infor_Text(-1), buffs[0]);
}

TEST_F(Holdings, TheWallHasTenHitPointsAndWhatAbilityAndSetsAdd) {
    EXPECT_EQ(db->Get_Default_Fense_Hp(), 10);
    EXPECT_EQ(db->Get_Fense_Hp(), 10);
    // Ability 40 adds one point a level and the set pays 4 into slot 13: 10 + 3 + 4 = 17.
    data->Ability_Lv[40] = 3;
    set(1, {1}, 13, 4);
    own({1});
    EXPECT_EQ(db->Get_Fense_Hp(), 17);
}

}  // namespace
