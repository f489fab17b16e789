// The main screen's unlock gates, red dots, level display and the opening of newly unlocked panels.
#include <array>
#include <stdexcept>
#include <string>

#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/timers/lv_manager.hpp"
#include "lobby/gates/unlock_lv_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "ui/bar.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"

namespace {

using UI = GameScript_UI;

// Objects already in the wanted state are left alone, so a repeated refresh makes no needless
// set_active calls. Empty references are skipped, which lets a scene leave out parts of the
// screen.
void show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.get(); p && p->active_self() != on) p->set_active(on);
}
void show_all(const UI::Members& dots, bool on) {
    for (const auto& d : dots) show(d, on);
}

// What the dots and the level read of the wallet; without a lobby wallet (tests of the screen
// alone), the record's copies.
struct WalletView {
    // The ticket order is fixed: Check_Red_Icon pairs each entry by index with a required level
    // and a dot.
    int lv, exp, sp;
    std::array<int, 4> tickets;  // hunting, boss raid, base defense, event
};
// Takes a copy on each call, so a caller works with one consistent set of values but must call
// again after a change.
WalletView wallet() {
    if (const GameScript_QVN* q = GameScript_QVN::instance.get())
        return {
            q->LV, q->EXP, q->SP, {q->OCCUPATION_TICKET, q->RAIDTICKET, q->DEFENSE_TICKET, q->EVENT_TICKET}};
    const auto& r = core::record();
    return {
        r.playerLevel, r.playerExp, r.sp, {r.OccupationTicket, r.RaidTicket, r.DefenseTicket, r.EventTicket}};
}

// Without the unlock levels no gate can be decided, so a missing manager is an error here, not a
// default.
const Unlock_Lv_Manager& levels() {
    if (const Unlock_Lv_Manager* m = Unlock_Lv_Manager::instance.get()) return *m;
    throw std::runtime_error("the lobby has no unlock levels");
}
const DataBaseScript& rules() {
    if (const DataBaseScript* r = DataBaseScript::instance.get()) return *r;
    throw std::runtime_error("the rules are not loaded");
}

// Button and lock picture change together, so a closed entry shows its lock and takes no press.
// Either may be missing.
void gate(const eng::Ref<ui::Button>& touch, const eng::Ref<eng::Object>& lock, bool open) {
    if (ui::Button* b = touch.get()) b->set_interactable(open);
    show(lock, !open);
}

}  // namespace

// A gate opens on reaching its level: one set to 5 is closed at 4 and open at 5. Each index covers
// a bottom button and a tab, which have levels of their own.
void GameScript_UI::Check_Btn_Unlock() {
    const Unlock_Lv_Manager& lv = levels();
    const int L = core::record().playerLevel;
    for (int n = 0; n < kGatedTabs; ++n) {
        gate(BTN_BOT_COLLIDER[std::size_t(n)], BTN_BOT_LOCKIMG[std::size_t(n)], lv.Bottom_Level(n) <= L);
        gate(BTN_TAP_COLLIDER[std::size_t(n)], BTN_TAP_LOCKIMG[std::size_t(n)], lv.Tab_Level(n) <= L);
    }
    // This only ever shows the object; hiding it is left to Check_Red_Icon, which does so before
    // calling here.
    if (lv.LV_SHOP_BTN <= L) show(UI_UNLOCK_BTN_SHOP_GEM, true);
}

// Works in two passes: everything is put out first, then each rule lights its own dots again. A
// new dot that is only lit on a condition belongs in the first pass too, or it would stay lit once
// its reason is gone.
void GameScript_UI::Check_Red_Icon() {
    const auto& r = core::record();
    const DataBaseScript& db = rules();
    const Unlock_Lv_Manager& lv = levels();
    const WalletView w = wallet();

    for (const Members* dots :
         {&RedIcon_0_Ability_Sp, &RedIcon_0_Skill_In, &RedIcon_3_Craft_Weapon, &RedIcon_0_Zombie_In,
          &RedIcon_4_Shop_Skin, &RedIcon_4_Shop_blueprint, &RedIcon_7_Book_Weapon, &RedIcon_7_Book_Zombie,
          &RedIcon_7_Book_Skin, &RedIcon_3_Base_Mercenary, &RedIcon_5_Hunting_1, &RedIcon_5_Hunting_1_2_3_4})
        show_all(*dots, false);
    show(RedIcon_0_Skill, false);
    show(RedIcon_0_Skill_btn, false);
    show(BTN_SKIN_BUY_TICKET, false);
    show(UI_UNLOCK_BTN_SHOP_GEM, false);

    if (w.sp > 0) show_all(RedIcon_0_Ability_Sp, true);

    bool skill = false;
    for (int i = 0; i < 4; ++i) {
        // A skill earns a dot when the rules say it can be unlocked and the record says it has not
        // been.
        if (r.Skill_Unlock.at(std::size_t(i)) || !db.Get_Unlock_Skill(i)) continue;
        skill = true;
        // The list may hold fewer than four dots; the summary dots below still light for a skill
        // without one of its own.
        if (std::size_t(i) < RedIcon_0_Skill_In.size()) show(RedIcon_0_Skill_In[std::size_t(i)], true);
    }
    show(RedIcon_0_Skill, skill);
    show(RedIcon_0_Skill_btn, skill);

    // Keys 1..MAX_WEAPON_INDEX - 1: the last key has no craft.
    for (int k = 1; k < db.MAX_WEAPON_INDEX; ++k)
        if (db.Check_Weapon_Craft(k) && !r.Weapon_Book.at(std::size_t(k)) &&
            r.Unlock_Weapon.at(std::size_t(k))) {
            show_all(RedIcon_3_Craft_Weapon, true);
            break;
        }

    show_all(RedIcon_0_Zombie_In, db.Check_Zombie_Unlock_Red());
    show_all(RedIcon_7_Book_Zombie, db.Check_Zombie_Book_Red());
    show_all(RedIcon_7_Book_Skin, db.Check_Skin_Book_Red());
    show_all(RedIcon_7_Book_Weapon, db.Check_Weapon_Book_Red());
    show_all(RedIcon_3_Base_Mercenary, db.Check_Base_Mercenary_Red());

    // Same order as WalletView's tickets: hunting, boss raid, base defense, event.
    const std::array<int, 4> gate_lv{lv.LV_HUNTING_BTN, lv.LV_HUNTING_2_TAP_BOSS,
                                     lv.LV_HUNTING_3_TAP_BASEDEFENSE, lv.LV_HUNTING_4_TAP_EVENT};
    bool hunting = false;
    for (std::size_t k = 0; k < 4; ++k) {
        // Both a ticket and the level are needed. With tickets {0, 2, 1, 0}, level 12 and gates
        // {5, 10, 15, 20}, only the second dot lights, and the summary dot with it.
        const bool on = w.tickets[k] > 0 && w.lv >= gate_lv[k];
        hunting = hunting || on;
        if (on && k < RedIcon_5_Hunting_1_2_3_4.size()) show(RedIcon_5_Hunting_1_2_3_4[k], true);
    }
    show_all(RedIcon_5_Hunting_1, hunting);

    if (r.Skin_Ticket > 0) {
        show_all(RedIcon_4_Shop_Skin, true);
        show(BTN_SKIN_BUY_TICKET, true);
    }
    show_all(RedIcon_4_Shop_blueprint, db.Check_Shop_Blueprint_Red());

    // Has to follow the clearing above, which hid the gem shop's object; this shows it again if
    // the level allows.
    Check_Btn_Unlock();
}

// Now_Lv is stored first because the experience needed depends on it. The label, the bar and
// View_Exp all come from the one fraction Float_Exp.
void GameScript_UI::SetUI_Lv() {
    const WalletView w = wallet();
    Now_Lv = w.lv;
    Now_Exp = w.exp;
    Need_Exp = LV_Manager::Need_Exp(Now_Lv);
    // The casts keep the fraction: 30 of 120 gives 0.25, where whole-number division would give 0.
    Float_Exp = float(Now_Exp) / float(Need_Exp);
    const DataBaseScript& db = rules();
    View_Exp = db.View_Persent_Exp(Float_Exp);
    if (ui::Label* l = Label_LV.get()) l->text = "LV." + std::to_string(Now_Lv);
    if (ui::Label* l = Label_Exp.get()) l->text = db.View_Persent_Exp_String(Float_Exp) + "%";
    if (ui::Bar* b = Bar_Exp.get()) b->set_value(Float_Exp);
}

// Turns a level just reached into the panel it unlocked. The first match wins, so if two features
// share a level the earlier branch decides; a level that unlocks nothing changes nothing. Each
// branch sets its sub-panel numbers before selectbot, so the choice is in place when the main
// panel is selected.
void GameScript_UI::Open_New_Lv(int lv) {
    const Unlock_Lv_Manager& m = levels();
    if (lv == m.LV_OSTREL_BTN) {
        selectbot(Hero);
    } else if (lv == m.LV_ZOMBIEATTRACT_TAP) {
        UI_4_IN_STATE = 2;
        selectbot(Base);
    } else if (lv == m.LV_SHOP_BTN) {
        UI_5_4_IN_STATE = 0;
        selectbot(Shop);
    } else if (lv == m.LV_HUNTING_BTN || lv == m.LV_HUNTING_2_TAP_BOSS ||
               lv == m.LV_HUNTING_3_TAP_BASEDEFENSE || lv == m.LV_HUNTING_4_TAP_EVENT) {
        // Picks the tab in the order of the four hunting levels, 0 to 3; the last case needs no
        // test because the branch has already matched one of them.
        UI_6_IN_STATE = lv == m.LV_HUNTING_BTN                 ? 0
                        : lv == m.LV_HUNTING_2_TAP_BOSS        ? 1
                        : lv == m.LV_HUNTING_3_TAP_BASEDEFENSE ? 2
                                                               : 3;
        selectbot(Hunting);
    } else if (lv == m.LV_FRIEND_1 || lv == m.LV_FRIEND_2) {
        UI_4_IN_STATE = 0;
        UI_4_1_IN_STATE = 0;
        selectbot(Base);
    } else if (lv == m.LV_ROBOT_1 || lv == m.LV_ROBOT_2 || lv == m.LV_ROBOT_3 || lv == m.LV_ROBOT_4) {
        UI_4_IN_STATE = 0;
        UI_4_1_IN_STATE = 1;
        selectbot(Base);
    } else {
        const std::array<int, 4> skills{m.LV_SKILL_1, m.LV_SKILL_2, m.LV_SKILL_3, m.LV_SKILL_4};
        // The skill's position becomes the inner page: reaching LV_SKILL_3 sets UI_1_2_IN_STATE to
        // 2.
        for (int s = 0; s < 4; ++s)
            if (lv == skills[std::size_t(s)]) {
                UI_1_IN_STATE = 1;
                UI_1_2_IN_STATE = s;
                selectbot(Hero);
                return;
            }
    }
}
