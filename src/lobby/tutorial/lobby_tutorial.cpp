/*
 * Opens and closes the tutorial overlay: totutorial() raises it at the first page and End() takes
 * it down, both through the screen's UI_0_STATE.
 */
#include "lobby/tutorial/lobby_tutorial.hpp"

#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"

namespace {
void click() {
    if (auto* effects = EffectManager::instance.get()) effects->AudioPlay_Click(0);
}
// The comic shows the tutorial without the lobby screen around it.
void set_overlay(int state) {
    if (auto* screen = GameScript_UI::instance.get()) {
        screen->UI_0_STATE = state;
        screen->SetUI_1();
    }
}
}  // namespace

Lobby_Tutorial::Lobby_Tutorial() = default;

void Lobby_Tutorial::awake() { instance = this; }

void Lobby_Tutorial::totutorial() {
    set_overlay(kOverlay);
    // Reset before SetUI(), so the page drawn is the first one.
    State_TutorialNumber = 0;
    SetUI();
    click();
}

void Lobby_Tutorial::End() {
    set_overlay(0);
    State_TutorialNumber = 0;
    click();
}
