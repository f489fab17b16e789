/*
 * Builds the weapon tab as four views over one GameScript_UI_Weapon: the main view with the
 * selected weapon, the shooters and the inventory, and a dialog each for dismantling, upgrading
 * and changing the special option. The builders create widgets with empty texts and store
 * references to them in the controller's fields, which it can then fill. Taps travel the other
 * way, as messages whose target is the controller's object. That object is created before any
 * view, because each builder needs it both as the holder of the fields and as the target.
 */
#include "scenes/lobby/weapon_tab.hpp"

#include <string>

#include "core/messages.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "progression/weapons/game_script_ui_weapon.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/tab_parts.hpp"

namespace scenes::lobby {

namespace {

using kit::Vec2;
using ui::AnchorX;
using ui::AnchorY;
using W = GameScript_UI_Weapon;

constexpr float kDetailWidth = 468, kGap = 16;
constexpr Vec2 kBigIcon{190, 150};
constexpr Vec2 kCell{108, 108};
// On a page 1192 wide the right side gets 1192 - 468 - 16 = 708, and six cells with five gaps of 6
// take 678. A seventh column would need 792 and not fit.
constexpr int kColumns = 6;
constexpr Vec2 kShooterCell{92, 92};
constexpr float kStatRow = 44;
constexpr Vec2 kActionButton{104, 58};  // four fit in a row under the stats
constexpr Vec2 kDialog{760, 420};

using parts::info;
using parts::words;

// In cells the empty stars are left out.
eng::Object& stars(eng::Object& parent, float size, bool hide_empty) {
    // The flag is turned round here: this wrapper asks whether to hide the empty stars,
    // parts::stars whether to show them.
    return parts::stars(parent, size, !hide_empty);
}

using parts::label;
using parts::node;
using parts::size_of;

ui::Button& action(eng::Object& parent, const std::string& text, kit::Style style, ui::Handler h,
                   eng::Object& target, Vec2 size = kActionButton) {
    return parts::action(parent, text, style, std::move(h), target, size);
}

// A state shown where a button would stand (equipped, at the limit): it takes no taps.
ui::Image& plate(eng::Object& parent, const std::string& text) {
    auto& p = kit::panel(parent, kActionButton, kit::PanelKind::Header);
    auto& l = label(p.object(), text, kit::look::kBody - 2, kit::look::soft, {kActionButton.x - 16, 40},
                    ui::HAlign::Center);
    ui::anchor(l.object(), AnchorX::Center, AnchorY::Middle);
    return p;
}

// A framed weapon picture with its plus at the lower right.
struct Framed {
    // These are references to widgets that live in the world, so the struct serves only for wiring
    // them up while a view is built.
    ui::Image& frame;
    ui::Image& picture;
    ui::Label& plus;
};
// The frame is a rim in the weapon's star colour around a plain cell.
Framed framed_weapon(eng::Object& parent, Vec2 size) {
    // The rim is 10 larger than `size` in each direction, and the picture takes 78 percent of the
    // cell.
    auto [frame, pic] = parts::framed(parent, size, "g1", 10, 0.78f);
    auto& plus =
        label(frame.object(), "", kit::look::kBody, kit::look::gold, {size.x - 16, 30}, ui::HAlign::Right);
    ui::anchor(plus.object(), AnchorX::Right, AnchorY::Bottom, {-8, 6});
    return {frame, pic, plus};
}

// One inventory cell (or, with equipped, the open tab's own weapon) wired to the controller.
void slot_cell(eng::Object& parent, int num, bool equipped, eng::Object& controller, Vec2 size) {
    // A tap sends select_weapon_msg with `num`, so the number given here is what tells the
    // controller which cell was chosen.
    kit::ItemCell& cell = kit::item_cell(parent, "null", 0, "", W::select_weapon_msg, num, size);
    eng::Object& o = cell.object();
    o.set_name(equipped ? "Slot_Equipped" : "Slot_" + std::to_string(num));
    // The kit's own stars give way to ones that answer "SetStar".
    cell.star_row->object().set_active(false);
    // The stars scale with the cell but stay between 14 and 24: a 108 cell gives 16.2, while a 92
    // cell would give 13.8 and is raised to 14.
    eng::Object& st = stars(o, std::clamp(size.x * 0.15f, 14.f, 24.f), true);
    ui::anchor(st, AnchorX::Left, AnchorY::Bottom, {10, 9});
    // BTN_Weapon_ gets a reference to each part of the cell that can change. Selected_NO_0 marks
    // the one cell for the equipped weapon, which is built with num 0.
    auto& b = o.add<BTN_Weapon_>();
    b.Selected_NO_0 = equipped;
    b.num = num;
    b.StarOb = st;
    b.Sprite_Item = cell.picture;
    b.Sprite_Color = cell.frame;
    b.Label_Plus = cell.level;
    // A locked weapon keeps its face: the lock sits small in the top corner, clear of the plus.
    cell.lock->size = size * 0.26f;
    ui::anchor(cell.lock->object(), AnchorX::Left, AnchorY::Top, {6, -6});
    b.UIOB_LOCK = cell.lock->object();
    b.Button = o.get<ui::Button>();
    b.target = controller.ref();
    // The button needs the target as well as the BTN_Weapon_ component: this one is where the
    // tap's message goes.
    o.need<ui::Button>().target = controller.ref();
}

void build_main_view(eng::Object& view, W& w, eng::Object& c) {
    // The heights below are worked out for a page 440 high, the size that size_of falls back to;
    // check the stat rows and the button row again if the page gets lower.
    const Vec2 size = size_of(view);
    // ---- the selected weapon ----
    auto& detail = kit::panel(view, {kDetailWidth, size.y}, kit::PanelKind::Inner);
    ui::anchor(detail.object(), AnchorX::Left, AnchorY::Middle);
    eng::Object& d = detail.object();

    Framed big = framed_weapon(d, kBigIcon);
    ui::anchor(big.frame.object(), AnchorX::Left, AnchorY::Top, {14, -14});
    // Slot 3 of the icon and plus arrays is the large selected weapon; slots 0 to 2 are the
    // shooters, filled further down.
    w.Sprite_Weapon_Icon[3] = big.picture;
    w.Label_Weapon_Plus[3] = big.plus;
    // Only this large frame is handed to the controller. The shooters' frames are not, so they
    // keep the colour they are given below.
    w.Sprite_Weapon_Frame[0] = big.frame;

    // The text column starts at 14 + 190 + 14 = 218 and is 468 - 218 - 14 = 236 wide. Widening the
    // picture narrows the name, the comparison and the special option alike.
    const float info_x = 14 + kBigIcon.x + 14, info_w = kDetailWidth - info_x - 14;
    auto& name = label(d, "", kit::look::kTitle, kit::look::title, {info_w, 40});
    ui::anchor(name.object(), AnchorX::Left, AnchorY::Top, {info_x, -14});
    w.Label_Weapon_Name = name;
    eng::Object& st = stars(d, 28, false);
    ui::anchor(st, AnchorX::Left, AnchorY::Top, {info_x, -62});
    w.StarOb = st;

    // The lock switch stands at the end of the stars' row, so the comparison stops short of it and
    // the special option below gets the whole width.
    eng::Object& diff = node(d, "Difference", {info_w - 64, 34});
    // The comparison ends at x = 218 + 172 = 390, and the lock switch starts at 468 - 12 - 56 =
    // 400. They must stay apart sideways because their heights overlap: the switch reaches down to
    // 114 and this line starts at 100.
    ui::anchor(diff, AnchorX::Left, AnchorY::Top, {info_x, -100});
    auto& up = kit::icon(diff, "arrow_up_green", {26, 26});
    // Both arrows stand on the same spot, as alternatives for a gain and a loss, and are given to
    // the controller as separate objects so that each can be switched by itself.
    ui::anchor(up.object(), AnchorX::Left, AnchorY::Middle);
    auto& down = kit::icon(diff, "arrow_down_red", {26, 26});
    ui::anchor(down.object(), AnchorX::Left, AnchorY::Middle);
    auto& dl = label(diff, "", kit::look::kBody, kit::look::good, {info_w - 64 - 34, 34});
    ui::anchor(dl.object(), AnchorX::Left, AnchorY::Middle, {32, 0});
    w.OB_UP_DAMAGE = up.object();
    w.OB_DOWN_DAMAGE = down.object();
    w.LABEL_UP_DOWN_DAMAGE = dl;

    // The lock switch: an open padlock while unlocked, the closed one while locked.
    ui::Button& lock = kit::button(d, "", kit::Style::Blue, W::tolock_msg, 0, {56, 56});
    lock.target = c.ref();
    ui::anchor(lock.object(), AnchorX::Right, AnchorY::Top, {-12, -58});
    auto& open_lock = kit::icon(lock.object(), "lock_small", {32, 32});
    // The two padlocks lie on top of each other in the button, so one has to be hidden while the
    // other shows.
    open_lock.color = eng::colors::white.with_alpha(0.35f);
    auto& closed_lock = kit::icon(lock.object(), "ui_lock", {34, 34});
    w.SPRITE_LOCK_BTN = open_lock.object();
    w.SPRITE_LOCKED = closed_lock.object();

    eng::Object& stats = kit::column(d, 4, kDetailWidth - 28);
    // Four rows of 44 with gaps of 4 take 188, from 176 down to 364. On a page 440 high the
    // buttons begin at 440 - 12 - 58 = 370, so only 6 are left: rows 2 higher would already touch
    // them.
    ui::anchor(stats, AnchorX::Center, AnchorY::Top, {0, -176});
    // The order is the controller's: entry i captions the row whose value goes into
    // Label_Weapon_Ability[i], so both have to be reordered together.
    const std::string stat_words[4] = {info(text::info::kStatDamage), info(text::info::kStatBullets),
                                       info(text::info::kStatFireRate), words(text::ui::kReloadTime)};
    for (std::size_t i = 0; i < 4; ++i) {
        kit::ListRow r = kit::list_row(stats, stat_words[i], "", {kDetailWidth - 28, kStatRow});
        r.right.shrink_to_fit = true;
        w.Label_Weapon_Ability[i] = r.right;
    }
    // The special option, when the weapon has one, under the comparison; two lines for the
    // longer languages.
    auto& sp = label(d, "", kit::look::kSmall + 2, kit::look::gold, {info_w, 40});
    ui::anchor(sp.object(), AnchorX::Left, AnchorY::Top, {info_x, -134});
    // One label serves two fields: slot 4 of the ability texts for its wording, and UIOB_SP_VIEW
    // for showing or hiding the whole object.
    w.Label_Weapon_Ability[4] = sp;
    w.UIOB_SP_VIEW = sp.object();

    // Six children go into this row, but each plate is the alternative to the button before it,
    // equipped for equip and MAX for upgrade. With one of each pair showing, four of 104 and three
    // gaps of 8 take 440, exactly the panel's 468 less 14 on each side. All six at once would
    // overflow.
    eng::Object& buttons = kit::row(d, 8, kActionButton.y);
    ui::anchor(buttons, AnchorX::Center, AnchorY::Bottom, {0, 12});
    w.BTN_EQUIP = action(buttons, words(text::ui::kEquip), kit::Style::Blue, W::toequip_msg, c).object();
    w.BTN_EQUIPED = plate(buttons, words(text::ui::kEquipped)).object();
    w.BTN_UPGRADE =
        action(buttons, words(text::ui::kUpgrade), kit::Style::Green, W::toupgrade_msg, c).object();
    w.BTN_MAXLV = plate(buttons, words(text::ui::kMax)).object();
    w.BTN_CHANGESP = action(buttons, words(text::ui::kSpecial), kit::Style::Orange, W::tochangesp_msg, c,
                            {104, kActionButton.y})
                         .object();
    w.BTN_SELL = action(buttons, words(text::ui::kDismantle), kit::Style::Red, W::tobreak_msg, c).object();

    // ---- the shooters and the inventory ----
    const float right_w = size.x - kDetailWidth - kGap;
    eng::Object& right = node(view, "Inventory", {right_w, size.y});
    ui::anchor(right, AnchorX::Right, AnchorY::Middle);

    eng::Object& top = node(right, "Shooters", {right_w, kShooterCell.y + 8});
    ui::anchor(top, AnchorX::Left, AnchorY::Top);
    // slot_cell returns nothing, so the new cell is picked up as the last child of `top`. Nothing
    // else may be added to `top` between this call and the two lines that use children().back().
    slot_cell(top, 0, true, c, kShooterCell);
    ui::anchor(*top.children().back(), AnchorX::Left, AnchorY::Middle, {0, 0});
    w.UI_EQUIPED_SLOT = top.children().back();
    auto& worn_caption =
        label(top, words(text::ui::kEquipped), kit::look::kSmall, kit::look::soft, {120, 28});
    ui::anchor(worn_caption.object(), AnchorX::Left, AnchorY::Middle, {kShooterCell.x + 8, 0});
    for (std::size_t i = 0; i < 3; ++i) {
        eng::Object& s = node(top, "Shooter_" + std::to_string(i), {130, kShooterCell.y});
        // The shooters start at 230, 370 and 510, each 130 wide, so the last one ends at 640 of
        // the 708 available. The space before 230 belongs to the equipped cell and its caption.
        ui::anchor(s, AnchorX::Left, AnchorY::Middle, {230 + float(i) * 140, 0});
        Framed f = framed_weapon(s, {130, 62});
        ui::anchor(f.frame.object(), AnchorX::Center, AnchorY::Top);
        f.frame.color = kit::look::ink;  // the shooters' weapons show no grade rim
        f.plus.font_size = kit::look::kSmall;
        // Index i is the same shooter in the icons, the pluses and kShooterNames, so the three
        // orders have to agree.
        w.Sprite_Weapon_Icon[i] = f.picture;
        w.Label_Weapon_Plus[i] = f.plus;
        auto& who_l = label(s, words(parts::kShooterNames[i]), kit::look::kSmall, kit::look::soft, {130, 26},
                            ui::HAlign::Center);
        ui::anchor(who_l.object(), AnchorX::Center, AnchorY::Bottom);
    }

    // With a height of 440 the list gets 440 - 92 - 16 = 332. The shooters' strip takes 92 + 8 =
    // 100, which leaves a gap of 8 between them.
    const float list_h = size.y - kShooterCell.y - 16;
    ui::ScrollList& list = kit::scroll_list(right, {right_w, list_h}, 0);
    ui::anchor(list.object(), AnchorX::Left, AnchorY::Bottom);
    eng::Object& grid = kit::grid(list.content(), kCell, kColumns, {6, 6});
    grid.set_name("UI_INVEN");
    // kLastSlot is a slot of its own and is included. Each cell carries its slot number n, not its
    // position in the grid.
    for (int n = weapons::kFirstSlot; n <= weapons::kLastSlot; ++n) slot_cell(grid, n, false, c, kCell);
    w.UI_INVEN = grid;
}

// A dialog card over the weapon view, with a close button back to it.
eng::Object& dialog(eng::Object& view, const std::string& title, eng::Object& controller) {
    const Vec2 size = size_of(view);
    auto& shade = kit::panel(view, size, kit::PanelKind::Inner);
    // The shade covers the whole view and takes the pointer, so the buttons of the view beneath
    // cannot be pressed while a dialog is open.
    shade.takes_pointer = true;
    auto& card = kit::panel(shade.object(), kDialog);
    ui::anchor(card.object(), AnchorX::Center, AnchorY::Middle);
    // The title is cut to 640 and ends at x = 664, short of the close button, which starts at 760
    // - 12 - 52 = 696.
    auto& t = label(card.object(), title, kit::look::kTitle, kit::look::title, {kDialog.x - 120, 40});
    ui::anchor(t.object(), AnchorX::Left, AnchorY::Top, {24, -16});
    // The controller passes the close on to the main screen.
    ui::Button& x = kit::button(card.object(), "", kit::Style::Red,
                                GameScript_UI::SelectInven_2_break_close_msg, 0, {52, 52});
    x.target = controller.ref();
    kit::icon(x.object(), "ui_close", {30, 30});
    ui::anchor(x.object(), AnchorX::Right, AnchorY::Top, {-12, -12});
    return card.object();
}

// The weapon as a dialog shows it: picture, stars, plus and name.
struct DialogWeapon {
    Framed pic;
    eng::Object& stars;
    ui::Label& name;
};
DialogWeapon dialog_weapon(eng::Object& card, Vec2 at, Vec2 size) {
    // The caller gives only the picture's corner, and the stars and name hang below it; y grows
    // upwards, so going down subtracts. With `at` {30, -70} and size {150, 110} the stars land at
    // -188 and the name at -220.
    Framed f = framed_weapon(card, size);
    ui::anchor(f.frame.object(), AnchorX::Left, AnchorY::Top, at);
    eng::Object& st = stars(card, 24, false);
    ui::anchor(st, AnchorX::Left, AnchorY::Top, {at.x, at.y - size.y - 8});
    auto& name = label(card, "", kit::look::kBody, kit::look::title, {size.x + 40, 32});
    ui::anchor(name.object(), AnchorX::Left, AnchorY::Top, {at.x, at.y - size.y - 40});
    return {f, st, name};
}

ui::Label& stone_line(eng::Object& parent, ui::Image*& sprite) {
    // The new row becomes a child of `parent`, the icon comes back through `sprite` and the count
    // label as the result. The row itself is not returned, so a caller that wants to place it has
    // to find it among the parent's children.
    eng::Object& row = kit::row(parent, 6, 40);
    auto& icon = kit::icon(row, "m_25", {36, 36});
    sprite = &icon;
    return label(row, "", kit::look::kSmall + 2, kit::look::text, {96, 32});
}

void build_upgrade_view(eng::Object& view, W& w, eng::Object& c) {
    eng::Object& card = dialog(view, words(text::ui::kUpgrade), c);
    DialogWeapon a = dialog_weapon(card, {30, -70}, {150, 110});
    // The second weapon starts at 250 because the first one's name box is 40 wider than its
    // picture and reaches 30 + 190 = 220.
    DialogWeapon b = dialog_weapon(card, {250, -70}, {150, 110});
    w.SP_UU_Weapon_1 = a.pic.picture;
    w.SP_UU_Weapon_2 = b.pic.picture;
    w.OB_UU_Weapon_Star_1 = a.stars;
    w.OB_UU_Weapon_Star_2 = b.stars;
    w.Label_UU_Weapon_Plus_1 = a.pic.plus;
    w.Label_UU_Weapon_Plus_2 = b.pic.plus;
    w.Label_UU_Weapon_Name = a.name;
    // The name is shown once, under the first weapon. The second name label is not wired to the
    // controller, so it would stay empty.
    b.name.object().set_active(false);
    auto& arrow = kit::text(card, ">", kit::look::kBig, kit::look::gold, {40, 40});
    ui::anchor(arrow.object(), AnchorX::Left, AnchorY::Top, {195, -105});

    eng::Object& stats = kit::column(card, 2, 320);
    ui::anchor(stats, AnchorX::Right, AnchorY::Top, {-24, -70});
    const std::string names[5] = {info(text::info::kStatDamage), info(text::info::kStatBullets),
                                  info(text::info::kStatFireRate), words(text::ui::kReloadTime),
                                  words(text::ui::kSuccessChance)};
    // Pointers to the controller's own fields, in the order of `names`: the loop writes each row's
    // value label straight into the matching field. The success chance is the fifth entry in both
    // arrays.
    eng::Ref<ui::Label>* into[5] = {&w.Label_UU_Dam, &w.Label_UU_Ammo, &w.Label_UU_FireRate,
                                    &w.Label_UU_Reload, &w.Label_Upgrade_Persent};
    for (std::size_t i = 0; i < 5; ++i) {
        kit::ListRow r = kit::list_row(stats, names[i], "", {320, 44});
        r.right.shrink_to_fit = true;
        *into[i] = r.right;
    }

    auto& notice = label(card, info(text::info::kUpgradeRollsSpecial), kit::look::kSmall, kit::look::gold,
                         {kDialog.x - 48, 28}, ui::HAlign::Center);
    // 104 is the button row's height of 90 plus its 14 margin, so the notice sits directly on top
    // of the row.
    ui::anchor(notice.object(), AnchorX::Center, AnchorY::Bottom, {0, 104});
    w.UIOB_SP_VIEW_UPGRADE = notice.object();

    eng::Object& buttons = kit::row(card, 12, 90);
    ui::anchor(buttons, AnchorX::Center, AnchorY::Bottom, {0, 14});
    // One way of upgrading: what its button sends and looks like, and the addresses of the four
    // controller fields that receive its widgets.
    struct Path {
        ui::Handler h;
        std::string caption;
        kit::Style style;
        eng::Ref<eng::Object>* button;
        eng::Ref<ui::Image>* mat;
        eng::Ref<ui::Label>* count;
        eng::Ref<ui::Image>* back;
    };
    // Within an entry the handler and the four fields must belong to the same path; a mixed entry
    // would make the controller write one path's stones and counts on another path's button.
    const Path paths[3] = {
        {W::toupgrade_end_msg, words(text::ui::kUpgrade), kit::Style::Green, &w.BTN_UU_UPGRADE, &w.SP_UU_MAT,
         &w.Label_UU_MAT_NUMB, &w.SP_UU_UPGRADE_BTN},
        {W::toupgrade_end_4_msg, words(text::ui::kUpgradeSure4), kit::Style::Blue, &w.BTN_UU_UPGRADE_4,
         &w.SP_UU_MAT_4, &w.Label_UU_MAT_NUMB_4, &w.SP_UU_UPGRADE_BTN_4},
        {W::toupgrade_end_x10_msg, words(text::ui::kUpgradeX10), kit::Style::Orange, &w.BTN_UU_UPGRADE_x10,
         &w.SP_UU_MAT_x10, &w.Label_UU_MAT_NUMB_x10, &w.SP_UU_UPGRADE_BTN_x10},
    };
    for (const Path& p : paths) {
        // The holder goes into the BTN_ field and the button's own image into the SP_..._BTN
        // field, so the whole path can be hidden through one and its background changed through
        // the other. Three holders and two gaps take 3 * 220 + 2 * 12 = 684 of the card's 760.
        eng::Object& holder = node(buttons, "Path", {220, 90});
        ui::Button& btn = action(holder, "", p.style, p.h, c, {220, 86});
        ui::anchor(btn.object(), AnchorX::Center, AnchorY::Middle);
        ui::Label& cap = kit::caption(btn);
        cap.text = p.caption;
        cap.font_size = kit::look::kSmall + 4;
        cap.object().need<ui::Widget>().size = {200, 34};
        cap.object().set_local_position({0, 18});
        ui::Image* mat = nullptr;
        eng::Object& line = node(btn.object(), "Stones", {200, 40});
        line.set_local_position({0, -20});
        // This call sets `mat`, which is null until then, so it has to come before the fields are
        // filled.
        ui::Label& count = stone_line(line, mat);
        // The line's first child is the row that stone_line has just made.
        ui::anchor(*line.children().front(), AnchorX::Center, AnchorY::Middle);
        *p.button = holder;
        *p.mat = mat;
        *p.count = count;
        *p.back = btn.object().get<ui::Image>();
    }
    // The tenfold chance stands at the end of its button's stone line.
    ui::Button& x10 = w.BTN_UU_UPGRADE_x10->children().front()->need<ui::Button>();
    // The stone line is found by the name it got in the loop and moved 30 to the left, which frees
    // the right end for the chance: 76 wide around x = 62, it reaches 100 of the button's half
    // width of 110.
    x10.object().need("Stones").set_local_position({-30, -20});
    auto& chance = label(x10.object(), "", kit::look::kSmall, kit::look::gold, {76, 30}, ui::HAlign::Right);
    chance.object().set_local_position({62, -20});
    w.Label_Upgrade_Persent_10x = chance;
}

void build_special_view(eng::Object& view, W& w, eng::Object& c) {
    eng::Object& card = dialog(view, words(text::ui::kSpecialOption), c);
    DialogWeapon a = dialog_weapon(card, {40, -76}, {190, 140});
    w.SP_SP_CHANGE_Weapon = a.pic.picture;
    // The field takes two entries; the first is this dialog's rim and the second stays null.
    w.SP_SP_FLAME_CHANGE_Weapon = {&a.pic.frame, nullptr};
    w.OB_SP_CHANGE_Weapon_Star = a.stars;
    w.Label_SP_CHANGE_Weapon_Plus = a.pic.plus;
    w.Label_SP_CHANGE_Weapon_Name = a.name;

    auto& now_title =
        label(card, words(text::ui::kSpecialOption), kit::look::kSmall + 2, kit::look::soft, {420, 30});
    ui::anchor(now_title.object(), AnchorX::Right, AnchorY::Top, {-34, -80});
    auto& now = label(card, "", kit::look::kTitle, kit::look::gold, {420, 44});
    ui::anchor(now.object(), AnchorX::Right, AnchorY::Top, {-34, -114});
    w.Label_SP_CHANGE_Weapon_NOWSP = now;

    // The paid and the free offer fill the same box in the lower right corner, so only one of them
    // may show. The controller gets the whole node of each, so that a text and its button appear
    // and vanish together.
    eng::Object& paid = node(card, "Paid", {420, 150});
    ui::anchor(paid, AnchorX::Right, AnchorY::Bottom, {-34, 24});
    auto& pi = label(paid, info(text::info::kSpecialReroll), kit::look::kSmall, kit::look::text, {420, 60});
    pi.wrap = true;
    ui::anchor(pi.object(), AnchorX::Center, AnchorY::Top);
    // The price on the button comes from the controller's own constant, so changing it there
    // changes the label too.
    ui::Button& pb = kit::price_button(paid, kit::Currency::Gem, W::kSpGemPrice, kit::Style::Orange,
                                       W::touchange_end_msg, 0, {240, 64});
    // This button comes straight from the kit and not through action(), so its target has to be
    // set by hand.
    pb.target = c.ref();
    ui::anchor(pb.object(), AnchorX::Center, AnchorY::Bottom);
    w.BTN_SP_CHANGE_END = paid;

    eng::Object& free = node(card, "Free", {420, 150});
    ui::anchor(free, AnchorX::Right, AnchorY::Bottom, {-34, 24});
    auto& fi = label(free, info(text::info::kSpecialFreeRoll), kit::look::kSmall, kit::look::text, {420, 60});
    fi.wrap = true;
    ui::anchor(fi.object(), AnchorX::Center, AnchorY::Top);
    ui::Button& fb =
        action(free, words(text::ui::kFreeRoll), kit::Style::Green, W::touchange_end_bug_msg, c, {240, 64});
    ui::anchor(fb.object(), AnchorX::Center, AnchorY::Bottom);
    w.BTN_SP_CHANGE_END_BUG = free;
}

void build_break_view(eng::Object& view, W& w, eng::Object& c) {
    eng::Object& card = dialog(view, words(text::ui::kDismantle), c);
    DialogWeapon a = dialog_weapon(card, {40, -76}, {190, 140});
    w.SP_BU_Weapon = a.pic.picture;
    w.OB_BU_Weapon_Star = a.stars;
    w.Label_BU_Weapon_Plus = a.pic.plus;
    w.Label_BU_Weapon_Name = a.name;

    auto& ask =
        label(card, info(text::info::kDismantleConfirm), kit::look::kSmall + 2, kit::look::text, {420, 60});
    ask.wrap = true;
    ui::anchor(ask.object(), AnchorX::Right, AnchorY::Top, {-34, -76});
    auto& get = label(card, words(text::ui::kYouGet), kit::look::kSmall + 2, kit::look::soft, {420, 30});
    ui::anchor(get.object(), AnchorX::Right, AnchorY::Top, {-34, -146});
    eng::Object& yields = kit::row(card, 24, 48);
    ui::anchor(yields, AnchorX::Right, AnchorY::Top, {-34, -182});
    // The first pass fills the M1 icon and count, the second the M2 pair, and both rows start with
    // the same icon and an empty count.
    for (int i = 0; i < 2; ++i) {
        eng::Object& y = kit::row(yields, 6, 48);
        auto& icon = kit::icon(y, "m_25", {44, 44});
        auto& n = label(y, "", kit::look::kBody, kit::look::gold, {110, 40});
        (i == 0 ? w.SP_BU_WB_M1 : w.SP_BU_WB_M2) = icon;
        (i == 0 ? w.Label_BU_WB_M1_NUMB : w.Label_BU_WB_M2_NUMB) = n;
    }
    ui::Button& go =
        action(card, words(text::ui::kDismantle), kit::Style::Red, W::tobreak_end_msg, c, {240, 64});
    // An inset of 124 centres the button under the texts: it spans 396 to 636 and they span 306 to
    // 726, both with their middle at x = 516.
    ui::anchor(go.object(), AnchorX::Right, AnchorY::Bottom, {-124, 24});
}

}  // namespace

// Adds the controller first and then fills it view by view. It does not choose which view is
// showing.
void build_weapon_screen(eng::Object& body) {
    eng::World& world = body.world();
    // The controller stands outside the panel, so it starts with the scene and not when the tab opens.
    eng::Object& c = world.create("GameScript_UI_Weapon");
    W& w = c.add<W>();

    // The index fixes a view's role: 0 is the main view, 1 dismantling, 2 upgrading and 3 the
    // special option. A view that the body lacks is created in its place at the body's size, so
    // the builders below can rely on all four.
    eng::Object* views[4] = {body.find("View_0"), body.find("View_1"), body.find("View_2"),
                             body.find("View_3")};
    for (int i = 0; i < 4; ++i)
        if (!views[i]) views[i] = &node(body, "View_" + std::to_string(i), size_of(body));
    build_main_view(*views[0], w, c);
    build_break_view(*views[1], w, c);
    build_upgrade_view(*views[2], w, c);
    build_special_view(*views[3], w, c);
}

void register_weapon_tab() {
    // This only stores the builder; no widget is made until the hook is called with the tab's
    // body.
    tab_hooks().weapon = [](eng::Object& body) { build_weapon_screen(body); };
}

}  // namespace scenes::lobby
