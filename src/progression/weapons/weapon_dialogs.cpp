// The weapon screen's three dialogs: upgrade, special option and dismantle.
#include <string>

#include <fmt/format.h>

#include "battle/hero/player_hero_lobby.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/rows/row.hpp"
#include "progression/weapons/game_script_ui_weapon.hpp"
#include "progression/weapons/weapon_text.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

using weapons::WeaponSlot;

namespace {

constexpr float kDimmed = 0.5f;

// The state is compared first, so an object that already stands as wanted gets no second
// set_active. An unset reference is skipped, as in the helpers below.
void show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.get(); p && p->active_self() != on) p->set_active(on);
}
void write(const eng::Ref<ui::Label>& l, const std::string& text) {
    if (ui::Label* p = l.get()) p->text = text;
}
void set_sprite(const eng::Ref<ui::Image>& i, const std::string& sprite) {
    if (ui::Image* p = i.get()) p->sprite = sprite;
}
// Only the look changes: a dimmed button can still send its message, which is why upgrade_with and
// toupgrade_end_4 count the stones again.
void alpha(const eng::Ref<ui::Image>& i, bool full) {
    if (ui::Image* p = i.get()) p->color = p->color.with_alpha(full ? 1.0f : kDimmed);
}
void star(const eng::Ref<eng::Object>& row, int grade) {
    if (eng::Object* o = row.get()) o->send(msg::SetStar, grade);
}

// Both singletons are dereferenced unchecked, so the rules and the wallet must exist before a
// dialog is drawn or confirmed. The main screen and the effect players are looked up with a null
// check instead, and their part is skipped when they are absent.
DataBaseScript& rules() { return *DataBaseScript::instance; }
GameScript_QVN& wallet() { return *GameScript_QVN::instance; }

void save() { wallet().PlayerData_Save(); }

void close_tab() {
    if (GameScript_UI* s = GameScript_UI::instance.get()) s->toclose();
}

void ui_effect() {
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->Make_UI_Effect(1);
}

// Without an effect manager this returns before the list is indexed, which lets a caller pass an
// empty list in that case. With one, which must be a valid index, or at() throws.
void popup(const std::vector<eng::Template>& templates, std::size_t which, const std::vector<int>& payload) {
    EffectManager* fx = EffectManager::instance.get();
    if (!fx) return;
    fx->Popup(templates.at(which)).send(msg::GetNum_Ids, payload);
}

// The price comes first and the stock in brackets: a need of 4 with 12 held gives 4 (12).
std::string held_text(int need, int held) { return std::to_string(need) + " (" + std::to_string(held) + ")"; }

}  // namespace

// Each bonus is a percentage of the base and is added to it, so bonuses do not compound, and each
// part is truncated to a whole number on its own. With a base of 2500, a first bonus of 10 and
// others of 5, 0, 3 and 0, the result is 2500 + 250 + 125 + 75 = 2950, which is 29.5 percent.
int GameScript_UI_Weapon::upgrade_chance(int star_, int plus) const {
    const auto& db = rules();
    const int base = db.GetWeapon_Upgrade_Persent(star_, plus);
    const float x = db.GetData_Ability_W_Upgrade_sliver_Now();
    int total = base + int(float(base) * x / 100.0f);
    for (int bonus : {db.Get_Data_Acc_WP_UPGRADE_Per(), db.GetData_SkinCL_Added_UPGRADE_PERSENT_Now(),
                      db.Get_Data_Manual_WP_UPGRADE_Per(), db.GetData_Drone_Added_Weapon_Upgrade_Per_Now()})
        total += base * bonus / 100;
    return total;
}

// ---- opening ----

void GameScript_UI_Weapon::toupgrade() {
    if (GameScript_UI* s = GameScript_UI::instance.get()) s->SelectInven_2_Upgrade_on();
}
void GameScript_UI_Weapon::tochangesp() {
    if (GameScript_UI* s = GameScript_UI::instance.get()) s->SelectInven_2_ChangeSp_on();
}
void GameScript_UI_Weapon::tobreak() {
    if (GameScript_UI* s = GameScript_UI::instance.get()) s->SelectInven_2_break_on();
}

// ---- upgrade ----

void GameScript_UI_Weapon::SetUI_Weapon_Upgrade() {
    // This dialog reads the copies that the last redraw left at index 3, the selected weapon,
    // while the other two dialogs read the record through selected().
    const int key = w_numb_ins[3], plus = w_plus_ins[3];
    const auto& db = rules();
    const int stone = db.GetMat_Break_Weapon_Index(w_star);
    const int held = wallet().Now_Material(stone);
    set_sprite(SP_UU_Weapon_1, weapons::icon_of(key));
    set_sprite(SP_UU_Weapon_2, weapons::icon_of(key));
    star(OB_UU_Weapon_Star_1, w_star);
    star(OB_UU_Weapon_Star_2, w_star);
    write(Label_UU_Weapon_Plus_1, fmt::format("+{}", plus));
    write(Label_UU_Weapon_Plus_2, fmt::format("+{}", plus + 1));
    weapons::name_label(Label_UU_Weapon_Name, key);

    set_sprite(SP_UU_MAT, weapons::stone_icon(stone));
    write(Label_UU_MAT_NUMB, held_text(kStones1, held));
    const RefWeapons& w = weapons::row_of(key);
    write(Label_UU_Dam, std::to_string(db.GetDamage_Weapons(key, plus)) + " -> [99FF66]" +
                            std::to_string(db.GetDamage_Weapons(key, plus + 1)));
    write(Label_UU_Ammo, std::to_string(w.W_BULLET));
    write(Label_UU_FireRate, rows::number_text(w.W_AT_SPEED));
    write(Label_UU_Reload, rows::number_text(w.W_RELOADTIME));
    alpha(SP_UU_UPGRADE_BTN, held >= kStones1);

    // The ten-stone button appears from +9 on. Its icon, count and dimming are filled only then,
    // because the button is hidden otherwise.
    const bool tenfold = plus >= 9;
    show(BTN_UU_UPGRADE_x10, tenfold);
    if (tenfold) {
        set_sprite(SP_UU_MAT_x10, weapons::stone_icon(stone));
        write(Label_UU_MAT_NUMB_x10, held_text(kStones10, held));
        alpha(SP_UU_UPGRADE_BTN_x10, held >= kStones10);
    }
    // The four-stone upgrade is offered only for a weapon at +0, which it takes straight to +4.
    const bool sure = plus == 0;
    show(BTN_UU_UPGRADE_4, sure);
    if (sure) {
        set_sprite(SP_UU_MAT_4, weapons::stone_icon(stone));
        write(Label_UU_MAT_NUMB_4, held_text(kStones4, held));
        alpha(SP_UU_UPGRADE_BTN_4, held >= kStones4);
    }
    // The single chance drops its fraction, and the tenfold one is ten times the chance in
    // percent, which is the total divided by ten. A total of 250 shows as 2% and 25%.
    const int total = upgrade_chance(w_star, plus);
    write(Label_Upgrade_Persent, std::to_string(total / 100) + "%");
    write(Label_Upgrade_Persent_10x, rows::number_text(double(float(total) * 0.1f)) + "%");
    // The special-option hint belongs to +9 alone, because upgrade_with rolls an option only on
    // the step that leaves +9.
    show(UIOB_SP_VIEW_UPGRADE, plus == 9);
}

// Too few stones end the call with nothing changed. Otherwise the stones are spent whatever the
// roll gives. The roll r is used twice, as the levels added and as the index of the popup
// template, so a new result value in the rules needs a template at that index.
void GameScript_UI_Weapon::upgrade_with(int stones, bool tenfold) {
    auto& db = rules();
    const int stone = db.GetMat_Break_Weapon_Index(w_star);
    if (wallet().Now_Material(stone) < stones) return;
    const WeaponSlot s = selected();
    // Copies, because s is a view into the record: after the write to s.plus() the old level could
    // no longer be read from it, and the option check, the popup and the cloud save still need it.
    const int key = s.key(), before = s.plus();
    wallet().Minus_Material(stone, stones);
    const int r = tenfold ? db.GetWeapon_Upgrade_Success_10x(w_star, before)
                          : db.GetWeapon_Upgrade_Success(w_star, before);
    s.plus() = before + r;
    // Only the step from exactly +9 into +10 rolls a special option.
    if (before == 9 && before + r >= kSpPlus) s.sp() = db.Get_Num_Sp_By_Upgrade();
    core::record().Infor_Upgrade_Weapon += 1;
    // Saved once the stones, the level, the option and the counter have all changed, and before
    // any popup or redraw.
    save();
    popup(EffectManager::instance ? EffectManager::instance->SystemMessageOb_Weapon_Upgrade
                                  : std::vector<eng::Template>{},
          std::size_t(r), {key, before, before + r});
    close_tab();
    reload_shooter();
    ui_effect();
    // The level reached counts, not success: going from +3 to +4 saves to the cloud, and so does a
    // failed try that stays at +5.
    if (before + r >= kCloudSavePlus) DataManager::Instance().SaveData_Cloud();
}

void GameScript_UI_Weapon::toupgrade_end() { upgrade_with(kStones1, false); }
void GameScript_UI_Weapon::toupgrade_end_x10() { upgrade_with(kStones10, true); }

// No chance is rolled here. The method adds four levels to whatever it finds and relies on the
// dialog showing its button only at +0. Template 1 is the one that upgrade_with uses for a gain of
// one level.
void GameScript_UI_Weapon::toupgrade_end_4() {
    const int stone = rules().GetMat_Break_Weapon_Index(w_star);
    if (wallet().Now_Material(stone) < kStones4) return;
    const WeaponSlot s = selected();
    const int key = s.key(), before = s.plus();
    wallet().Minus_Material(stone, kStones4);
    s.plus() = before + kSure4Plus;
    save();
    if (EffectManager* fx = EffectManager::instance.get())
        popup(fx->SystemMessageOb_Weapon_Upgrade, 1, {key, before, before + kSure4Plus});
    close_tab();
    reload_shooter();
    ui_effect();
}

// ---- special option ----

void GameScript_UI_Weapon::SetUI_Weapon_ChangeSp() {
    const WeaponSlot s = selected();
    const auto& db = rules();
    set_sprite(SP_SP_CHANGE_Weapon, weapons::icon_of(s.key()));
    star(OB_SP_CHANGE_Weapon_Star, w_star);
    write(Label_SP_CHANGE_Weapon_Plus, fmt::format("+{}", s.plus()));
    weapons::name_label(Label_SP_CHANGE_Weapon_Name, s.key());
    for (auto& f : SP_SP_FLAME_CHANGE_Weapon)
        if (ui::Image* p = f.get()) p->color = db.Get_Color_Star(w_star);
    const int a = s.sp();
    write(Label_SP_CHANGE_Weapon_NOWSP, db.Get_String_Sp_By_Num(a));
    // Exactly one of the two buttons shows. A weapon that has an option pays gems through
    // touchange_end, and one without any rolls for free through touchange_end_bug.
    show(BTN_SP_CHANGE_END, a != 0);
    show(BTN_SP_CHANGE_END_BUG, a == 0);
}

// Shared by the paid and the free roll. The old option is overwritten and saved before the shooter
// reloads and the screen redraws, so both work from the new value.
void GameScript_UI_Weapon::roll_sp() {
    selected().sp() = rules().Get_Num_Sp_By_Upgrade();
    save();
    reload_shooter();
    ui_effect();
    if (GameScript_UI* s = GameScript_UI::instance.get()) s->SelectInven_2_break_close();
    SetUI_Weapon();
    if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Success(0);
}

// With too few gems nothing happens. The gems are taken before roll_sp, so the save inside it
// comes after both changes.
void GameScript_UI_Weapon::touchange_end() {
    if (wallet().Now_Gem() < kSpGemPrice) return;
    wallet().Minus_Gem(kSpGemPrice);
    roll_sp();
}

void GameScript_UI_Weapon::touchange_end_bug() { roll_sp(); }

// ---- dismantle ----

void GameScript_UI_Weapon::SetUI_Weapon_Break() {
    const WeaponSlot s = selected();
    const auto& db = rules();
    set_sprite(SP_BU_Weapon, weapons::icon_of(s.key()));
    star(OB_BU_Weapon_Star, w_star);
    write(Label_BU_Weapon_Plus, fmt::format("+{}", s.plus()));
    weapons::name_label(Label_BU_Weapon_Name, s.key());
    const auto [stone, most] = db.GetMat_Break_Weapon_Max(w_star, s.plus());
    set_sprite(SP_BU_WB_M1, weapons::stone_icon(stone));
    set_sprite(SP_BU_WB_M2, weapons::stone_icon(stone));
    write(Label_BU_WB_M1_NUMB, "1");
    // The lower bound is half of the upper one, rounded down: a most of 7 reads 3 ~ 7. The other
    // entry is the fixed yield of a single stone.
    write(Label_BU_WB_M2_NUMB, std::to_string(most / 2) + " ~ " + std::to_string(most));
}

// Only inventory weapons can be dismantled: a selection of 0 means the equipped weapon and ends
// the call.
void GameScript_UI_Weapon::tobreak_end() {
    const int n = State_Weapon_Inven_Number;
    if (n == 0) return;
    auto& r = core::record();
    // A copy, not a view: removal shifts the next weapon into slot n, so a view would then
    // describe that neighbour.
    const weapons::Weapon w = WeaponSlot::inventory(r, n).get();
    if (w.empty() || w.locked) return;  // the dismantle button shows only for an unlocked weapon
    const int grade = weapons::row_of(w.key).W_STAR;
    const auto [stone, count] = rules().GetMat_Break_Final(grade, w.plus);
    weapons::remove_from_inventory(r, n);
    wallet().Plus_Material(stone, count);
    save();
    // The popup has two forms, template 0 for a single stone and template 1 for a larger yield,
    // matching the two entries of the dialog.
    if (EffectManager* fx = EffectManager::instance.get())
        popup(fx->SystemMessageOb_Weapon_Break, count == 1 ? 0 : 1, {stone, count});
    close_tab();
    DataManager::Instance().SaveData_Cloud();
}
