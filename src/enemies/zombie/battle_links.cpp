// How the enemy family reaches the battle's managers: the state holder, the spawner and the item
// registry, each through its single instance.
#include <stdexcept>
#include <string>

#include "battle/mission/mission_manager.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/messages.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "enemies/items/item_manager.hpp"
#include "enemies/zombie/enemy_family.hpp"
#include "engine/world.hpp"

namespace enemies {

namespace {

// The drop and number helpers below cannot work without the registry, so its absence is an error,
// unlike a missing spawner, which the other helpers tolerate.
ItemManager& items() {
    if (auto* m = ItemManager::instance.get()) return *m;
    throw std::runtime_error("no item registry in this scene");
}

const eng::Template& entry(const std::vector<eng::Template>& list, int index, const char* what) {
    // The sign is tested before the cast, so a negative index is reported like one past the end,
    // as in "the material list has no entry 40".
    if (index < 0 || std::size_t(index) >= list.size())
        throw std::out_of_range(std::string(what) + " has no entry " + std::to_string(index));
    return list[std::size_t(index)];
}

}  // namespace

bool battle_running() {
    auto* ui = GameScript_UI_Hunting::instance.get();
    // A missing state holder counts as a running battle.
    return !ui || ui->State_Game_Hunting == 0;
}

int battle_mode() {
    auto* m = Mission_Manager::instance.get();
    return m ? m->MODE : -1;
}

void report_kill() {
    // Without a manager the kill goes uncounted and the caller carries on.
    if (auto* m = Mission_Manager::instance.get()) m->Die_Monster();
}

void show_status_number(const eng::Object& at, int kind, int amount) {
    // Checked before the registry is touched, so with numbers switched off a scene without a
    // registry does not throw here.
    if (core::prefs().get_int("texton1") != 0) return;
    const auto& t = entry(items().Sprite_Number, kind, "the number list");
    eng::instantiate_at(t, at, {0, 2}).send(msg::SetTextData, amount);
}

void drop_gold(const eng::Object& at, int amount) {
    eng::instantiate_at(entry(items().Item_Hunting, 0, "the gold list"), at).send(msg::Set_Gold, amount);
}

void drop_material(const eng::Object& at, int index) {
    // The index serves twice: it picks the template and is sent to the pickup to say which
    // material it is.
    eng::instantiate_at(entry(items().Item_Material_Hunting, index, "the material list"), at)
        .send(msg::Set_Material, index);
}

void drop_scroll(const eng::Object& at, int weapon_key) {
    // The star grade picks the scroll's template, but the message carries the weapon key, since
    // weapons of one grade share a template.
    const int star = DataTableManager::Instance().refWeapons.at(weapon_key).W_STAR;
    eng::instantiate_at(entry(items().Item_Scroll_Hunting, star, "the scroll list"), at)
        .send(msg::Set_Material, weapon_key);
}

void drop_count_coin(const eng::Object& at, int index, int count) {
    // Coins live in the material list under their own index. The reference is kept so that both
    // messages, kind and count, reach the same pickup.
    auto& coin = eng::instantiate_at(entry(items().Item_Material_Hunting, index, "the material list"), at);
    coin.send(msg::Set_Material, index);
    coin.send(msg::Set_Material_Numb, count);
}

}  // namespace enemies
