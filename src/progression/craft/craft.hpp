#pragma once
// Crafting on the lobby's screen: a weapon from its blueprint for gold and three materials, a robot
// from the base tab the same way, and the free weapon that the lobby's weapon pickup brings. One
// instance lives beside GameScript_UI on the screen's object, so craft buttons target that object:
//
//   auto& b = button.add<BTN_MSG_INT>();
//   b.functionName = std::string(GameScript_UI_Craft::tocraft_msg.name);
//   b.target = GameScript_UI::instance->object().ref();
//
// What is crafted is the screen's selection (Craft_Selected_Weapon_Number, _Robot_Number). Short of
// gold or a material, an operation stops silently; the cards show the shortage.
#include <array>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace craft {

// A recipe as the weapon and robot tables hold it.
struct Recipe {
    int gold = 0;
    std::array<int, 3> material{};  // material indexes
    std::array<int, 3> count{};     // how many of each
};
Recipe weapon_recipe(int weapon_key);
// Robot number r (0-based, as Robot_Unlock) is the table's row r + 1.
Recipe robot_recipe(int robot);
// The wallet holds the gold and every material.
bool affordable(const Recipe& r);

}  // namespace craft

class GameScript_UI_Craft : public eng::Component {
  public:
    inline static eng::Ref<GameScript_UI_Craft> instance;  // set when it wakes

    // Buttons send one int; these take none and ignore it.
    static constexpr eng::Message<int> tocraft_msg{"tocraft"}, tocraft_robot_msg{"tocraft_robot"};

    // What the last weapon craft read, kept for its check.
    int weapon_index = 0, star_this = 0, now_gold = 0, need_gold = 0;
    std::array<int, 3> m_index{}, now_m{}, need_now_m{};
    bool bool_CanBuy = true;

    GameScript_UI_Craft();
    void awake() override;
    void on_destroy() override;

    // Crafts the selected weapon into the first free inventory slot; a full inventory shows a
    // message and charges nothing.
    void tocraft(int = 0);
    // Crafts the selected robot: owned and fighting at once.
    void tocraft_robot(int = 0);
    // Puts weapon w into the first free slot at +0, free; nothing when the inventory is full.
    void tocraft_free(int w_numb);
    // The first free inventory slot 1..49, or 0 when there is none.
    static int Check_Weapon_Inven();
};
