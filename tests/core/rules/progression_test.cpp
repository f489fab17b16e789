// The weapon upgrade, special options, crafting, drops and chests, zombies, quests, books, red dots
// and weapon slots.
#include <climits>

#include "core/rules/support.hpp"

namespace {

using rulestest::Rules;

TEST_F(Rules, UpgradeChanceByStarAndPlus) {
    struct Case {
        int star, plus, chance;
    };
    // Chances are out of 10,000. Below +4 the result is certain even for a star that does not
    // exist, such as 0 or 9; from +4 on an unknown star gives 0. Past +11 the plus no longer
    // matters: 1 star gives 500 at both +12 and +30.
    const Case cases[] = {
        {1, -1, 10000}, {0, 3, 10000}, {9, 0, 10000}, {1, 4, 9500}, {1, 8, 5000}, {1, 11, 1000},
        {1, 12, 500},   {1, 30, 500},  {2, 5, 8000},  {2, 10, 800}, {2, 11, 500}, {3, 6, 6000},
        {3, 11, 200},   {3, 12, 500},  {4, 7, 3000},  {4, 9, 500},  {4, 11, 50},  {5, 4, 5000},
        {5, 9, 200},    {5, 10, 70},   {5, 11, 20},   {5, 12, 20},  {0, 4, 0},    {6, 12, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db->GetWeapon_Upgrade_Persent(c.star, c.plus), c.chance) << c.star << " +" << c.plus;
}

TEST_F(Rules, TheUpgradeRollSucceedsUpToItsTotalAndIsGreatOnASecondRollOf500OrLess) {
    const bool once = false, ten = true;
    struct Case {
        bool tenfold;
        int star, plus;
        long long r, g;
        int result;
    };
    // A success roll equal to the chance still succeeds, so 200 passes and 201 fails for 5 stars
    // at +9. A roll of 0 passes even a chance of 0. The second roll cannot rescue a failed first
    // one. The tenfold roll multiplies the chance: 20 becomes 200.
    const Case cases[] = {
        {once, 1, 0, 10000, 501, 1}, {once, 1, 3, 10000, 500, 2}, {once, 5, 9, 200, 501, 1},
        {once, 5, 9, 200, 500, 2},   {once, 5, 9, 201, 0, 0},     {once, 5, 9, 0, 10000, 1},
        {ten, 5, 11, 200, 9999, 1},  {ten, 5, 11, 201, 9999, 0},  {ten, 0, 4, 0, 0, 2},
        {ten, 0, 5, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // The order matters: the first scripted value decides success, the second whether the
        // success is a great one.
        random().script({c.r, c.g});
        const int got = c.tenfold ? db->GetWeapon_Upgrade_Success_10x(c.star, c.plus)
                                  : db->GetWeapon_Upgrade_Success(c.star, c.plus);
        EXPECT_EQ(got, c.result) << c.star << " +" << c.plus << " " << c.r;
    }
}

TEST_F(Rules, UpgradeBonusesAreEachTakenOfTheChanceOnTheirOwn) {
    // 5 stars at +10: 70. Accessory 7 and jewel 54 give 4 % each: 2 + 2, not 5 of 8 % together.
    data->Accessories_Lv[7] = 1;
    data->Accessories_Lv[54] = 4;
    // Each bonus is cut to a whole number before it is added: 4 % of 70 is 2.8 and counts as 2, so
    // the total is 74. Rolls of 74 and 75 sit on either side of it.
    random().script({74, 9999, 75, 9999});
    EXPECT_EQ(db->GetWeapon_Upgrade_Success(5, 10), 1);
    EXPECT_EQ(db->GetWeapon_Upgrade_Success(5, 10), 0);
    // The ability's half percents: 1.5 % of 200 is 3; the drone and a skin set add theirs.
    data->Accessories_Lv.fill(0);
    data->Ability_Lv[24] = 3;
    RefDrone d;
    d.DR_SP_VALUE = 10;
    add(tables->refDrone, 4, d);
    // This puts drone 4 in use while its own level stays 0, so its bonus is the plain 10 %, or 20
    // of the 200.
    data->Artipact_Lv[0] = 4;
    RefSkin s;
    add(tables->refSkin, 1, s);
    set(1, {1}, 18, 5);
    data->Skin_Bool[1] = true;
    // The sum spells out the chance and its bonuses: 200 for 5 stars at +9, then ability, drone
    // and skin set, 233 in all. One more fails.
    random().script({200 + 3 + 20 + 10, 9999, 234, 9999});
    EXPECT_EQ(db->GetWeapon_Upgrade_Success(5, 9), 1);
    EXPECT_EQ(db->GetWeapon_Upgrade_Success(5, 9), 0);
    // The tenfold roll takes every bonus of ten times the chance: 2000 + 30 + 200 + 100.
    random().script({2330, 9999, 2331, 9999});
    EXPECT_EQ(db->GetWeapon_Upgrade_Success_10x(5, 9), 1);
    EXPECT_EQ(db->GetWeapon_Upgrade_Success_10x(5, 9), 0);
}

TEST_F(Rules, SpecialOptionValuesAndRecipes) {
    struct Sp {
        int code, type, chance;
    };
    // The ones digit is the type, 1 to 7, and the tens digit sets the chance: 200, 300 or 500.
    // Code 17 is type 7 at 300. Digits 0 and 8, tens above 2 and negative codes give two zeros.
    const Sp codes[] = {{0, 0, 0},    {1, 1, 200},  {7, 7, 200}, {8, 0, 0},  {10, 0, 0},
                        {11, 1, 300}, {17, 7, 300}, {18, 0, 0},  {20, 0, 0}, {21, 1, 500},
                        {27, 7, 500}, {28, 0, 0},   {31, 0, 0},  {-1, 0, 0}, {-11, 0, 0}};
    for (const Sp& c : codes)
        EXPECT_EQ(db->Get_IntArray_ValueData_Sp(c.code), (std::array<int, 2>{c.type, c.chance})) << c.code;
    struct Recipe {
        int recipe;
        std::array<int, 4> data;
    };
    // Recipes 0 to 3 climb one step at a time from 25 to 29. In the rows from 20 to 24 the first
    // number is the recipe less five and the second the recipe itself: 22 gives 17 and 22. Numbers
    // between or past the two groups give all zeros, which stands for no recipe.
    const Recipe recipes[] = {
        {0, {25, 26, 500, 10}},
        {1, {26, 27, 2'000, 10}},
        {2, {27, 28, 10'000, 10}},
        {3, {28, 29, 50'000, 10}},
        {20, {15, 20, 10'000'000, 100}},
        {22, {17, 22, 10'000'000, 100}},
        {24, {19, 24, 10'000'000, 100}},
        {4, {0, 0, 0, 0}},
        {19, {0, 0, 0, 0}},
        {25, {0, 0, 0, 0}},
        {-1, {0, 0, 0, 0}},
    };
    for (const Recipe& r : recipes) EXPECT_EQ(db->GetData_Craft_Material(r.recipe), r.data) << r.recipe;
}

TEST_F(Rules, MaterialIndexConversions) {
    // Abilities 10 to 19 map to the number less ten. Everything else gives 0, the same as ability
    // 10, so the result alone does not show whether the ability was valid.
    const std::pair<int, int> ability_material[] = {{10, 0}, {14, 4}, {15, 5}, {19, 9},
                                                    {9, 0},  {20, 0}, {-1, 0}};
    for (auto [ab, m] : ability_material)
        EXPECT_EQ(db->Get_Index_Ability_Numb_to_Material_Index(ab), m) << ab;
    // Stars 1 to 5 map to 30 to 34, and any other star falls back to 30, the index of star 1.
    for (int star = 0; star <= 6; ++star)
        EXPECT_EQ(db->Get_Material_Index_Blueprint_Star(star), star >= 1 && star <= 5 ? 29 + star : 30);
    // Here 25 to 29 give stars 1 to 5, and other materials count as star 1.
    const std::pair<int, int> stone_star[] = {{25, 1}, {27, 3}, {29, 5}, {24, 1}, {30, 1}, {0, 1}};
    for (auto [m, star] : stone_star) EXPECT_EQ(db->Get_Star_by_Material(m), star) << m;
}

TEST_F(Rules, AWeaponIsCraftableWithAllThreeMaterialsInStock) {
    RefWeapons w;
    w.W_M1_INDEX = 3, w.W_M1_NUMB = 5;
    w.W_M2_INDEX = 8, w.W_M2_NUMB = 2;
    w.W_M3_INDEX = 30, w.W_M3_NUMB = 1;
    w.W_CRAFT_PRICE = 1'000'000;
    add(tables->refWeapons, 1, w);
    data->Item_Material[3] = 5;
    data->Item_Material[8] = 2;
    // The first two materials are there in exactly the amounts needed, but the third is missing,
    // and that alone blocks the craft.
    EXPECT_FALSE(db->Check_Weapon_Craft(1));
    data->Item_Material[30] = 1;
    EXPECT_TRUE(db->Check_Weapon_Craft(1));  // gold plays no part
    // One piece short of the five needed closes it again: the stock is compared on every call.
    data->Item_Material[3] = 4;
    EXPECT_FALSE(db->Check_Weapon_Craft(1));
}

TEST_F(Rules, DropBonusesAreDividedTermByTerm) {
    // 5 % of 30 is 1.5 and counts as 1, so two such bonuses add 2. Taken together as 10 % they
    // would add 3.
    EXPECT_EQ(core::bonus_sum(30, std::array<int, 2>{5, 5}), 2);
    // The item drops while the roll is at most the chance plus its bonuses, 30 + 2 = 32.
    EXPECT_TRUE(core::item_drops(30, std::array<int, 2>{5, 5}, 32));
    EXPECT_FALSE(core::item_drops(30, std::array<int, 2>{5, 5}, 33));
    EXPECT_TRUE(core::item_drops(0, std::array<int, 1>{0}, 0));
    EXPECT_FALSE(core::item_drops(0, std::array<int, 1>{0}, 1));
    EXPECT_EQ(core::gold_with_bonuses(100, std::array<int, 2>{10, 5}, false), 115);
    // The flag adds half of the base amount, not of the raised one: 101 / 2 is 50, while half of
    // 116 would be 58.
    EXPECT_EQ(core::gold_with_bonuses(101, std::array<int, 2>{10, 5}, true), 101 + 10 + 5 + 50);
    // A sum past the int range stops at its top; one that fits is unchanged though its products are not.
    EXPECT_EQ(core::gold_with_bonuses(2'000'000'000, std::array<int, 1>{50}, false), INT_MAX);
    // The product here is 10,000,000,000, so it needs more than 32 bits before the division by 100
    // brings it back into range.
    EXPECT_EQ(core::bonus_sum(1'000'000'000, std::array<int, 1>{10}), 100'000'000);
}

TEST_F(Rules, DropBonusSetsGatherTheirSourcesInOrder) {
    RefSkin s;
    s.S_DROPITEM = 1;
    s.S_DROPGOLD = 2;
    add(tables->refSkin, 1, s);
    data->Skin_Equiped = 1;
    // With the equipped skin this makes three worn copies of skin 1, so its figures count three
    // times: 3 % items and 6 % gold.
    data->Friend_Equiped = {1, 1, 0};
    data->Ability_Lv[20] = 4;
    data->Ability_Lv[21] = 5;
    data->Accessories_Lv[8] = 1;  // 4 % gold
    data->Accessories_Lv[9] = 2;  // 8 % items
    set(1, {1}, 16, 6);
    data->Skin_Bool[1] = true;
    data->Accessories_Lv[55] = 7;  // jewel: 7 % gold
    data->Accessories_Lv[56] = 1;  // jewel: 2 % items
    data->Accessories_Lv[75] = 3;  // soulstone: 3 % items
    RefDrone d;
    d.DR_SP_VALUE = 10;
    add(tables->refDrone, 3, d);
    data->Artipact_Lv[0] = 3;
    // In order: worn skins 3, ability 5, accessory 8, skin sets 6, jewel and soulstone together 2
    // + 3 = 5, drone 10. The order is part of the result, as the arrays are compared place by
    // place.
    EXPECT_EQ(db->Battle_ItemDrop_Bonuses(), (std::array<int, 6>{3, 5, 8, 6, 5, 10}));
    // Gold uses the same places. The zeros are the skin set and the drone, which here raise items
    // only.
    EXPECT_EQ(db->Battle_Gold_Bonuses(), (std::array<int, 6>{6, 4, 4, 0, 7, 0}));
    // The lobby forms take their first three terms from the caller and do not add the worn skins
    // or abilities themselves. Accessory, sets, jewel and drone follow.
    EXPECT_EQ(db->Lobby_ItemDrop_Bonuses(11, 12, 13), (std::array<int, 7>{11, 12, 13, 8, 6, 5, 10}));
    EXPECT_EQ(db->Lobby_Gold_Bonuses(11, 12, 13), (std::array<int, 7>{11, 12, 13, 4, 0, 7, 0}));
}

TEST_F(Rules, TheLobbyChestRollAndItsGrade) {
    // The base chance is 10, and a roll equal to it still drops a chest.
    random().script({10, 11});
    EXPECT_TRUE(db->Drop_Chest_Bool());
    EXPECT_FALSE(db->Drop_Chest_Bool());
    wallet.chest_base = 15;  // a tenth of 15 %: one point
    random().script({11, 12});
    EXPECT_TRUE(db->Drop_Chest_Bool());
    EXPECT_FALSE(db->Drop_Chest_Bool());
    wallet.chest_lab = 15;  // and another, term by term
    wallet.chest = 9;       // a tenth of 9 is nothing
    // Each source is cut on its own: 15 % of 10 gives 1 twice and 9 % gives 0, so the limit is 12.
    // Added up first, the 39 % would have given 13.
    random().script({12, 13});
    EXPECT_TRUE(db->Drop_Chest_Bool());
    EXPECT_FALSE(db->Drop_Chest_Bool());
    // 101 is refused here although the upgrade rolls accept 9999: this roll is drawn on a much
    // smaller scale.
    random().script({101});
    EXPECT_THROW(db->Drop_Chest_Bool(), std::out_of_range);
    // Clears whatever the refused roll left in the script before the next table sets its own.
    random().clear_script();
    struct Grade {
        int level;
        long long roll;
        int grade;
    };
    // The roll is compared with 10, 60 and 160, each times the level plus one, and the rarest
    // grade comes first. At level 1 the limits are 20, 120 and 320, so 321 falls through to grade
    // 0. At level 99 the last limit is 16,000, so even 9999 still gives grade 1.
    const Grade grades[] = {{0, 0, 3},   {0, 10, 3},  {0, 11, 2},    {0, 60, 2},   {0, 61, 1},
                            {0, 160, 1}, {0, 161, 0}, {0, 9999, 0},  {1, 20, 3},   {1, 21, 2},
                            {1, 320, 1}, {1, 321, 0}, {99, 1000, 3}, {99, 9999, 1}};
    for (const Grade& g : grades) {
        random().script({g.roll});
        EXPECT_EQ(db->Get_Chest_Numb_By_Zombie_Lv(g.level), g.grade) << g.level << " " << g.roll;
    }
    EXPECT_EQ(db->Persent_Chest_Gem_Drop(), 500);
    // With no wallet to ask, the roll throws. The pointer is static, so it is cleared after
    // everything that needs it.
    core::WalletFacts::current = nullptr;
    EXPECT_THROW(db->Drop_Chest_Bool(), std::runtime_error);
}

class Zombies : public Rules {
  protected:
    // The table is a parameter so that ordinary kinds and bosses can be filled by the same helper.
    // The last two arguments name the kind that must be levelled first and the level it must
    // reach; by default there is no such condition.
    void zombie(core::RefTable<RefZombie>& table, int key, int hp, int buy, int upgrade, int need_numb = 0,
                int need_lv = 0) {
        RefZombie z;
        z.ITEM_HP = hp;
        z.ITEM_BUY_PRICE = buy;
        z.ITEM_UPGRADE_PRICE = upgrade;
        z.ITEM_UNLOCK_NEED_NUMB = need_numb;
        z.ITEM_UNLOCK_NEED_LV = need_lv;
        add(table, key, z);
    }
};

TEST_F(Zombies, ValuesAndPrices) {
    zombie(tables->refZombie, 1, 120, 500, 1005);
    zombie(tables->refZombie_Boss, 1, 2400, 0, 0);
    zombie(tables->refZombie, 2, 1'000'000'000, 0, 0);
    // Hit points grow by the base value per level, 120 * (level + 1). The second number is hit
    // points / 12 plus hit points / 120, each cut separately: 10 + 1 at level 0.
    EXPECT_EQ(db->GetData_Zombie_Value(1, 0), (std::array<int, 2>{120, 11}));
    EXPECT_EQ(db->GetData_Zombie_Value(1, 4), (std::array<int, 2>{600, 55}));
    EXPECT_EQ(db->GetData_Zombie_B_Value(1, 1), (std::array<int, 2>{4800, 440}));
    EXPECT_EQ(db->GetData_Zombie_Value(2, 1), (std::array<int, 2>{2'000'000'000, 166'666'666 + 16'666'666}));
    // Level 5 would need 6,000,000,000 hit points. They are capped first, and the gold is then
    // worked out from the capped figure.
    EXPECT_EQ(db->GetData_Zombie_Value(2, 5), (std::array<int, 2>{INT_MAX, INT_MAX / 12 + INT_MAX / 120}));
    // This is the plain twelfth, without the extra 1/120 that the value above includes: 1199 / 12
    // gives 99.
    EXPECT_EQ(db->Gold_By_Hp(1199), 99);
    // One for every full 1,200 hit points, so 1199 still gives nothing.
    EXPECT_EQ(db->Sliver_By_HP(1199), 0);
    EXPECT_EQ(db->Sliver_By_HP(2400), 2);
    EXPECT_EQ(db->GetData_Zombie_Buy_Price(1), 500);
    EXPECT_EQ(db->GetData_Zombie_Upgrade_Price(1), 1005);
    data->Zombie_Attract_Lv[1] = 3;
    // A tenth of the price is added per level, and it is cut before multiplying: 1005 / 10 is 100,
    // so level 3 adds 300 and not 301.
    EXPECT_EQ(db->GetData_Zombie_Upgrade_Price(1), 1005 + 3 * 100);
    EXPECT_THROW(db->GetData_Zombie_Value(3, 0), std::out_of_range);
}

TEST_F(Zombies, AKindOpensWhenItsPrerequisiteReachesItsLevel) {
    zombie(tables->refZombie, 2, 100, 0, 0, 1, 5);
    data->Zombie_Attract_Lv[1] = 4;
    // Here true does mean locked: kind 1 is at level 4 and kind 2 asks for 5. Reaching exactly 5
    // opens it.
    EXPECT_TRUE(db->Check_Zombie_Locked(2));
    data->Zombie_Attract_Lv[1] = 5;
    EXPECT_FALSE(db->Check_Zombie_Locked(2));
    // The level is enough to unlock the kind but not to show its button, which goes by ownership.
    EXPECT_FALSE(db->Check_Zombie_Btn_Unlocked(2));
    data->Zombie_Attract_Bool[1] = true;
    EXPECT_TRUE(db->Check_Zombie_Btn_Unlocked(2));
    EXPECT_FALSE(db->Check_Zombie_Btn_Unlocked(3));
    // Owning a kind shows its own button as well, and kind 3 needs no table row for that.
    data->Zombie_Attract_Bool[3] = true;
    EXPECT_TRUE(db->Check_Zombie_Btn_Unlocked(3));
}

TEST_F(Zombies, TheZombieRedDot) {
    // Every kind asks for level 0 of kind 1, so the unlock condition is met throughout and the dot
    // depends on ownership and gold.
    for (int key = 1; key <= 40; ++key) zombie(tables->refZombie, key, 100, 1000, 2000, 1, 0);
    unlocks.LV_ZOMBIEATTRACT_TAP = 3;
    data->Zombie_Attract_Lv[1] = 1;  // kind 1 is levelled: the tap rule is off
    EXPECT_FALSE(db->Check_Zombie_Unlock_Red());
    data->Zombie_Attract_Bool[4] = true;  // shows kind 5
    // Gold stops one short of the buying price. At 1000 the upgrade of kind 4, at 2000, is still
    // out of reach, so the purchase of kind 5 must be what lights the dot.
    wallet.gold = 999;
    EXPECT_FALSE(db->Check_Zombie_Unlock_Red());
    wallet.gold = 1000;
    EXPECT_TRUE(db->Check_Zombie_Unlock_Red());  // kind 5 can be bought
    data->Zombie_Attract_Bool[4] = false;
    data->Zombie_Attract_Bool[40] = true;  // owned, its upgrade 2000 at level 0; it shows no other kind
    wallet.gold = 1999;
    EXPECT_FALSE(db->Check_Zombie_Unlock_Red());
    wallet.gold = 2000;
    EXPECT_TRUE(db->Check_Zombie_Unlock_Red());
    data->Zombie_Attract_Lv[40] = db->MAX_ZOMBIE_LV;  // at the top: no upgrade
    wallet.gold = 1'000'000;
    EXPECT_FALSE(db->Check_Zombie_Unlock_Red());
    // While kind 1 is at level 0, reaching the tab's level lights it.
    data->Zombie_Attract_Lv[1] = 0;
    data->playerLevel = 2;
    EXPECT_FALSE(db->Check_Zombie_Unlock_Red());
    // The maxed kind 40 gives no reason for a dot, so this one comes from the player level
    // reaching 3.
    data->playerLevel = 3;
    EXPECT_TRUE(db->Check_Zombie_Unlock_Red());
}

TEST_F(Rules, QuestGoalsByLevel) {
    struct Case {
        int quest, level, need;
    };
    // Most goals here grow in even steps, such as 5 * (level + 1) for quest 0. Quest 3 grows with
    // the square, 10 + 20 * level * level: 90 at level 2.
    const Case cases[] = {{0, 0, 5},  {0, 2, 15}, {1, 3, 4}, {2, 1, 100}, {3, 0, 10}, {3, 2, 90}, {4, 2, 45},
                          {5, 1, 30}, {6, 1, 8},  {7, 0, 4}, {8, 1, 10},  {9, 3, 8},  {10, 1, 40}};
    for (const Case& c : cases) {
        const auto q = db->Quest_Data(c.quest, c.level);
        EXPECT_EQ(q[0], c.need) << c.quest << " at " << c.level;
        EXPECT_EQ(q[2], 5);
        EXPECT_EQ(q[4], 160 + c.quest);
    }
    // An unknown quest has a goal of 0 and a figure of 0, and the fourth field is 0 as well, which
    // for a real quest means that the goal is reached.
    EXPECT_EQ(db->Quest_Data(11, 0), (std::array<int, 5>{0, 0, 0, 0, 15}));
    EXPECT_EQ(db->Quest_Data(-1, 0), (std::array<int, 5>{0, 0, 0, 0, 15}));
    EXPECT_EQ(db->Quest_Text(3), "I163");
    EXPECT_EQ(db->Quest_Text(12), "I15");
}

TEST_F(Rules, QuestsReadTheirFiguresAndAreClaimableOnceReached) {
    // The figure is cut, not rounded: 89.9 counts as 89 and leaves the quest one short. The fourth
    // field is 1 while the goal is still ahead and 0 once it is reached.
    data->Infor_KillMonster = 89.9;
    EXPECT_EQ(db->Quest_Data(3, 2), (std::array<int, 5>{90, 89, 5, 1, 163}));
    data->Infor_KillMonster = 90;
    EXPECT_EQ(db->Quest_Data(3, 2), (std::array<int, 5>{90, 90, 5, 0, 163}));
    // Quest_Bool takes the level from QuestLv, so raising it after a claim moves the quest on to
    // its next goal.
    data->QuestLv[3] = 2;
    EXPECT_TRUE(db->Quest_Bool(3));
    data->QuestLv[3] = 3;
    EXPECT_FALSE(db->Quest_Bool(3));  // the next goal is 190
    data->Maxstageclear[0] = 200;
    // Level 19 is the last that can be claimed. At 20 the 200 cleared stages no longer matter,
    // because the quest is finished.
    data->QuestLv[0] = 19;
    EXPECT_TRUE(db->Quest_Bool(0));
    data->QuestLv[0] = 20;  // every claim taken
    EXPECT_FALSE(db->Quest_Bool(0));
    EXPECT_EQ(db->Quest_Get_Gem(0), 5);
    for (int id = 1; id <= 3; ++id) data->Skin_Book.at(std::size_t(id)) = true;
    data->Skin_Book[24] = true;  // past the last skin: not counted
    EXPECT_EQ(db->Quest_Data(6, 0)[1], 3);
    data->Score_BaseDefense = 77;
    data->Infor_ViewVideo = 20;
    data->Infor_ZombieAttract_LV10 = 2;
    EXPECT_EQ(db->Quest_Data(2, 0)[1], 77);
    EXPECT_EQ(db->Quest_Data(10, 0)[3], 0);
    EXPECT_EQ(db->Quest_Data(9, 0)[3], 0);
    // Two such zombies meet the first goal but not the second, so the same figure gives both
    // answers.
    EXPECT_EQ(db->Quest_Data(9, 1)[3], 1);
    // All its numbers are zero, so comparing figure and goal would call it reached; it has to be
    // refused all the same.
    EXPECT_FALSE(db->Quest_Bool(11));  // no such quest, nothing to claim
}

TEST_F(Rules, BookCountsAndRewards) {
    // Each book is marked at the edge of its range and just outside it. Weapons count from 1 to
    // 50, zombies up to 40 and skins from 1 to 23, so 51, 41 and skin 0 are left out.
    data->Weapon_Book[1] = data->Weapon_Book[50] = data->Weapon_Book[51] = true;
    data->Zombie_Book[40] = data->Zombie_Book[41] = true;
    data->Skin_Book[0] = data->Skin_Book[23] = true;
    EXPECT_EQ(db->Check_Book_Numb_Weapon(), 2);
    EXPECT_EQ(db->Check_Book_Numb_Zombie(), 1);
    EXPECT_EQ(db->Check_Book_Numb_Skin(), 1);
    // The reward is ten gems per star for stars 1 to 5: 3 stars give 30, while 6 and 0 give none.
    // Zombies pay a flat 10, and no row is needed for that.
    weapon(1, 3);
    weapon(2, 6);
    skin(1, 5);
    skin(2, 0);
    EXPECT_EQ(db->Get_Gem_Book_Weapon(1), 30);
    EXPECT_EQ(db->Get_Gem_Book_Weapon(2), 0);
    EXPECT_EQ(db->Get_Gem_Book_Skin(1), 50);
    EXPECT_EQ(db->Get_Gem_Book_Skin(2), 0);
    EXPECT_EQ(db->Get_Gem_Book_Zombie(7), 10);
}

TEST_F(Rules, RedDots) {
    EXPECT_FALSE(db->Check_Weapon_Book_Red());
    // Entry 199 lies far past the 50 weapons that are counted, yet it lights the dot: this check
    // covers more of the book than the count does.
    data->Weapon_Book[199] = true;
    EXPECT_TRUE(db->Check_Weapon_Book_Red());
    // Claiming the reward of the entry puts the dot out, although the entry itself stays marked.
    data->Weapon_Book_Reward[199] = true;
    EXPECT_FALSE(db->Check_Weapon_Book_Red());
    data->Zombie_Book[0] = true;  // entry 0 is not looked at
    EXPECT_FALSE(db->Check_Zombie_Book_Red());
    data->Skin_Book[5] = true;
    EXPECT_TRUE(db->Check_Skin_Book_Red());

    // Three of material 30 light nothing, while four of material 34, the blueprint index of star
    // 5, do.
    data->Item_Material[30] = 3;
    EXPECT_FALSE(db->Check_Shop_Blueprint_Red());
    data->Item_Material[34] = 4;
    EXPECT_TRUE(db->Check_Shop_Blueprint_Red());

    unlocks.LV_FRIEND_1 = 8;
    unlocks.LV_FRIEND_2 = 19;
    data->playerLevel = 7;
    EXPECT_FALSE(db->Check_Base_Mercenary_Red());
    data->playerLevel = 8;
    EXPECT_TRUE(db->Check_Base_Mercenary_Red());
    // The dot means that a friend could be unlocked but has not been. Taking the first puts it out
    // until level 19 makes the second available.
    data->Friend_Unlock[0] = true;
    EXPECT_FALSE(db->Check_Base_Mercenary_Red());
    data->playerLevel = 19;
    EXPECT_TRUE(db->Check_Base_Mercenary_Red());
}

TEST_F(Rules, WeaponSlots) {
    EXPECT_EQ(db->Max_Weapon_Inven(), 49);
    for (int i = 1; i <= 48; ++i) data->Weapon_Inven.at(std::size_t(i)) = 1;
    // The result is the first empty slot, counting from 1.
    EXPECT_EQ(db->Check_Weapon_Inven_Gloval(), 49);
    EXPECT_TRUE(db->Check_Go_Possible_BossRaid());
    data->Weapon_Inven[49] = 1;
    // Slot 50 is empty but lies past the limit of 49, so it is reported and still does not allow
    // the raid.
    EXPECT_EQ(db->Check_Weapon_Inven_Gloval(), 50);
    EXPECT_FALSE(db->Check_Go_Possible_BossRaid());
    data->Weapon_Inven.fill(1);
    data->Weapon_Inven[0] = 0;  // slot 0 is never used
    // 0 means that no slot is free. It does not point at slot 0, even though that one is empty
    // here.
    EXPECT_EQ(db->Check_Weapon_Inven_Gloval(), 0);
    EXPECT_FALSE(db->Check_Go_Possible_BossRaid());
}

}  // namespace
