#pragma once
// Coupons: our own coupon client and what a redeemed coupon gives.
//
// The setting "coupons" lists the codes the game honours; each code is honoured once per data
// folder (the preference "COUPON_USED" keeps the codes already redeemed). A redeemed coupon's
// quantity stands for a skin, a package or that many gems (coupon_reward). Open the entry dialog
// from any lobby screen with:
//
//   coupons::open_coupon_entry(world);
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.hpp"

namespace eng {
class World;
}

namespace coupons {

// What a quantity stands for.
struct Reward {
    enum class Kind { Skin, Package, Gems, Invalid } kind = Kind::Invalid;
    int value = 0;  // skin id, package number or gems
};
// Quantities below 1 or beyond 32 bits are Invalid.
Reward coupon_reward(std::int64_t quantity);

// One entry of the setting: the code, its item key and name, and its quantity.
struct Coupon {
    std::string code;
    int item_key = 0;
    std::string item_name;
    std::int64_t quantity = 0;
};

// The outcome of a redemption as the client reports it.
struct Redeemed {
    bool ok = false;
    std::string message;  // on failure, what went wrong
    Coupon coupon;
};
// Looks a code up in the setting "coupons" and marks it used; codes are matched without case and
// surrounding blanks. Fails for an unknown code, an honoured one, or a bad quantity.
Redeemed redeem(std::string_view code);

}  // namespace coupons

// Turns a redemption's report into its reward, through the shop's grants.
class Coupon_Drovika : public eng::Component {
  public:
    inline static eng::Ref<Coupon_Drovika> instance;  // set when it wakes
    void awake() override;
    void on_destroy() override;

    void mOnSendCouponSucceed(const std::string& msg, int itemKey, const std::string& itemName,
                              std::int64_t quantity);
    void mOnSendCouponFailed(const std::string& msg);
    // The coupon button: its click, then the entry dialog.
    void tocou();
};

namespace coupons {

// Opens the entry dialog over the lobby; a second call while it is open does nothing.
void open_coupon_entry(eng::World& world);

}  // namespace coupons
