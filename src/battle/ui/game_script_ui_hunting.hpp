#pragma once
// The battle's state holder and heads-up display. Every actor of the battle reads
// State_Game_Hunting to know whether it may act; the HUD runs the timed steps from the start screen
// into play and from clear or game over into the result, and shows exactly the panels of the state.
//
// The scene builds the panels and hands them over; the code only shows, hides and fills them. Every
// display field may stay empty. Buttons send the handler names below to the HUD's object.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/message.hpp"
#include "engine/object.hpp"

namespace eng {
class Animator;
}
namespace ui {
class Label;
class Bar;
class Image;
}  // namespace ui

class GameScript_UI_Hunting : public eng::Component {
  public:
    // Battle states; 0 is the only one in which the battle runs.
    enum State : int {
        Playing = 0,
        Paused = 1,
        Clear = 7,
        Clear_End = 8,
        Over = 9,
        Over_End = 10,
        Start = 4
    };
    static constexpr double kStartSeconds = 4.5;   // start screen before play
    static constexpr double kBannerSeconds = 4.0;  // clear or game-over banner before the result

    // Button handlers.
    static constexpr eng::Message<> topause_msg{"topause"};
    static constexpr eng::Message<> toresume_msg{"toresume"};
    static constexpr eng::Message<> tofast_msg{"tofast"};
    static constexpr eng::Message<> Btn_toauto_msg{"Btn_toauto"};
    static constexpr eng::Message<> togiveup_msg{"togiveup"};
    static constexpr eng::Message<> toexit_msg{"toexit"};
    static constexpr eng::Message<> toreward2x_msg{"toreward2x"};

    inline static eng::Ref<GameScript_UI_Hunting> instance;  // set when it wakes

    eng::Ref<eng::Animator> CamAni;  // gets "start_game" when play begins
    bool END_GAME = false;
    int State_Game_Hunting = Start;

    eng::Ref<eng::Object> UI_START, UI_GAME, UI_PAUSE, UI_OVER, UI_OVER_END, UI_CLEAR, UI_CLEAR_END,
        UI_REWARD;
    eng::Ref<eng::Object> BTN_AUTO_ON, BTN_AUTO_OFF;
    eng::Ref<ui::Label> Label_Auto;
    eng::Ref<ui::Label> Label_Mode, Label_Stage, Label_Result_Mode_Stage;
    std::vector<eng::Ref<eng::Object>> BTN_SKILL;
    eng::Ref<ui::Bar> Bar_Hp;
    eng::Ref<ui::Label> Label_Hp;
    float float_hp = 1;
    eng::Ref<eng::Object> WAVE_OB, TIME_OB, SCORE_OB;
    eng::Ref<ui::Label> Label_Score;
    eng::Ref<ui::Bar> Sprite_Bar_Wave;
    float value_bar_wave = 0;
    eng::Ref<ui::Label> Label_Wave;
    std::array<eng::Ref<eng::Object>, 3> Icon_Wave_Boss;
    eng::Ref<ui::Label> Label_RemainTime;
    eng::Ref<ui::Bar> Sprite_Bar_Time;
    float time_float = 1;
    eng::Ref<eng::Object> OB_FENSE;
    eng::Ref<ui::Label> Label_Fast;
    eng::Ref<ui::Image> Sprite_Fast_Btn;
    std::array<eng::Ref<eng::Object>, 4> UI_START_1;
    std::array<eng::Ref<eng::Object>, 2> UI_RESULT_1, UI_RESULT_2;
    std::array<eng::Ref<eng::Object>, 2> UI_RESULT_1_Over, UI_RESULT_2_Over, UI_RESULT_3_Over;
    eng::Ref<ui::Label> Label_Score_End;
    std::vector<eng::Ref<eng::Object>> UI_OB_REWARD_MATERIAL;
    eng::Ref<eng::Object> UI_OB_REWARD_MATERIAL_0;
    eng::Ref<ui::Label> Label_GetGold, Label_GetMat_0;
    std::array<int, 100> mat_ins_in{};
    eng::Ref<eng::Object> UI_GETWEAPON;
    eng::Ref<eng::Object> UI_SPRITE_NEW;
    eng::Ref<eng::Object> UI_MATERIAL_ONOFF;
    eng::Ref<eng::Object> UI_REWARD2X, UI_REWARD2X_END;
    std::vector<eng::Ref<eng::Object>> Effect_Bg;
    std::vector<eng::Ref<eng::Object>> Effect_Wexli_Alpha_Ef, Effect_Wexli_Alpha_Ef_off;

    // Moments the scene marks with a banner and a sound: play begins, a new wave, a boss wave, the
    // clear and the game over.
    enum class Cue { Go, Wave, Boss, Clear, Over };
    std::function<void(Cue)> on_cue;

    GameScript_UI_Hunting();
    void awake() override;
    void start() override;
    void update() override;
    void on_application_pause(bool paused) override;

    // Buttons.
    void topause();
    void toresume();
    void tofast();
    void Btn_toauto();
    void togiveup();
    void toexit();
    void toreward2x();
    // Esc: pauses while playing, resumes while paused; elsewhere nothing.
    void toback();

    // For other components.
    void GameClear();
    void GameOver();
    void SetUI_Hp_Bar();
    void SetUI_Bar_Wave();
    void SetUI_Result_UI_2X();
    void SetUI_Result_New();

    // Redraws.
    void SetUI();
    void SetUI_Option();
    void SetUI_Skill_On_Off();
    void SetUI_FastUI();
    void SetUI_Performance();
    void SetUI_EventMode();
    void SetUI_UnlimitMode();
    void SetUI_Once();
    void SetUI_Result_UI();
    void Check_Input_Material();

    bool playing() const { return State_Game_Hunting == Playing; }
    // The battle won something that the doubled reward would credit again.
    bool Has_Loot() const;

  private:
    eng::Routine WaitStart_Game();
    eng::Routine WaitGameClear();
    eng::Routine WaitGameOver();
    void show_state_panels();
    bool reward2x_taken_ = false;
    int shown_wave_ = 0;
};
