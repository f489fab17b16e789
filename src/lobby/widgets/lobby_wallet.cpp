#include "lobby/widgets/lobby_wallet.hpp"

#include "core/record/data_manager.hpp"
#include "lobby/wallet/game_script_qvn.hpp"

// The live wallet while the lobby runs; elsewhere the record, which the lobby saved on leaving.
namespace lobby_wallet {

double gold() {
    if (auto* qvn = GameScript_QVN::instance.get()) return qvn->Now_Gold();
    return core::record().gold;
}

double gem() {
    if (auto* qvn = GameScript_QVN::instance.get()) return qvn->Now_Gem();
    return core::record().gem;
}

double gold_added() {
    if (auto* qvn = GameScript_QVN::instance.get()) return qvn->Now_Gold_Added();
    return core::record().Added_Gold;
}

}  // namespace lobby_wallet
