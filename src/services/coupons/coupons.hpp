#pragma once
// Coupons: our own coupon client and what a redeemed coupon gives.
//
// The setting "coupons" lists the codes the game honours (its format is in docs/architecture.md);
// each code is honoured once per data folder: the preference "COUPON_USED" keeps the codes already
// redeemed. A coupon's quantity stands for a skin, a package or that many gems (coupon_reward).
// The entry dialog opens from any lobby screen; a button does it when bound:
//
//   coupons::open_coupon_entry(world);
//   coupons::bind_button(kit::button(row, words(text::ui::kCoupon), kit::Style::Green, ""));
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/message.hpp"
#include "engine/object.hpp"

namespace eng {
class World;
}
namespace ui {
class Button;
}

namespace coupons {

// What a quantity stands for.
struct Reward {
    enum class Kind { Skin, Package, Gems, Invalid } kind = Kind::Invalid;
    int value = 0;  // skin id, package number or gems
};
// Quantities below 1 or beyond 32 bits are Invalid; the table's quantities are skins or packages;
// any other is that many gems.
Reward coupon_reward(std::int64_t quantity);

// One coupon of the setting: its code, item key and name, and its quantity (0 when the setting's
// value is no whole number).
struct Coupon {
    std::string code;
    int item_key = 0;
    std::string item_name;
    std::int64_t quantity = 0;
};

// A code looked up: the coupon, or what went wrong (a localized message).
struct Lookup {
    bool ok = false;
    std::string message;
    Coupon coupon;
};
// Codes match without case and surrounding blanks. Fails for an empty or unknown code, a code
// already honoured here, or a quantity that gives nothing; changes nothing.
Lookup find(std::string_view code);
// Remembers a code as honoured in this data folder.
void mark_used(std::string_view code);
bool used(std::string_view code);
// The form codes are compared in: blanks trimmed, ASCII letters upper case.
std::string normal_code(std::string_view code);

// The coupon button's message, to a bound button's own object.
inline constexpr eng::Message<int> tocou_msg{"tocou"};
// Makes a button open the entry dialog (with its click).
void bind_button(ui::Button& button);

// Opens the entry dialog over the lobby; a second call while it is open does nothing. Without a
// registered builder (a test world) it opens nothing.
void open_coupon_entry(eng::World& world);
// The dialog's look: builds a fresh top-level object holding a Coupon_Entry. The scenes set it.
std::function<void(eng::World&)>& entry_builder();
// Redeems a code as the dialog does: looks it up, marks it used, grants it; false on a failure,
// which shows "ERROR : " and the reason.
bool redeem(std::string_view code);

}  // namespace coupons

// Turns a redemption's report into its reward, through the shop's grants. One per scene, made on
// first use (coupons::handler).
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
Coupon_Drovika& handler(eng::World& world);
}  // namespace coupons

namespace ui {
class Label;
}

// The entry dialog's behaviour: a typed code (letters as they come, backspace, enter to redeem), the
// redeem button ("Coupon_Redeem"), the close button ("Coupon_Close") and a note that says why a code failed.
// A success closes it.
class Coupon_Entry : public eng::Component {
  public:
    inline static eng::Ref<Coupon_Entry> instance;  // the dialog open now
    static constexpr std::size_t kMaxCode = 32;     // bytes
    static constexpr eng::Message<int> Coupon_Redeem{"Coupon_Redeem"}, Coupon_Close{"Coupon_Close"};

    eng::Ref<ui::Label> Label_Code, Label_Note;
    std::string Code, Hint;
    std::function<void()> on_close;  // the look's own close (the popup's pop-out), then destroy

    Coupon_Entry();
    void awake() override;
    void on_destroy() override;
    void update() override;
    void Redeem();
    void Close();

  private:
    void redraw(bool caret);
    bool caret_ = false, closing_ = false;
};
