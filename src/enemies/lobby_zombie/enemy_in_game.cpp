/*
 * Runs the lobby zombie from its level to its replacement. SET_NUMB stores the kind and SET_LV
 * then builds health, gold and experience from it, so they must come in that order. Each frame
 * moves the health bars and ticks bleeding and burning; hits and ticks both lower HP and lead to
 * Death_This at zero. Death_This pays out, asks the controller for the next zombie and removes
 * this one, while Des_Change only replaces it. Both share the flag Death_This_Monster, so just one
 * of them takes effect, once.
 */
#include "enemies/lobby_zombie/enemy_in_game.hpp"

#include <exception>
#include <stdexcept>

#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "enemies/items/item_manager.hpp"
#include "engine/world.hpp"
#include "lobby/material/game_script_material.hpp"
#include "lobby/options/game_option.hpp"
#include "lobby/wallet/game_script_qvn.hpp"

namespace {

constexpr float kBarCrossSeconds = 5.f;  // the trailing bar crosses a full bar in this time

// This and the next two helpers turn a missing singleton into an exception that says what is
// absent. During a death Death_This catches it, so the remaining steps still run.
DataBaseScript& rules() {
    if (auto* db = DataBaseScript::instance.get()) return *db;
    throw std::runtime_error("the rules are not registered");
}

GameScript_QVN& controller() {
    if (auto* q = GameScript_QVN::instance.get()) return *q;
    throw std::runtime_error("the lobby zombie stands in a scene without the lobby's controller");
}

ItemManager& registry() {
    if (auto* m = ItemManager::instance.get()) return *m;
    throw std::runtime_error("no item registry in this scene");
}

}  // namespace

Enemy_InGame::Enemy_InGame() {
    on(msg::SET_NUMB, &Enemy_InGame::SET_NUMB);
    on(msg::SET_LV, &Enemy_InGame::SET_LV);
    on(msg::GetDamage, &Enemy_InGame::GetDamage);
    on(msg::Stun, &Enemy_InGame::Stun);
    on(msg::Slow, &Enemy_InGame::Slow);
    on(msg::Bloody, &Enemy_InGame::Bloody);
    on(msg::KnockBack, &Enemy_InGame::KnockBack);
    on(msg::Fire, &Enemy_InGame::Fire);
    on(msg::Ice, &Enemy_InGame::Ice);
    on(msg::Elect, &Enemy_InGame::Elect);
    on(msg::Des_Change, &Enemy_InGame::Des_Change);
}

void Enemy_InGame::start() {
    if (auto* c = ThisCollider.get()) enemies::grace(*this, *c);
    Alive = true;
    Death_This_Monster = false;
}

void Enemy_InGame::SET_NUMB(int index) {
    Zombie_Index = index;
    if (auto* panel = lobby::GameScript_Material::instance.get()) panel->SetUI_NowMat_Zombie(index);
}

void Enemy_InGame::SET_LV(int lv) {
    LV = lv;
    Crate_This();
}

// Reads Zombie_Index, so the kind must already be set. HP, MAX_HP and the trailing bar all start
// at the same value, which makes both bars begin full.
void Enemy_InGame::Crate_This() {
    auto& db = rules();
    const auto v = db.GetData_Zombie_Value(Zombie_Index, LV);
    HP = v[0];
    MAX_HP = HP;
    Hp_Slow = float(HP);
    // In health per second: a zombie with 1000 HP gets 200, whatever its size the full bar takes
    // the same time.
    Bar_Speed = float(HP) / kBarCrossSeconds;
    Gold = v[1];

    // The experience bonuses count as they stand now; a change reaches the next zombie.
    const GameScript_QVN& q = controller();
    const int a = db.Get_Exp(HP);
    Added_Exp = enemies::percent_bonus_part(
        a, {q.ADDED_EXP, q.ADDED_EXP_BASE, q.ADDED_EXP_LAB, db.Get_Data_Acc_Get_Exp_Per(),
            db.GetData_SkinCL_Added_GET_EXP_Now()});
    // The manual's bonus is worked out apart and is not part of Added_Exp. Multiplying before
    // dividing keeps small percentages: 150 at 15% gives 22, where 15 / 100 first would give 0.
    // The product a * percent has to fit an int.
    EXP = a + Added_Exp + a * db.Get_Data_Manual_Get_Exp_Per() / 100;
    if (auto* shield = OB_SHILED.get()) shield->send(msg::SETHP, HP);
}

void Enemy_InGame::update() {
    // The bars move before the statuses tick, so damage from a tick shows on the bar in the next
    // frame.
    SetHpBar();
    Update_State();
}

void Enemy_InGame::SetHpBar() {
    const auto f = enemies::step_hp_bar(Hp_Slow, HP, MAX_HP, Bar_Speed, float(world().time().delta),
                                        Hp_Bar.get(), Hp_Bar_Slow.get());
    X_SIZE = f.bar;
    X_SIZE_SLOW = f.slow;
}

// The lobby zombie stands still, so stun, slow, knockback and ice only show; bleeding and burning
// hurt as in a battle.
void Enemy_InGame::Update_State() {
    const float dt = float(world().time().delta);
    // Integer shares of full health: with MAX_HP 1000 a bleeding tick takes 20 and a burning one
    // 30. Should bleeding kill, the burning tick of the same frame does nothing, because
    // status_damage checks Alive.
    if (enemies::tick_clock(S_Bloody, Stream_Time_Bloody, Time_Bloody, dt))
        status_damage(MAX_HP / 50, enemies::kNumberBloody, "Sprite_Alpha_Bloody", enemies::kBloodyTint);
    if (enemies::tick_clock(S_Fire, Stream_Time_Fire, Time_Fire, dt))
        status_damage(MAX_HP / 33, enemies::kNumberFire, "Sprite_Alpha_Fire", enemies::kFireTint);
    enemies::show_markers(EF_STATE, statuses());
}

std::array<bool, enemies::kStatusSlots> Enemy_InGame::statuses() const {
    // The position selects the marker in EF_STATE, so this order has to match the status slots.
    // Slot 0 belongs to no status.
    return {false, S_Stun, S_Slow, S_Bloody, S_Knockback, S_Fire, S_Ice, S_Elect};
}

void Enemy_InGame::GetDamage(int d) {
    if (!Alive) return;
    if (auto* anim = AniThis.get()) anim->set_trigger("hit");
    HP -= d;
    if (HP <= 0) {
        Death_This();
        return;
    }
    enemies::flash(*this, Sprite_This, "Sprite_Alpha", enemies::kHitTint);
    // Shock and ice add to each hit the zombie survives: a hit of 100 costs 20 more with S_Elect
    // and 10 more with S_Ice, 130 in all. If the shock part kills, the ice part is skipped by the
    // Alive check.
    if (S_Elect) status_damage(d / 5, enemies::kNumberElect, "Sprite_Alpha_Elect", enemies::kElectTint);
    if (S_Ice) status_damage(d / 10, enemies::kNumberIce, "Sprite_Alpha_Ice", enemies::kIceTint);
}

void Enemy_InGame::status_damage(int amount, int number_kind, std::string_view flash_routine,
                                 eng::Color tint) {
    if (!Alive) return;
    HP -= amount;
    // Shown before the death check, so the fatal tick still gets its number while the zombie is
    // there to place it.
    enemies::show_status_number(object(), number_kind, amount);
    if (HP <= 0)
        Death_This();
    else
        enemies::flash(*this, Sprite_This, flash_routine, tint);
}

void Enemy_InGame::Death_This() {
    if (Death_This_Monster) return;
    // Set before anything is paid, so a further call coming from one of the steps below returns at
    // once and cannot pay twice.
    Death_This_Monster = true;
    Alive = false;
    // Whatever fails in the drops, the experience, the next zombie and the removal still happen:
    // a lost call would leave the lobby without a zombie.
    std::exception_ptr failed;
    // Runs one step and keeps only the first exception; later ones are dropped. The kept one is
    // rethrown after the zombie is removed, so the caller still learns of it.
    auto guard = [&failed](auto&& f) {
        try {
            f();
        } catch (...) {
            if (!failed) failed = std::current_exception();
        }
    };
    guard([&] { DropGold(); });
    guard([&] { DropItem(); });
    guard([&] { controller().GetExp(EXP); });
    guard([&] {
        if (FX_DIE) eng::instantiate_at(FX_DIE, object());
    });
    // Both calls share one guard: if Make_Monster throws, Die_Monster is not reached.
    guard([&] {
        controller().Make_Monster();
        controller().Die_Monster();
    });
    guard([&] {
        if (auto* options = Game_Option::instance.get()) options->Make_Gem_Drone();
    });
    object().destroy();
    if (failed) std::rethrow_exception(failed);
}

void Enemy_InGame::DropGold() {
    // Gold bonuses are read at the moment of death, unlike the experience bonuses, which
    // Crate_This fixed when the level was set.
    const GameScript_QVN& q = controller();
    const auto& db = rules();
    int amount = enemies::add_percent_bonuses(
        Gold, {q.ADDED_GOLD, q.ADDED_GOLD_BASE, q.ADDED_GOLD_LAB, db.Get_Data_Acc_Get_Gold_Per(),
               db.GetData_SkinCL_Added_GET_GOLD_Now(), db.Get_Data_Manual_Get_Gold_Per(),
               db.GetData_Drone_Added_Gold_Per_Now()});
    // Half of the base gold, not of the raised amount: with Gold 200 the buff adds 100 whatever
    // the percentages are. The whole amount goes into one pickup.
    if (enemies::gold_buff_on()) amount += Gold / 2;
    eng::instantiate_at(ItemManager::pick(registry().Item, 0, "Item"), object()).send(msg::Set_Gold, amount);
}

void Enemy_InGame::DropItem() {
    const GameScript_QVN& q = controller();
    auto& db = rules();
    const RefZombie& row = DataTableManager::Instance().refZombie.at(Zombie_Index);
    Item_Index_1 = row.ITEM_DROP_ITEM_1;
    Item_Index_2 = row.ITEM_DROP_ITEM_2;
    Persent_Item_Drop_1 = row.ITEM_DROP_PERSENT_1;
    Persent_Item_Drop_2 = row.ITEM_DROP_PERSENT_2;
    auto& random = world().random();
    // Both rolls, 0 to 9999, are drawn before either is tested, so each call takes two numbers
    // whatever then drops.
    Persent_Item_Drop_1_Randnumb = random.range(0, 10000);
    Persent_Item_Drop_2_Randnumb = random.range(0, 10000);
    // The table's chance holds at LV 0 and grows by itself with each level: 50 becomes 200 at LV
    // 3. The percentage bonuses below are taken from this raised chance.
    Persent_Item_Drop_1 *= LV + 1;
    Persent_Item_Drop_2 *= LV + 1;
    const std::vector<int> bonuses{q.ADDED_ITEMDROP,
                                   q.ADDED_ITEMDROP_BASE,
                                   q.ADDED_ITEMDROP_LAB,
                                   db.Get_Data_Acc_DropItem_Per(),
                                   db.GetData_SkinCL_Added_GET_ITEM_DROP_Now(),
                                   db.Get_Data_Manual_DropItem_Per(),
                                   db.GetData_Drone_Added_ItemDrop_Per_Now()};
    Persent_Item_Drop_1_added = enemies::percent_bonus_part(Persent_Item_Drop_1, bonuses);
    Persent_Item_Drop_2_added = enemies::percent_bonus_part(Persent_Item_Drop_2, bonuses);

    // Each drop rolls its own chest.
    auto drop = [&](int index) {
        const eng::Template* t = nullptr;
        // A chest takes the place of the material pickup rather than adding to it. It is sent the
        // same index, which Item_Mat_Chest uses as the material it bursts into.
        if (db.Drop_Chest_Bool())
            t = &ItemManager::pick(registry().Item_Chest, db.Get_Chest_Numb_By_Zombie_Lv(LV), "Item_Chest");
        else
            t = &ItemManager::pick(registry().Item_Material, index, "Item_Material");
        eng::instantiate_at(*t, object()).send(msg::Set_Material, index);
    };
    // The two drops are tested independently, so one death can leave none, one or both.
    if (enemies::drops(Persent_Item_Drop_1 + Persent_Item_Drop_1_added, Persent_Item_Drop_1_Randnumb))
        drop(Item_Index_1);
    if (enemies::drops(Persent_Item_Drop_2 + Persent_Item_Drop_2_added, Persent_Item_Drop_2_Randnumb))
        drop(Item_Index_2);
}

void Enemy_InGame::Des_Change() {
    if (Death_This_Monster) return;
    // With the flag set and Alive false, a hit or status tick that still arrives has no effect and
    // cannot pay out for a replaced zombie. Die_Monster is not called on this path.
    Death_This_Monster = true;
    Alive = false;
    if (FX_DIE) eng::instantiate_at(FX_DIE, object());
    controller().Make_Monster();
    object().destroy();
}
