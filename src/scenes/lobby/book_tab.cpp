/*
 * Builds the book panel: grids of weapons, zombies and skins, a weapon detail page, the skin sets
 * with their bonuses, and the materials held. register_book_tab hooks in build_book_pages, which
 * stores the lobby screen in the_screen, makes sure the click handlers exist, and then finds or
 * creates each page and fills it. the_screen has to be set first, since the cells and the back
 * button send their clicks there. Cells are built with blank labels and pass references to their
 * parts to a component, which holds them with the entry's number. The zombie and skin pages each
 * hold two inner pages, switched by Book_Inner_Pages.
 */
#include "scenes/lobby/book_tab.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/upgrades/upgrades.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "progression/books/books.hpp"
#include "scenes/figures/zombie_figure.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/tab_parts.hpp"

namespace scenes::lobby {

namespace {

using kit::Vec2;
using parts::Framed;
using parts::info;
using parts::label;
using parts::node;
using parts::size_of;
using parts::words;
using ui::AnchorX;
using ui::AnchorY;
using Up = GameScript_UI_Upgrade;
using books::Book;

// The picture stands at the top and the buttons at the bottom: 120 + 48 = 168 of the 176, which
// leaves 8 between them. A change to any of the three heights has to keep that sum within the
// cell.
constexpr Vec2 kCell{132, 176};
constexpr Vec2 kPicture{124, 120};
constexpr int kColumns = 8;
constexpr Vec2 kCellButton{124, 48};
constexpr Vec2 kSetRow{760, 112};
// Size of the picture alone; the slot around it is 8 larger each way, which is why the width below
// counts 72 for each member.
constexpr Vec2 kMember{64, 64};
constexpr float kMemberGap = 8;
// The six member slots take the right of a set row; the name and bonus the rest.
constexpr float kMembersWidth = 6 * (kMember.x + 8) + 5 * kMemberGap;
// Works out to 760 - 472 - 14 - 28 = 246, where 472 is 6 * 72 + 5 * 8. The text starts at 16 and
// ends at 262, and the members start at 274, so the 28 is the left margin of 16 plus a gap of 12.
constexpr float kSetText = kSetRow.x - kMembersWidth - 14 - 28;
constexpr float kStatusWidth = 400;
constexpr Vec2 kDetailStats{520, 44};
constexpr Vec2 kMaterialCell{104, 130};
constexpr Vec2 kMaterialPicture{88, 88};
constexpr int kMaterialColumns = 10;
constexpr int kLastMaterialPicture = 39;  // the table's later rows have no picture yet

// A rim tinted by the cell around a plain cell, with the picture inside.
Framed framed(eng::Object& parent, Vec2 size) { return parts::framed(parent, size, "null", 8, 0.78f); }

// Shared by the builders below as the receiver of clicks. build_book_pages sets it anew on each
// build, before any button is made.
eng::Ref<eng::Object> the_screen;

// A button whose click goes through a button-message widget to the main screen's object.
ui::Button& bound(eng::Object& parent, const std::string& text, kit::Style style,
                  const std::string& handler) {
    ui::Button& b = kit::button(parent, text, style, "", 0, kCellButton);
    // The button is a fixed 124 wide, so a longer word is made smaller to fit.
    kit::caption(b).shrink_to_fit = true;
    parts::bind(b.object(), handler, the_screen);
    return b;
}

// A plate where a button would stand, for entries whose details say nothing more.
eng::Object& plate(eng::Object& parent, const std::string& text) {
    auto& p = kit::panel(parent, kCellButton, kit::PanelKind::Header);
    auto& l = label(p.object(), text, kit::look::kSmall, kit::look::good, kCellButton - Vec2{12, 8},
                    ui::HAlign::Center);
    ui::anchor(l.object(), AnchorX::Center, AnchorY::Middle);
    return p.object();
}

// Picks the gem reward from the book's own rule, with skins as the remaining case. Without the
// rules object the reward is 0, so cells can still be built. The amount is read once, while the
// cell is being made.
int reward_of(Book book, int key) {
    if (!DataBaseScript::instance) return 0;
    const DataBaseScript& r = *DataBaseScript::instance;
    return book == Book::Weapon   ? r.Get_Gem_Book_Weapon(key)
           : book == Book::Zombie ? r.Get_Gem_Book_Zombie(key)
                                  : r.Get_Gem_Book_Skin(key);
}

// One layout serves all three books. The switch adds the book's own component and keeps it as a
// Lobby_Book_Cell, so the shared fields are filled by the same code, and what differs is handled
// through star_ref and the tests on book. A new book needs a case here, or cell stays null.
void book_cell(eng::Object& grid, Book book, int key) {
    eng::Object& o = node(grid, "Entry_" + std::to_string(key), kCell);
    Lobby_Book_Cell* cell = nullptr;
    eng::Ref<eng::Object>* star_ref = nullptr;
    switch (book) {
        case Book::Weapon: {
            // c refers to the component on the object, so the pointers taken from it remain good
            // after the case ends.
            auto& c = o.add<Lobby_GunBook>();
            star_ref = &c.OB_STAR;
            cell = &c;
            break;
        }
        case Book::Zombie:
            cell = &o.add<Lobby_Book_Zombie>();
            break;
        case Book::Skin: {
            auto& c = o.add<Lobby_Book_Skin>();
            star_ref = &c.OB_STAR;
            cell = &c;
            break;
        }
    }
    cell->Numb = key;
    Framed f = framed(o, kPicture);
    ui::anchor(f.rim.object(), AnchorX::Center, AnchorY::Top);
    cell->Sprite_Flame = f.rim;
    cell->Sprite_Weapon = f.picture;
    auto& no = label(f.rim.object(), "", kit::look::kMinText, kit::look::soft, {80, 22});
    ui::anchor(no.object(), AnchorX::Left, AnchorY::Top, {8, -4});
    cell->Label_No_Numb = no;
    // Null for zombies, whose cells get no stars.
    if (star_ref) {
        eng::Object& st = parts::stars(f.rim.object(), 16, false);
        ui::anchor(st, AnchorX::Left, AnchorY::Bottom, {8, 6});
        *star_ref = st;
    }
    auto& lock = kit::icon(f.rim.object(), "ui_lock", {40, 40});
    cell->OB_LOCKED = lock.object();

    // The reward button and the details button or plate lie on the same spot inside this node, so
    // they are meant to be seen one at a time. The component gets each of them, and the node
    // around them to switch both at once.
    eng::Object& active = node(o, "Buttons", kCellButton);
    ui::anchor(active, AnchorX::Center, AnchorY::Bottom);
    cell->OB_ACTIVE = active;
    // Each book has its own reward message; the entry's number alone would not tell weapon 5 from
    // zombie 5.
    const std::string reward_handler = book == Book::Weapon   ? std::string(Up::weapon_book_getgem_msg.name)
                                       : book == Book::Zombie ? std::string(Up::zombie_book_getgem_msg.name)
                                                              : std::string(Up::skin_book_getgem_msg.name);
    ui::Button& reward = kit::price_button(active, kit::Currency::Gem, reward_of(book, key),
                                           kit::Style::Orange, "", 0, kCellButton);
    parts::bind(reward.object(), reward_handler, the_screen);
    cell->OB_BOOK_GETGEM = reward.object();
    // Weapons have a detail page to open, so they get a real button; for the other two books the
    // same field holds a plate that takes no click.
    if (book == Book::Weapon) {
        cell->OB_BOOK_INFOR = bound(active, words(text::ui::kDetails), kit::Style::Blue,
                                    std::string(Up::weapon_book_infor_msg.name))
                                  .object();
    } else {
        cell->OB_BOOK_INFOR = plate(active, words(text::ui::kCollected));
    }
}

// Returns the grid inside the scroll list and not the list itself, because the cells have to be
// added to the grid. Eight columns of 132 with gaps of 12 take 8 * 132 + 7 * 12 = 1140 in width.
eng::Object& book_grid(eng::Object& page, Vec2 size) {
    ui::ScrollList& list = kit::scroll_list(page, size, 0);
    ui::anchor(list.object(), AnchorX::Center, AnchorY::Bottom);
    return kit::grid(list.content(), kCell, kColumns, {12, 10});
}

// ---- the weapon detail ----

void build_detail(eng::Object& page) {
    const Vec2 size = size_of(page);
    auto& back = kit::panel(page, size, kit::PanelKind::Inner);
    ui::anchor(back.object(), AnchorX::Center, AnchorY::Middle);
    eng::Object& d = back.object();
    // The component sits on the panel and collects a reference to each part below. Everything is
    // laid out blank, once; no weapon is chosen here.
    auto& w = d.add<Book_Wp_Enable>();

    Framed f = framed(d, {220, 180});
    ui::anchor(f.rim.object(), AnchorX::Left, AnchorY::Top, {24, -24});
    w.Sprite_Weapon = f.picture;
    w.Sprite_Weapon_Frame[0] = f.rim;
    auto& name = label(d, "", kit::look::kTitle, kit::look::title, {300, 40});
    ui::anchor(name.object(), AnchorX::Left, AnchorY::Top, {24, -222});
    w.Label_Name = name;
    eng::Object& st = parts::stars(d, 28, true);
    ui::anchor(st, AnchorX::Left, AnchorY::Top, {24, -266});
    w.OB_STAR = st;
    auto& sp_words = label(d, words(text::ui::kSpecialOption), kit::look::kSmall, kit::look::soft, {240, 28});
    ui::anchor(sp_words.object(), AnchorX::Left, AnchorY::Top, {24, -306});
    auto& sp = label(d, "", kit::look::kBody, kit::look::text, {240, 34});
    ui::anchor(sp.object(), AnchorX::Left, AnchorY::Top, {24, -336});
    w.Label_Sp = sp;

    eng::Object& stats = kit::column(d, 4, kDetailStats.x);
    ui::anchor(stats, AnchorX::Left, AnchorY::Top, {290, -24});
    // Pairs a caption with the address of the component's field that is to receive the value
    // label, so eight rows can share one loop.
    struct Stat {
        std::string name;
        eng::Ref<ui::Label>* into;
    };
    // The order here is the order on the page. The pointers lead into w, which outlives the loop
    // that writes through them. The captions come from two text tables, info and words, so each id
    // must go with its own function.
    const Stat rows[8] = {{info(text::info::kStatDamage), &w.Label_Damage},
                          {info(text::info::kStatBullets), &w.Label_Bullet},
                          {words(text::ui::kReloadTime), &w.Label_Reload},
                          {info(text::info::kStatFireRate), &w.Label_AtSpeed},
                          {info(text::info::kStatPierce), &w.Label_Pass},
                          {info(text::info::kStatCriticalChance), &w.Label_Head_Per},
                          {info(text::info::kStatCriticalDamage), &w.Label_Head_Dam},
                          {info(text::info::kStatDoubleShot), &w.Label_Double}};
    for (const Stat& s : rows) {
        kit::ListRow r = kit::list_row(stats, s.name, "", kDetailStats);
        r.left.shrink_to_fit = true;
        r.right.shrink_to_fit = true;
        *s.into = r.right;
    }

    // What crafting it takes, on the right.
    eng::Object& craft = node(d, "Craft", {320, 300});
    ui::anchor(craft, AnchorX::Right, AnchorY::Top, {-24, -24});
    auto& mats = label(craft, words(text::ui::kSubMaterials), kit::look::kBody, kit::look::soft, {300, 32});
    ui::anchor(mats.object(), AnchorX::Left, AnchorY::Top);
    eng::Object& cells = kit::row(craft, 12, 120);
    ui::anchor(cells, AnchorX::Left, AnchorY::Top, {0, -40});
    // Frame, picture and count of a material are stored under the same index, so the three arrays
    // stay in step. Three cells of 92 with two gaps of 12 take 300 of the 320 wide block.
    for (std::size_t i = 0; i < 3; ++i) {
        eng::Object& c = node(cells, "Material", {92, 120});
        Framed m = framed(c, {84, 84});
        ui::anchor(m.rim.object(), AnchorX::Center, AnchorY::Top);
        w.Sprite_Mat_Frame[i] = m.rim;
        w.Sprite_Mat[i] = m.picture;
        auto& n = label(c, "", kit::look::kBody, kit::look::gold, {92, 28}, ui::HAlign::Center);
        ui::anchor(n.object(), AnchorX::Center, AnchorY::Bottom);
        w.Label_Mat_Numb[i] = n;
    }
    auto& price_words =
        label(craft, words(text::ui::kCraftPrice), kit::look::kBody, kit::look::soft, {300, 32});
    ui::anchor(price_words.object(), AnchorX::Left, AnchorY::Top, {0, -176});
    eng::Object& price = kit::row(craft, 8, 40);
    ui::anchor(price, AnchorX::Left, AnchorY::Top, {0, -214});
    kit::icon(price, kit::currency_sprite(kit::Currency::Gold), {34, 34});
    w.Label_Price = label(price, "", kit::look::kTitle, kit::look::gold, {220, 40});

    ui::Button& to_book =
        kit::button(d, words(text::ui::kBack), kit::Style::Blue, "SelectInven_7_in", 0, {200, 60});
    // This button names its handler directly instead of going through parts::bind, so it needs its
    // target set here.
    to_book.target = the_screen;
    ui::anchor(to_book.object(), AnchorX::Right, AnchorY::Bottom, {-24, 20});
}

// ---- the skin book's two pages ----

// The skins and the skin sets share the skin page; its own tabs switch between them.
// The note under the bonus list stands only while no set is complete.
class No_Bonus_Note : public eng::Component {
  public:
    // The check runs when the note is shown, so a set completed while the page is open counts the
    // next time it opens. Without the rules object the children are left as they were.
    void on_enable() override {
        if (!DataBaseScript::instance) return;
        // The children are switched and not this object, which stays active; if it turned itself
        // off, it could not get on_enable again to bring the note back.
        const bool none = books::earned_bonuses().empty();
        for (eng::Object* c : object().children()) c->set_active(none);
    }
};

// Two pages under one book tab with their own tab row: the skins and their sets, the zombies and
// the materials they drop.
class Book_Inner_Pages : public eng::Component {
  public:
    // The tab row made in inner_pages sends this message to the page that carries the component,
    // with the number of the tab tapped.
    static constexpr eng::Message<int> show_msg{"book_inner_page"};
    std::array<eng::Ref<eng::Object>, 2> pages;
    Book_Inner_Pages() {
        on(show_msg, [this](int n) {
            // Every page is set on each message, so exactly the one whose index equals n is on:
            // for n = 1 the first goes off and the second on. A number outside 0 and 1 turns both
            // off, and an empty reference is passed over.
            for (std::size_t i = 0; i < pages.size(); ++i)
                if (eng::Object* p = pages[i].get()) p->set_active(int(i) == n);
        });
    }
};

void set_row(eng::Object& list, int set) {
    auto& back = kit::panel(list, kSetRow, kit::PanelKind::Header);
    eng::Object& o = back.object();
    o.set_name("Set_" + std::to_string(set));
    auto& row = o.add<BTN_SkinCollect>();
    row.SCL_Numb = set;
    auto& name = label(o, "", kit::look::kBody, kit::look::soft, {kSetText, 32});
    ui::anchor(name.object(), AnchorX::Left, AnchorY::Top, {16, -10});
    row.Label_Name = name;
    auto& bonus = label(o, "", kit::look::kBody, kit::look::soft, {kSetText, 60});
    bonus.wrap = true;
    ui::anchor(bonus.object(), AnchorX::Left, AnchorY::Bottom, {16, 10});
    row.Label_SP_INDEX_VALUE = bonus;
    eng::Object& members = kit::row(o, kMemberGap, kMember.y + 8);
    // The loop follows the size of Ob_Skin, while kMembersWidth reserves room for six; the two
    // must agree or the slots run out of their space.
    for (std::size_t i = 0; i < row.Ob_Skin.size(); ++i) {
        eng::Object& slot = node(members, "Member", kMember + Vec2{8, 8});
        auto& icon = slot.add<SkinCollect_Icon>();
        // Everything visible hangs on this inner node, so hiding it empties the slot while the
        // slot itself keeps its place in the row and the other members do not move.
        eng::Object& active = node(slot, "Active", kMember + Vec2{8, 8});
        icon.Ob_Active = active;
        Framed f = framed(active, kMember);
        icon.Sprite_Flame[0] = f.rim;
        icon.Sprite_Icon = f.picture;
        eng::Object& st = parts::stars(f.rim.object(), 12, false);
        ui::anchor(st, AnchorX::Left, AnchorY::Bottom, {5, 4});
        icon.Ob_STAR = st;
        row.Ob_Skin[i] = slot;
    }
    // Counted from the left edge: 760 - 14 - 472 = 274, which ends the members 14 before the row's
    // right edge.
    ui::anchor(members, AnchorX::Left, AnchorY::Middle, {kSetRow.x - 14 - kMembersWidth, 0});
}

void build_sets(eng::Object& page, Vec2 size) {
    // The list takes what the status column and a gap of 16 leave. On a page 1192 wide that is
    // 776, enough for the 760 wide set rows; a page under 1176 would be too narrow for them.
    const float list_w = size.x - kStatusWidth - 16;
    ui::ScrollList& list = kit::scroll_list(page, {list_w, size.y}, 8);
    ui::anchor(list.object(), AnchorX::Left, AnchorY::Bottom);
    // The highest set number to try, or 15 when the rules are not there. Numbers missing from the
    // table are skipped below, so gaps in the numbering leave no blank rows.
    const int sets = DataBaseScript::instance ? DataBaseScript::instance->MAX_SKIN_COLLECT : 15;
    const auto& table = DataTableManager::Instance().refSkinCollect;
    for (int k = 1; k <= sets; ++k)
        if (table.contains(k)) set_row(list.content(), k);

    auto& status_back = kit::panel(page, {kStatusWidth, size.y}, kit::PanelKind::Inner);
    ui::anchor(status_back.object(), AnchorX::Right, AnchorY::Bottom);
    eng::Object& s = status_back.object();
    auto& title =
        label(s, words(text::ui::kSetBonuses), kit::look::kTitle, kit::look::title, {kStatusWidth - 32, 40});
    ui::anchor(title.object(), AnchorX::Left, AnchorY::Top, {16, -12});
    eng::Object& note = node(s, "Note", {kStatusWidth - 32, 60});
    ui::anchor(note, AnchorX::Left, AnchorY::Bottom, {16, 12});
    note.add<No_Bonus_Note>();
    auto& none = label(note, words(text::ui::kNoSetBonus), kit::look::kSmall, kit::look::soft,
                       {kStatusWidth - 32, 60});
    none.wrap = true;
    // The 130 taken off the height is 60 above for the title and 70 below for the note.
    ui::ScrollList& lines = kit::scroll_list(s, {kStatusWidth - 24, size.y - 130}, 2);
    ui::anchor(lines.object(), AnchorX::Center, AnchorY::Top, {0, -60});
    auto& status = s.add<Status_Skin_Collection>();
    // One more than the 22 lines, so a bonus number is used directly as the index; entry 0 stays
    // an empty reference. A further bonus needs both this size and the loop's end raised.
    status.Label_Value.resize(23);
    for (std::size_t i = 1; i <= 22; ++i)
        status.Label_Value[i] =
            label(lines.content(), "", kit::look::kBody, kit::look::good, {kStatusWidth - 48, 32});
}

// Height kept free above the inner pages: the tabs are 52 high, which leaves 8 below them.
constexpr float kInnerTabs = 60;

// The page's own tab row over two pages; the second starts hidden.
std::array<eng::Object*, 2> inner_pages(eng::Object& page, const std::array<int, 2>& titles,
                                        const std::array<const char*, 2>& names) {
    // Both inner pages get the full width and the height less the tab row, and stand at the bottom
    // in the same place. The pointers returned let the caller fill them; the component keeps
    // references of its own for switching.
    const Vec2 size = size_of(page);
    auto& pages = page.add<Book_Inner_Pages>();
    kit::TabRow& tabs = kit::tab_row(page, {words(titles[0]), words(titles[1])}, Book_Inner_Pages::show_msg,
                                     page.ref(), 0, {170, 52});
    ui::anchor(tabs.object(), AnchorX::Left, AnchorY::Top, {0, 0});
    const Vec2 inner{size.x, size.y - kInnerTabs};
    std::array<eng::Object*, 2> out{};
    for (std::size_t i = 0; i < 2; ++i) {
        out[i] = &node(page, names[i], inner);
        ui::anchor(*out[i], AnchorX::Center, AnchorY::Bottom);
        pages.pages[i] = out[i]->ref();
    }
    // Matches the state that message 0 would give. The hidden page is still filled by the caller,
    // so the first tap on its tab has nothing left to build.
    out[1]->set_active(false);
    return out;
}

void build_skin_book(eng::Object& page) {
    const auto [skins_page, sets_page] =
        inner_pages(page, {text::ui::kBookSkins, text::ui::kSubSkinSets}, {"Skins", "Sets"});
    // Both inner pages were made the same size, so the one measure serves the sets as well.
    const Vec2 inner = size_of(*skins_page);
    eng::Object& grid = book_grid(*skins_page, inner);
    // Takes the table's ids from 1 to 199; 0 and anything from 200 up get no cell, although they
    // may have a row in the table.
    for (const auto& [id, row] : DataTableManager::Instance().refSkin)
        if (id >= 1 && id < 200) book_cell(grid, Book::Skin, id);
    build_sets(*sets_page, inner);
}

// ---- the materials held ----

// A material cell: its picture in two frames, the count held, and a tap that shows it in the
// lobby's material box.
void material_cell(eng::Object& grid, int m) {
    // Lays out one cell of 104 by 130: the 88 high picture at the top and the 30 high count near
    // the bottom, with 10 free between them. Numb tells the component which material it stands
    // for; the count and number labels start blank.
    eng::Object& o = node(grid, "Material_" + std::to_string(m), kMaterialCell);
    auto& cell = o.add<Lobby_Mathave>();
    cell.Numb = m;
    Framed f = framed(o, kMaterialPicture);
    ui::anchor(f.rim.object(), AnchorX::Center, AnchorY::Top);
    cell.Sprite_Flame[0] = f.rim;
    cell.Sprite_Zombie = f.picture;
    auto& edge = kit::icon(f.rim.object(), "ui_cell_selected", kMaterialPicture + Vec2{8, 8});
    edge.type = ui::ImageType::Sliced;
    edge.preserve_aspect = false;
    cell.Sprite_Flame[1] = edge;
    edge.object().set_sibling_index(1);  // over the back, under the picture
    auto& no = label(f.rim.object(), "", kit::look::kMinText, kit::look::soft, {70, 22});
    ui::anchor(no.object(), AnchorX::Left, AnchorY::Top, {6, -2});
    cell.Label_No_Numb = no;
    cell.OB_LOCKED = kit::icon(f.rim.object(), "ui_lock", {36, 36}).object();
    // The selection frame is 88 + 16 = 104 wide, the full width of the cell, so it stands outside
    // the picture's own frames. It hangs on the cell and not on the picture's rim, and the
    // component gets it through OB_SELECTED.
    auto& selected = kit::icon(o, "ui_cell_selected", kMaterialPicture + Vec2{16, 16});
    selected.type = ui::ImageType::Sliced;
    selected.preserve_aspect = false;
    selected.color = kit::look::good;
    ui::anchor(selected.object(), AnchorX::Center, AnchorY::Top, {0, 4});
    cell.OB_SELECTED = selected.object();
    auto& count =
        label(o, "", kit::look::kBody, kit::look::gold, {kMaterialCell.x - 8, 30}, ui::HAlign::Center);
    ui::anchor(count.object(), AnchorX::Center, AnchorY::Bottom, {0, 2});
    cell.Label_Z_Numb = count;
    // The whole cell takes the tap.
    eng::Object& tap = node(o, "Pick", kMaterialCell);
    tap.add<ui::Image>("null").size = kMaterialCell;
    parts::bind(tap, std::string(msg::mat_btn.name), the_screen);
    cell.BTN_MAT = tap;
}

// The zombie book and, beside it, the materials held, which the zombies drop.
void build_zombie_book(eng::Object& page) {
    const auto [zombies_page, materials_page] =
        inner_pages(page, {text::ui::kSubZombies, text::ui::kSubMaterials}, {"Zombies", "Materials"});
    const Vec2 inner = size_of(*zombies_page);
    eng::Object& zgrid = book_grid(*zombies_page, inner);
    // The zombies come from a plain count and not from a table, so kinds 1 to kZombieKinds each
    // get a cell without a lookup.
    for (int z = 1; z <= kZombieKinds; ++z) book_cell(zgrid, Book::Zombie, z);

    ui::ScrollList& list = kit::scroll_list(*materials_page, inner, 0);
    ui::anchor(list.object(), AnchorX::Center, AnchorY::Bottom);
    eng::Object& mgrid = kit::grid(list.content(), kMaterialCell, kMaterialColumns, {10, 10});
    // Ids above 39 are left out because they have no picture: material 39 gets a cell and material
    // 40 none.
    for (const auto& [m, row] : DataTableManager::Instance().refMaterial)
        if (m >= 1 && m <= kLastMaterialPicture) material_cell(mgrid, m);
}

}  // namespace

void build_book_pages(eng::Object& body) {
    eng::World& world = body.world();
    // Found by name through the world, unlike a search from the body. If the object or its
    // component is missing, the build stops here with an exception before any page has been
    // touched.
    eng::Object* o = world.find("GameScript_UI");
    if (!o || !o->get<GameScript_UI>()) throw std::runtime_error("the book pages need the lobby's screen");
    the_screen = o->ref();
    // Added only if it is not there, since another panel's builder may have put it on the same
    // object first; a second copy would answer each click twice.
    if (!o->get<Up>()) o->add<Up>();  // the book handlers

    const Vec2 size = size_of(body);
    // Returns the page of that name under the body if there is one, and otherwise makes it at the
    // body's full size. Most of the names are caption texts, so a lookup finds a page only if it
    // was named with the same text.
    auto page = [&](const std::string& name) -> eng::Object& {
        eng::Object* p = body.find(name);
        return p ? *p : node(body, name, size);
    };
    eng::Object& weapons = page(words(text::ui::kTabFirst + 1));
    eng::Object& wgrid = book_grid(weapons, size);
    // The upper end of the weapon ids, or 50 without the rules object. Ids with no row in the
    // table are skipped, so the grid closes up over gaps.
    const int max_weapon = DataBaseScript::instance ? DataBaseScript::instance->MAX_WEAPON_INDEX : 50;
    for (int w = 1; w <= max_weapon; ++w)
        if (DataTableManager::Instance().refWeapons.contains(w)) book_cell(wgrid, Book::Weapon, w);

    build_zombie_book(page(words(text::ui::kSubZombies)));

    build_skin_book(page(words(text::ui::kTabFirst + 2)));
    build_detail(page("WeaponDetail"));
}

// Just stores the builder; the pages are made when the lobby calls the hook with the panel's body,
// so this must have run by then.
void register_book_tab() {
    tab_hooks().book = [](eng::Object& body) { build_book_pages(body); };
}

}  // namespace scenes::lobby
