/*
 * Runs the skin screen and the cells of its grid. A cell's click sends the skin number to the
 * screen, which stores the selection, redraws its own widgets and then switches the grid off and
 * on so that the cells redraw from the same state. Equipping changes the array of three wearers,
 * copies it into the record, saves, and only then tells the figures. A mix takes two steps: a fill
 * picks spare copies and sets a ready flag, and the mix itself runs only on that flag, spends the
 * copies and leaves the results to the shop.
 */
#include "progression/skins/game_script_ui_skin.hpp"

#include <stdexcept>
#include <string>

#include "battle/allies/parts_friends.hpp"
#include "battle/hero/player_hero_lobby.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/shop/shop_script.hpp"
#include "ui/canvas.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

using skins::Mix;

namespace {

const eng::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kGray{0.5f, 0.5f, 0.5f, 1};

// Empty references are skipped, and set_active is called only on a real change, so redrawing an
// unchanged screen switches nothing.
void show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.get(); p && p->active_self() != on) p->set_active(on);
}
void show(const eng::Ref<ui::Image>& i, bool on) {
    if (ui::Image* p = i.get()) show(eng::Ref<eng::Object>(p->object()), on);
}
void write(const eng::Ref<ui::Label>& l, const std::string& text, eng::Color c) {
    if (ui::Label* p = l.get()) {
        p->text = text;
        p->color = c;
    }
}
// An empty sprite name keeps the present picture and changes the colour alone; the frames are
// painted that way.
void paint(const eng::Ref<ui::Image>& i, const std::string& sprite, eng::Color c) {
    if (ui::Image* p = i.get()) {
        if (!sprite.empty()) p->sprite = sprite;
        p->color = c;
    }
}
void star(const eng::Ref<eng::Object>& row, int grade) {
    if (eng::Object* o = row.get()) o->send(msg::SetStar, grade);
}

const RefSkin& skin_row(int id) { return DataTableManager::Instance().refSkin.at(id); }
std::string icon_of(int id) { return "c_" + std::to_string(id); }
std::string name_of(int id) { return DataTableManager::Instance().GetSkinName(skin_row(id).S_NAME); }
eng::Color grade_colour(int grade) { return DataBaseScript::instance->Get_Color_Star(grade); }

// The mixing page's grade tab: the main screen's state of the grade tabs, counted from 0.
int grade_tab() {
    // The tab counts from 0 and grades from 1, so fill() adds 1: tab 2 mixes grade 3. Without a
    // main screen the answer is 0, the lowest grade.
    const GameScript_UI* s = GameScript_UI::instance.get();
    return s ? s->UI_3_1_2_IN_STATE : 0;
}

}  // namespace

GameScript_UI_Skin::GameScript_UI_Skin() {
    using G = GameScript_UI_Skin;
    on(select_skin_msg, &G::select_skin);
    on(toequip_skin_msg, &G::toequip_skin);
    on(toselect_mix_in_msg, &G::toselect_mix_in);
    on(toselect_mix_in_20_msg, &G::toselect_mix_in_20);
    on(toselect_mix_in_55_msg, &G::toselect_mix_in_55);
    on(toselect_mix_in_220_msg, &G::toselect_mix_in_220);
    on(toselect_mix_msg, &G::toselect_mix);
    on(toselect_mix_20_msg, &G::toselect_mix_20);
    on(toselect_mix_55_msg, &G::toselect_mix_55);
    on(toselect_mix_220_msg, &G::toselect_mix_220);
}

void GameScript_UI_Skin::awake() {
    instance = this;
    const auto& r = core::record();
    // The order is hero, friend 1, friend 2, so State_Skin_Top can index this array directly;
    // toequip_skin writes it back in the same order.
    Equiped_Skin = {r.Skin_Equiped, r.Friend_Equiped.at(0), r.Friend_Equiped.at(1)};
    State_Skin_Inven_Number = r.Skin_Equiped;
    // The main screen wakes first: tell it how to reach this screen.
    if (GameScript_UI* s = GameScript_UI::instance.get()) {
        eng::Ref<GameScript_UI_Skin> self = this;
        s->screens.skin_top = [self](int top, int skin) { self->set_top(top, skin); };
        s->screens.SetUI_Skin = [self] { self->SetUI_Skin(); };
        s->screens.mix_resets = [self] { self->Reset_All_Mixes(); };
    }
}

// Only the 4-slot mix is reset here. The other three already hold zeros and a false flag from
// their initialisers, but their widgets stay as the scene has them until a fill or
// Reset_All_Mixes.
void GameScript_UI_Skin::start() {
    find_wearers();
    SetUI_Skin();
    SetUI_Mix_Reset();
}

void GameScript_UI_Skin::on_destroy() {
    // Clears the shared reference only while it still points here, so a screen that woke later
    // keeps its registration.
    if (instance.get() == this) instance.reset();
}

void GameScript_UI_Skin::find_wearers() {
    // A list that already holds something is kept, whether the scene set it or an earlier search
    // did. An empty one is searched again at the next equip, which covers figures that did not
    // exist yet when this screen started.
    if (!PLAYER_OB.empty()) return;
    // The field builds the figures itself; the hero and both friends take the new skins.
    for (eng::Object* root : world().roots()) {
        if (root->get<ui::Canvas>()) continue;  // the figures stand in the field, never on a screen
        for (Player_Hero_Lobby* h : root->get_all_in_children<Player_Hero_Lobby>(true))
            PLAYER_OB.push_back(h->object());
        for (Parts_Friends* f : root->get_all_in_children<Parts_Friends>(true))
            PLAYER_OB.push_back(f->object());
    }
}

void GameScript_UI_Skin::click() const {
    if (EffectManager* e = EffectManager::instance.get()) e->AudioPlay_Click(0);
}

// Stores the choice without drawing it; the new wearer and skin appear at the next SetUI_Skin.
void GameScript_UI_Skin::set_top(int top, int skin) {
    State_Skin_Top = top;
    State_Skin_Inven_Number = skin;
    // The friends are only dressed: their tabs show the wardrobe.
    if (top != 0)
        if (GameScript_UI* s = GameScript_UI::instance.get()) s->UI_3_1_IN_STATE = 0;
}

// ---- the wardrobe ----

void GameScript_UI_Skin::select_skin(int s_skin_numb_) {
    State_Skin_Inven_Number = s_skin_numb_;
    SetUI_Skin();
    click();
}

void GameScript_UI_Skin::SetUI_Skin() {
    const int s = State_Skin_Inven_Number;
    const auto& r = core::record();
    const bool have = skins::owned(r, s);
    // Worn means worn by the wearer being dressed. A skin on another wearer still offers the equip
    // button, and equipping it swaps the two. Exactly one of the three button states below holds
    // at a time.
    const bool worn = have && s == Equiped_Skin.at(std::size_t(State_Skin_Top));
    show(BTN_EQUIPPED, worn);
    show(BTN_EQUIP, have && !worn);
    show(BTN_LOCKED, !have);

    const RefSkin& row = skin_row(s);
    star(OB_STAR, row.S_STAR);
    const eng::Color c = grade_colour(row.S_STAR);
    write(Label_Skin_Name, name_of(s), c);
    for (auto& f : Sprite_Skin_Frame) paint(f, "", c);

    Data_Skin = {row.S_ATTACK_SPEED, row.S_BULLET, row.S_RELOAD,  row.S_DROPITEM,
                 row.S_DROPGOLD,     row.S_GETEXP, row.S_SP_VALUE};
    // Both tables follow the order of Data_Skin. The third entry, reload, is shown as a reduction:
    // a value of 20 reads "-20%", while 20 in the first reads "+20%".
    static const std::array<const char*, kStats> sign{"+", "+", "-", "+", "+", "+", "+"};
    static const std::array<const char*, kStats> unit{"%", "", "%", "%", "%", "%", ""};
    for (std::size_t i = 0; i < kStats; ++i) {
        const int v = Data_Skin[i];
        ui::Label* l = Label_Data_Skin[i].get();
        if (!l) continue;
        // The special value has no words of its own: its row shows only while the skin has one.
        if (i == kStats - 1) {
            l->text = v != 0 ? std::string(sign[i]) + std::to_string(v) : "";
            if (eng::Object* row = l->object().parent()) row->set_active(v != 0);
        } else {
            l->text = std::string(sign[i]) + std::to_string(v) + unit[i];
        }
        // A zero stat stays white, and for the rows before the last it is still written out, as
        // "+0%" for example.
        l->color = v != 0 ? kGreen : eng::colors::white;
    }

    for (std::size_t i = 0; i < 3; ++i) paint(Sprite_Skins[i], icon_of(Equiped_Skin[i]), eng::colors::white);
    // The selected skin's picture is tinted black while it is not owned; the three worn ones are
    // always drawn in full colour.
    paint(Sprite_Skins[3], icon_of(s), have ? eng::colors::white : eng::colors::black);
    SetUI_ON_OFF_UI();
}

// Going inactive and active again runs on_enable in the grid cells beneath, and each cell that has
// started then redraws itself. This is how a new selection or equip reaches the cells. The object
// ends up active even if it was off before.
void GameScript_UI_Skin::SetUI_ON_OFF_UI() {
    if (eng::Object* g = UI_INVEN.get()) {
        g->set_active(false);
        g->set_active(true);
    }
}

void GameScript_UI_Skin::toequip_skin() {
    const int s = State_Skin_Inven_Number;
    const std::size_t t = std::size_t(State_Skin_Top);
    // The present wearer has to be looked up before the array changes. With {5, 9, 12}, the hero
    // being dressed and skin 9 selected, found is 1 and worn_now is 5, which gives {9, 5, 12}. If
    // nobody wears the skin, the old one simply leaves the array; if this wearer already has it,
    // nothing changes.
    int found = -1;
    for (std::size_t k = 0; k < Equiped_Skin.size(); ++k)
        if (Equiped_Skin[k] == s) found = int(k);
    const int worn_now = Equiped_Skin.at(t);
    Equiped_Skin.at(t) = s;
    if (found >= 0) Equiped_Skin[std::size_t(found)] = worn_now;  // the two wearers swap

    auto& r = core::record();
    r.Skin_Equiped = Equiped_Skin[0];
    r.Friend_Equiped.at(0) = Equiped_Skin[1];
    r.Friend_Equiped.at(1) = Equiped_Skin[2];
    GameScript_QVN* w = GameScript_QVN::instance.get();
    if (w) w->PlayerData_Save();

    SetUI_Skin();
    find_wearers();
    // The message carries no skin number, so the record has to hold the new skins before it is
    // sent.
    for (auto& p : PLAYER_OB)
        if (eng::Object* o = p.get()) o->send(msg::SetPlayerSkinData);
    if (w) w->Set_Ability_Passive();
}

// ---- the mixes ----

std::vector<int>& GameScript_UI_Skin::inputs(Mix m) {
    // Kinds are named by their input count, but the members do not all follow: Mix::X44 goes with
    // everything ending in _55, whose list has 44 slots.
    switch (m) {
        case Mix::X4:
            return Input_Skin;
        case Mix::X20:
            return Input_Skin_20;
        case Mix::X44:
            return Input_Skin_55;
        case Mix::X220:
            return Input_Skin_220;
    }
    // Reached only by a value outside the enum, such as Mix(4).
    throw std::out_of_range("no such mix");
}

// Returns a reference because fill(), reset() and mix() set the flag through it. It is true only
// after a fill that left no slot at 0.
bool& GameScript_UI_Skin::can_mix(Mix m) {
    switch (m) {
        case Mix::X4:
            return Can_Mix_Skin;
        case Mix::X20:
            return Can_Mix_Skin_20;
        case Mix::X44:
            return Can_Mix_Skin_55;
        case Mix::X220:
            return Can_Mix_Skin_220;
    }
    throw std::out_of_range("no such mix");
}

// Picks the copies for one mix without taking them from the record; mix() does that later.
// Now_Star is shared by all four kinds, and mix() reads it again as the grade of the results.
void GameScript_UI_Skin::fill(Mix m) {
    Now_Star = grade_tab() + 1;
    const auto& table = DataTableManager::Instance().refSkin;
    const auto& r = core::record();
    for (int id = skins::kFirstId; id <= skins::kLastId; ++id) {
        auto row = table.find(id);
        if (row == table.end()) continue;
        // Copies each skin's grade and spare count as they are at this moment. draw_mix takes the
        // star rows of the filled slots from here, so it has to run after a fill.
        Skin_Star_ins[std::size_t(id)] = row->second.S_STAR;
        Skin_Have_ins[std::size_t(id)] = r.Skin_Have.at(std::size_t(id));
    }
    inputs(m) = skins::fill_slots(r, table, Now_Star, skins::kind(m).inputs);
    can_mix(m) = skins::full(inputs(m));
}

void GameScript_UI_Skin::draw_mix(Mix m) {
    Mix_View& v = Mix_Views[std::size_t(m)];
    const std::vector<int>& in = inputs(m);
    const bool ready = can_mix(m);
    // The small mixes draw each slot by itself, the large ones only a count. The size checks let a
    // scene supply fewer widgets than there are slots; the surplus slots still count for the mix.
    if (m == Mix::X4 || m == Mix::X20) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            const int id = in[i];
            if (i < v.Sprite_Mix_Skin.size()) {
                show(v.Sprite_Mix_Skin[i], id != 0);
                if (id != 0) paint(v.Sprite_Mix_Skin[i], icon_of(id), eng::colors::white);
            }
            if (i < v.Sprite_Mix_Skin_Flame.size())
                paint(v.Sprite_Mix_Skin_Flame[i], "", id != 0 ? kGreen : kGray);
            if (i < v.Ob_None.size()) show(v.Ob_None[i], id == 0);
            if (i < v.Ob_Mix_Star.size()) {
                show(v.Ob_Mix_Star[i], id != 0);
                if (id != 0) star(v.Ob_Mix_Star[i], Skin_Star_ins[std::size_t(id)]);
            }
        }
    } else {
        // With 30 of 44 slots filled the label reads "30 / 44" in red, and it turns green at "44 /
        // 44", when the mix becomes ready.
        int filled = 0;
        for (int id : in) filled += id != 0;
        const eng::Color c = ready ? kGreen : kRed;
        if (!v.Ob_Mix_Star.empty()) {
            show(v.Ob_Mix_Star[0], true);
            star(v.Ob_Mix_Star[0], Now_Star);
        }
        write(v.Label_mix, std::to_string(filled) + " / " + std::to_string(in.size()), c);
        if (!v.Sprite_Mix_Skin_Flame.empty()) paint(v.Sprite_Mix_Skin_Flame[0], "", c);
    }
    if (ui::Image* b = v.Sprite_Btn_Mix.get())
        b->color = eng::colors::white.with_alpha(ready ? 1.f : kMixDimmed);
}

void GameScript_UI_Skin::reset(Mix m) {
    Mix_View& v = Mix_Views[std::size_t(m)];
    std::vector<int>& in = inputs(m);
    // Zeroes the slots but keeps the list's length, which the counter text below uses, as in "0 /
    // 44".
    std::fill(in.begin(), in.end(), 0);
    can_mix(m) = false;
    if (ui::Image* b = v.Sprite_Btn_Mix.get()) b->color = eng::colors::white.with_alpha(kMixDimmed);
    if (m == Mix::X4 || m == Mix::X20) {
        for (auto& p : v.Sprite_Mix_Skin) show(p, false);
        for (auto& s : v.Ob_Mix_Star) show(s, false);
        for (auto& f : v.Sprite_Mix_Skin_Flame) paint(f, "", kGray);
        for (auto& n : v.Ob_None) show(n, true);
    } else {
        for (auto& s : v.Ob_Mix_Star) show(s, false);
        write(v.Label_mix, "0 / " + std::to_string(in.size()), eng::colors::white);
        for (auto& f : v.Sprite_Mix_Skin_Flame) paint(f, "", eng::colors::white);
    }
}

// Spends the filled copies and has the shop draw the results. Without a ready flag it returns
// silently, with no click sound.
void GameScript_UI_Skin::mix(Mix m) {
    if (!can_mix(m)) return;
    // The shop draws the results: without it nothing is taken.
    Shop_Script* shop = Shop_Script::instance.get();
    if (!shop) throw std::runtime_error("a skin mix without the shop in the scene");
    // A fill that the record no longer backs (a spare spent since) mixes nothing.
    const bool taken = skins::consume(core::record(), inputs(m));
    // Cleared before the results are drawn, so a second press does nothing until a new fill.
    can_mix(m) = false;
    if (!taken) {
        // consume() took nothing here, so only the screen's slots need clearing.
        reset(m);
        return;
    }
    switch (m) {
        case Mix::X4: {
            // The single mix rolls its success here and passes on the final grade: grade 2 gives
            // (3, 1) on success and (2, 0) otherwise. The larger mixes pass only the base grade.
            const int success = DataBaseScript::instance->Get_Skin_Mix_Success(Now_Star) ? 1 : 0;
            shop->BUY_SKIN_MIX(Now_Star + success, success);
            break;
        }
        case Mix::X20:
            shop->BUY_SKIN_MIX_5X(Now_Star);
            break;
        case Mix::X44:
            shop->BUY_SKIN_MIX_11X(Now_Star);
            break;
        case Mix::X220:
            shop->BUY_SKIN_MIX_55X(Now_Star);
            break;
    }
    click();
}

void GameScript_UI_Skin::SetData_Mix_Data() { fill(Mix::X4); }
void GameScript_UI_Skin::SetData_Mix_Data_20() { fill(Mix::X20); }
void GameScript_UI_Skin::SetData_Mix_Data_55() { fill(Mix::X44); }
void GameScript_UI_Skin::SetData_Mix_Data_220() { fill(Mix::X220); }
// The fill comes first because drawing reads the slots and the flag it sets.
void GameScript_UI_Skin::SetUI_Mix() { fill(Mix::X4), draw_mix(Mix::X4); }
void GameScript_UI_Skin::SetUI_Mix_20() { fill(Mix::X20), draw_mix(Mix::X20); }
void GameScript_UI_Skin::SetUI_Mix_55() { fill(Mix::X44), draw_mix(Mix::X44); }
void GameScript_UI_Skin::SetUI_Mix_220() { fill(Mix::X220), draw_mix(Mix::X220); }
void GameScript_UI_Skin::toselect_mix_in() { SetUI_Mix(), click(); }
void GameScript_UI_Skin::toselect_mix_in_20() { SetUI_Mix_20(), click(); }
void GameScript_UI_Skin::toselect_mix_in_55() { SetUI_Mix_55(), click(); }
void GameScript_UI_Skin::toselect_mix_in_220() { SetUI_Mix_220(), click(); }
// These four mix the slots as last filled and do not refill them.
void GameScript_UI_Skin::toselect_mix() { mix(Mix::X4); }
void GameScript_UI_Skin::toselect_mix_20() { mix(Mix::X20); }
void GameScript_UI_Skin::toselect_mix_55() { mix(Mix::X44); }
void GameScript_UI_Skin::toselect_mix_220() { mix(Mix::X220); }
void GameScript_UI_Skin::SetUI_Mix_Reset() { reset(Mix::X4); }
void GameScript_UI_Skin::SetUI_Mix_Reset_20() { reset(Mix::X20); }
void GameScript_UI_Skin::SetUI_Mix_Reset_55() { reset(Mix::X44); }
void GameScript_UI_Skin::SetUI_Mix_Reset_220() { reset(Mix::X220); }
void GameScript_UI_Skin::Reset_All_Mixes() {
    for (int m = 0; m < skins::kMixKinds; ++m) reset(Mix(m));
}

// ---- a grid cell ----

void BTN_Skin_::start() {
    ui::ButtonMessageBase::start();
    SETUI();
    FirstRun = true;
}

void BTN_Skin_::on_enable() {
    if (FirstRun) SETUI();
    ui::ButtonMessageBase::on_enable();
}

void BTN_Skin_::on_click() {
    if (ACTIVE_BUTTON) ui::ButtonMessageBase::on_click();
}

void BTN_Skin_::SETUI() {
    const auto& r = core::record();
    const int n = num;
    Have_Skin = skins::spares(r, n);
    Star_Skin = skin_row(n).S_STAR;
    unlock_ = skins::owned(r, n);
    show(StarOb, true);
    star(StarOb, Star_Skin);
    // The number counts spare copies only: an owned skin without spares shows no text, and one
    // with three shows "+3".
    if (ui::Label* l = Label_Plus.get()) l->text = Have_Skin == 0 ? "" : "+" + std::to_string(Have_Skin);
    show(UIOB_LOCK, !unlock_);
    paint(Sprite_Item, unlock_ ? icon_of(n) : "c_question", eng::colors::white);

    const GameScript_UI_Skin* screen = GameScript_UI_Skin::instance.get();
    if (ui::Image* c = Sprite_Color.get())
        c->color = screen && screen->State_Skin_Inven_Number == n ? kGreen : eng::colors::white;
    // Both marks go off first, then the general case is set and the specific one overrides it.
    // With {5, 9, 12} worn and the hero being dressed, cell 5 gets UIOB_EQUIPED, cells 9 and 12
    // get UIOB_EQUIPED_Other, and the rest get neither. Without a screen both stay off.
    show(UIOB_EQUIPED, false);
    show(UIOB_EQUIPED_Other, false);
    if (!screen) return;
    for (int worn : screen->Equiped_Skin)
        if (worn == n) show(UIOB_EQUIPED_Other, true);
    if (screen->Equiped_Skin.at(std::size_t(screen->State_Skin_Top)) == n) {
        show(UIOB_EQUIPED, true);
        show(UIOB_EQUIPED_Other, false);
    }
}
