/*
 * Holds the registry of item templates and spawns the lobby's weapon, material and scroll items
 * from it. Each spawn checks its template first, then creates the object and tells it by message
 * what it stands for. Starting up also switches off collisions for the item layer.
 */
#include "enemies/items/item_manager.hpp"

#include <stdexcept>
#include <string>

#include "battle/shots/ob_manager.hpp"
#include "core/messages.hpp"
#include "core/tables/data_table_manager.hpp"
#include "enemies/items/pickups.hpp"
#include "enemies/zombie/enemy_family.hpp"
#include "engine/physics.hpp"
#include "engine/world.hpp"

void ItemManager::start() {
    instance = this;
    // Pickups fall through one another and let shots and enemies pass.
    auto& physics = world().service<eng::Physics>();
    for (int layer : {items::kItemLayer, kShotLayer, enemies::kEnemyLayer, enemies::kEnemyAttackLayer})
        physics.set_collides(items::kItemLayer, layer, false);
}

// Clears the shared reference only if it still points here, so an older manager that dies late
// does not remove its successor.
void ItemManager::on_destroy() {
    if (instance.get() == this) instance.reset();
}

// Rejects a negative index before the cast to an unsigned type, and treats an empty template like
// a missing entry.
const eng::Template& ItemManager::pick(const std::vector<eng::Template>& list, int i, const char* what) {
    if (i < 0 || i >= int(list.size()) || !list[std::size_t(i)])
        throw std::out_of_range(std::string("the item registry has no ") + what + " entry " +
                                std::to_string(i));
    return list[std::size_t(i)];
}

namespace {
const eng::Template& need(const eng::Template& t, const char* what) {
    if (!t) throw std::out_of_range(std::string("the item registry has no ") + what);
    return t;
}
}  // namespace

void ItemManager::Make_Weapon_Lobby(int weapon_key) {
    world().instantiate(need(Drone_Item_Weapon, "Drone_Item_Weapon")).send(msg::Set_Material, weapon_key);
}

// Element 0 is the material index and element 1 the count.
void ItemManager::Make_Material_Lobby(std::array<int, 2> index_and_count) {
    auto& drone = world().instantiate(need(Drone_Item_Material, "Drone_Item_Material"));
    drone.send(msg::Set_Mat_Index, index_and_count[0]);
    drone.send(msg::Set_Mat_Number, index_and_count[1]);
}

void ItemManager::Make_Scroll_Lobby(int weapon_key) {
    // The star rating is used directly as the index: W_STAR 3 takes Item_Scroll[3], the fourth
    // entry.
    const int star = DataTableManager::Instance().refWeapons.at(weapon_key).W_STAR;
    world().instantiate(pick(Item_Scroll, star, "Item_Scroll")).send(msg::Set_Material, weapon_key);
}
