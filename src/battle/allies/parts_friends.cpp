/*
 * Fires a friend's weapon from stats worked out once per skin or gun change. The skin and gun
 * messages end in Get_Gun_Data, which turns table rows and bonuses into the fields that the firing
 * code reads. From then on update advances the fire clock and the reload clock; a due shot goes
 * through try_shot, then the short WaitSlash routine, then toslash, which rolls the chances and
 * spawns the bullets. The skin has to be stored before the gun data is computed, since some
 * bonuses depend on it.
 */
#include "battle/allies/parts_friends.hpp"

#include "battle/hero/shot_math.hpp"
#include "battle/shots/ob_manager.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/animation.hpp"
#include "engine/world.hpp"

namespace {
constexpr float kShotDelay = 0.01f;
constexpr int kFriendCriticalBonus = 50;  // percent added to the weapon's head-shot damage
// Enlarges the bullet of a critical shot; the extra damage comes from CRI_DAMAGE instead.
constexpr float kCriticalScale = 1.25f;
}  // namespace

Parts_Friends::Parts_Friends() {
    on(msg::SetPlayerSkinData, &Parts_Friends::SetPlayerSkinData);
    on(msg::SetPlayer_Gun, &Parts_Friends::SetPlayer_Gun);
    on(msg::Active_This, &Parts_Friends::Active_This);
    on(msg::Death_Player, &Parts_Friends::Death_Player);
}

// PLAYER_SKIN is set before SetPlayer_Gun runs because Get_Gun_Data looks up the magazine, reload
// and fire rate bonuses by it.
void Parts_Friends::SetPlayerSkinData() {
    PLAYER_SKIN = core::record().Friend_Equiped.at(Friend_Numb);
    if (eng::Object* body = Player_Ob.get()) body->send(msg::SetSkin, PLAYER_SKIN);
    SetPlayer_Gun();
}

void Parts_Friends::SetPlayer_Gun() {
    const auto& data = core::record();
    GUN_NUMBER = data.Weapon_Friend_Equiped.at(Friend_Numb);
    GUN_LV = data.Weapon_Friend_Equiped_Plus.at(Friend_Numb);
    Get_Gun_Data(GUN_NUMBER, GUN_LV);
}

// Also refills the magazine and restarts the reload clock, so a gun or skin message in the middle
// of a fight gives a full BULLET_NOW.
void Parts_Friends::Get_Gun_Data(int w, int p) {
    const DataBaseScript& db = *DataBaseScript::instance;
    const RefWeapons& row = DataTableManager::Instance().refWeapons.at(w);

    const int W = db.GetDamage_Weapons(w, p);
    ADDED_BULLET = db.GetData_Skin_Added_Bullet(PLAYER_SKIN);
    // The skin's value is a percentage of the row's reload time: 2 seconds with 25 gives 0.5 here
    // and a RELOAD_TIME of 1.5 below.
    REDUCE_RELOADTIME = row.W_RELOADTIME * float(db.GetData_Skin_Reload_Time(PLAYER_SKIN)) * 0.01f;
    ATTACK_SPEED_ADDED = 1 + float(db.GetData_Skin_Attack_Speed(PLAYER_SKIN)) * 0.01f;
    // Both bonuses are taken from the base W, so they add up and do not compound: 200 with 10 and
    // 5 percent gives 230.
    DAMAGE = W + battle::percent_of_real(W, db.GetData_Ability_F_Damage_pupple_Now()) +
             battle::percent_of(W, db.Get_Data_Manual_Damage_Per_Friend());
    CRI_PERSENT = row.W_HEAD_PERSENT;
    CRI_DAMAGE = row.W_HEAD_DAMAGE + kFriendCriticalBonus;
    PASS_NUM = row.W_PASS_PERSENT;
    DOUBLESHOT_PERSENT = row.W_DOUBLE_PERSENT;
    ATTACK_SPEED = row.W_AT_SPEED;
    RELOAD_TIME_Stream = 0;
    BULLET_MAX = BULLET_NOW = row.W_BULLET + db.GetData_Ability_F_Bullet_pupple_Now() +
                              db.Get_Data_Manual_Added_Bullet_Friend() + ADDED_BULLET;
    RELOAD_TIME = row.W_RELOADTIME - REDUCE_RELOADTIME;

    BULLET_INDEX = row.W_BULLET_INDEX;
    GUNFIRE_INDEX = GUNFIRE_HEAD_INDEX = row.W_GUNFIRE_INDEX;
    Bullet_Pos_x = {row.W_BULLET_X_POS, 0};
    if (eng::Object* gun = Gun_Ob.get()) gun->send(msg::SetGun, w);
    // Without an ObManager the templates keep their earlier values; toslash tests each one before
    // it spawns anything.
    if (ObManager* ob = ObManager::instance.get()) {
        Bim_Ob = ObManager::pick(ob->OB_Bullet, BULLET_INDEX, "OB_Bullet");
        EF_Slash = ObManager::pick(ob->OB_Gunfire, GUNFIRE_INDEX, "OB_Gunfire");
        EF_Slash_Head = ObManager::pick(ob->OB_Gunfire, GUNFIRE_HEAD_INDEX, "OB_Gunfire");
    }
    const int option = core::record().Weapon_Friend_Equiped_Sp.at(Friend_Numb);
    // SP_INDEX 0 stands for no special bullet, and toslash stops on it before rolling.
    if (option == 0) {
        SP_INDEX = SP_PERSENT = 0;
    } else {
        const auto v = db.Get_IntArray_ValueData_Sp(option);
        SP_INDEX = v[0];
        SP_PERSENT = v[1];
    }
}

void Parts_Friends::Death_Player() {
    if (eng::Animator* a = Ani_Player.get()) a->set_trigger("death");
}

void Parts_Friends::toreload() {
    RELOADING = true;
    RELOAD_TIME_Stream = 0;
}

// The fire clock keeps running during a reload; try_shot then finds no rounds and does nothing
// until the magazine is full again.
void Parts_Friends::update() {
    if (!Active_Friends) return;
    const float dt = float(world().time().delta);
    ATTACK_SPEED_Stream += dt * ATTACK_SPEED_ADDED;
    // At most one shot per frame, and the overshoot is dropped. An ATTACK_SPEED of 0.25 with a
    // rate of 1.25 comes due after 0.2 seconds, rounded up to the next frame.
    if (ATTACK_SPEED_Stream >= ATTACK_SPEED) {
        try_shot();
        ATTACK_SPEED_Stream = 0;
    }
    if (RELOADING) {
        if (RELOAD_TIME_Stream < RELOAD_TIME) {
            RELOAD_TIME_Stream += dt;
        } else {
            RELOADING = false;
            BULLET_NOW = BULLET_MAX;
        }
    }
}

// The round is spent here, before the delayed bullet appears. The reload begins at the first due
// shot that finds the magazine empty, not with the last round.
void Parts_Friends::try_shot() {
    if (BULLET_NOW > 0) {
        BULLET_NOW -= 1;
        if (eng::Animator* a = Ani_Player.get()) a->set_trigger("attack");
        start_routine("WaitSlash", WaitSlash());
    } else if (!RELOADING) {
        toreload();
    }
}

eng::Routine Parts_Friends::WaitSlash() {
    co_await eng::Seconds(kShotDelay);
    toslash();
}

// The rolls are made once per trigger pull, so both bullets of a double shot share the same
// payload and are critical together.
void Parts_Friends::toslash() {
    auto& rnd = world().random();
    Rand_numb_Cri = rnd.range(0, 100);
    Rand_numb_Double = rnd.range(0, 100);
    Send_Damage = DAMAGE;
    const bool critical = Rand_numb_Cri <= CRI_PERSENT;
    Critical_Bool = critical ? 1 : 0;
    // CRI_DAMAGE is a percentage added on top: DAMAGE 100 with CRI_DAMAGE 150 sends 250.
    if (critical) Send_Damage = DAMAGE + battle::percent_of(DAMAGE, CRI_DAMAGE);
    const msg::DamagePayload payload{Send_Damage, PASS_NUM, Critical_Bool};
    const eng::Object& at = Pos_Slash ? *Pos_Slash : object();
    const eng::Vec2 muzzle = at.position();
    const float turn = at.rotation();

    // Bullet_Pos_x shifts the bullet but not the flash, and it is not rotated by turn. Without a
    // bullet template only the flash appears.
    auto fire = [&](eng::Vec2 o) {
        const eng::Template& flash = critical ? EF_Slash_Head : EF_Slash;
        if (flash) world().instantiate(flash, muzzle + o, turn);
        if (!Bim_Ob) return;
        eng::Object& bullet = world().instantiate(Bim_Ob, muzzle + o + Bullet_Pos_x, turn);
        bullet.send(msg::SET_DAMAGE, payload);
        if (critical) bullet.set_local_scale({kCriticalScale, kCriticalScale});
    };
    fire({rnd.range(-0.2f, 0.2f), rnd.range(-0.4f, 0.4f)});
    if (Rand_numb_Double > DOUBLESHOT_PERSENT) return;
    fire({rnd.range(-0.2f, 0.2f), rnd.range(-0.2f, 0.2f)});
    // A friend's special bullet follows only its double shots.
    if (SP_INDEX == 0) return;
    // The roll starts at 1, so an SP_PERSENT of 0 never passes.
    SP_RANDNUMB = rnd.range(1, 101);
    if (SP_RANDNUMB > SP_PERSENT) return;
    if (ObManager* ob = ObManager::instance.get()) {
        // The special bullet gets no random spread and is sent no damage payload here.
        const eng::Template& sp = ObManager::pick(ob->OB_Bullet_Sp, SP_INDEX, "OB_Bullet_Sp");
        if (sp) world().instantiate(sp, muzzle + Bullet_Pos_x, turn);
    }
}
