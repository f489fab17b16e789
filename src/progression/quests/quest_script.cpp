/*
 * Builds what the quest and level-reward rows show from the record, the rules and the wallet, and
 * carries out quest claims. The plain claim and the doubled video claim both end in pay, which
 * raises the claim count, adds the gems, redraws the rows and refreshes the red dots. The
 * claimable test is made before either payment, because a press or a video's finish can arrive
 * when nothing is left to claim. The rows only read their state through quest_view and level_view;
 * they never write to the record.
 */
#include "progression/quests/quest_script.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "services/ads/ads.hpp"
#include "ui/bar.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace quests {
namespace {

constexpr int kNoAdsPackage = 4;  // INAPP entry of the no-ads package
constexpr int kMaxLevel = 100;    // the last level a level-up reward is looked for at
// Quest_Data's fields.
enum Field { Need, Now, Gems, NotReached, Title };

int claims(int q) { return core::record().QuestLv.at(std::size_t(q)); }

// A goal of zero or less gives a full bar, which also keeps the division away from zero. Dividing
// as doubles keeps the fraction: 12 of 15 gives 0.8, while 18 of 15 is cut to 1.
float fill(long long now, long long need) {
    if (need <= 0) return 1;
    return std::clamp(float(double(now) / double(need)), 0.0f, 1.0f);
}

}  // namespace

// The instance is dereferenced unchecked, so the rules object must exist before a view or a claim
// is asked for. Check_Red_Icon tests the instance itself instead.
const DataBaseScript& rules() { return *DataBaseScript::instance; }

QuestView quest_view(int q) {
    const DataBaseScript& r = rules();
    QuestView v;
    v.level = claims(q);
    const auto data = r.Quest_Data(q, v.level);
    v.need = data[Need];
    v.now = data[Now];
    v.gems = r.Quest_Get_Gem(q);
    v.reached = data[NotReached] == 0;
    v.done = v.level >= r.MAX_QUEST_LV;
    const std::string title = r.Quest_Text(q);
    // A finished quest leaves value empty, so the row blanks its figure label.
    if (v.done) {
        v.name = title + " ";
        v.fill = 1;
    } else {
        // level counts claims already taken and the title shows the one being worked on: after 2
        // claims it reads "(3)".
        v.name = fmt::format("{} ({})", title, v.level + 1);
        v.value = fmt::format("{} / {}", v.now, v.need);
        v.fill = fill(v.now, v.need);
    }
    return v;
}

LevelView level_view(int need_lv, int level_now) {
    const auto& t = DataTableManager::Instance();
    LevelView v;
    v.reached = level_now >= need_lv;
    v.level = fmt::format("LV.{}", need_lv);
    v.name = fmt::format("{} (LV.{})", t.GetLanguageData(text::ui::kLevelReward), need_lv);
    v.value =
        v.reached ? t.GetLanguageData(text::ui::kLevelReached) : fmt::format("{} / {}", level_now, need_lv);
    v.fill = fill(level_now, need_lv);
    return v;
}

std::vector<LevelRewardRow> level_reward_rows() {
    std::vector<LevelRewardRow> out;
    for (int lv = 1; lv <= kMaxLevel; ++lv) {
        const lobby::LevelReward r = lobby::level_reward(lv);
        // A weapon wins over materials when a level has both, and a level with neither gets no
        // row.
        if (r.weapon > 0)
            out.push_back({lv, r.weapon, 0, 0});
        else if (r.count > 0)
            out.push_back({lv, 0, r.material, r.count});
    }
    return out;
}

}  // namespace quests

// ---- the controller ----

Quest_Script::Quest_Script() {
    on(msg::QuestEnd, &Quest_Script::QuestEnd);
    on(msg::QuestEnd_Video, &Quest_Script::QuestEnd_Video);
}

void Quest_Script::awake() {
    instance = this;
    // A finished quest video pays here, whichever scene object asked for it.
    TavuriAds_BRHD::Quest_End_VideoView = [](int q) {
        // The controller is looked up when the video ends, not when the hook is set, so a finish
        // that comes after it has gone does nothing.
        if (Quest_Script* s = instance.get()) s->Quest_End_VideoView(q);
    };
}

void Quest_Script::on_enable() { Check_Red_Icon(); }

void Quest_Script::update() {
    // The frame that passes the limit only checks and resets, so the period runs a little over
    // Time_Repeat. With a limit of 1 and frames of 0.25 s, the fifth frame brings the sum to 1.25
    // and the sixth does the check.
    if (Stream_Time > Time_Repeat) {
        Check_Red_Icon();
        Stream_Time = 0;
    } else {
        Stream_Time += float(world().time().delta);
    }
}

void Quest_Script::on_destroy() {
    // If a newer controller has already taken the instance, its registration and its video hook
    // must survive this one's end.
    if (instance.get() == this) {
        instance.reset();
        TavuriAds_BRHD::Quest_End_VideoView = nullptr;
    }
}

void Quest_Script::QuestEnd(int q) {
    if (!quests::rules().Quest_Bool(q)) return;
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->Make_UI_Effect(0);
    // The gem amount is read before pay raises the claim count, so it belongs to the claim being
    // taken and not to the next one.
    pay(q, quests::rules().Quest_Get_Gem(q));
}

void Quest_Script::QuestEnd_Video(int q) {
    if (!quests::rules().Quest_Bool(q)) return;
    if (core::record().INAPP.at(quests::kNoAdsPackage) > 0) {
        // With the package owned, the video's own finish handler is called directly, so both ways
        // pay the same doubled amount.
        Quest_End_VideoView(q);
        return;
    }
    if (TavuriAds_BRHD* ads = TavuriAds_BRHD::instance.get())
        ads->ViewViedeo_Quest(q);
    else
        eng::log::info("quest {}: no video service in this scene", q);
}

void Quest_Script::Quest_End_VideoView(int q) {
    // The claim may have been taken while the video ran (the plain button, or a second finish):
    // paying it again would pay one claim twice and count past the last one.
    if (!quests::rules().Quest_Bool(q)) return;
    pay(q, 2 * quests::rules().Quest_Get_Gem(q));
}

void Quest_Script::pay(int q, int gems) {
    // The count goes up before the gems are added, because the save that follows in either branch
    // has to hold both.
    core::record().QuestLv.at(std::size_t(q)) += 1;
    GameScript_QVN* wallet = GameScript_QVN::instance.get();
    // A purse at the top of the count takes what fits rather than wrapping round to a debt.
    const int held = wallet ? wallet->GEM : core::record().gem;
    // Holding 2147483600 leaves room for 47, so a claim of 100 pays 47. A negative balance is
    // taken as 0 here, since subtracting it from the maximum would itself overflow.
    gems = std::min(gems, std::numeric_limits<int>::max() - std::max(held, 0));
    if (wallet) {
        wallet->GetGem(gems);  // saves
    } else {
        core::record().gem += gems;
        DataManager::Instance().SaveData();
    }
    SetActive_UI();
    // The message names the gems really added, after the cut above.
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_Gem(std::to_string(gems), 0);
    if (GameScript_UI* screen = GameScript_UI::instance.get()) screen->toclose();
    Check_Red_Icon();
}

void Quest_Script::Check_Red_Icon() {
    const DataBaseScript* r = DataBaseScript::instance.get();
    // The periodic check may run with no rules object present; the dots then keep their last
    // state.
    if (!r) return;
    bool any = false;
    std::array<bool, 2> group{false, false};
    for (int q = 0; q < Max_Quest_Inven; ++q) {
        if (!r->Quest_Bool(q)) continue;
        any = true;
        // Quests 0 to 3 light the first sub-tab's dot and the later ones the second; the tab's own
        // dot lights for either.
        group[q < quests::kBattleQuests ? 0 : 1] = true;
    }
    rows::show(Red_Icon, any);
    for (std::size_t g = 0; g < group.size(); ++g) rows::show(Red_Icon_InInven[g], group[g]);
}

void Quest_Script::SetActive_UI() {
    // Switching the groups off and on again makes rows that have already started redraw through
    // on_enable, so a claim shows at once and not at the next periodic refresh.
    for (auto& o : UI_QUEST_ACTIVE_DEACTIVE) rows::show(o, false);
    for (auto& o : UI_QUEST_ACTIVE_DEACTIVE) rows::show(o, true);
}

// ---- the rows ----

void Btn_Quest::SetUI() {
    // Both buttons are switched on to receive the quest number; the show calls at the end hide
    // them again once every claim is taken.
    for (const auto& b : {Btn_Reward, Btn_Video})
        if (eng::Object* o = b.get()) {
            o->set_active(true);
            o->send(msg::GetNumb_, Numb);
        }
    const quests::QuestView v = quests::quest_view(Numb);
    Quest_Lv = v.level;
    Value_Need = v.need;
    Value_Now = v.now;
    Value_GetGem = v.gems;
    // CheckBtn compares the fields copied just above, so it has to come after them.
    CheckBtn();
    Float_Value = v.fill;
    if (ui::Bar* bar = Bar_Value.get()) bar->set_value(Float_Value, true);
    rows::write(Label_Value, v.value);
    rows::write(Label_GetGem, std::to_string(Value_GetGem));
    rows::write(Label_Name, v.name);
    rows::show(Btn_Reward, !v.done);
    rows::show(Btn_Video, !v.done);
    rows::show(Btn_AllClear, v.done);
    rows::show(Obj_Reward, !v.done);
}

void Btn_Quest::CheckBtn() {
    const bool reached = Value_Now >= Value_Need;
    // This changes only the look. A press on a dimmed button is still stopped by the claimable
    // test in Quest_Script.
    rows::dim(Sprite_Btn_Reward, reached, quests::kDimmed);
    rows::dim(Sprite_Btn_Video, reached, quests::kDimmed);
}

void Btn_Quest_Lv_Base::show_level() {
    Value_Need = Need_Lv;
    GameScript_QVN* wallet = GameScript_QVN::instance.get();
    // The wallet's live level is preferred; the recorded level stands in when the scene has no
    // wallet.
    Value_Now = wallet ? wallet->LV : core::record().playerLevel;
    const quests::LevelView v = quests::level_view(Value_Need, Value_Now);
    Float_Value = v.fill;
    rows::write(Label_Lv, v.level);
    if (ui::Bar* bar = Bar_Value.get()) bar->set_value(Float_Value, true);
    rows::write(Label_Value, v.value);
    rows::write(Label_Name, v.name);
    rows::show(Reward_Yet, !v.reached);
    rows::show(Reward_End, v.reached);
}

void Btn_Quest_Lv_Base::show_reward(const std::string& name, eng::Color grade) {
    for (auto& f : Sprite_Flame_Reward)
        if (ui::Image* i = f.get()) i->color = grade.with_alpha(i->color.a);
    rows::write(Label_Reward_Name, name);
    if (ui::Label* l = Label_Reward_Name.get()) l->color = grade;
}

void Btn_Quest_Lv::SetUI() {
    // The picture is named after the weapon key, so weapon 12 shows "g12".
    if (ui::Image* p = Sprite_Get_Weapon.get()) p->sprite = "g" + std::to_string(Reward_Weapon_Numb);
    const auto& tables = DataTableManager::Instance();
    const RefWeapons& w = tables.refWeapons.at(Reward_Weapon_Numb);
    wp_star = w.W_STAR;
    show_reward(tables.GetWeaponName(w.W_NAME), DataBaseScript::instance->Get_Color_Star(wp_star));
    show_level();
}

void Btn_Quest_Lv_Mat::SetUI() {
    if (ui::Image* p = Sprite_Get_Material.get()) p->sprite = "m_" + std::to_string(Reward_Material_Index);
    rows::write(Label_Mat_Number, fmt::format("x{}", Reward_Material_Numb));
    const auto& tables = DataTableManager::Instance();
    const std::string name = tables.GetSkinName(tables.refMaterial.at(Reward_Material_Index).S_NAME);
    show_reward(fmt::format("{} x{}", name, Reward_Material_Numb),
                DataBaseScript::instance->Get_Color_Material(Reward_Material_Index));
    show_level();
}
