#include "battle/shots/registry_link.hpp"

#include "battle/shots/projectiles.hpp"
#include "enemies/items/item_manager.hpp"
#include "engine/log.hpp"

namespace shots {

namespace {
// A hit goes on to its status and pierce roll even when the scene lacks an entry: a shot that
// stopped half-resolved would fly on and hit what stands behind. The gap is logged instead.
const eng::Template* entry(const std::vector<eng::Template>& list, int i, const char* what) {
    if (i >= 0 && i < int(list.size()) && list[std::size_t(i)]) return &list[std::size_t(i)];
    eng::log::error("ItemManager.{} has no entry {}", what, i);
    return nullptr;
}
}  // namespace

const eng::Template* registry_number(int kind) {
    ItemManager* items = ItemManager::instance.get();
    return items ? entry(items->Sprite_Number, kind, "Sprite_Number") : nullptr;
}

const eng::Template* registry_hit(int kind) {
    ItemManager* items = ItemManager::instance.get();
    return items ? entry(items->FX_HIT, kind, "FX_HIT") : nullptr;
}

}  // namespace shots
