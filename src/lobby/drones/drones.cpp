/*
 * Runs the lobby's two kinds of reward drone. A supply drone is one timed coroutine from arrival
 * to its own destruction, with Drop in the middle. A gem drone is a small state machine: update
 * moves it by State_This, a tap passed on by Drone_In stops it, and the answer to the choice drops
 * the gems and sends it away. Both take their pickup templates from the scene's ItemManager.
 */
#include "lobby/drones/drones.hpp"

#include <stdexcept>

#include "core/messages.hpp"
#include "enemies/items/item_manager.hpp"
#include "engine/animation.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"

namespace {

ItemManager& registry() {
    if (auto* m = ItemManager::instance.get()) return *m;
    throw std::runtime_error("no item registry in this scene");
}

void show(const eng::Ref<eng::Object>& o, bool on) {
    if (auto* p = o.get()) p->set_active(on);
}

}  // namespace

// ---- Drone_Ob ----

Drone_Ob::Drone_Ob() {
    // These messages only store values; Drop reads them once the chest opens, so they have to
    // arrive before that.
    on(msg::Set_Material, [this](int weapon) { getweaponindex = weapon; });
    on(msg::Set_Mat_Index, [this](int index) { Mat_Index = index; });
    on(msg::Set_Mat_Number, [this](int n) { Mat_Numb = n; });
}

void Drone_Ob::start() { start_routine("Fly", Fly()); }

void Drone_Ob::chest(bool open) {
    show(OB_CHEST_CLOSE, !open);
    show(OB_CHEST_OPEN, open);
}

eng::Routine Drone_Ob::Fly() {
    chest(false);
    co_await eng::Seconds(kArriveWait);
    if (auto* a = Ani_Dron.get()) a->set_trigger("STARTIT");
    co_await eng::Seconds(kOpenWait);
    chest(true);
    Drop();
    co_await eng::Seconds(kDropWait);
    chest(true);
    if (auto* a = Ani_Dron.get()) a->set_trigger("ENDIT");
    co_await eng::Seconds(kLeaveWait);
    object().destroy();
}

// The pickups stand free of the drone, and each is told by message what it holds. Without Pos_Drop
// they appear at the drone itself.
void Drone_Ob::Drop() {
    const eng::Object& at = Pos_Drop ? *Pos_Drop : object();
    auto& reg = registry();
    if (Bool_Mat_Drop) {
        const auto& t = ItemManager::pick(reg.Item_Material, Mat_Index, "Item_Material");
        // Mat_Index both picks the template and is sent to the pickup. A Mat_Numb of 3 makes three
        // pickups, each up to 1.5 to the left or right at the same height; 0 makes none.
        for (int i = 0; i < Mat_Numb; ++i) {
            const float dx = world().random().range(-kSpread, kSpread);
            world()
                .instantiate(t, at.position() + eng::Vec2{dx, 0}, object().rotation())
                .send(msg::Set_Material, Mat_Index);
        }
        return;
    }
    if (!reg.Item_Weapon) throw std::out_of_range("the item registry has no Item_Weapon");
    world()
        .instantiate(reg.Item_Weapon, at.position(), object().rotation())
        .send(msg::Set_Material, getweaponindex);
}

// ---- Drone_Ob_GEM ----

Drone_Ob_GEM::Drone_Ob_GEM() {
    on(msg::Click_Drone, &Drone_Ob_GEM::Click_Drone);
    on(msg::GetGem_End, &Drone_Ob_GEM::GetGem_End);
    on(msg::GetGem_End_5x, &Drone_Ob_GEM::GetGem_End_5x);
}

// The state is set here again, so a value given to State_This before the start does not last.
void Drone_Ob_GEM::start() {
    State_This = Crossing;
    chest(false);
}

void Drone_Ob_GEM::chest(bool open) {
    show(OB_CHEST_CLOSE, !open);
    show(OB_CHEST_OPEN, open);
}

// At Speed 3 and a frame of 0.02 s the body moves 0.06 to the left, or 0.12 up when leaving.
// Stopped matches neither branch, so the drone hangs still until the gems are dropped.
void Drone_Ob_GEM::update() {
    eng::Object* body = Drone_Object.get();
    if (!body) body = &object();
    // The body flies within the drone's own frame, which the template places on the field.
    const float dt = float(world().time().delta);
    if (State_This == Crossing) {
        body->set_local_position(body->local_position() + eng::Vec2{-Speed * dt, 0});
        // The whole drone goes, not just the body that crossed the limit.
        if (body->local_position().x <= kMissedX) object().destroy();
    } else if (State_This == Leaving) {
        body->set_local_position(body->local_position() + eng::Vec2{0, Speed * 2 * dt});
        if (body->local_position().y >= kGoneY) object().destroy();
    }
}

// Only a crossing drone can be stopped, so a tap on one that is stopped or leaving does not open
// the choice again.
void Drone_Ob_GEM::Click_Drone() {
    if (State_This != Crossing) return;
    State_This = Stopped;
    chest(false);
    if (auto* screen = GameScript_UI::instance.get()) {
        screen->UI_0_STATE = GameScript_UI::Reward;
        screen->SetUI_1();
    }
}

void Drone_Ob_GEM::drop_gems(int n) {
    // One answer per drone: a second one (a double tap on the choice) drops nothing more.
    if (dropped_) return;
    dropped_ = true;
    const eng::Object& at = Drone_Object ? *Drone_Object : object();
    const auto& t = ItemManager::pick(registry().Item, 1, "Item");
    // Each pickup carries kGemsEach gems: one pickup is worth 6, five are worth 30.
    for (int i = 0; i < n; ++i)
        world().instantiate(t, at.position(), at.rotation()).send(msg::Set_Gem, kGemsEach);
    // The state stays Stopped while the open chest is on view; End_Drone changes it when the wait
    // is over.
    start_routine("Wait_Drop_Drone", Wait_Drop_Drone());
}

eng::Routine Drone_Ob_GEM::Wait_Drop_Drone() {
    chest(true);
    co_await eng::Seconds(kOpenSeconds);
    End_Drone();
}

void Drone_Ob_GEM::End_Drone() {
    State_This = Leaving;
    chest(true);
}

// ---- Drone_In ----

Drone_In::Drone_In() { on(msg::Click_Drone, &Drone_In::Click_Drone); }

// The tapped collider and the drone's script may sit on different objects, so the tap is forwarded
// by message. With no screen in the scene the tap counts.
void Drone_In::Click_Drone() {
    auto* screen = GameScript_UI::instance.get();
    // A tap while a popup blocks the lobby does not count, so a later one still works.
    if ((screen && !screen->UI_ACTIVE) || clicked) return;
    clicked = true;
    if (auto* drone = OB_DRONE.get()) drone->send(msg::Click_Drone);
}
