/*
 * Switches the hunting panel's pages and fills in parts that depend on progress: the base defense
 * score and lock, ticket counts, and a card list's scroll position. The components work
 * independently, reading the record or the stage wallet.
 */
#include "lobby/stages/stage_pages.hpp"

#include "core/record/data_manager.hpp"
#include "lobby/stages/stage_play.hpp"
#include "ui/label.hpp"
#include "ui/layout.hpp"
#include "ui/scroll_list.hpp"

namespace lobby {

namespace {
// The main screen's name for choosing the hunting panel's page.
constexpr eng::Message<int> kSelectPage{"SelectInven_6_in"};
}  // namespace

void Hunting_Pages::awake() {
    instance = this;
    on(kSelectPage, &Hunting_Pages::Select);
    // Applies the preset page at once, so that exactly one is active from the start.
    Select(UI_6_IN_STATE);
}

void Hunting_Pages::on_destroy() {
    if (instance == this) instance.reset();
}

void Hunting_Pages::Select(int mode) {
    // Checked before anything changes, so a bad number leaves the current page as it was.
    if (mode < 0 || mode >= int(pages.size()))
        throw std::out_of_range("no hunting page " + std::to_string(mode));
    UI_6_IN_STATE = mode;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->set_active(int(i) == mode);
    if (on_select) on_select(mode);
}

void Defense_Entry::on_enable() { SetUI_Once(); }

void Defense_Entry::SetUI_Once() {
    const int best = core::record().Score_BaseDefense;
    if (Label_Score_Basedefense) Label_Score_Basedefense->text = std::to_string(best);
    const bool open = best >= kOpensAt;
    if (Ob_Basedefense_1000) Ob_Basedefense_1000->set_active(open);
    if (Ob_Basedefense_1000_lock) Ob_Basedefense_1000_lock->set_active(!open);
}

void Ticket_Count::update() {
    if (!label) return;
    std::string shown = std::to_string(stage_wallet().Ticket(kind));
    if (label->text != shown) label->text = std::move(shown);
}

void Scroll_To_Next::start() {
    auto& list = object().need<ui::ScrollList>();
    const auto& cards = list.content().children();
    if (cards.empty()) return;
    // The cleared count doubles as the index of the next card: with 7 cleared, index 7 is the
    // eighth card. Past the end, the last card is used.
    const auto next = std::size_t(core::record().Maxstageclear.at(std::size_t(mode)));
    // Card positions must be laid out before scrolling to one.
    ui::refresh_layout(object());
    list.scroll_to(*cards[std::min(next, cards.size() - 1)]);
}

}  // namespace lobby
