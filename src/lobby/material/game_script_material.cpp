/*
 * Drives the lobby's material box and the small bar counting two materials. Picking a material
 * leads to SetUI_Material_Select, which fills the box with its picture, name and drop places; a
 * press on a place goes through go_mat_place to the tab where it drops. The bar gets its two
 * materials from SetUI_NowMat_Zombie and rereads their counts every frame. Whether it is open is
 * kept in the preferences.
 */
#include "lobby/material/game_script_material.hpp"

#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/stages/stage_play.hpp"
#include "ui/button.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace lobby {

namespace {

constexpr const char* kBarPref = "NowMat_State";
// The close button of the box.
constexpr eng::Message<int> kCloseInfo{"Close_Material_Info"};

// Where each drop place leads: the bottom tab and the page of its sub-tab group (-1: none).
struct Jump {
    int tab, page;
};
// Indexed by drop code, so the rows must keep the order of the codes: code 2 leads to tab 5, page
// 0. Tabs use the numbering of GameScript_UI::Panel.
constexpr std::array<Jump, kDropPlaces> kJumps{{
    {-1, -1},  // no place
    {3, 2},    // base tab, zombie attract page
    {5, 0},    // hunting tab, hunting page
    {5, 2},    // base defense page
    {5, 1},    // boss raid page
    {5, 3},    // event page
    {1, -1},   // weapon tab
    {4, 3},    // shop tab, its first group's page 3
}};

void paint(const std::array<eng::Ref<ui::Image>, 2>& frames, eng::Color c) {
    for (auto& f : frames)
        if (f) f->color = c;
}

}  // namespace

void GameScript_Material::awake() {
    instance = this;
    on(msg::go_mat_place, &GameScript_Material::go_mat_place);
    on(msg::Btn_NowMat_Open_Close, &GameScript_Material::Btn_NowMat_Open_Close);
    on(kCloseInfo, [this](int) { Close_Info(); });
}

// The box is filled while hidden, so its fields hold a valid material before the first pick.
void GameScript_Material::start() {
    if (Info_Box) Info_Box->set_active(false);
    draw_selected();
    SetUI_NowMat_Open_Close();
}

void GameScript_Material::update() { SetUI_NowMat_Update(); }

void GameScript_Material::on_destroy() {
    if (instance == this) instance.reset();
}

void GameScript_Material::SetUI_Material_Select() {
    draw_selected();
    if (Info_Box) Info_Box->set_active(true);
}

void GameScript_Material::Close_Info() {
    if (Info_Box) Info_Box->set_active(false);
}

// The material number k counts from 0 but the table's keys from 1: k = 4 uses picture m_4 and row
// 5. With no Selected_Material hook, the last selection is drawn again.
void GameScript_Material::draw_selected() {
    const int k = Selected_Material ? Selected_Material() : now_selected;
    now_selected = k;
    now_selected_plus_1 = k + 1;
    const DataTableManager& tables = DataTableManager::Instance();
    const eng::Color c = DataBaseScript::instance->Get_Color_Material(k);
    if (Sprite_Mat) Sprite_Mat->sprite = "m_" + std::to_string(k);
    paint(Flame_Mat, c);
    const RefMaterial& row = tables.refMaterial.at(now_selected_plus_1);
    if (Label_Name) {
        Label_Name->color = c;
        Label_Name->text = tables.GetSkinName(row.S_NAME);
    }
    // Kept for go_mat_place, whose button i refers to entry i. Code 0 means no place and hides its
    // button.
    int_drop_place = {row.S_DROP_1, row.S_DROP_2, row.S_DROP_3, row.S_DROP_4};
    for (std::size_t i = 0; i < 4; ++i) {
        const int code = int_drop_place[i];
        if (OB_drop_place[i]) OB_drop_place[i]->set_active(code != 0);
        if (code != 0 && Label_drop_text[i])
            Label_drop_text[i]->text = DataBaseScript::instance->Get_String_Material_Drop_Text(code);
    }
}

void GameScript_Material::go_mat_place(int i) { go_there_(int_drop_place.at(std::size_t(i))); }

// Jumps only for a real place whose required level the player has reached. The box closes before
// the tab opens, so it does not cover it. A refused press still clicks.
void GameScript_Material::go_there_(int code) {
    if (code >= 1 && code < kDropPlaces && stage_wallet().Level() >= Need_Lv[std::size_t(code)]) {
        const Jump j = kJumps[std::size_t(code)];
        Close_Info();
        if (Open_Tab) Open_Tab(j.tab, j.page);
    }
    if (EffectManager::instance) EffectManager::instance->AudioPlay_Click(0);
}

// Points the bar at the two materials zombie kind drops. The buttons' num is changed too, so that
// a press refers to the material now pictured. The counts are refreshed at once rather than on the
// next update.
void GameScript_Material::SetUI_NowMat_Zombie(int kind) {
    const RefZombie& z = DataTableManager::Instance().refZombie.at(kind);
    Now_Have_M1_Index = z.ITEM_DROP_ITEM_1;
    Now_Have_M2_Index = z.ITEM_DROP_ITEM_2;
    const DataBaseScript& rules = *DataBaseScript::instance;
    if (NOWMAT_M1_ICON) NOWMAT_M1_ICON->sprite = "m_" + std::to_string(Now_Have_M1_Index);
    if (NOWMAT_M2_ICON) NOWMAT_M2_ICON->sprite = "m_" + std::to_string(Now_Have_M2_Index);
    paint(NOWMAT_M1_FLAME, rules.Get_Color_Material(Now_Have_M1_Index));
    paint(NOWMAT_M2_FLAME, rules.Get_Color_Material(Now_Have_M2_Index));
    if (NOWMAT_BTN[0]) NOWMAT_BTN[0]->num = Now_Have_M1_Index;
    if (NOWMAT_BTN[1]) NOWMAT_BTN[1]->num = Now_Have_M2_Index;
    SetUI_NowMat_Update();
}

void GameScript_Material::Btn_NowMat_Open_Close() {
    auto& prefs = core::prefs();
    // 0 means open, and any other stored value turns back to 0.
    prefs.set_int(kBarPref, prefs.get_int(kBarPref) == 0 ? 1 : 0);
    SetUI_NowMat_Open_Close();
}

void GameScript_Material::SetUI_NowMat_Open_Close() {
    const bool open = core::prefs().get_int(kBarPref) == 0;
    if (UI_NOWMAT_OPEN) UI_NOWMAT_OPEN->set_active(open);
    if (UI_NOWMAT_CLOSE) UI_NOWMAT_CLOSE->set_active(!open);
}

// Runs from update, so the counts follow the wallet without anyone having to announce a change.
void GameScript_Material::SetUI_NowMat_Update() {
    const StageWallet& wallet = stage_wallet();
    if (NOWMAT_M1_Number) NOWMAT_M1_Number->text = std::to_string(wallet.Now_Material(Now_Have_M1_Index));
    if (NOWMAT_M2_Number) NOWMAT_M2_Number->text = std::to_string(wallet.Now_Material(Now_Have_M2_Index));
}

}  // namespace lobby
