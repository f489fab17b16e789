// The buffs and video rewards of the options panel, and the gem drone's pace.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/hero/player_hero_lobby.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "enemies/items/item_manager.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/gates/unlock_lv_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/options/game_option.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/shop/shop_script.hpp"
#include "services/ads/ads.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

// Opacity of a buff icon's flame while its buff is off; a buff in force is drawn at 1.
constexpr float kDimAlpha = 0.3f;

bool no_ads() { return FullAD_Ingame::No_Ads(); }

EffectManager* effects() { return EffectManager::instance.get(); }

void close_panel() {
    if (auto* screen = GameScript_UI::instance.get()) screen->toclose();
}

void show(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->set_active(on);
}

void set_text(const eng::Ref<ui::Label>& l, const std::string& text) {
    if (l && l->text != text) l->text = text;
}

void set_alpha(const eng::Ref<ui::Image>& image, float alpha) {
    if (image) image->color.a = alpha;
}

// Seconds left of a running slot, and whether it runs.
float time_of(int slot) {
    // A stored time below zero reads as 0, so no clock text turns negative. Without the timer
    // service the slot counts as having no time left.
    auto* timers = DataStreamManager::instance.get();
    return timers ? std::max(0.f, timers->TimeBuff.at(std::size_t(slot))) : 0.f;
}

bool running(int slot) {
    auto* timers = DataStreamManager::instance.get();
    return timers && timers->BuffBool.at(std::size_t(slot));
}

// A slot's time: added to what is left, or set when `set`.
void start_slot(int slot, float seconds, bool set = false) {
    auto* timers = DataStreamManager::instance.get();
    if (!timers) return;
    float& t = timers->TimeBuff.at(std::size_t(slot));
    // With 100 seconds left, a grant of 600 gives 700, while `set` would give 600. The clamp keeps
    // a leftover below zero from shortening the grant: -5 still ends at 600, not 595.
    t = set ? seconds : std::max(0.f, t) + seconds;
    timers->BuffBool.at(std::size_t(slot)) = true;
}

std::string clock_text(int slot) {
    // Whole seconds, rounded down: 59.9 shows as 59. Without the rules object the bare number is
    // shown instead of a formatted time.
    const int seconds = int(time_of(slot));
    if (auto* rules = DataBaseScript::instance.get()) return rules->SecondToTime(seconds);
    return std::to_string(seconds);
}

void success() {
    if (auto* e = effects()) e->AudioPlay_Success(0);
    if (auto* burst = UIEF_W_Script::instance.get()) burst->Make_UI_Effect(1);
}

void set_overlay_and_redraw(int state) {
    if (auto* screen = GameScript_UI::instance.get()) {
        // The state goes in before SetUI_1, so that the redraw works from the new overlay.
        screen->UI_0_STATE = state;
        screen->SetUI_1();
    }
}

}  // namespace

void Game_Option::Buffs_Handlers() {
    // buff_buy keeps the button's int because it is the slot; the lambdas drop theirs, since those
    // actions offer no choice. Two messages lead to GetGem_Drone_5x, so either button starts the
    // same video.
    on(msg::buff_buy, &Game_Option::buff_buy);
    on(msg::GetGem_Drone_end, [this](int) { GetGem_Drone_end(); });
    on(msg::GetGem_Drone_5x, [this](int) { GetGem_Drone_5x(); });
    on(msg::viewvideo_gem_drone, [this](int) { GetGem_Drone_5x(); });
    on(msg::viewvideo_offer_popup, [this](int) { viewvideo_offer_popup(); });
    on(msg::viewvideo_offer, [this](int) { viewvideo_offer(); });
    on(msg::viewvideo_test, [this](int) { viewvideo_test(); });
    on(msg::buy_reset_sp, [this](int) { buy_reset_sp(); });
    on(msg::buy_skill_charge, [this](int) { buy_skill_charge(); });
    on(msg::video_lobby_gem_end, &Game_Option::video_lobby_gem_end);
}

// ---- buttons ----

void Game_Option::buff_buy(int slot) {
    const Shop_Script* shop = Shop_Script::instance.get();
    // Offline mode grants the slot at once, with neither video nor price. Otherwise slots 0, 1 and
    // 11 to 15 go through a video, and slot 2 is paid in gems. A slot outside these, such as 16,
    // gets nothing but the click sound.
    if (shop && shop->OfflineMode) {
        Buff_Go(slot);
    } else if (slot == Gold2x || slot == AutoSkill || (slot >= VideoGem && slot <= VideoStone)) {
        if (auto* videos = TavuriAds_BRHD::instance.get()) videos->ViewVideo_Buff(slot);
    } else if (slot == AutoItem) {
        GameScript_QVN* wallet = GameScript_QVN::instance.get();
        // Exactly 100 gems are enough. The price is taken before Buff_Go, whose save for this slot
        // then stores the reduced balance along with the grant.
        if (wallet && wallet->Now_Gem() >= kAutoItemPrice) {
            wallet->Minus_Gem(kAutoItemPrice);
            Buff_Go(AutoItem);
        }
    }
    if (auto* e = effects()) e->AudioPlay_Click(0);
}

void Game_Option::GetGem_Drone_end() {
    // The drone's own object handles the collecting; this panel just passes the message on and
    // takes the overlay down, even when no drone is left.
    if (Drone_Gem_Ob) Drone_Gem_Ob->send(msg::GetGem_End);
    set_overlay_and_redraw(GameScript_UI::Normal);
}

void Game_Option::GetGem_Drone_5x() {
    // Only asks for the video. The fivefold reward is handed out by GetGem_Drone_5x_end, so
    // nothing is given at this point.
    if (auto* videos = TavuriAds_BRHD::instance.get()) videos->ViewVideo_Gem_Drone();
}

void Game_Option::GetGem_Drone_5x_end() {
    if (Drone_Gem_Ob) Drone_Gem_Ob->send(msg::GetGem_End_5x);
    set_overlay_and_redraw(GameScript_UI::Normal);
}

void Game_Option::viewvideo_offer_popup() {
    // Players without ads skip the question and the video: they get the gems straight away, and
    // the Reward_Video overlay is not opened.
    if (no_ads())
        video_lobby_gem_end();
    else
        set_overlay_and_redraw(GameScript_UI::Reward_Video);
    if (auto* e = effects()) e->AudioPlay_Click(0);
}

void Game_Option::viewvideo_offer() {
    // The question's overlay is taken down first, whichever way the gems are then earned.
    set_overlay_and_redraw(GameScript_UI::Normal);
    if (no_ads()) {
        video_lobby_gem_end();
    } else if (auto* videos = TavuriAds_BRHD::instance.get()) {
        videos->ViewViedeo_Lobby_Gem();
    }
}

void Game_Option::viewvideo_test() {
    if (auto* network = AdNetwork_Video::instance.get()) network->Show_Video_Ads();
}

void Game_Option::buy_reset_sp() {
    GameScript_QVN* wallet = GameScript_QVN::instance.get();
    // Leaves before anything has changed, so a player with 499 gems loses none and sees no effect;
    // 500 is enough.
    if (!wallet || wallet->Now_Gem() < kResetSpPrice) return;
    wallet->Minus_Gem(kResetSpPrice);
    wallet->Reset_Sp();
    // Saved after both the payment and the reset, so that the stored record holds the two
    // together.
    wallet->PlayerData_Save();
    close_panel();
    success();
    // The hero's stats follow its abilities.
    if (auto* hero = Player_Hero_Lobby::instance.get()) hero->SetPlayerData();
}

void Game_Option::buy_skill_charge() {
    GameScript_QVN* wallet = GameScript_QVN::instance.get();
    if (!wallet || wallet->Now_Gem() < kSkillChargePrice) return;
    wallet->Minus_Gem(kSkillChargePrice);
    Player_Hero_Lobby* hero = Player_Hero_Lobby::instance.get();
    // Must come before the save below: saved the other way round, the record would show the gems
    // spent and the gauges not yet filled.
    if (hero) hero->ULT_Stream = hero->ULT_MAX;
    wallet->PlayerData_Save();  // which stores the gauges
    if (hero) hero->Stream_ULT();
    close_panel();
    success();
}

// ---- grants ----

void Game_Option::Buff_Go(int slot) {
    GameScript_QVN* wallet = GameScript_QVN::instance.get();
    EffectManager* e = effects();
    // Each known slot starts its timer, then hands out its reward if it has one. For slots 11 to
    // 15 the reward is immediate, and the 600 seconds are the time during which Check_Video_Btn
    // hides the offer. An unknown slot grants nothing, but the panel is still redrawn and closed.
    switch (slot) {
        case Gold2x:
        case AutoSkill:
            start_slot(slot, kBuffSeconds);
            if (wallet) wallet->PlayerData_Save();
            break;
        case AutoItem:
            start_slot(slot, kAutoItemSeconds);
            if (wallet) wallet->PlayerData_Save();
            break;
        case VideoGem:
            start_slot(slot, kBuffSeconds);
            if (wallet) wallet->GetGem(kVideoGems);
            if (e) e->SystemMessage_Gem(std::to_string(kVideoGems), EffectManager::kRewardGem);
            break;
        case VideoGold:
            start_slot(slot, kBuffSeconds);
            if (wallet) wallet->GetGold(kVideoGold);  // the autosave keeps it
            if (e) e->SystemMessage_Gem(std::to_string(kVideoGold), EffectManager::kRewardGold);
            break;
        case VideoKey:
            start_slot(slot, kBuffSeconds);
            if (wallet) {
                // The ticket is added directly to the wallet's field, so the save has to follow
                // it.
                wallet->OCCUPATION_TICKET += 1;
                wallet->PlayerData_Save();
            }
            break;
        case VideoSkin:
            start_slot(slot, kBuffSeconds);
            // The shop picks and gives the skin itself on this message; the stone below works the
            // same way.
            if (auto* shop = Shop_Script::instance.get())
                shop->object().send(Shop_Script::BUY_SKIN_FREE_msg, 0);
            break;
        case VideoStone:
            start_slot(slot, kBuffSeconds);
            if (auto* shop = Shop_Script::instance.get())
                shop->object().send(Shop_Script::BUY_STONE_FREE_msg, 0);
            break;
        default:
            break;
    }
    // update() refreshes the clock texts but not the offer and running views, so they have to be
    // switched here once the slot has started.
    Check_Video_Btn();
    close_panel();
}

void Game_Option::video_lobby_gem_end() {
    GameScript_QVN* wallet = GameScript_QVN::instance.get();
    if (wallet) wallet->GetGem(kLobbyGems);
    // The wait is drawn from 240 to 299 seconds with ads and from 400 to 899 without; the upper
    // limit is passed plus one so that it can be drawn too.
    const auto& range = no_ads() ? kLobbyGemWaitNoAds : kLobbyGemWait;
    // Replaces what is left instead of adding to it: with 50 seconds remaining and 250 drawn, the
    // wait is 250, not 300.
    start_slot(LobbyGem, float(world().random().range(range[0], range[1] + 1)), true);
    if (wallet) wallet->PlayerData_Save();
    if (EffectManager* e = effects()) {
        e->SystemMessage_Gem(std::to_string(kLobbyGems), EffectManager::kRewardGem);
        e->AudioPlay(1);
    }
    Check_Video_Btn();
    close_panel();
}

// ---- redraws ----

void Game_Option::Check_Video_Btn() {
    // Slot numbers are not continuous (0 to 2, then 11 to 15), so each pair is listed with its
    // slot. A new timed offer needs a row here and one in the label table of update().
    const std::pair<const Pair*, int> pairs[] = {
        {&BUFF_1_GOLD2X, Gold2x},     {&BUFF_2_AUTOSKILL, AutoSkill},   {&BUFF_3_AUTOITEM, AutoItem},
        {&TAVURIADS_GEM, VideoGem},   {&TAVURIADS_GOLD, VideoGold},     {&TAVURIADS_KEY, VideoKey},
        {&TAVURIADS_SKIN, VideoSkin}, {&TAVURIADS_MATERIAL, VideoStone}};
    for (const auto& [pair, slot] : pairs) {
        const bool on = running(slot);
        show((*pair)[0], !on);
        show((*pair)[1], on);
    }
    if (OFFER_GEM) {
        const Unlock_Lv_Manager* gates = Unlock_Lv_Manager::instance.get();
        const DataManager& data = DataManager::Instance();
        // A missing gate manager or record counts as a level not reached, which keeps the button
        // hidden.
        const bool level = gates && data.gameData && data.gameData->playerLevel >= gates->LV_SHOP_BTN;
        OFFER_GEM->set_active(!running(LobbyGem) && level);
    }
}

void Game_Option::SetUI_Base_Buff() {
    const DataManager& data = DataManager::Instance();
    // Map 1 gives no base buff, and a missing record is treated like map 1: dark icon, dimmed
    // flame.
    const bool plain = !data.gameData || data.gameData->Selected_Map_Number == 1;
    show(ULT_BUFF_BASE_ICON_ON, !plain);
    show(ULT_BUFF_BASE_ICON_OFF, plain);
    set_alpha(ULT_BUFF_BASE_ICON_SPRITE_FLAME, plain ? kDimAlpha : 1.f);
}

void Game_Option::update() {
    const std::pair<const eng::Ref<ui::Label>*, int> labels[] = {
        {&Label_UA_GOLD2X_TIME, Gold2x},     {&Label_UA_AUTOSKILL_TIME, AutoSkill},
        {&Label_UA_AUTOITEM_TIME, AutoItem}, {&Label_UA_GEM_TIME, VideoGem},
        {&Label_UA_GOLD_TIME, VideoGold},    {&Label_UA_KEY_TIME, VideoKey},
        {&Label_UA_SKIN_TIME, VideoSkin},    {&Label_UA_MATERIAL_TIME, VideoStone}};
    // Runs each frame; the check avoids building a clock text for an absent label, and set_text
    // assigns only when the text differs, so a label changes about once a second.
    for (const auto& [label, slot] : labels)
        if (*label) set_text(*label, clock_text(slot));
    for (int slot = 0; slot < 3; ++slot) {
        const auto i = std::size_t(slot);
        const bool on = running(slot);
        show(ULT_BUFF_ICON_ON[i], on);
        show(ULT_BUFF_ICON_OFF[i], !on);
        set_alpha(ULT_BUFF_ICON_SPRITE_FLAME[i], on ? 1.f : kDimAlpha);
        // Plain seconds here, unlike the formatted clock above, and an empty text once the buff
        // has ended.
        set_text(ULT_BUFF_LABEL_LASTTIME[i], on ? std::to_string(int(time_of(slot))) : std::string());
    }

    // Has to precede the comparison below, which would otherwise use the default 300 seconds even
    // for players without ads.
    Pace_Drone();
    // The clock stands still while a drone is due and starts again from 0 after Make_Gem_Drone
    // clears the flag, so time spent waiting for the drone to be made does not count towards the
    // next one.
    if (!Bool_Drone_Make_On) {
        Time_Drone_Make_Stream += float(world().time().delta);
        if (Time_Drone_Make_Stream >= Time_Drone_Make) {
            Bool_Drone_Make_On = true;
            Time_Drone_Make_Stream = 0;
        }
    }
}

// ---- the gem drone ----

void Game_Option::Pace_Drone() {
    // The interval is drawn once per panel and then reused for every drone. Both update() and
    // Make_Gem_Drone call this, so it does not matter which runs first.
    if (drone_paced_) return;
    drone_paced_ = true;
    Time_Drone_Make =
        no_ads() ? float(world().random().range(kDroneEveryNoAds[0], kDroneEveryNoAds[1] + 1)) : kDroneEvery;
}

void Game_Option::Make_Gem_Drone() {
    Pace_Drone();
    // While an earlier drone is still there the flag stays set, so a call after it has gone makes
    // the next one without another wait. A missing item manager or prefab leaves the flag set too.
    if (!Bool_Drone_Make_On || Drone_Gem_Ob) return;
    const ItemManager* items = ItemManager::instance.get();
    if (!items || !items->Drone_Item_Gem) return;
    Drone_Gem_Ob = world().instantiate(items->Drone_Item_Gem).ref();
    // Cleared only after a drone was really made; this restarts the clock in update().
    Bool_Drone_Make_On = false;
}
