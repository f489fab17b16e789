/*
 * Fills labels from the record, the preference store and the lobby's level table, and switches
 * objects on and off, at once or in timed sequences. The small helpers at the top do the switching
 * and clip playing for the components below. The timed components start a coroutine from
 * on_enable, which first hides its objects and then alternates waits with switches, so each run
 * begins from the same state whatever the last one left behind.
 */
#include "lobby/widgets/displays.hpp"

#include <initializer_list>
#include <iterator>
#include <stdexcept>

#include "core/record/data_manager.hpp"
#include "core/services.hpp"
#include "engine/animation.hpp"
#include "engine/world.hpp"
#include "lobby/gates/unlock_lv_manager.hpp"
#include "ui/label.hpp"

namespace {

// An empty reference is skipped, so a scene may leave such a field unset without stopping a
// sequence.
void show(const eng::Ref<eng::Object>& o, bool on) {
    if (auto* p = o.get()) p->set_active(on);
}

// Shows the first `shown` of the objects and hides the rest.
void show_first(std::initializer_list<const eng::Ref<eng::Object>*> objects, int shown) {
    // The index moves on at every entry, set or not: with shown = 2 of four, indexes 0 and 1 are
    // shown, 2 and 3 hidden.
    int i = 0;
    for (const auto* o : objects) show(*o, i++ < shown);
}

// name and speed are the caller's own fields: a speed of 0 is replaced by 1 there for good, and
// name afterwards holds the clip played.
void play_clip(eng::Object& o, const std::string& clip, std::string& name, float& speed) {
    if (speed == 0) speed = 1;
    name = clip;
    o.need<eng::Animation>().play(name, speed);
}

}  // namespace

void UI_TOPFORM::SetUI() {
    const auto& record = core::record();
    if (auto* l = LABEL_GOLD.get()) l->text = std::to_string(record.gold);
    if (auto* l = LABEL_GEM.get()) l->text = std::to_string(record.gem);
}

namespace {
// The level field behind each lock type; Label_NeedLv::Type_State holds the order.
constexpr int Unlock_Lv_Manager::*kNeedLevel[] = {
    &Unlock_Lv_Manager::LV_OSTREL_BTN,
    &Unlock_Lv_Manager::LV_WEAPON_BTN,
    &Unlock_Lv_Manager::LV_SKIN_BTN,
    &Unlock_Lv_Manager::LV_CRAFT_BTN,
    &Unlock_Lv_Manager::LV_BASE_BTN,
    &Unlock_Lv_Manager::LV_HUNTING_BTN,
    &Unlock_Lv_Manager::LV_SHOP_BTN,
    &Unlock_Lv_Manager::LV_HUNTING_2_TAP_BOSS,
    &Unlock_Lv_Manager::LV_HUNTING_3_TAP_BASEDEFENSE,
    &Unlock_Lv_Manager::LV_HUNTING_4_TAP_EVENT,
};
}  // namespace

// The enum value is the index into kNeedLevel, so both must keep the same order: TAP_BOSSRAID is 7
// and reads LV_HUNTING_2_TAP_BOSS.
void Label_NeedLv::SetUI() {
    const int type = int(Type_This);
    // Outside the lobby, or for a type without a field, the scene's own value stands.
    if (auto* levels = Unlock_Lv_Manager::instance.get();
        levels && type >= 0 && type < int(std::size(kNeedLevel)))
        Lv_Need = levels->*kNeedLevel[type];
    // The flag is only raised here, never cleared. The other types keep the scene's choice, and
    // false empties their label.
    if (type >= int(Type_State::TAP_BOSSRAID) && type <= int(Type_State::TAP_EVENT)) Active_Bool = true;
    if (auto* l = Label_This.get()) l->text = Active_Bool ? "LV." + std::to_string(Lv_Need) : std::string();
}

void Label_Version::start() {
    if (auto* l = Label_This_Version.get()) l->text = "VERSION : " + core::prefs().get_string("VERSION");
}

void Lobby_Event::CheckUI() {
    if (auto* l = Label_Event.get()) l->text = core::prefs().get_string("NOTICE1");
}

void Set_Drone_Ob_Start::SetDrone_Ob() {
    // All figures go dark before the index is tested, so a drone without a figure throws with none
    // shown. With three entries, 0 to 2 pass and 3 throws.
    for (auto& o : OB_DRONE) show(o, false);
    const int drone = core::record().Artipact_Lv[0];
    if (drone < 0 || drone >= int(OB_DRONE.size()))
        throw std::out_of_range("no drone figure for drone " + std::to_string(drone));
    show(OB_DRONE[std::size_t(drone)], true);
}

void UI_MOVE::StarAnimation() { play_clip(object(), Animation_Move, Animation_Name, Animation_Speed); }

void UI_MOVE_Wait::on_enable() { start_routine("WaitAni", WaitAni()); }

eng::Routine UI_MOVE_Wait::WaitAni() {
    show(OB_ACTIVE, false);
    co_await eng::Seconds(WaitTime);
    show(OB_ACTIVE, true);
    // The clip runs on this component's own object, not on OB_ACTIVE.
    play_clip(object(), Animation_Move, Animation_Name, Animation_Speed);
}

void UI_WaitActive::on_enable() { start_routine("WaitActive", WaitActive()); }

// With the default times UI_FIRST shows from 0.1 s to 2.1 s and UI_SEC from 2.1 s to 4.1 s.
eng::Routine UI_WaitActive::WaitActive() {
    show(UI_FIRST, false);
    show(UI_SEC, false);
    co_await eng::Seconds(WaitTime_Start);
    show(UI_FIRST, true);
    co_await eng::Seconds(WaitTime);
    show(UI_FIRST, false);
    show(UI_SEC, true);
    co_await eng::Seconds(WaitTime_End);
    show(UI_SEC, false);
}

void UI_WaitActive_active::on_enable() { start_routine("WaitActive", WaitActive()); }

eng::Routine UI_WaitActive_active::WaitActive() {
    // waits[n] is the time spent with n objects visible. By default the four appear at 0.2, 2.2,
    // 4.2 and 6.2 s.
    const float waits[] = {WaitTime_Start, WaitTime_1, WaitTime_2, WaitTime_3};
    for (int shown = 0; shown < 4; ++shown) {
        show_first({&UI_1, &UI_2, &UI_3, &UI_4}, shown);
        co_await eng::Seconds(waits[shown]);
    }
    show_first({&UI_1, &UI_2, &UI_3, &UI_4}, 4);
    co_await eng::Seconds(WaitTime_4);
}

void UI_WaitActive3::on_enable() { start_routine("WaitActive", WaitActive()); }

eng::Routine UI_WaitActive3::WaitActive() {
    const eng::Ref<eng::Object>* steps[] = {&UI_FIRST, &UI_SEC, &UI_THIRD};
    const float waits[] = {WaitTime, WaitTime_End, WaitTime_Last};
    for (auto* o : steps) show(*o, false);
    co_await eng::Seconds(WaitTime_Start);
    for (int step = 0; step < 3; ++step) {
        // Each step sets all three, so showing one also hides the one before it.
        for (int i = 0; i < 3; ++i) show(*steps[i], i == step);
        co_await eng::Seconds(waits[step]);
    }
    for (auto* o : steps) show(*o, false);
    // No wait separates this from the hiding above, so the third object comes back within the same
    // resumption of the routine.
    if (End_Noting) show(UI_THIRD, true);
}

Ios_Active::Ios_Active() { on(Active_All_msg, &Ios_Active::Active_All); }

void Ios_Active::Active_All() {
    for (auto& o : Deactive_Ob) show(o, true);
}

// Answers to the same message name as Ios_Active and uses a field of the same name, but hides the
// list; the component attached decides the effect.
Ios_DeActive::Ios_DeActive() { on(Active_All_msg, &Ios_DeActive::Active_All); }

void Ios_DeActive::Active_All() {
    for (auto& o : Deactive_Ob) show(o, false);
}
