/*
 * Runs popups from opening to the step that follows closing. A filler stores the numbers it was
 * sent, paints its images and labels and, where a follow-up is needed, leaves it in the on_close
 * of the Result_Popup on its object. One static list of standing popups decides which of them
 * takes the back key and when the lobby may be let go. Timer, button and back key all end in
 * Result_Popup::DesThis, which frees the lobby, runs the follow-up and then destroys the object.
 */
#include "progression/popups/result_popups.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/gates/unlock_lv_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "progression/sheets/result_sheets.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

constexpr float kGlowAlpha = 0.25f;

// Every popup standing, in the order opened, across the worlds a process may build.
std::vector<eng::Ref<Result_Popup>>& standing() {
    static std::vector<eng::Ref<Result_Popup>> list;
    // Destroyed popups leave null references behind; dropping them on each call keeps the list to
    // live ones without any popup having to sign off.
    std::erase_if(list, [](const eng::Ref<Result_Popup>& p) { return !p; });
    return list;
}

// Dereferenced without a test, so the rules must stand before a popup is filled. Images and
// labels, by contrast, may be left out of a template.
const DataBaseScript& rules() { return *DataBaseScript::instance; }

void set_sprite(const eng::Ref<ui::Image>& image, std::string name) {
    if (auto* i = image.get()) i->sprite = std::move(name);
}

void glow(const eng::Ref<ui::Image>& image, eng::Color tint) {
    if (auto* i = image.get()) i->color = tint.with_alpha(kGlowAlpha);
}

void set_text(const eng::Ref<ui::Label>& label, std::string text) {
    if (auto* l = label.get()) l->text = std::move(text);
}

Result_Popup& popup_of(const eng::Component& c) { return c.object().need<Result_Popup>(); }

void select_tab(int tab) {
    if (auto* screen = GameScript_UI::instance.get())
        screen->object().send(GameScript_UI::selectbot_msg, tab);
}

std::string plus(int n) { return fmt::format("+{}", n); }

}  // namespace

// ---- the shared open and close ----

Result_Popup::Result_Popup() { on(DesThis_msg, &Result_Popup::DesThis); }

std::vector<Result_Popup*> Result_Popup::open_popups() {
    std::vector<Result_Popup*> out;
    // A popup that has closed but is not yet destroyed still has a live reference, so closed_ has
    // to filter it out.
    for (auto& p : standing())
        if (!p->closed_) out.push_back(p.get());
    return out;
}

void Result_Popup::start() {
    standing().push_back(this);
    // InHunting is read only here, so it must be set before start. A popup opened without a screen
    // holds nothing and later releases nothing.
    if (!InHunting) {
        if (auto* screen = GameScript_UI::instance.get()) {
            screen->UI_ACTIVE = false;
            holding_ = true;
        }
    }
    if (Wait_Time > 0) start_routine("WaitDelete", WaitDelete());
}

eng::Routine Result_Popup::WaitDelete() {
    co_await eng::Seconds(Wait_Time);
    DesThis();
}

void Result_Popup::update() {
    if (!Back_Key || closed_ || !world().service<eng::Input>().key_pressed(eng::Key::Back)) return;
    // One press closes one thing: the newest popup standing, and nothing under it.
    auto open = open_popups();
    // Popups without Back_Key count too: a newer one of that kind takes no key itself, yet it
    // still shields those under it.
    if (open.empty() || open.back() != this) return;
    GameScript_UI::Take_Back();
    DesThis();
}

void Result_Popup::release_lobby() {
    if (!holding_) return;
    // Cleared before the search, so a second call, such as on_destroy after DesThis, returns at
    // once. With A and B both holding, closing B leaves the lobby held because of A, and closing A
    // then frees it.
    holding_ = false;
    for (Result_Popup* other : open_popups())
        if (other != this && other->holding_) return;
    if (sheets::any_holding()) return;  // a result sheet under this popup keeps the lobby held
    if (auto* screen = GameScript_UI::instance.get()) screen->UI_ACTIVE = true;
}

void Result_Popup::DesThis() {
    if (closed_) return;
    // Set before the rest, so a second request to close does nothing and open_popups no longer
    // counts this one.
    closed_ = true;
    stop_routine("WaitDelete");
    if (auto* fx = EffectManager::instance.get()) fx->AudioPlay(0);
    // The lobby is free before the follow-up, which may select a tab.
    release_lobby();
    // Runs while the object still stands, because a follow-up may use the filler that set it, as
    // the level-up's does.
    if (on_close) on_close();
    object().destroy();
}

// The follow-up is not run on this path. After a normal close the lobby was already released, so
// nothing happens twice.
void Result_Popup::on_destroy() {
    // Removed by its own script or with the scene: let the lobby go all the same.
    closed_ = true;
    release_lobby();
}

// ---- accessory ----

UI_ACC_Buy::UI_ACC_Buy() { on(msg::GetNum_, &UI_ACC_Buy::GetNum_); }

void UI_ACC_Buy::GetNum_(int id) {
    Numb = id;
    popup_of(*this).on_close = [] {
        if (auto* screen = GameScript_UI::instance.get()) screen->UI_1_IN_STATE = 2;
        select_tab(GameScript_UI::Hero);
    };
    SetUI();
}

void UI_ACC_Buy::SetUI() {
    // Only the alpha changes here, so the glow keeps the colour its template gave it; the weapon
    // popups replace it with the grade's colour.
    if (auto* g = Sprite_Glow.get()) g->color.a = kGlowAlpha;
    set_sprite(Sprite_ACCESS, "acc_" + std::to_string(Numb));
    set_text(Label_Name, rules().Get_String_Accessories(Numb)[0]);
}

void UI_ACC_Buy::DesThis() { popup_of(*this).DesThis(); }

// ---- level-up ----

UI_LV_Up::UI_LV_Up() { on(msg::GetNum_Required, &UI_LV_Up::GetNum_); }

// The sender passes the level before the rise, and the new one is taken as one higher: 4 shows
// LV.4 and LV.5, and 5 is the level used for unlocks.
void UI_LV_Up::GetNum_(int level_before) {
    Numb_now = level_before;
    Numb_next = level_before + 1;
    popup_of(*this).on_close = [this, next = Numb_next] {
        Unlock_WexliEF();
        if (auto* screen = GameScript_UI::instance.get()) screen->Open_New_Lv(next);
    };
    SetUI();
}

void UI_LV_Up::SetUI() {
    set_text(Label_value, "LV." + std::to_string(Numb_now) + " ->  [99ff00]LV." + std::to_string(Numb_next));
    if (auto* line = Label_Map_All_Charge.get()) {
        const auto* levels = Unlock_Lv_Manager::instance.get();
        // Shown from the hunting level upwards, that level included, and hidden when there is no
        // level manager to ask.
        line->set_active(levels && Numb_next >= levels->LV_HUNTING_BTN);
    }
    getstring_ = rules().Get_Unlock_String_By_Level(Numb_next);
    for (std::size_t k = 0; k < getstring_.size(); ++k) set_text(Label_Unlock_Data[k], getstring_[k]);
}

void UI_LV_Up::Unlock_WexliEF() {
    const auto* levels = Unlock_Lv_Manager::instance.get();
    auto* effects = UIEF_W_Script::instance.get();
    if (!levels || !effects) return;
    // The position in this list is the number handed to UNLOCK_EF, so reordering it would play the
    // wrong effect. If LV_CRAFT_BTN is 5, reaching level 5 calls UNLOCK_EF(3).
    const int gates[] = {levels->LV_OSTREL_BTN, levels->LV_WEAPON_BTN, levels->LV_SKIN_BTN,
                         levels->LV_CRAFT_BTN,  levels->LV_BASE_BTN,   levels->LV_HUNTING_BTN,
                         levels->LV_SHOP_BTN};
    // Equality makes a gate fire only at its own level, and there is no early exit, so gates
    // sharing a level all fire.
    for (int k = 0; k < int(std::size(gates)); ++k)
        if (gates[k] == Numb_next) effects->UNLOCK_EF(k);
}

void UI_LV_Up::DesThis() { popup_of(*this).DesThis(); }

// ---- review ----

UI_Review_View::UI_Review_View() { on(review_msg, &UI_Review_View::review); }

void UI_Review_View::review() {
    if (auto* screen = GameScript_UI::instance.get()) screen->object().send(msg::toreview);
    DesThis();
}

void UI_Review_View::DesThis() { popup_of(*this).DesThis(); }

// ---- blueprint ----

UI_WP_Blueprint::UI_WP_Blueprint() { on(msg::GetNum_, &UI_WP_Blueprint::GetNum_); }

// The flag is passed on in awake because Result_Popup::start reads it to decide whether to hold
// the lobby.
void UI_WP_Blueprint::awake() { popup_of(*this).InHunting = InHunting; }

void UI_WP_Blueprint::GetNum_(int weapon) {
    Numb = weapon;
    SetUI();
}

void UI_WP_Blueprint::SetUI() {
    const auto& row = DataTableManager::Instance().refWeapons.at(Numb);
    const eng::Color tint = rules().Get_Color_Star(row.W_STAR);
    glow(Sprite_Glow, tint);
    if (auto* l = Label_Name.get()) l->color = tint;
    set_sprite(Sprite_Zombie, fmt::format("g{}", Numb));
    // The paper's picture comes from the weapon's grade, through the same lookup the blueprint
    // draws use for payment. Material 31 would give m_31_2.
    set_sprite(Sprite_BluePrint,
               "m_" + std::to_string(rules().Get_Material_Index_Blueprint_Star(row.W_STAR)) + "_2");
    set_text(Label_Name, rules().GetName_Weapons(Numb));
}

void UI_WP_Blueprint::DesThis() { popup_of(*this).DesThis(); }

// ---- dismantle ----

UI_WP_Break::UI_WP_Break() { on(msg::GetNum_Ids, &UI_WP_Break::GetNum_); }

// Expects the stone's material index, then the count; a shorter list throws.
void UI_WP_Break::GetNum_(const std::vector<int>& stone_and_count) {
    Index_ = stone_and_count.at(0);
    Numb = stone_and_count.at(1);
    popup_of(*this).on_close = [] {
        // The dismantled weapon is gone: the weapon tab opens on no selection, for the hero or the
        // friend whose sub-tab stays chosen.
        if (auto* screen = GameScript_UI::instance.get())
            if (screen->screens.weapon_unselect) screen->screens.weapon_unselect();
        select_tab(GameScript_UI::Weapon);
    };
    SetUI();
}

void UI_WP_Break::SetUI() {
    eng::log::info("dismantle gave stone {} x{}", Index_, Numb);
    // Subtracting 24 turns the stone index into the grade for the colour lookup: 25 gives 1 and 27
    // gives 3.
    glow(Sprite_Glow, rules().Get_Color_Star(Index_ - 24));
    set_sprite(Sprite_Mat, "m_" + std::to_string(Index_));
    set_text(Label_Numb, plus(Numb));
}

void UI_WP_Break::DesThis() { popup_of(*this).DesThis(); }

// ---- craft ----

UI_WP_Develop::UI_WP_Develop() { on(msg::GetNum_, &UI_WP_Develop::GetNum_); }

void UI_WP_Develop::GetNum_(int weapon) {
    Numb = weapon;
    popup_of(*this).on_close = [] { select_tab(GameScript_UI::Weapon); };
    SetUI();
}

void UI_WP_Develop::SetUI() {
    const auto& row = DataTableManager::Instance().refWeapons.at(Numb);
    const eng::Color tint = rules().Get_Color_Star(row.W_STAR);
    glow(Sprite_Glow, tint);
    set_sprite(Sprite_Zombie, fmt::format("g{}", Numb));
    set_text(Label_Name, rules().GetName_Weapons(Numb));
    if (auto* l = Label_Name.get()) l->color = tint;
}

void UI_WP_Develop::DesThis() { popup_of(*this).DesThis(); }

// ---- upgrade ----

UI_WP_Upgrade::UI_WP_Upgrade() { on(msg::GetNum_Ids, &UI_WP_Upgrade::GetNum_); }

// Expects weapon key, plus level before and plus level after. Both levels are shown as sent, with
// no step of one assumed: 12, 3, 4 shows g12 with +3 and +4.
void UI_WP_Upgrade::GetNum_(const std::vector<int>& weapon_before_after) {
    Index_ = weapon_before_after.at(0);
    Numb_now = weapon_before_after.at(1);
    Numb_next = weapon_before_after.at(2);
    popup_of(*this).on_close = [] { select_tab(GameScript_UI::Weapon); };
    SetUI();
}

void UI_WP_Upgrade::SetUI() {
    const auto& row = DataTableManager::Instance().refWeapons.at(Index_);
    set_sprite(Sprite_Wp, fmt::format("g{}", Index_));
    // The stone is not part of the message; it is looked up from the weapon's grade.
    set_sprite(Sprite_Stone, "m_" + std::to_string(rules().GetMat_Break_Weapon_Index(row.W_STAR)));
    set_text(Label_Numb_now, plus(Numb_now));
    set_text(Label_Numb_next, plus(Numb_next));
}

void UI_WP_Upgrade::DesThis() { popup_of(*this).DesThis(); }

// ---- zombie ----

UI_ZB_Develop::UI_ZB_Develop() { on(msg::GetNum_, &UI_ZB_Develop::GetNum_); }

// Sets no follow-up, so closing this popup leaves the selected tab alone.
void UI_ZB_Develop::GetNum_(int zombie) {
    Numb = zombie;
    SetUI();
}

void UI_ZB_Develop::SetUI() {
    if (auto* g = Sprite_Glow.get()) g->color.a = kGlowAlpha;
    set_sprite(Sprite_Zombie, fmt::format("z{}", Numb));
    set_text(Label_Name, DataTableManager::Instance->GetDatatext(Numb));
}

void UI_ZB_Develop::DesThis() { popup_of(*this).DesThis(); }
