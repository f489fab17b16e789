#pragma once
// The small display receivers that switch the look of the hero and the friends.
//   SetSkin_HR        "SetSkin"(n) passed on to the body parts
//   Skin_Part         one body part: shows sprite "hero<n>_<part>"
//   SetSkin_num       "SetSkin"(n) shows child n of a list
//   Gun_Select_Object "SetGun"(n) shows gun model n, or sprite "g<n>" on a single gun
#include <string>
#include <vector>

#include "engine/object.hpp"

class SetSkin_HR : public eng::Component {
  public:
    eng::Ref<eng::Object> OB_HEAD, OB_BODY, OB_L_ARM, OB_R_ARM;
    std::vector<eng::Ref<eng::Object>> OB_LEGS;  // the legs change with the rest
    SetSkin_HR();
    void SetSkin(int skin);
};

class Skin_Part : public eng::Component {
  public:
    std::string part;  // "head", "body", "arm_f"...
    explicit Skin_Part(std::string part_name = {});
    void SetSkin(int skin);
};

class SetSkin_num : public eng::Component {
  public:
    std::vector<eng::Ref<eng::Object>> SkinOb;
    SetSkin_num();
    void SetSkin(int skin);  // throws std::out_of_range outside the list
};

class Gun_Select_Object : public eng::Component {
  public:
    std::vector<eng::Ref<eng::Object>> GUN_OB;  // one model per weapon number; may stay empty
    eng::Ref<eng::Object> Gun_Sprite;           // used when GUN_OB is empty
    int Gunnumb_ = 0;
    Gun_Select_Object();
    void SetGun(int weapon);  // throws std::out_of_range outside GUN_OB
};
