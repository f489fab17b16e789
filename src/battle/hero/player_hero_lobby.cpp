/*
 * Runs the hero frame by frame: update first steps the skills and the reload, then the click
 * budget, then, while he is active, the firing clocks. Clocks and clicks meet in try_shot, which
 * takes a bullet from the magazine and starts a routine; after a short delay toslash rolls the
 * shot and makes its bullets, and Stream_ULT charges the skills. The stats a shot uses are
 * computed beforehand by Get_Gun_Data from the record, the weapon table and the bonuses, so a
 * change of weapon, skin or bonus takes effect when that method runs again.
 */
#include "battle/hero/player_hero_lobby.hpp"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "battle/fx/sound_players.hpp"
#include "battle/hero/display.hpp"
#include "battle/hero/shot_math.hpp"
#include "battle/shots/ob_manager.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "engine/animation.hpp"
#include "engine/world.hpp"

namespace {

constexpr float kTouchPeriodBought = 0.1f;  // seconds between touch shots once touch fire is bought
constexpr float kShotDelay = 0.01f;         // from taking a shot to the bullet leaving
constexpr float kSkillChargeDelay = 0.2f;   // from a cast to its charge step
constexpr float kReloadShortening = 0.5f;   // seconds a shot attempt on an empty magazine saves
constexpr float kCriticalScale = 1.25f;

// A marker the scene left empty falls back to the hero's own position, so shots and effects still
// have a place to appear.
eng::Vec2 point_of(const eng::Ref<eng::Object>& o, const eng::Object& fallback) {
    if (eng::Object* p = o.get()) return p->position();
    return fallback.position();
}

}  // namespace

Player_Hero_Lobby::Player_Hero_Lobby() {
    on(msg::SetPlayerSkinData, &Player_Hero_Lobby::SetPlayerSkinData);
    on(msg::SetPlayer_Gun, &Player_Hero_Lobby::SetPlayer_Gun);
    on(msg::Active_This, &Player_Hero_Lobby::Active_This);
    on(msg::Death_Player, &Player_Hero_Lobby::Death_Player);
}

void Player_Hero_Lobby::start() {
    instance = this;
    auto& prefs = core::prefs();
    // The keys count from 1 while the skills count from 0. Charges are read before SetPlayerData,
    // whose SetBar draws them.
    for (int n = 0; n < kSkills; ++n) ULT_Stream[n] = prefs.get_float(fmt::format("SKILL_CT_{}", n + 1));
    SetPlayerSkinData();
    SetPlayerData();
    SetUI_Ult_btn();
}

void Player_Hero_Lobby::update() {
    const float dt = float(world().time().delta);
    // Runs even while Active_Player is off: power-ups tick down and a reload finishes, and just
    // the firing clocks stand still.
    skill_and_reload_step(dt);
    Stream_auto_mouse_lock();
    if (Active_Player) fire_clocks(dt);
}

// PLAYER_SKIN has to be set before SetPlayer_Gun, because the skin's bonuses to bullets, reload
// and attack speed go into the weapon stats.
void Player_Hero_Lobby::SetPlayerSkinData() {
    PLAYER_SKIN = core::record().Skin_Equiped;
    if (eng::Object* body = Player_Ob.get()) body->send(msg::SetSkin, PLAYER_SKIN);
    SetPlayer_Gun();
}

void Player_Hero_Lobby::SetPlayerData() {
    HP = 100;
    // Fills ULT_MAX, which SetBar below divides by.
    Ult_Setting_Start();
    HP_MAX = HP;
    SetPlayer_Gun();
    SetBar();
}

void Player_Hero_Lobby::SetPlayer_Gun() {
    const auto& data = core::record();
    GUN_NUMBER = data.Weapon_Equiped.at(0);
    GUN_LV = data.Weapon_Equiped_Plus.at(0);
    Get_Gun_Data(GUN_NUMBER, GUN_LV);
}

// Recomputes all shooting stats for weapon w at upgrade p. Each call also refills the magazine and
// sets the reload clock to zero, so calling it in mid-battle hands the hero a full magazine.
void Player_Hero_Lobby::Get_Gun_Data(int w, int p) {
    const DataBaseScript& db = *DataBaseScript::instance;
    const RefWeapons& row = DataTableManager::Instance().refWeapons.at(w);
    using battle::percent_of;

    const int base = db.GetDamage_Weapons(w, p) + db.GetData_Ability_Added_Damage_Now();
    ADDED_BULLET = db.GetData_Ability_AddedBullet_Now() + db.GetData_Skin_Added_Bullet(PLAYER_SKIN);
    // Percent of the table's reload time turned into seconds: 3 s with bonuses of 20 in total
    // gives 0.6 s to take off below.
    REDUCE_RELOADTIME =
        row.W_RELOADTIME *
        float(db.GetData_Ability_ReduceReload_Now() + db.GetData_Skin_Reload_Time(PLAYER_SKIN)) * 0.01f;
    // A factor on elapsed time in fire_clocks: bonuses of 15 and 10 give 1.25.
    ATTACK_SPEED_ADDED =
        1 +
        float(db.GetData_Skin_Attack_Speed(PLAYER_SKIN) + db.GetData_SkinCL_Added_Fire_Rate_Now()) * 0.01f;
    // Each percentage is taken of base, not of the running sum, so bonuses add up and do not
    // compound: base 200 with 10 and 20 percent gives 200 + 20 + 40 = 260. Each share is truncated
    // on its own, so 10 percent of 55 adds 5.
    DAMAGE = base + battle::percent_of_real(base, db.GetData_Ability_P_Damage_pupple_Now()) +
             percent_of(base, db.Get_Data_Acc_Damage_Per()) + db.Get_Data_Acc_Damage_Plus() +
             percent_of(base, db.Get_Data_Manual_Damage_Per()) + db.Get_Data_Manual_Damage_Plus() +
             percent_of(base, db.GetData_SkinCL_Added_Damage_Per_Now()) +
             db.GetData_SkinCL_Added_Damage_Now() + percent_of(base, db.GetData_Drone_Added_Dam_Per_Now());
    CRI_PERSENT = row.W_HEAD_PERSENT + db.Get_Data_Acc_Cri_Per() + db.GetData_SkinCL_Added_Cri_Per_Now() +
                  db.GetData_Drone_Added_Cri_Per_Now() + db.GetData_Ability_CriPersent_Now();
    CRI_DAMAGE = row.W_HEAD_DAMAGE + db.Get_Data_Acc_Cri_Dam() + db.Get_Data_Manual_Cri_Dam() +
                 db.GetData_SkinCL_Added_Cri_Dam_Now() + db.GetData_Drone_Added_Cri_Dam_Now() +
                 db.GetData_Ability_CriDamage_Now();
    PASS_NUM = row.W_PASS_PERSENT + db.Get_Data_Acc_Pass_Per() + db.GetData_SkinCL_Added_Pass_Per_Now();
    DOUBLESHOT_PERSENT = row.W_DOUBLE_PERSENT + db.Get_Data_Acc_Double_Per() +
                         db.GetData_SkinCL_Added_Double_Per_Now() + db.GetData_Ability_DoublePersent_Now();
    ATTACK_SPEED = row.W_AT_SPEED;
    RELOAD_TIME_Stream = 0;
    BULLET_MAX = BULLET_NOW = row.W_BULLET + db.GetData_Ability_P_Bullet_pupple_Now() +
                              db.Get_Data_Manual_Added_Bullet_Player() +
                              db.GetData_SkinCL_Added_Bullet_Now() + ADDED_BULLET;
    RELOAD_TIME = row.W_RELOADTIME - REDUCE_RELOADTIME -
                  row.W_RELOADTIME * float(db.GetData_SkinCL_Added_Reload_Now()) * 0.01f;
    // Reductions of 100 percent or more would leave zero or a negative time; the reload then takes
    // 0.05 s. The negated test also catches a NaN, which a plain comparison with zero would let
    // through.
    if (!(RELOAD_TIME > 0)) RELOAD_TIME = 0.05f;
    Touching_Speed = float(db.GetData_Ability_TouchingSpeed_Now()) * 0.01f;
    // From level 1 of this ability on, fire_clocks uses the short fixed touch period, and
    // Touching_Speed no longer matters.
    if (core::record().Ability_Lv.at(6) >= 1) TouchAttack_Buyed = true;

    BULLET_INDEX = row.W_BULLET_INDEX;
    GUNFIRE_INDEX = GUNFIRE_HEAD_INDEX = row.W_GUNFIRE_INDEX;
    BULLET_EMPTY_INDEX = row.W_BULLET_EMPTY_INDEX;
    // Shifts the bullet, but not the flash, along x from the muzzle marker.
    Bullet_Pos_x = {row.W_BULLET_X_POS, 0};
    if (eng::Object* gun = Gun_Ob.get()) gun->send(msg::SetGun, w);

    // Without an ObManager the templates keep what they held; toslash tests each one before making
    // an object from it.
    if (ObManager* ob = ObManager::instance.get()) {
        Bim_Ob = ObManager::pick(ob->OB_Bullet, BULLET_INDEX, "OB_Bullet");
        EF_Slash = ObManager::pick(ob->OB_Gunfire, GUNFIRE_INDEX, "OB_Gunfire");
        EF_Slash_Head = ObManager::pick(ob->OB_Gunfire, GUNFIRE_HEAD_INDEX, "OB_Gunfire");
        Bim_Empty_Ob = ObManager::pick(ob->OB_Bullet_Empty, BULLET_EMPTY_INDEX, "OB_Bullet_Empty");
    }
    Set_Sp(core::record().Weapon_Equiped_Sp.at(0));
    DIVIVE_DAM = db.Get_Divival_Damage_Now();
}

// Option 0 means no special shot, and Shot_Sp leaves early on SP_INDEX 0. Otherwise the option's
// own chance is raised by a share of itself: 500 with bonuses of 20 percent becomes 600, which
// Shot_Sp compares with a roll that reaches about ten thousand, so roughly 6 shots in 100.
void Player_Hero_Lobby::Set_Sp(int option) {
    if (option == 0) {
        SP_INDEX = SP_PERSENT = 0;
        return;
    }
    const DataBaseScript& db = *DataBaseScript::instance;
    const auto v = db.Get_IntArray_ValueData_Sp(option);
    SP_INDEX = v[0];
    SP_PERSENT =
        v[1] + battle::percent_of(v[1], db.Get_Data_Acc_SP_Per() + db.GetData_SkinCL_Added_SP_UP_Per_Now() +
                                            db.Get_Data_Manual_SP_Per());
}

// Ends running power-ups and clears the ready flags but leaves ULT_Stream alone, so the charges
// that start restored survive.
void Player_Hero_Lobby::Ult_Setting_Start() {
    for (int n = 0; n < kSkills; ++n) {
        POWERUP_TIME_Stream[n] = 0;
        POWERUP_MODE[n] = false;
        Ult_On[n] = false;
    }
    Ult_Setting();
}

void Player_Hero_Lobby::Ult_Setting() {
    const DataBaseScript& db = *DataBaseScript::instance;
    for (int n = 0; n < kSkills; ++n) {
        const auto s = db.GetData_Skill_Data_With_Upgrade(n);
        // Charges grow in whole steps, so the size is cut to a whole number: 7.9 becomes 7 and
        // seven steps fill it.
        ULT_MAX[n] = std::trunc(s[0]);
        POWERUP_TIME[n] = s[1];
    }
}

// Each skill has two button objects, of which one is shown at a time.
void Player_Hero_Lobby::SetUI_Ult_btn() {
    for (int n = 0; n < kSkills; ++n) {
        battle::show::shown(ULT_BTN_ON[n], Ult_On[n]);
        battle::show::shown(ULT_BTN_OFF[n], !Ult_On[n]);
    }
}

void Player_Hero_Lobby::SetBar() {
    for (int n = 0; n < kSkills; ++n) {
        // A charge size below 1 makes the skill castable at once: show it full.
        ULT_X_SIZE[n] = ULT_MAX[n] > 0 ? ULT_Stream[n] / ULT_MAX[n] : 1.0f;
        battle::show::fill(ULT_UI_Bar[n], ULT_X_SIZE[n]);
    }
    if (eng::Object* bar = HP_Bar.get())
        bar->set_local_scale({HP_MAX != 0 ? float(HP) / float(HP_MAX) : 0.0f, 1});
}

// Adds one step of charge to each skill that is not running; called once after each shot and once
// after a cast. The ready flag comes one call after the charge is full: with a size of 5, five
// calls fill it and the sixth switches the button. toskill_ult goes by the charge, not by the
// flag.
void Player_Hero_Lobby::Stream_ULT() {
    for (int n = 0; n < kSkills; ++n) {
        if (POWERUP_MODE[n]) continue;
        if (ULT_Stream[n] < ULT_MAX[n]) {
            ULT_Stream[n] += 1;
        } else if (!Ult_On[n]) {
            Ult_On[n] = true;
            SetUI_Ult_btn();
        }
    }
    SetBar();
}

// Casts skill n if it is charged and otherwise returns quietly, so it may be called every frame. A
// running skill gains no charge in Stream_ULT, so with a size above zero the same test also
// refuses a second cast until the power-up has ended and the charge is full again.
void Player_Hero_Lobby::toskill_ult(int n) {
    if (n < 0 || n >= kSkills) throw std::out_of_range(fmt::format("no hero skill {}", n));
    if (ULT_Stream[n] < ULT_MAX[n]) return;
    Ult_On[n] = false;
    SetUI_Ult_btn();
    if (eng::Animator* a = Player_Animator.get()) a->set_trigger("attack");
    ULT_Stream[n] = 0;
    POWERUP_TIME_Stream[n] = POWERUP_TIME[n];
    POWERUP_MODE[n] = true;
    start_routine("WaitSkill", WaitSkill());
    // The name label is optional: the cast goes on without it when the effect player or its second
    // template is absent.
    if (EffectManager_GamePlay* fx = EffectManager_GamePlay::instance.get();
        fx && fx->Wexli_TEXT.size() > 1 && fx->Wexli_TEXT[1]) {
        eng::Object& label = world().instantiate(fx->Wexli_TEXT[1]);
        label.send(msg::SetUI_Text, DataBaseScript::instance->Get_String_Skill_Name(n));
        label.send(msg::SetPOS, object().position());
    }
    if (n == Skill_Bomb) throw_bomb();
}

// Scales the damage of the last shot and repeats its critical flag: a Send_Damage of 300 at 250
// percent gives a bomb of 750.
void Player_Hero_Lobby::throw_bomb() {
    if (Bomb_Ob.empty() || !Bomb_Ob[0]) return;
    const msg::DamagePayload payload{
        battle::percent_of(Send_Damage, DataBaseScript::instance->GetDamage_Skill_Bomb()), PASS_NUM,
        Critical_Bool};
    auto& rnd = world().random();
    const eng::Vec2 o{rnd.range(-0.2f, 0.2f), rnd.range(-0.4f, 0.4f)};
    eng::Object& bomb =
        world().instantiate(Bomb_Ob[0], point_of(Pos_Slash, object()) + o, object().rotation());
    bomb.send(msg::SET_DAMAGE, payload);
}

eng::Routine Player_Hero_Lobby::WaitSkill() {
    if (EF_Ping) world().instantiate(EF_Ping, point_of(Pos_Skill_Ping, object()), object().rotation());
    co_await eng::Seconds(kSkillChargeDelay);
    Stream_ULT();
}

// Allows AutoMouse_Max clicks per time window, 15 in one second by default. A click counts against
// the budget even when the magazine is empty. toattack called directly skips the budget.
void Player_Hero_Lobby::toclick_attack() {
    if (AutoMouse_Stream >= AutoMouse_Max) return;
    toattack();
    AutoMouse_Stream += 1;
}

void Player_Hero_Lobby::toattack() { try_shot(ShotKind::Click); }

// Calling it again during a reload starts the reload over. Bullets left in the magazine can still
// be fired meanwhile, since try_shot looks at the count and not at RELOADING.
void Player_Hero_Lobby::toreload() {
    RELOADING = true;
    RELOAD_TIME_Stream = 0;
}

void Player_Hero_Lobby::Stream_auto_mouse_lock() {
    Time_Stream += float(world().time().delta);
    // A fixed window, not a sliding one: the whole budget comes back at once.
    if (Time_Stream >= Time_Stream_Max) {
        Time_Stream = 0;
        AutoMouse_Stream = 0;
    }
}

void Player_Hero_Lobby::Death_Player() {
    // Plays the animation and nothing more; whether he fires is decided by Active_Player.
    if (eng::Animator* a = Player_Animator.get()) a->set_trigger("death");
}

// Two independent clocks, automatic and touch. Each restarts from zero and drops what it ran over,
// so a long frame gives one shot per clock and not a burst.
void Player_Hero_Lobby::fire_clocks(float dt) {
    // Despite its name, the value 1 switches automatic fire on.
    auto automatic = [] { return core::prefs().get_int("autooff") == 1; };
    // With ATTACK_SPEED 0.5 and a factor of 1.25 the limit is reached about every 0.4 s.
    ATTACK_SPEED_Stream += dt * ATTACK_SPEED_ADDED;
    if (ATTACK_SPEED_Stream >= ATTACK_SPEED) {
        if (automatic()) try_shot(ShotKind::Automatic);
        ATTACK_SPEED_Stream = 0;
    }
    if (TouchAttack_Buyed) {
        ATTACK_SPEED_Stream_Touching += dt;
        if (ATTACK_SPEED_Stream_Touching >= kTouchPeriodBought) {
            // Once bought, this faster clock also serves automatic fire, on top of the clock
            // above.
            if (Touching || automatic()) try_shot(ShotKind::Touch);
            ATTACK_SPEED_Stream_Touching = 0;
        }
    } else {
        // Before the purchase the touch period is ATTACK_SPEED divided by Touching_Speed: 0.5 and
        // 0.5 give one second. At speed 0 the clock does not move.
        ATTACK_SPEED_Stream_Touching += dt * Touching_Speed;
        if (ATTACK_SPEED_Stream_Touching >= ATTACK_SPEED) {
            if (Touching) try_shot(ShotKind::Touch);
            ATTACK_SPEED_Stream_Touching = 0;
        }
    }
}

// Takes a bullet and begins the shot. On an empty magazine the first attempt starts the reload,
// and each later touch or click saves half a second: with a reload of 3 s, four more clicks leave
// about 1 s to wait. Automatic attempts save nothing, or the reload would shorten itself.
void Player_Hero_Lobby::try_shot(ShotKind kind) {
    if (!POWERUP_MODE[Skill_Unlimited]) {
        if (BULLET_NOW <= 0) {
            if (!RELOADING) {
                RELOADING = true;
                RELOAD_TIME_Stream = 0;
            } else if (kind != ShotKind::Automatic) {
                RELOAD_TIME_Stream += kReloadShortening;
            }
            return;
        }
        // Taken now and not when the bullet leaves, so shots begun within the delay cannot spend
        // the same bullet twice.
        BULLET_NOW -= 1;
    }
    begin_shot();
}

void Player_Hero_Lobby::begin_shot() {
    if (eng::Animator* a = Player_Animator.get()) a->set_trigger("attack");
    start_routine("WaitSlash", WaitSlash());
}

eng::Routine Player_Hero_Lobby::WaitSlash() {
    // Stats and power-ups are read after this wait, so the shot uses the values that hold when the
    // bullet leaves.
    co_await eng::Seconds(kShotDelay);
    toslash();
    Stream_ULT();
}

void Player_Hero_Lobby::toslash() {
    auto& rnd = world().random();
    Rand_numb_Cri = rnd.range(0, 100);
    Rand_numb_Double = rnd.range(0, 100);
    Send_Damage = DAMAGE;
    const bool critical = Rand_numb_Cri <= CRI_PERSENT || POWERUP_MODE[Skill_Critical];
    if (critical) {
        Critical_Bool = 1;
        // The critical damage is a bonus on top: DAMAGE 200 with CRI_DAMAGE 150 gives 200 + 300 =
        // 500.
        Send_Damage = DAMAGE + battle::percent_of(DAMAGE, CRI_DAMAGE);
    } else {
        Critical_Bool = 0;
    }
    // Shared by both bullets of a double shot, so the second one repeats the first one's damage
    // and critical result.
    const msg::DamagePayload payload{Send_Damage, PASS_NUM, Critical_Bool};
    const bool casings = core::prefs().get_int("effect2d_on") == 0;
    const float turn = object().rotation();
    const eng::Vec2 muzzle = point_of(Pos_Slash, object());
    const eng::Vec2 port = point_of(Pos_Bullet_Empty, object());

    // One bullet with its flash and casing; only the first bullet of a shot carries the divided damage.
    auto fire = [&](eng::Vec2 o, bool first) {
        const eng::Template& flash = critical ? EF_Slash_Head : EF_Slash;
        if (flash) world().instantiate(flash, muzzle + o, turn);
        eng::Object* bullet =
            Bim_Ob ? &world().instantiate(Bim_Ob, muzzle + o + Bullet_Pos_x, turn) : nullptr;
        if (casings && Bim_Empty_Ob) world().instantiate(Bim_Empty_Ob, port + o, turn);
        // Without a bullet template the flash and the casing still appear.
        if (!bullet) return;
        bullet->send(msg::SET_DAMAGE, payload);
        if (first && DIVIVE_DAM != 0) bullet->send(msg::SET_DIDIVE_DAM, DIVIVE_DAM);
        if (critical) bullet->set_local_scale({kCriticalScale, kCriticalScale});
    };

    fire({rnd.range(-0.2f, 0.2f), rnd.range(-0.4f, 0.4f)}, true);
    if (Rand_numb_Double <= DOUBLESHOT_PERSENT || POWERUP_MODE[Skill_Double])
        fire({rnd.range(-0.2f, 0.2f), rnd.range(-0.2f, 0.2f)}, false);
    // Rolled once per shot, also when the shot was double.
    Shot_Sp();
}

void Player_Hero_Lobby::Shot_Sp() {
    if (SP_INDEX == 0) return;
    SP_RANDNUMB = world().random().range(1, 10001);
    if (SP_RANDNUMB > SP_PERSENT) return;
    const float turn = object().rotation();
    if (EF_Ping_SP) world().instantiate(EF_Ping_SP, point_of(Pos_Skill_Ping, object()), turn);
    if (ObManager* ob = ObManager::instance.get()) {
        const eng::Template& sp = ObManager::pick(ob->OB_Bullet_Sp, SP_INDEX, "OB_Bullet_Sp");
        // An extra bullet beside the normal ones; no SET_DAMAGE is sent to it here.
        if (sp) world().instantiate(sp, point_of(Pos_Slash, object()) + Bullet_Pos_x, turn);
    }
}

void Player_Hero_Lobby::skill_and_reload_step(float dt) {
    using namespace battle::show;
    for (int n = 0; n < kSkills; ++n) {
        // The buff icon arrays hold three entries, so the bomb must stay out of them.
        const bool buff_row = n < 3;
        if (POWERUP_MODE[n]) {
            shown(OB_ULT_EF[n], true);
            POWERUP_TIME_Stream[n] -= dt;
            // Whole seconds, cut off: 2.7 s left shows as 2.
            const std::string left = fmt::format("{}", int(POWERUP_TIME_Stream[n]));
            text(Label_POWERUP_TIME[n], left);
            // The displays are cleared by the other branch in the next frame.
            if (POWERUP_TIME_Stream[n] <= 0) POWERUP_MODE[n] = false;
            if (buff_row) {
                text(ULT_BUFF_LABEL_LASTTIME[n], left);
                shown(ULT_BUFF_ICON_ON[n], true);
                shown(ULT_BUFF_ICON_OFF[n], false);
                alpha(ULT_BUFF_ICON_SPRITE_FLAME[n], 1);
            }
        } else {
            shown(OB_ULT_EF[n], false);
            text(Label_POWERUP_TIME[n], "");
            if (buff_row) {
                text(ULT_BUFF_LABEL_LASTTIME[n], "");
                shown(ULT_BUFF_ICON_ON[n], false);
                shown(ULT_BUFF_ICON_OFF[n], true);
                alpha(ULT_BUFF_ICON_SPRITE_FLAME[n], 0.3f);
            }
            if (!Mode_Hunting) {
                const DataStreamManager* timers = DataStreamManager::instance.get();
                // Automatic casting outside battle: it needs the timed buff at index 1 and the
                // skill unlocked, and toskill_ult itself waits for the charge.
                if (timers && timers->BuffBool.at(1) && core::record().Skill_Unlock.at(n)) toskill_ult(n);
            }
        }
        text(Label_POWERUP_VALUE[n], fmt::format("{}/{}", ULT_Stream[n], ULT_MAX[n]));
    }
    text(Label_Bullet, POWERUP_MODE[Skill_Unlimited] ? std::string("UNLIMIT")
                                                     : fmt::format("{} / {}", BULLET_NOW, BULLET_MAX));
    // The clock may also be pushed forward by shot attempts; once it reaches RELOAD_TIME, the next
    // step takes the branch below, which fills the magazine and ends the reload.
    if (RELOADING && RELOAD_TIME_Stream < RELOAD_TIME) {
        RELOAD_TIME_Stream += dt;
        shown(UI_RELOAD, true);
        fill(BAR_RELOAD, RELOAD_TIME_Stream / RELOAD_TIME);
    } else if (RELOADING) {
        shown(UI_RELOAD, false);
        RELOADING = false;
        BULLET_NOW = BULLET_MAX;
    } else {
        shown(UI_RELOAD, false);
    }
}
