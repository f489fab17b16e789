/*
 * Redraws five kinds of rows on the base tab from the record, the tables, the rules and the
 * wallet. Each SetUI() copies prices, levels and holdings into the row's fields, fills labels and
 * pictures, then picks a state, such as locked, for sale, owned or at the top level, and shows the
 * buttons that go with it. It ends with CheckBtn(), which dims the pay buttons from those fields,
 * so they must be set before it runs. Nothing here buys anything or changes the record; a row
 * shows such a change at its next SetUI().
 */
#include "progression/base_rows/base_rows.hpp"

#include <fmt/format.h>

#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

using rows::hand_number;
using rows::number_text;
using rows::price_text;
using rows::show;
using rows::write;

namespace {

// Whole-label colours of the rows.
constexpr eng::Color kGreen{0, 1, 0, 1}, kGray{0.5f, 0.5f, 0.5f, 1}, kWhite{1, 1, 1, 1}, kCyan{0, 1, 1, 1},
    kYellow{1, 0.9216f, 0.0157f, 1};

const DataBaseScript& rules() { return *DataBaseScript::instance; }
const DataTableManager& tables() { return DataTableManager::Instance(); }
// A negative number becomes a huge index instead of one just before the start, so a bounds check
// on the upper end catches it as well.
std::size_t at(int i) { return std::size_t(i); }

// Sets the colour of the whole label and leaves its text alone; like the two helpers below, it
// does nothing when the reference is empty.
void paint(const eng::Ref<ui::Label>& label, eng::Color c) {
    if (ui::Label* l = label.get()) l->color = c;
}
void picture(const eng::Ref<ui::Image>& image, const std::string& sprite) {
    if (ui::Image* i = image.get()) i->sprite = sprite;
}
void tint(const eng::Ref<ui::Image>& image, eng::Color c) {
    if (ui::Image* i = image.get()) i->color = c;
}
// The arrow form: the value now in the label's colour, the next one in light green.
std::string arrow(const std::string& now, const std::string& next) { return now + " -> [99ff00]" + next; }

long long wallet_gold() { return rows::held(rows::kGold); }
long long wallet_gems() { return rows::held(rows::kGems); }
// Without a lobby script the holding counts as 0, so a row still draws and any upgrade with a
// price above 0 is dimmed.
long long wallet_material(int m) {
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    return w ? w->Now_Material(m) : 0;
}

}  // namespace

// ---- attracted zombies ----

void Btn_4_Ability_Zombie::SetUI() {
    // The buttons are shown first and then given the number, the order all rows here follow. The
    // state branches further down hide those that do not apply.
    for (auto* b : {&Btn_Buy, &Btn_Upgrade, &Btn_Sel_off}) {
        show(*b, true);
        hand_number(*b, Numb);
    }
    const auto& r = core::record();
    const RefZombie& row = tables().refZombie.at(Numb);
    This_Lv = r.Zombie_Attract_Lv.at(at(Numb));
    Value_Need = rules().GetData_Zombie_Upgrade_Price(Numb);
    Value_Need_Buy = row.ITEM_BUY_PRICE;
    // Buying and upgrading a zombie are both paid in gold, so one reading of the wallet serves
    // both comparisons in CheckBtn().
    Value_Now = Value_Now_Buy = wallet_gold();
    Bool_Locked = rules().Check_Zombie_Locked(Numb);

    // Written as if the zombie were owned. hidden_look() replaces the name, level, icon and values
    // afterwards, so it has to run later than these lines; the price and the drops are left as
    // they are.
    write(Label_Lv, "LV." + std::to_string(This_Lv));
    write(Label_Name, tables().GetDatatext(Numb));
    picture(Sprite_ZombieIcon, fmt::format("z{}", Numb));
    write(Label_BuyPrice, price_text(Value_Need_Buy));
    write(Label_UpgradePrice, price_text(Value_Need));
    const auto now = rules().GetData_Zombie_Value(Numb, This_Lv);
    // Asked for at the top level too, where This_Lv + 1 lies beyond MAX_ZOMBIE_LV; the arrow texts
    // made from it are then overwritten below.
    const auto next = rules().GetData_Zombie_Value(Numb, This_Lv + 1);
    write(Label_Value_HP, arrow(std::to_string(now[0]), std::to_string(next[0])));
    write(Label_Value_DROPGOLD, arrow(std::to_string(now[1]), std::to_string(next[1])));

    dropitem_1 = row.ITEM_DROP_ITEM_1;
    dropitem_2 = row.ITEM_DROP_ITEM_2;
    picture(Sprite_DropItem_Default, "m_" + std::to_string(dropitem_1));
    picture(Sprite_DropItem, "m_" + std::to_string(dropitem_2));
    // Each drop has two frame images, and both take the colour of that drop's material.
    for (auto& f : Sprite_Flame_1) tint(f, rules().Get_Color_Material(dropitem_1));
    for (auto& f : Sprite_Flame_2) tint(f, rules().Get_Color_Material(dropitem_2));

    if (Bool_Locked) {
        show(Btn_Locked, true);
        hidden_look();
        show(Btn_Buy, false);
        // Names the zombie that has to be raised first and the level it must reach, for instance
        // its name followed by " LV.5".
        unlock_text_ = tables().GetDatatext(row.ITEM_UNLOCK_NEED_NUMB) + " LV." +
                       std::to_string(row.ITEM_UNLOCK_NEED_LV);
        write(Label_Unlock_infor, unlock_text_);
        show(UI_UP_MATERIAL, false);
    } else {
        show(Btn_Locked, false);
        // Has to come before hidden_look(), which shows Btn_Sel_locked again for a zombie that is
        // unlocked but not bought yet.
        show(Btn_Sel_locked, false);
        if (!r.Zombie_Attract_Bool.at(at(Numb))) {
            hidden_look();
            show(Btn_Buy, true);
            show(UI_UP_MATERIAL, false);
        } else {
            show(Btn_Buy, false);
            // Strictly below the maximum: the last upgrade is offered at MAX_ZOMBIE_LV - 1, and at
            // the maximum itself the values stand alone without an arrow.
            if (This_Lv < rules().MAX_ZOMBIE_LV) {
                show(Btn_Upgrade, true);
                show(Btn_Max, false);
                show(UI_UP_MATERIAL, true);
            } else {
                show(Btn_Upgrade, false);
                show(Btn_Max, true);
                write(Label_Value_HP, "[99ff00]" + std::to_string(now[0]));
                write(Label_Value_DROPGOLD, "[99ff00]" + std::to_string(now[1]));
                show(UI_UP_MATERIAL, false);
            }
            const GameScript_QVN* w = GameScript_QVN::instance.get();
            // With no lobby script nothing counts as selected, and the row offers Btn_Sel_off.
            const bool selected = w && w->MonsterNumb == Numb;
            show(Btn_Sel_on, selected);
            show(Btn_Sel_off, !selected);
        }
    }
    CheckBtn();
}

// What a kind that is not bought shows: no name, no face, no values.
void Btn_4_Ability_Zombie::hidden_look() {
    // Shared by the locked and the not yet bought state. It leaves Btn_Buy and Btn_Locked alone,
    // because those are what tells the two states apart, so the caller sets them.
    show(Btn_Sel_locked, true);
    for (auto* b : {&Btn_Upgrade, &Btn_Max, &Btn_Sel_on, &Btn_Sel_off}) show(*b, false);
    write(Label_Lv, "");
    write(Label_Name, "????");
    picture(Sprite_ZombieIcon, "z_question");
    write(Label_Value_HP, "???");
    write(Label_Value_DROPGOLD, "???");
}

void Btn_4_Ability_Zombie::CheckBtn() {
    // Compares the amounts stored by the last SetUI(), not the live wallet. Holding exactly the
    // price is enough. Both buttons are handled whether or not they are visible.
    rows::dim(Sprite_Upgrade, Value_Now >= Value_Need, rows::kDimSoft);
    rows::dim(Sprite_Buy, Value_Now_Buy >= Value_Need_Buy, rows::kDimSoft);
}

// ---- bases ----

void Btn_Base::SetUI() {
    const RefBase& row = tables().refBase.at(Numb);
    buy_type = row.BASE_BUY_INDEX;
    // The currency decides three things together: the icon, the price colour and which balance is
    // compared with the price. A new currency needs all three.
    if (buy_type == 1) {
        picture(Sprite_Gem_Gold, "gem_icon_1");
        paint(Label_BuyPrice, kCyan);
        Value_Now_Buy = wallet_gems();
    } else if (buy_type == 0) {
        picture(Sprite_Gem_Gold, "gold_icon_1");
        paint(Label_BuyPrice, kYellow);
        Value_Now_Buy = wallet_gold();
    }
    for (auto* b : {&Btn_Buy, &Btn_Sel_off}) {
        show(*b, true);
        hand_number(*b, Numb);
    }
    Value_Data_Index = row.BASE_ABILITY_INDEX;
    Value_Data_Number = row.BASE_ABILITY_VALUE;
    Value_Need_Buy = row.BASE_BUY_VALUE;
    Bool_Locked = rules().Check_Base_Locked(Numb);

    write(Label_Name, tables().GetInfortextData(row.INT_BASE_NAME));
    picture(Sprite_MapIcon, "MAP_" + std::to_string(Numb));
    write(Label_BuyPrice, price_text(Value_Need_Buy));
    write(Label_Value_Text, rules().Get_String_Base_Ability(Value_Data_Index));
    write(Label_Value_Value, "[99ff00]+" + std::to_string(Value_Data_Number) + "%");

    // Here true means that the condition for this base is met, the reverse of Bool_Locked in the
    // zombie row. The else branch is therefore the locked look.
    if (Bool_Locked) {
        show(Btn_Locked, false);
        show(Btn_Sel_locked, false);
        // Map_Unlock says whether the base has been bought, which is separate from meeting its
        // condition. A base can be open for sale and still be false here.
        if (core::record().Map_Unlock.at(at(Numb))) {
            show(Btn_Buy, false);
            show(Btn_Buyed, true);
            const GameScript_QVN* w = GameScript_QVN::instance.get();
            const bool selected = w && w->Map_Numb == Numb;
            show(Btn_Sel_on, selected);
            show(Btn_Sel_off, !selected);
        } else {
            show(Btn_Buy, true);
            show(Btn_Buyed, false);
            // Overrides the hiding a few lines above: a base that is for sale but not owned cannot
            // be selected yet.
            show(Btn_Sel_locked, true);
            show(Btn_Sel_on, false);
            show(Btn_Sel_off, false);
        }
    } else {
        show(Btn_Locked, true);
        show(Btn_Sel_locked, true);
        for (auto* b : {&Btn_Buy, &Btn_Buyed, &Btn_Sel_on, &Btn_Sel_off}) show(*b, false);
        // The rules supply the whole sentence here, while the zombie row builds its own from a
        // name and a level.
        unlock_text_ = rules().Check_Base_Locked_String(Numb);
        write(Label_Unlock_infor, unlock_text_);
    }
    CheckBtn();
}

void Btn_Base::CheckBtn() { rows::dim(Sprite_Buy, Value_Now_Buy >= Value_Need_Buy, rows::kDimSoft); }

// ---- drones ----

void Btn_Drone_Buy::SetUI() {
    for (auto* b : {&Btn_Buy, &Btn_Upgrade, &Btn_Active_Drone}) {
        show(*b, true);
        hand_number(*b, Numb);
    }
    const auto& r = core::record();
    const RefDrone& row = tables().refDrone.at(Numb);
    Value_Lv = r.Artipact_Lv.at(at(Numb));
    Value_next = Value_Now = 0;
    buy_type = row.DR_BUY_TYPE;
    upgrade_type = row.DR_UPGRADE_TYPE;
    Value_buy_Need = row.DR_BUY_PRICE;
    // A buy type other than 0 or 1 leaves 0 at hand, so the buy button is dimmed for any price
    // above 0.
    Value_buy_Now = buy_type == 1 ? wallet_gems() : buy_type == 0 ? wallet_gold() : 0;
    Value_upgrade_Need = rules().Get_Price_Drone_Upgrade(Numb);
    // upgrade_type is a material number. It selects the holding here and the icon "m_" plus that
    // number below, so both refer to the same material.
    Value_upgrade_Now = wallet_material(upgrade_type);

    if (buy_type == 1) {
        picture(Sprite_Buy_Icon, "gem_icon_1");
        paint(Label_BuyPrice, kCyan);
    } else if (buy_type == 0) {
        picture(Sprite_Buy_Icon, "gold_icon_1");
        paint(Label_BuyPrice, kYellow);
    }
    picture(Sprite_Upgrade_Icon, "m_" + std::to_string(upgrade_type));
    picture(Sprite_Drone, "DR_" + std::to_string(Numb));
    write(Label_Lv, "Lv." + std::to_string(Value_Lv));
    write(Label_UpgradePrice, price_text(Value_upgrade_Need));
    write(Label_BuyPrice, price_text(Value_buy_Need));
    write(Label_Name, tables().GetSkinName(row.DR_NAME_INT));
    write(Label_InforText, rules().Get_String_Dron_Infor_text(Numb));
    const auto percent = [](int v) { return fmt::format("+{}%", v); };
    // This plain value stays for a drone that is not owned, in gray, and for one at the top level,
    // in green. Between those the arrow form replaces it.
    write(Label_Value, percent(rules().Get_Data_Drone_Value_Now(Numb)));

    if (r.Artipact_Unlock.at(at(Numb))) {
        show(Btn_Buy, false);
        show(Btn_Active_Drone, true);
        // Slot 0 of Artipact_Lv holds the number of the active drone, not a level. Drones count
        // from 1, so slot 0 is free for this, and a single number means two can't be active at
        // once.
        const bool active = r.Artipact_Lv.at(0) == Numb;
        picture(Sprite_Active_On_Off, active ? "Btn_On" : "Btn_Off");
        if (ui::Image* check = Sprite_Active_Checked.get()) check->object().set_active(active);
        if (Value_Lv < rules().MAX_DRONE_LV) {
            show(Btn_Upgrade, true);
            show(Btn_MaxLv, false);
            paint(Label_Value, kWhite);
            // Going from 5 to 6 percent reads "+5% -> [99ff00]+6%": white from the label, then
            // green from the tag on.
            write(Label_Value, arrow(percent(rules().Get_Data_Drone_Value_by_Lv(Numb, Value_Lv)),
                                     percent(rules().Get_Data_Drone_Value_by_Lv(Numb, Value_Lv + 1))));
        } else {
            show(Btn_Upgrade, false);
            show(Btn_MaxLv, true);
            paint(Label_Value, kGreen);
        }
    } else {
        show(Btn_Buy, true);
        for (auto* b : {&Btn_Upgrade, &Btn_Active_Drone, &Btn_MaxLv}) show(*b, false);
        write(Label_Lv, "");
        paint(Label_Value, kGray);
    }
    CheckBtn();
}

void Btn_Drone_Buy::CheckBtn() {
    rows::dim(Sprite_Upgrade, Value_upgrade_Now >= Value_upgrade_Need, rows::kDimStrong);
    rows::dim(Sprite_BuyBtn, Value_buy_Now >= Value_buy_Need, rows::kDimStrong);
}

// ---- friends ----

void Btn_Mercenary_Hire::SetUI() {
    constexpr int kMercenary = 0;  // the supporter kind of the rules
    const auto& r = core::record();
    Value_Need = rules().GetPrice_Mercenary_Hire(Numb);
    Value_Now = wallet_gold();
    canbuy = rules().Check_Unlock_Supporter(kMercenary, Numb);
    picture(Sprite_Mercenary, "c_" + std::to_string(r.Friend_Equiped.at(at(Numb))));
    // Checked before canbuy, so a friend already hired stays usable even if the level condition
    // does not hold. The remaining cases are for hire and locked.
    if (r.Friend_Unlock.at(at(Numb))) {
        show(Btn_Hire, false);
        show(Btn_Hired, true);
        hand_number(Btn_Hired, Numb);
        picture(Sprite_Hired_On_Off, r.Friend_Active.at(at(Numb)) ? "Btn_On" : "Btn_Off");
        show(Btn_Locked, false);
    } else if (canbuy) {
        show(Btn_Hire, true);
        hand_number(Btn_Hire, Numb);
        show(Btn_Locked, false);
        // The price is written just for the state that shows the hire button; Value_Need itself is
        // set in every state because CheckBtn() reads it.
        write(Label_BuyPrice, price_text(Value_Need));
        show(Btn_Hired, false);
    } else {
        show(Btn_Hire, false);
        show(Btn_Locked, true);
        write(Label_Unlock_Text, "LV." + std::to_string(rules().Need_Level_Supporter(kMercenary, Numb)));
        show(Btn_Hired, false);
    }
    CheckBtn();
}

void Btn_Mercenary_Hire::CheckBtn() { rows::dim(Sprite_Hire, Value_Now >= Value_Need, rows::kDimStrong); }

// ---- robots ----

void Btn_Robot_Craft::SetUI() {
    constexpr int kRobot = 1;  // the supporter kind of the rules
    const auto& r = core::record();
    // Two numberings meet here. Robot 2 uses key 3 for its table row, its damage and the picture
    // "rb_3", but plain 2 for the record, the price, the unlock check and the numbers given to
    // buttons.
    const int key = Numb + 1;
    const RefRobot& row = tables().refRobot.at(key);
    Value_Need = rules().GetPrice_Robot_Upgrade(Numb);
    // Robots 0 to 4 are upgraded with materials 25 to 29, one each.
    Value_Now = wallet_material(25 + Numb);
    Value_Lv = r.Robot_Lv.at(at(Numb));
    Value_Damage_Now = rules().GetDamage_Robot(key, Value_Lv);
    Value_Damage_Next = rules().GetDamage_Robot(key, Value_Lv + 1);
    Value_Attack_Speed = row.W_AT_SPEED;
    canbuy = rules().Check_Unlock_Supporter(kRobot, Numb);

    write(Label_Lv, fmt::format("+{}", Value_Lv));
    // Shows the cost and then, in brackets, how much of the material is held.
    write(Label_UpgradePrice, price_text(Value_Need) + " (" + price_text(Value_Now) + ")");
    picture(Sprite_Robot, "rb_" + std::to_string(key));
    write(Label_Name, tables().GetInfortextData(row.W_NAME));
    const std::string speed = number_text(Value_Attack_Speed);

    if (r.Robot_Unlock.at(at(Numb))) {
        show(Btn_Craft, false);
        show(Btn_Locked, false);
        show(Btn_Active_Robot, true);
        hand_number(Btn_Active_Robot, Numb);
        picture(Sprite_Active_On_Off, r.Robot_Active.at(at(Numb)) ? "Btn_On" : "Btn_Off");
        // MAX_ROBOT is a level here, not a count of robots. Below it the label shows this level's
        // damage and the next one's; at it, the current damage alone.
        if (Value_Lv < rules().MAX_ROBOT) {
            show(Btn_Upgrade, true);
            hand_number(Btn_Upgrade, Numb);
            show(Btn_MaxLv, false);
            write(Label_Damage, arrow(std::to_string(Value_Damage_Now), std::to_string(Value_Damage_Next)));
        } else {
            show(Btn_Upgrade, false);
            show(Btn_MaxLv, true);
            write(Label_Damage, std::to_string(Value_Damage_Now));
        }
        write(Label_Attackspeed, speed);
    } else {
        // A robot not crafted yet has either the craft button or the level it waits for. Its
        // damage and speed are shown in both cases, without the arrow.
        if (canbuy) {
            show(Btn_Craft, true);
            hand_number(Btn_Craft, Numb);
            show(Btn_Locked, false);
        } else {
            show(Btn_Craft, false);
            show(Btn_Locked, true);
            write(Label_Unlock_Text, "LV." + std::to_string(rules().Need_Level_Supporter(kRobot, Numb)));
        }
        for (auto* b : {&Btn_Upgrade, &Btn_Active_Robot, &Btn_MaxLv}) show(*b, false);
        write(Label_Damage, std::to_string(Value_Damage_Now));
        write(Label_Attackspeed, speed);
    }
    CheckBtn();
}

void Btn_Robot_Craft::CheckBtn() { rows::dim(Sprite_Upgrade, Value_Now >= Value_Need, rows::kDimStrong); }
