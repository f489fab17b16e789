// Draws and rolls on their thresholds, with the generator scripted; picks by star; dismantling.
#include <functional>

#include "core/rules/support.hpp"

namespace {

using rulestest::Rules;

// Two generators start from the same seed and only one is scripted. The 20 equal draws show that
// scripted values come from a queue of their own and don't advance the seeded sequence.
TEST(ScriptedRandom, GivesTheScriptedValuesInRangeThenGoesOnAsBefore) {
    eng::Random plain(5), scripted(5);
    scripted.script({3, 9});
    EXPECT_EQ(scripted.range(0, 10), 3);
    EXPECT_EQ(scripted.range(9, 10), 9);  // the last value of a half-open range
    EXPECT_EQ(scripted.scripted_left(), 0u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(scripted.range(0, 1000), plain.range(0, 1000));
    // A scripted value must fit the range asked for: 10 is just past the half-open 0..9, and -1
    // just below it. A refused value is still used up, since the last draw gets 2 and not one of
    // the two refused earlier.
    scripted.script({10});
    EXPECT_THROW(scripted.range(0, 10), std::out_of_range);
    scripted.script({-1});
    EXPECT_THROW(scripted.range(0, 10), std::out_of_range);
    scripted.script({2});
    EXPECT_EQ(scripted.range(0.f, 2.f), 2.f);  // real ranges are closed
}

// The cases pair the last roll of a star with the first roll of the next one down. The paper draw
// gives 5 stars for 0..200, 4 for 201..1000, 3 for 1001..3000, 2 for 3001..6000 and 1 from 6001
// on.
TEST_F(Rules, StarDrawsOnTheirThresholds) {
    using Draw = int (DataBaseScript::*)();
    struct Case {
        Draw draw;
        int roll, star;
    };
    const Draw paper = &DataBaseScript::Get_Star_Draw_W_Paper,
               skin = &DataBaseScript::Get_Star_Draw_Skin_Normal,
               skin_rare = &DataBaseScript::Get_Star_Draw_Skin_Rare,
               stone = &DataBaseScript::Get_Star_Draw_Stone_Normal,
               stone_rare = &DataBaseScript::Get_Star_Draw_Stone_Rare;
    const Case cases[] = {
        {paper, 0, 5},         {paper, 200, 5},       {paper, 201, 4},       {paper, 1000, 4},
        {paper, 1001, 3},      {paper, 3000, 3},      {paper, 3001, 2},      {paper, 6000, 2},
        {paper, 6001, 1},      {paper, 9999, 1},      {skin, 100, 3},        {skin, 101, 2},
        {skin, 1100, 2},       {skin, 1101, 1},       {skin_rare, 30, 4},    {skin_rare, 31, 3},
        {skin_rare, 730, 3},   {skin_rare, 731, 2},   {skin_rare, 4730, 2},  {skin_rare, 4731, 1},
        {stone, 500, 3},       {stone, 501, 2},       {stone, 3500, 2},      {stone, 3501, 1},
        {stone_rare, 50, 5},   {stone_rare, 51, 4},   {stone_rare, 350, 4},  {stone_rare, 351, 3},
        {stone_rare, 1850, 3}, {stone_rare, 1851, 2}, {stone_rare, 5850, 2}, {stone_rare, 5851, 1},
    };
    for (const Case& c : cases) {
        // One value is queued for each call, so a draw that rolled twice or not at all would put
        // every later case out of step.
        random().script({c.roll});
        EXPECT_EQ(std::invoke(c.draw, *db), c.star) << c.roll;
    }
    random().script({10000});  // the draws roll over 0..9999
    EXPECT_THROW(db->Get_Star_Draw_W_Paper(), std::out_of_range);
}

TEST_F(Rules, StoneDrawsGiveOneStoneOfTheDrawnStar) {
    // 3501 is the first one-star roll of the normal pool. The stone's key is 24 + star, so 1 star
    // gives 25, and the second number is the count.
    random().script({3501});
    EXPECT_EQ(db->Get_Stone_Draw_End(0), (std::array<int, 2>{25, 1}));
    random().script({0});
    EXPECT_EQ(db->Get_Stone_Draw_End(0), (std::array<int, 2>{27, 1}));
    random().script({0});
    EXPECT_EQ(db->Get_Stone_Draw_End(1), (std::array<int, 2>{29, 1}));
    random().script({0});
    EXPECT_EQ(db->Get_Stone_Draw_End(2), (std::array<int, 2>{25, 1}));  // another pool: 1 star, no roll
    // The 0 queued for pool 2 is still there, which proves that this pool takes no star roll.
    EXPECT_EQ(random().scripted_left(), 1u);
}

TEST_F(Rules, SkinMixesAndGreatBlueprintsOnTheirThresholds) {
    struct Case {
        // The range includes both ends and so has 101 values: with last_good 40 a one-star mix
        // succeeds on 41 of them.
        int star, last_good;  // succeeds for rolls 0..last_good of 0..100
    };
    const Case mixes[] = {{1, 40}, {2, 30}, {3, 7}, {4, 3}};
    for (const Case& c : mixes) {
        random().script({c.last_good, c.last_good + 1});
        EXPECT_TRUE(db->Get_Skin_Mix_Success(c.star)) << c.star;
        EXPECT_FALSE(db->Get_Skin_Mix_Success(c.star)) << c.star;
    }
    // Stars outside 1..4 fail even on 0, the roll that succeeds for each star in the table. The
    // calls still use up their roll: a 0 left in the queue would make the one-star mix after this
    // loop succeed.
    for (int star : {5, 0, 6}) {
        random().script({0});
        EXPECT_FALSE(db->Get_Skin_Mix_Success(star)) << star;
    }
    random().script({100});
    EXPECT_FALSE(db->Get_Skin_Mix_Success(1));  // 100 is the last roll
    const Case blueprints[] = {{1, 70}, {2, 30}, {3, 15}, {4, 6}};
    for (const Case& c : blueprints) {
        random().script({c.last_good, c.last_good + 1});
        // The first number tells success and the second is the resulting star: for star 1, roll 70
        // gives {1, 2} and roll 71 gives {0, 1}, so a failure keeps the star.
        EXPECT_EQ(db->Get_Star_Draw_Blueprint(c.star), (std::array<int, 2>{1, c.star + 1})) << c.star;
        EXPECT_EQ(db->Get_Star_Draw_Blueprint(c.star), (std::array<int, 2>{0, c.star})) << c.star;
    }
    // Star 5 has nothing above it and star 0 is no real star, so both come back unchanged even on
    // the best roll. Both rolls are used up, or the 101 queued next would not be the value that
    // throws.
    random().script({0, 0});
    EXPECT_EQ(db->Get_Star_Draw_Blueprint(5), (std::array<int, 2>{0, 5}));
    EXPECT_EQ(db->Get_Star_Draw_Blueprint(0), (std::array<int, 2>{0, 0}));
    random().script({101});
    EXPECT_THROW(db->Get_Star_Draw_Blueprint(1), std::out_of_range);
}

// Tables with known stars for the pick tests: skins 1..20 have 1 star, and weapons come ten to a
// star, so each expected key can be worked out by hand.
class Picks : public Rules {
  protected:
    void SetUp() override {
        // The base creates the tables that the loops fill, so it has to run first.
        Rules::SetUp();
        for (int key = 1; key <= 23; ++key) skin(key, key <= 20 ? 1 : key - 19);  // 21: 2, 22: 3, 23: 4 stars
        // Whole-number division: keys 1..10 give 1 star, 11 gives (11 - 1) / 10 + 1 = 2, and 50
        // gives 5.
        for (int key = 1; key <= 50; ++key) weapon(key, (key - 1) / 10 + 1);
    }
};

TEST_F(Picks, ASkinDrawRedrawsUntilTheKeyHasTheDrawnStar) {
    // After the star roll come key draws: 5 has 1 star and 21 has 2, so both are passed over, and
    // 22 is the first with 3.
    random().script({0, 5, 21, 22});  // star roll 0 of the normal pool: 3 stars
    EXPECT_EQ(db->Get_Skin_Draw_End(0), 22);
    // Scripts add to the queue: this call and the next one together queue 31, 23, 22 for a single
    // draw.
    random().script({31, 23});  // rare pool, 31: 3 stars; 23 has 4
    random().script({22});
    EXPECT_EQ(db->Get_Skin_Draw_End(1), 22);
    random().script({9, 23});  // another pool: 1 star without a star roll
    EXPECT_EQ(db->Get_Skin_Draw_End(5), 9);
    EXPECT_EQ(random().scripted_left(), 1u);
    // Drops the 23 left over, so that 24 is the first key drawn.
    random().clear_script();
    random().script({24});  // keys run 1..23
    EXPECT_THROW(db->Get_Skin_Draw_End(5), std::out_of_range);
}

TEST_F(Picks, ABlueprintPicksAWeaponOfItsStarUpToTheLastWeapon) {
    // Weapon 1 has 1 star and is redrawn. Weapon 50 is the last key and has 5 stars, so the draw
    // must reach the very end of the table.
    random().script({1, 50});
    EXPECT_EQ(db->Get_Blueprint_Draw_End_by_rare(5), 50);
    random().script({51});
    EXPECT_THROW(db->Get_Blueprint_Draw_End_by_rare(5), std::out_of_range);
}

TEST_F(Picks, APickThatFindsNoKeyOfItsStarGivesTheLastOfTenThousandDraws) {
    // No skin has 5 stars, so the pick runs through its whole budget of 10,000 draws and returns
    // the last key, 7, though that has 1 star. A caller can't rely on the star of the result when
    // the table has no match.
    std::vector<long long> keys(10'000, 5);
    keys.back() = 7;
    keys.push_back(3);  // never drawn
    random().script(keys);
    EXPECT_EQ(db->Get_Skin_Draw_End_by_rare(5), 7);
    EXPECT_EQ(random().scripted_left(), 1u);
    random().clear_script();
    const int key = db->Get_Blueprint_Draw_End_by_rare(6);  // unscripted: it still ends
    EXPECT_GE(key, 1);
    EXPECT_LE(key, 50);
}

TEST_F(Picks, AMixRedrawsAnOwnedSkinFiveTimesThenTakesIt) {
    data->Skin_Bool[22] = true;
    random().script({22, 5, 23});  // none of these has 2 stars
    // 21 has 2 stars and isn't owned, so it is taken at its first match.
    random().script({21});
    EXPECT_EQ(db->Get_Skin_Draw_End_by_rare(2), 21);
    random().clear_script();
    // Five owned matches are redrawn and the sixth is returned, so an owned skin can still come
    // out of a mix. The 1 stays in the queue.
    random().script({22, 22, 22, 22, 22, 22, 1});
    EXPECT_EQ(db->Get_Skin_Draw_End_by_rare(3), 22);  // the sixth owned match
    EXPECT_EQ(random().scripted_left(), 1u);
    random().clear_script();
    // Every owned redraw spends the same budget as a mismatch.
    std::vector<long long> keys(9'998, 5);
    // The 9,998 mismatches and two owned matches make 10,000 draws. The second 22 is returned
    // because the budget is spent, well before the sixth match, and the 4 is never drawn.
    keys.insert(keys.end(), {22, 22, 4});
    random().script(keys);
    EXPECT_EQ(db->Get_Skin_Draw_End_by_rare(3), 22);
    EXPECT_EQ(random().scripted_left(), 1u);
}

TEST_F(Rules, SpecialOptionsByTierOnTheirThresholds) {
    struct Case {
        int roll, code_roll;
    };
    // The first roll picks the tier and the second is itself the code returned: 0..250 leads to
    // codes up to 27, 251..2000 up to 17, and 2001..10000 up to 7. Unlike the star draws, 10000 is
    // a valid roll here.
    const Case cases[] = {{0, 21}, {250, 27}, {251, 11}, {2000, 17}, {2001, 1}, {10000, 7}};
    for (const Case& c : cases) {
        random().script({c.roll, c.code_roll});
        EXPECT_EQ(db->Get_Num_Sp_By_Upgrade(), c.code_roll) << c.roll;
    }
    // The tier roll is valid in each pair and the code lies just outside its tier, so it is the
    // second roll that throws.
    for (std::vector<long long> outside :
         {std::vector<long long>{250, 28}, {251, 18}, {2001, 8}, {2001, 0}}) {
        random().script(outside);
        EXPECT_THROW(db->Get_Num_Sp_By_Upgrade(), std::out_of_range) << outside[0] << " " << outside[1];
        random().clear_script();
    }
}

TEST_F(Rules, DismantlingReturnsOneStoneOrAHandful) {
    for (int star = 0; star <= 6; ++star)
        EXPECT_EQ(db->GetMat_Break_Weapon_Index(star), star >= 1 && star <= 5 ? 24 + star : 25) << star;
    // The stone follows the star, 24 + 3 = 27, and the second number is the most stones a handful
    // can give at plus 10.
    EXPECT_EQ(db->GetMat_Break_Weapon_Max(3, 10), (std::array<int, 2>{27, 25}));
    struct Case {
        int plus;
        std::vector<long long> rolls;
        int count;
    };
    // A first roll below 90 gives one stone with no second roll. From 90 on a second roll is the
    // count itself: 2..5 at plus 0, and up to 25 at plus 10.
    const Case cases[] = {
        {0, {0}, 1}, {0, {89}, 1}, {0, {90, 2}, 2}, {0, {99, 5}, 5}, {10, {90, 12}, 12}, {10, {90, 25}, 25},
    };
    for (const Case& c : cases) {
        random().script(c.rolls);
        EXPECT_EQ(db->GetMat_Break_Final(2, c.plus), (std::array<int, 2>{26, c.count})) << c.rolls[0];
    }
    // 100 is past the first roll's 0..99, while 1 and 6 lie on either side of the 2..5 allowed at
    // plus 0.
    for (std::vector<long long> outside : {std::vector<long long>{100}, {90, 1}, {90, 6}}) {
        random().script(outside);
        EXPECT_THROW(db->GetMat_Break_Final(2, 0), std::out_of_range);
        random().clear_script();
    }
}

}  // namespace
