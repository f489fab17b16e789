#pragma once
// The shop's page of buffs and free rewards: the gold, automatic-skill and automatic pick-up
// buffs, the five video rewards with their cool-downs, the skill-point reset and the skill charge.
// Its buttons and time labels are the options panel's (Game_Option), which redraws them.
namespace eng {
class Object;
}

namespace scenes::lobby {

// Fills `page` (a sub-tab page of the shop's body).
void build_buff_page(eng::Object& page);
// The lobby's icons of the three buffs and the base (under `below_skills`) and its gem offer
// (under `below_tickets`), both in the idle view `idle`; the options panel must stand.
void build_lobby_buffs(eng::Object& idle, eng::Object& below_skills, eng::Object& below_tickets);

}  // namespace scenes::lobby
