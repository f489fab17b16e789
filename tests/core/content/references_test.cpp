// The shipped content tables, loaded the way the game loads them: every number that one table
// uses to name a row of another names a real row, the counts and grade rules the game's draws and
// books count on hold, and the formulas that scale the numbers stay inside 32 bits.
#include <gtest/gtest.h>

#include "core/content/table_files.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/tables/data_table_manager.hpp"
#include "engine/log.hpp"

namespace {

const std::string kTables = std::string(LW_ASSET_DIR) + "/tables/";

// Limits the rules walk (their defaults) and what the scenes index with the table numbers.
constexpr int kSkinsDrawn = 23;    // draws and mixing pick skins 1..23
constexpr int kSkinSets = 15;      // skin sets 1..15
constexpr int kMaterials = 40;     // material indexes 0..39
constexpr int kMaxZombieLv = 100;  // highest attracted-zombie level
constexpr int kMaxPlus = 11;       // a great success at +9 reaches +11
constexpr int kMaxDroneLv = 10;    // upgrades are offered below it
constexpr int kMaxRobotLv = 50;
constexpr int kMaps = 23;         // battle maps 1..23 (24 and 25 are the event's)
constexpr int kObstacles = 3;     // obstacle sets 1..3
constexpr int kRaidBosses = 5;    // raid boss templates 1..5 of the battle scene
constexpr int kEventStages = 2;   // event stages 1 and 2
constexpr int kBaseNames = 600;   // information texts 600 + base
constexpr int kRobotNames = 650;  // information texts 650 + robot key

// Drop places of the material panel.
enum Place {
    kNone = 0,
    kLobby = 1,
    kHunting = 2,
    kDefense = 3,
    kRaid = 4,
    kEvent = 5,
    kWeaponScreen = 6,
    kShop = 7
};

constexpr int kSilver = 35, kAlien = 39;
int stone(int star) { return 24 + star; }
int paper(int star) { return 29 + star; }

bool fits_int(std::int64_t v) { return v >= INT_MIN && v <= INT_MAX; }

struct Content {
    DataTableManager tables;
    std::vector<std::string> load_errors;

    Content() {
        eng::log::reset_errors();
        tables.Table_Dir = kTables;
        tables.Initialize();
        load_errors = eng::log::unexpected_errors();
        eng::log::reset_errors();
    }

    bool material(int index) const { return index >= 0 && tables.refMaterial.contains(index + 1); }
    bool weapon(int key) const { return tables.refWeapons.contains(key); }
    int star_of(int weapon) const { return tables.refWeapons.at(weapon).W_STAR; }
};

const Content& content() {
    static const Content c;
    return c;
}

template <class R>
std::vector<int> keys(const core::RefTable<R>& t) {
    std::vector<int> out;
    for (const auto& [key, row] : t) out.push_back(key);
    return out;
}

std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int k = from; k <= to; ++k) out.push_back(k);
    return out;
}

using contenttest::read_file;
using contenttest::split;

const char* const kContentFiles[] = {
    "Zombie.csv", "Zombie_Boss.csv", "Zombie_Name.csv",  "Weapons.csv",  "Weapon_Name.csv",
    "Skin.csv",   "SkinName.csv",    "Skin_Collect.csv", "Material.csv", "Robot.csv",
    "Drone.csv",  "Base.csv",        "Stage.csv",        "Stage_B.csv",
};

// The loader forgives a trailing line feed and CRLF endings, but a table is written without them;
// a comma inside a name would shift every later cell of its row, so every row has the header's
// width.
TEST(ContentTables, FilesKeepTheTableFormat) {
    for (const char* file : kContentFiles) {
        SCOPED_TRACE(file);
        const std::string raw = read_file(kTables + file);
        ASSERT_FALSE(raw.empty());
        EXPECT_NE(raw.back(), '\n');
        EXPECT_EQ(raw.find('\r'), std::string::npos);
        const auto lines = split(raw, '\n');
        const std::size_t width = split(lines.front(), ',').size();
        long previous = LONG_MIN;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto cells = split(lines[i], ',');
            EXPECT_EQ(cells.size(), width) << "line " << i + 1;
            const long key = std::stol(cells.front());
            EXPECT_GT(key, previous) << "line " << i + 1 << ": keys rise";
            previous = key;
        }
    }
}

TEST(ContentTables, LoadThroughTheGameLoaderWithTheIssuedCounts) {
    const auto& c = content();
    for (const auto& e : c.load_errors) ADD_FAILURE() << e;
    const auto& t = c.tables;
    EXPECT_EQ(keys(t.refWeapons), range(1, 50));
    EXPECT_EQ(keys(t.refWeaponName), range(1, 50));
    EXPECT_EQ(keys(t.refZombie), range(1, 40));
    EXPECT_EQ(keys(t.refZombie_Boss), range(1, 40));
    EXPECT_EQ(keys(t.refDataText), range(1, 40));
    EXPECT_EQ(keys(t.refSkin), range(1, 27));
    EXPECT_EQ(keys(t.refSkinCollect), range(1, 15));
    EXPECT_EQ(keys(t.refMaterial), range(1, 40));  // material index + 1
    EXPECT_EQ(keys(t.refRobot), range(1, 4));      // robot number + 1
    EXPECT_EQ(keys(t.refDrone), range(1, 8));
    EXPECT_GE(t.refBase.size(), 8u);
    EXPECT_EQ(keys(t.refBase), range(1, static_cast<int>(t.refBase.size())));
    EXPECT_EQ(keys(t.refStage), range(1, 100));
    EXPECT_EQ(keys(t.refStage_B), range(1, 20));
}

// Every row has a name of its own: no empty and no repeated English name within a table.
TEST(ContentTables, EveryEntityHasItsOwnName) {
    const auto& c = content();
    auto check = [](const auto& table) {
        SCOPED_TRACE(table.name());
        std::set<std::string> seen;
        for (const auto& [key, row] : table) {
            EXPECT_FALSE(row.EN.empty()) << "row " << key;
            EXPECT_TRUE(seen.insert(row.EN).second) << "row " << key << " repeats \"" << row.EN << "\"";
        }
    };
    check(c.tables.refDataText);
    check(c.tables.refWeaponName);
    check(c.tables.refSkinName);
}

TEST(ContentTables, NameKeysPointAtTheirNameTables) {
    const auto& c = content();
    const auto& t = c.tables;
    for (const auto& [key, z] : t.refZombie) EXPECT_TRUE(t.refDataText.contains(key)) << "zombie " << key;
    for (const auto& [key, w] : t.refWeapons) {
        // Some screens look a weapon's name up by its key, others by W_NAME: the two agree.
        EXPECT_EQ(w.W_NAME, key) << "weapon " << key;
        EXPECT_TRUE(t.refWeaponName.contains(w.W_NAME)) << "weapon " << key;
    }
    for (const auto& [key, s] : t.refSkin) EXPECT_TRUE(t.refSkinName.contains(s.S_NAME)) << "skin " << key;
    for (const auto& [key, s] : t.refSkinCollect)
        EXPECT_TRUE(t.refSkinName.contains(s.S_SCO_NAME_INT)) << "set " << key;
    for (const auto& [key, m] : t.refMaterial)
        EXPECT_TRUE(t.refSkinName.contains(m.S_NAME)) << "material " << key;
    for (const auto& [key, d] : t.refDrone)
        EXPECT_TRUE(t.refSkinName.contains(d.DR_NAME_INT)) << "drone " << key;

    // Distinct things keep distinct names in the shared skin-name table.
    std::map<int, std::string> owner;
    auto claim = [&](int name, const std::string& who) {
        auto [it, fresh] = owner.emplace(name, who);
        EXPECT_TRUE(fresh) << who << " and " << it->second << " share skin-name " << name;
    };
    for (const auto& [key, s] : t.refSkin) claim(s.S_NAME, "skin " + std::to_string(key));
    for (const auto& [key, s] : t.refSkinCollect) claim(s.S_SCO_NAME_INT, "set " + std::to_string(key));
    for (const auto& [key, m] : t.refMaterial) claim(m.S_NAME, "material " + std::to_string(key));
    for (const auto& [key, d] : t.refDrone) claim(d.DR_NAME_INT, "drone " + std::to_string(key));
}

// Base and robot names live in the information texts, at the ids agreed with the text tables.
TEST(ContentTables, BaseAndRobotNamesAreInformationTexts) {
    const auto& t = content().tables;
    std::set<std::string> names;
    auto check = [&](int id, const std::string& who) {
        ASSERT_TRUE(t.refInforText.contains(id)) << who << ": information text " << id;
        const std::string& en = t.refInforText.at(id).EN;
        EXPECT_FALSE(en.empty()) << who;
        EXPECT_TRUE(names.insert(en).second) << who << " repeats \"" << en << "\"";
    };
    for (const auto& [key, b] : t.refBase) {
        EXPECT_EQ(b.INT_BASE_NAME, kBaseNames + key) << "base " << key;
        check(b.INT_BASE_NAME, "base " + std::to_string(key));
    }
    for (const auto& [key, r] : t.refRobot) {
        EXPECT_EQ(r.W_NAME, kRobotNames + key) << "robot " << key;
        check(r.W_NAME, "robot " + std::to_string(key));
    }
}

TEST(ContentWeapons, TenPerStarWithMatchingTemplatesAndRecipes) {
    const auto& c = content();
    for (const auto& [key, w] : c.tables.refWeapons) {
        SCOPED_TRACE("weapon " + std::to_string(key));
        EXPECT_EQ(w.W_STAR, (key - 1) / 10 + 1);
        EXPECT_GE(w.W_TYPE, 0);
        EXPECT_LE(w.W_TYPE, 7);
        // Template numbers: family f (0 pistol .. 4 energy) has muzzle flash f and casing f, and
        // its bullet of status s is 10 f + s.
        EXPECT_GE(w.W_GUNFIRE_INDEX, 0);
        EXPECT_LE(w.W_GUNFIRE_INDEX, 4);
        EXPECT_EQ(w.W_BULLET_EMPTY_INDEX, w.W_GUNFIRE_INDEX);
        EXPECT_EQ(w.W_BULLET_INDEX, 10 * w.W_GUNFIRE_INDEX + w.W_TYPE);
        EXPECT_GT(w.W_DAMAGE, 0);
        EXPECT_GT(w.W_BULLET, 0);
        EXPECT_GT(w.W_AT_SPEED, 0);
        EXPECT_GT(w.W_RELOADTIME, 0);
        EXPECT_TRUE(fits_int(std::int64_t{w.W_DAMAGE} * (5 + kMaxPlus) / 5));

        const int mats[] = {w.W_M1_INDEX, w.W_M2_INDEX, w.W_M3_INDEX};
        const int counts[] = {w.W_M1_NUMB, w.W_M2_NUMB, w.W_M3_NUMB};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(c.material(mats[i])) << "material " << mats[i];
            EXPECT_GT(counts[i], 0);
        }
        // The craft check tests each material on its own, so one named twice would be undercounted.
        EXPECT_EQ(std::set<int>(std::begin(mats), std::end(mats)).size(), 3u);
        EXPECT_GT(w.W_CRAFT_PRICE, 0);
    }
}

// A higher star is an upgrade: the weakest gun of a star out-fires the strongest of the star below.
TEST(ContentWeapons, EveryStarOutDamagesTheOneBelow) {
    std::map<int, std::pair<double, double>> by_star;  // star -> (lowest, highest) damage a second
    for (const auto& [key, w] : content().tables.refWeapons) {
        const double dps = w.W_DAMAGE / w.W_AT_SPEED;
        auto [it, fresh] = by_star.emplace(w.W_STAR, std::pair{dps, dps});
        it->second.first = std::min(it->second.first, dps);
        it->second.second = std::max(it->second.second, dps);
    }
    for (int star = 2; star <= 5; ++star)
        EXPECT_GT(by_star.at(star).first, by_star.at(star - 1).second) << "star " << star;
}

TEST(ContentZombies, DropsPrerequisitesAndLobbyNumbers) {
    const auto& c = content();
    const auto& t = c.tables;
    // The lobby pays experience for every 50 hit points, so the first zombie must have them.
    EXPECT_GE(t.refZombie.at(1).ITEM_HP, 50);
    for (const auto& [key, z] : t.refZombie) {
        SCOPED_TRACE("zombie " + std::to_string(key));
        EXPECT_TRUE(t.refZombie.contains(z.ITEM_UNLOCK_NEED_NUMB));
        EXPECT_GE(z.ITEM_UNLOCK_NEED_LV, 0);
        EXPECT_LE(z.ITEM_UNLOCK_NEED_LV, kMaxZombieLv);
        for (int drop : {z.ITEM_DROP_ITEM_1, z.ITEM_DROP_ITEM_2}) {
            EXPECT_TRUE(c.material(drop)) << "drop " << drop;
            // Silver and alien pickups are coins that expect a count, which zombies never send.
            EXPECT_NE(drop, kSilver);
            EXPECT_NE(drop, kAlien);
        }
        EXPECT_GT(z.ITEM_MOVESPEED, 0);
        EXPECT_GT(z.ITEM_ATSPEED, 0);
        // At the highest attracted level: hit points, their gold, the upgrade price and both drop
        // chances, all in 32 bits.
        const std::int64_t hp = std::int64_t{z.ITEM_HP} * (kMaxZombieLv + 1);
        EXPECT_TRUE(fits_int(hp));
        EXPECT_TRUE(fits_int(std::int64_t{z.ITEM_UPGRADE_PRICE} +
                             std::int64_t{kMaxZombieLv} * (z.ITEM_UPGRADE_PRICE / 10)));
        EXPECT_TRUE(fits_int(std::int64_t{z.ITEM_DROP_PERSENT_1} * (kMaxZombieLv + 1)));
        if (key > 1) {
            EXPECT_GT(z.ITEM_HP, t.refZombie.at(key - 1).ITEM_HP) << "a later kind is tougher";
            EXPECT_GT(z.ITEM_BUY_PRICE, 0);
        }
    }
    // Boss k is a giant of zombie k: same key, its own drops (a material, then a weapon scroll).
    for (const auto& [key, b] : t.refZombie_Boss) {
        SCOPED_TRACE("boss " + std::to_string(key));
        EXPECT_TRUE(t.refZombie.contains(key));
        EXPECT_TRUE(t.refZombie.contains(b.ITEM_UNLOCK_NEED_NUMB));
        EXPECT_TRUE(c.material(b.ITEM_DROP_ITEM_1));
        EXPECT_NE(b.ITEM_DROP_ITEM_1, kSilver);
        EXPECT_NE(b.ITEM_DROP_ITEM_1, kAlien);
        EXPECT_TRUE(c.weapon(b.ITEM_DROP_ITEM_2)) << "scroll of weapon " << b.ITEM_DROP_ITEM_2;
        EXPECT_GT(b.ITEM_HP, t.refZombie.at(key).ITEM_HP);
    }
}

TEST(ContentStages, HuntingRowsNameRealEnemiesAndGrowHarder) {
    const auto& c = content();
    const auto& t = c.tables;
    long previous_hp = 0;
    for (const auto& [key, s] : t.refStage) {
        SCOPED_TRACE("stage " + std::to_string(key));
        // The stage card shows all three boss portraits and the third boss's drops as the prize,
        // so every boss number names a boss and the third wave always has one.
        for (int b : {s.STAGE_B1_INDEX, s.STAGE_B2_INDEX, s.STAGE_B3_INDEX})
            EXPECT_TRUE(t.refZombie_Boss.contains(b));
        EXPECT_GE(s.STAGE_B3_NUM, 1);
        for (int z : {s.STAGE_M1_INDEX, s.STAGE_M1_SP_INDEX, s.STAGE_M2_INDEX, s.STAGE_M2_SP_INDEX,
                      s.STAGE_M3_INDEX, s.STAGE_M3_SP_INDEX})
            EXPECT_TRUE(t.refZombie.contains(z)) << "zombie " << z;
        for (int n : {s.STAGE_B1_NUM, s.STAGE_B2_NUM, s.STAGE_M1_NUM, s.STAGE_M2_NUM, s.STAGE_M3_NUM})
            EXPECT_GE(n, 0);
        for (int p : {s.STAGE_M1_SP_PERSENT, s.STAGE_M2_SP_PERSENT, s.STAGE_M3_SP_PERSENT}) {
            EXPECT_GE(p, 0);
            EXPECT_LE(p, 100);
        }
        EXPECT_GT(s.STAGE_TERM, 0);
        EXPECT_GE(s.STAGE_BG_MAP, 1);
        EXPECT_LE(s.STAGE_BG_MAP, kMaps);
        EXPECT_GE(s.STAGE_OBSTACLE, 1);
        EXPECT_LE(s.STAGE_OBSTACLE, kObstacles);
        EXPECT_TRUE(c.material(s.STAGE_ITEM_INDEX));
        EXPECT_TRUE(c.weapon(s.STAGE_SP_INDEX));
        EXPECT_GE(s.STAGE_LV, 0);

        const int lv1 = s.STAGE_LV + 1;
        for (int b : {s.STAGE_B1_INDEX, s.STAGE_B2_INDEX, s.STAGE_B3_INDEX}) {
            if (!t.refZombie_Boss.contains(b)) continue;
            EXPECT_TRUE(fits_int(std::int64_t{t.refZombie_Boss.at(b).ITEM_HP} * lv1));
        }
        // The wave-1 enemy never gets weaker from one stage to the next.
        if (!t.refZombie.contains(s.STAGE_M1_INDEX)) continue;
        const long hp = long{t.refZombie.at(s.STAGE_M1_INDEX).ITEM_HP} * lv1;
        EXPECT_GE(hp, previous_hp);
        previous_hp = hp;
    }
}

TEST(ContentStages, RaidRowsNameRealBossesAndRewards) {
    const auto& c = content();
    std::set<int> bosses;
    for (const auto& [key, s] : c.tables.refStage_B) {
        SCOPED_TRACE("raid stage " + std::to_string(key));
        EXPECT_GE(s.STAGE_BOSS_INDEX, 1);
        EXPECT_LE(s.STAGE_BOSS_INDEX, kRaidBosses);
        bosses.insert(s.STAGE_BOSS_INDEX);
        EXPECT_GE(s.STAGE_BG_MAP, 1);
        EXPECT_LE(s.STAGE_BG_MAP, kMaps);
        EXPECT_GE(s.STAGE_OBSTACLE, 1);
        EXPECT_LE(s.STAGE_OBSTACLE, kObstacles);
        EXPECT_TRUE(c.material(s.STAGE_MAT_INDEX));
        EXPECT_NE(s.STAGE_MAT_INDEX, kAlien) << "the alien coins come on their own";
        EXPECT_TRUE(c.weapon(s.STAGE_WEAPON_INDEX));
        for (int p : {s.STAGE_MAT_PERSENT, s.STAGE_WEAPON_PERSENT}) {
            EXPECT_GT(p, 0);
            EXPECT_LE(p, 10000);
        }
        EXPECT_GT(s.STAGE_GET_ALIEN, 0);
        EXPECT_GE(s.STAGE_LV, 0);
    }
    EXPECT_EQ(bosses.size(), static_cast<std::size_t>(kRaidBosses));
}

TEST(ContentSkins, GradesAndSetsFitTheDrawsAndBonusSlots) {
    const auto& t = content().tables;
    std::set<int> drawn_grades;
    for (const auto& [key, s] : t.refSkin) {
        EXPECT_GE(s.S_STAR, 1) << "skin " << key;
        EXPECT_LE(s.S_STAR, 5) << "skin " << key;
        if (key <= kSkinsDrawn) drawn_grades.insert(s.S_STAR);
    }
    // A draw or a mix of grade g loops over skins 1..23 until one has grade g.
    EXPECT_EQ(drawn_grades, (std::set<int>{1, 2, 3, 4, 5}));

    ASSERT_EQ(t.refSkinCollect.size(), static_cast<std::size_t>(kSkinSets));
    for (const auto& [key, set] : t.refSkinCollect) {
        SCOPED_TRACE("set " + std::to_string(key));
        std::vector<int> members;
        for (int m : {set.S_SCO_S1, set.S_SCO_S2, set.S_SCO_S3, set.S_SCO_S4, set.S_SCO_S5, set.S_SCO_S6}) {
            if (m == 0) continue;
            EXPECT_TRUE(t.refSkin.contains(m)) << "member " << m;
            members.push_back(m);
        }
        // A set without members counts as complete from the start.
        EXPECT_GE(members.size(), 2u);
        EXPECT_EQ(std::set<int>(members.begin(), members.end()).size(), members.size());
        // Friends and robots read slots 19 to 22 nowhere, so a set there would do nothing.
        EXPECT_GE(set.S_SCO_SP_INDEX, 1);
        EXPECT_LE(set.S_SCO_SP_INDEX, 18);
        EXPECT_GT(set.S_SCO_SP_VALUE, 0);
    }
}

// The material panel offers a jump to each listed place; each must really drop the material.
TEST(ContentMaterials, DropPlacesAreTrue) {
    const auto& c = content();
    const auto& t = c.tables;
    std::map<int, std::set<int>> truth;  // material index -> places
    for (const auto& [key, z] : t.refZombie) {
        truth[z.ITEM_DROP_ITEM_1].insert(kLobby);
        truth[z.ITEM_DROP_ITEM_2].insert(kLobby);
    }
    for (const auto& [key, s] : t.refStage) {
        for (int k : {s.STAGE_M1_INDEX, s.STAGE_M1_SP_INDEX, s.STAGE_M2_INDEX, s.STAGE_M2_SP_INDEX,
                      s.STAGE_M3_INDEX, s.STAGE_M3_SP_INDEX}) {
            truth[t.refZombie.at(k).ITEM_DROP_ITEM_1].insert(kHunting);
            truth[t.refZombie.at(k).ITEM_DROP_ITEM_2].insert(kHunting);
        }
        for (auto [b, n] :
             {std::pair{s.STAGE_B1_INDEX, s.STAGE_B1_NUM}, std::pair{s.STAGE_B2_INDEX, s.STAGE_B2_NUM},
              std::pair{s.STAGE_B3_INDEX, s.STAGE_B3_NUM}}) {
            if (n <= 0) continue;
            const RefZombie& boss = t.refZombie_Boss.at(b);
            truth[boss.ITEM_DROP_ITEM_1].insert(kHunting);
            // A scroll of a weapon already unlocked turns into the paper of its star.
            truth[paper(c.star_of(boss.ITEM_DROP_ITEM_2))].insert(kHunting);
        }
    }
    truth[kSilver].insert(kDefense);  // base-defense bosses pay silver
    for (const auto& [key, s] : t.refStage_B) truth[s.STAGE_MAT_INDEX].insert(kRaid);
    truth[kAlien].insert(kRaid);
    for (const auto& [key, w] : t.refWeapons) truth[stone(w.W_STAR)].insert(kWeaponScreen);  // dismantling
    for (int star = 1; star <= 5; ++star) {
        truth[stone(star)].insert(kShop);  // stone draws
        truth[paper(star)].insert(kShop);  // white-paper draws
    }
    // Event targets carry their drop in the battle scene, so no table shows one: kEvent is never
    // listed until such a drop exists.

    for (int m = 0; m < kMaterials; ++m) {
        SCOPED_TRACE("material " + std::to_string(m));
        const RefMaterial& row = t.refMaterial.at(m + 1);
        const int listed[] = {row.S_DROP_1, row.S_DROP_2, row.S_DROP_3, row.S_DROP_4};
        std::set<int> places;
        bool ended = false;
        for (int p : listed) {
            EXPECT_GE(p, kNone);
            EXPECT_LE(p, kShop);
            if (p == kNone) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "places come first, empty slots after";
            EXPECT_TRUE(truth[m].count(p)) << "place " << p << " does not drop it";
            EXPECT_TRUE(places.insert(p).second) << "place " << p << " listed twice";
        }
        EXPECT_FALSE(places.empty()) << "no place drops it";
        if (truth[m].size() <= 4) {
            EXPECT_EQ(places, truth[m]) << "a place that drops it is missing";
        }
    }
}

TEST(ContentAllies, NumbersAreUsable) {
    const auto& c = content();
    const auto& t = c.tables;
    for (const auto& [key, r] : t.refRobot) {
        SCOPED_TRACE("robot " + std::to_string(key));
        const int mats[] = {r.W_M1_INDEX, r.W_M2_INDEX, r.W_M3_INDEX};
        for (int m : mats) EXPECT_TRUE(c.material(m)) << "material " << m;
        EXPECT_EQ(std::set<int>(std::begin(mats), std::end(mats)).size(), 3u);
        for (int n : {r.W_M1_NUMB, r.W_M2_NUMB, r.W_M3_NUMB}) EXPECT_GT(n, 0);
        EXPECT_GT(r.W_AT_SPEED, 0);
        EXPECT_TRUE(fits_int(std::int64_t{r.W_DAMAGE} + std::int64_t{kMaxRobotLv} * r.W_DAMAGE / 20));
    }
    for (const auto& [key, d] : t.refDrone) {
        SCOPED_TRACE("drone " + std::to_string(key));
        EXPECT_TRUE(d.DR_BUY_TYPE == 0 || d.DR_BUY_TYPE == 1) << "0 gold, 1 gems";
        EXPECT_GT(d.DR_BUY_PRICE, 0);
        EXPECT_TRUE(c.material(d.DR_UPGRADE_TYPE));
        const std::int64_t last = kMaxDroneLv - 1;
        EXPECT_TRUE(fits_int(std::int64_t{d.DR_UPGRADE_PRICE} * (1 + last * last)));
        EXPECT_GT(d.DR_SP_VALUE, 0);
    }
    // Base 1 is every player's first base: free and without a bonus.
    const RefBase& first = t.refBase.at(1);
    EXPECT_EQ(first.BASE_ABILITY_INDEX, 0);
    EXPECT_EQ(first.BASE_BUY_VALUE, 0);
    EXPECT_EQ(first.BASE_UNLOCK_INDEX, 0);
    EXPECT_EQ(first.BASE_UNLOCK_VALUE, 0);
    // Highest stage a mode can record as cleared; base defense never clears, so it records none.
    const std::map<int, int> reachable = {{0, static_cast<int>(t.refStage.size())},
                                          {1, static_cast<int>(t.refStage_B.size())},
                                          {2, 0},
                                          {3, kEventStages}};
    for (const auto& [key, b] : t.refBase) {
        SCOPED_TRACE("base " + std::to_string(key));
        EXPECT_GE(b.BASE_ABILITY_INDEX, 0);
        EXPECT_LE(b.BASE_ABILITY_INDEX, 4);
        EXPECT_GE(b.BASE_ABILITY_VALUE, 0);
        ASSERT_TRUE(reachable.count(b.BASE_UNLOCK_INDEX)) << "mode " << b.BASE_UNLOCK_INDEX;
        EXPECT_GE(b.BASE_UNLOCK_VALUE, 0);
        EXPECT_LE(b.BASE_UNLOCK_VALUE, reachable.at(b.BASE_UNLOCK_INDEX)) << "can never be unlocked";
        EXPECT_TRUE(b.BASE_BUY_INDEX == 0 || b.BASE_BUY_INDEX == 1) << "0 gold, 1 gems";
        EXPECT_GE(b.BASE_BUY_VALUE, 0);
    }
}

}  // namespace
