// Fields by name, as the driver's `set` lines and record conditions use them.
#include <gtest/gtest.h>

#include "core/record/record_fields.hpp"

namespace {

using core::GameData;

TEST(RecordFields, SetAndReadByName) {
    GameData g;
    const std::pair<const char*, const char*> cases[] = {
        {"gold", "500"},      {"Item_Material[25]", "4"}, {"HVIRUS", "1E+15"},
        {"RaidTime", "0.5"},  {"Skin_Bool[199]", "true"}, {"playerName", "9Player"},
        {"UserName", "null"}, {"gem", "-2147483648"},
    };
    for (auto& [field, value] : cases) {
        core::set_field(g, field, value);
        EXPECT_EQ(core::get_field(g, field), value) << field;
    }
    EXPECT_EQ(g.Item_Material.at(25), 4);
    EXPECT_TRUE(g.Skin_Bool.at(199));
    EXPECT_EQ(core::get_field(g, "Maxstageclear"), "[0,0,0,0,0]");
}

TEST(RecordFields, WhatIsNotThereFailsByName) {
    GameData g;
    const std::pair<const char*, const char*> cases[] = {
        {"golds", "1"},               // no such field
        {"Item_Material[100]", "1"},  // past the end
        {"Item_Material[-1]", "1"},   // not an index
        {"Item_Material", "1"},       // a whole array
        {"gold[0]", "1"},             // not an array
        {"gold", "many"},             // not a number
        {"gold", "3000000000"},       // does not fit
        {"Skin_Bool[0]", "yes"},      // not a flag
    };
    for (auto& [field, value] : cases)
        EXPECT_ANY_THROW(core::set_field(g, field, value)) << field << " " << value;
    EXPECT_ANY_THROW(core::get_field(g, "nothing"));
    EXPECT_ANY_THROW(core::get_field(g, "QuestLv[100]"));
}

}  // namespace
