/*
 * Builds the widget trees of the craft pages and gives each row, cell or card component references
 * to its labels, sprites and buttons. The shared the_screen links the pages to the screen's
 * object: the builders send clicks there by handler name, so find_screen must run before a button
 * is made. The three functions that build pages for other code therefore call it first.
 * build_craft_tab fills pages that already exist and is reached through the tab hook, while the
 * robot card and the accessory page create their own objects under the parent they are given.
 */
#include "scenes/lobby/craft_tab.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/upgrades/upgrades.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "progression/craft/accessory_rows.hpp"
#include "progression/craft/craft.hpp"
#include "progression/craft/craft_cards.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/tab_parts.hpp"
#include "ui/layout.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;
using ui::AnchorX;
using ui::AnchorY;
using UI = GameScript_UI;
using Up = GameScript_UI_Upgrade;

// The area the pages and cards are laid out in. Child positions count from its centre, so its left
// edge is at -596 and its top at 220; the sums below start from those edges.
constexpr Vec2 kBody{1192, 440};
constexpr Vec2 kRecipeRow{1150, 96};
constexpr Vec2 kCraftCell{118, 118};
// Nine cells of 118 with eight gaps of 8 take 1126 of the body's 1192. A tenth column would not
// fit.
constexpr int kGridColumns = 9;
constexpr Vec2 kCardPicture{240, 168};
constexpr Vec2 kStatRow{330, 44};
constexpr Vec2 kMaterialCell{96, 96};
constexpr Vec2 kCraftButton{250, 64};
constexpr Vec2 kAccessoryCard{218, 164};
// Five cards of 218 with four gaps of 10 take 1130, which also stays inside the body's width.
constexpr int kAccessoryColumns = 5;
constexpr Vec2 kFamilyHeader{1150, 72};
// The accessory draws' prices and handler names; the draws themselves belong to the accessory screen.
constexpr int kAccessoryGems = 200, kJewelGold = 20'000'000;
// Kept as a double and cast to long long where the price button is made. A whole number of this
// size is exact in a double, so the cast loses nothing.
constexpr double kSoulstoneVault = 1'000'000'000;
// Handlers are found by these texts, so a misspelt name still compiles.
constexpr const char* kBuyAccess = "buy_access";
constexpr const char* kBuyJewel = "buy_access_manual";
constexpr const char* kBuySoulstone = "buy_access_soulstone";

using parts::info;
using parts::left_text;
using parts::max_plate;
using parts::node;
using parts::stars;
using parts::words;

// The screen controller's object, where the craft buttons send; the pages are built before it
// wakes, so it is found by name.
eng::Ref<eng::Object> the_screen;
// Dereferences without a check, so it may be used only after find_screen has succeeded.
eng::Object& screen() { return *the_screen; }

// Crafting and the paying handlers live beside the screen controller.
void find_screen(eng::Object& any) {
    // Looked up afresh on each call, because the_screen is a namespace variable and may outlive
    // the world it was set in. A missing object or controller throws here, before half a page has
    // been wired.
    eng::Object* o = any.world().find("GameScript_UI");
    if (!o || !o->get<GameScript_UI>()) throw std::runtime_error("the craft pages need the lobby's screen");
    the_screen = o->ref();
    // The guards matter because several page builders come through here: without them a second
    // page would add a second copy of the handlers to the same object.
    if (!o->get<GameScript_UI_Craft>()) o->add<GameScript_UI_Craft>();
    if (!o->get<Up>()) o->add<Up>();  // the material crafts and the craft card's opener
}

// A priced button whose click goes through a button-message widget to the screen's object.
ui::Button& action(eng::Object& parent, kit::Currency currency, const std::string& handler, Vec2 size) {
    // The price starts at 0. Callers take the amount label from the button's PriceTag and hand it
    // to their row or card, so the figure can change later without rebuilding the button.
    ui::Button& b = kit::price_button(parent, currency, 0, kit::Style::Green, "", 0, size);
    parts::bind(b.object(), handler, screen().ref());
    return b;
}

// ---- material recipes ----

constexpr int kRecipes[] = {0, 1, 2, 3, 20, 21, 22, 23, 24};

// Lays out one recipe from left to right: needed material and amount, arrow, resulting material
// and amount, button. With x0 = -575 the icons stand at -515 and -135, and the 200 wide amount
// labels are centred at -365 and 15. The row component receives references to the parts, and Numb
// tells it which recipe it stands for.
void recipe_row(eng::Object& list, int recipe) {
    eng::Object& o = node(list, "Recipe_" + std::to_string(recipe), kRecipeRow);
    kit::panel(o, kRecipeRow, kit::PanelKind::Inner);
    auto& row = o.add<Btn_Material_Craft>();
    row.Numb = recipe;
    const float x0 = -kRecipeRow.x / 2;
    row.Sprite_Need_Mat = kit::icon(o, "m_0", {68, 68});
    row.Sprite_Need_Mat->object().set_local_position({x0 + 60, 0});
    row.Label_Craft_Need_Mat = left_text(o, "", kit::look::kBody, kit::look::text, {200, 34}, {x0 + 210, 0});
    kit::text(o, ">>", kit::look::kTitle, kit::look::gold, {60, 40})
        .object()
        .set_local_position({x0 + 360, 0});
    row.Sprite_End_Mat = kit::icon(o, "m_0", {68, 68});
    row.Sprite_End_Mat->object().set_local_position({x0 + 440, 0});
    row.Label_Craft_End_Mat = left_text(o, "", kit::look::kBody, kit::look::good, {200, 34}, {x0 + 590, 0});
    ui::Button& b = action(o, kit::Currency::Gold, std::string(Up::tocraft_material_msg.name), kCraftButton);
    ui::anchor(b.object(), AnchorX::Right, AnchorY::Middle, {-16, 0});
    row.Btn_Craft = b.object();
    row.Sprite_Btn_Craft = b.object().get<ui::Image>();
    row.Label_Craft_Price = b.object().need<kit::PriceTag>().amount;
}

// Rows follow the order of kRecipes. Its keys jump from 3 to 20, so Numb holds the key and must
// not be taken for the row's position in the list.
void build_materials(eng::Object& page) {
    ui::ScrollList& list = kit::scroll_list(page, kBody);
    for (int r : kRecipes) recipe_row(list.content(), r);
}

// ---- the craft grid ----

void craft_cell(eng::Object& grid, int key) {
    // A cell has two faces of equal size on the same spot, Active and Locked, both handed to the
    // component. The number label and the red badge hang on the cell itself, so switching a face
    // off does not take them with it.
    eng::Object& o = node(grid, "Craft_" + std::to_string(key), kCraftCell);
    auto& cell = o.add<Lobby_GunCraft>();
    cell.Numb = key;

    eng::Object& active = node(o, "Active", kCraftCell);
    auto& frame = active.add<ui::Image>("ui_cell", ui::ImageType::Sliced);
    frame.size = kCraftCell;
    // The click component sits on the Active face, not on the cell, so the locked face carries no
    // click handler.
    auto& b = active.add<BTN_MSG_INT>();
    b.functionName = std::string(Up::craft_btn_msg.name);
    b.target = screen().ref();
    cell.OB_ACTIVE = active;
    cell.Sprite_Flame = &frame;
    // The weapon's key forms the sprite name: key 7 asks for "g7". The same key is in Numb, so the
    // two must stay in step.
    cell.Sprite_Weapon =
        kit::icon(active, fmt::format("g{}", key), {kCraftCell.x * 0.9f, kCraftCell.y * 0.6f});
    cell.Sprite_Weapon->object().set_local_position({0, 6});
    eng::Object& st = stars(active, 17, false);
    ui::anchor(st, AnchorX::Left, AnchorY::Bottom, {8, 8});
    cell.OB_STAR = st;

    eng::Object& locked = node(o, "Locked", kCraftCell);
    auto& shut = locked.add<ui::Image>("ui_cell", ui::ImageType::Sliced);
    shut.size = kCraftCell;
    shut.color = kit::look::soft.with_alpha(0.5f);
    kit::icon(locked, "ui_lock", {44, 44});
    cell.OB_LOCKED = locked;

    ui::Label& no = kit::text(o, "", kit::look::kMinText, kit::look::soft, {kCraftCell.x - 16, 20});
    no.align = ui::HAlign::Left;
    ui::anchor(no.object(), AnchorX::Left, AnchorY::Top, {8, -6});
    cell.Label_No_Numb = no;
    cell.OB_RED = kit::badge(o).object();
}

// Keys start at 1 and include MAX_WEAPON_INDEX itself. With a maximum of 20 the grid would have
// rows of 9, 9 and 2 cells. DataBaseScript::instance must be set before this runs.
void build_grid(eng::Object& page) {
    ui::ScrollList& list = kit::scroll_list(page, kBody);
    eng::Object& grid = kit::grid(list.content(), kCraftCell, kGridColumns, {8, 8});
    for (int key = 1; key <= DataBaseScript::instance->MAX_WEAPON_INDEX; ++key) craft_cell(grid, key);
}

// ---- craft cards ----

struct Stat {
    // A text id, looked up with info or words depending on the flag below. Both ids are plain
    // ints, so the compiler does not notice a flag that does not belong to the id.
    int name;
    bool information;  // the name is an information text
};

// Makes a row with the stat's name on the left and an empty value on the right, and returns the
// value label for the card to keep. The name shrinks to fit, since its length depends on the
// language.
ui::Label& stat_line(eng::Object& parent, const Stat& s, Vec2 at) {
    kit::ListRow r = kit::list_row(parent, s.information ? info(s.name) : words(s.name), "", kStatRow);
    r.left.shrink_to_fit = true;
    r.back.object().set_local_position(at);
    return r.right;
}

// What both cards share: the picture, name, stars, materials and the craft button. Fills the card's
// references through the setters given.
template <class Card>
void card_costs(eng::Object& o, Card& card, const std::string& handler) {
    // The slots are centred at x = -506, -376 and -246. The amount label is 24 wider than its
    // cell, 120 in all, which still fits in the step of 130, so neighbouring amounts do not run
    // into each other.
    for (std::size_t m = 0; m < 3; ++m) {
        eng::Object& slot = node(o, "Material_" + std::to_string(m), kMaterialCell);
        slot.set_local_position({-kBody.x / 2 + 90 + 130 * float(m), -kBody.y / 2 + 74});
        auto& frame = slot.add<ui::Image>("ui_cell", ui::ImageType::Sliced);
        frame.size = kMaterialCell;
        card.Sprite_M_Flame[m] = &frame;
        card.Sprite_M[m] = kit::icon(slot, "m_0", kMaterialCell * 0.66f);
        card.Sprite_M[m]->object().set_local_position({0, 8});
        ui::Label& need = kit::text(slot, "", kit::look::kSmall, kit::look::text, {kMaterialCell.x + 24, 24});
        need.shrink_to_fit = true;
        ui::anchor(need.object(), AnchorX::Center, AnchorY::Bottom, {0, 2});
        card.Label_Need_M[m] = need;
    }
    // The button's image and its price label go to the card as separate references, so either can
    // be changed alone.
    ui::Button& b = action(o, kit::Currency::Gold, handler, kCraftButton);
    ui::anchor(b.object(), AnchorX::Right, AnchorY::Bottom, {-24, 16});
    card.Sprite_CRAFT_BTN_Flame = b.object().get<ui::Image>();
    card.Label_Price_Craft = b.object().need<kit::PriceTag>().amount;
    ui::Label& caption =
        kit::text(o, words(text::ui::kCraft), kit::look::kBody, kit::look::soft, {kCraftButton.x, 30});
    // The offset 16 + 64 + 4 = 84 puts the caption 4 above the top of the button. It is derived
    // from kCraftButton and follows a change of the button's height.
    ui::anchor(caption.object(), AnchorX::Right, AnchorY::Bottom, {-24, 16 + kCraftButton.y + 4});
}

// Works for both craft cards through equal member names, without a common base. A new card type
// needs Sprite_Weapon, Label_Name and OB_STAR to compile here.
template <class Card>
void card_head(eng::Object& o, Card& card, bool frames) {
    eng::Object& pic = node(o, "Picture", kCardPicture);
    // The picture's centre comes from its margins: x = -596 + 24 + 120 = -452 and y = 220 - 20 -
    // 84 = 116.
    pic.set_local_position({-kBody.x / 2 + 24 + kCardPicture.x / 2, kBody.y / 2 - 20 - kCardPicture.y / 2});
    auto& outer = pic.add<ui::Image>("ui_cell", ui::ImageType::Sliced);
    outer.size = kCardPicture;
    card.Sprite_Weapon = kit::icon(pic, "g1", {kCardPicture.x * 0.8f, kCardPicture.y * 0.7f});
    // Checked at compile time, so a card type without Sprite_Weapon_Flame can still use this
    // template. The frames flag then decides at run time whether the references are filled.
    if constexpr (requires { card.Sprite_Weapon_Flame; }) {
        if (frames) {
            card.Sprite_Weapon_Flame[0] = &outer;
            // The inner frame is created after the weapon icon, so its depth is lowered to keep it
            // from covering the picture.
            auto& inner = kit::icon(pic, "ui_panel_inner", kCardPicture - Vec2{10, 10});
            inner.depth = -1;
            card.Sprite_Weapon_Flame[1] = &inner;
        }
    }
    // The left edge of the text, 24 to the right of the picture: -308. The name is 400 wide and
    // placed by its centre, hence x + 200.
    const float x = -kBody.x / 2 + 24 + kCardPicture.x + 24;
    card.Label_Name =
        left_text(o, "", kit::look::kTitle, kit::look::title, {400, 40}, {x + 200, kBody.y / 2 - 40});
    eng::Object& st = stars(o, 28);
    st.set_local_position({x + 80, kBody.y / 2 - 84});
    card.OB_STAR = st;
}

// The stats stand in two columns centred at 10 and 352, in rows 50 apart starting at y = 90. The
// fourth row is centred at -60 and ends at -82, above the material slots, whose top is at -98; a
// fifth row would run into them.
void build_weapon_card(eng::Object& page) {
    eng::Object& o = node(page, "CraftCard", kBody);
    auto& card = o.add<Craft_Enable>();
    card_head(o, card, true);
    const float c1 = 10, c2 = 10 + kStatRow.x + 12;
    const float y0 = kBody.y / 2 - 130;
    card.Label_Damage = stat_line(o, {text::info::kStatDamage, true}, {c1, y0});
    card.Label_Bullet = stat_line(o, {text::info::kStatBullets, true}, {c1, y0 - 50});
    card.Label_ReloadTime = stat_line(o, {text::ui::kReloadTime, false}, {c1, y0 - 100});
    card.Label_AT_Speed = stat_line(o, {text::ui::kAttackSpeed, false}, {c1, y0 - 150});
    card.Label_Pass = stat_line(o, {text::info::kStatPierce, true}, {c2, y0});
    card.Label_Headshot_Per = stat_line(o, {text::info::kStatCriticalChance, true}, {c2, y0 - 50});
    card.Label_Headshot_Dam = stat_line(o, {text::info::kStatCriticalDamage, true}, {c2, y0 - 100});
    card.Label_Doubleshot_Per = stat_line(o, {text::info::kStatDoubleShot, true}, {c2, y0 - 150});
    card_costs(o, card, std::string(GameScript_UI_Craft::tocraft_msg.name));
    // Must come after card_costs, which fills Sprite_M_Flame; the backs are created as children of
    // those frames. At 88 in a cell of 96 they leave 4 of the frame visible on each side.
    for (std::size_t m = 0; m < 3; ++m) {
        auto& bg = kit::icon(card.Sprite_M_Flame[m]->object(), "ui_panel_inner", kMaterialCell - Vec2{8, 8});
        bg.depth = -1;
        card.Sprite_M_Flame_bg[m] = &bg;
    }
    // Back does not change the page itself. It sends its message with the value 1 to the screen's
    // object, which has to be set as the target separately.
    ui::Button& back =
        kit::button(o, words(text::ui::kBack), kit::Style::Blue, "SelectInven_10_in", 1, {160, 56});
    back.target = screen().ref();
    ui::anchor(back.object(), AnchorX::Right, AnchorY::Top, {-24, -16});
}

}  // namespace

// Can be built without the craft tab, so it finds the screen itself. Same layout as the weapon
// card, with two columns of three stats.
eng::Object& robot_craft_card(eng::Object& parent, int robot) {
    find_screen(parent);
    eng::Object& o = node(parent, "RobotCraftCard", kBody);
    auto& card = o.add<Craft_Enable_Robot>();
    card.Fixed_Robot = robot;
    card_head(o, card, false);
    const float c1 = 10, c2 = 10 + kStatRow.x + 12;
    const float y0 = kBody.y / 2 - 130;
    card.Label_Damage = stat_line(o, {text::info::kStatDamage, true}, {c1, y0});
    card.Label_AT_Speed = stat_line(o, {text::ui::kAttackSpeed, false}, {c1, y0 - 50});
    card.Label_Pass = stat_line(o, {text::info::kStatPierce, true}, {c1, y0 - 100});
    card.Label_Headshot_Per = stat_line(o, {text::info::kStatCriticalChance, true}, {c2, y0});
    card.Label_Headshot_Dam = stat_line(o, {text::info::kStatCriticalDamage, true}, {c2, y0 - 50});
    card.Label_Doubleshot_Per = stat_line(o, {text::info::kStatDoubleShot, true}, {c2, y0 - 100});
    card_costs(o, card, std::string(GameScript_UI_Craft::tocraft_robot_msg.name));
    // A card fixed to one robot gets no Back button. The test is below zero because 0 is a valid
    // robot.
    if (robot < 0) {
        ui::Button& back =
            kit::button(o, words(text::ui::kBack), kit::Style::Blue, "SelectInven_4_1_in", 1, {160, 56});
        back.target = screen().ref();
        ui::anchor(back.object(), AnchorX::Right, AnchorY::Top, {-24, -16});
    }
    return o;
}

namespace {

// ---- accessories ----

template <class Card>
void accessory_card(eng::Object& grid, int numb) {
    // Shared by the three accessory families, whose component types have the same member names.
    // The number identifies the accessory and also picks its icon, so 50 shows "acc_50".
    eng::Object& o = node(grid, "Acc_" + std::to_string(numb), kAccessoryCard);
    kit::panel(o, kAccessoryCard, kit::PanelKind::Inner);
    auto& card = o.add<Card>();
    card.Numb = numb;
    const float x0 = -kAccessoryCard.x / 2, y0 = kAccessoryCard.y / 2;
    // The name across the top, on two lines when it needs them (soulstones and longer languages
    // do); the icon and the level or lock under it.
    ui::Label& name =
        left_text(o, "", kit::look::kSmall, kit::look::title, {kAccessoryCard.x - 20, 44}, {0, y0 - 30});
    name.valign = ui::VAlign::Top;
    card.Label_Name = name;
    const float row_y = 6;
    card.Sprite_Icon = kit::icon(o, "acc_" + std::to_string(numb), {48, 48});
    card.Sprite_Icon->object().set_local_position({x0 + 36, row_y});
    card.Label_INDEX = left_text(o, "", kit::look::kMinText, kit::look::soft, {196, 22}, {0, -34});
    card.Label_VALUE = left_text(o, "", kit::look::kBody, kit::look::good, {196, 30}, {0, -62});
    // Owned and Locked occupy the same place, centred at x = -109 + 140 = 31. Showing both at once
    // would print one text over the other.
    eng::Object& owned = node(o, "Owned", {130, 24});
    owned.set_local_position({x0 + 140, row_y});
    card.Label_Now_Have_Max = left_text(owned, "", kit::look::kSmall, kit::look::gold, {130, 24}, {0, 0});
    card.Btn_Unlocked = owned;
    eng::Object& locked = node(o, "Locked", {130, 24});
    locked.set_local_position({x0 + 140, row_y});
    kit::icon(locked, "ui_lock", {22, 22}).object().set_local_position({-52, 0});
    left_text(locked, words(text::ui::kLocked), kit::look::kMinText, kit::look::soft, {100, 22}, {14, 0});
    card.Btn_Locked = locked;
    // The level alone, over the icon's corner.
    ui::Label& lv = kit::text(o, "", kit::look::kMinText, kit::look::gold, {40, 20});
    lv.object().set_local_position({x0 + 56, row_y - 18});
    card.Label_Now_Have = lv;
}

// Puts the draw component on the family header, next to its button, and returns it so that the
// caller can fill the fields that differ between families.
template <class Holder>
Holder& draw_holder(eng::Object& header, kit::Currency currency, long long price, const char* handler) {
    auto& h = header.add<Holder>();
    ui::Button& b = kit::price_button(header, currency, price, kit::Style::Orange, "", 0, {250, 58});
    // Replaces the price tag's icon. Any currency other than Gem gets the gold one, so a further
    // currency needs its own case here.
    b.object().need<kit::PriceTag>().icon->sprite =
        currency == kit::Currency::Gem ? "gem_icon_1" : "gold_icon_1";
    auto& m = b.object().add<BTN_MSG_INT>();
    m.functionName = handler;
    m.target = screen().ref();
    ui::anchor(b.object(), AnchorX::Right, AnchorY::Middle, {-12, 0});
    h.Btn_Buy = b.object();
    // The plate has the button's size and anchor, so exchanging one for the other leaves the
    // header's layout unchanged.
    eng::Object& max = max_plate(header, {250, 58});
    ui::anchor(max, AnchorX::Right, AnchorY::Middle, {-12, 0});
    h.Btn_Max = max;
    return h;
}

eng::Object& family_header(eng::Object& list, int title) {
    eng::Object& o = node(list, "Family", kFamilyHeader);
    kit::panel(o, kFamilyHeader, kit::PanelKind::Header);
    left_text(o, words(title), kit::look::kTitle, kit::look::title, {360, 40},
              {-kFamilyHeader.x / 2 + 16 + 180, 0});
    return o;
}

template <class Card>
void family_cards(eng::Object& list, int first, int count) {
    // Takes the numbers from first up to, but not including, first + count: 50 with a count of 5
    // gives 50 to 54. A count of 0 leaves an empty grid under the header.
    eng::Object& grid = kit::grid(list, kAccessoryCard, kAccessoryColumns, {10, 10});
    for (int n = first; n < first + count; ++n) accessory_card<Card>(grid, n);
}

}  // namespace

eng::Object& accessory_page(eng::Object& parent) {
    find_screen(parent);
    const DataBaseScript& db = *DataBaseScript::instance;
    const Vec2 size = parent.need<ui::Widget>().size;
    // A parent without a width falls back to the body's size.
    ui::ScrollList& list = kit::scroll_list(parent, size.x > 0 ? size : kBody);
    eng::Object& rows = list.content();

    eng::Object& normal = family_header(rows, text::ui::kSubAccessories);
    draw_holder<Btn_Accessories_buy>(normal, kit::Currency::Gem, kAccessoryGems, kBuyAccess);
    // The families' numbers start at 1, 50 and 70. That leaves room for 49 accessories and 20
    // jewels before a number, and with it an icon, would turn up in two families.
    family_cards<Btn_Accessories>(rows, 1, db.MAX_ACCESSORIES_NUMB);

    eng::Object& jewels = family_header(rows, text::ui::kSubJewels);
    // Jewels use the same holder type as the normal accessories; Manual_Bool marks this one as the
    // jewel draw.
    draw_holder<Btn_Accessories_buy>(jewels, kit::Currency::Gold, kJewelGold, kBuyJewel).Manual_Bool = true;
    family_cards<Btn_Accessories_Jewel>(rows, 50, db.MAX_ACCESSORIES_NUMB_JEWEL);

    eng::Object& stones = family_header(rows, text::ui::kSubSoulstones);
    auto& soul = draw_holder<Btn_Soulstone_buy>(stones, kit::Currency::Gold, (long long)kSoulstoneVault,
                                                kBuySoulstone);
    ui::Label& vault = left_text(stones, "", kit::look::kBody, kit::look::gold, {300, 34}, {60, 0});
    // The caption ends where the amount begins, whatever the language's length.
    ui::Label& caption =
        kit::text(stones, words(text::ui::kVault), kit::look::kSmall, kit::look::soft, {160, 30});
    // The caption spans 160 around -180 and ends at -100, while the 300 wide vault label begins at
    // 60 - 150 = -90. Right alignment keeps that gap of 10 for short captions too.
    caption.align = ui::HAlign::Right;
    caption.shrink_to_fit = true;
    caption.object().set_local_position({-180, 0});
    soul.Label_Warehouse_Gold = vault;
    family_cards<Btn_Accessories_Soulstone>(rows, 70, db.MAX_ACCESSORIES_NUMB_SOULSTONE);
    return list.object();
}

// The body serves only to reach the world; the pages come from the controller's UI_10_IN, in the
// order materials, grid, card.
void build_craft_tab(eng::Object& body) {
    find_screen(body);
    UI& s = *screen().get<UI>();
    // With fewer than three pages nothing is built, which keeps the fixed indices below within
    // range.
    if (s.UI_10_IN.size() < 3) return;
    build_materials(*s.UI_10_IN[0]);
    build_grid(*s.UI_10_IN[1]);
    build_weapon_card(*s.UI_10_IN[2]);
}

void register_craft_tab() { tab_hooks().craft = build_craft_tab; }

}  // namespace scenes::lobby
