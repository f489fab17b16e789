#pragma once
// What the options panel and the tutorial ask of the rest of the lobby: the screen's overlay, the
// wallet's save and debug grants, the banner. Each does nothing when that part is not in the scene
// (the panel's own tests, the comic).
namespace lobby {

// The lobby screen's overlay (0 normal, 1 tutorial, 3 waiting, 4 save check, 5 load check), redrawn.
void set_overlay(int state);
// The wallet into the record, then the local save; without a lobby, the record alone is saved.
void save_wallet();
// The record no longer matches the wallet (a cloud load, a reset): no later save of this lobby may
// write the wallet back. The next lobby reads a fresh one.
void forget_wallet();
void give_exp(int amount);
void plus_all_tickets();
void test_grants();
void test_skins();
void rebuild_banner();

}  // namespace lobby
