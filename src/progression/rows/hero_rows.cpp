/*
 * Redraws the hero tab's rows for abilities, skill values and skills to learn. Each SetUI copies
 * level, price and held currency from the record, the rules and the wallet into the row's fields,
 * writes the labels, picks which button stands, and ends in CheckBtn, which dims the upgrade
 * sprite by comparing those fields. Nothing is bought here; the buttons only get the number of the
 * item they stand for.
 */
#include "progression/rows/hero_rows.hpp"

#include <fmt/format.h>

#include <cmath>

#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

using rows::number_text;
using rows::price_text;

void Btn_1_Ability::SetUI() {
    const DataBaseScript& db = *DataBaseScript::instance;
    This_Lv = core::record().Ability_Lv.at(std::size_t(Numb));
    Value_Need = db.GetData_Ability_UpgradePrice(Numb);
    // The currency differs from one ability to another, so the rules name its code and rows::held
    // turns that into an amount.
    Value_Now = rows::held(db.Get_Type_Ability_Need_Index(Numb));
    const auto fb = db.GetData_Ability_String_FB(Numb);
    f_string = fb[0];
    b_string = fb[1];
    Now_Data = db.GetData_Ability(Numb, This_Lv);
    Next_Data = db.GetData_Ability(Numb, This_Lv + 1);
    const std::string now = f_string + number_text(Now_Data) + b_string;
    rows::write(Label_Value, now + " -> [99ff00]" + f_string + number_text(Next_Data) + b_string);
    rows::write(Label_UpgradePrice, price_text(Value_Need));
    rows::write(Label_Lv, fmt::format("+{}", This_Lv));
    rows::show(Btn_Locked, false);
    // Below the top level the button gets its number again at every redraw. At the top, the "now
    // -> next" text written above is replaced by the current value alone.
    if (This_Lv < db.MAXLV_OSTREL_ABILITY(Numb)) {
        rows::show(Btn_Upgrade, true);
        rows::hand_number(Btn_Upgrade, Numb);
        rows::show(Btn_Max, false);
    } else {
        rows::show(Btn_Upgrade, false);
        rows::show(Btn_Max, true);
        rows::write(Label_Value, "[99ff00]" + now);
    }
    // Only abilities 0 to 3 have their name written here, from text entry Numb + 1: ability 2 at
    // level 7 uses entry 3 and adds " [LV.7]". For other numbers the label is left as it is.
    if (Numb >= 0 && Numb <= 3)
        rows::write(Label_Name, DataTableManager::Instance().GetInfortextData(Numb + 1) + " [LV." +
                                    std::to_string(This_Lv) + "]");
    CheckBtn();
}

void Btn_1_Ability::CheckBtn() {
    // Holding exactly the price is enough.
    const bool affordable = Value_Now >= Value_Need;
    if (!bool_plus) {
        rows::dim(Sprite_Upgrade, affordable, rows::kDimSoft);
    } else if (ui::Image* s = Sprite_Upgrade.get()) {
        s->sprite = affordable ? "BTN_PLUS" : "BTN_PLUS_GRAY";
    }
}

void Btn_2_Ability_skillup::SetUI() {
    const DataBaseScript& db = *DataBaseScript::instance;
    // Only value 7 of skill 3 adds the bomb's base damage, and it goes into both the current and
    // the next figure, so the step between them stays the upgrade's own.
    Bomb_Default_Dam = Skill_Numb == 3 && Numb == 7 ? db.Bomb_Default_Damage() : 0;
    This_Lv = core::record().Skill_Lv.at(std::size_t(Numb));
    Value_Need = db.GetPrice_Skill_Upgrade(Numb);
    Value_Now = rows::held(rows::kGold);
    Value_Data_Now = float(db.GetData_Skill_Upgrade_Data(Numb, This_Lv) + Bomb_Default_Dam);
    Value_Data_Next = float(db.GetData_Skill_Upgrade_Data(Numb, This_Lv + 1) + Bomb_Default_Dam);
    const std::string now = number_text(Value_Data_Now);
    rows::write(Label_Value, now + "% -> [99ff00]" + number_text(Value_Data_Next) + "%");
    rows::write(Label_Lv, "LV." + std::to_string(This_Lv));
    // The lock is looked up by Skill_Numb while level and price go by Numb, because several values
    // can belong to one skill. A locked row shows its current value with no next one.
    if (core::record().Skill_Unlock.at(std::size_t(Skill_Numb))) {
        rows::show(Btn_Locked, false);
        if (This_Lv < db.MAX_SKILL_LV) {
            rows::show(Btn_Upgrade, true);
            rows::show(Btn_Max, false);
            rows::hand_number(Btn_Upgrade, Numb);
            rows::write(Label_UpgradePrice, price_text(Value_Need));
        } else {
            rows::show(Btn_Upgrade, false);
            rows::show(Btn_Max, true);
            rows::write(Label_Value, "[FF0000]" + now + "%");
        }
    } else {
        rows::write(Label_Value, now + "%");
        rows::show(Btn_Upgrade, false);
        rows::show(Btn_Max, false);
        rows::show(Btn_Locked, true);
    }
    CheckBtn();
}

void Btn_2_Ability_skillup::CheckBtn() {
    rows::dim(Sprite_Upgrade, Value_Now >= Value_Need, rows::kDimStrong);
}

void Btn_Skill_Learn::SetUI() {
    const DataBaseScript& db = *DataBaseScript::instance;
    Value_Need = db.GetPrice_Skill_Learn(Numb);
    Value_Now = rows::held(rows::kGold);
    const auto data = db.GetData_Skill_Data_With_Upgrade(Numb);
    Value_Cost = data[0];
    Value_Duration = data[1];
    canbuy = db.Get_Unlock_Skill(Numb);
    // The cost loses its fraction without rounding: 12.9 shows as 12.
    rows::write(Label_Cost, std::to_string((long long)std::trunc(Value_Cost)));
    rows::write(Label_Duration, number_text(Value_Duration));
    rows::write(Label_NeedLv, "LV." + std::to_string(db.Get_Unlock_Skill_Numb(Numb)));
    // For skill 3 the duration label holds a damage percentage instead: value 7 at its present
    // level plus the bomb's base damage, the same sum its upgrade row shows.
    if (Numb == 3) {
        Value_Duration = float(db.GetData_Skill_Upgrade_Data_nowlv(7) + db.Bomb_Default_Damage());
        rows::write(Label_Duration, number_text(Value_Duration) + "%");
    }
    const bool learned = core::record().Skill_Unlock.at(std::size_t(Numb));
    // Exactly one of the three objects shows. A learned skill stays learned even if the unlock
    // test fails.
    rows::show(Btn_Learn, !learned && canbuy);
    rows::show(Btn_Learned, learned);
    rows::show(Btn_Locked, !learned && !canbuy);
    if (!learned && canbuy) {
        rows::hand_number(Btn_Learn, Numb);
        rows::write(Label_BuyPrice, price_text(Value_Need));
    }
    CheckBtn();
}

void Btn_Skill_Learn::CheckBtn() { rows::dim(Sprite_Upgrade, Value_Now >= Value_Need, rows::kDimStrong); }
