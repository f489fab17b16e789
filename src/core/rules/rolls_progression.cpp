// Draws, the weapon upgrade roll, special options, dismantling, crafting, drops, zombie values,
// quests, books, red dots and weapon slots.
#include "core/rules/lobby_facts.hpp"
#include "core/rules/rules_internal.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"

using core::clamp_int;
using core::rules::gd;
using core::rules::info;
using core::rules::trunc_int;

namespace {

constexpr int kPickBudget = 10'000;  // draws a pick by star may spend
constexpr int kOwnedRedraws = 5;     // owned matches a mix draws again before taking one
constexpr int kGreatUpgradeRoll = 500;
constexpr int kChestGemChance = 500;
constexpr int kQuestGems = 5;
constexpr int kQuests = 11;
constexpr int kBookGemsPerStar = 10;
constexpr int kZombieBookGems = 10;
// Both flag arrays of a book need at least this many entries, since reward_waiting reads them with
// at(), which throws past the end.
constexpr int kBookEntries = 200;  // book flags are checked over entries 1..199
constexpr int kAttractZombies = 40;
constexpr int kLastBossRaidSlot = 49;

// Star of a roll r over [0, 10000): the first row whose bound r does not pass, else 1 star.
struct StarRow {
    int bound;
    int star;
};
template <std::size_t N>
int star_of(int r, const StarRow (&rows)[N]) {
    // Rows must stand in rising order of bound, since the first match wins. The bounds are
    // inclusive: with kSkinNormal, rolls 0..100 give 3 stars, 101..1100 give 2 and the rest give
    // 1.
    for (const auto& row : rows)
        if (r <= row.bound) return row.star;
    return 1;
}
constexpr StarRow kSkinNormal[] = {{100, 3}, {1100, 2}};
constexpr StarRow kSkinRare[] = {{30, 4}, {730, 3}, {4730, 2}};
constexpr StarRow kStoneNormal[] = {{500, 3}, {3500, 2}};
// Bounds are cumulative, so a star's share is the gap to the row before: 51 rolls in 10000 give 5
// stars, 300 give 4, 1500 give 3, 4000 give 2 and the remaining 4149 give 1. Widening one row
// narrows the next.
constexpr StarRow kStoneRare[] = {{50, 5}, {350, 4}, {1850, 3}, {5850, 2}};
constexpr StarRow kWhitePaper[] = {{200, 5}, {1000, 4}, {3000, 3}, {6000, 2}};

// Rolls over [0, 101) below which a skin mix succeeds and a blueprint turns great, stars 1..4.
constexpr int kMixBelow[] = {41, 31, 8, 4};
constexpr int kGreatBlueprintBelow[] = {71, 31, 16, 7};

// Upgrade chance by star 1..5 and plus 4..11, then +12 and above.
constexpr int kUpgradeChance[5][9] = {
    {9500, 9000, 8000, 7000, 5000, 3000, 2000, 1000, 500},
    {9000, 8000, 7000, 6000, 4000, 1500, 800, 500, 500},
    {8500, 7000, 6000, 5000, 3000, 1000, 500, 200, 500},
    {7000, 5000, 4000, 3000, 1500, 500, 100, 50, 500},
    {5000, 3000, 2000, 1000, 500, 200, 70, 20, 20},
};

// Special-option tiers: codes tens·10 + 1..7, and their firing chance.
constexpr int kTierChance[3] = {200, 300, 500};

// number is the recipe's id, not its position: the ids jump from 3 to 20, so
// GetData_Craft_Material searches for it.
struct Recipe {
    int number, source, product, gold, count;
};
// Recipes 0..3 lead from an upgrade stone to the one a star higher. Recipes 20..24 lead from a
// material of the fourth grade to the one five indexes up, in the fifth, and there the id equals
// the product.
constexpr Recipe kRecipes[] = {
    {0, 25, 26, 500, 10},          {1, 26, 27, 2'000, 10},        {2, 27, 28, 10'000, 10},
    {3, 28, 29, 50'000, 10},       {20, 15, 20, 10'000'000, 100}, {21, 16, 21, 10'000'000, 100},
    {22, 17, 22, 10'000'000, 100}, {23, 18, 23, 10'000'000, 100}, {24, 19, 24, 10'000'000, 100},
};

bool valid_star(int s) { return s >= 1 && s <= 5; }

const RefZombie& zombie(int key) { return DataTableManager::Instance().refZombie.at(key); }

std::array<int, 2> zombie_value(const RefZombie& z, int lv) {
    // The product is worked out in 64 bits and clamped, so a high level can't overflow. With
    // ITEM_HP 100 and level 11, hp is 1200 and the second value is 100 + 10 = 110: the rate of
    // Gold_By_Hp plus a tenth of it.
    const int hp = clamp_int((long long)z.ITEM_HP * (1LL + lv));
    return {hp, hp / 12 + hp / 120};
}

template <std::size_t N>
int count_set(const std::array<bool, N>& flags, int last) {
    int n = 0;
    // Entry 0 is skipped and last is included, so last has to be below N or at() throws.
    for (int i = 1; i <= last; ++i) n += flags.at(std::size_t(i)) ? 1 : 0;
    return n;
}

template <std::size_t N>
bool reward_waiting(const std::array<bool, N>& found, const std::array<bool, N>& taken) {
    for (int i = 1; i < kBookEntries; ++i)
        if (found.at(std::size_t(i)) && !taken.at(std::size_t(i))) return true;
    return false;
}

}  // namespace

// hi is exclusive: roll(0, 101) gives 0..100. That is why the code below passes the top value plus
// one.
int DataBaseScript::roll(int lo, int hi) { return world().random().range(lo, hi); }

// ---- star draws and picks ----

int DataBaseScript::Get_Star_Draw_Skin_Normal() { return star_of(roll(0, 10000), kSkinNormal); }
int DataBaseScript::Get_Star_Draw_Skin_Rare() { return star_of(roll(0, 10000), kSkinRare); }
int DataBaseScript::Get_Star_Draw_Stone_Normal() { return star_of(roll(0, 10000), kStoneNormal); }
int DataBaseScript::Get_Star_Draw_Stone_Rare() { return star_of(roll(0, 10000), kStoneRare); }
int DataBaseScript::Get_Star_Draw_W_Paper() { return star_of(roll(0, 10000), kWhitePaper); }

// Draws keys evenly from 1..max_key until one has the wanted star, which makes each key of that
// star equally likely. The owned flags are those of skins, so avoid_owned makes sense just with
// weapons false.
int DataBaseScript::pick_key_of_star(int max_key, bool weapons, int star, bool avoid_owned) {
    const auto& tables = DataTableManager::Instance();
    const auto& owned = gd().Skin_Bool;
    int budget = kPickBudget, owned_redraws = 0;
    for (;;) {
        const int key = roll(1, max_key + 1);
        const int key_star = weapons ? tables.refWeapons.at(key).W_STAR : tables.refSkin.at(key).S_STAR;
        if (key_star == star) {
            // With avoid_owned, up to five owned matches are thrown back; the sixth match is
            // returned even if owned, so a full collection still gets a result.
            if (!avoid_owned || !owned.at(std::size_t(key)) || owned_redraws >= kOwnedRedraws) return key;
            ++owned_redraws;
        }
        // Each draw that isn't returned costs budget, owned matches included. If no key has the
        // wanted star, the loop still ends after 10000 draws and returns the last key, whatever
        // its star.
        if (--budget <= 0) return key;
    }
}

int DataBaseScript::Get_Skin_Draw_End(int pool) {
    // A pool other than 0 or 1 takes 1 star without rolling for it.
    const int star = pool == 0 ? Get_Star_Draw_Skin_Normal() : pool == 1 ? Get_Star_Draw_Skin_Rare() : 1;
    return pick_key_of_star(MAX_SKIN_INDEX, false, star, false);
}

int DataBaseScript::Get_Skin_Draw_End_by_rare(int star) {
    // The caller has settled the star, and skins already owned are avoided; Get_Skin_Draw_End
    // makes no such effort.
    return pick_key_of_star(MAX_SKIN_INDEX, false, star, true);
}

int DataBaseScript::Get_Blueprint_Draw_End_by_rare(int star) {
    return pick_key_of_star(MAX_WEAPON_INDEX, true, star, false);
}

bool DataBaseScript::Get_Skin_Mix_Success(int star) {
    const int r = roll(0, 101);
    // A 1-star mix succeeds on 41 of the 101 rolls. Stars outside 1..4 fail, and the range test
    // has to come before the table read.
    return star >= 1 && star <= 4 && r < kMixBelow[star - 1];
}

std::array<int, 2> DataBaseScript::Get_Stone_Draw_End(int pool) {
    const int star = pool == 0 ? Get_Star_Draw_Stone_Normal() : pool == 1 ? Get_Star_Draw_Stone_Rare() : 1;
    // Upgrade stones of 1..5 stars are materials 25..29, so 24 + star is the index; the second
    // value is the amount.
    return {24 + star, 1};
}

std::array<int, 2> DataBaseScript::Get_Star_Draw_Blueprint(int star) {
    const int r = roll(0, 101);
    // A great result raises the star by one: star 3 with a roll below 16 returns {1, 4}. Star 5
    // can't turn great, so the result stays within five stars.
    const int great = star >= 1 && star <= 4 && r < kGreatBlueprintBelow[star - 1] ? 1 : 0;
    return {great, star + great};
}

// ---- weapon upgrade ----

int DataBaseScript::GetWeapon_Upgrade_Persent(int star, int plus) const {
    // Chances are in ten-thousandths. This test comes before the star check, so below +4 the
    // chance is full for whatever star is passed.
    if (plus < 4) return 10000;
    if (!valid_star(star)) return 0;
    // Columns start at +4 and the last one serves +12 and above: star 3 at +6 reads row 2, column
    // 2, which is 6000; +15 reads column 8.
    return kUpgradeChance[star - 1][std::min(plus, 12) - 4];
}

int DataBaseScript::weapon_upgrade(int star, int plus, int scale) {
    // Both rolls are made up front, so a call uses two random numbers whether it fails or
    // succeeds. r decides success and g decides whether a success is great.
    const int r = roll(0, 10001);
    const int g = roll(0, 10001);
    const long long p = (long long)GetWeapon_Upgrade_Persent(star, plus) * scale;
    const float a = GetData_Ability_W_Upgrade_sliver_Now();
    // Every bonus is a percentage of p, not of the running total, so they add up rather than
    // compound. With p 4000, this ability at 10 and one other bonus at 5, the total is 4000 + 400
    // + 200 = 4600.
    long long total = p + trunc_int(float(p) * a / 100.0f);
    // Each share is cut to a whole number on its own: with p 20, a 4 percent bonus adds 80 / 100 =
    // 0. At scale 10, p is 200 and the same bonus adds 8.
    for (int bonus : {Get_Data_Acc_WP_UPGRADE_Per(), GetData_SkinCL_Added_UPGRADE_PERSENT_Now(),
                      Get_Data_Manual_WP_UPGRADE_Per(), GetData_Drone_Added_Weapon_Upgrade_Per_Now()})
        total += p * bonus / 100;
    // r goes up to 10000 and a tie succeeds, so a total of 10000 or more can't fail. The result is
    // 0 for failure, 1 for success and 2 for a great success.
    if (total < r) return 0;
    return g <= kGreatUpgradeRoll ? 2 : 1;
}

int DataBaseScript::GetWeapon_Upgrade_Success(int star, int plus) { return weapon_upgrade(star, plus, 1); }
int DataBaseScript::GetWeapon_Upgrade_Success_10x(int star, int plus) {
    // Multiplies the chance, not the number of upgrades: a base chance of 1000 becomes 10000,
    // which is certain before bonuses.
    return weapon_upgrade(star, plus, 10);
}

// ---- special options ----

int DataBaseScript::Get_Num_Sp_By_Upgrade() {
    const int r = roll(0, 10001);
    // The codes fit the tier * 10 + type form that Get_IntArray_ValueData_Sp takes apart. Tier 2
    // comes up on 251 of 10001 rolls, tier 1 on 1750 and tier 0 on 8000; within a tier the seven
    // types are equally likely.
    if (r <= 250) return roll(21, 28);
    if (r <= 2000) return roll(11, 18);
    return roll(1, 8);
}

std::array<int, 2> DataBaseScript::Get_IntArray_ValueData_Sp(int code) const {
    const int tier = code / 10, type = code % 10;
    // Keeps tier within kTierChance and turns away codes without a type, such as 10 or 18. Code 25
    // gives {5, 500}; code 0, no option, gives {0, 0}.
    if (code < 1 || tier > 2 || type < 1 || type > 7) return {0, 0};
    return {type, kTierChance[tier]};
}

// ---- dismantling ----

int DataBaseScript::GetMat_Break_Weapon_Index(int star) const { return valid_star(star) ? 24 + star : 25; }

std::array<int, 2> DataBaseScript::GetMat_Break_Weapon_Max(int star, int plus) const {
    // The most stones a weapon can yield: 11 at +3. The sum is made in 64 bits before clamping.
    return {GetMat_Break_Weapon_Index(star), clamp_int(2LL * plus + 5)};
}

std::array<int, 2> DataBaseScript::GetMat_Break_Final(int star, int plus) {
    const auto [stone, most] = GetMat_Break_Weapon_Max(star, plus);
    const int r = roll(0, 100);
    if (r < 90) return {stone, 1};
    // Nine times in ten the yield is one stone; otherwise it runs from half the maximum up to the
    // maximum itself, 5..11 for a maximum of 11. The 1LL matters when most is already the largest
    // int, where a plain + 1 would overflow.
    return {stone, roll(most / 2, clamp_int(most + 1LL))};
}

// ---- crafting ----

std::array<int, 4> DataBaseScript::GetData_Craft_Material(int recipe) const {
    for (const auto& r : kRecipes)
        if (r.number == recipe) return {r.source, r.product, r.gold, r.count};
    // An unknown recipe comes back as all zeros, and material 0 is a real index, so check count
    // rather than source or product.
    return {0, 0, 0, 0};
}

bool DataBaseScript::Check_Weapon_Craft(int w) const {
    const auto& row = DataTableManager::Instance().refWeapons.at(w);
    const auto& held = gd().Item_Material;
    // Compares held amounts with the weapon's three material needs. It takes nothing from the
    // stock and doesn't look at gold.
    return held.at(std::size_t(row.W_M1_INDEX)) >= row.W_M1_NUMB &&
           held.at(std::size_t(row.W_M2_INDEX)) >= row.W_M2_NUMB &&
           held.at(std::size_t(row.W_M3_INDEX)) >= row.W_M3_NUMB;
}

int DataBaseScript::Get_Index_Ability_Numb_to_Material_Index(int ab) const {
    const int code = Get_Type_Ability_Need_Index(ab);
    // Codes 100..109 stand for materials 0..9, so 107 gives 7. Any other code also gives 0, the
    // same answer as code 100.
    return code >= 100 && code <= 109 ? code - 100 : 0;
}

int DataBaseScript::Get_Material_Index_Blueprint_Star(int star) const {
    return valid_star(star) ? 29 + star : 30;
}

// The reverse of 24 + star for upgrade stones. Blueprint papers and other materials read as 1
// star.
int DataBaseScript::Get_Star_by_Material(int m) const { return m >= 25 && m <= 29 ? m - 24 : 1; }

// ---- drops ----

int core::bonus_sum(int base, const int* percents, std::size_t count) {
    long long sum = 0;
    // Returns the extra alone, without base. Each percentage is cut to a whole number before
    // adding: base 50 with two bonuses of 5 gives 2 + 2 = 4, not the 5 that a joint 10 percent
    // would give.
    for (std::size_t i = 0; i < count; ++i) sum += (long long)base * percents[i] / 100;
    return clamp_int(sum);
}

std::array<int, 6> DataBaseScript::Battle_ItemDrop_Bonuses() const {
    return {GetData_Passive_All_Dropitem(), GetData_Ability_GetItem_sliver_Now(),
            Get_Data_Acc_DropItem_Per(),    GetData_SkinCL_Added_GET_ITEM_DROP_Now(),
            Get_Data_Manual_DropItem_Per(), GetData_Drone_Added_ItemDrop_Per_Now()};
}

std::array<int, 6> DataBaseScript::Battle_Gold_Bonuses() const {
    return {GetData_Passive_All_Dropgold(), GetData_Ability_Getgold_sliver_Now(),
            Get_Data_Acc_Get_Gold_Per(),    GetData_SkinCL_Added_GET_GOLD_Now(),
            Get_Data_Manual_Get_Gold_Per(), GetData_Drone_Added_Gold_Per_Now()};
}

// The three chest bonuses take the place of the passive and ability bonuses used in battle. They
// come in as arguments, so this method doesn't itself need the live wallet.
std::array<int, 7> DataBaseScript::Lobby_ItemDrop_Bonuses(int added, int added_base, int added_lab) const {
    return {added,
            added_base,
            added_lab,
            Get_Data_Acc_DropItem_Per(),
            GetData_SkinCL_Added_GET_ITEM_DROP_Now(),
            Get_Data_Manual_DropItem_Per(),
            GetData_Drone_Added_ItemDrop_Per_Now()};
}

std::array<int, 7> DataBaseScript::Lobby_Gold_Bonuses(int added, int added_base, int added_lab) const {
    return {added,
            added_base,
            added_lab,
            Get_Data_Acc_Get_Gold_Per(),
            GetData_SkinCL_Added_GET_GOLD_Now(),
            Get_Data_Manual_Get_Gold_Per(),
            GetData_Drone_Added_Gold_Per_Now()};
}

bool DataBaseScript::Drop_Chest_Bool() {
    // Throws when no lobby wallet is set, so this can't be called from battle.
    const auto& w = core::wallet_facts();
    // Each bonus percent adds a tenth of itself, in whole points, to 10 points out of 101.
    long long points = 10;
    for (int bonus :
         {w.Added_Chest(), w.Added_Chest_Base(), w.Added_Chest_Lab(), GetData_SkinCL_Added_GET_CHEST_Now()})
        points += (long long)bonus * 10 / 100;
    // The roll is 0..100 and a tie wins, so without bonuses 11 rolls in 101 drop a chest. A bonus
    // of 25 adds 2 points and one below 10 adds none.
    return roll(0, 101) <= points;
}

int DataBaseScript::Get_Chest_Numb_By_Zombie_Lv(int lv) {
    const long long r = roll(0, 10000), step = 1LL + lv;
    // Tested from the largest count down, with bounds that grow with the level. At level 4 the
    // step is 5: rolls up to 50 give 3 chests, up to 300 give 2 and up to 800 give 1. From level
    // 62 on, the last bound passes 9999 and there is at least one chest.
    if (r <= 10 * step) return 3;
    if (r <= 60 * step) return 2;
    if (r <= 160 * step) return 1;
    return 0;
}

int DataBaseScript::Persent_Chest_Gem_Drop() const { return kChestGemChance; }

// ---- zombies ----

std::array<int, 2> DataBaseScript::GetData_Zombie_Value(int key, int lv) const {
    return zombie_value(zombie(key), lv);
}

std::array<int, 2> DataBaseScript::GetData_Zombie_B_Value(int key, int lv) const {
    return zombie_value(DataTableManager::Instance().refZombie_Boss.at(key), lv);
}

int DataBaseScript::Gold_By_Hp(int hp) const { return hp / 12; }
// A hundredth of the rate of Gold_By_Hp: 1200 hp are worth 100 gold and 1 of these.
int DataBaseScript::Sliver_By_HP(int hp) const { return hp / 1200; }

int DataBaseScript::GetData_Zombie_Buy_Price(int key) const { return zombie(key).ITEM_BUY_PRICE; }

int DataBaseScript::GetData_Zombie_Upgrade_Price(int key) const {
    const long long P = zombie(key).ITEM_UPGRADE_PRICE;
    // The price rises in a straight line, by a tenth of the base price per level, cut to a whole
    // number. A base of 255 at level 3 costs 255 + 3 * 25 = 330.
    return clamp_int(P + gd().Zombie_Attract_Lv.at(std::size_t(key)) * (P / 10));
}

bool DataBaseScript::Check_Zombie_Locked(int key) const {
    const auto& z = zombie(key);
    // The lock depends on the level of another zombie, named by the row, not on that of key
    // itself. Reaching the needed level exactly opens it.
    return gd().Zombie_Attract_Lv.at(std::size_t(z.ITEM_UNLOCK_NEED_NUMB)) < z.ITEM_UNLOCK_NEED_LV;
}

bool DataBaseScript::Check_Zombie_Btn_Unlocked(int key) const {
    const auto& owned = gd().Zombie_Attract_Bool;
    // A zombie's button opens once it or the one before it is owned, which makes the list unlock
    // in sequence. key has to be at least 1, as key - 1 is used as an index.
    return owned.at(std::size_t(key)) || owned.at(std::size_t(key - 1));
}

// ---- quests ----

std::array<int, 5> DataBaseScript::Quest_Data(int q, int lv) const {
    if (q < 0 || q >= kQuests) return {0, 0, 0, 0, text::info::kQuestUnknown};
    const auto& data = gd();
    // Widened so that goals such as 20 * L * L can't overflow before the clamp. At level 2, quest
    // 3 asks for 20 * 4 + 10 = 90.
    const long long L = lv;
    long long need = 0;
    int now = 0;
    switch (q) {
        case 0:
            need = 5 * L + 5, now = data.Maxstageclear.at(0);
            break;
        case 1:
            need = L + 1, now = data.Maxstageclear.at(1);
            break;
        case 2:
            need = 50 * L + 50, now = data.Score_BaseDefense;
            break;
        case 3:
            need = 20 * L * L + 10, now = trunc_int(data.Infor_KillMonster);
            break;
        case 4:
            need = 10 * L * L + 5, now = data.Infor_Dev_Weapon;
            break;
        case 5:
            need = 20 * L * L + 10, now = data.Infor_Upgrade_Weapon;
            break;
        case 6:
            need = 4 * L + 4, now = Check_Book_Numb_Skin();
            break;
        case 7:
            need = 4 * L + 4, now = Check_Book_Numb_Zombie();
            break;
        case 8:
            need = 5 * L + 5, now = Check_Book_Numb_Weapon();
            break;
        case 9:
            need = 2 * L + 2, now = data.Infor_ZombieAttract_LV10;
            break;
        case 10:
            need = 20 * L * L + 20, now = data.Infor_ViewVideo;
            break;
    }
    // The fields are goal, progress, gems, a flag that is 1 while the goal is unmet, and the
    // title's text id. Quest_Bool, Quest_Get_Gem and Quest_Text pick theirs by position, so the
    // order is fixed.
    return {clamp_int(need), now, kQuestGems, need > now ? 1 : 0, text::info::kQuestTitleFirst + q};
}

bool DataBaseScript::Quest_Bool(int q) const {
    // A number that is no quest is never claimable (its data reads as done, with no reward).
    if (q < 0 || q >= kQuests) return false;
    const int lv = gd().QuestLv.at(std::size_t(q));
    // A quest at MAX_QUEST_LV can't be claimed again, even with its goal met.
    return lv <= MAX_QUEST_LV - 1 && Quest_Data(q, lv)[3] == 0;
}

int DataBaseScript::Quest_Get_Gem(int q) const {
    // The range test guards the QuestLv read. A number that is no quest goes on with level 0, and
    // Quest_Data then answers with 0 gems.
    const int lv = q >= 0 && q < kQuests ? gd().QuestLv.at(std::size_t(q)) : 0;
    return Quest_Data(q, lv)[2];
}

// Level 0 will do, because the title id depends on the quest number alone.
std::string DataBaseScript::Quest_Text(int q) const { return info(Quest_Data(q, 0)[4]); }

// ---- books ----

int DataBaseScript::Check_Book_Numb_Skin() const { return count_set(gd().Skin_Book, MAX_SKIN_INDEX); }
int DataBaseScript::Check_Book_Numb_Zombie() const { return count_set(gd().Zombie_Book, MAX_ZOMBIE_BOOK); }
int DataBaseScript::Check_Book_Numb_Weapon() const { return count_set(gd().Weapon_Book, MAX_WEAPON_INDEX); }

int DataBaseScript::Get_Gem_Book_Weapon(int w) const {
    const int star = DataTableManager::Instance().refWeapons.at(w).W_STAR;
    return valid_star(star) ? kBookGemsPerStar * star : 0;
}

int DataBaseScript::Get_Gem_Book_Zombie(int) const { return kZombieBookGems; }

int DataBaseScript::Get_Gem_Book_Skin(int s) const {
    const int star = DataTableManager::Instance().refSkin.at(s).S_STAR;
    return valid_star(star) ? kBookGemsPerStar * star : 0;
}

// ---- red dots ----

bool DataBaseScript::Check_Base_Mercenary_Red() const {
    const auto& hired = gd().Friend_Unlock;
    for (int n = 0; n < 2; ++n)  // the third friend slot has no hire row
        if (!hired.at(std::size_t(n)) && Check_Unlock_Supporter(0, n)) return true;
    return false;
}

bool DataBaseScript::Check_Shop_Blueprint_Red() const {
    const auto& held = gd().Item_Material;
    // More than three papers of one star are needed; amounts of different stars aren't added
    // together.
    for (int m = 30; m <= 34; ++m)
        if (held.at(std::size_t(m)) > 3) return true;
    return false;
}

bool DataBaseScript::Check_Zombie_Book_Red() const {
    return reward_waiting(gd().Zombie_Book, gd().Zombie_Book_Reward);
}
bool DataBaseScript::Check_Weapon_Book_Red() const {
    return reward_waiting(gd().Weapon_Book, gd().Weapon_Book_Reward);
}
bool DataBaseScript::Check_Skin_Book_Red() const {
    return reward_waiting(gd().Skin_Book, gd().Skin_Book_Reward);
}

bool DataBaseScript::Check_Zombie_Unlock_Red() const {
    const auto& data = gd();
    // Read before the loop, so without a lobby wallet this throws whatever the zombies' state.
    const int gold = core::wallet_facts().Now_Gold();
    for (int z = 1; z <= kAttractZombies; ++z) {
        const bool owned = data.Zombie_Attract_Bool.at(std::size_t(z));
        // The dot shows for a zombie that can be bought now: not owned, its button open, its level
        // condition met and the price covered.
        if (!owned && Check_Zombie_Btn_Unlocked(z) && !Check_Zombie_Locked(z) &&
            gold >= GetData_Zombie_Buy_Price(z))
            return true;
        // An owned zombie counts when the next upgrade is affordable and it is still below the top
        // level.
        if (owned && gold >= GetData_Zombie_Upgrade_Price(z) &&
            data.Zombie_Attract_Lv.at(std::size_t(z)) < MAX_ZOMBIE_LV)
            return true;
    }
    // With nothing to buy or upgrade, the dot still shows while zombie 1 is at level 0 and the
    // player has reached the tab's level. The unlock levels are read just in that case, since &&
    // stops early.
    return data.Zombie_Attract_Lv.at(1) == 0 &&
           data.playerLevel >= core::unlock_levels().LV_ZOMBIEATTRACT_TAP;
}

// ---- weapon slots ----

int DataBaseScript::Check_Weapon_Inven_Gloval() const {
    const auto& slots = gd().Weapon_Inven;
    // Returns the lowest empty slot. Slot 0 is left out of the search because 0 is the answer for
    // a full inventory.
    for (std::size_t i = 1; i < slots.size(); ++i)
        if (slots[i] == 0) return int(i);
    return 0;
}

bool DataBaseScript::Check_Go_Possible_BossRaid() const {
    const int slot = Check_Weapon_Inven_Gloval();
    // As the search returns the lowest empty slot, one beyond 49 means that slots 1..49 are all
    // taken.
    return slot != 0 && slot <= kLastBossRaidSlot;
}

int DataBaseScript::Max_Weapon_Inven() const { return kLastBossRaidSlot; }
