// Skin stats, the passive bonuses of the worn skins, and skin-collection bonuses.
#include "core/rules/rules_internal.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"

using core::clamp_int;
using core::rules::gd;
using core::rules::info;
using core::rules::lang;

namespace {

const RefSkin& skin(int key) { return DataTableManager::Instance().refSkin.at(key); }

// A column summed over the hero's skin and the two friends' skins.
template <class Field>
int worn_sum(Field field) {
    const auto& data = gd();
    // The cast on the first term makes the whole sum 64-bit, so overflow is left to clamp_int. The
    // three places count separately: a skin worn in two of them adds its value twice.
    const long long sum = (long long)(skin(data.Skin_Equiped).*field) +
                          skin(data.Friend_Equiped.at(0)).*field + skin(data.Friend_Equiped.at(1)).*field;
    return clamp_int(sum);
}

namespace ui = text::ui;
namespace inf = text::info;

// The wording of one collection bonus. The position in kSlotTexts is the slot number used by
// S_SCO_SP_INDEX and by the LW_SKIN_SET getters, so the three must stay in step.
struct SlotText {
    int stat;   // information text, 0 for an empty label
    int owner;  // interface text in brackets after it, 0 for none; kStatWallHp is an interface text
    const char* prefix;
    const char* suffix;
};

// Must differ from 0 and from every information text id used in the table, since it is told apart
// by value alone.
constexpr int kWallLabel = -1;  // slot 13 names its stat by an interface text

// clang-format off
constexpr SlotText kSlotTexts[23] = {
    {0, 0, "", ""},
    {inf::kStatDamage, 0, "+", "%"},
    {inf::kStatDamage, 0, "+", ""},
    {inf::kStatBullets, 0, "+", ""},
    {inf::kStatFireRate, 0, "+", "%"},
    {inf::kStatFasterReload, 0, "", "%"},
    {inf::kStatCriticalChance, 0, "+", "%"},
    {inf::kStatCriticalDamage, 0, "+", "%"},
    {inf::kStatDoubleShot, 0, "", ""},
    {inf::kStatPierce, 0, "+", "%"},
    {inf::kStatSkillCharge, 0, "", "%"},
    {inf::kStatSkillDuration, 0, "+", "%"},
    {inf::kStatSpecialChance, 0, "+", "%"},
    {kWallLabel, 0, "+", ""},
    {inf::kStatGoldGain, 0, "+", "%"},
    {inf::kStatChestDrop, 0, "+", "%"},
    {inf::kStatItemDrop, 0, "+", "%"},
    {inf::kStatExpGain, 0, "+", "%"},
    {inf::kStatUpgradeChance, 0, "+", "%"},
    {inf::kStatDamage, ui::kOwnerFriend, "+", "%"},
    {inf::kStatBullets, ui::kOwnerFriend, "+", ""},
    {inf::kStatDamage, ui::kOwnerRobot, "+", "%"},
    {inf::kStatFireRate, ui::kOwnerRobot, "+", "%"},
};
// clang-format on

}  // namespace

int DataBaseScript::GetData_Skin_Added_Bullet(int s) const { return skin(s).S_BULLET; }
int DataBaseScript::GetData_Skin_Attack_Speed(int s) const { return skin(s).S_ATTACK_SPEED; }
int DataBaseScript::GetData_Skin_Reload_Time(int s) const { return skin(s).S_RELOAD; }

int DataBaseScript::GetData_Skin_Dropitem_All() const { return worn_sum(&RefSkin::S_DROPITEM); }
int DataBaseScript::GetData_Skin_Gold_All() const { return worn_sum(&RefSkin::S_DROPGOLD); }
int DataBaseScript::GetData_Skin_Exp_All() const { return worn_sum(&RefSkin::S_GETEXP); }
// The three passive totals consist of the worn skins' sums alone; base and collection bonuses have
// their own getters.
int DataBaseScript::GetData_Passive_All_Dropitem() const { return GetData_Skin_Dropitem_All(); }
int DataBaseScript::GetData_Passive_All_Dropgold() const { return GetData_Skin_Gold_All(); }
int DataBaseScript::GetData_Passive_All_Exp() const { return GetData_Skin_Exp_All(); }

bool DataBaseScript::Check_Skin_Collection_Have(int c) const {
    const auto& row = DataTableManager::Instance().refSkinCollect.at(c);
    const auto& owned = gd().Skin_Bool;
    // A member of 0 marks an unused place and is skipped, so a set may have fewer than six skins.
    // One skin not owned is enough to fail the set, and a row of zeros counts as complete.
    for (int member : {row.S_SCO_S1, row.S_SCO_S2, row.S_SCO_S3, row.S_SCO_S4, row.S_SCO_S5, row.S_SCO_S6})
        if (member != 0 && !owned.at(std::size_t(member))) return false;
    return true;
}

// Adds up the bonuses of the completed sets by slot: two complete sets that give 5 and 10 to slot
// 1 yield 15 there. Nothing is cached, so a newly owned skin counts at the next call.
std::array<int, 23> DataBaseScript::Get_Data_Skin_Collection_Data_All() const {
    std::array<long long, 23> sums{};
    const auto& sets = DataTableManager::Instance().refSkinCollect;
    // Set keys are expected to run from 1 to MAX_SKIN_COLLECT, since each one is looked up.
    for (int c = 1; c <= MAX_SKIN_COLLECT; ++c) {
        if (!Check_Skin_Collection_Have(c)) continue;
        const auto& row = sets.at(c);
        // The checked access throws std::out_of_range for a bonus index outside 0 to 22 instead of
        // writing past the array.
        sums.at(std::size_t(row.S_SCO_SP_INDEX)) += row.S_SCO_SP_VALUE;
    }
    std::array<int, 23> out{};
    // Clamping waits until the sums are complete, so a large positive part can still be offset by
    // a negative one.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = clamp_int(sums[i]);
    return out;
}

// A call walks through all the sets to return one slot. Code that needs several slots at once does
// less work by taking the array itself.
#define LW_SKIN_SET(Name, slot) \
    int DataBaseScript::GetData_SkinCL_##Name() const { return Get_Data_Skin_Collection_Data_All()[slot]; }
LW_SKIN_SET(Added_Damage_Per_Now, 1)
LW_SKIN_SET(Added_Damage_Now, 2)
LW_SKIN_SET(Added_Bullet_Now, 3)
LW_SKIN_SET(Added_Fire_Rate_Now, 4)
LW_SKIN_SET(Added_Reload_Now, 5)
LW_SKIN_SET(Added_Cri_Per_Now, 6)
LW_SKIN_SET(Added_Cri_Dam_Now, 7)
LW_SKIN_SET(Added_Double_Per_Now, 8)
LW_SKIN_SET(Added_Pass_Per_Now, 9)
LW_SKIN_SET(Added_S_Coldtime_Per_Now, 10)
LW_SKIN_SET(Added_S_Duration_Per_Now, 11)
LW_SKIN_SET(Added_SP_UP_Per_Now, 12)
LW_SKIN_SET(Added_FENSE_PLUS_Now, 13)
LW_SKIN_SET(Added_GET_GOLD_Now, 14)
LW_SKIN_SET(Added_GET_CHEST_Now, 15)
LW_SKIN_SET(Added_GET_ITEM_DROP_Now, 16)
LW_SKIN_SET(Added_GET_EXP_Now, 17)
LW_SKIN_SET(Added_UPGRADE_PERSENT_Now, 18)
LW_SKIN_SET(F_Added_Damage_Per_Now, 19)
LW_SKIN_SET(F_Added_Bullet_Now, 20)
LW_SKIN_SET(R_Added_Damage_Per_Now, 21)
LW_SKIN_SET(R_Added_Fire_Rate_Now, 22)
#undef LW_SKIN_SET

std::array<std::string, 3> DataBaseScript::Get_String_Skin_Collection_Text(int k) const {
    if (k < 1 || k > 22) return {"", "", ""};  // slot 0 has no bonus; 23..26 and beyond none either
    const SlotText& t = kSlotTexts[k];
    // The wall label has to be caught before info is called, because its marker is not a text id.
    std::string label = t.stat == kWallLabel ? lang(ui::kStatWallHp) : info(t.stat);
    if (t.owner) label += fmt::format("({})", lang(t.owner));
    return {label, t.prefix, t.suffix};
}

std::string DataBaseScript::Get_String_Skin_Collection_Data(int k, int value) const {
    const auto t = Get_String_Skin_Collection_Text(k);
    // Slot 1 with value 5 reads as its label followed by " +5%", slot 5 as its label followed by "
    // 5%". For a slot without a text, only the space and the number remain.
    return t[0] + " " + t[1] + std::to_string(value) + t[2];
}
