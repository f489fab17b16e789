#pragma once
// The scene's registry of what drops and what floats up: pickups of both scenes, floating-number
// templates and the hit and chest effects. Droppers instantiate an entry where they stand and send
// its payload at once:
//
//   auto& gold = eng::instantiate_at(ItemManager::instance->Item_Hunting[0], object());
//   gold.send(msg::Set_Gold, amount);
//
// The lobby and the battle each fill their own registry from the pickup templates.
#include <array>
#include <vector>

#include "engine/object.hpp"

// Entries of ItemManager::Sprite_Number.
enum NumberKind : int {
    kNumberDamage = 0,
    kNumberCritical = 1,
    kNumberGold = 2,
    kNumberItem = 3,    // a marker without a value
    kNumberSilver = 4,  // material 35
    kNumberAlien = 5,   // material 39
    kNumberGem = 7,
    kNumberFireDamage = 8,
    kNumberIceDamage = 9,
    kNumberBleedDamage = 10,
    kNumberElectDamage = 11,
    kNumberDivided = 12,
};

class ItemManager : public eng::Component {
  public:
    static constexpr int kMaterials = 100;
    static constexpr int kSilver = 35, kAlien = 39;  // the materials that drop as count coins
    static constexpr int kChestGrades = 4;
    static constexpr int kStars = 6;  // scroll templates by weapon star 0..5

    inline static eng::Ref<ItemManager> instance;  // set when it starts

    eng::Template Drone_Item_Weapon;
    eng::Template Drone_Item_Material;
    eng::Template Drone_Item_Gem;
    eng::Template Item_Weapon;
    eng::Template Item_Weapon_Hunting;
    std::vector<eng::Template> Item_Chest;             // by chest grade 0..3
    std::vector<eng::Template> Item_Material;          // lobby, by material index
    std::vector<eng::Template> Item_Material_Hunting;  // battle, by material index; 35 and 39 count coins
    std::vector<eng::Template> Item;                   // lobby: 0 gold, 1 gem
    std::vector<eng::Template> Item_Hunting;           // battle: 0 gold
    std::vector<eng::Template> Sprite_Number;          // by NumberKind
    std::vector<eng::Template> Item_Scroll;            // lobby, by weapon star
    std::vector<eng::Template> Item_Scroll_Hunting;    // battle, by weapon star
    std::vector<eng::Template> FX_HIT;                 // hit effects chosen by projectiles
    std::vector<eng::Template> FX_ITEM;                // [0] the chest opening

    void start() override;
    void on_destroy() override;

    // The lobby's supply drones and scroll, made where their templates stand.
    void Make_Weapon_Lobby(int weapon_key);
    void Make_Material_Lobby(std::array<int, 2> index_and_count);
    void Make_Scroll_Lobby(int weapon_key);

    // Entry i of a list; throws std::out_of_range naming the list when it has no such entry, or
    // when the entry is left empty.
    static const eng::Template& pick(const std::vector<eng::Template>& list, int i, const char* what);
};
