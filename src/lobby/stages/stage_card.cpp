/*
 * Draws the hunting panel's stage cards and numbered buttons from the data tables and the player's
 * `Maxstageclear`, and passes on the chosen stage number. Both follow one rule: a stage is open
 * when its number is at most one above the highest cleared. A card fills in its texts and pictures
 * first and then decides between enter and locked, while a button keeps the result in Active_This,
 * which Send checks before calling its target.
 */
#include "lobby/stages/stage_card.hpp"

#include <fmt/format.h>

#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"
#include "ui/pointer.hpp"

namespace lobby {

namespace {

// Interface texts of the card titles.
constexpr int kHuntingWord = 345, kBossRaidWord = 169;

void show(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->set_active(on);
}
void sprite(const eng::Ref<ui::Image>& i, std::string name) {
    if (i) i->sprite = std::move(name);
}
void tint(const std::array<eng::Ref<ui::Image>, 2>& frames, eng::Color c) {
    for (auto& f : frames)
        if (f) f->color = c;
}
void text(const eng::Ref<ui::Label>& l, std::string words) {
    if (l) l->text = std::move(words);
}

}  // namespace

void Btn_Exploration::on_enable() { SetUI(); }

void Btn_Exploration::SetUI() {
    const DataTableManager& tables = DataTableManager::Instance();
    // The rules object must exist before a card is enabled, and the stage needs a row in the table
    // of its mode.
    const DataBaseScript& rules = *DataBaseScript::instance;
    const int s = stage;
    if (mode == 0) {
        const RefStage& row = tables.refStage.at(s);
        stage_string = tables.GetLanguageData(kHuntingWord) + " " + std::to_string(s);
        text(Label_Stage, stage_string);
        text(Label_Lv, "LV." + std::to_string(row.STAGE_LV));
        // The drops shown are those of the stage's third boss: first a material, then a weapon.
        const RefZombie& boss = tables.refZombie_Boss.at(row.STAGE_B3_INDEX);
        const int m = boss.ITEM_DROP_ITEM_1, w = boss.ITEM_DROP_ITEM_2;
        // The weapon appears as the blueprint material for its star grade, so the picture and
        // frame colour use b, while LB_BP_INDEX shows the weapon's own number.
        const int b = rules.Get_Material_Index_Blueprint_Star(tables.refWeapons.at(w).W_STAR);
        text(LB_BP_INDEX, std::to_string(w));
        sprite(Sprite_DropItem_1, "m_" + std::to_string(m));
        sprite(Sprite_DropItem_2, "m_" + std::to_string(b));
        const int bosses[3] = {row.STAGE_B1_INDEX, row.STAGE_B2_INDEX, row.STAGE_B3_INDEX};
        for (int i = 0; i < 3; ++i) sprite(Sprite_Boss[std::size_t(i)], fmt::format("z{}", bosses[i]));
        sprite(Sprite_Map, "MAP_" + std::to_string(row.STAGE_BG_MAP));
        tint(Sprite_DropItem_1_Flame, rules.Get_Color_Material(m));
        tint(Sprite_DropItem_2_Flame, rules.Get_Color_Material(b));
    } else if (mode == 1) {
        const RefStage_BR& row = tables.refStage_B.at(s);
        stage_string = tables.GetLanguageData(kBossRaidWord) + " " + std::to_string(s);
        text(Label_Stage, stage_string);
        text(Label_Lv, "LV." + std::to_string(row.STAGE_LV));
        const int m = row.STAGE_MAT_INDEX, w = row.STAGE_WEAPON_INDEX;
        sprite(Sprite_DropItem_1, "m_" + std::to_string(m));
        // A boss raid shows the weapon itself, so its frame is coloured by star below rather than
        // by material.
        sprite(Sprite_DropItem_2, fmt::format("g{}", w));
        sprite(Sprite_Map, "MAP_" + std::to_string(row.STAGE_BG_MAP));
        text(Label_Numb_Get_Coin, std::to_string(row.STAGE_GET_ALIEN));
        tint(Sprite_DropItem_1_Flame, rules.Get_Color_Material(m));
        tint(Sprite_DropItem_2_Flame, rules.Get_Color_Star(tables.refWeapons.at(w).W_STAR));
    } else {
        return;
    }
    const int cleared = core::record().Maxstageclear.at(std::size_t(mode));
    // With 7 stages cleared, cards 1 to 8 can be entered and card 9 is locked. A locked card keeps
    // its title, map and drops, but a hunting card's boss pictures are replaced by question marks.
    if (s > cleared + 1) {
        show(BTN_ENTER, false);
        show(BTN_GLOW, false);
        show(BTN_LOCKED, true);
        if (mode == 0)
            for (auto& b : Sprite_Boss) sprite(b, "z_question");
        return;
    }
    show(BTN_ENTER, true);
    // Only the next uncleared stage glows: with 7 cleared that is card 8, while 1 to 7 stay open
    // without it.
    show(BTN_GLOW, s == cleared + 1);
    show(BTN_LOCKED, false);
    // Tells the enter button which stage it stands for; it is sent again on every redraw because
    // `stage` may have changed.
    if (BTN_ENTER) BTN_ENTER->send(msg::SetNum, s);
}

void BTN_STAGE::start() {
    mStarted = true;
    SetUI();
}

void BTN_STAGE::on_enable() {
    // Until start() has run, the first drawing is left to it, and no hover is reported.
    if (!mStarted) return;
    // Coming back under a resting pointer counts as the pointer arriving (or having left).
    on_hover(world().service<ui::Pointer>().is_highlighted(object()));
    SetUI();
}

void BTN_STAGE::SetUI() {
    // Types outside 0 to 2 follow no progress and count as 0 cleared, so only numbers up to 1 are
    // open.
    const int a =
        type_this >= 0 && type_this <= 2 ? core::record().Maxstageclear.at(std::size_t(type_this)) : 0;
    if (Label_Stage) Label_Stage->text = std::to_string(num);
    if (OB_FLAME_GLOW) {
        // A hunting button glows over a span of five progress values: number 6 is lit while 5 to 9
        // stages are cleared. The other two types glow only for the very next stage.
        if (type_this == 0)
            OB_FLAME_GLOW->set_active(num - 1 <= a && a < num + 4);
        else if (type_this == 1 || type_this == 2)
            OB_FLAME_GLOW->set_active(a == num - 1);
    }
    Active_This = num <= a + 1;
    show(BTN_ACTVIE, Active_This);
    show(BTN_LOCKED, !Active_This);
    // For types 0 to 2 a lit glow already implies an open button; this line matters for other
    // types, whose glow is not set above.
    if (!Active_This) show(OB_FLAME_GLOW, false);
}

void BTN_STAGE::fire(Trigger t) {
    // Every pointer event arrives here, and just the one matching the configured trigger gets
    // through.
    if (enabled() && trigger == t) Send();
}

void BTN_STAGE::on_click() { fire(Trigger::OnClick); }
void BTN_STAGE::on_double_click() { fire(Trigger::OnDoubleClick); }
void BTN_STAGE::on_hover(bool over) { fire(over ? Trigger::OnMouseOver : Trigger::OnMouseOut); }
void BTN_STAGE::on_press(bool down) { fire(down ? Trigger::OnPress : Trigger::OnRelease); }
// A selection made by touch or mouse is not a hover; only a game pad's counts. Losing it always does.
void BTN_STAGE::on_select(bool selected) {
    if (selected && world().service<ui::Pointer>().scheme() != ui::Scheme::Controller) return;
    on_hover(selected);
}

void BTN_STAGE::Send() {
    // A locked button stays silent whatever its trigger, as does one with no function name.
    if (functionName.empty() || !Active_This) return;
    if (!target) target = object().ref();
    if (includeChildren) {
        // Calls the function on each object that the target's walk visits, rather than on the
        // target alone.
        target->each([this](eng::Object& o) { o.send_named(functionName, num); });
    } else {
        target->send_named(functionName, num);
    }
}

}  // namespace lobby
