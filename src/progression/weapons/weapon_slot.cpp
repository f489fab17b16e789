/*
 * Gives access to the weapons in the game record and moves them between the shooters and the
 * inventory. A WeaponSlot points straight into the record's parallel arrays, so writing through it
 * changes the record at once, while a Weapon is a detached copy. The moving functions copy what
 * they are about to overwrite and then shift slots one by one. Nothing here saves the record; that
 * is left to the caller.
 */
#include "progression/weapons/weapon_slot.hpp"

#include <stdexcept>
#include <string>

#include "core/record/game_data.hpp"

namespace weapons {

namespace {

// Stricter than WeaponSlot::inventory, which accepts slot 0 and the entries past 49. The functions
// that shift weapons must start from a slot in real use.
void check_slot(int n, const char* what) {
    if (n < kFirstSlot || n > kLastSlot)
        throw std::out_of_range(std::string(what) + ": no inventory slot " + std::to_string(n));
}

}  // namespace

WeaponSlot WeaponSlot::equipped(core::GameData& r, int shooter) {
    switch (shooter) {
        case kHero:
            return {r.Weapon_Equiped.at(0), r.Weapon_Equiped_Plus.at(0), r.Weapon_Equiped_Sp.at(0),
                    r.Weapon_Equiped_Locked.at(0)};
        case kFriend1:
        case kFriend2: {
            // Friends count from 1 as shooters but from 0 in their arrays: shooter 2 reads index
            // 1.
            const std::size_t i = std::size_t(shooter - 1);
            return {r.Weapon_Friend_Equiped.at(i), r.Weapon_Friend_Equiped_Plus.at(i),
                    r.Weapon_Friend_Equiped_Sp.at(i), r.Weapon_Friend_Equiped_Locked.at(i)};
        }
        default:
            throw std::out_of_range("no shooter " + std::to_string(shooter));
    }
}

WeaponSlot WeaponSlot::inventory(core::GameData& r, int slot) {
    const std::size_t i = std::size_t(slot);
    // A negative slot is caught here, before the converted index is used. Too large a slot is
    // caught by at() below.
    if (slot < 0) throw std::out_of_range("no inventory slot " + std::to_string(slot));
    return {r.Weapon_Inven.at(i), r.Weapon_Inven_Plus.at(i), r.Weapon_Inven_Sp.at(i),
            r.Weapon_Inven_Locked.at(i)};
}

WeaponSlot WeaponSlot::of(core::GameData& r, int holder, int slot) {
    return holder == kInventory ? inventory(r, slot) : equipped(r, holder);
}

// Const because the view keeps its pointers; the four record values behind them do change.
void WeaponSlot::set(const Weapon& w) const {
    *key_ = w.key;
    *plus_ = w.plus;
    *sp_ = w.sp;
    *locked_ = w.locked;
}

int inventory_count(core::GameData& r) {
    int n = 0;
    for (int s = kFirstSlot; s <= kLastSlot; ++s)
        if (r.Weapon_Inven.at(std::size_t(s)) != 0) ++n;
    return n;
}

int first_free_slot(core::GameData& r) {
    for (int s = kFirstSlot; s <= kLastSlot; ++s)
        if (r.Weapon_Inven.at(std::size_t(s)) == 0) return s;
    // Slots start at 1, so 0 is free to mean that none is left.
    return 0;
}

int add_to_inventory(core::GameData& r, const Weapon& w) {
    const int s = first_free_slot(r);
    if (s != 0) WeaponSlot::inventory(r, s).set(w);
    return s;
}

void equip_from_inventory(core::GameData& r, int shooter, int n) {
    check_slot(n, "equip");
    const WeaponSlot worn = WeaponSlot::equipped(r, shooter);
    const Weapon chosen = WeaponSlot::inventory(r, n).get();
    if (chosen.empty()) throw std::out_of_range("equip: slot " + std::to_string(n) + " is empty");
    const Weapon old = worn.get();
    worn.set(chosen);
    // Runs downward so that each slot is read before it is overwritten. With A B C D in slots 1 to
    // 4, n = 3 and X worn, C is equipped and the slots become X A B D.
    for (int s = n; s > kFirstSlot; --s)
        WeaponSlot::inventory(r, s).set(WeaponSlot::inventory(r, s - 1).get());
    WeaponSlot::inventory(r, kFirstSlot).set(old);
}

// The shift runs upward through the whole array, so a full inventory draws the empty slot 50 into
// slot 49. Removing slot 1 from A B C leaves B C.
Weapon remove_from_inventory(core::GameData& r, int n) {
    check_slot(n, "dismantle");
    const Weapon gone = WeaponSlot::inventory(r, n).get();
    // The last array entry keeps its values; it lies far past the slots in use.
    for (int s = n; s < kSlotArray - 1; ++s)
        WeaponSlot::inventory(r, s).set(WeaponSlot::inventory(r, s + 1).get());
    return gone;
}

// Once an empty slot has been seen, a later weapon means a gap: keys 5, 0, 7 fail at slot 3. A
// weapon past slot 49 fails too, and an empty inventory passes.
bool inventory_compact(core::GameData& r) {
    bool gap = false;
    for (int s = kFirstSlot; s < kSlotArray; ++s) {
        const bool held = r.Weapon_Inven.at(std::size_t(s)) != 0;
        if (held && (gap || s > kLastSlot)) return false;
        if (!held) gap = true;
    }
    return true;
}

}  // namespace weapons
