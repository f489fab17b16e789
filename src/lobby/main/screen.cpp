// The main screen: overlays, panels, sub-tabs, the back key and the start-up presentation.
#include <algorithm>

#include "battle/hero/player_hero_lobby.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/material/game_script_material.hpp"
#include "lobby/options/game_option.hpp"
#include "services/ads/ads.hpp"
#include "ui/button.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

using UI = GameScript_UI;

// An unassigned reference is skipped, and set_active is called only on a real change, so redrawing
// an unchanged object costs nothing.
void show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.get(); p && p->active_self() != on) p->set_active(on);
}

// Zombie-attract cells always listed, bought or not.
constexpr std::array<int, 3> kZombieCellsShown{1, 14, 29};
constexpr int kStagesPerPage = 5;
constexpr int kBaseDefenseHighStart = 1000;

}  // namespace

// One row ties a selector's message name to its members, button backgrounds and state. The
// constructor binds from this table and SetUI_1 draws from it, so a new sub-tab group needs a row
// here to be both clickable and visible. The rows hold member pointers, not objects, so one static
// table serves whichever screen is alive.
const std::vector<UI::Group>& GameScript_UI::groups() {
    // In the order the redraw walks them.
    static const std::vector<Group> all{
        {"SelectInven_1_in", &UI::UI_1_IN, &UI::UI_1_IN_Sprite, &UI::UI_1_IN_STATE},
        {"SelectInven_1_1_in", &UI::UI_1_1_IN, &UI::UI_1_1_IN_Sprite, &UI::UI_1_1_IN_STATE},
        {"SelectInven_1_2_in", &UI::UI_1_2_IN, &UI::UI_1_2_IN_Sprite, &UI::UI_1_2_IN_STATE},
        {"SelectInven_1_3_in", &UI::UI_1_3_IN, &UI::UI_1_3_IN_Sprite, &UI::UI_1_3_IN_STATE},
        {"SelectInven_1_4_in", &UI::UI_1_4_IN, &UI::UI_1_4_IN_Sprite, &UI::UI_1_4_IN_STATE},
        {"SelectInven_2_in", &UI::UI_2_IN, &UI::UI_2_IN_Sprite, &UI::UI_2_IN_STATE},
        {"SelectInven_3_in", &UI::UI_3_IN, &UI::UI_3_IN_Sprite, &UI::UI_3_IN_STATE},
        {"SelectInven_3_1_in", &UI::UI_3_1_IN, &UI::UI_3_1_IN_Sprite, &UI::UI_3_1_IN_STATE},
        {"SelectInven_3_1_2_in", &UI::UI_3_1_2_IN, &UI::UI_3_1_2_IN_Sprite, &UI::UI_3_1_2_IN_STATE},
        {"SelectInven_3_1_2_1_in", &UI::UI_3_1_2_1_IN, &UI::UI_3_1_2_1_IN_Sprite, &UI::UI_3_1_2_1_IN_STATE},
        {"SelectInven_4_in", &UI::UI_4_IN, &UI::UI_4_IN_Sprite, &UI::UI_4_IN_STATE},
        {"SelectInven_4_1_in", &UI::UI_4_1_IN, &UI::UI_4_1_IN_Sprite, &UI::UI_4_1_IN_STATE},
        {"SelectInven_4_2_in", &UI::UI_4_2_IN, &UI::UI_4_2_IN_Sprite, &UI::UI_4_2_IN_STATE},
        {"SelectInven_4_3_in", &UI::UI_4_3_IN, &UI::UI_4_3_IN_Sprite, &UI::UI_4_3_IN_STATE},
        {"SelectInven_5_in", &UI::UI_5_IN, &UI::UI_5_IN_Sprite, &UI::UI_5_IN_STATE},
        {"SelectInven_5_1_in", &UI::UI_5_1_IN, &UI::UI_5_1_IN_Sprite, &UI::UI_5_1_IN_STATE},
        {"SelectInven_5_4_in", &UI::UI_5_4_IN, &UI::UI_5_4_IN_Sprite, &UI::UI_5_4_IN_STATE},
        {"SelectInven_6_in", &UI::UI_6_IN, &UI::UI_6_IN_Sprite, &UI::UI_6_IN_STATE},
        {"SelectInven_6_1_in", &UI::UI_6_1_IN, &UI::UI_6_1_IN_Sprite, &UI::UI_6_1_IN_STATE},
        {"SelectInven_7_in", &UI::UI_7_IN, &UI::UI_7_IN_Sprite, &UI::UI_7_IN_STATE},
        {"SelectInven_8_in", &UI::UI_8_IN, &UI::UI_8_IN_Sprite, &UI::UI_8_IN_STATE},
        {"SelectInven_9_in", &UI::UI_9_IN, &UI::UI_9_IN_Sprite, &UI::UI_9_IN_STATE},
        {"SelectInven_10_in", &UI::UI_10_IN, &UI::UI_10_IN_Sprite, &UI::UI_10_IN_STATE},
        {"SelectInven_10_2_in", &UI::UI_10_2_IN, &UI::UI_10_2_IN_Sprite, &UI::UI_10_2_IN_STATE},
    };
    return all;
}

// Binds button messages to methods by name: the fixed ones first, then one handler for each row of
// groups().
GameScript_UI::GameScript_UI() {
    on(selectbot_msg, &UI::selectbot);
    on(toopen_msg, &UI::toopen);
    on(toclose_msg, &UI::toclose);
    on(tox_msg, &UI::tox);
    on(msg::mat_btn, &UI::mat_btn);
    on(SelectInven_2_break_on_msg, &UI::SelectInven_2_break_on);
    on(SelectInven_2_Upgrade_on_msg, &UI::SelectInven_2_Upgrade_on);
    on(SelectInven_2_ChangeSp_on_msg, &UI::SelectInven_2_ChangeSp_on);
    on(SelectInven_2_break_close_msg, &UI::SelectInven_2_break_close);
    // The selectors with more to do than the common behaviour are bound to their own methods.
    using Sel = void (UI::*)(int);
    // The names here must match the selector strings in groups() exactly. A method missing from
    // this list is not called by its button: the button gets plain select() instead, and the extra
    // work is lost.
    static const std::vector<std::pair<const char*, Sel>> special{
        {"SelectInven_1_in", &UI::SelectInven_1_in},
        {"SelectInven_2_in", &UI::SelectInven_2_in},
        {"SelectInven_3_in", &UI::SelectInven_3_in},
        {"SelectInven_3_1_2_in", &UI::SelectInven_3_1_2_in},
        {"SelectInven_3_1_2_1_in", &UI::SelectInven_3_1_2_1_in},
    };
    for (const Group& g : groups()) {
        Sel f = nullptr;
        // Compares the text of the names, as two equal literals need not share an address.
        for (const auto& [name, s] : special)
            if (std::string_view(name) == g.selector) f = s;
        if (f)
            on(eng::Message<int>{g.selector}, [this, f](int n) { (this->*f)(n); });
        else
            on(eng::Message<int>{g.selector}, [this, state = g.state](int n) { select(this->*state, n); });
    }
}

void GameScript_UI::awake() {
    instance = this;
    STATE_MAT_SELECT = 0;
    // The scene is built with every panel and overlay switched on, and the frame that builds it is
    // drawn before any start: hide them now, or that frame draws (and rasterises) all of them.
    SetUI_1();
}

// A newer screen may already have taken over instance; only this object's own claim is dropped.
void GameScript_UI::on_destroy() {
    if (instance.get() == this) instance.reset();
}

// Puts the screen into its opening state. The states and the stage page are settled before
// SetUI_1, because the redraw only reads them. Group 8 moves here from page 0, which awake drew,
// to page 2.
void GameScript_UI::start() {
    show(UI_BLACK_FIRST, true);
    UI_0_STATE = Normal;
    UI_1_STATE_BOOL = false;
    UI_1_STATE = 0;
    UI_5_IN_STATE = 3;
    UI_4_IN_STATE = 2;
    UI_8_IN_STATE = 2;
    Craft_Selected_Weapon_Number = 1;
    Set_Occupation_Stage();
    SetUI_1();
    SetUI_Skill_On_Off();
    SetUI_Lv();
    Check_Red_Icon();
    SetUI_Once();
    Check_Review();
    // The lobby was reloaded to speak a newly chosen language: back to the options it was chosen in.
    if (auto& prefs = core::prefs(); prefs.get_int(options::kReopenOptions) != 0) {
        // Cleared before the panel opens, so the jump happens once and the next load of the lobby
        // starts with no panel open.
        prefs.set_int(options::kReopenOptions, 0);
        selectbot(Option);
    }
}

void GameScript_UI::update() {
    if (world().service<eng::Input>().key_pressed(eng::Key::Back)) Back_Key();
}

// Notes the current frame number, which Back_Key compares with its own. The mark holds for that
// one frame and needs no clearing; it has to be made before Back_Key runs in the frame.
void GameScript_UI::Take_Back() {
    if (eng::World* w = eng::World::current_or_null()) back_taken_frame_ = w->time().frame;
}

// Undoes one layer per press: an overlay that may be dismissed, then a weapon dialog, then the
// open panel. With nothing left to close it raises the exit prompt. It does nothing while a popup
// holds UI_ACTIVE false or when the key was already taken this frame.
void GameScript_UI::Back_Key() {
    if (!UI_ACTIVE || back_taken_frame_ == world().time().frame) return;
    // An interstitial over the lobby takes the back key for itself.
    if (world().find_component<ads::InterstitialScreen>()) return;
    switch (UI_0_STATE) {
        // Back on the exit prompt dismisses it, so two presses on the bare lobby open the prompt
        // and close it again.
        case Reward_Video:
        case Exit:
            UI_0_STATE = Normal;
            SetUI_1();
            break;
        case Normal:
            // The weapon panel's upgrade, special-option and dismantle dialogs sit on top of the
            // panel: back closes the dialog first, the panel on the next press.
            if (UI_1_STATE_BOOL && UI_1_STATE == Weapon && UI_2_IN_STATE_BREAK != 0) {
                SelectInven_2_break_close();
            } else if (UI_1_STATE_BOOL) {
                toclose();
            } else {
                UI_0_STATE = Exit;
                SetUI_1();
            }
            break;
        default:
            break;  // tutorial, waiting, confirmations and the drone's reward stay
    }
}

// Stores the pick before anything redraws, so that whatever reads STATE_MAT_SELECT on the way sees
// m. The open panel's rows are refreshed first, then the material box is filled and shown.
void GameScript_UI::mat_btn(int m) {
    STATE_MAT_SELECT = m;
    UI_ONOFF();
    if (auto* panel = lobby::GameScript_Material::instance.get()) panel->SetUI_Material_Select();
    click();
}

// Without an effect manager the click is simply silent.
void GameScript_UI::click() {
    if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

// Redraws everything from the state fields and changes none of them, so it can be called at any
// time and repeated freely. It plays no sound; callers that answer a button add click()
// themselves.
void GameScript_UI::SetUI_1() {
    const std::array<const eng::Ref<eng::Object>*, kOverlays> overlays{
        &UI_0_NORMAL,     &UI_1_TUTORIAL,   &UI_2_EXIT,   &UI_3_LOADING,
        &UI_4_SAVE_CHECK, &UI_5_LOAD_CHECK, &UI_6_REWARD, &UI_7_REWARD_Video};
    // Exactly one overlay is on for states 0..7. Any other value leaves the overlays as they
    // stand.
    if (UI_0_STATE >= 0 && UI_0_STATE < kOverlays)
        for (int i = 0; i < kOverlays; ++i) show(*overlays[std::size_t(i)], i == UI_0_STATE);

    // These two are opposites: the first is the idle view, the second the frame around an open
    // panel.
    show(UI_ON_OFF[0], !UI_1_STATE_BOOL);
    show(UI_ON_OFF[1], UI_1_STATE_BOOL);

    // All panels go off before the chosen one comes on, so a panel that is already open is
    // switched off and on again by each redraw. Anything inside it that reacts to being enabled
    // runs again.
    for (int i = 0; i < kPanels; ++i) {
        show(UI_1[std::size_t(i)], false);
        if (ui::Image* b = UI_1_Sprite[std::size_t(i)].get()) {
            b->sprite = "list_on_b";
            b->color = eng::colors::white;
        }
    }
    // The chosen button gets list_off_b tinted green, while the others keep list_on_b in white.
    // With no panel open, all ten keep the plain look.
    if (UI_1_STATE_BOOL && UI_1_STATE >= 0 && UI_1_STATE < kPanels) {
        show(UI_1[std::size_t(UI_1_STATE)], true);
        if (ui::Image* b = UI_1_Sprite[std::size_t(UI_1_STATE)].get()) {
            b->sprite = "list_off_b";
            b->color = eng::Color{0, 1, 0, 1};
        }
    }

    // Same pattern for a sub-tab group: clear all, then light one. Members and backgrounds are
    // checked against their own lengths, as the two lists may differ in size. A state beyond the
    // list leaves the whole group hidden: with three members, state 3 shows none.
    auto draw_group = [this](const Members& members, const Backs* backs, int state) {
        for (std::size_t i = 0; i < members.size(); ++i) show(members[i], false);
        if (backs)
            for (const auto& b : *backs)
                if (ui::Image* img = b.get()) img->sprite = Sub_Sprite_Off;
        if (state >= 0 && std::size_t(state) < members.size()) show(members[std::size_t(state)], true);
        if (backs && state >= 0 && std::size_t(state) < backs->size())
            if (ui::Image* img = (*backs)[std::size_t(state)].get()) img->sprite = Sub_Sprite_On;
    };
    for (const Group& g : groups()) {
        draw_group(this->*g.members, &(this->*g.backs), this->*g.state);
        // The weapon dialogs are an extra group without button backgrounds, hence the null. Their
        // state picks one of the four UI_2_BREAK objects, and entry 0 is the one shown while no
        // dialog is open.
        if (g.members == &UI::UI_2_IN) {
            Members breaks(UI_2_BREAK.begin(), UI_2_BREAK.end());
            draw_group(breaks, nullptr, UI_2_IN_STATE_BREAK);
        }
    }
    // Which attract cells are listed is worked out anew on each redraw, so a newly unlocked one
    // appears with the next SetUI_1.
    UI_SET_ZOMBIE_UI_ACTIVE();
}

// Opens bottom panel n, after putting back the sub-states that should not survive from the last
// visit. Those resets come before SetUI_1, which draws from them. The popup check comes first, so
// while UI_ACTIVE is false even a bad number is ignored; otherwise it throws. Choosing the panel
// that is already open runs the resets again.
void GameScript_UI::selectbot(int n) {
    if (!UI_ACTIVE) return;
    if (n < 0 || n >= kPanels) throw std::out_of_range("selectbot: no panel " + std::to_string(n));
    const auto& record = core::record();
    switch (n) {
        case Hero:
            // Only the inner group goes back to its first page; UI_1_IN_STATE keeps the outer one.
            UI_1_1_IN_STATE = 0;
            break;
        case Weapon:
            // toclose leaves the dialog state alone, so without this the panel could reopen with
            // an upgrade or dismantle dialog still over it.
            UI_2_IN_STATE_BREAK = 0;
            if (screens.SetUI_Weapon) screens.SetUI_Weapon();
            Check_UI_Friend();
            break;
        case Skin:
            // The tab and the skin screen's selection are set as a pair: tab 0 goes with the skin
            // the player wears.
            UI_3_IN_STATE = 0;
            if (screens.skin_top) screens.skin_top(0, record.Skin_Equiped);
            if (screens.mix_resets) screens.mix_resets();
            Check_UI_Friend();
            break;
        case Base:
            // Page 2 of this group is not returned to on opening; it falls back to page 1, and
            // other pages are kept.
            if (UI_4_1_IN_STATE == 2) UI_4_1_IN_STATE = 1;
            break;
        case Shop:
            if (screens.Check_UI_Btn_Blueprint) screens.Check_UI_Btn_Blueprint();
            break;
        case Book:
            // Page 3 is likewise left for page 0, while the other pages are remembered.
            if (UI_7_IN_STATE == 3) UI_7_IN_STATE = 0;
            break;
        case Craft:
            UI_10_IN_STATE = 1;
            break;
        // Hunting, Quest and Option reopen on the sub-tab they were left at, so a caller can set
        // that state first and then call selectbot.
        default:
            break;
    }
    UI_1_STATE_BOOL = true;
    UI_1_STATE = n;
    SetUI_1();
    click();
}

// Brings back the panel UI_1_STATE still names, without the resets selectbot makes. Before any
// choice that is panel 0.
void GameScript_UI::toopen() {
    UI_1_STATE_BOOL = true;
    SetUI_1();
    click();
}

// Keeps UI_1_STATE and the sub-tab states, which is what lets toopen return to the same place.
void GameScript_UI::toclose() {
    UI_1_STATE_BOOL = false;
    SetUI_1();
    click();
}

// Drops whatever overlay is up and leaves the panel beneath as it was. Unlike toclose it makes no
// click.
void GameScript_UI::tox() {
    UI_0_STATE = Normal;
    SetUI_1();
}

// Writes through the reference into the screen's own field, which must happen before SetUI_1 reads
// it. The result tells whether anything changed. n is not range checked here; the redraw copes
// with a value outside the group.
bool GameScript_UI::select(int& state, int n) {
    if (state == n) return false;
    state = n;
    SetUI_1();
    click();
    return true;
}

void GameScript_UI::SelectInven_1_in(int n) {
    if (UI_1_IN_STATE == n) return;
    UI_1_IN_STATE = n;
    // Returning to the first page also rewinds its inner group, and must do so before the redraw.
    if (n == 0) UI_1_1_IN_STATE = 0;
    SetUI_1();
    click();
}
void GameScript_UI::SelectInven_1_1_in(int n) { select(UI_1_1_IN_STATE, n); }
void GameScript_UI::SelectInven_1_2_in(int n) { select(UI_1_2_IN_STATE, n); }
void GameScript_UI::SelectInven_1_3_in(int n) { select(UI_1_3_IN_STATE, n); }
void GameScript_UI::SelectInven_1_4_in(int n) { select(UI_1_4_IN_STATE, n); }

// The weapon screen learns its new top before the redraw and fills its list afterwards, once the
// chosen page is visible. The early return keeps a repeated press from clearing the weapon
// selection.
void GameScript_UI::SelectInven_2_in(int n) {
    if (UI_2_IN_STATE == n) return;
    UI_2_IN_STATE = n;
    if (screens.weapon_top) screens.weapon_top(n);
    SetUI_1();
    if (screens.SetUI_Weapon) screens.SetUI_Weapon();
    click();
}

// Picks the skin to highlight for the tab: 0 is the player's own, 1 and 2 are what friends 0 and 1
// wear, and any other tab starts at skin 1. So n = 2 reads Friend_Equiped[1].
void GameScript_UI::SelectInven_3_in(int n) {
    if (UI_3_IN_STATE == n) return;
    UI_3_IN_STATE = n;
    const auto& r = core::record();
    const int skin = n == 0   ? r.Skin_Equiped
                     : n == 1 ? r.Friend_Equiped.at(0)
                     : n == 2 ? r.Friend_Equiped.at(1)
                              : 1;
    if (screens.skin_top) screens.skin_top(n, skin);
    SetUI_1();
    if (screens.SetUI_Skin) screens.SetUI_Skin();
    click();
}

void GameScript_UI::SelectInven_3_1_in(int n) { select(UI_3_1_IN_STATE, n); }
void GameScript_UI::SelectInven_3_1_2_in(int n) {
    // Tested here as well as in select(), since mix_resets must not run when the same tab is
    // pressed again.
    if (UI_3_1_2_IN_STATE == n) return;
    if (screens.mix_resets) screens.mix_resets();
    select(UI_3_1_2_IN_STATE, n);
}
void GameScript_UI::SelectInven_3_1_2_1_in(int n) {
    if (UI_3_1_2_1_IN_STATE == n) return;
    if (screens.mix_resets) screens.mix_resets();
    select(UI_3_1_2_1_IN_STATE, n);
}
void GameScript_UI::SelectInven_4_in(int n) { select(UI_4_IN_STATE, n); }
void GameScript_UI::SelectInven_4_1_in(int n) { select(UI_4_1_IN_STATE, n); }
void GameScript_UI::SelectInven_4_2_in(int n) { select(UI_4_2_IN_STATE, n); }
void GameScript_UI::SelectInven_4_3_in(int n) { select(UI_4_3_IN_STATE, n); }
void GameScript_UI::SelectInven_5_in(int n) { select(UI_5_IN_STATE, n); }
void GameScript_UI::SelectInven_5_1_in(int n) { select(UI_5_1_IN_STATE, n); }
void GameScript_UI::SelectInven_5_4_in(int n) { select(UI_5_4_IN_STATE, n); }
void GameScript_UI::SelectInven_6_in(int n) { select(UI_6_IN_STATE, n); }
void GameScript_UI::SelectInven_6_1_in(int n) { select(UI_6_1_IN_STATE, n); }
void GameScript_UI::SelectInven_7_in(int n) { select(UI_7_IN_STATE, n); }
void GameScript_UI::SelectInven_8_in(int n) { select(UI_8_IN_STATE, n); }
void GameScript_UI::SelectInven_9_in(int n) { select(UI_9_IN_STATE, n); }
void GameScript_UI::SelectInven_10_in(int n) { select(UI_10_IN_STATE, n); }
void GameScript_UI::SelectInven_10_2_in(int n) { select(UI_10_2_IN_STATE, n); }

// Switches the weapon panel to one of its dialogs, 0 meaning none. SetUI_1 comes first so the
// dialog is active when its own redraw fills it. There is no same-state check: opening a dialog
// again refreshes it. An empty redraw is skipped, which the closing call relies on.
void GameScript_UI::weapon_view(int view, const std::function<void()>& redraw) {
    UI_2_IN_STATE_BREAK = view;
    SetUI_1();
    if (redraw) redraw();
    click();
}
void GameScript_UI::SelectInven_2_break_on() { weapon_view(1, screens.SetUI_Weapon_Break); }
void GameScript_UI::SelectInven_2_Upgrade_on() { weapon_view(2, screens.SetUI_Weapon_Upgrade); }
void GameScript_UI::SelectInven_2_ChangeSp_on() { weapon_view(3, screens.SetUI_Weapon_ChangeSp); }
void GameScript_UI::SelectInven_2_break_close() { weapon_view(0, {}); }

void GameScript_UI::UI_ONOFF() {
    // Off and on again redraws the open panel's rows; with no panel open the frame stays shut, or
    // a pick made from the idle view (a drop icon's material) would put an empty frame over it.
    if (eng::Object* frame = UI_ON_OFF[1].get(); frame && frame->active_self()) {
        frame->set_active(false);
        frame->set_active(true);
    }
    if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance.get()) hero->SetUI_Ult_btn();
    // A skill learned in the panel brings its lobby button along.
    SetUI_Skill_On_Off();
}

// Button i follows skill i of the record, so a learned skill shows its button and an unlearned one
// hides it.
void GameScript_UI::SetUI_Skill_On_Off() {
    const auto& r = core::record();
    for (std::size_t i = 0; i < BTN_SKILL.size(); ++i) show(BTN_SKILL[i], r.Skill_Unlock.at(i));
}

// For each of the two friends, the weapon and skin tabs can be pressed only once the friend is
// hired, and the lock picture shows in the opposite case. selectbot calls this when either panel
// opens, so a hire made in between is picked up.
void GameScript_UI::Check_UI_Friend() {
    const auto& r = core::record();
    for (std::size_t k = 0; k < 2; ++k) {
        const bool hired = r.Friend_Unlock.at(k);
        for (auto* b : {&BTN_COL_WEAPON_FRIEND[k], &BTN_COL_SKIN_FRIEND[k]})
            if (ui::Button* btn = b->get()) btn->set_interactable(hired);
        show(UI_LOCK_WEAPON_FRIEND[k], !hired);
        show(UI_LOCK_SKIN_FRIEND[k], !hired);
    }
}

// The cell index is the zombie number. Everything is hidden first, then cell 0, the unlocked
// zombies and the fixed three are switched on. Without a rules object only cell 0 and the fixed
// cells appear. The empty check protects cells[0].
void GameScript_UI::UI_SET_ZOMBIE_UI_ACTIVE() {
    auto& cells = UI_1_ZOMBIE_INVEN_INDIVIDAL;
    if (cells.empty()) return;
    for (auto& c : cells) show(c, false);
    show(cells[0], true);
    const DataBaseScript* rules = DataBaseScript::instance.get();
    for (std::size_t z = 1; z < cells.size(); ++z)
        if (rules && rules->Check_Zombie_Btn_Unlocked(int(z))) show(cells[z], true);
    for (int z : kZombieCellsShown)
        if (std::size_t(z) < cells.size()) show(cells[std::size_t(z)], true);
}

// Opens the stage list at the page holding the next stage to clear: 4 cleared gives 4 / 5 = page
// 0, 5 gives page 1, and with four pages 23 is held to page 3. The size is made an int first so
// that an empty list gives -1, which max lifts to 0, instead of wrapping around.
void GameScript_UI::Set_Occupation_Stage() {
    const int pages = int(UI_6_1_IN.size());
    UI_6_1_IN_STATE = std::max(0, std::min(pages - 1, core::record().Maxstageclear.at(0) / kStagesPerPage));
}

// Shows the best base-defense score and the matching one of two objects; a score of exactly 1000
// already counts as high. start calls this once, after the redraw.
void GameScript_UI::SetUI_Once() {
    const int best = core::record().Score_BaseDefense;
    if (ui::Label* l = Label_Score_Basedefense.get()) l->text = std::to_string(best);
    show(Ob_Basedefense_1000, best >= kBaseDefenseHighStart);
    show(Ob_Basedefense_1000_lock, best < kBaseDefenseHighStart);
}

// Asks for a review once, at the first lobby start where Maxstageclear[1] is above zero. The
// preference remembers that across runs.
void GameScript_UI::Check_Review() {
    auto& prefs = core::prefs();
    if (prefs.get_int("Review_View") != 0 || core::record().Maxstageclear.at(1) <= 0) return;
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_REVIEW_OUT();
    prefs.set_int("Review_View", 1);
}
