/*
 * Builds the shop page that sells white papers for gems on its left and blueprint draws for papers
 * on its right. build_paper_page puts GameScript_UI_Blueprint on the page first, because both
 * halves aim their buttons at that object and blueprint_side stores images and labels in the
 * component's arrays. Clicks then reach the component as messages, and it works with the prices
 * and draw templates set here. A callback left on the main screen lets the screen ask the
 * component to refresh its buttons.
 */
#include "scenes/lobby/paper_page.hpp"

#include <string>

#include "core/rules/data_base_script.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "progression/draws/draws.hpp"
#include "progression/sheets/result_sheets.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/tab_parts.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;
using ui::AnchorX;
using ui::AnchorY;

// Prices: gems for white papers, papers of the draw's grade for blueprints.
constexpr int kWhitePaperGems = 30;
// Nine single prices, 9 * 30 = 270, so the set of ten costs 30 gems less than ten single buys.
constexpr int kWhitePaperGems10 = 270;
constexpr int kBlueprintPapers = 5;
// Nine single prices again: 9 * 5 = 45 papers against 50.
constexpr int kBlueprintPapers10 = 45;

constexpr Vec2 kPage{1192, 440};
constexpr float kLeftWidth = 360;
constexpr float kGap = 16;
constexpr Vec2 kGradeRow{800, 56};
constexpr Vec2 kDrawButton{200, 48};
// The stars end at 16 + 160 = 176, so the count starts 8 after them; wider stars mean moving this
// too.
constexpr float kHeldAt = 184;  // the held count, right of the grade's stars

using parts::node;
using parts::words;

// A draw button: the paper it spends and the label "price (held)".
ui::Button& paper_button(eng::Object& parent, int grade, ui::Handler handler, eng::Object& target,
                         eng::Ref<ui::Image>& image, eng::Ref<ui::Label>& label) {
    // The grade travels with the click as the message's argument, so one handler serves the rows
    // of all five grades.
    ui::Button& b = kit::button(parent, "", kit::Style::Orange, std::move(handler), grade, kDrawButton);
    b.target = target.ref();
    eng::Object& line = kit::row(b.object(), 6, 40);
    // Grades 1 to 5 use the sprites m_30 to m_34, hence 29 + grade.
    kit::icon(line, "m_" + std::to_string(29 + grade), {38, 38}).preserve_aspect = true;
    ui::Label& l = kit::text(line, "", kit::look::kBody, kit::look::text, {140, 36});
    l.shrink_to_fit = true;
    ui::anchor(line, AnchorX::Center, AnchorY::Middle);
    // Both references are outputs, written straight into the component's arrays: the button's own
    // background image and the price label, which starts empty and is left for the component to
    // fill.
    image = &b.object().need<ui::Image>();
    label = &l;
    return b;
}

// Unlike the blueprint buttons, these leave no reference in the component: their gem prices are
// printed once, when the page is built.
void white_paper_side(eng::Object& page, eng::Object& target) {
    eng::Object& side = node(page, "WhitePaper", {kLeftWidth, kPage.y});
    ui::anchor(side, AnchorX::Left, AnchorY::Middle);
    kit::panel(side, {kLeftWidth, kPage.y}, kit::PanelKind::Inner);
    ui::Label& title = kit::text(side, words(text::ui::kPaperWhiteTitle), kit::look::kTitle, kit::look::title,
                                 {kLeftWidth - 32, 40});
    ui::anchor(title.object(), AnchorX::Center, AnchorY::Top, {0, -14});

    // The five papers a draw may give, best on the right.
    eng::Object& papers = kit::row(side, 6, 60);
    ui::anchor(papers, AnchorX::Center, AnchorY::Top, {0, -66});
    for (int g = 1; g <= 5; ++g)
        kit::icon(papers, "m_" + std::to_string(29 + g), {58, 58}).preserve_aspect = true;

    ui::Label& hint = kit::text(side, words(text::ui::kPaperWhiteHint), kit::look::kSmall, kit::look::soft,
                                {kLeftWidth - 40, 110});
    hint.wrap = true;
    ui::anchor(hint.object(), AnchorX::Center, AnchorY::Top, {0, -140});

    eng::Object& buttons = kit::column(side, 10, kDrawButton.x + 80);
    ui::anchor(buttons, AnchorX::Center, AnchorY::Bottom, {0, 18});
    // Captures by reference, which holds only because buy is called before this function returns;
    // it must not be stored in a handler.
    auto buy = [&](int label, int gems, const eng::Message<>& m) {
        eng::Object& line = kit::row(buttons, 10, kDrawButton.y);
        parts::left_text(line, words(label), kit::look::kBody, kit::look::text, {96, 36}, {0, 0})
            .shrink_to_fit = true;
        kit::price_button(line, kit::Currency::Gem, gems, kit::Style::Blue, m, 0, {180, kDrawButton.y})
            .target = target.ref();
    };
    buy(text::ui::kPaperDraw1, kWhitePaperGems, GameScript_UI_Blueprint::buy_whitepaper_msg);
    buy(text::ui::kPaperDraw10, kWhitePaperGems10, GameScript_UI_Blueprint::buy_whitepaper_10x_msg);
}

void blueprint_side(eng::Object& page, GameScript_UI_Blueprint& bp) {
    // The left half and the gap take 376 of 1192, leaving 816: a grade row of 800 with 8 to spare
    // on each side.
    const float w = kPage.x - kLeftWidth - kGap;
    eng::Object& side = node(page, "Blueprints", {w, kPage.y});
    ui::anchor(side, AnchorX::Right, AnchorY::Middle);
    kit::panel(side, {w, kPage.y}, kit::PanelKind::Inner);

    eng::Object& head = node(side, "Head", {kGradeRow.x, 44});
    ui::anchor(head, AnchorX::Center, AnchorY::Top, {0, -10});
    ui::Label& title = parts::left_text(head, words(text::ui::kPaperBlueprintTitle), kit::look::kTitle,
                                        kit::look::title, {300, 40}, {0, 0});
    ui::anchor(title.object(), AnchorX::Left, AnchorY::Middle, {16, 0});
    // Column heads over the two draw buttons.
    for (int k = 0; k < 2; ++k) {
        ui::Label& l = kit::text(head, words(k == 0 ? text::ui::kPaperDraw1 : text::ui::kPaperDraw10),
                                 kit::look::kBody, kit::look::soft, {kDrawButton.x, 36});
        // k = 0 gives -12 - 212 = -224 and k = 1 gives -12, the offsets the single and ten-draw
        // buttons get below. The head and the grade rows are equally wide and both centred, so the
        // heads stand over their columns.
        ui::anchor(l.object(), AnchorX::Right, AnchorY::Middle,
                   {-12 - (1 - float(k)) * (kDrawButton.x + 12), 0});
    }

    ui::Label& hint = kit::text(side, words(text::ui::kPaperBlueprintHint), kit::look::kSmall,
                                kit::look::soft, {kGradeRow.x - 24, 50});
    hint.wrap = true;
    hint.shrink_to_fit = true;
    ui::anchor(hint.object(), AnchorX::Center, AnchorY::Top, {0, -56});

    eng::Object& rows = kit::column(side, 6, kGradeRow.x);
    // Five rows of 56 and four gaps of 6 take 304, which with the 14 below reaches 318 of the
    // page's 440. The hint above ends at 334, so a sixth row would run into it.
    ui::anchor(rows, AnchorX::Center, AnchorY::Bottom, {0, 14});
    for (int g = 1; g <= 5; ++g) {
        // Grades count from 1 and the component's arrays from 0: grade 3 is entry 2.
        const std::size_t i = std::size_t(g - 1);
        eng::Object& row = node(rows, "Grade_" + std::to_string(g), kGradeRow);
        kit::panel(row, kGradeRow, kit::PanelKind::Header);
        eng::Object& stars = node(row, "Stars", {160, 30});
        kit::star_row(stars, g, 28);
        ui::anchor(stars, AnchorX::Left, AnchorY::Middle, {16, 0});
        // The papers of this grade held, which the draws beside spend.
        eng::Object& held = kit::row(row, 8, 36);
        ui::anchor(held, AnchorX::Left, AnchorY::Middle, {kHeldAt, 0});
        kit::icon(held, "m_" + std::to_string(29 + g), {34, 34}).preserve_aspect = true;
        parts::left_text(held, words(text::ui::kPaperHeld), kit::look::kSmall, kit::look::soft, {70, 30},
                         {0, 0});
        bp.Label_Held[i] = &parts::left_text(held, "0", kit::look::kBody, kit::look::gold, {64, 32}, {0, 0});
        paper_button(row, g, GameScript_UI_Blueprint::buy_blueprint_10x_msg, bp.object(),
                     bp.Sprite_Btn_Buy_Blueprint_10x[i], bp.Label_Buy_Blueprint_10x[i]);
        // paper_button has just filled this reference, so the anchoring has to follow it.
        ui::anchor(bp.Sprite_Btn_Buy_Blueprint_10x[i]->object(), AnchorX::Right, AnchorY::Middle, {-12, 0});
        paper_button(row, g, GameScript_UI_Blueprint::buy_blueprint_msg, bp.object(),
                     bp.Sprite_Btn_Buy_Blueprint[i], bp.Label_Buy_Blueprint[i]);
        // -224 is one button's width and a gap of 12 to the left of the ten-draw button.
        ui::anchor(bp.Sprite_Btn_Buy_Blueprint[i]->object(), AnchorX::Right, AnchorY::Middle,
                   {-24 - kDrawButton.x, 0});
    }
}

}  // namespace

void build_paper_page(eng::Object& page) {
    auto& bp = page.add<GameScript_UI_Blueprint>();
    // The same constants are printed on the gem buttons, so the component's prices and the ones
    // shown cannot drift apart.
    bp.buy_price_white_paper = kWhitePaperGems;
    bp.buy_price_white_paper_10x = kWhitePaperGems10;
    bp.buy_one_price = kBlueprintPapers;
    bp.buy_ten_price = kBlueprintPapers10;
    bp.OB_BP_BUY = sheets::templates().Draw_Blueprint;
    bp.OB_BP_BUY_10X = sheets::templates().Draw_Blueprint_10X;
    white_paper_side(page, page);
    blueprint_side(page, bp);
    // The main screen redraws the buttons whenever it opens the shop.
    if (GameScript_UI* screen = GameScript_UI::instance.get())
        screen->screens.Check_UI_Btn_Blueprint = [ref = eng::Ref<GameScript_UI_Blueprint>(&bp)] {
            // The callback is kept by the screen and may outlast this page, so it holds a Ref and
            // does nothing once the component is gone.
            if (ref) ref->Check_UI_Btn_Blueprint();
        };
}

}  // namespace scenes::lobby
