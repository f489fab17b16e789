#pragma once
// Quests: eleven repeatable goals that count what the record already counts (stages cleared,
// kills, crafts, books, videos...). A claim pays Quest_Get_Gem gems, or twice that after a rewarded
// video (at once with the no-ads package), and raises QuestLv[q], so the next goal is higher. Each
// quest can be claimed MAX_QUEST_LV times; then its row shows "All Clear!" for good.
//
// One Quest_Script stands in the lobby; the rows' buttons send it the quest number:
//
//   auto& b = reward_button.add<BtnMsg>();
//   b.functionName = std::string(msg::QuestEnd.name);
//   b.target = quest_script_object.ref();   // the row hands the number by "GetNumb_"
//
// The level-reward rows only show what a level-up gives (lobby::level_reward); they grant nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "progression/rows/row.hpp"

namespace ui {
class Bar;
class Image;
class Label;
}  // namespace ui

namespace quests {

inline constexpr int kQuests = 11;
// The sub-tab dots: quests [0, kBattleQuests) fight, the rest grow.
inline constexpr int kBattleQuests = 4;
inline constexpr float kDimmed = 0.5f;  // claim buttons while the goal is not reached

// What a quest row shows at the record's current claim count.
struct QuestView {
    int level = 0;  // claims so far
    int need = 0, now = 0, gems = 0;
    bool done = false;  // every claim taken
    bool reached = false;
    std::string name, value;  // "Title (3)" and "12 / 15"
    float fill = 0;
};
QuestView quest_view(int q);

// What a level-reward row shows at the wallet's level.
struct LevelView {
    bool reached = false;
    std::string level, name, value;  // "LV.10", "Level Reward (LV.10)", "7 / 10" or the reached word
    float fill = 0;
};
LevelView level_view(int need_lv, int level_now);

// One level-reward row for each level whose level-up hands out a weapon or materials, in order.
struct LevelRewardRow {
    int level = 0;
    int weapon = 0;               // weapon key, or 0 for a material row
    int material = 0, count = 0;  // material index and count
};
std::vector<LevelRewardRow> level_reward_rows();

}  // namespace quests

class Quest_Script : public eng::Component {
  public:
    inline static eng::Ref<Quest_Script> instance;  // set when it wakes

    eng::Ref<eng::Object> Red_Icon;                         // on the quest tab's button
    std::array<eng::Ref<eng::Object>, 2> Red_Icon_InInven;  // battle and growth sub-tabs
    float Stream_Time = 0;
    float Time_Repeat = 1;
    int Max_Quest_Inven = quests::kQuests;
    std::vector<eng::Ref<eng::Object>> UI_QUEST_ACTIVE_DEACTIVE;  // row groups, toggled to redraw

    Quest_Script();
    void awake() override;
    void on_enable() override;
    void update() override;
    void on_destroy() override;

    // Claims quest q for its gems; a quest that is not claimable is left alone.
    void QuestEnd(int q_n);
    // Claims quest q for twice its gems after a rewarded video, or at once with the no-ads package.
    void QuestEnd_Video(int q_n);
    // Pays the doubled claim: from the video's finish, or from QuestEnd_Video without one.
    void Quest_End_VideoView(int q_numb);
    void Check_Red_Icon();
    void SetActive_UI();

  private:
    // The common end of both claims: count the claim, pay, redraw, tell and close.
    void pay(int q, int gems);
};

// A quest row: the title with the claim count, the figure against the goal, the reward and two
// buttons, or "All Clear!" once every claim is taken.
class Btn_Quest : public rows::PeriodicRow {
  public:
    eng::Ref<ui::Label> Label_Name, Label_Value, Label_GetGem;
    eng::Ref<ui::Bar> Bar_Value;
    eng::Ref<ui::Image> Sprite_Btn_Reward, Sprite_Btn_Video;
    eng::Ref<eng::Object> Btn_Reward, Btn_Video, Btn_AllClear;
    eng::Ref<eng::Object> Obj_Reward;  // the gems a claim pays, hidden once all is clear
    int Value_Need = 0, Value_Now = 0, Value_GetGem = 0, Quest_Lv = 0;
    float Float_Value = 0;

    void SetUI() override;
    void CheckBtn();
};

// What the level-reward rows share: the level against the wallet's, and the reached state.
class Btn_Quest_Lv_Base : public rows::PeriodicRow {
  public:
    int Need_Lv = 0;
    eng::Ref<eng::Object> Reward_Yet, Reward_End;
    eng::Ref<ui::Label> Label_Lv, Label_Name, Label_Value;
    eng::Ref<ui::Label> Label_Reward_Name;  // what the level-up hands out, in its grade's colour
    std::array<eng::Ref<ui::Image>, 2> Sprite_Flame_Reward;
    eng::Ref<ui::Bar> Bar_Value;
    int Value_Need = 0, Value_Now = 0;
    float Float_Value = 0;

  protected:
    void show_level();
    void show_reward(const std::string& name, eng::Color grade);
};

// A level-reward row that gives a weapon: its picture framed in its grade's colour.
class Btn_Quest_Lv : public Btn_Quest_Lv_Base {
  public:
    int Reward_Weapon_Numb = 0;
    eng::Ref<ui::Image> Sprite_Get_Weapon;
    int wp_star = 0;

    void SetUI() override;
};

// A level-reward row that gives a pile of one material.
class Btn_Quest_Lv_Mat : public Btn_Quest_Lv_Base {
  public:
    int Reward_Material_Index = 0, Reward_Material_Numb = 0;
    eng::Ref<ui::Image> Sprite_Get_Material;
    eng::Ref<ui::Label> Label_Mat_Number;

    void SetUI() override;
};
