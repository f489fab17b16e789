/*
 * Runs a menu in which one integer, Lobby_State, decides which of nine views is active, and a
 * button or cloud message changes it by name. The constructor binds those names to methods, most
 * of which play a click and then switch the view, load another scene or call a service. Cloud work
 * runs in two halves: a request puts up the waiting view, and a later answer message takes it down
 * or leads to a reload. For the answers to arrive, start must have registered this object as the
 * social client's listener. A small companion component brings the separate scenes back here.
 */
#include "lobby/old_lobby/lobby_script.hpp"

#include <exception>

#include "core/flow/frame_rate.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/services.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "platform/link.hpp"
#include "platform/pref_store.hpp"
#include "services/bgm_manager.hpp"
#include "services/social_manager.hpp"
#include "ui/image.hpp"

namespace {

constexpr const char* kMusicOff = "bgmoff";
constexpr const char* kSoundOff = "effectoff";
constexpr const char* kLanguage = "Language";

void click() {
    if (auto* effects = EffectManager::instance.get()) effects->AudioPlay(0);
}

void message(const std::string& text, int colour) {
    if (auto* effects = EffectManager::instance.get()) effects->SystemMessage(text, colour);
}

SocialManager* social() { return SocialManager::instance.get(); }

// Signed in, or the sign-in is started and the caller stops; the player presses again afterwards.
bool signed_in_or_ask() {
    SocialManager* s = social();
    if (!s) return false;
    if (s->Signed_In()) return true;
    s->SignIn();
    return false;
}

void open(const std::string& url) {
    if (plat::is_web_url(url)) plat::open_link(url);
}

// Zero becomes 1 and anything else becomes 0, so a stray value such as 5 still turns into a clean
// 0 on the first press.
void flip(const char* key) { core::prefs().set_int(key, core::prefs().get_int(key) == 0 ? 1 : 0); }

}  // namespace

Lobby_Script::Lobby_Script() {
    on(msg::Btn_Lobby_, &Lobby_Script::Btn_Lobby_);
    on(msg::toinfor, &Lobby_Script::toinfor);
    on(msg::to_s_save, &Lobby_Script::to_s_save);
    on(msg::to_s_load, &Lobby_Script::to_s_load);
    on(msg::tox, &Lobby_Script::tox);
    on(msg::toexit, &Lobby_Script::toexit);
    on(msg::toweapon, &Lobby_Script::toweapon);
    on(msg::tochar, &Lobby_Script::tochar);
    on(msg::toplay, &Lobby_Script::toplay);
    on(msg::tomine, &Lobby_Script::tomine);
    on(msg::toupgrade, &Lobby_Script::toupgrade);
    on(msg::toarmor, &Lobby_Script::toarmor);
    on(msg::tosocial, &Lobby_Script::tosocial);
    on(msg::tocommu, &Lobby_Script::tocommu);
    on(msg::toreview, &Lobby_Script::toreview);
    on(msg::toachieve, &Lobby_Script::toachieve);
    on(msg::toleader, &Lobby_Script::toleader);
    on(msg::BTN_BGM, &Lobby_Script::BTN_BGM);
    on(msg::BTN_EFFECT, &Lobby_Script::BTN_EFFECT);
    on(msg::BTN_LANGUAGE, &Lobby_Script::BTN_LANGUAGE);
    on(msg::tosave, &Lobby_Script::tosave);
    on(msg::toload, &Lobby_Script::toload);
    on(msg::saveend, &Lobby_Script::saveend);
    on(msg::saveend_error, &Lobby_Script::saveend_error);
    on(msg::loadend, &Lobby_Script::loadend);
    on(msg::loadend_error, &Lobby_Script::loadend_error);
    on(msg::loadend_error_2, &Lobby_Script::loadend_error_2);
}

void Lobby_Script::start() {
    if (auto* frames = FrameManager::instance.get()) frames->SetFrame();
    // The cloud's answers come here while this lobby stands.
    if (auto* s = social()) s->Listener = object().ref();
    Lobby_State = Normal;
    SetUI_Switches();
    SetUI();
}

void Lobby_Script::on_destroy() {
    // The slot is cleared only while it still points at this object; if another object has
    // registered since, its registration must survive this one's destruction.
    if (auto* s = social(); s && s->Listener == &object()) s->Listener.reset();
}

void Lobby_Script::update() {
    if (world().service<eng::Input>().key_pressed(eng::Key::Back)) {
        switch (Lobby_State) {
            case Normal:
                Lobby_State = Exit;
                break;
            // These three have their own ways out: the waiting view ends with the cloud's answer,
            // the confirmations with tox, tosave or toload.
            case Loading:
            case R_Save:
            case R_Load:
                break;
            default:
                Lobby_State = Normal;
                break;
        }
    }
    // Run each frame, so the views also follow a back key press or a Lobby_State written directly
    // from outside.
    SetUI();
}

void Lobby_Script::SetUI() {
    // The position in this array is the state number, so the order must match State: index 4 is
    // UI_EXIT because Exit is 4. A view left unset is skipped below.
    const std::array<const eng::Ref<eng::Object>*, kStates> views{&UI_NORMAL, &UI_OPTION, &UI_SERVICES,
                                                                  &UI_REVIEW, &UI_EXIT,   &UI_Loading,
                                                                  &UI_R_SAVE, &UI_R_LOAD, &UI_INFOR};
    // A view is touched only when its active flag differs from what the state asks, so the call
    // from update changes nothing on most frames.
    for (int s = 0; s < kStates; ++s)
        if (const auto& view = *views[std::size_t(s)]; view && view->active_self() != (s == Lobby_State))
            view->set_active(s == Lobby_State);
}

// The preferences store "off", so 0 shows BTN_ON and any other value BTN_OFF.
void Lobby_Script::SetUI_Switches() {
    if (SPRITE_BGM) SPRITE_BGM->sprite = core::prefs().get_int(kMusicOff) != 0 ? "BTN_OFF" : "BTN_ON";
    if (SPRITE_EFFECT) SPRITE_EFFECT->sprite = core::prefs().get_int(kSoundOff) != 0 ? "BTN_OFF" : "BTN_ON";
}

void Lobby_Script::show_state(int state) {
    // Checked before the assignment, so a bad number from a button, such as 9, throws and leaves
    // the current view as it was.
    if (state < 0 || state >= kStates)
        throw std::out_of_range("older lobby: no view " + std::to_string(state));
    Lobby_State = state;
    SetUI();
}

void Lobby_Script::Btn_Lobby_(int state) {
    click();
    show_state(state);
}

void Lobby_Script::toinfor() {
    click();
    show_state(Infor);
}

void Lobby_Script::to_s_save() {
    click();
    show_state(R_Save);
}

void Lobby_Script::to_s_load() {
    click();
    show_state(R_Load);
}

void Lobby_Script::tox() {
    click();
    show_state(Normal);
}

void Lobby_Script::toexit() {
    // Further presses during the short delay find the routine running and do nothing, so quit is
    // requested once.
    if (!routine_running("Quit")) start_routine("Quit", Quit_Later());
}

eng::Routine Lobby_Script::Quit_Later() {
    co_await eng::RealSeconds(kQuitDelay);
    world().request_quit();
}

void Lobby_Script::to_scene(int page) {
    click();
    // The index is not checked here; the callers below pass 0 to 5, matching the order of
    // kPageScenes. For example, tomine passes 3 and loads "10_Mine".
    world().load_scene(kPageScenes[std::size_t(page)]);
}

void Lobby_Script::toweapon() { to_scene(0); }
void Lobby_Script::tochar() { to_scene(1); }
void Lobby_Script::toplay() { to_scene(2); }
void Lobby_Script::tomine() { to_scene(3); }
void Lobby_Script::toupgrade() { to_scene(4); }
void Lobby_Script::toarmor() { to_scene(5); }

void Lobby_Script::tosocial() {
    click();
    open(URL_SOCIAL);
}

void Lobby_Script::tocommu() {
    click();
    open(URL_COMMU);
}

void Lobby_Script::toreview() {
    click();
    open(URL_REVIEW);
}

void Lobby_Script::toachieve() {
    click();
    // A true result also means the client exists, so social() can be used without another null
    // check.
    if (signed_in_or_ask()) social()->Show_Achievement();
}

void Lobby_Script::toleader() {
    click();
    if (signed_in_or_ask()) social()->Show_Leaderboard();
}

void Lobby_Script::BTN_BGM() {
    click();
    // Written first, so that the switch picture and the music manager both run after the new value
    // is stored.
    flip(kMusicOff);
    SetUI_Switches();
    if (auto* music = BGM_MANAGER::instance.get()) music->SetBgm();
}

void Lobby_Script::BTN_EFFECT() {
    click();
    flip(kSoundOff);
    SetUI_Switches();
}

void Lobby_Script::BTN_LANGUAGE(int language) {
    // Accepts 0 to 9; any other number is dropped without a click or a reload.
    if (language < 0 || language >= kLanguages) return;
    click();
    core::prefs().set_int(kLanguage, language);
    world().load_scene(kScene);
}

void Lobby_Script::tosave() {
    // When sign-in is still needed, the state is not changed, so the confirmation stays up for the
    // second press.
    if (!signed_in_or_ask()) return;
    DataManager::Instance().SaveData_Cloud();
    show_state(Loading);
}

void Lobby_Script::toload() {
    if (!signed_in_or_ask()) return;
    // The snapshot's text comes back through loadend, a failure through one of the two error
    // handlers.
    social()->Load_Snapshot(DataManager::kSnapshotName);
    show_state(Loading);
}

void Lobby_Script::saveend() {
    message(kSaveDone, EffectManager::kMessageDone);
    show_state(Normal);
}

// A failed save would leave the waiting view up for good, and it ignores the back key.
void Lobby_Script::saveend_error() {
    message(kSaveFailed, EffectManager::kMessageError);
    show_state(Normal);
}

void Lobby_Script::loadend(const std::string& text) {
    // An empty snapshot replaces nothing, and a text that does not read leaves the record as it
    // was: neither is a finished load.
    if (text.empty()) return loadend_error();
    // A throw from the parse is caught here and ends in the error message and the normal view,
    // with no reload.
    try {
        DataManager::Instance().LoadData_Cloud(text);
    } catch (const std::exception& e) {
        eng::log::warning("older lobby: the snapshot does not read ({})", e.what());
        return loadend_error_2();
    }
    message(kLoadDone, EffectManager::kMessageDone);
    // The state is not reset on success: the waiting view stays up, ignoring the back key, until
    // the scene is replaced. The check keeps a repeated answer from starting a second reload.
    if (!routine_running("Reload")) start_routine("Reload", Reload_Later());
}

eng::Routine Lobby_Script::Reload_Later() {
    co_await eng::RealSeconds(kReloadDelay);
    world().load_scene(kScene);
}

// Also called directly by loadend when the snapshot is empty.
void Lobby_Script::loadend_error() {
    message(kLoadNone, EffectManager::kMessageError);
    show_state(Normal);
}

void Lobby_Script::loadend_error_2() {
    message(kLoadFailed, EffectManager::kMessageError);
    show_state(Normal);
}

Lobby_Page::Lobby_Page() { on(msg::tolobby, &Lobby_Page::tolobby); }

void Lobby_Page::update() {
    if (world().service<eng::Input>().key_pressed(eng::Key::Back)) tolobby();
}

void Lobby_Page::tolobby() {
    // The button and the back key can both fire before the scene is replaced; the flag lets only
    // the first one click and load. It is never cleared, as the component leaves with its scene.
    if (leaving_) return;
    leaving_ = true;
    click();
    world().load_scene(Lobby_Script::kScene);
}
