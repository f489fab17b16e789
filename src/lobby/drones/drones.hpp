#pragma once
// The drones that fly into the lobby. A supply drone brings a level-up's weapon or material pile:
// it arrives, opens its chest 7 s later, drops the reward as pickups and leaves after 14 s in all.
// A gem drone crosses the field from right to left; tapped in time it stops, the screen offers the
// gem choice, and on the answer ("GetGem_End" one pickup, "GetGem_End_5x" five) it drops gems and
// flies away upwards. The tappable part of a gem drone carries Drone_In, a collider and the tag
// "DRONE", so that the lobby's tap test reaches it.
#include "engine/object.hpp"

namespace eng {
class Animator;
}

namespace lobby {

inline constexpr const char* kTagDrone = "DRONE";

}  // namespace lobby

class Drone_Ob : public eng::Component {
  public:
    static constexpr double kArriveWait = 2, kOpenWait = 5, kDropWait = 3, kLeaveWait = 4;
    static constexpr float kSpread = 1.5f;  // material pickups land within this of the drop point

    eng::Ref<eng::Animator> Ani_Dron;  // triggers "STARTIT" and "ENDIT"
    eng::Ref<eng::Object> Pos_Drop;
    eng::Ref<eng::Object> OB_CHEST_CLOSE, OB_CHEST_OPEN;
    bool Bool_Mat_Drop = false;
    int Mat_Index = 0;
    int Mat_Numb = 0;
    int getweaponindex = 1;

    Drone_Ob();
    void start() override;

    // The reward's pickups, made where the drone drops them.
    void Drop();

  private:
    eng::Routine Fly();
    void chest(bool open);
};

class Drone_Ob_GEM : public eng::Component {
  public:
    enum State : int { Crossing = 0, Stopped = 1, Leaving = 2 };
    static constexpr float kMissedX = -10, kGoneY = 13;
    static constexpr int kGemsEach = 6;
    static constexpr double kOpenSeconds = 2;

    eng::Ref<eng::Object> Drone_Object;  // the moving body; its flight and limits are in its parent's frame
    eng::Ref<eng::Object> OB_CHEST_CLOSE, OB_CHEST_OPEN;
    float Speed = 3;
    int State_This = Crossing;

    Drone_Ob_GEM();
    void start() override;
    void update() override;

    void Click_Drone();
    void GetGem_End() { drop_gems(1); }
    void GetGem_End_5x() { drop_gems(5); }
    void End_Drone();

  private:
    void drop_gems(int n);
    void chest(bool open);
    eng::Routine Wait_Drop_Drone();
    bool dropped_ = false;
};

class Drone_In : public eng::Component {
  public:
    eng::Ref<eng::Object> OB_DRONE;
    bool clicked = false;

    Drone_In();
    void Click_Drone();
};
