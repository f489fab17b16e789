#include "app/record_presets.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/record/game_data.hpp"
#include "core/record/record_fields.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "enemies/zombie/enemy_family.hpp"
#include "lobby/gates/unlock_lv_manager.hpp"
#include "lobby/wallet/game_script_qvn.hpp"

namespace app {
namespace {

// The last level the level-up rewards run to: the end of a player's climb.
constexpr int kTopLevel = 100;
// Halfway through the climb, as a player who has opened every skill and both friends but few robots.
constexpr int kMiddlingLevel = 22;
constexpr int kTopStar = 5, kMiddlingStar = 3;
// Special options are coded tier · 10 + status; the top tier fires most often.
constexpr int kTopOptionTier = 2, kMiddlingOptionTier = 1;
constexpr int kOptionStatus = enemies::kStun;
// Skill points go to the abilities that win fights first: critical chance, double shot, flat damage,
// then critical damage, each up to its limit.
constexpr int kSkillPointOrder[] = {1, 3, 0, 2};
constexpr int kSkillPointFromGold = 7, kSkillPointFromGems = 8;
constexpr int kSkillUpgradeSlots = 8;
constexpr int kFriends = 2, kFriendSlots = 3;
constexpr int kFirstJewel = 50, kFirstSoulstone = 70;
constexpr int kDamageDrone = 1;
// Enough to play a session of fights and buy a few things in the lobby.
constexpr int kTickets = 10;
constexpr int kMiddlingGold = 5'000'000, kMiddlingGems = 2'000, kMiddlingMaterials = 50;
constexpr int kMaxedGems = 1'000'000, kMaxedMaterials = 9'999;

struct Limits {
    DataBaseScript rules;
    Unlock_Lv_Manager gates;
    Limits() {
        rules.Set_Game_Limits();
        gates.Set_Game_Levels();
    }
};

class Edits {
  public:
    void set(const std::string& field, int index, long long value) {
        set(fmt::format("{}[{}]", field, index), std::to_string(value));
    }
    void flag(const std::string& field, int index) { set(fmt::format("{}[{}]", field, index), "true"); }
    void set(std::string path, std::string value) { out_.emplace_back(std::move(path), std::move(value)); }
    std::vector<RecordEdit> take() { return std::move(out_); }

  private:
    std::vector<RecordEdit> out_;
};

// A weapon's damage over a magazine and its reload, counting the pierced second target.
double weapon_score(const RefWeapons& w) {
    const double cycle = double(w.W_BULLET) * w.W_AT_SPEED + w.W_RELOADTIME;
    const double per_shot = double(w.W_DAMAGE) * (1 + w.W_PASS_PERSENT / 100.0);
    return cycle > 0 ? per_shot * w.W_BULLET / cycle : per_shot;
}

int best_weapon(const DataTableManager& tables, int max_star) {
    int best = 0;
    double score = -1;
    for (const auto& [key, w] : tables.refWeapons)
        if (w.W_STAR <= max_star && weapon_score(w) > score) best = key, score = weapon_score(w);
    if (!best) throw std::runtime_error(fmt::format("no weapon of {} stars or fewer", max_star));
    return best;
}

double skin_score(const RefSkin& s) { return s.S_ATTACK_SPEED + s.S_RELOAD + 10.0 * s.S_BULLET; }

// The skins of at most max_star stars, best first.
std::vector<int> skins_up_to(const DataTableManager& tables, int max_star) {
    std::vector<int> keys;
    for (const auto& [key, s] : tables.refSkin)
        if (s.S_STAR <= max_star) keys.push_back(key);
    std::stable_sort(keys.begin(), keys.end(), [&](int a, int b) {
        const RefSkin &x = tables.refSkin.at(a), &y = tables.refSkin.at(b);
        return x.S_STAR != y.S_STAR ? x.S_STAR > y.S_STAR : skin_score(x) > skin_score(y);
    });
    return keys;
}

// Every level-bought upgrade at `share` of its limit (1 maxed, 1/2 middling).
int part(int limit, bool maxed) { return maxed ? limit : limit / 2; }

int cleared(bool maxed, std::size_t stages) {
    const int last = int(stages);
    return maxed ? last - 1 : last / 2;
}

std::vector<RecordEdit> build(RecordPreset preset, const DataTableManager& tables) {
    const bool maxed = preset == RecordPreset::Maxed;
    const Limits limits;
    const DataBaseScript& rules = limits.rules;
    const Unlock_Lv_Manager& gates = limits.gates;
    const int level = record_preset_level(preset);
    Edits e;

    e.set("playerLevel", std::to_string(level));
    e.set("playerExp", "0");
    e.set("Maxstageclear[0]", std::to_string(cleared(maxed, tables.refStage.size())));
    e.set("Maxstageclear[1]", std::to_string(cleared(maxed, tables.refStage_B.size())));

    // Abilities: skill points are spent from what the level and the two skill-point abilities give.
    std::array<int, 48> ability{};
    for (int n = 0; n < int(ability.size()); ++n)
        ability[std::size_t(n)] = part(rules.MAXLV_OSTREL_ABILITY(n), maxed);
    int points = level + ability[kSkillPointFromGold] + ability[kSkillPointFromGems];
    for (int n : kSkillPointOrder) {
        const int spend = std::min(points, rules.MAXLV_OSTREL_ABILITY(n));
        ability[std::size_t(n)] = spend;
        points -= spend;
    }
    for (int n = 0; n < int(ability.size()); ++n) e.set("Ability_Lv", n, ability[std::size_t(n)]);
    e.set("sp", std::to_string(points));

    const int skill_levels[] = {gates.LV_SKILL_1, gates.LV_SKILL_2, gates.LV_SKILL_3, gates.LV_SKILL_4};
    for (int s = 0; s < 4; ++s)
        if (level >= skill_levels[s]) e.flag("Skill_Unlock", s);
    for (int k = 0; k < kSkillUpgradeSlots; ++k) e.set("Skill_Lv", k, part(rules.MAX_SKILL_LV, maxed));

    // Weapons: the hero and both friends carry the best weapon of the grade.
    const int weapon = best_weapon(tables, maxed ? kTopStar : kMiddlingStar);
    const int plus = part(rules.MAX_GUN_UPGRADE, maxed);
    const int option = (maxed ? kTopOptionTier : kMiddlingOptionTier) * 10 + kOptionStatus;
    for (const auto& [key, w] : tables.refWeapons)
        if (w.W_STAR <= (maxed ? kTopStar : kMiddlingStar)) e.flag("Unlock_Weapon", key);
    e.set("Weapon_Equiped[0]", std::to_string(weapon));
    e.set("Weapon_Equiped_Plus[0]", std::to_string(plus));
    e.set("Weapon_Equiped_Sp[0]", std::to_string(option));
    e.set("Weapon_Inven[1]", std::to_string(weapon));
    e.set("Weapon_Inven_Plus[1]", std::to_string(plus));

    // Skins: owned up to the grade, the best worn by the hero and the next by the friends.
    const std::vector<int> skins = skins_up_to(tables, maxed ? kTopStar : kMiddlingStar);
    for (int s : skins) {
        e.flag("Skin_Bool", s);
        e.flag("Skin_Book", s);
    }
    e.set("Skin_Equiped", std::to_string(skins.at(0)));

    const int friend_levels[kFriends] = {gates.LV_FRIEND_1, gates.LV_FRIEND_2};
    for (int f = 0; f < kFriends && f < kFriendSlots; ++f) {
        if (level < friend_levels[f]) continue;
        e.flag("Friend_Unlock", f);
        e.flag("Friend_Active", f);
        e.set("Friend_Equiped", f, skins.at(std::size_t(1 + f) % skins.size()));
        e.set("Weapon_Friend_Equiped", f, weapon);
        e.set("Weapon_Friend_Equiped_Plus", f, plus);
        e.set("Weapon_Friend_Equiped_Sp", f, option);
    }

    // Robots by their unlock levels; robot r is the robot table's row r + 1.
    const int robot_levels[] = {gates.LV_ROBOT_1, gates.LV_ROBOT_2, gates.LV_ROBOT_3, gates.LV_ROBOT_4};
    for (int r = 0; r < int(tables.refRobot.size()) && r < 4; ++r) {
        if (level < robot_levels[r]) continue;
        e.flag("Robot_Unlock", r);
        e.flag("Robot_Active", r);
        e.set("Robot_Lv", r, part(rules.MAX_ROBOT, maxed));
    }

    // Drones: all owned, the damage drone flying.
    for (const auto& [d, row] : tables.refDrone) {
        (void)row;
        e.flag("Artipact_Unlock", d);
        e.set("Artipact_Lv", d, part(rules.MAX_DRONE_LV, maxed));
    }
    e.set("Artipact_Lv[0]", std::to_string(kDamageDrone));

    for (int a = 1; a <= rules.MAX_ACCESSORIES_NUMB; ++a)
        e.set("Accessories_Lv", a, part(rules.MAX_ACCESSORIES_LV, maxed));
    for (int j = 0; j < rules.MAX_ACCESSORIES_NUMB_JEWEL; ++j)
        e.set("Accessories_Lv", kFirstJewel + j, part(rules.MAX_ACCESSORIES_LV_JEWEL, maxed));
    for (int s = 0; s < rules.MAX_ACCESSORIES_NUMB_SOULSTONE; ++s)
        e.set("Accessories_Lv", kFirstSoulstone + s, part(rules.MAX_ACCESSORIES_LV_SOULSTONE, maxed));

    // Lobby zombies: every kind, or the first half, at its level share.
    const int kinds = int(tables.refZombie.size());
    for (const auto& [z, row] : tables.refZombie) {
        (void)row;
        if (!maxed && z > kinds / 2) continue;
        e.flag("Zombie_Attract_Bool", z);
        e.set("Zombie_Attract_Lv", z, part(rules.MAX_ZOMBIE_LV, maxed));
    }

    // Bases: those their stage clears open, the last of them chosen.
    const int hunting = cleared(maxed, tables.refStage.size()),
              raid = cleared(maxed, tables.refStage_B.size());
    int chosen = 1;
    for (const auto& [b, row] : tables.refBase) {
        const int mode = row.BASE_UNLOCK_INDEX;
        const int reached = mode == 0 ? hunting : mode == 1 ? raid : maxed ? row.BASE_UNLOCK_VALUE : 0;
        if (reached < row.BASE_UNLOCK_VALUE) continue;
        e.flag("Map_Unlock", b);
        chosen = b;
    }
    e.set("Selected_Map_Number", std::to_string(chosen));

    e.set("gold", std::to_string(maxed ? GameScript_QVN::kGoldCap : kMiddlingGold));
    e.set("gem", std::to_string(maxed ? kMaxedGems : kMiddlingGems));
    for (const auto& [m, row] : tables.refMaterial) {
        (void)row;
        e.set("Item_Material", m - 1, maxed ? kMaxedMaterials : kMiddlingMaterials);
    }
    for (const char* ticket : {"OccupationTicket", "RaidTicket", "DefenseTicket", "EventTicket"})
        e.set(ticket, std::to_string(kTickets));
    return e.take();
}

}  // namespace

RecordPreset record_preset_named(std::string_view name) {
    if (name == "middling") return RecordPreset::Middling;
    if (name == "maxed") return RecordPreset::Maxed;
    throw std::runtime_error(fmt::format("no record preset '{}' (middling or maxed)", name));
}

const char* record_preset_name(RecordPreset preset) {
    return preset == RecordPreset::Maxed ? "maxed" : "middling";
}

int record_preset_level(RecordPreset preset) {
    return preset == RecordPreset::Maxed ? kTopLevel : kMiddlingLevel;
}

int record_preset_cleared_hunting(RecordPreset preset, const DataTableManager& tables) {
    return cleared(preset == RecordPreset::Maxed, tables.refStage.size());
}

int record_preset_cleared_raid(RecordPreset preset, const DataTableManager& tables) {
    return cleared(preset == RecordPreset::Maxed, tables.refStage_B.size());
}

std::vector<RecordEdit> record_preset_edits(RecordPreset preset, const DataTableManager& tables) {
    return build(preset, tables);
}

void apply_record_preset(core::GameData& record, RecordPreset preset, const DataTableManager& tables) {
    for (const auto& [field, value] : build(preset, tables)) core::set_field(record, field, value);
}

}  // namespace app
