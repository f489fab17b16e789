// The table loader: cell parsing, the row format, which column lands in which field, and what a
// bad or repeated row does to the rest of the load.
#include <clocale>
#include <limits>

#include "core/tables/support.hpp"

using tables_test::TablesWorld;

namespace {

// Blanks, tabs and a carriage return around the number are dropped, but all the rest of the cell
// must be one number with at most one sign. 2147483648 is one past the int maximum and throws
// instead of wrapping round.
TEST(TableCells, WholeNumbers) {
    struct Case {
        const char* cell;
        int value;
    };
    for (const Case& c : {Case{"12", 12}, Case{"-7", -7}, Case{"+3", 3}, Case{" 42\r", 42}, Case{"\t0 ", 0},
                          Case{"2147483647", std::numeric_limits<int>::max()},
                          Case{"-2147483648", std::numeric_limits<int>::min()}})
        EXPECT_EQ(core::parse_int(c.cell), c.value) << c.cell;
    for (const char* bad :
         {"", " ", "abc", "1.5", "12a", "1 2", "+-1", "++1", "+", "-", "2147483648", "0x10"})
        EXPECT_THROW(core::parse_int(bad), std::invalid_argument) << bad;
}

TEST(TableCells, DecimalNumbersReadTheSameInAnyLocale) {
    // A machine set to a comma-decimal locale must still read "1.5" as one and a half.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the text setlocale returns may be overwritten by the next call to it.
    const std::string saved = old ? old : "C";
    // When the machine lacks this locale the call changes nothing, and the checks then run under
    // the locale already set.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    struct Case {
        const char* cell;
        float value;
    };
    for (const Case& c : {Case{"1.5", 1.5f}, Case{"-0.25", -0.25f}, Case{"+2", 2.0f}, Case{"3", 3.0f},
                          Case{" 0.5\r", 0.5f}, Case{"1e2", 100.0f}, Case{".5", 0.5f}})
        EXPECT_FLOAT_EQ(core::parse_float(c.cell), c.value) << c.cell;
    // "1,5" must fail even where the comma is the decimal sign. Words for special values and hex
    // forms are refused, and 1e99 is too large for a float.
    for (const char* bad : {"", "1,5", "abc", "nan", "inf", "1e99", "1.5.2", "0x1p3"})
        EXPECT_THROW(core::parse_float(bad), std::invalid_argument) << bad;
    // The locale belongs to the whole process, so leaving it changed would reach the tests that
    // run after this one.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Each record field named in the table layout, with the column it is read from: a row whose cell
// k holds k shows which cell a field came from.
std::vector<std::string> numbered_row(int key, int cells) {
    // Cell 0 is the key and cell k holds k: numbered_row(5, 16) gives 5, 1, 2 and so on up to 15.
    // The second argument counts the key cell, so the last value is one less.
    std::vector<std::string> row{std::to_string(key)};
    for (int k = 1; k < cells; ++k) row.push_back(std::to_string(k));
    return row;
}

// The rows go straight to the manager's add methods, with no file and no world. When a column is
// added or moved, a field that reads the wrong cell shows that cell's number in the failure.
TEST(TableColumns, FieldsComeFromTheirColumns) {
    DataTableManager t;
    t.AddDictionaryRefZombie(numbered_row(5, 16));
    const RefZombie& z = t.refZombie.at(5);
    EXPECT_EQ(z.ITEM_NAME, "1");
    EXPECT_EQ(z.ITEM_UNLOCK, "2");
    EXPECT_FLOAT_EQ(z.ITEM_ATSPEED, 4);
    EXPECT_FLOAT_EQ(z.ITEM_MOVESPEED, 5);
    EXPECT_EQ(z.ITEM_HP, 6);
    EXPECT_EQ(z.ITEM_UPGRADE_PRICE, 8);
    // The fields checked aren't all neighbours: cell 9 isn't looked at here, so a mix-up there
    // would pass this test.
    EXPECT_EQ(z.ITEM_UNLOCK_NEED_NUMB, 10);
    EXPECT_EQ(z.ITEM_DROP_PERSENT_2, 15);

    t.AddDictionaryRefWeapons(numbered_row(1, 23));
    const RefWeapons& w = t.refWeapons.at(1);
    EXPECT_EQ(w.W_NAME, 1);
    EXPECT_FLOAT_EQ(w.W_AT_SPEED, 6);
    EXPECT_FLOAT_EQ(w.W_RELOADTIME, 7);
    EXPECT_EQ(w.W_DOUBLE_PERSENT, 11);
    EXPECT_EQ(w.W_M1_INDEX, 14);
    EXPECT_EQ(w.W_M3_NUMB, 19);
    EXPECT_EQ(w.W_CRAFT_PRICE, 20);
    EXPECT_FLOAT_EQ(w.W_BULLET_X_POS, 21);
    EXPECT_EQ(w.W_BULLET_EMPTY_INDEX, 22);

    t.AddDictionaryRefRobot(numbered_row(1, 23));
    EXPECT_EQ(t.refRobot.at(1).W_GUNFIRE_HEAD_INDEX, 21);
    EXPECT_EQ(t.refRobot.at(1).W_BULLET_EMPTY_INDEX, 22);

    t.AddDictionaryRefSkin(numbered_row(1, 13));
    EXPECT_EQ(t.refSkin.at(1).S_NAME, 2);
    EXPECT_EQ(t.refSkin.at(1).S_GETEXP, 9);
    EXPECT_EQ(t.refSkin.at(1).S_SP_VALUE, 11);

    t.AddDictionaryRefSkinCollect(numbered_row(1, 12));
    // The first and last member columns fix the run: six members in cells 3..8.
    EXPECT_EQ(t.refSkinCollect.at(1).S_SCO_S1, 3);
    EXPECT_EQ(t.refSkinCollect.at(1).S_SCO_S6, 8);
    EXPECT_EQ(t.refSkinCollect.at(1).S_SCO_SP_VALUE, 10);

    t.AddDictionaryRefMaterial(numbered_row(1, 8));
    EXPECT_EQ(t.refMaterial.at(1).S_STAR, 3);
    EXPECT_EQ(t.refMaterial.at(1).S_DROP_4, 7);

    t.AddDictionaryRefDrone(numbered_row(1, 9));
    EXPECT_EQ(t.refDrone.at(1).DR_BUY_TYPE, 4);
    EXPECT_EQ(t.refDrone.at(1).DR_SP_VALUE, 8);

    t.AddDictionaryRefBase(numbered_row(1, 10));
    EXPECT_EQ(t.refBase.at(1).INT_BASE_NAME, 2);
    EXPECT_EQ(t.refBase.at(1).BASE_ABILITY_INDEX, 4);
    EXPECT_EQ(t.refBase.at(1).BASE_BUY_VALUE, 9);

    t.AddDictionaryRefStage(numbered_row(3, 31));
    const RefStage& s = t.refStage.at(3);
    EXPECT_EQ(s.STAGE_LV, 2);
    // Cells 5 and 6 are where the index columns end and the number columns begin, so a shift by
    // one shows here. The same holds for 14 and 15 further down.
    EXPECT_EQ(s.STAGE_B3_INDEX, 5);
    EXPECT_EQ(s.STAGE_B1_NUM, 6);
    EXPECT_EQ(s.STAGE_M1_INDEX, 9);
    EXPECT_EQ(s.STAGE_M3_SP_INDEX, 14);
    EXPECT_EQ(s.STAGE_M1_NUM, 15);
    EXPECT_EQ(s.STAGE_M3_SP_PERSENT, 20);
    EXPECT_FLOAT_EQ(s.STAGE_TERM, 21);
    EXPECT_EQ(s.STAGE_BG_MAP, 22);
    EXPECT_EQ(s.STAGE_GET_EXP, 28);
    EXPECT_EQ(s.STAGE_SP_PERSENT, 30);

    t.AddDictionaryRefStage_B(numbered_row(2, 14));
    // The raid stages have a layout of their own with 14 cells, so the column numbers of the
    // hunting stages don't carry over.
    const RefStage_BR& b = t.refStage_B.at(2);
    EXPECT_EQ(b.STAGE_BOSS_INDEX, 3);
    EXPECT_EQ(b.STAGE_MAT_INDEX, 7);
    EXPECT_EQ(b.STAGE_WEAPON_PERSENT, 10);
    EXPECT_EQ(b.STAGE_GET_ALIEN, 11);
    EXPECT_EQ(b.STAGE_ETC_PERSENT, 13);

    t.AddDictionaryRefLanguage(numbered_row(9, 11));
    EXPECT_EQ(t.refLanguage.at(9).EN, "1");
    EXPECT_EQ(t.refLanguage.at(9).TI, "5");
    // The last of the 11 cells. A row needs all of them, even when most languages are empty.
    EXPECT_EQ(t.refLanguage.at(9).GE, "10");
}

TEST(TableColumns, RowsNeedEveryColumnAndIgnoreExtraOnes) {
    DataTableManager t;
    // The row is refused before anything is stored, so the table stays empty and holds no
    // half-filled record.
    EXPECT_THROW(t.AddDictionaryRefMaterial(numbered_row(1, 7)), std::invalid_argument);  // one cell short
    EXPECT_TRUE(t.refMaterial.empty());
    auto longer = numbered_row(1, 8);
    // Extra cells are not parsed at all: this text would throw if it were read as a number.
    longer.push_back("not a number, and never read");
    t.AddDictionaryRefMaterial(longer);
    EXPECT_EQ(t.refMaterial.at(1).S_DROP_4, 7);
    EXPECT_THROW(t.refMaterial.at(2), std::out_of_range);
    // Adding a key twice throws and does not overwrite, which is why a table has to be cleared
    // before it is loaded again.
    EXPECT_THROW(t.AddDictionaryRefMaterial(numbered_row(1, 8)), std::invalid_argument);  // repeated key
}

class TableText : public TablesWorld {
  protected:
    DataTableManager t;
    // Runs the real text loader with the add method as its row callback. What that method throws
    // for a bad row ends up in the result's skipped count, and the loading goes on.
    RUKUtils::Result load(std::string_view text) {
        return RUKUtils::CSVLoad_Text(
            text, [this](const auto& row) { t.AddDictionaryRefMaterial(row); }, "Material");
    }
};

TEST_F(TableText, LineEndingsHeaderAndTheLastLine) {
    struct Case {
        const char* what;
        const char* text;
        int rows;
    };
    // The first line is dropped whatever it says, and a line break at the very end doesn't count
    // as an empty row. Empty text gives no rows and no skipped ones.
    const Case cases[] = {
        {"header only", "key,a,b,c,d,e,f,g", 0},
        {"nothing at all", "", 0},
        {"line feeds", "h\n1,n,2,3,4,5,6,7\n2,n,2,3,4,5,6,7", 2},
        {"a line feed after the last row", "h\n1,n,2,3,4,5,6,7\n", 1},
        {"carriage returns", "h\r\n1,n,2,3,4,5,6,7\r\n2,name,2,3,4,5,6,7\r\n", 2},
    };
    for (const Case& c : cases) {
        // The cases use the same keys, so rows left from the case before would be refused as
        // repeats.
        t.refMaterial.clear();
        const auto r = load(c.text);
        EXPECT_EQ(r.rows, c.rows) << c.what;
        EXPECT_EQ(r.skipped, 0) << c.what;
        EXPECT_EQ(int(t.refMaterial.size()), c.rows) << c.what;
    }
    // The carriage return is no part of the last cell, a text cell included.
    EXPECT_EQ(t.refMaterial.at(2).S_DROP_4, 7);
    // Eight empty cells stand between "Hi" in cell 1 and "Hallo" in cell 10, so empty text cells
    // are accepted. "Hallo" must come out without the carriage return that follows it.
    RUKUtils::CSVLoad_Text("h\r\n5,Hi,,,,,,,,,Hallo\r\n",
                           [this](const auto& row) { t.AddDictionaryRefLanguage(row); });
    EXPECT_EQ(t.refLanguage.at(5).GE, "Hallo");
}

TEST_F(TableText, ABadRowIsSkippedWithItsLineAndTheRestLoads) {
    eng::log::allow("table Material line 3");
    eng::log::allow("table Material line 4");
    eng::log::allow("table Material line 5");
    eng::log::allow("table Material line 7");
    const auto r = load(
        "h\n"
        "1,a,2,3,4,5,6,7\n"
        "x,b,2,3,4,5,6,7\n"    // line 3: key not a number
        "2,c,2,3,abc,5,6,7\n"  // line 4: a number cell that is text
        "\n"                   // line 5: an empty line within the table
        "3,d,2,3,4,5,6,7\n"
        "1,e,9,9,9,9,9,9\n"  // line 7: the key repeats
        "4,f,2,3,4,5,6");    // line 8: a cell short
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(r.skipped, 5);
    EXPECT_EQ(t.refMaterial.size(), 2u);
    EXPECT_EQ(t.refMaterial.at(1).S_NAME_STRING, "a");  // the first of a repeated key stands
    EXPECT_TRUE(t.refMaterial.contains(3));
    auto errors = eng::log::unexpected_errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("table Material line 8"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("7 cells where 8 are needed"), std::string::npos) << errors[0];
    // The error was wanted and has been checked, so it is cleared from the list of unexpected
    // ones.
    eng::log::reset_errors();
}

// The manager as the boot scene runs it: every table from its file when it starts.
TEST_F(TablesWorld, StartLoadsEveryTableAndGoesOnPastBadRowsAndMissingFiles) {
    // Row 3 holds a comma inside its English text, which would shift every language after it.
    write_table("Language", tables_test::text_table({{1, {"Hello"}}, {2, {"Bye"}}, {3, {"Run, hide"}}}));
    write_table("Zombie",
                "h\n1,z,u,1,1.5,0.8,100,10,20,0,0,0,25,100,0,0\nbad\n2,z,u,1,1,1,200,10,20,0,1,3,0,0,0,0");
    write_table("Weapons", "h\n1,1,1,1,10,30,0.5,1.5,0,5,150,3,1,1,0,0,0,0,0,0,100,0.3,1\n");
    write_table("Stage", "h\n1,s,1,1,2,3,0,0,1,1,2,3,4,5,6,10,20,5,0,0,0,2.5,1,1,1,0,0,100,10,0,0");
    write_table("Stage_B", "h\n1,b,1,1,1,1,1,25,100,3,500,10,0,0");
    eng::log::allow("table Zombie line 3");
    eng::log::allow("table Language line 4");
    eng::log::allow("cannot read");  // the tables this fixture leaves out

    DataTableManager& t = add_tables();
    // The manager is reachable through Instance as soon as it is added, before the first frame has
    // loaded any table.
    EXPECT_EQ(DataTableManager::Instance.get(), &t);
    frame();
    EXPECT_FALSE(t.Down_By_Server);
    EXPECT_EQ(t.refLanguage.size(), 2u);
    EXPECT_EQ(t.refZombie.size(), 2u);
    EXPECT_FLOAT_EQ(t.refZombie.at(1).ITEM_ATSPEED, 1.5f);
    EXPECT_EQ(t.refZombie.at(2).ITEM_HP, 200);
    EXPECT_FLOAT_EQ(t.refWeapons.at(1).W_BULLET_X_POS, 0.3f);
    EXPECT_FLOAT_EQ(t.refStage.at(1).STAGE_TERM, 2.5f);
    EXPECT_EQ(t.refStage_B.at(1).STAGE_GET_ALIEN, 10);
    // A table whose file is missing is left empty, and the tables after it still load.
    EXPECT_TRUE(t.refSkin.empty());
    EXPECT_TRUE(t.refStage_A.empty());
    EXPECT_TRUE(logged("csv...LOAD done"));

    // A second load replaces rather than repeating every key.
    t.Initialize();
    EXPECT_EQ(t.refZombie.size(), 2u);
}

TEST_F(TablesWorld, DownloadWithoutAHostKeepsTheStageFiles) {
    write_table("Stage", "h\n7,s,1,1,2,3,0,0,1,1,2,3,4,5,6,10,20,5,0,0,0,2.5,1,1,1,0,0,100,10,0,0");
    write_table("Stage_B", "h\n4,b,1,1,1,1,1,25,100,3,500,10,0,0");
    eng::log::allow("cannot read");
    // The download is asked for here but no host is set. The manager still counts as being in
    // download mode, yet it takes both stage tables from the files.
    prefs.set_int("serverdown", 1);
    DataTableManager& t = add_tables();
    frame();
    EXPECT_TRUE(t.Down_By_Server);
    EXPECT_TRUE(t.url_intostring_Stage.empty());  // no address built, nothing asked
    // No request is under way after the first frame, so the missing host is noticed before the
    // network is used.
    EXPECT_EQ(web.running(), 0u);
    EXPECT_TRUE(t.refStage.contains(7));
    EXPECT_TRUE(t.refStage_B.contains(4));
    EXPECT_TRUE(logged("sheet host or a sheet id is not set"));
}

TEST_F(TablesWorld, ShippedTablesLoadWithoutAnError) {
    const std::string shipped = std::string(LW_ASSET_DIR) + "/tables";
    DataTableManager& t = add_tables();
    // Set before the first frame, because that is when the files are read.
    t.Table_Dir = shipped;
    // An error is allowed just for files that don't exist, and each by its full path. A file that
    // is there but has a bad row still counts as an unexpected error.
    for (const std::string* name :
         {&t.csv_Language, &t.csv_Language2, &t.csv_Zombie, &t.csv_Zombie_Boss, &t.csv_Zombie_Name,
          &t.csv_Weapons, &t.csv_Weapon_Name, &t.csv_Skin, &t.csv_SkinName, &t.csv_Skin_Collect,
          &t.csv_Material, &t.csv_Robot, &t.csv_Drone, &t.csv_Base, &t.csv_Stage, &t.csv_Stage_B})
        if (!std::filesystem::exists(t.table_path(*name)))
            eng::log::allow("cannot read " + t.table_path(*name));
    frame();
    // With missing files allowed, an empty folder would load without complaint. These two checks
    // demand that the texts at least are there and give rows.
    EXPECT_FALSE(t.refLanguage.empty());
    EXPECT_FALSE(t.refInforText.empty());
}

}  // namespace
