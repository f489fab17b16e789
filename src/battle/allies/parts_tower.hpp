#pragma once
// A robot turret: after a warm-up it fires one bullet per period of its robot-table row, with a
// bullet template chosen by its level band. Receives "SetTurret" and "Active_This".
#include <vector>

#include "engine/object.hpp"

namespace eng {
class Animator;
}

class Parts_Tower : public eng::Component {
  public:
    int Robot_Numb = 0;                 // slot 0..3
    eng::Ref<eng::Animator> Ani_Robot;  // bool "active_on", trigger "attack"
    bool Active_Robot = false;
    eng::Template Ob_Gunfire;
    std::vector<eng::Template> Ob_Bim_All;  // one per 5 levels; the last serves beyond
    eng::Template Ob_Bim;
    eng::Ref<eng::Object> Pos_Bim;

    int Lv_This = 0, Default_Damage = 0, Damage = 0, Pass = 0;
    float at_speed = 1, Default_AS = 1, at_speed_Stream = 0;
    float time_active = 1, time_active_stream = 0;
    bool active_shoot = false;

    Parts_Tower();
    void awake() override;
    void start() override;
    void update() override;

    void SetTurret();
    void Active_This(bool on);
    void Shot_Normal();
};
