// The weapon screen's selection, detail panel, grid, equip and lock, and the ally figures.
#include "progression/weapons/game_script_ui_weapon.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "battle/allies/parts_friends.hpp"
#include "battle/allies/parts_tower.hpp"
#include "battle/hero/player_hero_lobby.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/rows/row.hpp"
#include "progression/weapons/weapon_text.hpp"
#include "ui/button.hpp"
#include "ui/canvas.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

using weapons::WeaponSlot;

const eng::Color BTN_Weapon_::kEmpty{0.55f, 0.58f, 0.66f, 1};

namespace {

// Acts only on a real change, so a redraw doesn't switch an already active object again.
// SetUI_ON_OFF_UI() can't use it, since it needs the switch to happen.
void show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.get(); p && p->active_self() != on) p->set_active(on);
}

void write(const eng::Ref<ui::Label>& l, const std::string& text) {
    if (ui::Label* p = l.get()) p->text = text;
}

void set_sprite(const eng::Ref<ui::Image>& i, const std::string& sprite) {
    if (ui::Image* p = i.get()) p->sprite = sprite;
}

void star(const eng::Ref<eng::Object>& row, int grade) {
    if (eng::Object* o = row.get()) o->send(msg::SetStar, grade);
}

// Level 0 gives an empty text, so no "+0" appears.
std::string plus_text(int plus) { return plus == 0 ? "" : fmt::format("+{}", plus); }

}  // namespace

namespace weapons {

// Key 12 gives "g12". A place with key 0 asks for "g0", while the slot buttons use "null" when
// they are empty.
std::string icon_of(int key) { return fmt::format("g{}", key); }
std::string stone_icon(int material) { return "m_" + std::to_string(material); }

// A key without a row is an error here, so the slot buttons test for key 0 before they ask.
const RefWeapons& row_of(int key) { return DataTableManager::Instance().refWeapons.at(key); }

void name_label(const eng::Ref<ui::Label>& l, int key) {
    ui::Label* p = l.get();
    if (!p) return;
    const auto& db = *DataBaseScript::instance;
    p->text = db.GetName_Weapons(key);
    p->color = db.Get_Color_Star(row_of(key).W_STAR);
}

}  // namespace weapons

// Ties each message that the screen's buttons and dialogs send to the method that handles it.
GameScript_UI_Weapon::GameScript_UI_Weapon() {
    on(select_weapon_msg, &GameScript_UI_Weapon::select_weapon);
    on(toequip_msg, &GameScript_UI_Weapon::toequip);
    on(tolock_msg, &GameScript_UI_Weapon::tolock);
    on(toupgrade_msg, &GameScript_UI_Weapon::toupgrade);
    on(tochangesp_msg, &GameScript_UI_Weapon::tochangesp);
    on(tobreak_msg, &GameScript_UI_Weapon::tobreak);
    on(toupgrade_end_msg, &GameScript_UI_Weapon::toupgrade_end);
    on(toupgrade_end_4_msg, &GameScript_UI_Weapon::toupgrade_end_4);
    on(toupgrade_end_x10_msg, &GameScript_UI_Weapon::toupgrade_end_x10);
    on(touchange_end_msg, &GameScript_UI_Weapon::touchange_end);
    on(touchange_end_bug_msg, &GameScript_UI_Weapon::touchange_end_bug);
    on(tobreak_end_msg, &GameScript_UI_Weapon::tobreak_end);
    // The dialogs' close buttons come here, since the main screen is made after the panels.
    on(GameScript_UI::SelectInven_2_break_close_msg, [] {
        if (GameScript_UI* s = GameScript_UI::instance.get()) s->SelectInven_2_break_close();
    });
}

void GameScript_UI_Weapon::awake() {
    instance = this;
    State_Weapon_Inven_Number = 0;
    State_Weapon_Top = 0;
    // The main screen wakes first: tell it how to reach this screen.
    if (GameScript_UI* s = GameScript_UI::instance.get()) {
        eng::Ref<GameScript_UI_Weapon> self = this;
        auto& screens = s->screens;
        // This hook and weapon_unselect change the state without a redraw, so SetUI_Weapon has to
        // run afterwards before the panel shows the change.
        screens.weapon_top = [self](int top) { self->set_top(top); };
        screens.weapon_unselect = [self] { self->State_Weapon_Inven_Number = 0; };
        screens.SetUI_Weapon = [self] { self->SetUI_Weapon(); };
        screens.SetUI_Weapon_Break = [self] { self->SetUI_Weapon_Break(); };
        screens.SetUI_Weapon_Upgrade = [self] { self->SetUI_Weapon_Upgrade(); };
        screens.SetUI_Weapon_ChangeSp = [self] { self->SetUI_Weapon_ChangeSp(); };
    }
}

void GameScript_UI_Weapon::on_destroy() {
    // Clears the pointer only while it still names this object, so a newer screen that took it
    // over in awake() keeps it.
    if (instance.get() == this) instance.reset();
}

void GameScript_UI_Weapon::start() {
    // The search comes first, since the two calls after it skip figures that aren't set.
    find_allies();
    SetFriend_Ob();
    SetRobot_Ob();
}

void GameScript_UI_Weapon::find_allies() {
    // The field builds its figures itself; a scene that hands them over leaves this alone.
    const bool unset = std::none_of(Friend_Ob.begin(), Friend_Ob.end(), [](auto& r) { return bool(r); }) &&
                       std::none_of(Robot_Ob.begin(), Robot_Ob.end(), [](auto& r) { return bool(r); });
    // One figure handed over in either list is enough to skip the whole search.
    if (!unset) return;
    for (eng::Object* root : world().roots()) {
        if (root->get<ui::Canvas>()) continue;  // the figures stand in the field, never on a screen
        // The figure's own number picks its place, and a number outside the range is ignored. When
        // two share a number, the later one found wins.
        for (Parts_Friends* f : root->get_all_in_children<Parts_Friends>(true))
            if (f->Friend_Numb >= 0 && f->Friend_Numb < 2)
                Friend_Ob[std::size_t(f->Friend_Numb)] = f->object();
        for (Parts_Tower* t : root->get_all_in_children<Parts_Tower>(true))
            if (t->Robot_Numb >= 0 && t->Robot_Numb < int(Robot_Ob.size()))
                Robot_Ob[std::size_t(t->Robot_Numb)] = t->object();
    }
}

// Brings one figure in line with the record. A friend not hired is switched off and gets no
// messages. A hired one is switched on, then told to set its skin data, then told whether it is
// active; being hired and being active are separate flags.
void weapons::follow_friend(eng::Object& f, int i) {
    const auto& r = core::record();
    const bool hired = r.Friend_Unlock.at(std::size_t(i));
    f.set_active(hired);
    if (!hired) return;
    f.send(msg::SetPlayerSkinData);
    f.send(msg::Active_This, bool(r.Friend_Active.at(std::size_t(i))));
}

// Same steps as follow_friend(): an unowned robot is switched off and left alone, and an owned one
// is set up before it hears whether it is active.
void weapons::follow_robot(eng::Object& t, int i) {
    const auto& r = core::record();
    const bool owned = r.Robot_Unlock.at(std::size_t(i));
    t.set_active(owned);
    if (!owned) return;
    t.send(msg::SetTurret);
    t.send(msg::Active_This, bool(r.Robot_Active.at(std::size_t(i))));
}

void GameScript_UI_Weapon::SetFriend_Ob() {
    for (std::size_t i = 0; i < Friend_Ob.size(); ++i)
        if (eng::Object* f = Friend_Ob[i].get()) weapons::follow_friend(*f, int(i));
}

void GameScript_UI_Weapon::SetRobot_Ob() {
    for (std::size_t i = 0; i < Robot_Ob.size(); ++i)
        if (eng::Object* t = Robot_Ob[i].get()) weapons::follow_robot(*t, int(i));
}

namespace {

// A friend not hired has no skin to dress a gun on; its figure waits for the hire.
void reload_friend(const eng::Ref<eng::Object>& figure, int friend_index) {
    if (!core::record().Friend_Unlock.at(std::size_t(friend_index))) return;
    if (eng::Object* f = figure.get()) f->send(msg::SetPlayer_Gun);
}

}  // namespace

void GameScript_UI_Weapon::click() const {
    if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
}

// Changing the shooter drops the inventory selection, so the next redraw starts at that shooter's
// own weapon.
void GameScript_UI_Weapon::set_top(int top) {
    State_Weapon_Top = top;
    State_Weapon_Inven_Number = 0;
}

// Relies on SetUI_Weapon() having run, which brings State_Selected_Type in step with the slot
// number.
WeaponSlot GameScript_UI_Weapon::selected() const {
    return WeaponSlot::of(core::record(), State_Selected_Type, State_Weapon_Inven_Number);
}

void GameScript_UI_Weapon::select_weapon(int invennumb_) {
    // A second tap on the chosen slot does nothing, not even the click sound.
    if (invennumb_ == State_Weapon_Inven_Number) return;
    State_Weapon_Inven_Number = invennumb_;
    SetUI_Weapon();
    click();
}

// Redraws the whole panel from the record. It first settles which weapon is selected, then reads
// that weapon and the one the current shooter holds, then fills the labels, the damage comparison
// and the buttons, and last refreshes the slot views. Callers change the state or the record first
// and call this after.
void GameScript_UI_Weapon::SetUI_Weapon() {
    auto& r = core::record();
    const auto& db = *DataBaseScript::instance;
    // Checked before the fields below change, since this number picks the weapon to compare with.
    if (State_Weapon_Top < weapons::kHero || State_Weapon_Top > weapons::kFriend2)
        throw std::out_of_range("weapon screen: no shooter " + std::to_string(State_Weapon_Top));

    w_lock = false;
    // Places 0 to 2 hold the equipped weapons and place 3 the selected one; the icon loop further
    // down shows them in this order.
    for (int i = 0; i < 3; ++i) {
        const weapons::Weapon w = WeaponSlot::equipped(r, i).get();
        w_numb_ins[std::size_t(i)] = w.key;
        w_plus_ins[std::size_t(i)] = w.plus;
    }
    w_numb_ins[3] = w_plus_ins[3] = 0;
    w_star = w_sp = 0;
    damage_ins_ = ammo_ins_ = damage_plus_ins_ = 0;
    at_speed_ins_ = reload_time_ins_ = 0;
    damage_diffience = 0;

    // A slot emptied under the selection (dismantled, or moved by an equip) falls back to the
    // tab's own weapon rather than showing weapon 0.
    if (State_Weapon_Inven_Number != 0 && WeaponSlot::inventory(r, State_Weapon_Inven_Number).key() == 0)
        State_Weapon_Inven_Number = 0;
    // Must be set before selected() is called, which reads it. Slot number 0 means the shooter's
    // own weapon.
    State_Selected_Type = State_Weapon_Inven_Number != 0 ? weapons::kInventory : State_Weapon_Top;
    const weapons::Weapon sel = selected().get();
    w_numb_ins[3] = sel.key;
    w_plus_ins[3] = sel.plus;
    w_lock = sel.locked;
    w_sp = sel.sp;
    // With no inventory slot selected this is the same weapon as sel, so the difference below
    // comes out 0.
    const weapons::Weapon cmp = WeaponSlot::equipped(r, State_Weapon_Top).get();
    dif_weapon_index_default = cmp.key;
    dif_plus_default = cmp.plus;

    const RefWeapons& w = weapons::row_of(sel.key);
    w_star = w.W_STAR;
    damage_ins_ = w.W_DAMAGE;
    ammo_ins_ = w.W_BULLET;
    at_speed_ins_ = w.W_AT_SPEED;
    reload_time_ins_ = w.W_RELOADTIME;
    damage_plus_ins_ = db.GetPlusDamage_Weapons(damage_ins_, sel.plus);
    dif_damage_default = weapons::row_of(cmp.key).W_DAMAGE;
    dif_damage_plus_ins_default = db.GetPlusDamage_Weapons(dif_damage_default, cmp.plus);

    weapons::name_label(Label_Weapon_Name, sel.key);
    write(Label_Weapon_Ability[0], damage_plus_ins_ == 0 ? std::to_string(damage_ins_)
                                                         : std::to_string(damage_ins_) + "[6699FF] + " +
                                                               std::to_string(damage_plus_ins_));
    write(Label_Weapon_Ability[1], std::to_string(ammo_ins_));
    write(Label_Weapon_Ability[2], rows::number_text(at_speed_ins_));
    write(Label_Weapon_Ability[3], rows::number_text(reload_time_ins_));

    // Totals are compared, upgrades included: 120 + 30 against 100 + 20 gives 30, shown as "30" in
    // green with the up mark. A total of 100 against 120 gives -20, shown as "20" in red, as abs
    // drops the sign and the down mark carries it.
    damage_diffience = (damage_ins_ + damage_plus_ins_) - (dif_damage_default + dif_damage_plus_ins_default);
    if (ui::Label* l = LABEL_UP_DOWN_DAMAGE.get()) {
        show(l->object().ref(), damage_diffience != 0);
        l->text = std::to_string(std::abs(damage_diffience));
        l->color = damage_diffience > 0 ? eng::Color::hex(0x7ee04a) : eng::Color::hex(0xff5a4a);
    }
    if (damage_diffience != 0) {
        show(OB_UP_DAMAGE, damage_diffience > 0);
        show(OB_DOWN_DAMAGE, damage_diffience < 0);
    } else {
        show(OB_UP_DAMAGE, false);
        show(OB_DOWN_DAMAGE, false);
    }

    show(UIOB_SP_VIEW, w_sp != 0);
    // At 0 the label keeps its old text, which doesn't show because its view is hidden.
    if (w_sp != 0) write(Label_Weapon_Ability[4], db.Get_String_Sp_By_Num(w_sp));

    for (std::size_t i = 0; i < 4; ++i) {
        set_sprite(Sprite_Weapon_Icon[i], weapons::icon_of(w_numb_ins[i]));
        write(Label_Weapon_Plus[i], plus_text(w_plus_ins[i]));
    }
    star(StarOb, w_star);
    for (auto& f : Sprite_Weapon_Frame)
        if (ui::Image* p = f.get()) p->color = db.Get_Color_Star(w_star);

    const bool inventory = State_Selected_Type == weapons::kInventory;
    show(BTN_EQUIP, inventory);
    show(BTN_EQUIPED, !inventory);
    show(BTN_UPGRADE, sel.plus < db.MAX_GUN_UPGRADE);
    show(BTN_MAXLV, sel.plus >= db.MAX_GUN_UPGRADE);
    // Needs a plus of at least kSpPlus and no lock, but an equipped weapon qualifies too; the sell
    // button below wants an inventory slot.
    show(BTN_CHANGESP, sel.plus >= kSpPlus && !w_lock);
    show(BTN_SELL, !w_lock && inventory);
    show(SPRITE_LOCK_BTN, !w_lock);
    show(SPRITE_LOCKED, w_lock);

    // Comes last because the slot buttons read the selection as settled above.
    SetUI_ON_OFF_UI();
}

void GameScript_UI_Weapon::SetUI_ON_OFF_UI() {
    for (const auto& part : {UI_INVEN, UI_EQUIPED_SLOT})
        if (eng::Object* o = part.get()) {
            // Switching a part off and on makes the slot buttons in it run on_enable(), and so
            // SETUI(), which reads the record again. A part that was off ends up on.
            o->set_active(false);
            o->set_active(true);
        }
}

void GameScript_UI_Weapon::toequip() {
    const int n = State_Weapon_Inven_Number;
    if (n < weapons::kFirstSlot) return;  // the equip button shows only for an inventory slot
    const int t = State_Weapon_Top;
    weapons::equip_from_inventory(core::record(), t, n);
    // The chosen weapon has left the selection's slot for the shooter, so the selection goes back
    // to the shooter's own weapon, now the one just equipped.
    State_Weapon_Inven_Number = 0;
    if (GameScript_QVN* qvn = GameScript_QVN::instance.get()) qvn->PlayerData_Save();
    SetUI_Weapon();
    if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance.get()) hero->SetPlayer_Gun();
    click();
    // Friend figures are numbered from 0 while the shooter numbers start with the hero, hence t -
    // 1.
    if (t == weapons::kFriend1 || t == weapons::kFriend2) reload_friend(Friend_Ob[std::size_t(t - 1)], t - 1);
}

void GameScript_UI_Weapon::tolock() {
    // The selection as the last redraw found it, so an emptied slot is never touched.
    const WeaponSlot s = selected();
    if (s.key() == 0) return;
    // locked() hands out a reference into the record, so this line changes the stored weapon
    // itself and the save has to come after it.
    s.locked() = !s.locked();
    SetUI_Weapon();
    if (GameScript_QVN* qvn = GameScript_QVN::instance.get()) qvn->PlayerData_Save();
    click();
}

// Has the figure that holds the selected weapon set its gun again. An inventory weapon is in
// nobody's hands, so the default branch does nothing.
void GameScript_UI_Weapon::reload_shooter() const {
    switch (State_Selected_Type) {
        case weapons::kHero:
            if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance.get()) hero->SetPlayer_Gun();
            break;
        case weapons::kFriend1:
        case weapons::kFriend2:
            reload_friend(Friend_Ob[std::size_t(State_Selected_Type - 1)], State_Selected_Type - 1);
            break;
        default:
            break;
    }
}

// ---- slot button ----

void BTN_Weapon_::start() {
    SETUI();
    FirstRun = true;
}

void BTN_Weapon_::on_enable() {
    if (FirstRun) SETUI();
}

void BTN_Weapon_::SETUI() {
    auto& r = core::record();
    const GameScript_UI_Weapon* screen = GameScript_UI_Weapon::instance.get();
    const int top = screen ? screen->State_Weapon_Top : weapons::kHero;
    // An equipped button follows the shooter tab and ignores num for the lookup; an inventory
    // button reads slot num.
    const WeaponSlot s = Selected_NO_0 ? WeaponSlot::equipped(r, top) : WeaponSlot::inventory(r, num);
    weaponnum_ = s.key();
    weaponlv_ = weaponstar_ = 0;
    weaponlocked_ = false;
    ui::Button* b = Button.get();
    if (weaponnum_ == 0) {
        write(Label_Plus, "");
        ACTIVE_BUTTON = false;
        show(StarOb, false);
        if (ui::Image* f = Sprite_Color.get()) {
            f->sprite = Frame_Normal;
            f->color = kEmpty;
        }
        set_sprite(Sprite_Item, "null");
        show(UIOB_LOCK, false);
        // A message left from an earlier weapon would still be sent by a tap on the now empty
        // slot.
        if (b) b->message.clear();
        return;
    }
    weaponlv_ = s.plus();
    weaponlocked_ = s.locked();
    weaponstar_ = weapons::row_of(weaponnum_).W_STAR;
    set_sprite(Sprite_Item, weapons::icon_of(weaponnum_));
    write(Label_Plus, plus_text(weaponlv_));
    ACTIVE_BUTTON = true;
    show(StarOb, true);
    star(StarOb, weaponstar_);
    show(UIOB_LOCK, weaponlocked_);
    // A button with num 0 counts as chosen while no inventory slot is selected.
    const bool chosen = screen && screen->State_Weapon_Inven_Number == num;
    if (ui::Image* f = Sprite_Color.get()) {
        f->sprite = chosen ? Frame_Selected : Frame_Normal;
        f->color = eng::colors::white;
    }
    if (b) {
        // Restores what the empty branch cleared, so a slot that is filled again answers taps. A
        // trigger other than OnClick leaves the message empty.
        b->message = trigger == Trigger::OnClick ? functionName : "";
        b->num = num;
        // A target already set on the button is kept; otherwise it gets this component's target
        // or, failing that, its own object.
        if (!b->target) b->target = target ? target : object().ref();
    }
}
