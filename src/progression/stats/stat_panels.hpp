#pragma once
// The read-only panels that explain the hero's numbers: the hero stat panel (summary, and detail
// lines when Bool_Detail is set), its twin that counts fewer sources, the player-info panel with
// its honor tiers, and the research-result panel. Each redraws when first shown and on every later
// activation; the sums come from progression/stats/stat_sums.hpp.
#include <array>
#include <vector>

#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

// The labels of one stat panel; any may stay unset.
struct Stat_Labels {
    eng::Ref<ui::Label> Label_Lv, Label_Damage, Label_Hd_Persent, Label_Hd_Damage, Label_Db_Persent;
    eng::Ref<ui::Label> Label_Ammo, Label_Fire_rate, Label_Reload_Time, Label_Pass, Label_Item_Drop,
        Label_Get_Gold, Label_Get_Exp, Label_Fense, Label_Chest, Label_Enchance, Label_e_movespeed_down,
        Label_F_Damage, Label_F_Bullet, Label_R_Damage, Label_R_Firerate;
};

class Status_Player : public eng::Component, public Stat_Labels {
  public:
    bool Bool_Detail = false;
    std::array<int, 4> data_4_{};
    int Lv_ = 0;
    float Exp_ = 0, Exp_Persent = 0;
    int item = 0, gold = 0, exp = 0, fense = 0, chest = 0;
    float enchant_weapon = 0, e_movespeed_down = 0, f_damage = 0;
    int f_ammo = 0;
    float r_damage = 0, r_firerate = 0;
    bool Start_Bool = false;
    int Added_Dam = 0, Added_Cri_Per = 0, Added_Cri_Dam = 0, Added_Dou_Per = 0, Added_Pass_Per = 0;

    void start() override;
    void on_enable() override;
    void SetUI_Data();
    void SetUI_Detail();
};

class Status_Honor : public eng::Component, public Stat_Labels {
  public:
    bool Bool_Detail = false;
    std::array<int, 4> data_4_{};
    int Lv_ = 0;
    float Exp_ = 0, Exp_Persent = 0;
    int ammo = 0;
    float firerate = 0, reload = 0;
    int pass = 0, item = 0, gold = 0, exp = 0, fense = 0, chest = 0;
    float enchant_weapon = 0, e_movespeed_down = 0, f_damage = 0;
    int f_ammo = 0;
    float r_damage = 0, r_firerate = 0;
    bool Start_Bool = false;
    int Added_Dam = 0, Added_Cri_Per = 0, Added_Cri_Dam = 0, Added_Dou_Per = 0, Added_Pass_Per = 0;

    void start() override;
    void on_enable() override;
    void SetUI_Data();
    void SetUI_Detail();
};

// Name, spending score, kills, lifetime spending and the honor tiers the score reached.
class Status_Player_infor : public eng::Component {
  public:
    eng::Ref<ui::Label> Label_Name, Label_HVIRUS, Label_Killed_Monster, Label_USED_GOLD, Label_USED_GEM;
    std::vector<eng::Ref<ui::Label>> Label_Honor;
    std::vector<eng::Ref<eng::Object>> OB_FLAME_ROUND;
    int Now_Honor_Numb = 0;
    std::vector<double> Need_Honor;  // ascending
    std::vector<eng::Ref<ui::Image>> Alpha_Honor;
    bool Start_Bool = false;

    void start() override;
    void on_enable() override;
    void SetUI_Data();
    void SetUI_Honor();
    int GetNumb_Honor_Numb();
};

// Twelve research results, all zero until research exists.
class ReserchResult_Script : public eng::Component {
  public:
    std::vector<eng::Ref<ui::Label>> Label_Data;
    std::vector<int> Int_Data;

    void on_enable() override { SetUI_Data(); }
    void SetUI_Data();
};
