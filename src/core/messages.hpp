#pragma once
// Names of the messages that game objects send each other, grouped by topic. One constant per
// name: inline constexpr eng::Message<T> Name{"Name"};
// Several names carry different payloads at different receivers; those have one constant per
// payload, all with the same name.
#include <array>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/message.hpp"

namespace msg {

// Shooters to projectiles: damage, pierce chance in percent, critical flag (1 critical).
using DamagePayload = std::array<int, 3>;
inline constexpr eng::Message<DamagePayload> SET_DAMAGE{"SET_DAMAGE"};
inline constexpr eng::Message<int> SET_DIDIVE_DAM{"SET_DIDIVE_DAM"};  // divided damage of the shot
inline constexpr eng::Message<int> setdam{"setdam"};                  // an explosion's damage

// Projectiles and explosions to enemies.
inline constexpr eng::Message<int> GetDamage{"GetDamage"};
inline constexpr eng::Message<int> GetDamage_SD{"GetDamage_SD"};
// The seven status effects, in their fixed order, with float seconds.
inline constexpr eng::Message<float> Stun{"Stun"};
inline constexpr eng::Message<float> Slow{"Slow"};
inline constexpr eng::Message<float> Bloody{"Bloody"};
inline constexpr eng::Message<float> KnockBack{"KnockBack"};
inline constexpr eng::Message<float> Fire{"Fire"};
inline constexpr eng::Message<float> Ice{"Ice"};
inline constexpr eng::Message<float> Elect{"Elect"};
// Status i (1..7) as its message.
inline constexpr std::array<const eng::Message<float>*, 8> kStatus{nullptr,    &Stun, &Slow, &Bloody,
                                                                   &KnockBack, &Fire, &Ice,  &Elect};

// Spawners to new enemies.
inline constexpr eng::Message<int> SET_NUMB{"SET_NUMB"};
inline constexpr eng::Message<int> SET_LV{"SET_LV"};
inline constexpr eng::Message<int> SETHP{"SETHP"};
inline constexpr eng::Message<> Des_Change{"Des_Change"};

// Enemy attacks to the wall, and to their attack objects.
inline constexpr eng::Message<int> getdamage{"getdamage"};
inline constexpr eng::Message<int> SetDamage{"SetDamage"};

// Hits and pickups to floating numbers.
inline constexpr eng::Message<int> SetTextData{"SetTextData", eng::Receiver::Required};

// To drops.
inline constexpr eng::Message<int> Set_Gold{"Set_Gold"};
inline constexpr eng::Message<int> Set_Gem{"Set_Gem"};
inline constexpr eng::Message<int> Set_Material{"Set_Material"};
inline constexpr eng::Message<int> Set_Mat_Index{"Set_Mat_Index"};
inline constexpr eng::Message<int> Set_Mat_Number{"Set_Mat_Number"};
inline constexpr eng::Message<int> Set_Material_Numb{"Set_Material_Numb"};  // a count coin's count
inline constexpr eng::Message<> GetItem{"GetItem"};
// Drones: a tap on one, and the gem choice's answer.
inline constexpr eng::Message<> Click_Drone{"Click_Drone"};
inline constexpr eng::Message<> GetGem_End{"GetGem_End"};
inline constexpr eng::Message<> GetGem_End_5x{"GetGem_End_5x"};

// To allies and the hero.
inline constexpr eng::Message<> SetPlayerSkinData{"SetPlayerSkinData"};
inline constexpr eng::Message<> SetPlayer_Gun{"SetPlayer_Gun"};
inline constexpr eng::Message<> SetTurret{"SetTurret"};
inline constexpr eng::Message<bool> Active_This{"Active_This"};
inline constexpr eng::Message<> Death_Player{"Death_Player"};
inline constexpr eng::Message<int> SetSkin{"SetSkin"};
inline constexpr eng::Message<int> SetGun{"SetGun"};

// Popups, star rows and labels.
inline constexpr eng::Message<int> GetNum_{"GetNum_"};
inline constexpr eng::Message<int> GetNum_Required{"GetNum_", eng::Receiver::Required};
inline constexpr eng::Message<std::vector<int>> GetNum_Ids{"GetNum_"};
inline constexpr eng::Message<int> GetNumb_{"GetNumb_"};
inline constexpr eng::Message<int> SetStar{"SetStar"};
inline constexpr eng::Message<int> SetNum{"SetNum"};
inline constexpr eng::Message<std::string> SetLabelMessage{"SetLabelMessage", eng::Receiver::Required};
inline constexpr eng::Message<std::string> SetUI_Text{"SetUI_Text"};
inline constexpr eng::Message<eng::Vec2> SetPOS{"SetPOS"};  // a field point to stand over
inline constexpr eng::Message<> LockThis{"LockThis"};

// The quest rows' buttons to the quest controller, with the quest number.
inline constexpr eng::Message<int> QuestEnd{"QuestEnd"};
inline constexpr eng::Message<int> QuestEnd_Video{"QuestEnd_Video"};

// The game-services client to the options panel, a frame after a snapshot request.
inline constexpr eng::Message<> saveend{"saveend"};
inline constexpr eng::Message<> saveend_error{"saveend_error"};
inline constexpr eng::Message<std::string> loadend{"loadend"};
inline constexpr eng::Message<> loadend_error{"loadend_error"};
inline constexpr eng::Message<> loadend_error_2{"loadend_error_2"};
inline constexpr eng::Message<> load_data_new{"load_data_new"};
inline constexpr eng::Message<> load_cancel_new{"load_cancel_new"};

// The lobby's way into battles, its zombie choice, exit, links and buff box (buttons' handlers).
inline constexpr eng::Message<int> play_hunting{"play_hunting"};
inline constexpr eng::Message<int> play_boss{"play_boss"};
inline constexpr eng::Message<int> play_event{"play_event"};
inline constexpr eng::Message<> play_basedefense{"play_basedefense"};
inline constexpr eng::Message<> play_basedefense_1000{"play_basedefense_1000"};
inline constexpr eng::Message<int> toselect_zombie{"toselect_zombie"};
inline constexpr eng::Message<> toexit{"toexit"};
inline constexpr eng::Message<> toreview{"toreview"};
inline constexpr eng::Message<> tomoregames{"tomoregames"};
inline constexpr eng::Message<int> skill_infor{"skill_infor"};
inline constexpr eng::Message<int> skill_infor_release{"skill_infor_release"};
// The material panel's drop places and the lobby's drop bar.
inline constexpr eng::Message<int> go_mat_place{"go_mat_place"};
inline constexpr eng::Message<int> mat_btn{"mat_btn"};  // a material cell picked, on the main screen
inline constexpr eng::Message<> Btn_NowMat_Open_Close{"Btn_NowMat_Open_Close"};

// The options panel's buttons (the options controller) and the lobby tutorial's pages.
inline constexpr eng::Message<int> Btn_Fps{"Btn_Fps"};
inline constexpr eng::Message<> Btn_DT{"Btn_DT"};
inline constexpr eng::Message<> Btn_Effect_2d{"Btn_Effect_2d"};
inline constexpr eng::Message<> Btn_BGM{"Btn_BGM"};
inline constexpr eng::Message<> Btn_EFFECTSOUND{"Btn_EFFECTSOUND"};
inline constexpr eng::Message<> Btn_serverdown{"Btn_serverdown"};
inline constexpr eng::Message<> Btn_skip_skinmix{"Btn_skip_skinmix"};
inline constexpr eng::Message<> Btn_toauto{"Btn_toauto"};
inline constexpr eng::Message<> toadsbanner{"toadsbanner"};
inline constexpr eng::Message<int> BTN_LANGUAGE{"BTN_LANGUAGE"};
inline constexpr eng::Message<> tosocial{"tosocial"};
inline constexpr eng::Message<> toforum{"toforum"};
inline constexpr eng::Message<> toachieve{"toachieve"};
inline constexpr eng::Message<> toleader{"toleader"};
inline constexpr eng::Message<int> toleader_select{"toleader_select"};
inline constexpr eng::Message<> totutorial{"totutorial"};
inline constexpr eng::Message<> to_s_save{"to_s_save"};
inline constexpr eng::Message<> to_s_load{"to_s_load"};
inline constexpr eng::Message<> tosave{"tosave"};
inline constexpr eng::Message<> toload{"toload"};
inline constexpr eng::Message<> toload_new{"toload_new"};
inline constexpr eng::Message<> tox{"tox"};
inline constexpr eng::Message<> totest{"totest"};
inline constexpr eng::Message<> totest_skin{"totest_skin"};
inline constexpr eng::Message<> totest_unlock{"totest_unlock"};
inline constexpr eng::Message<> totest_weapon_get{"totest_weapon_get"};
inline constexpr eng::Message<> totest_lvup{"totest_lvup"};
inline constexpr eng::Message<> totest_ticket{"totest_ticket"};
inline constexpr eng::Message<> toreset{"toreset"};
inline constexpr eng::Message<> toright{"toright"};
inline constexpr eng::Message<> toleft{"toleft"};
inline constexpr eng::Message<> toend{"toend"};

// Draw result sheets (progression/sheets/result_sheets.hpp). Id arrays are skin ids, stone ids
// (25-29) or per-result flags; the "_Required" forms are what a sheet sends its own cards.
inline constexpr eng::Message<int> SetWeapon{"SetWeapon"};  // a skin card: the skin id
inline constexpr eng::Message<int> SetWeapon_Required{"SetWeapon", eng::Receiver::Required};
inline constexpr eng::Message<std::vector<int>> SetWeapon_Blueprint{
    "SetWeapon"};  // {already unlocked, weapon}
inline constexpr eng::Message<std::vector<int>> SetWeapon_Blueprint_Required{"SetWeapon",
                                                                             eng::Receiver::Required};
inline constexpr eng::Message<std::vector<int>> SetWeapon_10x{"SetWeapon_10x"};    // 11 skins
inline constexpr eng::Message<std::vector<int>> SetWeapon_50x{"SetWeapon_50x"};    // 55 skins
inline constexpr eng::Message<std::vector<int>> SetWeapon_5x{"SetWeapon_5x"};      // 5 or 11 mixed skins
inline constexpr eng::Message<std::vector<int>> Set_Skin_Great{"Set_Skin_Great"};  // per card, 1 great
inline constexpr eng::Message<std::vector<int>> SetWeapon_220x{"SetWeapon_220x"};  // any number of skins
inline constexpr eng::Message<std::vector<int>> GetNum_Required_Ids{"GetNum_", eng::Receiver::Required};
inline constexpr eng::Message<std::vector<int>> Set_Stone_10x_index{"Set_Stone_10x_index"};  // 11 stones
inline constexpr eng::Message<std::vector<int>> Set_Stone_10x_numb{"Set_Stone_10x_numb"};    // 11 counts
inline constexpr eng::Message<std::vector<int>> SetStone_220x{"SetStone_220x"};  // any number of stones
inline constexpr eng::Message<int> Set_W_Paper_by_star{"Set_W_Paper_by_star"};
inline constexpr eng::Message<int> Set_W_Paper_by_star_Required{"Set_W_Paper_by_star",
                                                                eng::Receiver::Required};
inline constexpr eng::Message<> Great_On{"Great_On"};
inline constexpr eng::Message<> Great_On_Required{"Great_On", eng::Receiver::Required};
inline constexpr eng::Message<std::vector<int>> GETDATA_FIRST_ON{"GETDATA_FIRST_ON"};
inline constexpr eng::Message<std::vector<int>> GETDATA_BP_INDEX{"GETDATA_BP_INDEX"};
inline constexpr eng::Message<std::vector<int>> GETDATA_GREAT_ON{"GETDATA_GREAT_ON"};
inline constexpr eng::Message<std::vector<int>> GETDATA_STAR{"GETDATA_STAR"};
inline constexpr eng::Message<> Desthis{"Desthis"};
inline constexpr eng::Message<> DesThisOb{"DesThisOb"};
inline constexpr eng::Message<> Skip_Reveal{"Skip_Reveal"};

// Ads and videos: the close buttons of a video and of an interstitial, the ad network's payout to
// the options panel, and the buff and video buttons that the options panel answers.
inline constexpr eng::Message<> SkipVideo{"SkipVideo"};
inline constexpr eng::Message<> CloseAd{"CloseAd"};
inline constexpr eng::Message<> video_lobby_gem_end{"video_lobby_gem_end"};
inline constexpr eng::Message<int> buff_buy{"buff_buy"};
inline constexpr eng::Message<int> GetGem_Drone_end{"GetGem_Drone_end"};
inline constexpr eng::Message<int> GetGem_Drone_5x{"GetGem_Drone_5x"};
inline constexpr eng::Message<int> viewvideo_gem_drone{"viewvideo_gem_drone"};
inline constexpr eng::Message<int> viewvideo_offer_popup{"viewvideo_offer_popup"};
inline constexpr eng::Message<int> viewvideo_offer{"viewvideo_offer"};
inline constexpr eng::Message<int> viewvideo_test{"viewvideo_test"};
inline constexpr eng::Message<int> buy_reset_sp{"buy_reset_sp"};
inline constexpr eng::Message<int> buy_skill_charge{"buy_skill_charge"};

// The older lobby's buttons (Lobby_Script): its views, the scenes it leads to, its switches.
inline constexpr eng::Message<int> Btn_Lobby_{"Btn_Lobby_"};
inline constexpr eng::Message<> toinfor{"toinfor"};
inline constexpr eng::Message<> toweapon{"toweapon"};
inline constexpr eng::Message<> tochar{"tochar"};
inline constexpr eng::Message<> toplay{"toplay"};
inline constexpr eng::Message<> tomine{"tomine"};
inline constexpr eng::Message<> toupgrade{"toupgrade"};
inline constexpr eng::Message<> toarmor{"toarmor"};
inline constexpr eng::Message<> tocommu{"tocommu"};
inline constexpr eng::Message<> BTN_BGM{"BTN_BGM"};
inline constexpr eng::Message<> BTN_EFFECT{"BTN_EFFECT"};
inline constexpr eng::Message<> tolobby{"tolobby"};  // a page of the older lobby, back to it

}  // namespace msg
