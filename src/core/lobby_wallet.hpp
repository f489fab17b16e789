#pragma once
// Where lobby pickups credit (gold, gems, materials, scrolls and a weapon from a carrier drone).
// The lobby's controller implements it and registers itself with the pickups while it lives;
// without one, the pickups credit the player record directly and save as the wallet would.
namespace core {

class LobbyWallet {
  public:
    virtual ~LobbyWallet() = default;
    virtual void GetGold(int gold) = 0;       // capped at 1,000,000,000, the excess to Added_Gold
    virtual void GetGem(int gems) = 0;        // then saved
    virtual void GetMaterial(int index) = 0;  // + 1; saved at once above index 14
    // A pile or a count coin: count times + 1.
    virtual void GetMaterial(int index, int count) {
        for (int i = 0; i < count; ++i) GetMaterial(index);
    }
    virtual void GetWeapon_Scroll(int key) = 0;     // unlocked: a blueprint paper; else unlocks, popup
    virtual void tocraft_free(int weapon_key) = 0;  // into the first empty slot 1..49, saved, popup
};

}  // namespace core
