/*
 * Passes requests from the options panel and the tutorial on to the lobby screen or the wallet,
 * looked up afresh on each call, so callers need neither type. Nothing is kept here between calls.
 */
#include "lobby/options/lobby_calls.hpp"

#include "core/record/data_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"

namespace lobby {

void set_overlay(int state) {
    if (auto* screen = GameScript_UI::instance.get()) {
        // Set before SetUI_1, which redraws from it.
        screen->UI_0_STATE = state;
        screen->SetUI_1();
    }
}

void save_wallet() {
    // The wallet comes first because its save also carries its own values into the record; saving
    // the record alone would miss them.
    if (auto* wallet = GameScript_QVN::instance.get())
        wallet->PlayerData_Save();
    else if (DataManager::Instance().gameData)
        DataManager::Instance().SaveData();
}

void forget_wallet() {
    if (auto* wallet = GameScript_QVN::instance.get()) wallet->Lock_Save();
}

void give_exp(int amount) {
    if (auto* wallet = GameScript_QVN::instance.get()) wallet->GetExp(amount);
}

void plus_all_tickets() {
    auto* wallet = GameScript_QVN::instance.get();
    if (!wallet) return;
    // Adds through the wallet once for each kind listed, so a new kind must be added here.
    for (auto kind : {core::TicketKind::Occupation, core::TicketKind::Defense, core::TicketKind::Event,
                      core::TicketKind::Raid})
        wallet->Plus_Ticket(kind);
}

void test_grants() {
    if (auto* wallet = GameScript_QVN::instance.get()) wallet->ToTestGet();
}

void test_skins() {
    if (auto* wallet = GameScript_QVN::instance.get()) wallet->ToTestGet_Skin();
}

// There is no banner on this platform: the setting is kept for the day there is one.
void rebuild_banner() {}

}  // namespace lobby
