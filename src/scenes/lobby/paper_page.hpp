#pragma once
// The shop's white-paper and blueprint page: white papers for gems (one or ten), and the blueprint
// draws of grades 1 to 5 that spend them (one or ten), each with the papers held. The page carries
// the GameScript_UI_Blueprint that its buttons call; the shop tab builds it into one of its pages:
//
//   scenes::lobby::build_paper_page(body.need("Blueprint"));
namespace eng {
class Object;
}  // namespace eng

namespace scenes::lobby {

void build_paper_page(eng::Object& page);

}  // namespace scenes::lobby
