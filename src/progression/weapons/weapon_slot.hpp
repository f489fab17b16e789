#pragma once
// A weapon as the record keeps it: key, plus level, special option and lock, each in its own array,
// for the inventory (slots 1..49), the hero (index 0) and the two friends (index 0 and 1). WeaponSlot
// is a view of one such entry, so that the four values always move together:
//
//   weapons::WeaponSlot slot = weapons::WeaponSlot::inventory(core::record(), 3);
//   slot.plus() += 1;
//   weapons::Weapon w = slot.get();       // a copy of all four values
//   weapons::WeaponSlot::equipped(core::record(), weapons::kHero).set(w);
//
// The inventory is kept compact: weapons fill slots 1..count without gaps.
namespace core {
struct GameData;
}

namespace weapons {

// Whose weapon: the three shooters and, for a selection, an inventory slot.
enum Holder { kHero = 0, kFriend1 = 1, kFriend2 = 2, kInventory = 3 };

inline constexpr int kFirstSlot = 1, kLastSlot = 49;
inline constexpr int kSlotArray = 200;  // the length of the record's inventory arrays

struct Weapon {
    int key = 0;  // 0 = no weapon
    int plus = 0;
    int sp = 0;  // special option: 0, 1..7, 11..17, 21..27
    bool locked = false;
    bool empty() const { return key == 0; }
    bool operator==(const Weapon&) const = default;
};

class WeaponSlot {
  public:
    // The equipped weapon of a shooter 0..2; anything else throws std::out_of_range.
    static WeaponSlot equipped(core::GameData& record, int shooter);
    // Inventory slot 0..199 (0 and 50.. are never used, but reading them is no error).
    static WeaponSlot inventory(core::GameData& record, int slot);
    // By a selection: holder 0..2 a shooter, 3 the inventory slot `slot`.
    static WeaponSlot of(core::GameData& record, int holder, int slot);

    int& key() const { return *key_; }
    int& plus() const { return *plus_; }
    int& sp() const { return *sp_; }
    bool& locked() const { return *locked_; }

    Weapon get() const { return {*key_, *plus_, *sp_, *locked_}; }
    void set(const Weapon& w) const;

  private:
    WeaponSlot(int& key, int& plus, int& sp, bool& locked)
        : key_(&key), plus_(&plus), sp_(&sp), locked_(&locked) {}
    int* key_;
    int* plus_;
    int* sp_;
    bool* locked_;
};

// Weapons in slots 1..49.
int inventory_count(core::GameData& record);
// The first slot from 1 whose key is 0, or 0 when the inventory is full.
int first_free_slot(core::GameData& record);
// Puts a weapon into the first free slot; returns the slot, or 0 (and changes nothing) when full.
int add_to_inventory(core::GameData& record, const Weapon& w);
// Moves inventory slot n (1..49) onto shooter `shooter`: its old weapon goes to slot 1 and the weapons
// before n move one slot back. Throws std::out_of_range for an n outside 1..49 or an empty slot.
void equip_from_inventory(core::GameData& record, int shooter, int n);
// Takes slot n out and closes the gap; returns what was there. Throws for n outside 1..49.
Weapon remove_from_inventory(core::GameData& record, int n);
// Whether slots 1..count hold weapons and nothing after them does.
bool inventory_compact(core::GameData& record);

}  // namespace weapons
