#pragma once
// The lobby's paying handlers: abilities, skills, attracted zombies, friends, drones, robots, bases,
// material crafts, the craft and book detail openers and the books' gem rewards. It lives beside
// GameScript_UI on the screen's object, so a row's button targets that object:
//
//   auto& b = button.add<BTN_MSG_INT>();
//   b.functionName = std::string(GameScript_UI_Upgrade::tobuy_zombie_msg.name);
//   b.target = GameScript_UI::instance->object().ref();
//
// Every paying handler takes one path: read the price, compare it with the wallet and stop silently
// when short, pay through the wallet, change the record, save, refresh what follows the change,
// redraw the open panel's rows (GameScript_UI::UI_ONOFF), then sound and effect. No handler tests a
// maximum level: the rows hide their buttons there.
#include "engine/message.hpp"
#include "engine/object.hpp"

class GameScript_UI_Upgrade : public eng::Component {
  public:
    using M = eng::Message<int>;
    // Ability upgrades by the currency they pay in.
    static constexpr M toupgrade_ability_LV_msg{"toupgrade_ability_LV"};  // skill points
    static constexpr M toupgrade_ability_msg{"toupgrade_ability"};        // gold, no bonus point, no effect
    static constexpr M toupgrade_ability_Gold_msg{"toupgrade_ability_Gold"};
    static constexpr M toupgrade_ability_Gem_msg{"toupgrade_ability_Gem"};
    static constexpr M toupgrade_ability_Material_msg{"toupgrade_ability_Material"};  // materials 0..9
    static constexpr M toupgrade_ability_Sliver_msg{"toupgrade_ability_Sliver"};      // material 35
    static constexpr M toupgrade_ability_Pupple_msg{"toupgrade_ability_Pupple"};      // material 39
    static constexpr M tolearn_skill_msg{"tolearn_skill"};
    static constexpr M toupgrade_skill_msg{"toupgrade_skill"};
    static constexpr M tobuy_zombie_msg{"tobuy_zombie"};
    static constexpr M toupgrade_zombie_msg{"toupgrade_zombie"};
    static constexpr M tohire_msg{"tohire"};
    static constexpr M tohire_on_msg{"tohire_on"};
    static constexpr M tobuy_drone_msg{"tobuy_drone"};
    static constexpr M todrone_upgrade_msg{"todrone_upgrade"};
    static constexpr M todrone_on_msg{"todrone_on"};
    static constexpr M torobot_upgrade_msg{"torobot_upgrade"};
    static constexpr M torobot_on_msg{"torobot_on"};
    static constexpr M torobot_craft_msg{"torobot_craft"};
    static constexpr M tobuy_base_msg{"tobuy_base"};
    static constexpr M toselect_base_msg{"toselect_base"};
    static constexpr M tocraft_material_msg{"tocraft_material"};
    static constexpr M craft_btn_msg{"craft_btn"};
    static constexpr M weapon_book_infor_msg{"weapon_book_infor"};
    static constexpr M weapon_book_getgem_msg{"weapon_book_getgem"};
    static constexpr M zombie_book_getgem_msg{"zombie_book_getgem"};
    static constexpr M skin_book_getgem_msg{"skin_book_getgem"};
    static constexpr M zombie_book_infor_msg{"zombie_book_infor"};
    static constexpr M skin_book_infor_msg{"skin_book_infor"};

    GameScript_UI_Upgrade();

    void toupgrade_ability_LV(int ab);
    void toupgrade_ability(int ab);
    void toupgrade_ability_Gold(int ab);
    void toupgrade_ability_Gem(int ab);
    void toupgrade_ability_Material(int ab);
    void toupgrade_ability_Sliver(int ab);
    void toupgrade_ability_Pupple(int ab);
    void tolearn_skill(int skill);
    void toupgrade_skill(int sub);
    void tobuy_zombie(int kind);
    void toupgrade_zombie(int kind);
    void tohire(int friend_numb);
    void tohire_on(int friend_numb);
    void tobuy_drone(int drone);
    void todrone_upgrade(int drone);
    void todrone_on(int drone);
    void torobot_upgrade(int robot);
    void torobot_on(int robot);
    void torobot_craft(int robot);
    void tobuy_base(int base);
    void toselect_base(int base);
    void tocraft_material(int recipe);
    void craft_btn(int weapon);
    void weapon_book_infor(int weapon);
    void weapon_book_getgem(int weapon);
    void zombie_book_getgem(int kind);
    void skin_book_getgem(int skin);

    // The lobby's friends and robots follow the record: hired or owned ones stand, and fight where
    // they are switched on.
    static void SetFriend_Ob(eng::World& world);
    static void SetRobot_Ob(eng::World& world);

  private:
    enum class Paid { Skill_Points, Gold, Gem, Material };
    // The common ability path; false when the wallet was short.
    bool upgrade_ability(int ab, Paid currency, int material, bool bonus_point, bool effect);
    void book_reward(int gems);
};
