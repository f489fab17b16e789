// Texts in the player's language: the five lookups with their switches and English fallback, the
// label components, the per-language fonts, and the small language components.
#include "core/tables/support.hpp"
#include "core/text/font_manager.hpp"
#include "core/text/language_labels.hpp"
#include "core/text/language_misc.hpp"
#include "ui/label.hpp"

using tables_test::text_table;

namespace {

// The position in this list is the language number, in the same order as the columns text_table
// writes. Key 1 takes the whole list as its row, so its text tells which column was read: language
// 4 must give "th", language 9 "de".
const std::vector<std::string> kAll = {"en", "ko", "ja", "zh", "th", "id", "ru", "vi", "pt", "de"};

// SetUp writes small tables and starts a table manager and a font manager on one object. A test
// then picks a language through the preference store, calls a lookup or adds label components, and
// runs a frame before it reads a label.
class LanguageText : public tables_test::TablesWorld {
  protected:
    DataTableManager* tables = nullptr;
    FontManager* fonts = nullptr;

    // The base SetUp goes first because it creates the table folder and provides the preference
    // store. The tables must be on disk and Table_Dir set before the frame at the end, which
    // starts the managers.
    void SetUp() override {
        TablesWorld::SetUp();
        // Each text table has its own words, so a lookup reading the wrong one shows.
        write_table("Language",
                    text_table({{1, kAll}, {2, {"Gold", "골드", "", "", "", "Emas"}}, {3, {"Get"}}}));
        write_table("Language2", text_table({{1, {"info", "", "", "", "info-th"}}, {2, {"more info"}}}));
        write_table("Zombie_Name", text_table({{1, {"Runner", "", "", "", "runner-th"}}}));
        write_table("Weapon_Name", text_table({{1, {"Rifle", "", "", "", "rifle-th"}}}));
        write_table("SkinName", text_table({{1, {"Scout", "", "", "", "scout-th"}}}));
        // Must come before the frame: only the five text tables are written, and the log watch
        // fails a test on an error that was not allowed.
        eng::log::allow("cannot read");  // the tables that are not about text
        auto& manager = world.create("managers");
        tables = &manager.add<DataTableManager>();
        tables->Table_Dir = table_dir();
        fonts = &manager.add<FontManager>();
        // The digit in each name is its index in Font_UI, so a label's font tells which entry was
        // taken.
        fonts->Font_UI = {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"};
        frame();
    }
    // Writes the preference and nothing else. The lookups read it when called, so a test may
    // change language and look up again without a frame between.
    void language(int l) { prefs.set_int("Language", l); }

    // A label with a component on it, started by the next frame.
    template <class C>
    std::pair<ui::Label*, C*> labelled(std::string before = "before") {
        // The component is returned before it has started, so the caller can still set its fields.
        // They must be set before the next frame, which fills in the label.
        auto& o = world.create("label");
        auto& label = o.add<ui::Label>();
        label.text = std::move(before);
        // A font name no manager hands out, so a test can tell a label that was left alone from
        // one that was given a font.
        label.font = "unset";
        return {&label, &o.add<C>()};
    }
};

// Three outcomes are kept apart: a language that is on with a filled cell gives that cell, a
// switched-off language or an empty cell gives English, and a number outside 0 to 9 gives an empty
// string instead of English or an exception.
TEST_F(LanguageText, LookupsFollowTheLanguageItsSwitchAndEnglish) {
    struct Case {
        int language;
        // Sets the TI switch alone; the other languages keep their default, which the Korean,
        // Chinese and German rows need to be on.
        bool thai_on;
        int key;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {0, true, 1, "en"},
        {1, true, 1, "ko"},
        {3, true, 1, "zh"},
        {4, true, 1, "th"},
        {9, true, 1, "de"},
        {4, false, 1, "en"},   // switched off: English
        {1, true, 2, "골드"},
        {5, true, 2, "Emas"},
        {2, true, 2, "Gold"},  // an empty cell of a language that is on shows English
        {-1, true, 1, ""},     // no such language
        {10, true, 1, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        language(c.language);
        tables->TI = c.thai_on;
        EXPECT_EQ(tables->GetLanguageData(c.key), c.text) << "language " << c.language << " key " << c.key;
    }
}

// The language picker: each name from its own language's column, whatever the player reads.
TEST_F(LanguageText, OwnNameTakesThatLanguagesColumn) {
    // The player reads German here, so a label that followed the player's language would show "de"
    // in place of "th".
    language(9);
    auto [thai, thai_name] = labelled<Language_Own_Name>();
    thai_name->CSVNUM = 1;
    thai_name->LANGUAGE = 4;
    auto [japanese, japanese_name] = labelled<Language_Own_Name>();
    japanese_name->CSVNUM = 2;  // no Japanese cell: English
    japanese_name->LANGUAGE = 2;
    frame();
    EXPECT_EQ(thai->text, "th");
    EXPECT_EQ(japanese->text, "Gold");
}

// The switches are turned off, then TI alone back on, so the same Thai cells are read both ways:
// information key 1 gives "info" first and "info-th" later. The order of the steps matters, as
// each expectation rests on the switches set before it.
TEST_F(LanguageText, EveryLookupReadsItsOwnTableAndAMissingKeyThrows) {
    language(4);
    tables->TI = false;
    for (auto* off : {&tables->KR, &tables->JP, &tables->CN, &tables->IN, &tables->RU, &tables->VI,
                      &tables->PO, &tables->GE})
        *off = false;
    EXPECT_EQ(tables->GetInfortextData(1), "info");
    EXPECT_EQ(tables->GetDatatext(1), "Runner");
    language(0);  // English even with every switch off
    EXPECT_EQ(tables->GetLanguageData(1), "en");
    tables->TI = true;
    language(4);
    EXPECT_EQ(tables->GetInfortextData(1), "info-th");
    EXPECT_EQ(tables->GetDatatext(1), "runner-th");
    EXPECT_EQ(tables->GetWeaponName(1), "rifle-th");
    EXPECT_EQ(tables->GetSkinName(1), "scout-th");
    EXPECT_THROW(tables->GetLanguageData(404), std::out_of_range);
    // Key 2 exists in Language but not in SkinName. A lookup that read Language by mistake would
    // return "Gold" here instead of throwing.
    EXPECT_THROW(tables->GetSkinName(2), std::out_of_range);
}

// Nine labels are set up first and started by one frame. Korean is the language, so key 1 gives
// "ko", key 2 "골드", and key 3, which has English alone, "Get".
TEST_F(LanguageText, LabelComponentsJoinTheirPiecesWithTheLanguagesFont) {
    language(1);
    auto [plain, a] = labelled<Language_Set_Csv>();
    a->CSVNUM = 2;
    auto [ingame, b] = labelled<Language_Set_Csv_InGame>();
    b->CSVNUM = 1;
    auto [info, c] = labelled<Language_Csv_2_Data>();
    c->CSVNUM = 2;
    auto [added, d] = labelled<Language_Set_Csv_Added>();
    d->CSVNUM = 2, d->f_string = "[", d->b_string = "]";
    auto [set_info, e] = labelled<Set_Csv_Added>();
    // LC2 chooses the information texts, so key 1 gives "info". The next label leaves LC2 at its
    // default and gets "ko" for the same key.
    e->LC2 = true, e->FOR = "<", e->CSVNUM = 1, e->BAC = ">";
    auto [set_ui, f] = labelled<Set_Csv_Added>();
    f->FOR = "<", f->CSVNUM = 1, f->BAC = ">";
    auto [mix, g] = labelled<Language_Set_Csv_mix>();
    // The pieces are joined in the order F_STRING, text of F_CSV, M_STRING, text of B_CSV,
    // B_STRING: "1:" + "골드" + " 2:" + "Get" + ".".
    g->F_STRING = "1:", g->F_CSV = 2, g->M_STRING = " 2:", g->B_CSV = 3, g->B_STRING = ".";
    auto [mix2, h] = labelled<Language_Set_Csv2_mix>();
    h->F_STRING = "(", h->F_CSV = 2, h->M_STRING = "|", h->B_CSV = 2, h->B_STRING = ")";
    auto [mix2_info, k] = labelled<Language_Set_Csv2_mix>();
    // Clearing LC1_B moves the back part alone to the information texts. The front part still
    // reads Language, hence "ko" before the plus and "more info" after it.
    k->F_CSV = 1, k->M_STRING = "+", k->LC1_B = false, k->B_CSV = 2;
    frame();

    EXPECT_EQ(plain->text, "골드");
    EXPECT_EQ(ingame->text, "ko");
    EXPECT_EQ(info->text, "more info");  // information texts: key 2 has English only
    EXPECT_EQ(added->text, "[골드]");
    EXPECT_EQ(set_info->text, "<info>");
    EXPECT_EQ(set_ui->text, "<ko>");
    EXPECT_EQ(mix->text, "1:골드 2:Get.");
    EXPECT_EQ(mix2->text, "(골드|골드)");  // both parts interface texts by default
    // csv_1 and csv_2 hold the looked-up texts by themselves, without the strings placed around
    // them.
    EXPECT_EQ(h->csv_1, "골드");
    EXPECT_EQ(mix2_info->text, "ko+more info");
    EXPECT_EQ(k->csv_2, "more info");
    for (ui::Label* l : {plain, ingame, info, added, set_info, set_ui, mix, mix2, mix2_info})
        EXPECT_EQ(l->font, "f1");
}

// The lookup itself throws for a missing key, but a label component turns that into a logged error
// and the frame goes on. Neither text nor font is touched, so the label is never half changed.
TEST_F(LanguageText, ALabelWhoseKeyHasNoRowKeepsItsText) {
    eng::log::allow("table Language has no row 77");
    auto [label, c] = labelled<Language_Set_Csv>("kept");
    c->CSVNUM = 77;
    frame();
    EXPECT_EQ(label->text, "kept");
    EXPECT_EQ(label->font, "unset");
}

// Language_Set takes its texts from its own fields, not from a table. Its font follows a group,
// not the language number: language 2 gets f1, and 7, 8 and 9 share f4. Number 12 belongs to no
// group, so both text and font stay.
TEST_F(LanguageText, LanguageSetShowsItsOwnTextsAndFontGroups) {
    struct Case {
        int language;
        bool just_font;
        const char* text;
        const char* font;
    };
    const Case cases[] = {
        {0, false, "Play", "f0"},       {2, false, "プレイ", "f1"}, {3, false, "Play", "f1"},  // CHA empty
        {7, false, "Chơi", "f4"},       {8, false, "Play", "f4"},                              // POR empty
        {9, false, "Spielen", "f4"},    {2, true, "before", "f1"},                             // font only
        {12, false, "before", "unset"},                                                        // left alone
    };
    for (const Case& c : cases) {
        language(c.language);
        // A new label for each case, because the text is filled in when the component starts; an
        // earlier label would not follow the changed preference.
        auto [label, set] = labelled<Language_Set>();
        set->JUSTFONT = c.just_font;
        // CHA and POR are left empty on purpose, so languages 3 and 8 have to fall back to ENG.
        set->ENG = "Play", set->JAP = "プレイ", set->VIT = "Chơi", set->GER = "Spielen";
        frame();
        EXPECT_EQ(label->text, c.text) << "language " << c.language;
        EXPECT_EQ(label->font, c.font) << "language " << c.language;
    }
}

TEST_F(LanguageText, GameNameShowsOnlyForKoreanJapaneseAndChinese) {
    for (int l = 0; l <= 9; ++l) {
        language(l);
        // A new object starts out active, so for the other seven languages the expectation holds
        // only if Main_Start hides it.
        auto& name = world.create("UI_LABEL_GAMENAME");
        auto& start = world.create("main").add<Main_Start>();
        start.UI_LABEL_GAMENAME = name.ref();
        frame();
        EXPECT_EQ(name.active_self(), l >= 1 && l <= 3) << "language " << l;
    }
}

// OutText has its own texts for languages 1 to 3 and uses English for others, as number 6 shows.
// An unknown or empty code gives the error text whatever the language.
TEST_F(LanguageText, TestTextAndTestLanguage) {
    auto& core = world.create("core").add<Language_Core>();
    // No frame has run yet: the instance has to be set as soon as the component is added.
    EXPECT_EQ(Language_Core::instance.get(), &core);
    struct Case {
        int language;
        const char* code;
        const char* text;
    };
    const Case cases[] = {{1, "T001", "테스트001"}, {2, "T002", "テスト002"}, {3, "T001", "测试001"},
                          {0, "T002", "TEST002"},   {6, "T001", "TEST001"},   {1, "T003", "Error _001"},
                          {0, "", "Error _001"}};
    for (const Case& c : cases) {
        language(c.language);
        EXPECT_EQ(core.OutText(c.code), c.text) << c.code << " in " << c.language;
    }

    // A known start value, so a write by either component below would show: the first must leave
    // 0, the second must store 3.
    language(0);
    auto& off = world.create("test").add<Language_Test>();  // wakes at once, test mode off
    (void)off;
    EXPECT_EQ(prefs.get_int("Language"), 0);
    auto& o = world.create("test2");
    // Switched off before the component is added, since it would otherwise wake inside add, with
    // TestMode still false and the language not yet chosen.
    o.set_active(false);
    auto& on = o.add<Language_Test>();
    on.TestMode = true;
    on.Language_ = Language_Test::Chianese;
    o.set_active(true);  // wakes now
    EXPECT_EQ(prefs.get_int("Language"), 3);
}

// Numbers just outside the range on both sides must give an empty code, not a read beyond the
// list.
TEST(FontManagerCodes, OneCodePerLanguage) {
    const char* codes[] = {"en", "ko", "ja", "zh", "th", "id", "ru", "vi", "pt", "de"};
    for (int l = 0; l < 10; ++l) EXPECT_EQ(FontManager::language_code(l), codes[l]);
    EXPECT_EQ(FontManager::language_code(10), "");
    EXPECT_EQ(FontManager::language_code(-1), "");
}

}  // namespace
