/*
 * Runs the battle screen around State_Game_Hunting: buttons, other components and timed routines
 * change the state, and update turns it into visible panels every frame. The usual path is Start,
 * Playing, a clear or game-over banner, then the matching result. The first frame of a result
 * latches END_GAME, has the battle save and fills in the loot, so ending a battle depends on
 * update still running. Settings travel through the preferences: a button stores the new value and
 * the redraw reads it back.
 */
#include "battle/ui/game_script_ui_hunting.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "battle/hunting/game_script_hunting.hpp"
#include "battle/mission/mission_manager.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "services/ads/ads.hpp"
#include "services/bgm_manager.hpp"
#include "ui/bar.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

const eng::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kMagenta{1, 0, 1, 1};

void show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.get()) p->set_active(on);
}
void set_text(const eng::Ref<ui::Label>& l, std::string t) {
    if (ui::Label* p = l.get()) p->text = std::move(t);
}
int pref(const char* key) { return core::prefs().get_int(key); }

GameScript_Hunting* battle() { return GameScript_Hunting::instance.get(); }
InGameBgm* music() { return InGameBgm::instance.get(); }
Mission_Manager* mission() { return Mission_Manager::instance.get(); }

}  // namespace

GameScript_UI_Hunting::GameScript_UI_Hunting() {
    on(topause_msg, &GameScript_UI_Hunting::topause);
    on(toresume_msg, &GameScript_UI_Hunting::toresume);
    on(tofast_msg, &GameScript_UI_Hunting::tofast);
    on(Btn_toauto_msg, &GameScript_UI_Hunting::Btn_toauto);
    on(togiveup_msg, &GameScript_UI_Hunting::togiveup);
    on(toexit_msg, &GameScript_UI_Hunting::toexit);
    on(toreward2x_msg, &GameScript_UI_Hunting::toreward2x);
}

void GameScript_UI_Hunting::awake() {
    instance = this;
    State_Game_Hunting = Start;
}

// SetUI_FastUI also hands the stored speed to the mission, so an earlier choice applies from the
// start. SetUI_Once may hide the health bar.
void GameScript_UI_Hunting::start() {
    SetUI_Option();
    SetUI_Skill_On_Off();
    start_routine("WaitStart_Game", WaitStart_Game());
    SetUI_Hp_Bar();
    SetUI_FastUI();
    SetUI_Once();
    SetUI_Performance();
}

void GameScript_UI_Hunting::update() {
    if (world().service<eng::Input>().key_pressed(eng::Key::Back)) toback();
    SetUI();
}

// Acts on the return to the foreground: a running battle comes back on the pause panel, while the
// start screen, banners and results are left alone.
void GameScript_UI_Hunting::on_application_pause(bool paused) {
    if (!paused && State_Game_Hunting == Playing) topause();
}

// ---- buttons ----

void GameScript_UI_Hunting::topause() {
    world().set_time_scale(0);
    State_Game_Hunting = Paused;
}

// Time goes back to 1 whatever the fast-forward choice, which is kept apart in the mission's
// Player_X_Speed and so survives a pause.
void GameScript_UI_Hunting::toresume() {
    world().set_time_scale(1);
    State_Game_Hunting = Playing;
}

void GameScript_UI_Hunting::toback() {
    if (world().find_component<ads::InterstitialScreen>()) return;  // the ad closes on it instead
    if (State_Game_Hunting == Playing)
        topause();
    else if (State_Game_Hunting == Paused)
        toresume();
    else if ((State_Game_Hunting == Clear_End || State_Game_Hunting == Over_End) && END_GAME &&
             !world().find_component<ads::VideoScreen>())
        // On the result the back key is the way out, as the exit button is, but not while a
        // video for the doubled reward stands over it.
        toexit();
}

// Steps 0, 1, 2, 3 and back to 0; a stored value outside that range, such as 7 or -1, also becomes
// 0.
void GameScript_UI_Hunting::tofast() {
    const int now = pref("fastmove");
    const int next = now >= 0 && now < 3 ? now + 1 : 0;
    core::prefs().set_int("fastmove", next);
    SetUI_FastUI();
}

void GameScript_UI_Hunting::Btn_toauto() {
    core::prefs().set_int("autooff", pref("autooff") == 0 ? 1 : 0);
    SetUI_Option();
}

// Paused time stands at 0, so it is set running before GameOver starts its timed banner.
void GameScript_UI_Hunting::togiveup() {
    world().set_time_scale(1);
    GameOver();
}

void GameScript_UI_Hunting::toexit() { world().load_scene("5_Loading_tolobby"); }

void GameScript_UI_Hunting::toreward2x() {
    // The offer stands only on a saved result, and only until it has been paid.
    if (!END_GAME || reward2x_taken_ || !Has_Loot()) return;
    GameScript_Hunting* b = battle();
    if (!b || b->Reward_Doubled()) return;
    // Without ads the loot is doubled at once; otherwise only a video watched to its end pays, and
    // a skipped one leaves the offer standing. The video flow refuses a second request while one is
    // on screen, and the battle credits the double once, so a double tap cannot pay twice.
    if (FullAD_Ingame::No_Ads()) {
        b->Save_Result_Data_2x();
    } else if (TavuriAds_BRHD* videos = TavuriAds_BRHD::instance.get()) {
        videos->ViewViedeo_Reward_2x();
    }
}

// ---- for other components ----

void GameScript_UI_Hunting::GameClear() {
    if (State_Game_Hunting != Playing) return;
    start_routine("WaitGameClear", WaitGameClear());
    if (GameScript_Hunting* b = battle()) b->Start_Active_F_R(false);
}

void GameScript_UI_Hunting::GameOver() {
    // Paused is accepted because togiveup can call this during a pause. In a banner or result
    // state the call does nothing, so a late death cannot replace a clear.
    if (State_Game_Hunting != Playing && State_Game_Hunting != Paused) return;
    if (GameScript_Hunting* b = battle()) b->Death_All();
    start_routine("WaitGameOver", WaitGameOver());
    if (GameScript_Hunting* b = battle()) b->Start_Active_F_R(false);
}

// The ratio is taken in floats, so 30 of 120 gives 0.25, and a maximum of 0 gives an empty bar.
// Only the bar is held at 0: health of -5 still reads "-5/100".
void GameScript_UI_Hunting::SetUI_Hp_Bar() {
    GameScript_Hunting* b = battle();
    if (!b) return;
    float_hp = b->Max_Hp != 0 ? float(b->Player_Hp) / float(b->Max_Hp) : 0.f;
    if (ui::Bar* bar = Bar_Hp.get()) bar->set_value(std::max(0.f, float_hp));
    set_text(Label_Hp, std::to_string(b->Player_Hp) + "/" + std::to_string(b->Max_Hp));
}

// Fills the bar with Out_Enemy over Max_Enemy, 5 of 20 giving 0.25. Now_Wave counts from 0 and the
// label from 1.
void GameScript_UI_Hunting::SetUI_Bar_Wave() {
    Mission_Manager* m = mission();
    if (!m) return;
    show(WAVE_OB, true);
    for (int i = 0; i < 3; ++i) show(Icon_Wave_Boss[i], m->BOSS_BOOL.at(i));
    value_bar_wave = m->Max_Enemy != 0 ? float(m->Out_Enemy) / float(m->Max_Enemy) : 0.f;
    if (ui::Bar* bar = Sprite_Bar_Wave.get()) bar->set_value(value_bar_wave);
    set_text(Label_Wave,
             "WAVE " + std::to_string(m->Now_Wave + 1) + "/" + std::to_string(Mission_Manager::kWaves));
    // The cue is raised only when the wave number changes, however often this redraw is called.
    // shown_wave_ begins at 0, so the first wave raises none; moving to Now_Wave 1 raises Boss or
    // Wave.
    if (m->Now_Wave != shown_wave_) {
        shown_wave_ = m->Now_Wave;
        if (on_cue) on_cue(m->BOSS_BOOL.at(shown_wave_) ? Cue::Boss : Cue::Wave);
    }
}

// Doubles the totals in memory and redraws them: 150 gold becomes 300 and reads "+300". Each call
// doubles again, so it belongs to one paid reward.
void GameScript_UI_Hunting::SetUI_Result_UI_2X() {
    if (GameScript_Hunting* b = battle()) {
        b->GET_GOLD *= 2;
        for (int& n : b->GET_MATERIAL) n *= 2;
    }
    // Set before the redraw, so that SetUI_Result_UI leaves the offer button alone now and later.
    reward2x_taken_ = true;
    SetUI_Result_UI();
    show(UI_REWARD2X, false);
    show(UI_REWARD2X_END, true);
    if (eng::Object* cells = UI_MATERIAL_ONOFF.get()) {
        cells->set_active(false);
        cells->set_active(true);
    }
}

void GameScript_UI_Hunting::SetUI_Result_New() { show(UI_SPRITE_NEW, true); }

// ---- redraws ----

void GameScript_UI_Hunting::SetUI() {
    if (Mission_Manager* m = mission()) {
        if (m->MODE == Mission_Manager::Mode_Defense) SetUI_UnlimitMode();
        if (m->MODE == Mission_Manager::Mode_Event) SetUI_EventMode();
    }
    show_state_panels();
}

// Each case names the full set to show, and the other panels in the array go off. A new state
// needs its own case, since an unknown one leaves the panels as they were.
void GameScript_UI_Hunting::show_state_panels() {
    const std::array<eng::Ref<eng::Object>*, 8> panels{&UI_START,    &UI_GAME,  &UI_PAUSE,     &UI_OVER,
                                                       &UI_OVER_END, &UI_CLEAR, &UI_CLEAR_END, &UI_REWARD};
    auto only = [&](std::initializer_list<eng::Ref<eng::Object>*> shown) {
        for (auto* p : panels) {
            bool on = false;
            for (auto* s : shown) on = on || s == p;
            // Only switch what changes: a panel switched off and on would redraw its cells.
            if (eng::Object* o = p->get(); o && o->active_self() != on) o->set_active(on);
        }
    };
    switch (State_Game_Hunting) {
        case Start:
            only({&UI_START});
            break;
        case Playing:
            only({&UI_GAME});
            break;
        case Paused:
            only({&UI_PAUSE});
            break;
        case Clear:
            only({&UI_CLEAR});
            break;
        case Clear_End:
            only({&UI_CLEAR_END, &UI_REWARD});
            // This case runs every frame of the result, so the flag keeps the save to one call.
            // The loot is drawn last and shows the totals as the save left them.
            if (!END_GAME) {
                END_GAME = true;
                if (GameScript_Hunting* b = battle()) b->Clear_Save();
                SetUI_Result_UI();
            }
            break;
        case Over:
            only({&UI_OVER});
            break;
        case Over_End:
            only({&UI_OVER_END, &UI_REWARD});
            if (!END_GAME) {
                END_GAME = true;
                if (GameScript_Hunting* b = battle()) b->Over_Save();
                SetUI_Result_UI();
            }
            break;
        default:
            break;
    }
}

// A nonzero "autooff" is drawn as on: BTN_AUTO_ON shows and the label turns green.
void GameScript_UI_Hunting::SetUI_Option() {
    const bool on = pref("autooff") != 0;
    show(BTN_AUTO_ON, on);
    show(BTN_AUTO_OFF, !on);
    if (ui::Label* l = Label_Auto.get()) l->color = on ? kGreen : kWhite;
}

void GameScript_UI_Hunting::SetUI_Skill_On_Off() {
    const auto& unlocked = core::record().Skill_Unlock;
    for (std::size_t i = 0; i < BTN_SKILL.size(); ++i) show(BTN_SKILL[i], unlocked.at(i));
}

void GameScript_UI_Hunting::SetUI_FastUI() {
    struct Face {
        const char* text;
        eng::Color tint;
        float factor;
    };
    static const std::array<Face, 4> faces{
        {{"1X", kWhite, 1}, {"2X", kGreen, 2}, {"4X", kRed, 4}, {"5X", kMagenta, 5}}};
    // A "fastmove" of 2 reads "4X" in red and sets Player_X_Speed to 4. A value outside 0 to 3
    // changes nothing, which also keeps the table index in range.
    const int fast = pref("fastmove");
    if (fast < 0 || fast > 3) return;
    const Face& f = faces[fast];
    set_text(Label_Fast, f.text);
    if (ui::Image* s = Sprite_Fast_Btn.get()) s->color = f.tint;
    if (Mission_Manager* m = mission()) m->Player_X_Speed = f.factor;
}

// Both preferences work as off switches: a nonzero "effect2d_on" hides the backgrounds, and a
// nonzero "effectwexli_on" swaps the first effect list for its _off counterpart.
void GameScript_UI_Hunting::SetUI_Performance() {
    const bool no_bg = pref("effect2d_on") != 0;
    for (auto& o : Effect_Bg) show(o, !no_bg);
    const bool off = pref("effectwexli_on") != 0;
    for (auto& o : Effect_Wexli_Alpha_Ef) show(o, !off);
    for (auto& o : Effect_Wexli_Alpha_Ef_off) show(o, off);
}

void GameScript_UI_Hunting::SetUI_EventMode() {
    Mission_Manager* m = mission();
    if (!m) return;
    // With a limit of 60 and 15.5 elapsed, 44.5 is left: the label cuts it to "44" and the bar
    // stands near 0.74. Past the limit the bar stays at 0.
    const float left = m->Time_EventMode - m->Time_Stream_EventMode;
    set_text(Label_RemainTime, std::to_string(int(left)));
    time_float = m->Time_EventMode != 0 ? left / m->Time_EventMode : 0.f;
    if (ui::Bar* bar = Sprite_Bar_Time.get()) bar->set_value(std::clamp(time_float, 0.f, 1.f));
}

void GameScript_UI_Hunting::SetUI_UnlimitMode() {
    Mission_Manager* m = mission();
    if (!m) return;
    const std::string kills = std::to_string(m->Killed_Enemy);
    set_text(Label_Score, kills);
    set_text(Label_Score_End, kills);
}

void GameScript_UI_Hunting::SetUI_Once() {
    show(UI_REWARD2X, true);
    show(UI_REWARD2X_END, false);
    const int mode = pref("MODE");
    // An unknown mode returns here, before the layout, labels and music are touched.
    if (mode < 0 || mode > 3) return;
    for (int k = 0; k < 4; ++k) show(UI_START_1[k], k == mode);
    // Index 1 is the special variant: mode 3 takes it for the clear result and mode 2 for the
    // game-over result. The other cases use index 0.
    const int result = mode == 3 ? 1 : 0, over = mode == 2 ? 1 : 0;
    for (int v = 0; v < 2; ++v) {
        show(UI_RESULT_1[v], v == result);
        show(UI_RESULT_2[v], v == result);
        show(UI_RESULT_1_Over[v], v == over);
        show(UI_RESULT_2_Over[v], v == over);
        show(UI_RESULT_3_Over[v], v == over);
    }
    show(WAVE_OB, mode == 0);
    show(TIME_OB, mode == 3);
    show(SCORE_OB, mode == 2);
    show(OB_FENSE, mode != 3);
    if (mode == 3)
        if (ui::Bar* bar = Bar_Hp.get()) bar->object().set_active(false);

    GameScript_Hunting* b = battle();
    const int stage = b ? b->STAGE : pref("STAGE");
    const std::string name = DataBaseScript::instance->Get_Text_Name_By_Mode(b ? b->MODE : mode);
    set_text(Label_Mode, name);
    set_text(Label_Stage, mode <= 1 ? std::to_string(stage) : "");
    set_text(Label_Result_Mode_Stage, mode <= 1 ? name + " " + std::to_string(stage) : name);
    if (InGameBgm* bgm = music()) bgm->SetBGM_Number(mode + 1);
}

// Packs the kinds won into the front of mat_ins_in: counts at 3 and 7 give 3, 7, 0 and so on. Kind
// 0 has its own label, which leaves 0 free to mark an empty slot.
void GameScript_UI_Hunting::Check_Input_Material() {
    GameScript_Hunting* b = battle();
    if (!b) return;
    std::size_t at = 0;
    for (int j = 1; j < 100 && at < mat_ins_in.size(); ++j)
        if (b->GET_MATERIAL.at(j) != 0) mat_ins_in[at++] = j;
}

void GameScript_UI_Hunting::SetUI_Result_UI() {
    Check_Input_Material();
    for (std::size_t i = 0; i < UI_OB_REWARD_MATERIAL.size(); ++i)
        show(UI_OB_REWARD_MATERIAL[i], i < mat_ins_in.size() && mat_ins_in[i] != 0);
    GameScript_Hunting* b = battle();
    if (!b) return;
    set_text(Label_GetGold, fmt::format("+{}", b->GET_GOLD));
    set_text(Label_GetMat_0, fmt::format("+{}", b->GET_MATERIAL.at(0)));
    show(UI_OB_REWARD_MATERIAL_0, b->GET_MATERIAL.at(0) != 0);
    show(UI_GETWEAPON, b->weapon_get_bool);
    // Doubling nothing is no offer: the button stands only over loot it would credit again.
    if (!reward2x_taken_) show(UI_REWARD2X, Has_Loot());
}

bool GameScript_UI_Hunting::Has_Loot() const {
    const GameScript_Hunting* b = battle();
    if (!b) return false;
    if (b->GET_GOLD != 0) return true;
    for (int n : b->GET_MATERIAL)
        if (n != 0) return true;
    for (int n : b->GET_WEAPONSCROLL)
        if (n >= 1) return true;
    return false;
}

// ---- timed steps ----

eng::Routine GameScript_UI_Hunting::WaitStart_Game() {
    co_await eng::Seconds(kStartSeconds);
    // The state turns to Playing first, so whatever Start_Active_F_R(true) sets going already
    // finds playing() true.
    State_Game_Hunting = Playing;
    if (GameScript_Hunting* b = battle()) b->Start_Active_F_R(true);
    if (eng::Animator* cam = CamAni.get()) cam->set_trigger("start_game");
    if (on_cue) on_cue(Cue::Go);
}

eng::Routine GameScript_UI_Hunting::WaitGameClear() {
    // Leaving Playing before the wait makes GameOver refuse calls while the banner stands.
    // Clear_End then lets the next panel update save the result.
    State_Game_Hunting = Clear;
    if (on_cue) on_cue(Cue::Clear);
    co_await eng::Seconds(kBannerSeconds);
    State_Game_Hunting = Clear_End;
    if (InGameBgm* bgm = music()) bgm->OFFBGM();
}

eng::Routine GameScript_UI_Hunting::WaitGameOver() {
    State_Game_Hunting = Over;
    if (on_cue) on_cue(Cue::Over);
    co_await eng::Seconds(kBannerSeconds);
    State_Game_Hunting = Over_End;
    if (InGameBgm* bgm = music()) bgm->OFFBGM();
}
