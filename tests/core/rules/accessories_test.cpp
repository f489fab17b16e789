// Accessories, jewels and soulstones: their values and texts, the purchase draw and the sums.
#include "core/rules/support.hpp"

namespace {

using rulestest::Rules;

TEST_F(Rules, AccessoryDataAndTextsByNumber) {
    struct Case {
        // The kind is the first number Get_Accessories_Data returns, and the second is the value
        // at level 10, so 20 there means 2 a level.
        int n, kind, value_at_10;
        std::array<std::string, 4> texts;
    };
    // Numbers 1 to 13 and 50 to 62 are their own kind. Soulstones share the jewels' kinds but skip
    // 53: 72 maps to 52 and 73 to 54, so the offset changes from 20 to 19 there. Numbers 14 and 15
    // have neither kind nor text, although the constructor's count of 15 includes them.
    const Case cases[] = {
        {0, 0, 0, {"none", "none", "", ""}},
        {1, 1, 20, {"I211", "I74(L309)", "+", "%"}},
        {2, 2, 20, {"I212", "I74(L309)", "+", ""}},
        {3, 3, 10, {"I213", "I75(L309)", "+", "%"}},
        {4, 4, 20, {"I214", "I84(L309)", "+", "%"}},
        {6, 6, 10, {"I216", "I86(L309)", "+", "%"}},
        {7, 7, 40, {"I217", "I80", "+", "%"}},
        {10, 10, 40, {"I220", "I79", "+", "%"}},
        {11, 11, 10, {"I221", "I230(L137)", "", "%"}},
        {12, 12, 10, {"I222", "I231(L137)", "+", "%"}},
        {13, 13, 20, {"I223", "I87", "+", "%"}},
        {14, 0, 0, {"", "", "", ""}},
        {15, 0, 0, {"", "", "", ""}},
        {49, 0, 0, {"", "", "", ""}},
        {50, 50, 20, {"I245", "I74(L309)", "+", "%"}},
        {51, 51, 20, {"I246", "I74(L309)", "+", ""}},
        {52, 52, 30, {"I247", "I84(L309)", "+", "%"}},
        {53, 53, 10, {"I248", "I88(L309)", "+", ""}},
        {56, 56, 20, {"I251", "I73", "+", "%"}},
        {57, 57, 20, {"I252", "I79", "+", "%"}},
        {59, 59, 10, {"I254", "I74(L123)", "+", "%"}},
        {60, 60, 10, {"I255", "I88(L123)", "+", ""}},
        {62, 62, 10, {"I257", "I83(L333)", "+", "%"}},
        {63, 0, 0, {"", "", "", ""}},
        {69, 0, 0, {"", "", "", ""}},
        {70, 50, 10, {"I180", "I74(L309)", "+", "%"}},
        {72, 52, 10, {"I182", "I84(L309)", "+", "%"}},
        {73, 54, 10, {"I183", "I80", "+", "%"}},
        {81, 62, 10, {"I191", "I83(L333)", "+", "%"}},
        {82, 0, 0, {"", "", "", ""}},
        {-1, 0, 0, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(db->Get_Accessories_Data(c.n, 10), (std::array<int, 2>{c.kind, c.value_at_10}));
        EXPECT_EQ(db->Get_String_Accessories(c.n), c.texts);
    }
}

TEST_F(Rules, NothingOwnedGivesNoBonusAndNoFullFamily) {
    using Op = int (DataBaseScript::*)() const;
    for (Op op :
         {&DataBaseScript::Get_Data_Acc_Damage_Per, &DataBaseScript::Get_Data_Acc_SP_Per,
          &DataBaseScript::Get_Data_Manual_Damage_Per, &DataBaseScript::Get_Data_Manual_FireRate_Robot})
        EXPECT_EQ((db->*op)(), 0);
    EXPECT_FALSE(db->Check_Accessories_Max());
    EXPECT_FALSE(db->Check_Accessories_Max_Jewel());
    EXPECT_FALSE(db->Check_Accessories_Max_Soulstone());
}

TEST_F(Rules, BonusesReadTheirAccessoryOrJewelAndSoulstone) {
    using Op = int (DataBaseScript::*)() const;
    struct Case {
        Op op;
        std::vector<std::pair<int, int>> levels;  // number, level
        int bonus;
    };
    // Levels are weighted before they are added. Jewel 52 gives 3 a level and soulstone 72 gives
    // 1, so levels 10 and 7 make 30 + 7 = 37. Jewel 53 has no soulstone partner and counts alone.
    const Case cases[] = {
        {&DataBaseScript::Get_Data_Acc_WP_UPGRADE_Per, {{7, 20}}, 80},
        {&DataBaseScript::Get_Data_Acc_Damage_Plus, {{2, 3}}, 6},
        {&DataBaseScript::Get_Data_Acc_Get_Gold_Per, {{8, 2}}, 8},
        {&DataBaseScript::Get_Data_Acc_SK_COLDTIME_Per, {{11, 9}}, 9},
        {&DataBaseScript::Get_Data_Manual_Cri_Dam, {{52, 10}, {72, 7}}, 37},
        {&DataBaseScript::Get_Data_Manual_Added_Bullet_Player, {{53, 4}}, 4},
        {&DataBaseScript::Get_Data_Manual_WP_UPGRADE_Per, {{54, 3}, {73, 5}}, 8},
        {&DataBaseScript::Get_Data_Manual_DropItem_Per, {{56, 3}, {75, 5}}, 11},
        {&DataBaseScript::Get_Data_Manual_Damage_Per_Friend, {{59, 2}, {78, 1}}, 3},
        {&DataBaseScript::Get_Data_Manual_FireRate_Robot, {{62, 2}, {81, 6}}, 8},
    };
    for (const Case& c : cases) {
        // Cleared for each row, or the levels of the row before would add to this bonus.
        data->Accessories_Lv.fill(0);
        for (auto [n, lv] : c.levels) data->Accessories_Lv.at(std::size_t(n)) = lv;
        EXPECT_EQ((db->*c.op)(), c.bonus) << c.levels.front().first;
    }
}

TEST_F(Rules, APurchaseDrawsWithinTheFamilyUntilAnAccessoryBelowItsMaximum) {
    for (int n = 1; n <= 15; ++n) data->Accessories_Lv.at(std::size_t(n)) = 20;
    data->Accessories_Lv[9] = 19;
    // 3 and 15 are at level 20 and are drawn again, 9 at level 19 is taken, and the 4 must remain
    // unused, which the count of one left confirms.
    random().script({3, 15, 9, 4});
    EXPECT_EQ(db->Draw_Accessories(), 9);
    EXPECT_EQ(random().scripted_left(), 1u);
    // Without this the leftover 4 would be the next draw's first number.
    random().clear_script();
    EXPECT_EQ(db->Draw_Accessories(), 9);  // unscripted: the only one left
    // The draw covers 1..15, and 14 and 15 can come out.
    data->Accessories_Lv[15] = 0;
    random().script({15});
    EXPECT_EQ(db->Draw_Accessories(), 15);
    // The throw shows that 16 is outside the range the draw asks for, which fixes the upper end at
    // 15.
    random().script({16});
    EXPECT_THROW(db->Draw_Accessories(), std::out_of_range);
}

TEST_F(Rules, TheDrawRangesFollowTheFamilyCounts) {
    // For each family, in turn normal, jewel and soulstone: the last number a draw may give and the
    // first it may not, with the constructor's counts and then with the game's.
    const int defaults[3][2] = {{15, 16}, {59, 60}, {81, 82}};
    const int game[3][2] = {{13, 14}, {62, 63}, {81, 82}};
    auto draw = [this](int family) {
        return family == 0   ? db->Draw_Accessories()
               : family == 1 ? db->Draw_Accessories_Jewel()
                             : db->Draw_Accessories_Soulstone();
    };
    for (int pass = 0; pass < 2; ++pass) {
        // The constructor's counts must be tried first, because the game's limits stay in force
        // for the rest of the test.
        if (pass == 1) db->Set_Game_Limits();
        for (int family = 0; family < 3; ++family) {
            const int last = pass == 0 ? defaults[family][0] : game[family][0];
            const int outside = pass == 0 ? defaults[family][1] : game[family][1];
            SCOPED_TRACE(last);
            random().script({last});
            // No accessory has a level yet, so the scripted number is below its maximum and is
            // accepted at once.
            EXPECT_EQ(draw(family), last);
            random().script({outside});
            EXPECT_THROW(draw(family), std::out_of_range);
            // Empties the script after the throw, so the next family begins with only its own
            // numbers.
            random().clear_script();
        }
    }
}

TEST_F(Rules, AFullFamilyIsSeenAsFullAndItsDrawGivesItsFirstNumber) {
    // The maximum level differs by family: 20 for normal accessories, 50 for jewels and 100 for
    // soulstones.
    for (int n = 1; n <= 15; ++n) data->Accessories_Lv.at(std::size_t(n)) = 20;
    for (int n = 50; n <= 59; ++n) data->Accessories_Lv.at(std::size_t(n)) = 50;
    for (int n = 70; n <= 81; ++n) data->Accessories_Lv.at(std::size_t(n)) = 100;
    EXPECT_TRUE(db->Check_Accessories_Max());
    EXPECT_TRUE(db->Check_Accessories_Max_Jewel());
    EXPECT_TRUE(db->Check_Accessories_Max_Soulstone());
    // Drawing until something is below its maximum could never end in a full family, so that case
    // must be answered before the draw. The result is then a number already at its maximum, and a
    // caller has to ask the full-family check to tell the difference.
    EXPECT_EQ(db->Draw_Accessories(), 1);
    EXPECT_EQ(db->Draw_Accessories_Jewel(), 50);
    EXPECT_EQ(db->Draw_Accessories_Soulstone(), 70);
    // One soulstone a single level short is enough to make the family not full.
    data->Accessories_Lv[81] = 99;
    EXPECT_FALSE(db->Check_Accessories_Max_Soulstone());
    // With the game's jewel count, jewels 60..62 belong to the family too.
    db->Set_Game_Limits();
    EXPECT_FALSE(db->Check_Accessories_Max_Jewel());
    EXPECT_TRUE(db->Check_Accessories_Max());  // 14 and 15 no longer count
}

}  // namespace
