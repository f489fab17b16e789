#include "lobby/tutorial/lobby_tutorial.hpp"

#include "lobby/effect_manager.hpp"
#include "lobby/options/lobby_calls.hpp"

namespace {
void click() {
    if (auto* effects = EffectManager::instance.get()) effects->AudioPlay_Click(0);
}
}  // namespace

Lobby_Tutorial::Lobby_Tutorial() = default;

void Lobby_Tutorial::awake() { instance = this; }

void Lobby_Tutorial::totutorial() {
    lobby::set_overlay(kOverlay);
    State_TutorialNumber = 0;
    SetUI();
    click();
}

void Lobby_Tutorial::End() {
    lobby::set_overlay(0);
    State_TutorialNumber = 0;
    click();
}
