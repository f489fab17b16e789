/*
 * Makes the interface's popups, sounds and touch effects from lists filled in the scene. Message
 * calls look up a template, create it under PopupParent, move it below those still showing and
 * send it its text, which Label_Message writes into the label. Sound calls share one helper that
 * obeys the effects switch. UIEF_W_Script does the same kind of lookup for bursts, glows and row
 * animations, and both managers are reached through a static instance.
 */
#include "lobby/effect_manager.hpp"

#include <stdexcept>

#include "battle/fx/sound_players.hpp"
#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

// The list's name goes into the error, so a wrong index can be traced to the list that lacks it.
// Negative numbers are caught before the cast to an unsigned index.
template <class T>
const T& entry(const std::vector<T>& list, int n, const char* what) {
    if (n < 0 || n >= int(list.size()))
        throw std::out_of_range(std::string("EffectManager has no ") + what + " entry " + std::to_string(n));
    return list[std::size_t(n)];
}

// An index can be in range and its slot still empty; this catches that second case.
const eng::Template& set(const eng::Template& t, const char* what) {
    if (!t) throw std::out_of_range(std::string("EffectManager has no ") + what);
    return t;
}

}  // namespace

void EffectManager::start() { instance = this; }

// Only the current holder gives the place up, so destroying a manager that was already replaced
// leaves the newer one in charge.
void EffectManager::on_destroy() {
    // A scene's own manager hands back to the lasting one, when there is one.
    if (instance.get() == this) instance = world().find_component<EffectManager>();
}

eng::Object& EffectManager::Popup(const eng::Template& t) {
    return world().instantiate(t, PopupParent.get());
}

namespace {
constexpr float kMessageStep = 84;  // canvas pixels between stacked messages
}

// The offset is the number of messages alive before this one: with two still showing, the new box
// moves down 168 pixels. Closed messages are dropped first so they take up no room. A message
// without a "box" child is not moved but still counts for the next.
void EffectManager::stack(eng::Object& message) {
    std::erase_if(shown_, [](const eng::Ref<eng::Object>& r) { return !r || r->destroyed(); });
    if (eng::Object* box = message.child("box"))
        box->set_local_position(box->local_position() - eng::Vec2{0, kMessageStep * float(shown_.size())});
    shown_.push_back(&message);
}

eng::Object& EffectManager::SystemMessage(const std::string& text, int colour) {
    auto& o = Popup(set(entry(SystemMessageOb, colour, "SystemMessageOb"), "system message"));
    stack(o);
    o.send(msg::SetLabelMessage, text);
    return o;
}

eng::Object& EffectManager::SystemMessage_Gem(const std::string& text, int colour) {
    auto& o = Popup(set(entry(SystemMessageOb_Gem, colour, "SystemMessageOb_Gem"), "reward message"));
    stack(o);
    o.send(msg::SetLabelMessage, text);
    return o;
}

// Package, level and review popups do not go through stack, so they keep their template's position
// and do not push messages down.
eng::Object& EffectManager::SystemMessage_Package(int n) {
    return Popup(set(entry(SystemMessageOb_Package, n, "SystemMessageOb_Package"), "package popup"));
}

eng::Object& EffectManager::SystemMessage_LVUP(int level) {
    auto& o = Popup(set(SystemMessageOb_LVUP, "SystemMessageOb_LVUP"));
    o.send(msg::GetNum_Required, level);
    return o;
}

eng::Object& EffectManager::SystemMessage_REVIEW_OUT() {
    return Popup(set(SystemMessage_Review, "SystemMessage_Review"));
}

namespace {
void play(eng::Component& on, const std::vector<std::string>& list, int n, const char* what) {
    // The entry is looked up before the switch is read, so a bad index throws even with effects
    // turned off.
    const std::string& clip = entry(list, n, what);
    if (fx::effects_off()) return;
    // Only a source of sound effects: the lasting managers' first source is the lobby's music, which
    // the music switch mutes.
    if (auto* source = on.object().get<eng::AudioSource>();
        source && source->group == eng::SoundGroup::Effects)
        source->play_one_shot(clip);
    else
        on.world().service<eng::Audio>().play(clip);
}
}  // namespace

void EffectManager::AudioPlay(int n) { play(*this, AudioSound_, n, "AudioSound_"); }
void EffectManager::AudioPlay_Click(int n) { play(*this, SFX_Button_Click, n, "SFX_Button_Click"); }
void EffectManager::AudioPlay_Success(int n) { play(*this, SFX_Success, n, "SFX_Success"); }

// ---- message and popup scripts ----

Label_Message::Label_Message() { on(msg::SetLabelMessage, &Label_Message::SetLabelMessage); }

void Label_Message::SetLabelMessage(const std::string& text) { Label_This->text = text; }

// ---- interface effects ----

void UIEF_W_Script::awake() { instance = this; }

// Clears the static only if it still points here, so a newer instance is kept.
void UIEF_W_Script::on_destroy() {
    if (instance.get() == this) instance.reset();
}

// The marker is moved to the pointer first, in its parent's frame if it has one. The burst is then
// created under the marker with zero offset and unit scale, which puts it on the touch point, and
// last handed to the top layer POS_UP.
void UIEF_W_Script::Make_UI_Effect(int n) {
    const eng::Template& t = set(entry(UI_EFFECT, n, "UI_EFFECT"), "touch burst");
    eng::Object& marker = *POS_EFFECT;
    if (marker.parent())
        marker.set_local_position(
            marker.parent()->inverse_transform_point(world().service<eng::Input>().pointer()));
    else
        marker.set_position(world().service<eng::Input>().pointer());
    auto& burst = world().instantiate(t, &marker);
    burst.set_local_position({0, 0});
    burst.set_local_scale({1, 1});
    burst.set_parent(POS_UP.get(), true);
}

// An empty slot is skipped quietly, while an index outside the list throws.
void UIEF_W_Script::UNLOCK_EF(int n) {
    if (auto* o = entry(UNLOCK_Wexli_EF, n, "UNLOCK_Wexli_EF").get()) o->set_active(true);
}

namespace {
// All the row animations below come through here and differ only in their list. The object must
// carry an Animator.
void upgrade(const std::vector<eng::Ref<eng::Object>>& list, int n, const char* what) {
    if (auto* o = entry(list, n, what).get()) o->need<eng::Animator>().set_trigger("UPGRADE");
}
}  // namespace

void UIEF_W_Script::LV_EF_ABILITY(int n) { upgrade(LVUP_ABILITY, n, "LVUP_ABILITY"); }
void UIEF_W_Script::LV_EF_SKILL(int n) { upgrade(LVUP_SKILL, n, "LVUP_SKILL"); }
void UIEF_W_Script::LV_EF_ROBOT(int n) { upgrade(LVUP_ROBOT, n, "LVUP_ROBOT"); }
void UIEF_W_Script::LV_EF_ZOMBIE(int n) { upgrade(LVUP_ZOMBIE, n, "LVUP_ZOMBIE"); }
void UIEF_W_Script::CRAFT_EF_MATERIAL(int n) { upgrade(EF_CRAFT_MAT, n, "EF_CRAFT_MAT"); }
void UIEF_W_Script::LV_EF_DRONE(int n) { upgrade(LVUP_DRONE, n, "LVUP_DRONE"); }
