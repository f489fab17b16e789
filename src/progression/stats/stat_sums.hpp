#pragma once
// The sums behind the hero's numbers, in one place: the stat panels show them and the hero's gun
// carries the same totals (base + bonus), so a panel never tells the player a number the battle
// does not use.
#include <array>

namespace stats {

// Every bonus source counted: abilities, skins, skin sets, accessories, jewels and soulstones, the
// active drone, the base and the lobby's passive cache.
struct HeroSums {
    std::array<int, 4> base{};  // damage, critical chance %, critical damage %, double shot %
    int added_damage = 0, added_cri_per = 0, added_cri_dam = 0, added_double = 0;
    int ammo_base = 0, ammo_bonus = 0;
    float fire_rate_base = 0;
    int fire_rate_bonus = 0;  // percent
    float reload_base = 0;
    int reload_bonus = 0;  // percent taken off
    int pierce_base = 0, pierce_bonus = 0;
    int item = 0, gold = 0, exp = 0, chest = 0;  // loot percents
    int fense_base = 0, fense_bonus = 0;
    float enchant_weapon = 0, e_movespeed_down = 0, f_damage = 0, r_damage = 0, r_firerate = 0;
    int f_ammo = 0;

    int damage() const { return base[0] + added_damage; }
};

// The twin count: the abilities and the normal accessories only, the lobby cache for loot.
struct HonorSums {
    std::array<int, 4> base{};
    int added_damage = 0, added_cri_per = 0, added_cri_dam = 0, added_double = 0;
    int ammo_base = 0, ammo_bonus = 0;
    float fire_rate_base = 0;
    int fire_rate_bonus = 0;
    float reload_time = 0;  // already reduced
    int pierce_base = 0, pierce_bonus = 0;
    int item = 0, gold = 0, exp = 0, chest = 0;
    int fense_total = 0;
    float enchant_weapon = 0, e_movespeed_down = 0, f_damage = 0, r_damage = 0, r_firerate = 0;
    int f_ammo = 0;
};

// From the live record, the rules and the lobby wallet's bonus cache (zeros without a wallet).
HeroSums hero_sums();
HonorSums honor_sums();

}  // namespace stats
