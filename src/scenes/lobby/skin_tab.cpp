/*
 * Builds the lobby's skin page: a wardrobe for choosing and equipping a skin, and a mix page with
 * one area for each mix kind. The registered hook calls build_skin_screen, which creates one
 * controller object first and then lets the build functions store their widgets in its fields.
 * Button presses go back to that controller, except the grade tabs, which go to the main screen.
 * Nothing here reads what the player owns: texts, pictures and states start as placeholders. The
 * order in which widgets enter the controller's arrays matters, since an index is the only link
 * between a widget and its meaning.
 */
#include "scenes/lobby/skin_tab.hpp"

#include <string>

#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "progression/skins/game_script_ui_skin.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/book_tab.hpp"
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
using S = GameScript_UI_Skin;
using skins::Mix;

constexpr float kTabsStrip = 60;  // the page's own tab row stands at its top
constexpr float kDetailWidth = 468, kGap = 16;
constexpr Vec2 kBigIcon{150, 150};
constexpr Vec2 kCell{100, 100};
constexpr int kColumns = 6;
constexpr Vec2 kWearer{56, 56};
constexpr Vec2 kStatRow{210, 40};
constexpr Vec2 kActionButton{200, 58};
constexpr Vec2 kSlot4{118, 118};
constexpr Vec2 kSlot20{66, 66};
constexpr Vec2 kGradeTab{92, 46};
constexpr float kKindsRow = 58;  // the mix kinds' tabs stand under the wardrobe and mix tabs
constexpr float kGradeRow = 56;  // the grade tabs, at the top of each kind's area

ui::Button& action(eng::Object& parent, const std::string& text, kit::Style style, ui::Handler h,
                   eng::Object& target, Vec2 size = kActionButton) {
    return parts::action(parent, text, style, std::move(h), target, size);
}

// A state shown where the equip button would stand: it takes no taps.
ui::Image& plate(eng::Object& parent, const std::string& text, eng::Color colour) {
    // The panel has the size of the equip button, so swapping one for the other moves nothing. The
    // label is 16 narrower, which leaves 8 free on each side.
    auto& p = kit::panel(parent, kActionButton, kit::PanelKind::Header);
    auto& l =
        label(p.object(), text, kit::look::kBody, colour, {kActionButton.x - 16, 40}, ui::HAlign::Center);
    ui::anchor(l.object(), AnchorX::Center, AnchorY::Middle);
    return p;
}

// A rim in the skin's grade colour around a plain cell, with the picture inside.
Framed framed(eng::Object& parent, Vec2 size, const std::string& sprite = "c_1") {
    return parts::framed(parent, size, sprite, 8, 0.8f);
}

// ---- the wardrobe ----

void skin_cell(eng::Object& grid, int id, eng::Object& controller) {
    // The question mark, the zero and the empty texts are placeholders. The parts that change are
    // handed to the BTN_Skin_ component below.
    kit::ItemCell& cell = kit::item_cell(grid, "c_question", 0, "", "", id, kCell);
    eng::Object& o = cell.object();
    o.set_name("Skin_" + std::to_string(id));
    // The cell's own star row is hidden because the separate stars object made next is the one
    // given to the component as StarOb. Leaving both on would show two sets of stars.
    cell.star_row->object().set_active(false);
    eng::Object& st = parts::stars(o, 16, false);
    ui::anchor(st, AnchorX::Left, AnchorY::Bottom, {8, 7});
    // This label and the next have the same text, size and corner and differ only in colour, so at
    // most one of them may show at a time.
    auto& worn = label(o, words(text::ui::kWornBy), kit::look::kMinText, kit::look::good, {kCell.x - 12, 22},
                       ui::HAlign::Left);
    ui::anchor(worn.object(), AnchorX::Left, AnchorY::Top, {6, -4});
    auto& other = label(o, words(text::ui::kWornBy), kit::look::kMinText, kit::look::soft, {kCell.x - 12, 22},
                        ui::HAlign::Left);
    ui::anchor(other.object(), AnchorX::Left, AnchorY::Top, {6, -4});
    // The component needs both its skin id and the controller as target. Each picture, label and
    // marker it holds belongs to this one cell, so cells can be refreshed independently.
    auto& b = o.add<BTN_Skin_>();
    b.num = id;
    b.target = controller.ref();
    b.StarOb = st;
    b.Sprite_Item = cell.picture;
    b.Sprite_Color = cell.frame;
    b.Label_Plus = cell.level;
    b.UIOB_LOCK = cell.lock->object();
    b.UIOB_EQUIPED = worn.object();
    b.UIOB_EQUIPED_Other = other.object();
}

void build_wardrobe(eng::Object& page, S& s, eng::Object& c) {
    const Vec2 size = size_of(page);
    // Both large panels use this height and are anchored to the bottom, which keeps the top strip
    // free for the tabs and the wearers' pictures.
    const float h = size.y - kTabsStrip;

    // What the three wearers have on, beside the page's tabs.
    eng::Object& wearers = kit::row(page, 14, kWearer.y + 8);
    ui::anchor(wearers, AnchorX::Right, AnchorY::Top, {-8, -2});
    // The position in kShooterNames is also the index in Sprite_Skins, so slots 0 to 2 are the
    // wearers. Slot 3 is the large picture of the selected skin, set further down.
    for (std::size_t i = 0; i < 3; ++i) {
        eng::Object& w = kit::row(wearers, 6, kWearer.y + 8);
        label(w, words(parts::kShooterNames[i]), kit::look::kSmall, kit::look::soft, {86, 28},
              ui::HAlign::Right);
        Framed f = framed(w, kWearer);
        // The rim gets a fixed colour here because, unlike the big icon's rim, it is not stored in
        // the controller.
        f.rim.color = kit::look::ink;
        s.Sprite_Skins[i] = f.picture;
    }

    // ---- the selected skin ----
    auto& detail = kit::panel(page, {kDetailWidth, h}, kit::PanelKind::Inner);
    ui::anchor(detail.object(), AnchorX::Left, AnchorY::Bottom);
    eng::Object& d = detail.object();
    Framed big = framed(d, kBigIcon);
    ui::anchor(big.rim.object(), AnchorX::Left, AnchorY::Top, {14, -14});
    s.Sprite_Skins[3] = big.picture;
    s.Sprite_Skin_Frame[0] = big.rim;

    // The text column starts right of the big icon: 14 + 150 + 22 = 186. Its width is 468 - 186 -
    // 14 = 268, which leaves the same margin of 14 at the right edge.
    const float info_x = 14 + kBigIcon.x + 22, info_w = kDetailWidth - info_x - 14;
    auto& name = label(d, "", kit::look::kTitle, kit::look::title, {info_w, 40});
    ui::anchor(name.object(), AnchorX::Left, AnchorY::Top, {info_x, -16});
    s.Label_Skin_Name = name;
    eng::Object& st = parts::stars(d, 28, true);
    ui::anchor(st, AnchorX::Left, AnchorY::Top, {info_x, -64});
    s.OB_STAR = st;
    // A thin line under the name in the grade's colour.
    auto& line = kit::icon(d, "ui_bar_fill_white", {info_w, 4});
    line.type = ui::ImageType::Sliced;
    line.preserve_aspect = false;
    ui::anchor(line.object(), AnchorX::Left, AnchorY::Top, {info_x, -104});
    s.Sprite_Skin_Frame[1] = line;

    // The button and the two plates are stacked in this one holder, at the same size. They are
    // alternatives, and showing one means hiding the other two.
    eng::Object& buttons = node(d, "Equip", kActionButton);
    ui::anchor(buttons, AnchorX::Left, AnchorY::Top, {info_x, -118});
    s.BTN_EQUIP = action(buttons, words(text::ui::kEquip), kit::Style::Blue, S::toequip_skin_msg, c).object();
    s.BTN_EQUIPPED = plate(buttons, words(text::ui::kEquipped), kit::look::good).object();
    s.BTN_LOCKED = plate(buttons, words(text::ui::kNotOwned), kit::look::soft).object();

    // Seven stats in two columns; the seventh shows only for a skin with a special value.
    eng::Object& stats = kit::grid(d, kStatRow, 2, {12, 6});
    ui::anchor(stats, AnchorX::Center, AnchorY::Bottom, {0, 14});
    // The order here fixes the meaning of each index in Label_Data_Skin. Moving a name without
    // moving the value written at that index would put a number beside the wrong stat.
    const std::string names[S::kStats] = {words(text::ui::kAttackSpeed),   info(text::info::kStatBullets),
                                          words(text::ui::kReloadTime),    info(text::info::kStatItemDrop),
                                          info(text::info::kStatGoldGain), info(text::info::kStatExpGain),
                                          words(text::ui::kSpecial)};
    for (std::size_t i = 0; i < S::kStats; ++i) {
        kit::ListRow r = kit::list_row(stats, names[i], "", kStatRow);
        // The names are longer than the values: give them two thirds of the row.
        r.left.object().need<ui::Widget>().size = {kStatRow.x * 0.66f - 12, kStatRow.y};
        // With a row of 210 the name gets 210 * 0.66 - 12 = 126.6 and the value 210 * 0.34 - 12 =
        // 59.4. Together with the two margins of 12 that fills the row exactly, so the two factors
        // must keep adding up to 1.
        r.right.object().need<ui::Widget>().size = {kStatRow.x * 0.34f - 12, kStatRow.y};
        r.left.shrink_to_fit = true;
        r.left.font_size = kit::look::kSmall;
        r.right.shrink_to_fit = true;
        s.Label_Data_Skin[i] = r.right;
    }

    // ---- the grid ----
    const float right_w = size.x - kDetailWidth - kGap;
    ui::ScrollList& list = kit::scroll_list(page, {right_w, h}, 0);
    ui::anchor(list.object(), AnchorX::Right, AnchorY::Bottom);
    eng::Object& grid = kit::grid(list.content(), kCell, kColumns, {6, 6});
    grid.set_name("UI_INVEN");
    for (const auto& [id, row] : DataTableManager::Instance().refSkin)
        if (id >= skins::kFirstId && id <= skins::kLastId) skin_cell(grid, id, c);
    s.UI_INVEN = grid;
}

// ---- the mixes ----

// Grade tabs: stars only, bound to the main screen's grade selector.
void grade_tabs(eng::Object& page, GameScript_UI& screen) {
    // The row belongs to the mix page itself and not to one kind's area, so a single set of grade
    // tabs serves all kinds.
    eng::Object& row = kit::row(page, 8, kGradeTab.y);
    // The offset is 60 + 58 + 14 = 132 from the page's top. The areas begin at 118, so the tabs
    // sit 14 inside them.
    ui::anchor(row, AnchorX::Left, AnchorY::Top, {24, -(kTabsStrip + kKindsRow + 14)});
    label(row, words(text::ui::kMixGrade), kit::look::kBody, kit::look::soft, {90, 34}, ui::HAlign::Left);
    for (int g = 0; g < skins::kMaxGrade; ++g) {
        // The argument counts from zero while the stars count from one: the third tab sends 2 and
        // shows three stars.
        ui::Button& b = kit::button(row, "", kit::Style::Grey, "SelectInven_3_1_2_in", g, kGradeTab);
        b.target = screen.object().ref();
        b.disabled_sprite = "ui_tab_off";
        b.object().add<ui::TabMark>();
        b.object().need<ui::Image>().sprite = "ui_tab_off";
        kit::StarRow& stars = kit::star_row(b.object(), g + 1, 14, false);
        (void)stars;
        // Pushed in grade order, so the index in this list equals the argument the tab sends.
        screen.UI_3_1_2_IN_Sprite.push_back(b.object().get<ui::Image>());
    }
}

// Ties a mix kind to its two controller handlers: fill puts skins in, go carries out the mix.
struct KindSpec {
    Mix mix;
    ui::Handler fill, go;
};

void build_kind(eng::Object& page, S& s, eng::Object& c, const KindSpec& k) {
    const Vec2 size = size_of(page);
    // The enum value is used directly as the index, so the values of Mix must stay within
    // Mix_Views.
    S::Mix_View& v = s.Mix_Views[std::size_t(k.mix)];
    const skins::MixKind kind = skins::kind(k.mix);
    auto& area = kit::panel(page, {size.x, size.y - kTabsStrip - kKindsRow}, kit::PanelKind::Inner);
    ui::anchor(area.object(), AnchorX::Center, AnchorY::Bottom);
    area.object().set_sibling_index(0);  // under the grade tabs
    eng::Object& a = area.object();
    const Vec2 asize = area.size;
    // Content starts 56 + 12 = 68 below the area's top. The grade tabs cover 14 to 60 there, so 8
    // stay free between them and the first slot.
    const float top = -kGradeRow - 12;

    // These two kinds show a slot for each input skin. The others show one picture with a counter.
    if (k.mix == Mix::X4 || k.mix == Mix::X20) {
        const Vec2 slot = k.mix == Mix::X4 ? kSlot4 : kSlot20;
        const int columns = k.mix == Mix::X4 ? 4 : 10;
        // Each grid cell is 8 larger than its slot. For the large slots that is 126, and four
        // columns with gaps of 8 take 528; for the small ones it is 74, and ten columns take 812.
        eng::Object& slots = kit::grid(a, slot + Vec2{8, 8}, columns, {8, 10});
        ui::anchor(slots, AnchorX::Left, AnchorY::Top, {28, k.mix == Mix::X4 ? top - 20 : top});
        for (int i = 0; i < kind.inputs; ++i) {
            eng::Object& holder = node(slots, "Slot_" + std::to_string(i), slot + Vec2{8, 8});
            Framed f = framed(holder, slot);
            // Rim, picture, plus sign and stars are each pushed once per slot, so one index
            // addresses the same slot in all four lists. Skipping a push for one slot would shift
            // every later one.
            v.Sprite_Mix_Skin_Flame.push_back(f.rim);
            v.Sprite_Mix_Skin.push_back(f.picture);
            auto& none =
                label(f.rim.object(), "+", slot.y * 0.4f, kit::look::soft, slot * 0.6f, ui::HAlign::Center);
            v.Ob_None.push_back(none.object());
            eng::Object& st = parts::stars(f.rim.object(), slot.x < 100 ? 12.f : 18.f, false);
            ui::anchor(st, AnchorX::Left, AnchorY::Bottom, {6, 5});
            v.Ob_Mix_Star.push_back(st);
        }
    } else {
        // Only the rim and the stars get an entry here, at index 0. Sprite_Mix_Skin and Ob_None
        // receive nothing, and Label_mix is set for these kinds alone, so code using the view has
        // to tell the two layouts apart.
        Framed f = framed(a, {170, 170}, "c_question");
        ui::anchor(f.rim.object(), AnchorX::Left, AnchorY::Top, {60, top});
        v.Sprite_Mix_Skin_Flame.push_back(f.rim);
        eng::Object& st = parts::stars(f.rim.object(), 24, true);
        ui::anchor(st, AnchorX::Center, AnchorY::Bottom, {0, 8});
        v.Ob_Mix_Star.push_back(st);
        auto& count = label(a, "", kit::look::kBig, kit::look::text, {320, 56}, ui::HAlign::Left);
        ui::anchor(count.object(), AnchorX::Left, AnchorY::Top, {270, top - 76});
        v.Label_mix = count;
        auto& what = label(a, words(text::ui::kSpareCopies), kit::look::kBody, kit::look::soft, {320, 36});
        ui::anchor(what.object(), AnchorX::Left, AnchorY::Top, {270, top - 36});
    }

    // Fill and mix on the right, the rule under them.
    eng::Object& side = node(a, "Buttons", {300, asize.y});
    ui::anchor(side, AnchorX::Right, AnchorY::Middle, {-20, 0});
    ui::Button& fill = action(side, words(text::ui::kFill), kit::Style::Blue, k.fill, c, {240, 62});
    ui::anchor(fill.object(), AnchorX::Center, AnchorY::Top, {0, -16});
    ui::Button& go = action(side, words(text::ui::kSubMix), kit::Style::Green, k.go, c, {240, 62});
    ui::anchor(go.object(), AnchorX::Center, AnchorY::Top, {0, -90});
    // The mix button's image is kept in the view so its look can be changed later; the fill
    // button's is not.
    v.Sprite_Btn_Mix = go.object().get<ui::Image>();
    auto& hint = kit::text(side, words(text::ui::kMixHint), kit::look::kSmall, kit::look::soft, {290, 110});
    hint.align = ui::HAlign::Left;
    hint.wrap = true;
    ui::anchor(hint.object(), AnchorX::Center, AnchorY::Bottom, {0, 10});
}

}  // namespace

void build_skin_screen(eng::Object& body) {
    eng::World& world = body.world();
    // The controller stands outside the panel, so it starts with the scene and not when the tab opens.
    eng::Object& c = world.create("GameScript_UI_Skin");
    S& s = c.add<S>();

    eng::Object* wardrobe = body.find("Wardrobe");
    eng::Object* mixing = body.find("Mix");
    // Pages that already exist are reused. A missing one is created at the full size of the body,
    // so the build functions always have a page to measure.
    if (!wardrobe) wardrobe = &node(body, "Wardrobe", size_of(body));
    if (!mixing) mixing = &node(body, "Mix", size_of(body));
    build_wardrobe(*wardrobe, s, c);

    // The mix kinds' tabs move under the wardrobe and mix tabs, which they would cover.
    if (eng::Object* kinds = mixing->child("Tabs"))
        ui::anchor(*kinds, AnchorX::Left, AnchorY::Top, {24, -kTabsStrip});
    // The grade tabs switch the main screen's state; its object is built before the panels.
    if (eng::Object* o = world.find("GameScript_UI"))
        if (auto* screen = o->get<GameScript_UI>()) grade_tabs(*mixing, *screen);
    // This list and the names below must keep the same order, because one index picks both the
    // handlers and the page.
    const KindSpec kinds[skins::kMixKinds] = {
        {Mix::X4, S::toselect_mix_in_msg, S::toselect_mix_msg},
        {Mix::X20, S::toselect_mix_in_20_msg, S::toselect_mix_20_msg},
        {Mix::X44, S::toselect_mix_in_55_msg, S::toselect_mix_55_msg},
        {Mix::X220, S::toselect_mix_in_220_msg, S::toselect_mix_220_msg},
    };
    const int names[skins::kMixKinds] = {text::ui::kMix4, text::ui::kMix20, text::ui::kMix44,
                                         text::ui::kMix220};
    for (int m = 0; m < skins::kMixKinds; ++m) {
        const std::string name = words(names[m]);
        // The page is found by its displayed text, so whoever made it must have used the same text
        // id. Otherwise the search fails and a new page is added.
        eng::Object* page = mixing->find(name);
        if (!page) page = &node(*mixing, name, size_of(*mixing));
        build_kind(*page, s, c, kinds[m]);
    }
}

void register_skin_tab() {
    // Only stores the builder; nothing is built until the hook is called with the tab's body.
    // Registering again replaces the earlier hook.
    tab_hooks().skin = [](eng::Object& body) { build_skin_screen(body); };
}

void register_skin_and_book_tabs() {
    register_skin_tab();
    register_book_tab();
}

}  // namespace scenes::lobby
