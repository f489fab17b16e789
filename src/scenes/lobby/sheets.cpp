/*
 * Builds the result cards and card sheets that a draw or a mix opens, as templates that
 * register_sheets stores in sheets::templates(). When a template runs, frame lays down the canvas,
 * dimmer, panel and buttons, then a card or a grid of cards is added, and the face helpers hand
 * their images and labels to the component that shows the result. The results themselves arrive
 * afterwards, as messages sent to the opened object. Sheets_Gallery goes through the same steps
 * with sample results. Registration has to come before anything reads the templates.
 */
#include "scenes/lobby/sheets.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/audio.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "progression/sheets/result_sheets.hpp"
#include "scenes/kit/kit.hpp"
#include "ui/canvas.hpp"
#include "ui/tween.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;
using sheets::Sheet_Base;
using ui::AnchorX;
using ui::AnchorY;

constexpr int kSheetCanvasOrder = 92;  // over the lobby's panels and result popups
constexpr float kDim = 0.82f;
constexpr Vec2 kSingle{480, 600};  // a single result
constexpr Vec2 kSingleFace{340, 420};
constexpr Vec2 kStoneFace{300, 360};
// Cells, spacings and panels depend on each other, as card_grid derives the grid from the cells
// and centres it in the panel. Six cells of 176 with five gaps of 12 take 1116 of a 1180 panel;
// eleven of 96 with ten gaps of 6 take 1116 of 1220. A larger cell means checking its Layout too.
constexpr Vec2 kCell11{176, 214};         // 11 cards in rows of 6
constexpr Vec2 kCell55{96, 104};          // 55 cards in rows of 11
constexpr Vec2 kCell5{200, 260};          // the five-card mix
constexpr Vec2 kCellBlueprint{208, 250};  // 10 cards in rows of 5
constexpr Vec2 kCellSpacing{12, 12};
constexpr Vec2 kCell55Spacing{6, 6};
constexpr Vec2 kSummary{640, 600};
constexpr Vec2 kSummaryRow{540, 68};
constexpr Vec2 kOk{200, 56};

// The templates carry text ids, and this lookup happens when they run. The language table
// therefore has to be loaded by the time a sheet opens, not when it is registered.
std::string words(int id) { return DataTableManager::Instance->GetLanguageData(id); }

// White stands in while there is no DataBaseScript, so building a summary does not depend on one.
eng::Color grade_colour(int grade) {
    return DataBaseScript::instance ? DataBaseScript::instance->Get_Color_Star(grade) : eng::colors::white;
}

eng::Object& node(eng::Object& parent, const std::string& name, Vec2 size) {
    eng::Object& o = parent.world().create(name, &parent);
    o.add<ui::Widget>().size = size;
    return o;
}

ui::Image& sprite(eng::Object& parent, const std::string& name, const std::string& s, Vec2 size,
                  ui::ImageType type = ui::ImageType::Simple) {
    eng::Object& o = parent.world().create(name, &parent);
    auto& i = o.add<ui::Image>(s, type);
    i.size = size;
    return i;
}

// ---- the frame every sheet and single card stands in ----

// A dimmer that blocks the lobby and skips the reveal when tapped, a panel that pops in, a title, a
// close button and an OK button, both bound to Desthis.
eng::Object& frame(eng::Object& o, int title, Vec2 size) {
    // The reveal sits on the sheet's own object, where pace and the end of this function fetch it
    // again. Each template calls frame before it adds cards, so the component is there by then.
    o.add<ui::Canvas>().order = kSheetCanvasOrder;
    o.add<sheets::Sheet_Reveal>();

    eng::Object& dim = node(o, "Dim", ui::kCanvasSize);
    dim.need<ui::Widget>().pivot = {0, 0};
    auto& shade = dim.add<ui::Image>("ui_dim");
    shade.size = ui::kCanvasSize;
    shade.pivot = {0, 0};
    shade.color = kit::look::ink.with_alpha(kDim);
    shade.takes_pointer = true;
    dim.add<ui::Modal>();
    auto& skip = dim.add<BTN_MSG_INT>();
    skip.functionName = std::string(msg::Skip_Reveal.name);
    skip.target = o.ref();

    eng::Object& holder = node(o, "Panel", size);
    ui::anchor(holder, AnchorX::Center, AnchorY::Middle);
    kit::panel(holder, size);
    // The centred title gives up 80 on each side, which clears the 52 wide close button and its
    // margin of 10. A 480 panel leaves 320 for the text.
    ui::Label& t = kit::text(holder, words(title), kit::look::kTitle, kit::look::title, {size.x - 160, 40});
    ui::anchor(t.object(), AnchorX::Center, AnchorY::Top, {0, -14});
    ui::pop_in(holder);

    // The buttons stand at their full size from the first frame, so that a tap while the panel
    // pops in lands on them; they only fade in with it.
    eng::Object& controls = node(o, "Controls", size);
    ui::anchor(controls, AnchorX::Center, AnchorY::Middle);
    ui::Button& x = kit::button(controls, "", kit::Style::Red, msg::Desthis, 0, {52, 52});
    x.target = o.ref();
    kit::icon(x.object(), "ui_close", {30, 30});
    ui::anchor(x.object(), AnchorX::Right, AnchorY::Top, {-10, -10});

    ui::Button& ok =
        kit::button(controls, words(text::ui::kPopupOk), kit::Style::Green, msg::Desthis, 0, kOk);
    ok.target = o.ref();
    ui::anchor(ok.object(), AnchorX::Center, AnchorY::Bottom, {0, 12});
    // The alpha drops to 0 before the tween starts; otherwise the buttons would already show at
    // full strength and there would be no fade to see.
    controls.need<ui::Widget>().color.a = 0;
    ui::tween_alpha(controls, 1, 0.14f, {.ease = ui::Ease::Out});

    // Beside the OK button while the cards are still being dealt.
    const Vec2 hint_box{(size.x - kOk.x) / 2 - 36, 30};
    // The box ends 16 short of the OK button at any panel width. On a 480 panel the space beside
    // the button is 140, so the box is 104 wide, starts at 20 and ends at 124.
    ui::Label& hint =
        kit::text(controls, words(text::ui::kSheetTapToSkip), kit::look::kSmall, kit::look::soft, hint_box);
    hint.align = ui::HAlign::Left;
    hint.shrink_to_fit = true;
    ui::anchor(hint.object(), AnchorX::Left, AnchorY::Bottom, {20, 24});
    // Nothing in this function turns the hint on; it only passes the reference to the reveal as
    // Skip_Hint.
    hint.object().set_active(false);
    o.need<sheets::Sheet_Reveal>().Skip_Hint = hint.object().ref();
    return holder;
}

// The space between a sheet's title and its OK button.
eng::Object& body(eng::Object& panel, Vec2 size, float top = 62, float bottom = 80) {
    // The height comes from the panel's widget and size.y is ignored, which is why callers pass 0
    // for it. A 640 high panel gives 640 - 62 - 80 = 498. The shift by half the margins'
    // difference, 9 upwards here, centres the body between the two margins.
    const Vec2 panel_size = panel.need<ui::Widget>().size;
    eng::Object& b = node(panel, "Body", {size.x, panel_size.y - top - bottom});
    b.set_local_position({0, (bottom - top) / 2});
    return b;
}

// ---- card faces ----

// Single faces carry their name in title size, cards in a sheet in the small size.
float name_size(Vec2 card) { return card.x >= 300 ? kit::look::kTitle : kit::look::kSmall; }
// The text size plus padding. face reserves this much and great_plate starts below it, so the two
// stay in step. The limit of 300 has to match the one in name_size.
float name_height(Vec2 card) { return name_size(card) + (card.x >= 300 ? 16 : 10); }

// The parts of a card that its component takes over. name stays null and the stars stay empty when
// face is told to leave them out.
struct Face {
    ui::Image *glow, *flame, *picture;
    ui::Label* name;
    std::array<eng::Ref<ui::Image>, 5> stars;
};

// Back, glow, picture and frame; stars along the bottom and the name along the top when it fits.
Face face(eng::Object& card, Vec2 size, bool with_name, bool with_stars = true) {
    Face f{};
    sprite(card, "Back", "ui_cell", size, ui::ImageType::Sliced);
    const float small = std::min(size.x, size.y);
    const float name_h = with_name ? name_height(size) : 0;
    const float star = std::clamp(small / 6.5f, 14.f, 34.f);
    const float star_h = with_stars ? star + 10 : 0;
    // A square, limited by 0.8 of the width or by the height left after name, stars and a margin
    // of 24. The 96 by 104 cell without a name has a star of 14.8 and star_h 24.8, so the height
    // decides: 104 - 24.8 - 24 = 55.2, less than 76.8. pic_y then lifts the picture by 12.4, half
    // of star_h, to centre it above the stars.
    const float pic = std::min(size.x * 0.8f, size.y - name_h - star_h - 24);
    const float pic_y = (star_h - name_h) / 2;

    ui::Image& glow = sprite(card, "Glow", "fx_rays", {pic * 1.25f, pic * 1.25f});
    glow.object().set_local_position({0, pic_y});
    glow.color = eng::colors::white.with_alpha(0.7f);
    f.glow = &glow;
    ui::Image& p = sprite(card, "Picture", "", {pic, pic});
    p.preserve_aspect = true;
    p.object().set_local_position({0, pic_y});
    f.picture = &p;
    f.flame = &sprite(card, "Frame", "ui_card_frame", size, ui::ImageType::Sliced);
    // Small cards scale the frame's border down: 96 / 200 is 0.48 and is raised to 0.5, while
    // cards of 200 or more keep 1.
    f.flame->border_scale = std::clamp(small / 200.f, 0.5f, 1.f);

    if (with_stars) {
        eng::Object& row = kit::row(card, 2, star);
        row.set_local_position({0, -size.y / 2 + star / 2 + 10});
        for (std::size_t i = 0; i < 5; ++i) f.stars[i] = &kit::icon(row, "star_empty", {star, star});
    }
    if (with_name) {
        ui::Label& n = kit::text(card, "", name_size(size), kit::look::text, {size.x - 16, name_h});
        n.shrink_to_fit = true;
        n.object().set_local_position({0, size.y / 2 - name_h / 2 - 6});
        f.name = &n;
    }
    return f;
}

// A tilted "GREAT!" plate over the picture's top-right corner, below the name; hidden until the
// draw says so.
eng::Object& great_plate(eng::Object& card, Vec2 card_size) {
    // The plate takes at most 0.7 of the card's width. A 176 wide cell allows 123.2, so it gets
    // the full 120 and its centre lands 88 - 60 - 2 = 26 right of the middle. A 340 wide card gets
    // 170 by 44.
    const Vec2 size{std::min(card_size.x >= 300 ? 170.f : 120.f, card_size.x * 0.7f),
                    card_size.x >= 300 ? 44.f : 34.f};
    eng::Object& o = node(card, "Great", size);
    auto& back = o.add<ui::Image>(kit::button_sprite(kit::Style::Orange), ui::ImageType::Sliced);
    back.size = size;
    back.border_scale = 0.6f;
    kit::text(o, words(text::ui::kSheetGreat), kit::look::kSmall, kit::look::text, {size.x - 8, 28})
        .shrink_to_fit = true;
    o.set_local_position(
        {card_size.x / 2 - size.x / 2 - 2, card_size.y / 2 - name_height(card_size) - size.y / 2 - 2});
    o.set_local_rotation(-8);
    o.set_active(false);
    return o;
}

// Hands the face over to the card's component. Without a name, as on the 55-card sheets,
// Label_ItemName is given a null label.
void skin_face(eng::Object& card, sheets::Draw_Weapon& c, Vec2 size, bool with_name) {
    Face f = face(card, size, with_name);
    c.Sprite_Glow = f.glow;
    c.Sprite_Flame = f.flame;
    c.Sprite_Item = f.picture;
    c.Label_ItemName = f.name;
    c.Sprite_Star = f.stars;
}

// face centres the picture, as a stone has neither name nor stars, and the rest makes room for the
// count below. On the 300 by 360 card the picture shrinks from 240 to 192 and moves up by 28.8;
// the glow moves with it but keeps its size of 300.
void stone_face(eng::Object& card, sheets::UI_Stone_Draw& c, Vec2 size) {
    Face f = face(card, size, false, false);
    c.Sprite_Glow = f.glow;
    c.Sprite_Flame = f.flame;
    c.Sprite_Mat = f.picture;
    f.picture->object().set_local_position({0, size.y * 0.08f});
    f.glow->object().set_local_position({0, size.y * 0.08f});
    f.picture->size = f.picture->size * 0.8f;
    ui::Label& n = kit::text(card, "+0", size.y > 250 ? kit::look::kBig : kit::look::kTitle, kit::look::gold,
                             {size.x - 16, 44});
    n.object().set_local_position({0, -size.y / 2 + 34});
    c.Label_Numb = &n;
}

// The paper pictures carry their grade's stars themselves: no star row under them.
void blueprint_face(eng::Object& card, sheets::Draw_Blueprint& c, Vec2 size) {
    Face f = face(card, size, true, false);
    c.Sprite_Glow = f.glow;
    c.Sprite_Flame = f.flame;
    c.Sprite_Item = f.picture;
    c.Label_ItemName = f.name;
    // The caption sits across the paper's lower edge.
    const Vec2 cap{std::min(150.f, size.x - 30), 30};
    eng::Object& caption = node(card, "Caption", cap);
    auto& back = caption.add<ui::Image>(kit::button_sprite(kit::Style::Blue), ui::ImageType::Sliced);
    back.size = cap;
    back.border_scale = 0.6f;
    kit::text(caption, words(text::ui::kSheetBlueprintCaption), kit::look::kMinText, kit::look::text,
              {cap.x - 8, 26})
        .shrink_to_fit = true;
    // Read back from the picture, because face works out where it goes. The caption's centre ends
    // up 2 below the picture's lower edge, so this must follow the call of face.
    caption.set_local_position({0, f.picture->object().local_position().y - f.picture->size.y / 2 - 2});
    caption.set_active(false);
    c.BP_TEXT_OB = caption;
    c.GREAT_SUCCESS = great_plate(card, size);
}

// ---- single cards ----

template <class Card>
Card& single(eng::Object& o, int title, Vec2 face_size) {
    // frame comes first so that the panel is the earlier child. The card hangs on o and not in the
    // panel, while the component sits on o itself, which is why callers fetch the card by its name
    // to put a face on it.
    eng::Object& panel = frame(o, title, kSingle);
    auto& c = o.add<Card>();
    c.Timed_Close = true;
    (void)panel;
    // The reveal pops the child named "Card" of the component's own object; drawn over the panel.
    eng::Object& card = node(o, "Card", face_size);
    ui::anchor(card, AnchorX::Center, AnchorY::Middle, {0, 6});
    return c;
}

eng::Template skin_single() {
    return {"Draw_Weapon", [](eng::Object& o) {
                auto& c = single<sheets::Draw_Weapon>(o, text::ui::kSheetNewSkin, kSingleFace);
                skin_face(o.need("Card"), c, kSingleFace, true);
            }};
}

// The single mix that came out a grade higher: the same card under its own title, with the great
// plate standing from the start.
eng::Template skin_success() {
    // The template has its own name but uses the same component as the plain card, so it is filled
    // with the same SetWeapon message.
    return {"Draw_Weapon_Success", [](eng::Object& o) {
                auto& c = single<sheets::Draw_Weapon>(o, text::ui::kSheetMixSuccess, kSingleFace);
                eng::Object& card = o.need("Card");
                skin_face(card, c, kSingleFace, true);
                great_plate(card, kSingleFace).set_active(true);
            }};
}

eng::Template stone_single() {
    return {"UI_Stone_Draw", [](eng::Object& o) {
                auto& c = single<sheets::UI_Stone_Draw>(o, text::ui::kSheetStone, kStoneFace);
                c.Timed_Close = false;  // a stone card closes only by its buttons
                stone_face(o.need("Card"), c, kStoneFace);
            }};
}

eng::Template blueprint_single() {
    return {"Draw_Blueprint", [](eng::Object& o) {
                auto& c = single<sheets::Draw_Blueprint>(o, text::ui::kSheetBlueprint, kSingleFace);
                blueprint_face(o.need("Card"), c, kSingleFace);
            }};
}

// ---- sheets of cards ----

struct Layout {
    // The last row may be part filled. The panel is set by hand and has to hold the grid derived
    // from the other values plus the body's margins.
    int cards, columns;
    Vec2 cell, spacing;
    Vec2 panel;
};

// Grid height against the body's height: k11 takes 440 of 498, k55 544 of 584, k5 260 of 318 and
// k10 512 of 538.
constexpr Layout k11{11, 6, kCell11, kCellSpacing, {1180, 640}};
constexpr Layout k55{55, 11, kCell55, kCell55Spacing, {1220, 708}};
constexpr Layout k5{5, 5, kCell5, {16, 16}, {1140, 460}};
constexpr Layout k10{10, 5, kCellBlueprint, kCellSpacing, {1160, 680}};

// A full sheet of 55 deals its cards faster than a row of ten.
void pace(eng::Object& sheet, const Layout& l) {
    // Relies on the component that frame adds, so it has to be called after frame. The limit lets
    // the eleven-card sheets keep the slower step.
    sheet.need<sheets::Sheet_Reveal>().Step = l.cards > 11 ? 0.05 : 0.12;
}

eng::Object& card_grid(eng::Object& panel, const Layout& l) {
    const float w = float(l.columns) * l.cell.x + float(l.columns - 1) * l.spacing.x;
    // Rounds up so that a part-filled row counts: 11 cards in 6 columns give 16 / 6 = 2 rows, 55
    // cards in 11 columns give 65 / 11 = 5.
    const int rows = (l.cards + l.columns - 1) / l.columns;
    const float h = float(rows) * l.cell.y + float(rows - 1) * l.spacing.y;
    // A panel higher than 700, which is k55 alone, gets narrower margins and so 18 more height for
    // its cards.
    eng::Object& b = body(panel, {w, 0}, l.panel.y > 700 ? 52 : 62, l.panel.y > 700 ? 72 : 80);
    eng::Object& g = kit::grid(b, l.cell, l.columns, l.spacing);
    g.need<ui::Widget>().size = {w, h};
    ui::anchor(g, AnchorX::Center, AnchorY::Middle);
    return g;
}

// One builder for the skin sheets of cards. markers is a run-time flag, so the line that fills
// GREAT_ELECT is compiled for each Sheet type, and a type without that list would not build even
// when it passes false.
template <class Sheet>
eng::Template skin_sheet(const char* name, int title, const Layout& l, bool markers, int reselect) {
    // The layout is captured by value, as the template runs long after this call and must not
    // depend on the caller's object.
    return {name, [title, l, markers, reselect](eng::Object& o) {
                eng::Object& panel = frame(o, title, l.panel);
                auto& sheet = o.add<Sheet>();
                sheet.Reselect_Tab = reselect;
                sheet.Timed_Close = true;
                pace(o, l);
                eng::Object& g = card_grid(panel, l);
                // Cells of 176 and 200 have room for a name; those of 96 go without.
                const bool names = l.cell.x >= 150;
                for (int i = 0; i < l.cards; ++i) {
                    eng::Object& card = node(g, "Card_" + std::to_string(i), l.cell);
                    auto& c = card.add<sheets::Draw_Weapon>();
                    c.bool_10x = true;
                    c.Fast_Bool = true;
                    skin_face(card, c, l.cell, names);
                    // WEAPONOB and GREAT_ELECT grow in the same pass, so entry i of either one
                    // belongs to card i. Results are sent as lists in that order.
                    sheet.WEAPONOB.push_back(&c);
                    if (markers) sheet.GREAT_ELECT.push_back(great_plate(card, l.cell).ref());
                }
            }};
}

// The counterpart of skin_sheet for stone cards, on the same eleven-card grid. Reselect_Tab is not
// set here, so the component's own default holds.
eng::Template stone_sheet() {
    return {"Draw_Stone_10X", [](eng::Object& o) {
                eng::Object& panel = frame(o, text::ui::kSheetStones, k11.panel);
                auto& sheet = o.add<sheets::Draw_Stone_10X>();
                sheet.Timed_Close = true;
                pace(o, k11);
                eng::Object& g = card_grid(panel, k11);
                for (int i = 0; i < k11.cards; ++i) {
                    eng::Object& card = node(g, "Card_" + std::to_string(i), k11.cell);
                    auto& c = card.add<sheets::UI_Stone_Draw>();
                    c.Bool_10x = true;
                    stone_face(card, c, k11.cell);
                    sheet.WEAPONOB.push_back(&c);
                }
            }};
}

// Two full rows of five. blueprint_face gives each card its own great plate, so this sheet fills
// no separate list of plates as the mix sheets do.
eng::Template blueprint_sheet() {
    return {"Draw_Blueprint_10X", [](eng::Object& o) {
                eng::Object& panel = frame(o, text::ui::kSheetBlueprints, k10.panel);
                auto& sheet = o.add<sheets::Draw_Blueprint_10X>();
                sheet.Timed_Close = true;
                pace(o, k10);
                eng::Object& g = card_grid(panel, k10);
                for (int i = 0; i < k10.cards; ++i) {
                    eng::Object& card = node(g, "Card_" + std::to_string(i), k10.cell);
                    auto& c = card.add<sheets::Draw_Blueprint>();
                    c.bool_10x = true;
                    blueprint_face(card, c, k10.cell);
                    sheet.WEAPONOB.push_back(&c);
                }
            }};
}

// Five rows, grade 1 at the top: the grade's stars and its count; the total below them.
template <class Summary>
eng::Template summary(const char* name, int title, int reselect) {
    return {name, [title, reselect](eng::Object& o) {
                eng::Object& panel = frame(o, title, kSummary);
                auto& sheet = o.add<Summary>();
                sheet.Reselect_Tab = reselect;
                sheet.Timed_Close = false;
                // Five rows of 68, the total of 52 and five gaps of 8 take 432 of the body's 600 -
                // 62 - 80 = 458. A sixth row would need a higher kSummary.
                eng::Object& b = body(panel, {kSummaryRow.x, 0});
                eng::Object& col = kit::column(b, 8, kSummaryRow.x);
                ui::anchor(col, AnchorX::Center, AnchorY::Top);
                for (int k = 0; k < 5; ++k) {
                    eng::Object& row = node(col, "Grade_" + std::to_string(k + 1), kSummaryRow);
                    auto& back = row.add<ui::Image>("ui_row", ui::ImageType::Sliced);
                    back.size = kSummaryRow;
                    eng::Object& stars = node(row, "Stars", {190, 34});
                    kit::star_row(stars, k + 1, 34);
                    ui::anchor(stars, AnchorX::Left, AnchorY::Middle, {20, 0});
                    ui::Label& n = kit::text(row, "0", kit::look::kBig, grade_colour(k + 1), {200, 52});
                    n.align = ui::HAlign::Right;
                    ui::anchor(n.object(), AnchorX::Right, AnchorY::Middle, {-24, 0});
                    // Index k holds the count of grade k + 1.
                    sheet.Label_GetNum[std::size_t(k)] = &n;
                }
                eng::Object& total = node(col, "Total", {kSummaryRow.x, 52});
                ui::Label& word = kit::text(total, words(text::ui::kSheetTotal), kit::look::kBody,
                                            kit::look::soft, {200, 40});
                word.align = ui::HAlign::Left;
                ui::anchor(word.object(), AnchorX::Left, AnchorY::Middle, {24, 0});
                ui::Label& sum = kit::text(total, "0", kit::look::kTitle, kit::look::gold, {200, 44});
                sum.align = ui::HAlign::Right;
                ui::anchor(sum.object(), AnchorX::Right, AnchorY::Middle, {-24, 0});
                sheet.Label_Total = &sum;
            }};
}

}  // namespace

// Has to run before make_shop and the gallery read these fields; a second call assigns them again.
// The numbers in the names are not card counts: Draw_Weapon_10X is built with 11 cards and
// Draw_Weapon_50X with 55.
void register_sheets() {
    using namespace sheets;
    constexpr int shop = GameScript_UI::Shop, skin = GameScript_UI::Skin, none = -1;
    Templates& t = templates();
    t.Draw_Weapon = skin_single();
    t.Draw_Weapon_Success = skin_success();
    t.Draw_Weapon_10X =
        skin_sheet<Draw_Weapon_10X>("Draw_Weapon_10X", text::ui::kSheetSkins, k11, false, none);
    t.Draw_Weapon_50X =
        skin_sheet<Draw_Weapon_50X>("Draw_Weapon_50X", text::ui::kSheetSkins, k55, false, shop);
    t.Draw_Weapon_220X = summary<Draw_Weapon_220X>("Draw_Weapon_220X", text::ui::kSheetSkinGrades, shop);
    t.Draw_Weapon_5X_MIX =
        skin_sheet<Draw_Weapon_5X_MIX>("Draw_Weapon_5X_MIX", text::ui::kSheetMixed, k5, true, skin);
    t.Draw_Weapon_11X_MIX =
        skin_sheet<Draw_Weapon_11X_MIX>("Draw_Weapon_11X_MIX", text::ui::kSheetMixed, k11, true, skin);
    t.Draw_Weapon_50X_Mix =
        skin_sheet<Draw_Weapon_50X_Mix>("Draw_Weapon_50X_Mix", text::ui::kSheetMixed, k55, false, skin);
    t.Mix_Skin_55X_Fast = summary<Mix_Skin_55X_Fast>("Mix_Skin_55X_Fast", text::ui::kSheetMixedFast, skin);
    t.UI_Stone_Draw = stone_single();
    t.Draw_Stone_10X = stone_sheet();
    t.Draw_Stone_220X = summary<Draw_Stone_220X>("Draw_Stone_220X", text::ui::kSheetStoneGrades, shop);
    t.Draw_Blueprint = blueprint_single();
    t.Draw_Blueprint_10X = blueprint_sheet();
}

namespace {
// Keys of a table by grade, so that samples walk the grades 1..5 in turn.
template <class Table, class Grade>
std::vector<int> by_grades(const Table& table, int count, Grade grade_of) {
    std::array<std::vector<int>, 5> keys;
    // Rows with a grade outside 1 to 5 are left out, since g - 1 would index past the array.
    for (const auto& [key, row] : table)
        if (const int g = grade_of(row); g >= 1 && g <= 5) keys[std::size_t(g - 1)].push_back(key);
    std::vector<int> out;
    // i counts turns, not results: turn i asks grade i % 5 + 1 for its key number i / 5, starting
    // over when the grade has fewer. Turn 11 asks grade 2 for its third key. An empty grade uses
    // up its turn, so a position tells the grade only when every grade has rows.
    for (int i = 0; int(out.size()) < count; ++i) {
        auto& pool = keys[std::size_t(i % 5)];
        if (pool.empty()) {
            // With no usable row at all, out would never grow and the loop would not end. A count
            // of 0 returns an empty list without getting here.
            if (std::all_of(keys.begin(), keys.end(), [](const auto& k) { return k.empty(); }))
                throw std::runtime_error("no rows to sample");
            continue;
        }
        out.push_back(pool[std::size_t(i / 5) % pool.size()]);
    }
    return out;
}
}  // namespace

// With rows in every grade, entry 4 is a five-star skin and entry 3 a four-star one; the gallery
// picks its single cards that way.
std::vector<int> sample_skins(int count) {
    return by_grades(DataTableManager::Instance().refSkin, count, [](const RefSkin& r) { return r.S_STAR; });
}
std::vector<int> sample_weapons(int count) {
    return by_grades(DataTableManager::Instance().refWeapons, count,
                     [](const RefWeapons& r) { return r.W_STAR; });
}

namespace {

constexpr eng::Message<int> Sheets_Open{"Sheets_Open"};

std::vector<int> grades_of(int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(i % 5 + 1);
    return v;
}
// Grades 1 to 5 become the material ids 25 to 29.
std::vector<int> stones_of(int count) {
    std::vector<int> v;
    for (int g : grades_of(count)) v.push_back(24 + g);
    return v;
}

// Opens sheet n filled as its draw fills it.
class Sheets_Gallery : public eng::Component {
  public:
    Sheets_Gallery() { on(Sheets_Open, &Sheets_Gallery::Open); }
    void Open(int n) {
        const sheets::Templates& t = sheets::templates();
        // The return type is written out because the lambda would otherwise deduce a plain Object
        // and lose the reference, and the messages have to reach the opened sheet itself.
        auto open = [](const eng::Template& tp) -> eng::Object& { return sheets::open(tp); };
        // The case numbers are positions in kSamples, so an entry inserted or moved there needs
        // the same change here.
        switch (n) {
            case 0:
                open(t.Draw_Weapon).send(msg::SetWeapon, sample_skins(5)[4]);
                break;
            case 1:
                open(t.Draw_Weapon_10X).send(msg::SetWeapon_10x, sample_skins(11));
                break;
            case 2:
                open(t.Draw_Weapon_50X).send(msg::SetWeapon_50x, sample_skins(55));
                break;
            case 3:
                open(t.Draw_Weapon_220X).send(msg::SetWeapon_220x, sample_skins(220));
                break;
            case 4: {
                eng::Object& s = open(t.Draw_Weapon_5X_MIX);
                s.send(msg::SetWeapon_5x, sample_skins(5));
                // One flag for each card in the order of the skins: the second and the fifth are
                // marked.
                s.send(msg::Set_Skin_Great, std::vector<int>{0, 1, 0, 0, 1});
                break;
            }
            case 5: {
                eng::Object& s = open(t.Draw_Weapon_11X_MIX);
                s.send(msg::SetWeapon_5x, sample_skins(11));
                s.send(msg::Set_Skin_Great, std::vector<int>{0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0});
                break;
            }
            case 6:
                open(t.Draw_Weapon_50X_Mix).send(msg::SetWeapon_50x, sample_skins(55));
                break;
            case 7:
                open(t.Mix_Skin_55X_Fast).send(msg::SetWeapon_220x, sample_skins(55));
                break;
            case 8:
                open(t.UI_Stone_Draw).send(msg::GetNum_Ids, std::vector<int>{28, 3});
                break;
            case 9: {
                eng::Object& s = open(t.Draw_Stone_10X);
                s.send(msg::Set_Stone_10x_index, stones_of(11));
                std::vector<int> counts;
                for (int i = 0; i < 11; ++i) counts.push_back(1 + i % 3);
                s.send(msg::Set_Stone_10x_numb, counts);
                break;
            }
            case 10:
                open(t.Draw_Stone_220X).send(msg::SetStone_220x, stones_of(220));
                break;
            case 11: {
                eng::Object& s = open(t.Draw_Blueprint);
                s.send(msg::SetWeapon_Blueprint, std::vector<int>{0, sample_weapons(4)[3]});
                s.send(msg::Great_On);
                break;
            }
            case 12: {
                eng::Object& s = open(t.Draw_Blueprint_10X);
                // Three lists of ten, in which position i speaks of card i. The last one marks the
                // third and the eighth card.
                s.send(msg::GETDATA_FIRST_ON, std::vector<int>{0, 1, 0, 0, 1, 0, 0, 0, 1, 0});
                s.send(msg::GETDATA_BP_INDEX, sample_weapons(10));
                s.send(msg::GETDATA_GREAT_ON, std::vector<int>{0, 0, 1, 0, 0, 0, 0, 1, 0, 0});
                break;
            }
            case 13:
                // The blueprint card filled by a grade alone, with no weapon named; the next case
                // does the same for ten cards.
                open(t.Draw_Blueprint).send(msg::Set_W_Paper_by_star, 2);
                break;
            case 14:
                open(t.Draw_Blueprint_10X).send(msg::GETDATA_STAR, grades_of(10));
                break;
            case 15:
                open(t.Draw_Weapon_Success).send(msg::SetWeapon, sample_skins(4)[3]);
                break;
            default:
                throw std::out_of_range("no sheet " + std::to_string(n));
        }
    }
};

struct Sample {
    int title;
    const char* what;  // told apart from the other sheets of the same title
};
constexpr Sample kSamples[] = {
    {text::ui::kSheetNewSkin, "1"},       {text::ui::kSheetSkins, "11"},
    {text::ui::kSheetSkins, "55"},        {text::ui::kSheetSkinGrades, "220"},
    {text::ui::kSheetMixed, "5"},         {text::ui::kSheetMixed, "11"},
    {text::ui::kSheetMixed, "55"},        {text::ui::kSheetMixedFast, "55"},
    {text::ui::kSheetStone, "1"},         {text::ui::kSheetStones, "11"},
    {text::ui::kSheetStoneGrades, "220"}, {text::ui::kSheetBlueprint, "1"},
    {text::ui::kSheetBlueprints, "10"},   {text::ui::kPaperWhiteTitle, "1"},
    {text::ui::kPaperWhiteTitle, "10"},   {text::ui::kSheetMixSuccess, "1"},
};

void build_gallery(eng::World& world) {
    // Loads the tables if nothing has done so yet. This must come before the first call of words,
    // which reads them.
    if (DataTableManager& tables = DataTableManager::Instance(); tables.refLanguage.empty())
        tables.Initialize();
    auto& canvas = world.create("Sheets UI");
    canvas.add<ui::Canvas>();
    auto& back = kit::panel(canvas, {1240, 680});
    ui::anchor(back.object(), AnchorX::Center, AnchorY::Middle);
    ui::Label& title = kit::text(back.object(), words(text::ui::kSheetGallery), kit::look::kTitle,
                                 kit::look::title, {600, 44});
    ui::anchor(title.object(), AnchorX::Center, AnchorY::Top, {0, -16});

    auto& fx_object = world.create("EffectManager", &canvas);
    fx_object.add<eng::AudioSource>();
    auto& fx = fx_object.add<EffectManager>();
    fx.AudioSound_ = {"click", "reward"};
    fx.SFX_Button_Click = {"click"};
    fx.SFX_Success = {"levelup"};

    auto& gallery = world.create("Gallery", &canvas).add<Sheets_Gallery>();
    auto& cells = kit::grid(back.object(), {280, 72}, 4, {16, 16});
    // Four columns of 280 with gaps of 16 need 1168 of the 1200. The sixteen samples fill four
    // rows, 336 of the 520, and six rows would still fit.
    cells.need<ui::Widget>().size = {1200, 520};
    ui::anchor(cells, AnchorX::Center, AnchorY::Middle, {0, -20});
    int n = 0;
    for (const Sample& s : kSamples) {
        ui::Button& b =
            kit::button(cells, words(s.title) + " " + s.what, kit::Style::Blue, Sheets_Open, n++, {270, 64});
        b.target = gallery.object().ref();
        kit::caption(b).shrink_to_fit = true;
    }
}

}  // namespace

// Registers first, so the templates are filled before the scene can be built and its buttons open
// one.
void add_sheets_gallery(eng::World& world) {
    register_sheets();
    world.add_scene("Sheets", build_gallery);
}

}  // namespace scenes::lobby
