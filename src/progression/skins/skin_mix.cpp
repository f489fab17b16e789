/*
 * Holds the rules of mixing apart from any screen: choosing spare copies for the slots, checking
 * and spending them, and drawing the results. Slots carry skin ids with 0 for empty, and choosing
 * them leaves the record alone; only spending and granting change it.
 */
#include "progression/skins/skin_mix.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/rules/data_base_script.hpp"
#include "progression/shop/shop_script.hpp"

namespace skins {

namespace {
std::size_t at(int id) {
    if (id < 0 || id > kLastId) throw std::out_of_range("no skin " + std::to_string(id));
    return std::size_t(id);
}
}  // namespace

bool owned(const core::GameData& r, int id) { return r.Skin_Bool.at(at(id)); }
int spares(const core::GameData& r, int id) { return r.Skin_Have.at(at(id)); }

std::vector<int> fill_slots(const core::GameData& r, const core::RefTable<RefSkin>& table, int grade,
                            int slots) {
    std::vector<int> out(std::size_t(std::max(slots, 0)), 0);
    std::size_t next = 0;
    for (int id = kFirstId; id <= kLastId && next < out.size(); ++id) {
        auto row = table.find(id);
        if (row == table.end() || row->second.S_STAR != grade) continue;
        // Three copies of id 5 and two of id 8 fill four slots as 5, 5, 5, 8.
        for (int left = r.Skin_Have.at(std::size_t(id)); left > 0 && next < out.size(); --left)
            out[next++] = id;
    }
    return out;
}

bool full(const std::vector<int>& slots) {
    for (int id : slots)
        if (id == 0) return false;
    return !slots.empty();
}

bool consume(core::GameData& r, const std::vector<int>& slots) {
    // One id may fill several slots, so copies are totalled per id first. All totals are checked
    // before any is subtracted, which keeps a refusal free of partial changes.
    std::array<int, kLastId + 1> need{};
    for (int id : slots)
        if (id != 0) ++need[at(id)];
    for (std::size_t id = 0; id < need.size(); ++id)
        if (need[id] > r.Skin_Have.at(id)) return false;
    for (std::size_t id = 0; id < need.size(); ++id) r.Skin_Have.at(id) -= need[id];
    return true;
}

MixResult draw_results(core::GameData& r, DataBaseScript& rules, int grade, int count, bool roll) {
    MixResult out;
    for (int i = 0; i < count; ++i) {
        // Without roll the success rule is not called at all.
        const int great = roll && rules.Get_Skin_Mix_Success(grade) ? 1 : 0;
        const int id = rules.Get_Skin_Draw_End_by_rare(grade + great);
        shop::grant_skin(r, id);
        out.ids.push_back(id);
        out.great.push_back(great);
    }
    return out;
}

}  // namespace skins
