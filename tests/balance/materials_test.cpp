// Everything a price asks for can be had in play: every material and currency named by a recipe,
// an upgrade, a purchase or a mix in the tables and the rules has a source that needs no video, no
// coupon and no paid package (a drop, a stage or raid reward, a level reward, a quest or book, a
// draw, a dismantle, a mix, or the lobby's idle income).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "enemies/items/item_manager.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "real_lobby.hpp"

namespace {

// What a price is paid in. Materials are their record index (Item_Material).
enum Currency { kGold = -1, kGems = -2, kSkillPoints = -3, kVaultGold = -4, kSkinTicket = -5 };

std::string name_of(int what) {
    switch (what) {
        case kGold:
            return "gold";
        case kGems:
            return "gems";
        case kSkillPoints:
            return "skill points";
        case kVaultGold:
            return "vault gold";
        case kSkinTicket:
            return "skin tickets";
        default:
            return fmt::format("material {}", what);
    }
}

constexpr int kTopLevel = 100;  // level rewards are looked for up to here
constexpr int kQuests = 11;
constexpr int kDrawSamples = 4000;  // enough for the rarest star of every draw (0.5%)
constexpr int kStars = 5;
constexpr int kRecipeNumbers = 100;  // mix recipes are numbered below this
// Robot r's upgrades are paid in the upgrade stone of its grade (index 25 + r).
constexpr int kFirstUpgradeStone = 25;

class Materials : public lobbytest::RealLobby {
  protected:
    const DataTableManager& tables() { return DataTableManager::Instance(); }
    DataBaseScript& rules() { return *DataBaseScript::instance; }

    // Every cost, with where it is asked.
    std::multimap<int, std::string> costs() {
        std::multimap<int, std::string> out;
        auto cost = [&](int what, std::string where) { out.emplace(what, std::move(where)); };
        const auto& t = tables();
        for (const auto& [key, w] : t.refWeapons) {
            const int mats[] = {w.W_M1_INDEX, w.W_M2_INDEX, w.W_M3_INDEX};
            const int counts[] = {w.W_M1_NUMB, w.W_M2_NUMB, w.W_M3_NUMB};
            for (int m = 0; m < 3; ++m)
                if (counts[m] > 0) cost(mats[m], fmt::format("crafting weapon {}", key));
            if (w.W_CRAFT_PRICE > 0) cost(kGold, fmt::format("crafting weapon {}", key));
            cost(rules().GetMat_Break_Weapon_Index(w.W_STAR), fmt::format("upgrading weapon {}", key));
        }
        for (const auto& [key, r] : t.refRobot) {
            const int mats[] = {r.W_M1_INDEX, r.W_M2_INDEX, r.W_M3_INDEX};
            const int counts[] = {r.W_M1_NUMB, r.W_M2_NUMB, r.W_M3_NUMB};
            for (int m = 0; m < 3; ++m)
                if (counts[m] > 0) cost(mats[m], fmt::format("building robot {}", key));
            if (r.W_CRAFT_PRICE > 0) cost(kGold, fmt::format("building robot {}", key));
            cost(kFirstUpgradeStone + key - 1, fmt::format("upgrading robot {}", key));
        }
        for (const auto& [key, d] : t.refDrone) {
            cost(d.DR_BUY_TYPE == 0 ? kGold : kGems, fmt::format("buying drone {}", key));
            cost(d.DR_UPGRADE_TYPE, fmt::format("upgrading drone {}", key));
        }
        for (const auto& [key, b] : t.refBase)
            if (b.BASE_BUY_VALUE > 0)
                cost(b.BASE_BUY_INDEX == 0 ? kGold : kGems, fmt::format("buying base {}", key));
        for (const auto& [key, z] : t.refZombie)
            if (z.ITEM_BUY_PRICE > 0 || z.ITEM_UPGRADE_PRICE > 0)
                cost(kGold, fmt::format("lobby zombie {}", key));
        for (int n = 0; n < 48; ++n) {
            if (rules().MAXLV_OSTREL_ABILITY(n) == 0) continue;
            const int code = rules().Get_Type_Ability_Need_Index(n);
            const int what = code == 0     ? kSkillPoints
                             : code == 1   ? kGold
                             : code == 2   ? kGems
                             : code >= 100 ? rules().Get_Index_Ability_Numb_to_Material_Index(n)
                                           : code;
            cost(what, fmt::format("ability {}", n));
        }
        for (int r = 0; r < kRecipeNumbers; ++r) {
            const auto [source, product, gold, count] = rules().GetData_Craft_Material(r);
            if (count == 0) continue;
            cost(source, fmt::format("mix {} into material {}", r, product));
            if (gold > 0) cost(kGold, fmt::format("mix {}", r));
        }
        for (int star = 1; star <= kStars; ++star)
            cost(rules().Get_Material_Index_Blueprint_Star(star), fmt::format("{}-star blueprint", star));
        // The shop's and the lobby's own prices: skills, friends, draws of skins, stones, papers,
        // accessories, jewels and soulstones.
        for (int what : {kGold, kGems, kSkinTicket, kVaultGold}) cost(what, "the shop");
        return out;
    }

    // Every free source, materials grown through the mixes until nothing new comes.
    std::map<int, std::string> sources() {
        std::map<int, std::string> out;
        auto source = [&](int what, std::string how) { out.emplace(what, std::move(how)); };
        const auto& t = tables();
        for (const auto& [key, z] : t.refZombie) {
            source(z.ITEM_DROP_ITEM_1, fmt::format("zombie {} drop", key));
            source(z.ITEM_DROP_ITEM_2, fmt::format("zombie {} drop", key));
            if (z.ITEM_DROP_GOLD > 0) source(kGold, fmt::format("zombie {} gold (idle income)", key));
        }
        for (const auto& [key, s] : t.refStage) {
            if (s.STAGE_GET_GOLD > 0) source(kGold, fmt::format("hunting stage {} gold", key));
            for (auto [b, n] :
                 {std::pair{s.STAGE_B1_INDEX, s.STAGE_B1_NUM}, std::pair{s.STAGE_B2_INDEX, s.STAGE_B2_NUM},
                  std::pair{s.STAGE_B3_INDEX, s.STAGE_B3_NUM}}) {
                if (n <= 0) continue;
                const RefZombie& boss = t.refZombie_Boss.at(b);
                source(boss.ITEM_DROP_ITEM_1, fmt::format("hunting stage {} boss", key));
                // A boss's scroll of a weapon already owned is the paper of its grade.
                const int star = t.refWeapons.at(boss.ITEM_DROP_ITEM_2).W_STAR;
                source(rules().Get_Material_Index_Blueprint_Star(star),
                       fmt::format("hunting stage {} scroll", key));
                source(ItemManager::kSilver, fmt::format("hunting stage {} boss silver", key));
            }
        }
        for (const auto& [key, s] : t.refStage_B) {
            source(s.STAGE_MAT_INDEX, fmt::format("raid {}", key));
            if (s.STAGE_GET_ALIEN > 0) source(ItemManager::kAlien, fmt::format("raid {} aliens", key));
            const int star = t.refWeapons.at(s.STAGE_WEAPON_INDEX).W_STAR;
            source(rules().Get_Material_Index_Blueprint_Star(star), fmt::format("raid {} scroll", key));
        }
        for (const auto& [key, w] : t.refWeapons)
            source(rules().GetMat_Break_Weapon_Index(w.W_STAR), fmt::format("dismantling weapon {}", key));
        for (int level = 1; level <= kTopLevel; ++level)
            if (const auto r = lobby::level_reward(level); r.count > 0)
                source(r.material, fmt::format("level {} reward", level));
        source(kSkillPoints, "levels");
        source(kVaultGold, "gold earned above the purse's cap");
        if (core::record().Skin_Ticket > 0) source(kSkinTicket, "the new player's gift");
        for (int q = 0; q < kQuests; ++q)
            for (int lv = 0; lv < rules().MAX_QUEST_LV; ++lv)
                if (rules().Quest_Data(q, lv)[2] > 0) source(kGems, fmt::format("quest {}", q));
        for (const auto& [key, w] : t.refWeapons)
            if (rules().Get_Gem_Book_Weapon(key) > 0) source(kGems, "the weapon book");
        // Draws bought with gold or gems: upgrade stones of both pools and white papers.
        for (int i = 0; i < kDrawSamples; ++i) {
            for (int pool : {0, 1})
                source(rules().Get_Stone_Draw_End(pool)[0], fmt::format("stone draw {}", pool));
            source(rules().Get_Material_Index_Blueprint_Star(rules().Get_Star_Draw_W_Paper()),
                   "white-paper draw");
        }
        for (bool grew = true; grew;) {
            grew = false;
            for (int r = 0; r < kRecipeNumbers; ++r) {
                const auto [from, product, gold, count] = rules().GetData_Craft_Material(r);
                if (count > 0 && out.count(from) && !out.count(product))
                    grew = out.emplace(product, fmt::format("mix {} from material {}", r, from)).second;
            }
        }
        return out;
    }
};

TEST_F(Materials, EveryCostHasAFreeSource) {
    const auto have = sources();
    for (const auto& [what, where] : costs())
        EXPECT_TRUE(have.count(what))
            << name_of(what) << " is asked for by " << where << " but nothing gives it";
    // A material index must name a row of the material table, or the panels cannot show it.
    for (const auto& [what, where] : costs())
        if (what >= 0) {
            EXPECT_TRUE(tables().refMaterial.contains(what + 1)) << where << " names " << what;
        }
}

}  // namespace
