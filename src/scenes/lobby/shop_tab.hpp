#pragma once
// The shop tab's content: skin draws and stone draws for gems, gold and skin tickets, the white
// papers and blueprints, the free rewards with the buffs and the battle-mode tickets, and the
// thirteen packages with their offers. It also makes the scene's Shop_Script, with its prices and
// sheets, and the look of the coupon entry dialog. Registered once, before the lobby is built:
//
//   scenes::lobby::register_shop_tab();
namespace eng {
class Object;
class World;
}  // namespace eng

namespace scenes::lobby {

void register_shop_tab();
void build_shop_tab(eng::Object& body);
// The coupon entry dialog over the lobby (what coupons::open_coupon_entry shows).
void build_coupon_entry(eng::World& world);

}  // namespace scenes::lobby
