/*
 * Draws the weapon blueprint card, the robot card and the grid cell that stands for a weapon in
 * the craft list or the book. The two cards choose their item, copy its table row into their
 * fields and labels, then pass its recipe to draw_costs, which fills the cost widgets and tells
 * whether the wallet can pay. The grid cell draws no costs and asks the rules whether its weapon
 * can be crafted. Nothing here spends or saves; colours and fading only show the state. The paint,
 * picture and star helpers skip widgets that are not set.
 */
#include "progression/craft/craft_cards.hpp"

#include <fmt/format.h>

#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/craft/craft.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

using eng::Color;
namespace colors = eng::colors;

const DataBaseScript& rules() { return *DataBaseScript::instance; }

void paint(const eng::Ref<ui::Label>& l, Color c) {
    if (ui::Label* p = l.get()) p->color = c;
}
void paint(const eng::Ref<ui::Image>& i, Color c) {
    if (ui::Image* p = i.get()) p->color = c;
}
// Changes only the opacity and keeps the tint, whereas paint replaces the whole colour, opacity
// included.
void alpha(const eng::Ref<ui::Image>& i, float a) {
    if (ui::Image* p = i.get()) p->color.a = a;
}
void picture(const eng::Ref<ui::Image>& i, const std::string& sprite) {
    if (ui::Image* p = i.get()) p->sprite = sprite;
}
void stars(const eng::Ref<eng::Object>& o, int star) {
    if (eng::Object* p = o.get()) p->send(msg::SetStar, star);
}
std::string percent(int v) { return fmt::format("{}%", v); }

// The three materials and the price, shared by both cards: held against needed, red and faded while
// short. Returns whether the wallet can pay.
template <class Card>
bool draw_costs(Card& c, const craft::Recipe& r, float short_alpha, bool colour_frames) {
    const GameScript_QVN& w = *GameScript_QVN::instance;
    bool can = true;
    // Runs through all three materials even after a shortage, so each slot is redrawn and no count
    // from an earlier item stays behind.
    for (std::size_t m = 0; m < 3; ++m) {
        c.m_index[m] = r.material[m];
        c.need_now_m[m] = r.count[m];
        c.now_m[m] = w.Now_Material(r.material[m]);
        rows::write(c.Label_Need_M[m], fmt::format("{}/{}", c.now_m[m], c.need_now_m[m]));
        picture(c.Sprite_M[m], "m_" + std::to_string(r.material[m]));
        // Must come before the alpha call below, because painting the frame overwrites its opacity
        // as well.
        if (colour_frames) paint(c.Sprite_M_Flame[m], rules().Get_Color_Material(r.material[m]));
        const bool enough = c.now_m[m] >= c.need_now_m[m];
        // Full opacity is written back explicitly, since the frame may still be faded from an
        // earlier draw. With 3 held of 5 needed the label reads "3/5" in red and the frame takes
        // short_alpha.
        alpha(c.Sprite_M_Flame[m], enough ? 1.0f : short_alpha);
        paint(c.Label_Need_M[m], enough ? colors::green : colors::red);
        if (!enough) can = false;
    }
    c.now_gold = w.Now_Gold();
    c.need_gold = r.gold;
    rows::write(c.Label_Price_Craft, rules().Get_String_Number_Gold(r.gold));
    const bool gold = c.now_gold >= c.need_gold;
    paint(c.Label_Price_Craft, gold ? colors::yellow : colors::red);
    if (!gold) can = false;
    // A single shortage, of gold or of one material, is enough to fade the craft button.
    alpha(c.Sprite_CRAFT_BTN_Flame, can ? 1.0f : 0.5f);
    return can;
}

}  // namespace

void Craft_Enable::SetUI() {
    // The screen's selection wins whenever the screen exists; the card's own Numb serves only
    // without it.
    weapon_index = GameScript_UI::instance ? GameScript_UI::instance->Craft_Selected_Weapon_Number : Numb;
    const RefWeapons& row = DataTableManager::Instance().refWeapons.at(weapon_index);
    star_this = row.W_STAR;
    damage = row.W_DAMAGE;
    bullet = row.W_BULLET;
    reload_time = row.W_RELOADTIME;
    attack_speed = row.W_AT_SPEED;
    pass = row.W_PASS_PERSENT;
    headshot_persent = row.W_HEAD_PERSENT;
    headshot_damage = row.W_HEAD_DAMAGE;
    doubleshot_persent = row.W_DOUBLE_PERSENT;

    picture(Sprite_Weapon, fmt::format("g{}", weapon_index));
    stars(OB_STAR, star_this);
    for (auto& f : Sprite_Weapon_Flame) paint(f, rules().Get_Color_Star(star_this));
    rows::write(Label_Name, rules().GetName_Weapons(weapon_index));
    rows::write(Label_Damage, std::to_string(damage));
    rows::write(Label_Bullet, std::to_string(bullet));
    rows::write(Label_ReloadTime, rows::number_text(reload_time));
    rows::write(Label_AT_Speed, rows::number_text(attack_speed));
    rows::write(Label_Pass, percent(pass));
    rows::write(Label_Headshot_Per, percent(headshot_persent));
    rows::write(Label_Headshot_Dam, percent(headshot_damage));
    rows::write(Label_Doubleshot_Per, percent(doubleshot_persent));
    // The blueprint card tints its frames by material and fades a short one only to 0.75.
    bool_CanBuy = draw_costs(*this, craft::weapon_recipe(weapon_index), 0.75f, true);
    // Relies on draw_costs having just filled m_index; run earlier, it would colour the
    // backgrounds for the item drawn before.
    for (std::size_t m = 0; m < 3; ++m) paint(Sprite_M_Flame_bg[m], rules().Get_Color_Material(m_index[m]));
    // Outside 1 to 5 stars the name keeps the colour it already has.
    if (star_this >= 1 && star_this <= 5) paint(Label_Name, rules().Get_Color_Star(star_this));
}

void Craft_Enable_Robot::SetUI() {
    // Zero or more pins the card to that robot, 0 being the first; a negative value follows the
    // screen's selection, or robot 0 without a screen.
    robot = Fixed_Robot >= 0
                ? Fixed_Robot
                : (GameScript_UI::instance ? GameScript_UI::instance->Craft_Selected_Robot_Number : 0);
    // Table rows and sprites count from 1 while robot counts from 0, so robot 0 reads row 1 and
    // shows "rb_1".
    const RefRobot& row = DataTableManager::Instance().refRobot.at(robot + 1);
    star_this = row.W_STAR;
    damage = row.W_DAMAGE;
    attack_speed = row.W_AT_SPEED;
    pass = row.W_PASS_PERSENT;
    headshot_persent = row.W_HEAD_PERSENT;
    headshot_damage = row.W_HEAD_DAMAGE;
    doubleshot_persent = row.W_DOUBLE_PERSENT;

    picture(Sprite_Weapon, "rb_" + std::to_string(robot + 1));
    stars(OB_STAR, star_this);
    // W_NAME is a key into the info texts, not the name itself.
    rows::write(Label_Name, DataTableManager::Instance().GetInfortextData(row.W_NAME));
    rows::write(Label_Damage, std::to_string(damage));
    rows::write(Label_AT_Speed, rows::number_text(attack_speed));
    rows::write(Label_Pass, percent(pass));
    rows::write(Label_Headshot_Per, percent(headshot_persent));
    rows::write(Label_Headshot_Dam, percent(headshot_damage));
    rows::write(Label_Doubleshot_Per, percent(doubleshot_persent));
    // Here the material frames keep their own tint, and a short one fades to 0.5.
    bool_CanBuy = draw_costs(*this, craft::robot_recipe(robot), 0.5f, false);
}

void Lobby_GunCraft::SetUI() {
    const auto& r = core::record();
    const int star = DataTableManager::Instance().refWeapons.at(Numb).W_STAR;
    const Color frame = rules().Get_Color_Star(star);
    rows::write(Label_No_Numb, "No." + std::to_string(Numb));
    // In book mode the cell depends on whether the weapon is in the book, not on its blueprint. A
    // missing weapon is still drawn, greyed and with a half-faded frame, and the return keeps the
    // craft-list drawing below from replacing that.
    if (Book) {
        const bool owned = r.Weapon_Book.at(std::size_t(Numb));
        rows::show(OB_ACTIVE, owned);
        rows::show(OB_LOCKED, !owned);
        if (owned) {
            rows::hand_number(OB_ACTIVE, Numb);
            if (eng::Object* b = OB_ACTIVE.get()) b->send(msg::LockThis);
        }
        picture(Sprite_Weapon, fmt::format("g{}", Numb));
        paint(Sprite_Weapon, owned ? colors::white : Color{0.5f, 0.5f, 0.5f, 1});
        stars(OB_STAR, star);
        paint(Sprite_Flame, frame.with_alpha(owned ? 1.0f : 0.5f));
        return;
    }
    Active = r.Unlock_Weapon.at(std::size_t(Numb));
    rows::show(OB_ACTIVE, Active);
    rows::show(OB_LOCKED, !Active);
    if (!Active) {
        // Hidden explicitly because this branch returns before the line that otherwise decides the
        // mark.
        rows::show(OB_RED, false);
        return;
    }
    rows::hand_number(OB_ACTIVE, Numb);
    picture(Sprite_Weapon, fmt::format("g{}", Numb));
    paint(Sprite_Weapon, colors::white);
    stars(OB_STAR, star);
    Can_Craft = rules().Check_Weapon_Craft(Numb);
    // The frame keeps its star colour either way; half opacity means the weapon cannot be crafted
    // now.
    paint(Sprite_Flame, frame.with_alpha(Can_Craft ? 1.0f : 0.5f));
    // Marks a weapon that can be crafted and is not yet in the book. Crafting it enters it there,
    // so the mark is gone at the next redraw even if the materials would pay for a second one.
    rows::show(OB_RED, Can_Craft && !r.Weapon_Book.at(std::size_t(Numb)));
}
