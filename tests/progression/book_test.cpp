// The book tab: each book's cells through their states, a reward paid once through the cell's own
// button, the weapon detail, the skin-set rows and the bonus list of complete sets.
#include <gtest/gtest.h>

#include <string>

#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "progression/books/books.hpp"
#include "real_lobby.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

const eng::Color kCyan{0, 1, 1, 1}, kGray{0.5f, 0.5f, 0.5f, 1}, kGreen{0, 1, 0, 1};

// Fixture for the book tab. Cells are found by their number, and buttons are pressed through the
// message component they carry.
class Books : public lobbytest::RealLobby {
  protected:
    DataBaseScript& rules() { return *DataBaseScript::instance; }
    template <class T>
    T& cell(int numb) {
        // Redraws the cell before handing it out, so changes made to the record just before are
        // visible without waiting for a frame. Calling it again is therefore also a way to
        // refresh.
        T& c = numbered<T>(numb);
        c.SetUI_Img();
        return c;
    }
    static bool shows_info(const Lobby_Book_Cell& c) { return shown(c.OB_BOOK_INFOR); }
    static bool shows_reward(const Lobby_Book_Cell& c) { return shown(c.OB_BOOK_GETGEM); }
    // Sends the button's own message, so its target and number are tested along with the handler.
    // The short run lets the effect reach the screen.
    void press(const eng::Ref<eng::Object>& button) {
        button->need<BTN_MSG_INT>().Send();
        run(0.2);
    }
};

// Three states side by side: weapon 1 is known from the start with nothing to collect, 5 is found
// with its reward waiting, and 7 has not been found.
TEST_F(Books, WeaponCellsShowTheButtonOfTheirState) {
    auto& r = core::record();
    r.Weapon_Book.at(5) = true;  // found, reward waiting
    screen().selectbot(GameScript_UI::Book);
    struct Case {
        int key;
        bool info, reward;
        eng::Color picture;
    };
    const eng::Color star1 = rules().Get_Color_Star(1);
    for (const Case c : {Case{1, true, false, eng::colors::white}, Case{5, false, true, eng::colors::white},
                         Case{7, true, false, eng::colors::black}}) {
        SCOPED_TRACE(c.key);
        auto& w = cell<Lobby_GunBook>(c.key);
        EXPECT_EQ(shows_info(w), c.info);
        EXPECT_EQ(shows_reward(w), c.reward);
        EXPECT_EQ(w.Sprite_Weapon->color, c.picture);
        EXPECT_EQ(w.Sprite_Weapon->sprite, "g" + std::to_string(c.key));
        // An unfound weapon has a half transparent black frame instead of its star colour. The two
        // known ones are both expected in the colour of one star.
        EXPECT_EQ(w.Sprite_Flame->color, c.key == 7 ? eng::colors::black.with_alpha(0.5f) : star1);
        EXPECT_EQ(w.Label_No_Numb->text, "No." + std::to_string(c.key));
    }
    // cell() has already drawn this one as active, so it needs another draw after the flag is
    // cleared.
    auto& off = cell<Lobby_GunBook>(9);
    off.Active = false;
    off.SetUI_Img();
    EXPECT_TRUE(shown(off.OB_LOCKED));
    EXPECT_FALSE(shown(off.OB_ACTIVE));
}

TEST_F(Books, AZombieFrameIsCyanOnlyWhileItsRewardWaits) {
    auto& r = core::record();
    r.Zombie_Book.at(3) = true;
    screen().selectbot(GameScript_UI::Book);
    auto& pending = cell<Lobby_Book_Zombie>(3);
    EXPECT_EQ(pending.Sprite_Flame->color, kCyan);
    EXPECT_TRUE(shows_reward(pending));
    // Zombie 1 is in the book from the start with its reward settled, so grey stands for done as
    // well as for not yet seen.
    auto& done = cell<Lobby_Book_Zombie>(1);
    EXPECT_EQ(done.Sprite_Flame->color, kGray);
    EXPECT_TRUE(shows_info(done));
    auto& unseen = cell<Lobby_Book_Zombie>(4);
    EXPECT_TRUE(shown(unseen.OB_LOCKED));
    EXPECT_EQ(unseen.Sprite_Flame->color, kGray);

    // Read before the press and compared as a difference, so the test does not depend on the gems
    // a new record starts with.
    const int gems = wallet().Now_Gem();
    press(pending.OB_BOOK_GETGEM);
    EXPECT_EQ(wallet().Now_Gem(), gems + 10);
    EXPECT_TRUE(saved().Zombie_Book_Reward.at(3));
}

// Collects once and tries again at once; both the gems and the red mark have to agree that the
// reward is gone.
TEST_F(Books, ASkinRewardIsPaidOnceByGradeAndTheCellMovesOn) {
    auto& r = core::record();
    const int id = 19;  // a grade 4 skin
    // The expected 40 gems rest on this grade, so a changed table stops the test here and not at a
    // puzzling sum.
    ASSERT_EQ(DataTableManager::Instance().refSkin.at(id).S_STAR, 4);
    r.Skin_Bool.at(id) = r.Skin_Book.at(id) = true;
    screen().selectbot(GameScript_UI::Book);
    screen().SelectInven_7_in(2);
    auto& c = cell<Lobby_Book_Skin>(id);
    // The mark is on while a skin reward waits. It goes out after one collection, which means skin
    // 19 was the only one waiting.
    EXPECT_TRUE(rules().Check_Skin_Book_Red());
    EXPECT_EQ(c.Sprite_Flame->color, rules().Get_Color_Star(4));
    const int gems = wallet().Now_Gem();
    press(c.OB_BOOK_GETGEM);
    // The second press goes to the same button although its reward is taken; the total must rise
    // by 40, not 80.
    press(c.OB_BOOK_GETGEM);
    EXPECT_EQ(wallet().Now_Gem(), gems + 40);
    EXPECT_FALSE(rules().Check_Skin_Book_Red());
    // Reopens the page and reads the cell without cell(), so the new state must come from the
    // tab's own redraw.
    screen().selectbot(GameScript_UI::Book);
    screen().SelectInven_7_in(2);
    run(0.1);
    EXPECT_TRUE(shows_info(c));
    EXPECT_FALSE(shows_reward(c));
}

TEST_F(Books, TheWeaponDetailShowsTheChosenWeaponsCraft) {
    screen().selectbot(GameScript_UI::Book);
    // Sends the message by name with the weapon number, and the screen answers by going to its
    // inner page 3, the weapon detail.
    screen().object().send_named("weapon_book_infor", 12);
    run(0.1);
    EXPECT_EQ(screen().UI_7_IN_STATE, 3);
    Book_Wp_Enable* d = nullptr;
    for (eng::Object* root : game->world().roots())
        if (auto* f = root->get_in_children<Book_Wp_Enable>()) d = f;
    ASSERT_NE(d, nullptr);
    const RefWeapons& w = DataTableManager::Instance().refWeapons.at(12);
    EXPECT_EQ(d->Label_Name->text, rules().GetName_Weapons(12));
    EXPECT_EQ(d->Label_Price->text, std::to_string(w.W_CRAFT_PRICE));  // 16000, no separators
    EXPECT_EQ(d->Sprite_Weapon->color, eng::colors::black);            // not found yet
    EXPECT_EQ(d->Label_Sp->color, eng::colors::white);                 // no option kind
    // Choosing the tab again leaves the detail and returns to the first inner page.
    screen().selectbot(GameScript_UI::Book);
    EXPECT_EQ(screen().UI_7_IN_STATE, 0);
}

// The skins given here complete sets 6 and 14. Together with the starting skins that makes three
// complete sets, and the bonus list must add them up by kind.
TEST_F(Books, SetRowsCountMembersAndTheBonusListSumsCompleteSets) {
    auto& r = core::record();
    for (int id : {14, 16, 17, 22, 23, 26, 27}) r.Skin_Bool.at(std::size_t(id)) = true;
    screen().selectbot(GameScript_UI::Book);
    screen().SelectInven_7_in(2);
    // Finds a set's row by its number and redraws it before returning. It throws when there is
    // none, because a reference cannot say so, and the test then fails at once.
    auto row = [&](int set) -> BTN_SkinCollect& {
        for (eng::Object* root : game->world().roots())
            for (BTN_SkinCollect* b : root->get_all_in_children<BTN_SkinCollect>(true))
                if (b->SCL_Numb == set) {
                    b->SETUI();
                    return *b;
                }
        throw std::runtime_error("no set row");
    };
    // Set 1 is the starting three skins; set 2 has none of its four.
    EXPECT_NE(row(1).Label_Name->text.find("(3/3)"), std::string::npos);
    EXPECT_EQ(row(1).Label_SP_INDEX_VALUE->color, kGreen);
    EXPECT_NE(row(2).Label_Name->text.find("(0/4)"), std::string::npos);
    EXPECT_EQ(row(2).Label_SP_INDEX_VALUE->color, kGray);

    Status_Skin_Collection* list = nullptr;
    for (eng::Object* root : game->world().roots())
        for (auto* s : root->get_all_in_children<Status_Skin_Collection>(true)) list = s;
    ASSERT_NE(list, nullptr);
    list->SetUI_Data();
    // Sets 6 and 14 both give bonus 1 (10 and 20); set 1 gives bonus 2; nothing else is complete.
    EXPECT_EQ(list->Label_Value[1]->text, rules().Get_String_Skin_Collection_Data(1, 30));
    EXPECT_EQ(list->Label_Value[2]->text, rules().Get_String_Skin_Collection_Data(2, 5));
    EXPECT_EQ(list->Label_Value[3]->text, "");

    // A set without members counts as complete: 0 of 0, in green.
    auto& table = const_cast<core::RefTable<RefSkinCollect>&>(DataTableManager::Instance().refSkinCollect);
    RefSkinCollect empty;
    empty.S_SCO_NAME_INT = 101;
    empty.S_SCO_SP_INDEX = 3;
    empty.S_SCO_SP_VALUE = 1;
    // Comes after the bonus list was checked: this set gives kind 3 and counts as complete, while
    // the list is expected to show nothing for kind 3.
    table.add(90, empty);
    // A row built by hand for set 90, given just the two labels that are read below.
    auto& lone = game->world().create("Lone_Set").add<BTN_SkinCollect>();
    lone.Label_Name = game->world().create("Name").add<ui::Label>();
    lone.Label_SP_INDEX_VALUE = game->world().create("Bonus").add<ui::Label>();
    lone.SCL_Numb = 90;
    lone.SETUI();
    EXPECT_NE(lone.Label_Name->text.find("(0/0)"), std::string::npos);
    EXPECT_EQ(lone.Label_SP_INDEX_VALUE->color, kGreen);
}

TEST_F(Books, MaterialCellsShowTheCountHeldAndPickTheirMaterial) {
    auto& r = core::record();
    r.Item_Material.at(3) = 7;
    r.Item_Material.at(4) = 0;
    screen().selectbot(GameScript_UI::Book);
    const eng::Color yellow{1, 0.9216f, 0.0157f, 1};
    struct Case {
        int m;
        const char* count;
        eng::Color picture, count_colour;
        float alpha;
    };
    // Material 3 is held and drawn in full colour; material 4 has a count of 0, which is still
    // written out as 0 but greyed, with a fainter frame.
    for (const Case c : {Case{3, "7", eng::colors::white, yellow, 1.f}, Case{4, "0", kGray, kGray, 0.65f}}) {
        SCOPED_TRACE(c.m);
        auto& m = cell<Lobby_Mathave>(c.m);
        EXPECT_EQ(m.Label_Z_Numb->text, c.count);
        EXPECT_EQ(m.Label_No_Numb->text, "No." + std::to_string(c.m));
        EXPECT_EQ(m.Sprite_Zombie->sprite, "m_" + std::to_string(c.m));
        EXPECT_EQ(m.Sprite_Zombie->color, c.picture);
        EXPECT_EQ(m.Label_Z_Numb->color, c.count_colour);
        EXPECT_FLOAT_EQ(m.Sprite_Flame[0]->color.a, c.alpha);
        EXPECT_FALSE(shown(m.OB_SELECTED));
    }
    // A tap on a cell picks its material for the lobby's material box.
    press(numbered<Lobby_Mathave>(3).BTN_MAT);
    EXPECT_EQ(screen().STATE_MAT_SELECT, 3);
    // The choice is a single number, so picking material 3 must mark its cell and leave cell 4
    // unmarked.
    EXPECT_TRUE(shown(cell<Lobby_Mathave>(3).OB_SELECTED));
    EXPECT_FALSE(shown(cell<Lobby_Mathave>(4).OB_SELECTED));
}

}  // namespace
