#pragma once
// The player record: the whole player state, stored as one JSON document whose member names and
// order are the fields below. Renaming, reordering or resizing a field changes the stored format.
//
// A blank record is a newly constructed one: numbers 0, flags false, texts none, every array at
// its size, Skin_Equiped 1. Index arrays with .at() so that a bad index throws.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

struct GameData {
    template <class T, std::size_t N>
    using Array = std::array<T, N>;
    using Text = std::optional<std::string>;  // a text may hold none (written as null)

    Text UserName;                           // shown in the options panel; nothing in the game sets it
    Text playerName;                         // the user id (digits followed by "Player")
    int playerLevel{0};                      // the lobby's level counter
    int playerExp{0};                        // experience within the level
    int sp{0};                               // unspent skill points
    double HVIRUS{0};                        // spending score (honor rank, leaderboard)
    Array<int, 100> Ability_Lv{};            // hero ability level by ability number
    Array<bool, 4> Skill_Unlock{};           // the hero's four skills learned
    Array<int, 100> Skill_Lv{};              // skill level by skill number
    Array<bool, 100> Zombie_Attract_Bool{};  // attracted-zombie kinds unlocked
    Array<int, 100> Zombie_Attract_Lv{};     // attracted-zombie level by kind
    int Selected_Zombie_Attract{0};          // the kind the lobby sends in
    int Selected_Map_Number{0};              // the selected base
    Array<bool, 50> Map_Unlock{};            // bases unlocked
    Array<int, 50> Map_Lv{};                 // kept in the document only
    Array<int, 100> Item_Material{};         // material count by material number
    Array<bool, 200> Unlock_Weapon{};        // weapon kinds craftable
    Array<int, 200> BluePrint_Weapon{};      // kept in the document only
    Array<bool, 200> Skin_Bool{};            // skins owned
    Array<int, 200> Skin_Have{};             // spare copies per skin (mixing)
    int Skin_Equiped{1};                     // the hero's skin number
    Array<bool, 3> Friend_Unlock{};          // friends hired, by slot
    Array<int, 3> Friend_Equiped{};          // skin worn by each friend
    Array<int, 3> Friend_Lv{};               // kept in the document only
    Array<bool, 3> Friend_Active{};          // friend takes part in battles
    Array<bool, 10> Robot_Unlock{};          // robot turrets owned
    Array<bool, 10> Robot_Active{};          // robot turret placed in battles
    Array<int, 10> Robot_Lv{};               // robot level
    Array<int, 200> Weapon_Inven{};          // weapon key per inventory slot, 0 empty; slots 1..49
    Array<int, 200> Weapon_Inven_Plus{};     // plus level per slot
    Array<int, 200> Weapon_Inven_Sp{};       // special option per slot
    Array<bool, 200> Weapon_Inven_Locked{};  // slot locked against dismantling
    Array<int, 3> Weapon_Equiped{};          // [0] the hero's weapon key
    Array<int, 3> Weapon_Equiped_Plus{};
    Array<int, 3> Weapon_Equiped_Sp{};
    Array<bool, 3> Weapon_Equiped_Locked{};
    Array<int, 3> Weapon_Friend_Equiped{};  // [0], [1] the friends' weapon keys
    Array<int, 3> Weapon_Friend_Equiped_Plus{};
    Array<int, 3> Weapon_Friend_Equiped_Sp{};
    Array<bool, 3> Weapon_Friend_Equiped_Locked{};
    Array<bool, 100> Artipact_Unlock{};     // drones owned
    Array<int, 100> Artipact_Lv{};          // [0] drone in use (0 none); [n] level of drone n
    Array<bool, 100> Accessories_Unlock{};  // kept in the document only
    Array<int, 100> Accessories_Lv{};       // accessory, jewel and soulstone levels by id
    Array<bool, 200> Weapon_Book{};         // book entries found
    Array<bool, 200> Zombie_Book{};
    Array<bool, 200> Skin_Book{};
    Array<bool, 200> Weapon_Book_Reward{};  // book rewards taken
    Array<bool, 200> Zombie_Book_Reward{};
    Array<bool, 200> Skin_Book_Reward{};
    double Infor_KillMonster{0};      // enemies killed
    double Infor_Used_Gold{0};        // gold spent
    double Infor_Used_Gem{0};         // gems spent
    int Infor_Dev_Weapon{0};          // weapons crafted
    int Infor_Upgrade_Weapon{0};      // weapon upgrade tries
    int Infor_Skin_Book{0};           // kept in the document only
    int Infor_Zombie_Book{0};         // kept in the document only
    int Infor_Gun_Book{0};            // kept in the document only
    int Infor_ZombieAttract_LV10{0};  // attracted zombies raised to level 10
    int Infor_ClearNumber{0};         // kept in the document only
    int Infor_ViewVideo{0};           // rewarded videos credited
    int gold{0};                      // at most 1,000,000,000; the excess is in Added_Gold
    int gem{0};
    int alien{0};  // alien to virus_blue are kept in the document only
    int honor{0};
    int bone{0};
    int sliver{0};
    int food{0};
    int cd{0};
    int virus_pupple{0};
    int virus_blue{0};
    int Skin_Ticket{0};       // skin draw tickets
    int OccupationTicket{0};  // hunting tickets
    float OccupationTime{0};  // seconds to the next hunting ticket
    int DefenseTicket{0};     // base-defense tickets
    float DefenseTime{0};
    int EventTicket{0};  // event tickets
    float EventTime{0};
    int RaidTicket{0};  // boss-raid tickets
    float RaidTime{0};
    Array<int, 5> Maxstageclear{};  // highest stage cleared by mode (0 hunting, 1 raid, 2 defense, 3 event)
    int Score_BaseDefense{0};       // best base-defense score (kills)
    Array<float, 20> LastTime_Buff{};    // seconds left per buff slot
    Array<float, 10> LastTime_Etc{};     // kept in the document only
    Array<int, 20> INAPP{};              // grants per package number; [4] above 0: no ads
    Array<int, 100> QuestLv{};           // claims per quest
    Array<bool, 100> Tutorial_unLock{};  // kept in the document only
    int Tutorial_Number{0};              // kept in the document only
    double Added_Gold{0};                // gold above the cap

    // Calls f(name, member pointer) for every field in declaration order: the one list that the
    // document writer and reader and the play-script driver share.
    template <class F>
    static constexpr void visit_fields(F&& f) {
        f("UserName", &GameData::UserName);
        f("playerName", &GameData::playerName);
        f("playerLevel", &GameData::playerLevel);
        f("playerExp", &GameData::playerExp);
        f("sp", &GameData::sp);
        f("HVIRUS", &GameData::HVIRUS);
        f("Ability_Lv", &GameData::Ability_Lv);
        f("Skill_Unlock", &GameData::Skill_Unlock);
        f("Skill_Lv", &GameData::Skill_Lv);
        f("Zombie_Attract_Bool", &GameData::Zombie_Attract_Bool);
        f("Zombie_Attract_Lv", &GameData::Zombie_Attract_Lv);
        f("Selected_Zombie_Attract", &GameData::Selected_Zombie_Attract);
        f("Selected_Map_Number", &GameData::Selected_Map_Number);
        f("Map_Unlock", &GameData::Map_Unlock);
        f("Map_Lv", &GameData::Map_Lv);
        f("Item_Material", &GameData::Item_Material);
        f("Unlock_Weapon", &GameData::Unlock_Weapon);
        f("BluePrint_Weapon", &GameData::BluePrint_Weapon);
        f("Skin_Bool", &GameData::Skin_Bool);
        f("Skin_Have", &GameData::Skin_Have);
        f("Skin_Equiped", &GameData::Skin_Equiped);
        f("Friend_Unlock", &GameData::Friend_Unlock);
        f("Friend_Equiped", &GameData::Friend_Equiped);
        f("Friend_Lv", &GameData::Friend_Lv);
        f("Friend_Active", &GameData::Friend_Active);
        f("Robot_Unlock", &GameData::Robot_Unlock);
        f("Robot_Active", &GameData::Robot_Active);
        f("Robot_Lv", &GameData::Robot_Lv);
        f("Weapon_Inven", &GameData::Weapon_Inven);
        f("Weapon_Inven_Plus", &GameData::Weapon_Inven_Plus);
        f("Weapon_Inven_Sp", &GameData::Weapon_Inven_Sp);
        f("Weapon_Inven_Locked", &GameData::Weapon_Inven_Locked);
        f("Weapon_Equiped", &GameData::Weapon_Equiped);
        f("Weapon_Equiped_Plus", &GameData::Weapon_Equiped_Plus);
        f("Weapon_Equiped_Sp", &GameData::Weapon_Equiped_Sp);
        f("Weapon_Equiped_Locked", &GameData::Weapon_Equiped_Locked);
        f("Weapon_Friend_Equiped", &GameData::Weapon_Friend_Equiped);
        f("Weapon_Friend_Equiped_Plus", &GameData::Weapon_Friend_Equiped_Plus);
        f("Weapon_Friend_Equiped_Sp", &GameData::Weapon_Friend_Equiped_Sp);
        f("Weapon_Friend_Equiped_Locked", &GameData::Weapon_Friend_Equiped_Locked);
        f("Artipact_Unlock", &GameData::Artipact_Unlock);
        f("Artipact_Lv", &GameData::Artipact_Lv);
        f("Accessories_Unlock", &GameData::Accessories_Unlock);
        f("Accessories_Lv", &GameData::Accessories_Lv);
        f("Weapon_Book", &GameData::Weapon_Book);
        f("Zombie_Book", &GameData::Zombie_Book);
        f("Skin_Book", &GameData::Skin_Book);
        f("Weapon_Book_Reward", &GameData::Weapon_Book_Reward);
        f("Zombie_Book_Reward", &GameData::Zombie_Book_Reward);
        f("Skin_Book_Reward", &GameData::Skin_Book_Reward);
        f("Infor_KillMonster", &GameData::Infor_KillMonster);
        f("Infor_Used_Gold", &GameData::Infor_Used_Gold);
        f("Infor_Used_Gem", &GameData::Infor_Used_Gem);
        f("Infor_Dev_Weapon", &GameData::Infor_Dev_Weapon);
        f("Infor_Upgrade_Weapon", &GameData::Infor_Upgrade_Weapon);
        f("Infor_Skin_Book", &GameData::Infor_Skin_Book);
        f("Infor_Zombie_Book", &GameData::Infor_Zombie_Book);
        f("Infor_Gun_Book", &GameData::Infor_Gun_Book);
        f("Infor_ZombieAttract_LV10", &GameData::Infor_ZombieAttract_LV10);
        f("Infor_ClearNumber", &GameData::Infor_ClearNumber);
        f("Infor_ViewVideo", &GameData::Infor_ViewVideo);
        f("gold", &GameData::gold);
        f("gem", &GameData::gem);
        f("alien", &GameData::alien);
        f("honor", &GameData::honor);
        f("bone", &GameData::bone);
        f("sliver", &GameData::sliver);
        f("food", &GameData::food);
        f("cd", &GameData::cd);
        f("virus_pupple", &GameData::virus_pupple);
        f("virus_blue", &GameData::virus_blue);
        f("Skin_Ticket", &GameData::Skin_Ticket);
        f("OccupationTicket", &GameData::OccupationTicket);
        f("OccupationTime", &GameData::OccupationTime);
        f("DefenseTicket", &GameData::DefenseTicket);
        f("DefenseTime", &GameData::DefenseTime);
        f("EventTicket", &GameData::EventTicket);
        f("EventTime", &GameData::EventTime);
        f("RaidTicket", &GameData::RaidTicket);
        f("RaidTime", &GameData::RaidTime);
        f("Maxstageclear", &GameData::Maxstageclear);
        f("Score_BaseDefense", &GameData::Score_BaseDefense);
        f("LastTime_Buff", &GameData::LastTime_Buff);
        f("LastTime_Etc", &GameData::LastTime_Etc);
        f("INAPP", &GameData::INAPP);
        f("QuestLv", &GameData::QuestLv);
        f("Tutorial_unLock", &GameData::Tutorial_unLock);
        f("Tutorial_Number", &GameData::Tutorial_Number);
        f("Added_Gold", &GameData::Added_Gold);
    }

    static constexpr std::size_t field_count = 89;
};

}  // namespace core
