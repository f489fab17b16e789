/*
 * Builds the pages of the lobby's base panel as trees of panels, labels and buttons, and hands
 * references to those parts to a component on each row or card. Control enters through
 * register_base_tab, which hooks in build_base_tab; that finds the lobby screen, keeps it in
 * screen_object and then runs the row builders page by page. The order matters, because bind and
 * price_action aim clicks at screen_object. Names, levels and prices mostly start as empty labels,
 * to be written through the references the components hold. The pages are not made here but taken
 * by fixed index from the screen's UI_4_IN and UI_4_1_IN lists.
 */
#include "scenes/lobby/base_tab.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/upgrades/upgrades.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "progression/base_rows/base_rows.hpp"
#include "scenes/figures/zombie_figure.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/craft_tab.hpp"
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

// The ids behind these counts do not start alike: friends and robots run from 0 (robots 0 to 3),
// bases and drones from 1 (bases 1 to 10, drones 1 to 8). The id goes into Numb and into sprite
// names, so moving a loop's start shifts the pictures and the records together.
constexpr int kBases = 10, kDrones = 8, kFriends = 2, kRobots = 4;
constexpr Vec2 kRow{1160, 104};
constexpr Vec2 kFullList{1192, 440};   // a page without inner tabs
constexpr Vec2 kShortList{1192, 376};  // below the support page's inner tabs
constexpr Vec2 kAction{210, 60};       // buy, upgrade, craft, and the plates standing in for them
constexpr Vec2 kChoice{150, 60};       // select, the switch, and their plates
constexpr Vec2 kSwitch{96, 52};
constexpr Vec2 kFriendCard{568, 360};
// Distances from the row's right edge, used through at_right. kChoiceX comes to -14 - 210 - 16 =
// -240, so the choice stands left of the 210 wide action with a gap of 16. A wider action needs an
// extra shift, as robot_row makes for its upgrade button.
constexpr float kActionX = -14, kChoiceX = -14 - kAction.x - 16;

using parts::info;
using parts::left_text;
using parts::node;
using parts::words;

// A button's click goes through a button-message widget, so its row hands it a number at each redraw.
// The screen is built before it wakes, so the tab finds it beside the panels, not by its instance.
eng::Ref<eng::Object> screen_object;

// The receiver is read from screen_object, so build_base_tab has to set that before the first row
// is built. Taking a declared message instead of a bare string ties the name to a handler that
// expects a number.
void bind(eng::Object& button, const eng::Message<int>& handler) {
    parts::bind(button, std::string(handler.name), screen_object);
}

// Climbs to the object named "Root", or to the topmost one if no ancestor has that name, then
// searches downwards from there. The result is null both when no "GameScript_UI" object exists and
// when it lacks the component; build_base_tab treats the two alike.
UI* screen_of(eng::Object& body) {
    eng::Object* root = &body;
    while (root->parent() && root->name() != "Root") root = root->parent();
    eng::Object* screen = root->find("GameScript_UI");
    return screen ? screen->get<UI>() : nullptr;
}

// The row builders take the price label, and for some rows the icon, from the PriceTag on the
// button returned here, so that button must carry one.
ui::Button& price_action(eng::Object& parent, const eng::Message<int>& handler, const std::string& icon,
                         Vec2 size = kAction) {
    return parts::price_action(parent, icon, std::string(handler.name), screen_object, size);
}

ui::Button& word_action(eng::Object& parent, const eng::Message<int>& handler, int word, kit::Style style,
                        Vec2 size) {
    // The kit button gets an empty handler name and 0; the click's real route is the one bind sets
    // up below.
    ui::Button& b = kit::button(parent, words(word), style, "", 0, size);
    bind(b.object(), handler);
    return b;
}

// A plate that stands where a button was: MAX, Owned, Selected.
eng::Object& plate(eng::Object& parent, const std::string& caption, eng::Color color, Vec2 size) {
    eng::Object& o = node(parent, "Plate", size);
    kit::panel(o, size, kit::PanelKind::Header);
    ui::Label& l = kit::text(o, caption, kit::look::kBody, color, {size.x - 16, size.y - 12});
    // The label box is 16 narrower and 12 lower than the plate, and a long caption shrinks into it
    // instead of crossing the border.
    l.shrink_to_fit = true;
    return o;
}

// A shut plate with a lock; the label says what opens it. Returns the label.
ui::Label& locked_plate(eng::Object& parent, Vec2 size, eng::Ref<eng::Object>& slot) {
    eng::Object& o = node(parent, "Locked", size);
    kit::panel(o, size, kit::PanelKind::Header);
    // The offsets belong together. On a 210 wide plate the lock is centred at -105 + 24 = -81 and
    // ends at -67, while the label, 210 - 52 = 158 wide and centred at 14, starts at -65. Changing
    // one of them can push the text under the lock.
    kit::icon(o, "ui_lock", {28, 28}).object().set_local_position({-size.x / 2 + 24, 0});
    ui::Label& l = kit::text(o, "", kit::look::kSmall, kit::look::soft, {size.x - 52, size.y - 12});
    l.shrink_to_fit = true;
    l.object().set_local_position({14, 0});
    // The plate leaves through slot and the label through the return value. Callers place the
    // plate by dereferencing slot afterwards, so the at_right call on it has to follow this one.
    slot = o;
    return l;
}

// Hands back the object it was given, so a plate can be made, placed and stored in a row's field
// in one expression.
eng::Object& at_right(eng::Object& o, float x) {
    ui::anchor(o, AnchorX::Right, AnchorY::Middle, {x, 0});
    return o;
}

// The switch of a friend, robot or drone: its picture is "Btn_On" or "Btn_Off".
ui::Image& switch_button(eng::Object& parent, const eng::Message<int>& handler, eng::Ref<eng::Object>& slot) {
    eng::Object& o = node(parent, "Switch", kSwitch);
    // "Btn_Off" is just the starting picture; the image is returned so that the row's component
    // can hold it and swap the sprite. The object goes out through slot and is not placed here,
    // which is left to the caller.
    auto& image = o.add<ui::Image>("Btn_Off");
    image.size = kSwitch;
    o.add<ui::Button>();
    bind(o, handler);
    slot = o;
    return image;
}

eng::Object& row_back(eng::Object& list, const std::string& name, Vec2 size = kRow) {
    eng::Object& o = node(list, name, size);
    kit::panel(o, size, kit::PanelKind::Inner);
    return o;
}

ui::ScrollList& list_on(eng::Object& page, Vec2 size) {
    ui::ScrollList& list = kit::scroll_list(page, size);
    // With the list held at the bottom, a lower one leaves its free space at the top: kShortList
    // is 440 - 376 = 64 lower than kFullList, which is the room for the inner tabs.
    ui::anchor(list.object(), AnchorX::Center, AnchorY::Bottom, {0, 0});
    return list;
}

// A name with a soft caption before it: "HP  60 -> 73".
ui::Label& value_line(eng::Object& o, const std::string& caption, float x, float y, float width,
                      float caption_width = 84) {
    // x is the left edge of the caption, while left_text is given the centre of each box. In a
    // zombie row x is -260: the caption fills -260 to -176, and the value, after a gap of 8, runs
    // from -168 to 22, where the first drop's frame begins.
    left_text(o, caption, kit::look::kSmall, kit::look::soft, {caption_width, 26},
              {x + caption_width / 2, y});
    return left_text(o, "", kit::look::kSmall, kit::look::text, {width, 26},
                     {x + caption_width + 8 + width / 2, y});
}

// ---- zombies ----

// Left of a row's action: the select button, the plate once selected, and the lock before then.
template <class Row>
void choice(eng::Object& o, Row& row, const eng::Message<int>& handler) {
    // The button, the selected plate and the lock plate share one size and one spot, so they read
    // properly only one at a time. Nothing is hidden here; the row receives all three references.
    // A Row type must have the fields Btn_Sel_off, Btn_Sel_on and Btn_Sel_locked.
    ui::Button& choose = word_action(o, handler, text::ui::kSelect, kit::Style::Blue, kChoice);
    at_right(choose.object(), kChoiceX);
    row.Btn_Sel_off = choose.object();
    row.Btn_Sel_on = at_right(plate(o, words(text::ui::kSelected), kit::look::good, kChoice), kChoiceX);
    eng::Object& shut = node(o, "SelLocked", kChoice);
    kit::panel(shut, kChoice, kit::PanelKind::Header);
    kit::icon(shut, "ui_lock", {28, 28});
    row.Btn_Sel_locked = at_right(shut, kChoiceX);
}

void zombie_row(eng::Object& list, int kind, UI& s) {
    eng::Object& o = row_back(list, "Zombie_" + std::to_string(kind));
    // The hint cell already holds index 0 and the kinds are added in rising order from 1, so a
    // row's index in this list equals its kind. Skipping a kind or building out of order would
    // break that match.
    s.UI_1_ZOMBIE_INVEN_INDIVIDAL.push_back(o);
    auto& row = o.add<Btn_4_Ability_Zombie>();
    row.Numb = kind;
    // Children are placed from the middle of the row, so x0 is its left edge: -580 for a width of
    // 1160. The other row builders count from the same x0.
    const float x0 = -kRow.x / 2;
    kit::icon(o, "ui_cell", {88, 88}).object().set_local_position({x0 + 56, 0});
    row.Sprite_ZombieIcon = kit::icon(o, "z_question", {76, 76});
    row.Sprite_ZombieIcon->preserve_aspect = true;
    row.Sprite_ZombieIcon->object().set_local_position({x0 + 56, 0});
    row.Label_Name = left_text(o, "", kit::look::kBody, kit::look::title, {200, 30}, {x0 + 212, 20});
    row.Label_Lv = left_text(o, "", kit::look::kSmall, kit::look::gold, {90, 26}, {x0 + 157, -20});
    eng::Object& up = kit::icon(o, "arrow_up_green", {22, 22}).object();
    up.set_local_position({x0 + 214, -20});
    row.UI_UP_MATERIAL = up;
    row.Label_Value_HP = value_line(o, words(text::ui::kHp), x0 + 320, 20, 190);
    row.Label_Value_DROPGOLD = value_line(o, words(text::ui::kGold), x0 + 320, -20, 190);

    // The two drops, each on a frame of its material's colour.
    kit::text(o, words(text::ui::kDrops), kit::look::kSmall, kit::look::soft, {130, 24})
        .object()
        .set_local_position({x0 + 661, 34});
    // The two cells are centred at -580 + 630 = 50 and 62 further on at 112; the caption above, at
    // x0 + 661 = 81, is midway between them. The first pass fills the default drop's fields and
    // the second the other drop's.
    for (int d = 0; d < 2; ++d) {
        const float x = x0 + 630 + float(d) * 62;
        ui::Image& back = kit::icon(o, "ui_cell", {56, 56});
        back.object().set_local_position({x, -12});
        ui::Image& ring = kit::icon(o, "ui_cell_selected", {56, 56});
        ring.object().set_local_position({x, -12});
        ring.color.a = 0.7f;
        ui::Image& item = kit::icon(o, "m_question", {40, 40});
        item.object().set_local_position({x, -12});
        (d == 0 ? row.Sprite_Flame_1 : row.Sprite_Flame_2) = {back, ring};
        (d == 0 ? row.Sprite_DropItem_Default : row.Sprite_DropItem) = item;
    }

    // The right: buy or upgrade, MAX or the lock; left of it the choice.
    ui::Button& buy = price_action(o, Up::tobuy_zombie_msg, "gold_icon_1");
    // Buy, upgrade, MAX and the lock plate are all placed at kActionX and cover one another. This
    // function leaves all four active and gives the row a reference to each, so which one shows is
    // not settled here.
    at_right(buy.object(), kActionX);
    row.Btn_Buy = buy.object();
    row.Sprite_Buy = buy.object().get<ui::Image>();
    row.Label_BuyPrice = buy.object().need<kit::PriceTag>().amount;
    ui::Button& upgrade = price_action(o, Up::toupgrade_zombie_msg, "gold_icon_1");
    at_right(upgrade.object(), kActionX);
    row.Btn_Upgrade = upgrade.object();
    row.Sprite_Upgrade = upgrade.object().get<ui::Image>();
    row.Label_UpgradePrice = upgrade.object().need<kit::PriceTag>().amount;
    row.Btn_Max = at_right(plate(o, words(text::ui::kMax), kit::look::good, kAction), kActionX);
    row.Label_Unlock_infor = locked_plate(o, kAction, row.Btn_Locked);
    at_right(*row.Btn_Locked, kActionX);

    choice(o, row, msg::toselect_zombie);
}

void build_zombie_page(eng::Object& page, UI& s) {
    ui::ScrollList& list = list_on(page, kFullList);
    // Cell 0 always stands first: what attracting does.
    eng::Object& head = row_back(list.content(), "ZombieHint", {kRow.x, 64});
    // Emptied before the hint goes in, so that building the page again does not leave earlier rows
    // in front and index 0 is the hint once more.
    s.UI_1_ZOMBIE_INVEN_INDIVIDAL.clear();
    s.UI_1_ZOMBIE_INVEN_INDIVIDAL.push_back(head);
    ui::Label& hint = kit::text(head, words(text::ui::kZombieAttractHint), kit::look::kSmall, kit::look::soft,
                                {kRow.x - 40, 48});
    hint.shrink_to_fit = true;
    for (int z = 1; z <= kZombieKinds; ++z) zombie_row(list.content(), z, s);
    // Comes after the loop because by then the list holds the hint and every row; earlier it would
    // hold the hint alone.
    s.UI_SET_ZOMBIE_UI_ACTIVE();
}

// ---- bases ----

void base_row(eng::Object& list, int base) {
    eng::Object& o = row_back(list, "Base_" + std::to_string(base));
    auto& row = o.add<Btn_Base>();
    row.Numb = base;
    const float x0 = -kRow.x / 2;
    // The sprite name comes from the base's number, so base 3 shows "MAP_3".
    row.Sprite_MapIcon = kit::icon(o, "MAP_" + std::to_string(base), {148, 84});
    row.Sprite_MapIcon->object().set_local_position({x0 + 86, 0});
    row.Label_Name = left_text(o, "", kit::look::kBody, kit::look::title, {300, 30}, {x0 + 330, 20});
    row.Label_Value_Text = left_text(o, "", kit::look::kSmall, kit::look::soft, {220, 26}, {x0 + 290, -20});
    row.Label_Value_Value = left_text(o, "", kit::look::kSmall, kit::look::text, {100, 26}, {x0 + 460, -20});

    ui::Button& buy = price_action(o, Up::tobuy_base_msg, "gold_icon_1");
    at_right(buy.object(), kActionX);
    row.Btn_Buy = buy.object();
    row.Sprite_Buy = buy.object().get<ui::Image>();
    // The row gets the price's icon as well as its amount, so the currency picture can change from
    // the "gold_icon_1" set at creation. Zombie rows take just the amount.
    row.Sprite_Gem_Gold = buy.object().need<kit::PriceTag>().icon;
    row.Label_BuyPrice = buy.object().need<kit::PriceTag>().amount;
    row.Btn_Buyed = at_right(plate(o, words(text::ui::kOwned), kit::look::good, kAction), kActionX);
    row.Label_Unlock_infor = locked_plate(o, kAction, row.Btn_Locked);
    at_right(*row.Btn_Locked, kActionX);

    choice(o, row, Up::toselect_base_msg);
}

// ---- drones ----

void drone_row(eng::Object& list, int drone) {
    eng::Object& o = row_back(list, "Drone_" + std::to_string(drone));
    auto& row = o.add<Btn_Drone_Buy>();
    row.Numb = drone;
    const float x0 = -kRow.x / 2;
    // The switched-on drone's row wears the green frame.
    eng::Object& mark = node(o, "Active", kRow);
    // Made right after the back panel and before the pictures and labels, so the frame lies over
    // the panel and under the row's contents.
    auto& frame = mark.add<ui::Image>("ui_cell_selected", ui::ImageType::Sliced);
    frame.size = kRow;
    row.Sprite_Active_Checked = frame;
    mark.set_active(false);  // a drone not bought never wears it
    kit::icon(o, "ui_cell", {88, 88}).object().set_local_position({x0 + 56, 0});
    row.Sprite_Drone = kit::icon(o, "DR_" + std::to_string(drone), {76, 60});
    row.Sprite_Drone->object().set_local_position({x0 + 56, 0});
    row.Label_Name = left_text(o, "", kit::look::kBody, kit::look::title, {240, 30}, {x0 + 232, 20});
    row.Label_Lv = left_text(o, "", kit::look::kSmall, kit::look::gold, {90, 26}, {x0 + 157, -20});
    row.Label_InforText = left_text(o, "", kit::look::kSmall, kit::look::soft, {280, 26}, {x0 + 500, 20});
    row.Label_Value = left_text(o, "", kit::look::kBody, kit::look::text, {280, 30}, {x0 + 500, -20});

    ui::Button& buy = price_action(o, Up::tobuy_drone_msg, "gold_icon_1");
    at_right(buy.object(), kActionX);
    row.Btn_Buy = buy.object();
    row.Sprite_BuyBtn = buy.object().get<ui::Image>();
    row.Sprite_Buy_Icon = buy.object().need<kit::PriceTag>().icon;
    row.Label_BuyPrice = buy.object().need<kit::PriceTag>().amount;
    // "m_question" stands until the row's component sets another sprite through
    // Sprite_Upgrade_Icon below.
    ui::Button& upgrade = price_action(o, Up::todrone_upgrade_msg, "m_question");
    at_right(upgrade.object(), kActionX);
    row.Btn_Upgrade = upgrade.object();
    row.Sprite_Upgrade = upgrade.object().get<ui::Image>();
    row.Sprite_Upgrade_Icon = upgrade.object().need<kit::PriceTag>().icon;
    row.Label_UpgradePrice = upgrade.object().need<kit::PriceTag>().amount;
    row.Btn_MaxLv = at_right(plate(o, words(text::ui::kMax), kit::look::good, kAction), kActionX);

    row.Sprite_Active_On_Off = switch_button(o, Up::todrone_on_msg, row.Btn_Active_Drone);
    // Centres the 96 wide switch in the 150 wide choice slot: half the difference is 27, so it
    // stands at -240 - 27 = -267.
    at_right(*row.Btn_Active_Drone, kChoiceX - (kChoice.x - kSwitch.x) / 2);
}

// The robot craft view covers the friends and robots tabs with its own way back; they return with
// the list.
class Hides_While_Shown : public eng::Component {
  public:
    eng::Ref<eng::Object> Covered;
    // This component sits on the craft view itself, so opening or closing that view is enough to
    // hide or bring back what it covers; the code that switches views need not know about it.
    void on_enable() override { rows::show(Covered, false); }
    void on_disable() override { rows::show(Covered, true); }
};

// ---- friends ----

// What a hired friend carries, with the ways to change it on the skin and weapon tabs.
class Friend_Gear : public rows::PeriodicRow {
  public:
    eng::Ref<ui::Image> Sprite_Gun;
    eng::Ref<ui::Label> Label_Gun;
    eng::Ref<eng::Object> Gear;
    // Numb is the friend's index from 0 and picks the entry in three record lists: unlocked, gun
    // worn and the gun's plus. The whole gear block follows the unlock flag, so its skin and
    // weapon buttons disappear with it.
    void SetUI() override {
        const auto& r = core::record();
        const std::size_t k = std::size_t(Numb);
        const bool hired = r.Friend_Unlock.at(k);
        rows::show(Gear, hired);
        // For a friend not hired the picture and label keep their old contents, which does no harm
        // while the block is hidden; they are rewritten on the first call after hiring.
        if (!hired) return;
        const int gun = r.Weapon_Friend_Equiped.at(k);
        // A gun number of 0 or less means no gun: the picture becomes "m_question" and the label
        // empty. Gun 7 with plus 2 gives the sprite "g7" and the gun's name followed by " +2";
        // with plus 0 the name stands alone.
        if (ui::Image* g = Sprite_Gun.get()) g->sprite = gun > 0 ? fmt::format("g{}", gun) : "m_question";
        const int plus = r.Weapon_Friend_Equiped_Plus.at(k);
        rows::write(Label_Gun, gun > 0 ? DataBaseScript::instance->GetName_Weapons(gun) +
                                             (plus > 0 ? " +" + std::to_string(plus) : "")
                                       : "");
    }
};

void friend_card(eng::Object& page, int k, UI& s) {
    eng::Object& o = node(page, "Friend_" + std::to_string(k), kFriendCard);
    kit::panel(o, kFriendCard, kit::PanelKind::Inner);
    // There are two places, left for friend 0 and right for any other number, so raising kFriends
    // alone would lay a third card over the second.
    ui::anchor(o, k == 0 ? AnchorX::Left : AnchorX::Right, AnchorY::Bottom, {k == 0 ? 12.f : -12.f, 0});
    auto& row = o.add<Btn_Mercenary_Hire>();
    row.Numb = k;
    ui::Label& title = kit::text(o, words(k == 0 ? text::ui::kSubFriend1 : text::ui::kSubFriend2),
                                 kit::look::kTitle, kit::look::title, {400, 40});
    title.object().set_local_position({0, kFriendCard.y / 2 - 32});
    const float left = -kFriendCard.x / 2;
    kit::icon(o, "ui_cell", {200, 200}).object().set_local_position({left + 128, 10});
    row.Sprite_Mercenary = kit::icon(o, "c_1", {184, 184});
    row.Sprite_Mercenary->preserve_aspect = true;
    row.Sprite_Mercenary->object().set_local_position({left + 128, 10});

    // The gun and the links to the friend's skin and weapon pages.
    auto& gear = o.add<Friend_Gear>();
    gear.Numb = k;
    eng::Object& g = node(o, "Gear", {300, 220});
    g.set_local_position({left + 400, 10});
    gear.Gear = g;
    kit::icon(g, "ui_cell", {150, 96}).object().set_local_position({0, 56});
    gear.Sprite_Gun = kit::icon(g, "m_question", {132, 80});
    gear.Sprite_Gun->preserve_aspect = true;
    gear.Sprite_Gun->object().set_local_position({0, 56});
    gear.Label_Gun = kit::text(g, "", kit::look::kSmall, kit::look::text, {290, 28});
    gear.Label_Gun->shrink_to_fit = true;
    gear.Label_Gun->object().set_local_position({0, -8});
    // The click comes long after this function has returned, so the action keeps a reference to
    // the screen's object instead of s and looks the component up again. If either is gone the
    // click does nothing. The panel is opened first, then the friend's inner tab in it.
    const auto go = [&s](int panel, int friend_tab) {
        return [ref = s.object().ref(), panel, friend_tab] {
            UI* found = ref.get() ? ref->get<UI>() : nullptr;
            if (!found) return;
            UI& screen = *found;
            screen.selectbot(panel);
            if (panel == UI::Skin)
                screen.SelectInven_3_in(friend_tab);
            else
                screen.SelectInven_2_in(friend_tab);
        };
    };
    // Caption ids follow the panel numbers, so kTabFirst plus the panel gives that tab's own word.
    // Friend 0 is sent to inner tab 1 and friend 1 to inner tab 2.
    ui::Button& skin =
        kit::button(g, words(text::ui::kTabFirst + UI::Skin), kit::Style::Blue, "", 0, {140, 52});
    skin.object().set_local_position({-74, -70});
    skin.action = go(UI::Skin, k + 1);
    ui::Button& gun =
        kit::button(g, words(text::ui::kTabFirst + UI::Weapon), kit::Style::Blue, "", 0, {140, 52});
    gun.object().set_local_position({74, -70});
    gun.action = go(UI::Weapon, k + 1);

    // Hire, the switch once hired, or the level it opens at.
    eng::Object& foot = node(o, "Foot", {kFriendCard.x - 32, 64});
    foot.set_local_position({0, -kFriendCard.y / 2 + 44});
    ui::Button& hire = price_action(foot, Up::tohire_msg, "gold_icon_1", {260, 60});
    row.Btn_Hire = hire.object();
    row.Sprite_Hire = hire.object().get<ui::Image>();
    row.Label_BuyPrice = hire.object().need<kit::PriceTag>().amount;
    // The word is a child of the button, so it comes and goes with it. The button reaches 30 above
    // its centre and the word's box starts at 44 - 12 = 32, just clear of it.
    kit::text(hire.object(), words(text::ui::kHire), kit::look::kSmall, kit::look::text, {120, 24})
        .object()
        .set_local_position({0, 44});
    // Once hired: the switch, with its caption; the whole plate takes the tap.
    eng::Object& hired = node(foot, "Hired", {300, 60});
    kit::panel(hired, {300, 60}, kit::PanelKind::Header);
    hired.add<ui::Button>();
    bind(hired, Up::tohire_on_msg);
    left_text(hired, words(text::ui::kActive), kit::look::kBody, kit::look::text, {170, 30}, {-40, 0});
    auto& sw = kit::icon(hired, "Btn_Off", kSwitch);
    // The plate's right edge is at 150; taking off half the switch, 48, and a margin of 6 puts its
    // centre at 96.
    sw.object().set_local_position({150 - kSwitch.x / 2 - 6, 0});
    row.Btn_Hired = hired;
    row.Sprite_Hired_On_Off = sw;
    row.Label_Unlock_Text = locked_plate(foot, {260, 60}, row.Btn_Locked);
}

void build_friend_page(eng::Object& page, UI& s) {
    for (int k = 0; k < kFriends; ++k) friend_card(page, k, s);
}

// ---- robots ----

void robot_row(eng::Object& list, int robot) {
    eng::Object& o = row_back(list, "Robot_" + std::to_string(robot), {kRow.x, 96});
    auto& row = o.add<Btn_Robot_Craft>();
    row.Numb = robot;
    const float x0 = -kRow.x / 2;
    kit::icon(o, "ui_cell", {84, 84}).object().set_local_position({x0 + 54, 0});
    // Robots count from 0 but their pictures from 1: robot 2 shows "rb_3". Its upgrade price uses
    // another offset, 25 + 2, for the icon "m_27".
    row.Sprite_Robot = kit::icon(o, "rb_" + std::to_string(robot + 1), {72, 72});
    row.Sprite_Robot->preserve_aspect = true;
    row.Sprite_Robot->object().set_local_position({x0 + 54, 0});
    row.Label_Name = left_text(o, "", kit::look::kBody, kit::look::title, {230, 30}, {x0 + 222, 18});
    row.Label_Lv = left_text(o, "", kit::look::kSmall, kit::look::gold, {90, 26}, {x0 + 152, -20});
    row.Label_Damage = value_line(o, info(text::info::kStatDamage), x0 + 340, 18, 220, 140);
    row.Label_Attackspeed = value_line(o, words(text::ui::kAttackSpeed), x0 + 340, -20, 220, 140);

    ui::Button& craft = word_action(o, Up::torobot_craft_msg, text::ui::kCraft, kit::Style::Orange, kAction);
    at_right(craft.object(), kActionX);
    row.Btn_Craft = craft.object();
    row.Sprite_CraftBtn = craft.object().get<ui::Image>();
    ui::Button& upgrade = price_action(o, Up::torobot_upgrade_msg, "m_" + std::to_string(25 + robot),
                                       {kAction.x + 30, kAction.y});
    at_right(upgrade.object(), kActionX);
    row.Btn_Upgrade = upgrade.object();
    row.Sprite_Upgrade = upgrade.object().get<ui::Image>();
    row.Label_UpgradePrice = upgrade.object().need<kit::PriceTag>().amount;
    row.Btn_MaxLv = at_right(plate(o, words(text::ui::kMax), kit::look::good, kAction), kActionX);
    row.Label_Unlock_Text = locked_plate(o, kAction, row.Btn_Locked);
    at_right(*row.Btn_Locked, kActionX);
    row.Sprite_Active_On_Off = switch_button(o, Up::torobot_on_msg, row.Btn_Active_Robot);
    // The upgrade button here is 240 wide instead of 210, so the switch moves 30 further left to
    // keep the same gap: -240 - 30 - 27 = -297.
    at_right(*row.Btn_Active_Robot, kChoiceX - 30 - (kChoice.x - kSwitch.x) / 2);
}

}  // namespace

void build_base_tab(eng::Object& body) {
    (void)body;  // the pages stand in the screen's lists
    UI* screen = screen_of(body);
    // A body without a screen stops the build with an exception, since the pages and the receiver
    // of the clicks both come from the screen.
    if (!screen) throw std::runtime_error("base tab: no screen beside the panels");
    UI& s = *screen;
    screen_object = s.object().ref();
    // The handlers answer on the screen's object, where every row's buttons send.
    if (!s.object().get<Up>()) s.object().add<Up>();
    // With too few pages nothing is built and no error is raised, though the handlers are already
    // in place by then. Past this check the fixed indexes used below exist in both lists.
    if (s.UI_4_IN.size() < 4 || s.UI_4_1_IN.size() < 2) return;
    build_friend_page(*s.UI_4_1_IN[0], s);
    ui::ScrollList& robots = list_on(*s.UI_4_1_IN[1], kShortList);
    for (int r = 0; r < kRobots; ++r) robot_row(robots.content(), r);
    // The robot a row's craft button chose, with its recipe and the way back to the list.
    if (s.UI_4_1_IN.size() > 2 && s.UI_4_1_IN[2]) {
        // This third inner page is optional, unlike the first two. The object hidden while it
        // shows is the parent of the first inner tab's image, so the whole group of tabs goes and
        // not just that one tab.
        robot_craft_card(*s.UI_4_1_IN[2]);
        if (ui::Image* tab = s.UI_4_1_IN_Sprite.empty() ? nullptr : s.UI_4_1_IN_Sprite[0].get())
            s.UI_4_1_IN[2]->add<Hides_While_Shown>().Covered = tab->object().parent()->ref();
    }
    ui::ScrollList& bases = list_on(*s.UI_4_IN[1], kFullList);
    for (int b = 1; b <= kBases; ++b) base_row(bases.content(), b);
    build_zombie_page(*s.UI_4_IN[2], s);
    ui::ScrollList& drones = list_on(*s.UI_4_IN[3], kFullList);
    for (int d = 1; d <= kDrones; ++d) drone_row(drones.content(), d);
}

// Stores the function for later and builds nothing yet, so it has to run before the lobby asks for
// its panels; calling it twice just stores the same function again.
void register_base_tab() { tab_hooks().base = build_base_tab; }

}  // namespace scenes::lobby
