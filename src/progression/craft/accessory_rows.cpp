/*
 * Fills the accessory cards, the holders of the draw buttons and the material recipe rows from the
 * player record, the rules and the wallet. Each SetUI reads its values afresh and writes them to
 * the widgets without changing record or wallet, so it can run again at any time. The three card
 * classes share one SetUI and differ only in the virtual family_limit. The rules must exist before
 * a row draws, and the wallet before a material row does.
 */
#include "progression/craft/accessory_rows.hpp"

#include <fmt/format.h>

#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

const DataBaseScript& rules() { return *DataBaseScript::instance; }

void paint(const eng::Ref<ui::Label>& l, eng::Color c) {
    if (ui::Label* p = l.get()) p->color = c;
}
void picture(const eng::Ref<ui::Image>& i, const std::string& sprite) {
    if (ui::Image* p = i.get()) p->sprite = sprite;
}
void swap_for_max(const eng::Ref<eng::Object>& buy, const eng::Ref<eng::Object>& max, bool at_max) {
    rows::show(buy, !at_max);
    rows::show(max, at_max);
}

}  // namespace

int Btn_Accessories::family_limit() const { return rules().MAX_ACCESSORIES_LV; }
int Btn_Accessories_Jewel::family_limit() const { return rules().MAX_ACCESSORIES_LV_JEWEL; }
int Btn_Accessories_Soulstone::family_limit() const { return rules().MAX_ACCESSORIES_LV_SOULSTONE; }

void Btn_Accessories::SetUI() {
    // Numb indexes the record directly, and at() throws for a number outside it instead of reading
    // past the end.
    Lv_this = core::record().Accessories_Lv.at(std::size_t(Numb));
    Max_Lv = family_limit();
    Data_Value = rules().Get_Accessories_Value(Numb);
    picture(Sprite_Icon, "acc_" + std::to_string(Numb));
    const auto words = rules().Get_String_Accessories(Numb);
    rows::write(Label_Name, words[0]);
    rows::write(Label_INDEX, words[1]);
    // The value stands between a prefix and a suffix: with "+" and "%" around 5 the label reads
    // "+5%".
    rows::write(Label_VALUE, fmt::format("{}{}{}", words[2], Data_Value, words[3]));
    const bool owned = Lv_this > 0;
    rows::show(Btn_Locked, !owned);
    rows::show(Btn_Unlocked, owned);
    if (owned) {
        rows::write(Label_Now_Have, std::to_string(Lv_this));
        rows::write(Label_Now_Have_Max, fmt::format("{}/{}", Lv_this, Max_Lv));
        paint(Label_VALUE, eng::colors::green);
    } else {
        rows::write(Label_Now_Have, "");
        paint(Label_VALUE, eng::Color{0.5f, 0.5f, 0.5f, 1});
    }
}

void Btn_Accessories_buy::SetUI() {
    BOOL_MAX_ACCESS = Manual_Bool ? rules().Check_Accessories_Max_Jewel() : rules().Check_Accessories_Max();
    swap_for_max(Btn_Buy, Btn_Max, BOOL_MAX_ACCESS);
}

void Btn_Soulstone_buy::SetUI() {
    BOOL_MAX_ACCESS = rules().Check_Accessories_Max_Soulstone();
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    // Without a wallet the label shows the price text of 0 instead of failing.
    rows::write(Label_Warehouse_Gold, rows::price_text(w ? (long long)w->Now_Gold_Added() : 0));
    swap_for_max(Btn_Buy, Btn_Max, BOOL_MAX_ACCESS);
}

void Btn_Material_Craft::SetUI() {
    // Unpacked by position, so these names must keep the order of the rules' recipe.
    const auto [source, product, gold, count] = rules().GetData_Craft_Material(Numb);
    Need_Mat_Index = source;
    End_Mat_Index = product;
    Value_Need_Gold = gold;
    Value_Need = count;
    rows::hand_number(Btn_Craft, Numb);
    const GameScript_QVN& w = *GameScript_QVN::instance;
    Value_Now_Gold = w.Now_Gold();
    // Both counts depend on the indexes stored above, so those come first.
    Value_Now = w.Now_Material(Need_Mat_Index);
    Value_End_Now = w.Now_Material(End_Mat_Index);
    picture(Sprite_Need_Mat, "m_" + std::to_string(Need_Mat_Index));
    picture(Sprite_End_Mat, "m_" + std::to_string(End_Mat_Index));
    rows::write(Label_Craft_Price, rows::price_text(Value_Need_Gold));
    // Needed first, held in brackets: 10 needed with 7 held reads "10 (7)" in red.
    rows::write(Label_Craft_Need_Mat, fmt::format("{} ({})", Value_Need, Value_Now));
    rows::write(Label_Craft_End_Mat, fmt::format("1 ({})", Value_End_Now));
    paint(Label_Craft_Need_Mat, Value_Now < Value_Need ? eng::colors::red : eng::colors::green);
    // Material and gold must both suffice, and holding exactly the needed amount counts as enough.
    rows::dim(Sprite_Btn_Craft, Value_Now >= Value_Need && Value_Now_Gold >= Value_Need_Gold,
              rows::kDimStrong);
}
