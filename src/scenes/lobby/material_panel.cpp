/*
 * Builds the widgets of the material box and the drop bar and hands pointers to them to one
 * GameScript_Material component, which then works them. The object carrying that component is also
 * the target of the close, drop place and fold buttons, so their messages come back to it. Taps on
 * the bar's two icons go to the main screen instead, when there is one. Two callbacks,
 * Selected_Material and Open_Tab, join the component to that screen; without a screen, only
 * Open_Tab is set, and it reaches just the hunting pages.
 */
#include "scenes/lobby/material_panel.hpp"

#include <string>

#include "core/messages.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/gates/unlock_lv_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/stages/stage_pages.hpp"
#include "lobby/stages/stage_play.hpp"
#include "scenes/kit/kit.hpp"

namespace scenes::lobby {

namespace {

using ui::AnchorX;
using ui::AnchorY;

// The box has to hold its parts by hand-set offsets: the head row ends 124 down (20 + 104), the
// caption spans 140 to 166, and two rows of places run from 176 to 292 (52 + 12 + 52), inside the
// height of 340. Across, two buttons and their gap take 372 of 420. A change to one size means
// checking the others.
constexpr kit::Vec2 kInfoBox{420, 340}, kBigIcon{96, 96}, kPlaceButton{180, 52};
constexpr kit::Vec2 kBarOpen{300, 96}, kBarClosed{64, 96}, kBarIcon{48, 48};
// The hunting tab, whose mode pages the hunting drop places choose.
constexpr int kHuntingTab = 5;

std::string words(int id) { return DataTableManager::Instance().GetLanguageData(id); }

// A material icon in two frames: a tinted cell and its bright edge.
ui::Image& framed(eng::Object& parent, kit::Vec2 size, kit::Vec2 icon,
                  std::array<eng::Ref<ui::Image>, 2>& frames) {
    // The back is created first, then the edge, then the icon, so each later one lies over the
    // earlier. Keep this order: pick_button() finds the back as the slot's first child. Both
    // frames go out through `frames` for tinting, and the returned image is the icon itself.
    eng::Object& slot = parent.world().create("Material", &parent);
    slot.add<ui::Widget>().size = size;
    auto& back = kit::icon(slot, "ui_cell", size);
    back.preserve_aspect = false;
    auto& edge = kit::icon(slot, "ui_cell_selected", size);
    edge.preserve_aspect = false;
    frames = {&back, &edge};
    return kit::icon(slot, "m_question", icon);
}

// The box hangs under `parent`, while its buttons call `receiver`; add_material_panel() passes the
// same object for both.
void info_box(eng::Object& parent, ::lobby::GameScript_Material& m, eng::Object& receiver) {
    auto& box = kit::panel(parent, kInfoBox, kit::PanelKind::Main);
    eng::Object& o = box.object();
    o.set_name("MaterialInfo");
    // Between the buff buttons under the tickets and FIRE.
    ui::anchor(o, AnchorX::Right, AnchorY::Middle, {-24, -10});
    box.takes_pointer = true;
    m.Info_Box = o.ref();
    ui::Button& close = kit::button(o, "", kit::Style::Red, "Close_Material_Info", 0, {52, 52});
    close.target = receiver.ref();
    kit::icon(close.object(), "ui_close", {30, 30});
    ui::anchor(close.object(), AnchorX::Right, AnchorY::Top, {-10, -10});
    eng::Object& head = kit::row(o, 16, kBigIcon.y + 8);
    ui::anchor(head, AnchorX::Left, AnchorY::Top, {20, -20});
    m.Sprite_Mat = &framed(head, {kBigIcon.x + 8, kBigIcon.y + 8}, kBigIcon, m.Flame_Mat);
    auto& name = kit::text(head, "", kit::look::kTitle, kit::look::title, {220, 80});
    name.align = ui::HAlign::Left;
    name.wrap = true;
    name.shrink_to_fit = true;
    m.Label_Name = &name;
    auto& found = kit::text(o, words(text::ui::kHuntFoundIn), kit::look::kSmall, kit::look::soft, {380, 26});
    found.align = ui::HAlign::Left;
    ui::anchor(found.object(), AnchorX::Left, AnchorY::Top, {20, -140});
    eng::Object& places = kit::grid(o, kPlaceButton, 2, {12, 12});
    ui::anchor(places, AnchorX::Center, AnchorY::Top, {0, -176});
    // One index ties a place together: button 2 sends go_mat_place with number 2, and its object
    // and caption are stored at [2] of their arrays.
    for (std::size_t i = 0; i < 4; ++i) {
        ui::Button& b = kit::button(places, "", kit::Style::Blue, msg::go_mat_place, int(i), kPlaceButton);
        b.target = receiver.ref();
        m.OB_drop_place[i] = b.object().ref();
        m.Label_drop_text[i] = &kit::caption(b);
    }
}

// A tap on a drop icon picks its material, as a material cell of a list does.
ui::Button& pick_button(ui::Image& icon, GameScript_UI* screen) {
    // The button goes on the slot's back cell rather than on the icon, so the whole cell takes the
    // tap.
    eng::Object& cell = *icon.object().parent()->children().front();
    auto& b = cell.add<ui::Button>(msg::mat_btn, 0);
    if (screen) b.target = screen->object().ref();
    return b;
}

// The open bar and the folded tab are siblings anchored at the same left edge. Both of their
// buttons send the same message, so the receiver must tell from its own state which way to switch.
// Neither is hidden here.
void drop_bar(eng::Object& parent, ::lobby::GameScript_Material& m, eng::Object& receiver,
              GameScript_UI* screen) {
    eng::Object& bar = parent.world().create("DropBar", &parent);
    bar.add<ui::Widget>().size = kBarOpen;
    ui::anchor(bar, AnchorX::Left, AnchorY::Middle, {8, 40});

    auto& open = kit::panel(bar, kBarOpen, kit::PanelKind::Inner);
    ui::anchor(open.object(), AnchorX::Left, AnchorY::Middle);
    m.UI_NOWMAT_OPEN = open.object().ref();
    auto& title =
        kit::text(open.object(), words(text::ui::kHuntDrops), kit::look::kSmall, kit::look::soft, {200, 22});
    ui::anchor(title.object(), AnchorX::Left, AnchorY::Top, {12, -4});
    eng::Object& line = kit::row(open.object(), 8, 56);
    ui::anchor(line, AnchorX::Left, AnchorY::Bottom, {10, 8});
    // The row lays its children out in the order they are made: icon, count, icon, count. Creating
    // a count before its icon would swap them on screen.
    m.NOWMAT_M1_ICON = &framed(line, {56, 56}, kBarIcon, m.NOWMAT_M1_FLAME);
    m.NOWMAT_M1_Number = &kit::text(line, "0", kit::look::kBody, kit::look::gold, {64, 32});
    m.NOWMAT_M2_ICON = &framed(line, {56, 56}, kBarIcon, m.NOWMAT_M2_FLAME);
    m.NOWMAT_BTN = {&pick_button(*m.NOWMAT_M1_ICON, screen), &pick_button(*m.NOWMAT_M2_ICON, screen)};
    m.NOWMAT_M2_Number = &kit::text(line, "0", kit::look::kBody, kit::look::gold, {64, 32});
    ui::Button& fold =
        kit::button(open.object(), "<", kit::Style::Grey, msg::Btn_NowMat_Open_Close, 0, {44, 44});
    fold.target = receiver.ref();
    ui::anchor(fold.object(), AnchorX::Right, AnchorY::Top, {-4, -4});

    eng::Object& closed = parent.world().create("Closed", &bar);
    closed.add<ui::Widget>().size = kBarClosed;
    ui::anchor(closed, AnchorX::Left, AnchorY::Middle);
    ui::Button& unfold = kit::button(closed, ">", kit::Style::Grey, msg::Btn_NowMat_Open_Close, 0, {48, 80});
    unfold.target = receiver.ref();
    m.UI_NOWMAT_CLOSE = closed.ref();
}

}  // namespace

::lobby::GameScript_Material& add_material_panel(eng::World& world, eng::Object& info_parent,
                                                 eng::Object& bar_parent, GameScript_UI* screen) {
    eng::Object& o = world.create("GameScript_Material", &info_parent);
    o.add<ui::Widget>().size = kInfoBox;
    ui::anchor(o, AnchorX::Stretch, AnchorY::Stretch);
    // Need_Lv is filled below from the gate manager, if the world has one; otherwise it stays as
    // the component made it. Its order is not the order of the gate names: entry 3 takes the
    // HUNTING_3 level and entry 4 the HUNTING_2 level.
    auto& m = o.add<::lobby::GameScript_Material>();
    info_box(o, m, o);
    drop_bar(bar_parent, m, o, screen);
    // A drop place opens where the lobby's own gate for that place opens.
    if (const auto* g = world.find_component<Unlock_Lv_Manager>())
        m.Need_Lv = {0,
                     g->LV_ZOMBIEATTRACT_TAP,
                     g->LV_HUNTING_BTN,
                     g->LV_HUNTING_3_TAP_BASEDEFENSE,
                     g->LV_HUNTING_2_TAP_BOSS,
                     g->LV_HUNTING_4_TAP_EVENT,
                     g->LV_WEAPON_BTN,
                     g->LV_SHOP_BTN};
    if (screen) {
        // Both callbacks hold this reference and test it on each call, so without a live screen
        // the selection reads 0 and opening a tab does nothing.
        eng::Ref<GameScript_UI> ui = screen;
        m.Selected_Material = [ui] { return ui ? ui->STATE_MAT_SELECT : 0; };
        // The state is set even while a popup blocks the lobby; the tab then stays shut.
        m.Open_Tab = [ui](int tab, int page) {
            if (!ui) return;
            // A negative page means the tab opens on the page it already had. With Hunting and
            // page 2, UI_6_IN_STATE becomes 2 before selectbot() runs; with Hunting and -1, only
            // selectbot() runs. For tabs other than these three, the page is ignored.
            if (page >= 0) {
                if (tab == GameScript_UI::Base) ui->UI_4_IN_STATE = page;
                if (tab == GameScript_UI::Shop) ui->UI_5_IN_STATE = page;
                if (tab == GameScript_UI::Hunting) ui->UI_6_IN_STATE = page;
            }
            ui->selectbot(tab);
        };
    } else {
        // A gallery without the main screen: the panel's own hunting pages.
        m.Open_Tab = [](int tab, int page) {
            if (tab == kHuntingTab && page >= 0 && ::lobby::Hunting_Pages::instance)
                ::lobby::Hunting_Pages::instance->Select(page);
        };
    }
    return m;
}

}  // namespace scenes::lobby
