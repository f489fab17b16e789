#include "lobby/options/game_option.hpp"

#include <exception>

#include "core/flow/frame_rate.hpp"
#include "core/messages.hpp"
#include "core/record/cloud_link.hpp"
#include "core/record/data_manager.hpp"
#include "core/services.hpp"
#include "core/timers/lobby_link.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/tutorial/lobby_tutorial.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "services/ads/ads.hpp"
#include "services/bgm_manager.hpp"
#include "services/etc_manager.hpp"
#include "services/social_manager.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kWhite{1, 1, 1, 1};

// Messages of the cloud: fixed words, the same in every language.
constexpr const char* kLoadDone = "Data Load(Complete)";
constexpr const char* kLoadNone = "None_Data_Error";
constexpr const char* kLoadFailed = "Load_Error";
constexpr const char* kSaveDone = "Data Save(Complete)";
constexpr const char* kSaveFailed = "Save_Error";

// Debug weapons: key per pair of inventory slots 1..10; the odd slot at +5, the even at +9.
constexpr int kTestWeapons[5] = {7, 15, 25, 40, 33};
constexpr int kTestExp = 1000;  // the debug level-up's experience

plat::PrefStore& prefs() { return core::prefs(); }

void toggle(const char* key) { prefs().set_int(key, prefs().get_int(key) == 0 ? 1 : 0); }

void message(const std::string& text, int colour) {
    if (auto* effects = EffectManager::instance.get()) effects->SystemMessage(text, colour);
}

void click() {
    if (auto* effects = EffectManager::instance.get()) effects->AudioPlay_Click(0);
}

void sound() {
    if (auto* effects = EffectManager::instance.get()) effects->AudioPlay(0);
}

void show(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->set_active(on);
}

SocialManager* social() { return SocialManager::instance.get(); }

GameScript_QVN* wallet() { return GameScript_QVN::instance.get(); }

// The wallet into the record, then the local save; a panel without a lobby saves the record alone.
void save() {
    if (auto* w = wallet())
        w->PlayerData_Save();
    else if (DataManager::Instance().gameData)
        DataManager::Instance().SaveData();
}

// The record no longer matches the wallet (a cloud load, a reset): nothing this lobby still saves
// may write the wallet back over it. The next lobby reads a fresh one.
void forget_wallet() {
    if (auto* w = wallet()) w->Lock_Save();
}

}  // namespace

Game_Option::Game_Option() {
    on(msg::Btn_Fps, &Game_Option::Btn_Fps);
    on(msg::Btn_DT, &Game_Option::Btn_DT);
    on(msg::Btn_Effect_2d, &Game_Option::Btn_Effect_2d);
    on(msg::Btn_BGM, &Game_Option::Btn_BGM);
    on(msg::Btn_EFFECTSOUND, &Game_Option::Btn_EFFECTSOUND);
    on(msg::Btn_serverdown, &Game_Option::Btn_serverdown);
    on(msg::Btn_skip_skinmix, &Game_Option::Btn_skip_skinmix);
    on(msg::Btn_toauto, &Game_Option::Btn_toauto);
    on(msg::toadsbanner, &Game_Option::toadsbanner);
    on(msg::BTN_LANGUAGE, &Game_Option::BTN_LANGUAGE);
    on(msg::tosocial, &Game_Option::tosocial);
    on(msg::toforum, &Game_Option::toforum);
    on(msg::toreview, &Game_Option::toreview);
    on(msg::toachieve, &Game_Option::toachieve);
    on(msg::toleader, &Game_Option::toleader);
    on(msg::toleader_select, &Game_Option::toleader_select);
    on(msg::totutorial, &Game_Option::totutorial);
    on(tosignin_msg, &Game_Option::tosignin);
    on(msg::to_s_save, &Game_Option::to_s_save);
    on(msg::to_s_load, &Game_Option::to_s_load);
    on(msg::tosave, &Game_Option::tosave);
    on(msg::toload, &Game_Option::toload);
    on(msg::toload_new, &Game_Option::toload_new);
    on(msg::tox, &Game_Option::tox);
    on(msg::saveend, &Game_Option::saveend);
    on(msg::saveend_error, &Game_Option::saveend_error);
    on(msg::loadend, &Game_Option::loadend);
    on(msg::loadend_error, &Game_Option::loadend_error);
    on(msg::loadend_error_2, &Game_Option::loadend_error_2);
    on(msg::load_data_new, &Game_Option::load_data_new);
    on(msg::load_cancel_new, &Game_Option::load_cancel_new);
    on(msg::totest, &Game_Option::totest);
    on(msg::totest_skin, &Game_Option::totest_skin);
    on(msg::totest_unlock, &Game_Option::totest_unlock);
    on(msg::totest_weapon_get, &Game_Option::totest_weapon_get);
    on(msg::totest_lvup, &Game_Option::totest_lvup);
    on(msg::totest_ticket, &Game_Option::totest_ticket);
    on(msg::toreset, &Game_Option::toreset);
    Buffs_Handlers();
}

void Game_Option::awake() { instance = this; }

void Game_Option::start() {
    // The client is up by now (it publishes itself when it starts, before any scene of ours).
    if (auto* s = social()) s->Listener = object().ref();
    SetUI_Option();
    Check_Video_Btn();
    SetUI_Base_Buff();
    start_routine("Tutorial", Tutorial_Later());
    SetUI_Fps();
}

// The lobby screen sets its first overlay when it starts; the tutorial waits a frame so that it is
// not closed as it opens, whichever of the two starts first.
eng::Routine Game_Option::Tutorial_Later() {
    co_await eng::NextFrame();
    Check_Tutorial();
}

void Game_Option::on_destroy() {
    if (auto* s = social(); s && s->Listener == &object()) s->Listener.reset();
}

void Game_Option::SetUI_Option() {
    auto& rec = core::record();
    // Nothing in the game names the record's player, so the signed-in name stands in for it.
    if (Label_UserName) {
        std::string name = rec.UserName.value_or("");
        if (name.empty() && social()) name = social()->CheckPlayer_Name();
        Label_UserName->text = name;
    }
    if (Label_UserId) Label_UserId->text = rec.playerName.value_or("");
    if (Label_Version) Label_Version->text = prefs().get_string(options::kVersion);

    const bool auto_fire = prefs().get_int(options::kAutoFire) == 1;
    show(BTN_AUTO_ON, auto_fire);
    show(BTN_AUTO_OFF, !auto_fire);
    if (Label_Auto) Label_Auto->color = auto_fire ? kGreen : kWhite;
    if (Sprite_Auto) Sprite_Auto->sprite = auto_fire ? "Btn_On" : "Btn_Off";

    // Five switches read "off" at 1; the fast mix result reads "on" at 1.
    const char* keys[kSwitches] = {options::kDamageNumbersOff, options::kEffects2dOff, options::kMusicOff,
                                   options::kSoundsOff,        options::kServerDown,   options::kFastMix};
    for (int i = 0; i < kSwitches && i < int(Sprite_ONOFF.size()); ++i) {
        if (!Sprite_ONOFF[std::size_t(i)]) continue;
        const bool set = prefs().get_int(keys[i]) == 1;
        const bool on = i == FastMix ? set : !set;
        Sprite_ONOFF[std::size_t(i)]->sprite = on ? "Btn_On" : "Btn_Off";
    }

    const int language = prefs().get_int(options::kLanguage);
    for (std::size_t i = 0; i < Language_Selected.size(); ++i) show(Language_Selected[i], int(i) == language);

    const bool wide = prefs().get_int(options::kBanner) == 1;
    if (Label_Banner) Label_Banner->text = wide ? "TYPE 2" : "TYPE 1";
    if (Sprite_Banner) Sprite_Banner->color = wide ? kGreen : kWhite;
}

void Game_Option::SetUI_Fps() {
    const int set = prefs().get_int(options::kFrameSet);
    for (std::size_t i = 0; i < Sprite_Btn_Fps.size(); ++i)
        if (Sprite_Btn_Fps[i]) Sprite_Btn_Fps[i]->color = int(i) == set ? kGreen : kWhite;
    // Effect keys by frame setting: 0 everything, 1 plain alpha effects, 2 also no extra effects.
    if (set >= 0 && set < kFrameSets) {
        prefs().set_int(options::kEffects2dOff, set == 2 ? 1 : 0);
        prefs().set_int(options::kPlainEffects, set == 0 ? 0 : 1);
    }
    SetUI_Performance();
}

void Game_Option::SetUI_Performance() {
    const bool no_extra = prefs().get_int(options::kEffects2dOff) != 0;
    for (auto& o : Effect_Bg) show(o, !no_extra);
    const bool plain = prefs().get_int(options::kPlainEffects) != 0;
    for (auto& o : Effect_Wexli_Alpha_Ef) show(o, !plain);
    for (auto& o : Effect_Wexli_Alpha_Ef_off) show(o, plain);
}

void Game_Option::Check_Tutorial() {
    if (prefs().get_int(options::kTutorial) != 0) return;
    totutorial();
    prefs().set_int(options::kTutorial, 1);
}

void Game_Option::Btn_Fps(int n) {
    prefs().set_int(options::kFrameSet, n);
    SetUI_Fps();
    SetUI_Option();  // the extra-effects switch follows the level just written
    if (auto* frames = FrameManager::instance.get()) frames->SetFrame();
    click();
}

void Game_Option::Btn_DT() {
    toggle(options::kDamageNumbersOff);
    SetUI_Option();
}

// The background effects follow at the next frame-rate choice or lobby start.
void Game_Option::Btn_Effect_2d() {
    toggle(options::kEffects2dOff);
    SetUI_Option();
}

void Game_Option::Btn_BGM() {
    toggle(options::kMusicOff);
    SetUI_Option();
    if (auto* music = BGM_MANAGER::instance.get()) music->SetBgm();
}

void Game_Option::Btn_EFFECTSOUND() {
    toggle(options::kSoundsOff);
    SetUI_Option();
}

// The table source is chosen at start, so the game closes for the switch to take effect.
void Game_Option::Btn_serverdown() {
    toggle(options::kServerDown);
    SetUI_Option();
    save();
    world().request_quit();
}

void Game_Option::Btn_skip_skinmix() {
    toggle(options::kFastMix);
    SetUI_Option();
}

void Game_Option::Btn_toauto() {
    toggle(options::kAutoFire);
    SetUI_Option();
}

void Game_Option::toadsbanner() {
    toggle(options::kBanner);
    SetUI_Option();
    if (auto* ads = FullAD_Ingame::instance.get()) ads->BannerMake();
}

void Game_Option::BTN_LANGUAGE(int language) {
    if (language < 0 || language >= kLanguages) return;
    sound();
    prefs().set_int(options::kLanguage, language);
    // The reload reads the wallet from the record: keep what was earned since the last save.
    save();
    prefs().set_int(options::kReopenOptions, 1);
    world().load_scene(std::string(core::kLobbyScene));
}

void Game_Option::tosocial() {
    if (auto* links = Etc_Manager::instance.get()) Etc_Manager::Open(links->URL_SOCIAL);
}

void Game_Option::toforum() {
    if (auto* links = Etc_Manager::instance.get()) Etc_Manager::Open(links->URL_COMMU);
}

void Game_Option::toreview() {
    if (auto* links = Etc_Manager::instance.get()) Etc_Manager::Open(links->URL_STORE_ANDROID);
}

bool Game_Option::signed_in_or_ask() {
    SocialManager* s = social();
    if (!s) return false;
    if (s->Signed_In()) return true;
    s->SignIn();
    return false;
}

void Game_Option::toachieve() {
    if (signed_in_or_ask()) social()->Show_Achievement();
    sound();
}

void Game_Option::toleader() {
    if (signed_in_or_ask()) social()->Show_Leaderboard();
    sound();
}

void Game_Option::toleader_select(int board) {
    if (signed_in_or_ask()) social()->Show_Leaderboard_Select(board);
    sound();
}

void Game_Option::totutorial() {
    if (auto* tutorial = Lobby_Tutorial::instance.get()) tutorial->totutorial();
}

void Game_Option::tosignin() {
    if (auto* s = social()) s->SignIn();
    sound();
}

void Game_Option::set_overlay(int state) {
    overlay_ = state;
    if (auto* screen = GameScript_UI::instance.get()) {
        screen->UI_0_STATE = state;
        screen->SetUI_1();
    }
}

void Game_Option::to_s_save() {
    set_overlay(SaveCheck);
    click();
    save();
}

void Game_Option::to_s_load() {
    set_overlay(LoadCheck);
    click();
}

void Game_Option::tosave() {
    if (!signed_in_or_ask()) return;
    save();
    DataManager::Instance().SaveData_Cloud();
    set_overlay(Waiting);
}

void Game_Option::toload() {
    if (!signed_in_or_ask()) return;
    social()->Load_Snapshot(DataManager::kSnapshotName);
    set_overlay(Waiting);
}

void Game_Option::toload_new() {
    if (!signed_in_or_ask()) return;
    social()->Show_Saved_Games(kSnapshotListMax, kSnapshotListTitle, false, false);
    set_overlay(Waiting);
}

void Game_Option::tox() {
    set_overlay(Normal);
    click();
}

void Game_Option::saveend() {
    message(kSaveDone, EffectManager::kMessageDone);
    tox();
}

void Game_Option::saveend_error() {
    message(kSaveFailed, EffectManager::kMessageError);
    tox();
}

void Game_Option::loadend(const std::string& text) {
    if (text.empty()) {
        // Nothing to take: the lobby is reloaded as it was, with what it earned since the last save.
        save();
        forget_wallet();
        message(kLoadDone, EffectManager::kMessageDone);
        start_routine("Reload", Reload_Later());
        return;
    }
    try {
        DataManager::Instance().LoadData_Cloud(text);
    } catch (const std::exception& e) {
        eng::log::warning("cloud load: the snapshot does not read ({})", e.what());
        message(kLoadFailed, EffectManager::kMessageError);
        tox();
        return;
    }
    // The wallet still holds the old record's values; until the reload builds a new one from the
    // loaded record, nothing may write them back over it.
    forget_wallet();
    message(kLoadDone, EffectManager::kMessageDone);
    start_routine("Reload", Reload_Later());
}

// The message goes with the old lobby, so the reload waits until it has been read. The waiting
// overlay stays up meanwhile.
eng::Routine Game_Option::Reload_Later() {
    co_await eng::RealSeconds(kReloadDelay);
    world().load_scene(std::string(core::kLobbyScene));
}

void Game_Option::loadend_error() {
    message(kLoadNone, EffectManager::kMessageError);
    tox();
}

void Game_Option::loadend_error_2() {
    message(kLoadFailed, EffectManager::kMessageError);
    tox();
}

// Whichever entry was picked, the game keeps one snapshot under one name.
void Game_Option::load_data_new() {
    if (auto* s = social()) s->Load_Snapshot(DataManager::kSnapshotName);
}

void Game_Option::load_cancel_new() { tox(); }

// The grants save the wallet themselves.
void Game_Option::totest() {
    if (auto* w = wallet()) w->ToTestGet();
}

void Game_Option::totest_skin() {
    if (auto* w = wallet()) w->ToTestGet_Skin();
}

void Game_Option::totest_unlock() {
    auto& rec = core::record();
    for (std::size_t i = 0; i < 100; ++i) rec.Unlock_Weapon.at(i) = true;
    save();
}

void Game_Option::totest_weapon_get() {
    auto& rec = core::record();
    for (int pair = 0; pair < 5; ++pair)
        for (int k = 0; k < 2; ++k) {
            const std::size_t slot = std::size_t(1 + 2 * pair + k);
            rec.Weapon_Inven.at(slot) = kTestWeapons[pair];
            rec.Weapon_Inven_Plus.at(slot) = k == 0 ? 5 : 9;
        }
    save();
}

void Game_Option::totest_lvup() {
    if (auto* w = wallet()) w->GetExp(kTestExp);
}

void Game_Option::totest_ticket() {
    if (auto* w = wallet())
        for (auto kind : {core::TicketKind::Occupation, core::TicketKind::Raid, core::TicketKind::Defense,
                          core::TicketKind::Event})
            w->Plus_Ticket(kind);
    save();
}

// Nothing is saved: the wallet must not write the old progress over the emptied store.
void Game_Option::toreset() {
    forget_wallet();
    DataManager::Instance().DeleteAllData_Debug();
    world().request_quit();
}

void Game_Option::String_Out(const std::string& text) { message(text, EffectManager::kMessagePlain); }
