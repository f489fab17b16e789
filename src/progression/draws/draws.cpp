/*
 * Spends gems, gold or blueprint papers on random rewards and stores the outcome in the player
 * record. A message calls a handler, the handler tests the price against the wallet, and shared
 * helpers do the rolling and the record writes. Wallet, rules and record are reached through
 * global access, so they must stand before a draw runs. Paper and blueprint draws pay first and
 * roll after, while accessory draws roll first, since a family already at its limit must cost
 * nothing.
 */
#include "progression/draws/draws.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/hero/player_hero_lobby.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/sheets/result_sheets.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

constexpr float kShortAlpha = 0.3f;  // a draw button the papers held cannot pay for

// A missing wallet or rule set stops the draw with an exception, unlike a missing screen, hero or
// effect manager, which is simply skipped.
GameScript_QVN& wallet() {
    if (!GameScript_QVN::instance) throw std::runtime_error("draws need the lobby's wallet");
    return *GameScript_QVN::instance;
}
DataBaseScript& rules() {
    if (!DataBaseScript::instance) throw std::runtime_error("draws need the rules");
    return *DataBaseScript::instance;
}
void close_panel() {
    if (auto* screen = GameScript_UI::instance.get()) screen->toclose();
}
// Grades count from 1 to kGrades, so 0 and 6 both throw. The blueprint handlers call this before
// they touch the wallet, so a bad grade costs nothing.
int check_grade(int g) {
    if (g < 1 || g > GameScript_UI_Blueprint::kGrades)
        throw std::out_of_range("no blueprint draw of grade " + std::to_string(g));
    return g;
}
int paper_of(int grade) { return rules().Get_Material_Index_Blueprint_Star(grade); }

struct Blueprint_Result {
    int great = 0, weapon = 0, duplicate = 0;
};

// One blueprint roll of grade g, written to the record before the next is rolled: a weapon that
// is already open gives back one paper of the result's grade.
Blueprint_Result roll_blueprint(int g) {
    const auto [great, star] = rules().Get_Star_Draw_Blueprint(g);
    Blueprint_Result r{great, rules().Get_Blueprint_Draw_End_by_rare(star), 0};
    // A reference into the record, so setting it below opens the weapon at once. If a ten-draw
    // rolls the same closed weapon twice, the first roll opens it and the second counts as a
    // duplicate.
    auto& unlocked = core::record().Unlock_Weapon.at(std::size_t(r.weapon));
    if (unlocked) {
        // The paper given back follows star, the grade rolled, and not g, the grade paid for.
        wallet().Plus_Material(paper_of(star), 1);
        r.duplicate = 1;
    } else {
        unlocked = true;
    }
    return r;
}

}  // namespace

// ---- white papers and blueprints ----

GameScript_UI_Blueprint::GameScript_UI_Blueprint() {
    on(buy_whitepaper_msg, &GameScript_UI_Blueprint::buy_whitepaper);
    on(buy_whitepaper_10x_msg, &GameScript_UI_Blueprint::buy_whitepaper_10x);
    on(buy_blueprint_msg, &GameScript_UI_Blueprint::buy_blueprint);
    on(buy_blueprint_10x_msg, &GameScript_UI_Blueprint::buy_blueprint_10x);
}

void GameScript_UI_Blueprint::awake() { instance = this; }

// Painting reads the wallet and the rules, so both need their instance set before this component
// starts.
void GameScript_UI_Blueprint::start() { Check_UI_Btn_Blueprint(); }

void GameScript_UI_Blueprint::Check_UI_Btn_Blueprint() {
    // Writes the price, then the papers held in brackets: price 10 with 7 held reads 10 (7) and
    // dims the button, while 10 held gives full alpha. Dimming is only a look; the handlers test
    // the price again.
    auto paint = [](eng::Ref<ui::Label>& label, eng::Ref<ui::Image>& button, int price, int held) {
        if (label) label->text = std::to_string(price) + " (" + std::to_string(held) + ")";
        if (button) button->color.a = held < price ? kShortAlpha : 1.f;
    };
    for (std::size_t i = 0; i < std::size_t(kGrades); ++i) {
        mat_index[i] = paper_of(int(i) + 1);
        mat_numb[i] = wallet().Now_Material(mat_index[i]);
        paint(Label_Buy_Blueprint[i], Sprite_Btn_Buy_Blueprint[i], buy_one_price, mat_numb[i]);
        paint(Label_Buy_Blueprint_10x[i], Sprite_Btn_Buy_Blueprint_10x[i], buy_ten_price, mat_numb[i]);
        if (Label_Held[i]) Label_Held[i]->text = std::to_string(mat_numb[i]);
    }
}

void GameScript_UI_Blueprint::buy_whitepaper() {
    auto& qvn = wallet();
    // Prices start at 0 in the class, so the first test keeps a price that was never set from
    // giving free draws.
    if (buy_price_white_paper <= 0 || qvn.GEM < buy_price_white_paper) return;
    qvn.Minus_Gem(buy_price_white_paper);
    const int grade = rules().Get_Star_Draw_W_Paper();
    qvn.Plus_Material(paper_of(grade), 1);
    // Price and reward are saved together before the panel and the sheet are touched, so trouble
    // in showing the result comes after the save.
    qvn.PlayerData_Save();
    close_panel();
    eng::Object& sheet = sheets::open(OB_BP_BUY);
    sheet.send(msg::Set_W_Paper_by_star, grade);
    if (grade > 2) sheet.send(msg::Great_On);
}

void GameScript_UI_Blueprint::buy_whitepaper_10x() {
    auto& qvn = wallet();
    if (buy_price_white_paper_10x <= 0 || qvn.GEM < buy_price_white_paper_10x) return;
    qvn.Minus_Gem(buy_price_white_paper_10x);
    std::vector<int> grades(10);
    for (int& g : grades) {
        // Each roll keeps its slot, so the sheet receives the ten grades in the order rolled,
        // repeats included.
        g = rules().Get_Star_Draw_W_Paper();
        qvn.Plus_Material(paper_of(g), 1);
    }
    qvn.PlayerData_Save();
    close_panel();
    sheets::open(OB_BP_BUY_10X).send(msg::GETDATA_STAR, grades);
}

void GameScript_UI_Blueprint::buy_blueprint(int starnumb_) {
    const int g = check_grade(starnumb_);
    auto& qvn = wallet();
    const int paper = paper_of(g);
    if (buy_one_price <= 0 || qvn.Now_Material(paper) < buy_one_price) return;
    qvn.Minus_Material(paper, buy_one_price);
    const Blueprint_Result r = roll_blueprint(g);
    qvn.PlayerData_Save();
    close_panel();
    eng::Object& sheet = sheets::open(OB_BP_BUY);
    // The list is positional: the duplicate flag, then the weapon key. The pair 1, 12 means weapon
    // 12 was already open.
    sheet.send(msg::SetWeapon_Blueprint, std::vector<int>{r.duplicate, r.weapon});
    if (r.great == 1) sheet.send(msg::Great_On);
}

void GameScript_UI_Blueprint::buy_blueprint_10x(int starnumb_) {
    const int g = check_grade(starnumb_);
    auto& qvn = wallet();
    const int paper = paper_of(g);
    if (buy_ten_price <= 0 || qvn.Now_Material(paper) < buy_ten_price) return;
    // All ten rolls are paid for at once, so papers given back by duplicates count only towards
    // later draws.
    qvn.Minus_Material(paper, buy_ten_price);
    for (std::size_t i = 0; i < 10; ++i) {
        const Blueprint_Result r = roll_blueprint(g);
        // Holds 1 for a weapon that was already open and 0 for one this roll opened. A closed
        // weapon rolled at slots 2 and 6 leaves 0 in slot 2 and 1 in slot 6.
        First_on[i] = r.duplicate;
        Bp_Index[i] = r.weapon;
        Great_On[i] = r.great;
        eng::log::info("INDEX : {}", r.weapon);
    }
    qvn.PlayerData_Save();
    close_panel();
    eng::Object& sheet = sheets::open(OB_BP_BUY_10X);
    sheet.send(msg::GETDATA_FIRST_ON, std::vector<int>(First_on.begin(), First_on.end()));
    sheet.send(msg::GETDATA_BP_INDEX, std::vector<int>(Bp_Index.begin(), Bp_Index.end()));
    sheet.send(msg::GETDATA_GREAT_ON, std::vector<int>(Great_On.begin(), Great_On.end()));
}

// ---- accessories ----

namespace {

// Covers the ids from first to first + count - 1: first 50 with count 20 ends at 69, just below
// the family that starts at 70. A larger count would run into that family.
struct Family {
    int first, count, max_lv;
};

// A member below its limit: the rules' draw, or, when that gave one at its limit (it falls back to
// the first member after too many misses), the first member still below it; 0 when all are at it.
template <class Draw>
int draw_below_limit(const Family& f, Draw draw) {
    const auto& levels = core::record().Accessories_Lv;
    const int id = draw();
    // The range test comes first, so an id outside the family is never used as an index. With ids
    // 50 to 52 at levels 10, 10, 4 and a limit of 10, a draw of 50 fails here and the loop returns
    // 52.
    if (id >= f.first && id < f.first + f.count && levels.at(std::size_t(id)) < f.max_lv) return id;
    for (int k = f.first; k < f.first + f.count; ++k)
        if (levels.at(std::size_t(k)) < f.max_lv) return k;
    return 0;
}

// What every accessory family does once its draw is paid for: raise the level, save, refresh the
// hero, show the popup, close the panel and copy the record to the cloud.
void grant_accessory(int id) {
    // Callers take the price just before calling, so the one save below covers both the payment
    // and the new level.
    core::record().Accessories_Lv.at(std::size_t(id)) += 1;
    wallet().PlayerData_Save();
    if (auto* hero = Player_Hero_Lobby::instance.get()) {
        hero->SetPlayerData();
        hero->Ult_Setting();
    }
    if (auto* fx = EffectManager::instance.get(); fx && fx->SystemMessageOb_Get_Access)
        fx->Popup(fx->SystemMessageOb_Get_Access).send(msg::GetNum_, id);
    close_panel();
    if (auto* data = DataManager::instance.get()) data->SaveData_Cloud();
}

}  // namespace

GameScript_Accessories::GameScript_Accessories() {
    on(buy_access_msg, &GameScript_Accessories::buy_access);
    on(buy_access_manual_msg, &GameScript_Accessories::buy_access_manual);
    on(buy_access_soulstone_msg, &GameScript_Accessories::buy_access_soulstone);
}

void GameScript_Accessories::awake() { instance = this; }

void GameScript_Accessories::buy_access() {
    auto& qvn = wallet();
    auto& db = rules();
    if (qvn.GEM < kAccessoryGems) return;
    const int id = draw_below_limit({1, db.MAX_ACCESSORIES_NUMB, db.MAX_ACCESSORIES_LV},
                                    [&] { return db.Draw_Accessories(); });
    // No family contains id 0, so it can stand for nothing left to raise. Leaving here keeps the
    // wallet as it was.
    if (id == 0) return;
    qvn.GEM -= kAccessoryGems;
    qvn.USED_GEM += kAccessoryGems;
    qvn.HVIRUS += kAccessoryHvirus;
    grant_accessory(id);
}

void GameScript_Accessories::buy_access_manual() {
    auto& qvn = wallet();
    auto& db = rules();
    if (qvn.GOLD < kJewelGold) return;
    const int id = draw_below_limit({50, db.MAX_ACCESSORIES_NUMB_JEWEL, db.MAX_ACCESSORIES_LV_JEWEL},
                                    [&] { return db.Draw_Accessories_Jewel(); });
    if (id == 0) return;
    qvn.GOLD -= kJewelGold;
    qvn.USED_GOLD += kJewelGold;
    qvn.HVIRUS += kJewelHvirus;
    grant_accessory(id);
}

void GameScript_Accessories::buy_access_soulstone() {
    auto& qvn = wallet();
    auto& db = rules();
    if (qvn.GOLD_ADDED < kSoulstoneGoldAdded) return;
    const int id = draw_below_limit({70, db.MAX_ACCESSORIES_NUMB_SOULSTONE, db.MAX_ACCESSORIES_LV_SOULSTONE},
                                    [&] { return db.Draw_Accessories_Soulstone(); });
    if (id == 0) return;
    qvn.GOLD_ADDED -= kSoulstoneGoldAdded;
    // Spent GOLD_ADDED is counted in the same USED_GOLD total as the jewel draw's GOLD.
    qvn.USED_GOLD += kSoulstoneGoldAdded;
    grant_accessory(id);
}
