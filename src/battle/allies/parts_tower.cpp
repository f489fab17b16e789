/*
 * Fires a robot's bullets on a timer once it has been switched on and has warmed up. SetTurret
 * fills in damage, rate, pass value and bullet template from the robot's level, its table row and
 * the bonuses; Active_This switches the turret and restarts its clocks. update runs the warm-up
 * first and the fire clock after it, and calls Shot_Normal with whatever SetTurret stored last.
 */
#include "battle/allies/parts_tower.hpp"

#include <algorithm>

#include "battle/hero/shot_math.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/animation.hpp"
#include "engine/world.hpp"

namespace {
constexpr int kLevelsPerBullet = 5;  // a robot's bullet grows every five levels
}

Parts_Tower::Parts_Tower() {
    on(msg::SetTurret, &Parts_Tower::SetTurret);
    on(msg::Active_This, &Parts_Tower::Active_This);
}

void Parts_Tower::awake() {
    time_active_stream = 0;
    active_shoot = false;
    at_speed_Stream = 0;
}

void Parts_Tower::start() { awake(); }

void Parts_Tower::SetTurret() {
    const DataBaseScript& db = *DataBaseScript::instance;
    Lv_This = core::record().Robot_Lv.at(Robot_Numb);
    if (!Ob_Bim_All.empty()) {
        // Level 12 gives band 2; with three templates level 40 gives band 8, which is clamped to
        // the last index, 2.
        const int band = std::max(0, Lv_This / kLevelsPerBullet);
        Ob_Bim = Ob_Bim_All[std::size_t(std::min<int>(band, int(Ob_Bim_All.size()) - 1))];
    }
    Default_Damage = db.GetDamage_Robot_Now(Robot_Numb);
    // A multiplier on the clock's speed, not on the period: bonuses of 20 and 10 give 1.3, so
    // at_speed is reached sooner.
    Default_AS = 1 + db.GetData_Ability_R_Firerate_pupple_Now() / 100.0f +
                 float(db.Get_Data_Manual_FireRate_Robot()) / 100.0f;
    Damage = Default_Damage +
             battle::percent_of_real(Default_Damage, db.GetData_Ability_R_Damage_pupple_Now()) +
             battle::percent_of(Default_Damage, db.Get_Data_Manual_Damage_Per_Robot());
    // Slots count from 0 while the table is keyed from 1, so slot 0 reads row 1.
    const RefRobot& row = DataTableManager::Instance().refRobot.at(Robot_Numb + 1);
    at_speed = row.W_AT_SPEED;
    Pass = row.W_PASS_PERSENT;
}

// Both clocks restart on each call, so a turret switched on again repeats its whole warm-up.
void Parts_Tower::Active_This(bool on) {
    at_speed_Stream = 0;
    Active_Robot = on;
    if (eng::Animator* a = Ani_Robot.get()) a->set_bool("active_on", on);
    active_shoot = false;
    time_active_stream = 0;
}

void Parts_Tower::update() {
    if (!Active_Robot) return;
    const float dt = float(world().time().delta);
    if (!active_shoot) {
        time_active_stream += dt;
        if (time_active_stream >= time_active) active_shoot = true;
    }
    // The fire clock already runs on the frame the warm-up ends.
    if (!active_shoot) return;
    at_speed_Stream += dt * Default_AS;
    if (at_speed_Stream >= at_speed) {
        if (eng::Animator* a = Ani_Robot.get()) a->set_trigger("attack");
        Shot_Normal();
        at_speed_Stream = 0;
    }
}

void Parts_Tower::Shot_Normal() {
    const eng::Object& at = Pos_Bim ? *Pos_Bim : object();
    if (Ob_Bim) {
        eng::Object& bullet = world().instantiate(Ob_Bim, at.position(), at.rotation());
        bullet.send(msg::SET_DAMAGE, msg::DamagePayload{Damage, Pass, 0});
    }
    // The flash is spawned only while the stored setting is 0; the bullet does not depend on it.
    if (Ob_Gunfire && core::prefs().get_int("effect2d_on") == 0)
        world().instantiate(Ob_Gunfire, at.position(), at.rotation());
}
