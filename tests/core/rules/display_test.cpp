// Display strings and colours.
#include "core/rules/support.hpp"

namespace {

using rulestest::Rules;
namespace colors = eng::colors;

// Stars 1 to 5 each have a colour of their own row, and the values on either side, 0 and 6, fall
// back to white. The streamed index names the failing star, since the loop shares one assertion.
TEST_F(Rules, StarAndMaterialColours) {
    const eng::Color stars[] = {colors::white, colors::white,   colors::green, colors::cyan,
                                colors::red,   colors::magenta, colors::white};
    for (int s = 0; s <= 6; ++s) EXPECT_EQ(db->Get_Color_Star(s), stars[s]) << s;
    // Spelling out the components pins the named constants too: had a constant changed, the table
    // above could still agree with it.
    EXPECT_EQ(db->Get_Color_Star(2), (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(db->Get_Color_Star(5), (eng::Color{1, 0, 1, 1}));
    // Up to 24, five materials in a row share a colour, and the rows give both ends of each block.
    // From 25 to 34 the same five colours instead change at each step, so 28 and 33 are both red.
    // 35 to 39 are yellow, and 40 and -1 fall back to white.
    const std::pair<int, eng::Color> materials[] = {
        {0, colors::white},    {4, colors::white},    {5, colors::green},    {9, colors::green},
        {10, colors::cyan},    {14, colors::cyan},    {15, colors::red},     {19, colors::red},
        {20, colors::magenta}, {24, colors::magenta}, {25, colors::white},   {26, colors::green},
        {27, colors::cyan},    {28, colors::red},     {29, colors::magenta}, {30, colors::white},
        {31, colors::green},   {33, colors::red},     {34, colors::magenta}, {35, colors::yellow},
        {39, colors::yellow},  {40, colors::white},   {-1, colors::white},
    };
    for (auto [m, colour] : materials) EXPECT_EQ(db->Get_Color_Material(m), colour) << m;
    EXPECT_EQ(db->Get_Color_Material(35), (eng::Color{1, 0.92f, 0.016f, 1}));
}

TEST_F(Rules, NamesOfModesDropPlacesAndWeapons) {
    const char* modes[] = {"L345", "L169", "L346", "L103", ""};
    for (int m = 0; m <= 4; ++m) EXPECT_EQ(db->Get_Text_Name_By_Mode(m), modes[m]) << m;
    EXPECT_EQ(db->Get_Text_Name_By_Mode(-1), "");
    // Places 2 to 5 reuse the mode texts in another order: place 3 is mode 2 and place 4 is mode
    // 1. A mode number therefore cannot stand in for a place number.
    const char* places[] = {"L1", "L349", "L345", "L346", "L169", "L103", "L168", "L24", "L1"};
    for (int p = 0; p <= 8; ++p) EXPECT_EQ(db->Get_String_Material_Drop_Text(p), places[p]) << p;
    // The name is found in two steps: weapon 4 holds W_NAME 31, and 31 is the key into the name
    // table. The two keys differ so that a lookup skipping the first step would fail.
    RefWeaponName name;
    name.EN = "Rivet Gun";
    add(tables->refWeaponName, 31, name);
    RefWeapons w;
    w.W_NAME = 31;
    add(tables->refWeapons, 4, w);
    EXPECT_EQ(db->GetName_Weapons(4), "Rivet Gun");
}

// A level that unlocks nothing gives three empty strings, not a shorter result, and the third text
// can be empty even when the first two are set.
TEST_F(Rules, WhatEachLevelUnlocks) {
    using Texts = std::array<std::string, 3>;
    const Texts none{"", "", ""};
    const std::pair<int, Texts> levels[] = {
        {1, {"I110", "L309", ""}},
        {2, {"I110", "I22", ""}},
        {3, none},
        {4, {"I110", "L4", ""}},
        {5, {"I110", "L86", "[I271]"}},
        {6, {"I110", "L69", "L24"}},
        {7, none},
        {8, {"I110", "L310", "[L123]"}},
        {9, {"I110", "L339", "L19"}},
        {10, {"I110", "L86", "[I272]"}},
        {11, {"I110", "L339", "[L346]"}},
        {12, {"I110", "L339", "[L103]"}},
        {13, none},
        {14, {"I110", "L339", "[L169]"}},
        {15, {"I110", "L86", "[I273]"}},
        {16, {"I110", "L310", "[L333]"}},
        {17, none},
        {18, none},
        {19, {"I110", "L310", "[L123]"}},
        {20, {"I110", "L86", "[I274]"}},
        {21, none},
        {24, none},
        {25, {"I110", "L310", "[L333]"}},
        {26, none},
        {29, none},
        {30, {"I110", "L310", "[L333]"}},
        {31, none},
        {34, none},
        {35, {"I110", "L310", "[L333]"}},
        {36, none},
        {0, none},
        {-1, none},
    };
    for (const auto& [level, texts] : levels)
        EXPECT_EQ(db->Get_Unlock_String_By_Level(level), texts) << level;
}

TEST_F(Rules, SpecialOptionTexts) {
    // The ones digit picks the text and the tens digit the suffix: 17 gives L371 for 7 and L376
    // for 1. Digits 0 and 8 name nothing and give an empty string, except that code 0 has a text
    // of its own.
    const std::pair<int, const char*> codes[] = {
        {0, "I70"},         {1, "L365(L375)"},  {7, "L371(L375)"},  {8, ""},
        {10, ""},           {11, "L365(L376)"}, {17, "L371(L376)"}, {18, ""},
        {21, "L365(L377)"}, {27, "L371(L377)"}, {28, ""},           {-1, ""},
    };
    for (auto [code, text] : codes) EXPECT_EQ(db->Get_String_Sp_By_Num(code), text) << code;
    // This lookup takes the bare type without tens, and 8 falls back to the text of 0 where the
    // code lookup above returns an empty string.
    const std::pair<int, const char*> types[] = {
        {0, "I70"}, {1, "L365"}, {4, "L368"}, {7, "L371"}, {8, "I70"}};
    for (auto [type, text] : types) EXPECT_EQ(db->Get_String_Sp_By_Num_Book(type), text) << type;
}

TEST_F(Rules, TimesPercentsAndSmallNumbers) {
    // Hours are dropped, not carried into the minutes: 3725 is 1 h 2 min 5 s and shows as 02:05. A
    // full hour reads 00:00, while zero and negative times take the shorter 0:00.
    const std::pair<int, const char*> times[] = {{0, "0:00"},     {-5, "0:00"},   {1, "00:01"},
                                                 {59, "00:59"},   {60, "01:00"},  {3599, "59:59"},
                                                 {3600, "00:00"}, {3725, "02:05"}};
    for (auto [t, text] : times) EXPECT_EQ(db->SecondToTime(t), text) << t;
    const std::pair<int, const char*> long_times[] = {
        {0, "0:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {35999, "09:59:59"}, {36000, "10:00:00"}};
    for (auto [t, text] : long_times) EXPECT_EQ(db->SecondToTime_3(t), text) << t;

    // The fraction is multiplied by 100 and held to two decimals: 0.12345 gives 12.345, expected
    // as 12.34.
    EXPECT_FLOAT_EQ(db->View_Persent_Exp(0.12345f), 12.34f);
    EXPECT_FLOAT_EQ(db->View_Persent_Exp(0.5f), 50.0f);
    // Whole percentages lose their decimals, others keep exactly two, and thousands are grouped:
    // 12.3456 is 1,234.56.
    EXPECT_EQ(db->View_Persent_Exp_String(0.5f), "50");
    EXPECT_EQ(db->View_Persent_Exp_String(0.125f), "12.50");
    EXPECT_EQ(db->View_Persent_Exp_String(12.3456f), "1,234.56");
    EXPECT_EQ(db->View_Persent_Exp_String(0), "0");

    // The result is 60 divided by the argument, cut to a whole number: 60 / 7 is 8.57 and gives 8.
    EXPECT_EQ(db->View_Number_Attackspeed(0.5f), 120);
    EXPECT_EQ(db->View_Number_Attackspeed(7.0f), 8);
    EXPECT_EQ(db->View_Number_Attackspeed(0), 0);  // no rate rather than a division by zero
    EXPECT_EQ(db->View_Number_Attackspeed(-0.5f), -120);
    // Zero gives no text at all, so a caller can append the result without showing an empty bonus.
    EXPECT_EQ(db->Get_STRING_0(0), "");
    EXPECT_EQ(db->Get_STRING_0(5), " + 5");
}

TEST_F(Rules, TheTutorialTierFollowsTheBestHuntingStage) {
    // The tier is the stage divided by five, held at 4: stage 19 gives 3, and 20 and 99 both give
    // 4.
    const std::pair<int, int> tiers[] = {{0, 0},  {4, 0},  {5, 1},  {9, 1}, {10, 2},
                                         {15, 3}, {19, 3}, {20, 4}, {99, 4}};
    for (auto [stage, tier] : tiers) {
        data->Maxstageclear[0] = stage;
        EXPECT_EQ(db->Check_Tutorial_Lock(), tier) << stage;
    }
}

}  // namespace
