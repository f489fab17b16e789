/*
 * Turns the player's stats, level, spending and honor tier into label texts and colours. Both stat
 * panels take a fresh set of sums, pass it through the shared summary template and, with
 * Bool_Detail set, go on to SetUI_Detail, which takes the sums again and ends in loot_and_allies.
 * The templates rely on both panels and both sum types using the same field names. The hero panel
 * without detail and the player-info panel also hand a score to the SocialManager when there is
 * one.
 */
#include "progression/stats/stat_panels.hpp"

#include <fmt/format.h>
#include <cmath>
#include <limits>
#include <string>

#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/timers/lv_manager.hpp"
#include "engine/math.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/rows/row.hpp"
#include "progression/stats/stat_sums.hpp"
#include "services/social_manager.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

const eng::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kGray{0.5f, 0.5f, 0.5f, 1}, kWhite{1, 1, 1, 1},
    kYellow{1, 0.9216f, 0.0157f, 1};

using rows::number_text;
std::string num(int v) { return std::to_string(v); }
// Whole values print without decimals, so 12.0 becomes "12", and the rest goes to number_text. The
// isfinite test matters because infinity equals its own trunc and would otherwise pass as a whole
// number.
std::string num(double v) {
    return std::isfinite(v) && v == std::trunc(v) ? fmt::format("{:.0f}", v) : number_text(v);
}

// An unset label is skipped, and without a colour the label keeps the one it has.
void put(const eng::Ref<ui::Label>& label, const std::string& text, const eng::Color* colour = nullptr) {
    ui::Label* l = label.get();
    if (!l) return;
    l->text = text;
    if (colour) l->color = *colour;
}
// Green while the bonus counts, red at 0.
void put_bonus(const eng::Ref<ui::Label>& label, const std::string& text, bool counts) {
    put(label, text, counts ? &kGreen : &kRed);
}

// A base of "150" with bonus 30 gives "150(+30)", and "5" with bonus 3 and "%" gives "5(+3)%". At
// bonus 0 just the base and the suffix remain.
std::string with_bonus(const std::string& base, int bonus, const char* after = "") {
    return bonus != 0 ? base + "(+" + num(bonus) + ")" + after : base + after;
}

// Level and experience, and the four summary lines.
template <class Panel, class Sums>
void summary(Panel& p, const Sums& s) {
    const DataBaseScript& db = *DataBaseScript::instance;
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    // Without a wallet the panel shows level 0 and no experience; the DataBaseScript instance, in
    // contrast, must exist before this runs.
    p.Lv_ = w ? w->LV : 0;
    const int exp = w ? w->EXP : 0;
    // Both sides become float first, since an integer division would give 0 until the level is
    // full: 50 of 200 must give 0.25.
    const float r = float(exp) / float(LV_Manager::Need_Exp(p.Lv_));
    p.Exp_ = r;
    p.Exp_Persent = db.View_Persent_Exp(r);
    put(p.Label_Lv, num(p.Lv_) + " (" + db.View_Persent_Exp_String(r) + "%)");
    p.data_4_ = s.base;
    p.Added_Dam = s.added_damage;
    p.Added_Cri_Per = s.added_cri_per;
    p.Added_Cri_Dam = s.added_cri_dam;
    p.Added_Dou_Per = s.added_double;
    put(p.Label_Damage, with_bonus(num(s.base[0]), s.added_damage));
    put(p.Label_Hd_Persent, with_bonus(num(s.base[1]), s.added_cri_per, "%"));
    put(p.Label_Hd_Damage, with_bonus(num(s.base[2]), s.added_cri_dam, "%"));
    put(p.Label_Db_Persent, with_bonus(num(s.base[3]), s.added_double, "%"));
}

std::string seconds_word() { return DataTableManager::Instance().GetLanguageData(250); }
std::string plus_percent(const std::string& v) { return "+" + v + "%"; }

template <class Sums>
std::string fire_rate_text(const Sums& s) {
    return s.fire_rate_bonus != 0 ? number_text(s.fire_rate_base) + "(+" + num(s.fire_rate_bonus) + "[-]%)"
                                  : number_text(s.fire_rate_base);
}

// The loot, upgrade, enemy, friend and robot lines, alike on both stat panels but for their sums.
template <class Panel, class Sums>
void loot_and_allies(Panel& p, const Sums& s) {
    // The fields are filled first because the labels below read them and not s. A value of 0 still
    // gets its line, as a red "+0%" or the like.
    p.item = s.item;
    p.gold = s.gold;
    p.exp = s.exp;
    p.chest = s.chest;
    p.enchant_weapon = s.enchant_weapon;
    p.e_movespeed_down = s.e_movespeed_down;
    p.f_damage = s.f_damage;
    p.f_ammo = s.f_ammo;
    p.r_damage = s.r_damage;
    p.r_firerate = s.r_firerate;
    put_bonus(p.Label_Item_Drop, plus_percent(num(p.item)), p.item != 0);
    put_bonus(p.Label_Get_Gold, plus_percent(num(p.gold)), p.gold != 0);
    put_bonus(p.Label_Get_Exp, plus_percent(num(p.exp)), p.exp != 0);
    put_bonus(p.Label_Chest, plus_percent(num(p.chest)), p.chest != 0);
    put_bonus(p.Label_Enchance, plus_percent(number_text(p.enchant_weapon)), p.enchant_weapon != 0);
    put_bonus(p.Label_e_movespeed_down, fmt::format("-{}%", number_text(p.e_movespeed_down)),
              p.e_movespeed_down != 0);
    put_bonus(p.Label_F_Damage, plus_percent(number_text(p.f_damage)), p.f_damage != 0);
    put_bonus(p.Label_F_Bullet, fmt::format("+{}", num(p.f_ammo)), p.f_ammo != 0);
    put_bonus(p.Label_R_Damage, plus_percent(number_text(p.r_damage)), p.r_damage != 0);
    put_bonus(p.Label_R_Firerate, plus_percent(number_text(p.r_firerate)), p.r_firerate != 0);
}

}  // namespace

// ---- the hero stat panel ----

void Status_Player::start() {
    // Activations before start() draw nothing; from here on on_enable() does the redraw.
    Start_Bool = true;
    SetUI_Data();
}

void Status_Player::on_enable() {
    if (Start_Bool) SetUI_Data();
}

void Status_Player::SetUI_Data() {
    const stats::HeroSums s = stats::hero_sums();
    summary(*this, s);
    if (Bool_Detail) {
        SetUI_Detail();
    } else if (SocialManager* social = SocialManager::instance.get()) {
        // A panel with detail never posts. The score is base plus added damage, so 100 and 30 post
        // 130.
        social->RankEnd(SocialManager::kBoardAttack, s.damage());
    }
}

void Status_Player::SetUI_Detail() {
    const stats::HeroSums s = stats::hero_sums();
    put(Label_Ammo, with_bonus(num(s.ammo_base), s.ammo_bonus), &kGreen);
    put(Label_Fire_rate, fire_rate_text(s), &kGreen);
    // The base time stays unreduced here with the cut beside it as a percent, while Status_Honor
    // shows one time with the cut already taken off.
    put(Label_Reload_Time,
        s.reload_bonus != 0 ? number_text(s.reload_base) + "(-" + num(s.reload_bonus) + "%) " + seconds_word()
                            : number_text(s.reload_base) + " " + seconds_word(),
        &kGreen);
    Added_Pass_Per = s.pierce_bonus;
    // Either part turns the line green, so a gun that pierces by itself is green even with no
    // bonus.
    put_bonus(Label_Pass, with_bonus(num(s.pierce_base), s.pierce_bonus, "%"),
              s.pierce_base != 0 || s.pierce_bonus != 0);
    fense = s.fense_bonus;
    put(Label_Fense, with_bonus(num(s.fense_base), fense), fense != 0 ? &kGreen : &kGray);
    loot_and_allies(*this, s);
}

// ---- the twin panel ----

void Status_Honor::start() {
    Start_Bool = true;
    SetUI_Data();
}

void Status_Honor::on_enable() {
    if (Start_Bool) SetUI_Data();
}

void Status_Honor::SetUI_Data() {
    summary(*this, stats::honor_sums());
    if (Bool_Detail) SetUI_Detail();
}

void Status_Honor::SetUI_Detail() {
    const stats::HonorSums s = stats::honor_sums();
    ammo = s.ammo_bonus;
    firerate = float(s.fire_rate_bonus);
    reload = s.reload_time;
    pass = s.pierce_bonus;
    Added_Pass_Per = s.pierce_bonus;
    put(Label_Ammo, with_bonus(num(s.ammo_base), s.ammo_bonus), &kGreen);
    put(Label_Fire_rate, fire_rate_text(s), &kGreen);
    put(Label_Reload_Time, number_text(s.reload_time) + " " + seconds_word(), &kGreen);
    put_bonus(Label_Pass, with_bonus(num(s.pierce_base), s.pierce_bonus, "%"),
              s.pierce_base != 0 || s.pierce_bonus != 0);
    fense = s.fense_total;
    put(Label_Fense, num(fense), &kGreen);
    loot_and_allies(*this, s);
}

// ---- the player-info panel ----

void Status_Player_infor::start() {
    Start_Bool = true;
    SetUI_Data();
}

void Status_Player_infor::on_enable() {
    if (Start_Bool) SetUI_Data();
}

void Status_Player_infor::SetUI_Data() {
    SocialManager* social = SocialManager::instance.get();
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    put(Label_Name, social ? social->CheckPlayer_Name() : std::string("HUNTER"));
    const double hvirus = w ? w->Now_HVIRUS() : 0;
    put(Label_HVIRUS, num(hvirus));
    // The 0.0 makes both branches double, so the double overload of num is the one that runs.
    put(Label_Killed_Monster, num(w ? w->KILL_ENEMY : 0.0));
    put(Label_USED_GOLD, num(w ? w->USED_GOLD : 0.0));
    put(Label_USED_GEM, num(w ? w->USED_GEM : 0.0));
    SetUI_Honor();
    if (social) {
        // The board holds a 32-bit score.
        const double top = double(std::numeric_limits<int>::max());
        // The cap must come before the cast, since a double beyond the int range has no defined
        // conversion. A score of 3000000000.5 is cut to 3000000000 and then capped at 2147483647.
        social->RankEnd(SocialManager::kBoardSpending, int(std::min(std::trunc(hvirus), top)));
    }
}

void Status_Player_infor::SetUI_Honor() {
    const int tier = GetNumb_Honor_Numb();
    // An empty Need_Honor makes this -1, which the range test below turns into no flame lit. The
    // size is cast to int before the subtraction because the unsigned value would wrap.
    Now_Honor_Numb = std::min(tier, int(Need_Honor.size()) - 1);
    for (std::size_t i = 0; i < Need_Honor.size(); ++i) {
        // The flames of the listed tiers go off first, so a redraw after a tier change leaves no
        // old one lit.
        rows::show(i < OB_FLAME_ROUND.size() ? OB_FLAME_ROUND[i] : eng::Ref<eng::Object>{}, false);
        if (i < Label_Honor.size()) put(Label_Honor[i], num(Need_Honor[i]));
    }
    if (Now_Honor_Numb >= 0 && std::size_t(Now_Honor_Numb) < OB_FLAME_ROUND.size())
        rows::show(OB_FLAME_ROUND[std::size_t(Now_Honor_Numb)], true);
}

// Returns the index of the last tier whose need is met and sets the icon alphas on the way. With
// needs 0, 100 and 500 and a score of 250 it returns 1 and dims the third icon to 0.5. A score
// below the first need also returns 0, so the result alone can't tell that case from the first
// tier reached.
int Status_Player_infor::GetNumb_Honor_Numb() {
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    const double hvirus = w ? w->Now_HVIRUS() : 0;
    int reached = 0;
    for (std::size_t i = 0; i < Need_Honor.size(); ++i) {
        const bool got = hvirus >= Need_Honor[i];
        if (i < Alpha_Honor.size())
            if (ui::Image* icon = Alpha_Honor[i].get()) icon->color.a = got ? 1.0f : 0.5f;
        if (got) reached = int(i);
    }
    return reached;
}

// ---- research results ----

void ReserchResult_Script::SetUI_Data() {
    Int_Data.assign(Label_Data.size(), 0);
    for (std::size_t i = 0; i < Label_Data.size(); ++i) {
        const bool signed_line = i <= 3 || i == 6 || i == 7;
        const std::string v = std::to_string(Int_Data[i]);
        put(Label_Data[i], signed_line ? "+" + v + "%" : v + "%", Int_Data[i] != 0 ? &kYellow : &kWhite);
    }
}
