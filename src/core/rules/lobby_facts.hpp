#pragma once
// What the rule formulas read of the lobby: the live wallet (gold, and the chest bonuses it caches)
// and the unlock levels set in the lobby scene. The lobby's controller and its unlock-level
// component set `current` when they wake and clear it when they die. Outside the lobby there are
// none, and a rule that needs them throws instead of guessing.
#include <stdexcept>

namespace core {

// The live wallet, as the lobby controller holds it.
class WalletFacts {
  public:
    inline static WalletFacts* current = nullptr;

    virtual int Now_Gold() const = 0;
    // The cached chest bonuses in whole percents: ADDED_CHEST, ADDED_CHEST_BASE, ADDED_CHEST_LAB.
    virtual int Added_Chest() const = 0;
    virtual int Added_Chest_Base() const = 0;
    virtual int Added_Chest_Lab() const = 0;

  protected:
    ~WalletFacts() = default;
};

// The player levels that open skills, supporters and the zombie tab; set in the scene, never
// written by code. The lobby's unlock-level component derives from this and adds its own levels.
struct UnlockLevels {
    inline static const UnlockLevels* current = nullptr;

    int LV_SKILL_1 = 0, LV_SKILL_2 = 0, LV_SKILL_3 = 0, LV_SKILL_4 = 0;
    int LV_FRIEND_1 = 0, LV_FRIEND_2 = 0;
    int LV_ROBOT_1 = 0, LV_ROBOT_2 = 0, LV_ROBOT_3 = 0, LV_ROBOT_4 = 0;
    int LV_ZOMBIEATTRACT_TAP = 0;
};

inline const WalletFacts& wallet_facts() {
    if (!WalletFacts::current) throw std::runtime_error("no lobby wallet: the lobby is not loaded");
    return *WalletFacts::current;
}

inline const UnlockLevels& unlock_levels() {
    if (!UnlockLevels::current) throw std::runtime_error("no unlock levels: the lobby is not loaded");
    return *UnlockLevels::current;
}

}  // namespace core
