/*
 * Shows a comic's pages one at a time and then asks the world for the next scene. In the player's
 * book, Right and Left change the page number and SetUI derives page, buttons and counter from it;
 * the timed player walks its list in a coroutine instead. In both, boolscene lets a single request
 * through.
 */
#include "lobby/comic/comic_script.hpp"

#include <fmt/format.h>

#include "core/messages.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "ui/label.hpp"

namespace {

void show_only(const std::vector<eng::Ref<eng::Object>>& pages, int shown) {
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->set_active(int(i) == shown);
}

void set_shown(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->set_active(on);
}

void click() {
    if (auto* effects = EffectManager::instance.get()) effects->AudioPlay_Click(0);
}

}  // namespace

Page_Book::Page_Book() {
    on(msg::toright, &Page_Book::Right);
    on(msg::toleft, &Page_Book::Left);
    on(msg::toend, [this] { End(); });
}

// Page and buttons follow from the number alone, so call this after each change. With 4 pages and
// number 3, next is hidden, previous and end show, and the label reads "( 4 / 4 )".
void Page_Book::SetUI() {
    const int count = int(UI_INVEN_TUTORIAL.size());
    set_shown(BTN_RIGHT, State_TutorialNumber < count - 1);
    set_shown(BTN_LEFT, State_TutorialNumber > 0);
    set_shown(BTN_END, State_TutorialNumber == count - 1);
    show_only(UI_INVEN_TUTORIAL, State_TutorialNumber);
    if (Label_Number) Label_Number->text = fmt::format("( {} / {} )", State_TutorialNumber + 1, count);
}

void Page_Book::Right() {
    // The buttons at the ends are hidden; a stray press past them stays on the page.
    if (State_TutorialNumber + 1 >= int(UI_INVEN_TUTORIAL.size())) return;
    ++State_TutorialNumber;
    SetUI();
    click();
}

void Page_Book::Left() {
    if (State_TutorialNumber <= 0) return;
    --State_TutorialNumber;
    SetUI();
    click();
}

void Comic_Script::End() {
    if (!boolscene) return;
    click();
    world().load_scene(NextScene);
    boolscene = false;
}

Comic_Script2::Comic_Script2() { on(msg::toend, &Comic_Script2::End); }

// The screen is kept from sleeping by the window for as long as the game runs, so a comic that
// plays by itself needs nothing of its own for that.
void Comic_Script2::start() { start_routine("Play", Play()); }

float Comic_Script2::wait_of(int index) const {
    return index >= 0 && index < int(WaitNextTime.size()) ? WaitNextTime[std::size_t(index)] : 0.f;
}

// With 3 pages and waits {2, 2, 3, 1}, the pages stay 2, 2 and 3 s, the dark trigger fires, and
// End runs 1 s later.
eng::Routine Comic_Script2::Play() {
    const int count = int(UI_INVEN_TUTORIAL.size());
    co_await eng::Seconds(wait_of(State_TutorialNumber));
    while (State_TutorialNumber + 1 < count) {
        ++State_TutorialNumber;
        if (State_TutorialNumber != count - 1) set_shown(BTN_END, false);
        show_only(UI_INVEN_TUTORIAL, State_TutorialNumber);
        co_await eng::Seconds(wait_of(State_TutorialNumber));
    }
    if (Black_Ani) Black_Ani->set_trigger(kDarkTrigger);
    // The index one past the last page holds the wait for the black screen.
    co_await eng::Seconds(wait_of(count));
    // If the skip was pressed meanwhile, boolscene is already false and this call does nothing.
    End();
}

void Comic_Script2::End() {
    if (!boolscene) return;
    world().load_scene(NextScene);
    boolscene = false;
}
