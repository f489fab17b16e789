/*
 * Turns a typed code into a reward by way of a settings lookup, a check for earlier use and a
 * grant. The dialog, Coupon_Entry, first calls find, which changes nothing; only when that passes
 * does it close and call redeem, which looks the code up again, marks it used and hands the
 * quantity to Coupon_Drovika. Spent codes live in one preference string and are compared in
 * normal_code's form. Static instance references let the free functions find the handler and see
 * whether a dialog is open.
 */
#include "services/coupons/coupons.hpp"

#include <algorithm>
#include <cctype>
#include <climits>
#include <sstream>

#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "platform/json.hpp"
#include "progression/shop/shop_script.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"

namespace coupons {

namespace {

constexpr const char* kUsedKey = "COUPON_USED";  // honoured codes, one a line, in normal form

struct Row {
    std::int64_t quantity;
    Reward reward;
};
// Quantities listed here are matched exactly before the fallback to gems, so 50 gives skin 24
// while 51 gives 51 gems.
constexpr Row kTable[] = {
    {50, {Reward::Kind::Skin, 24}},       {150, {Reward::Kind::Skin, 25}},
    {250, {Reward::Kind::Skin, 26}},      {350, {Reward::Kind::Skin, 27}},
    {450, {Reward::Kind::Package, 12}},   {40000, {Reward::Kind::Skin, 12}},
    {50000, {Reward::Kind::Package, 4}},  {55000, {Reward::Kind::Package, 5}},
    {60000, {Reward::Kind::Package, 6}},  {65000, {Reward::Kind::Package, 7}},
    {70000, {Reward::Kind::Package, 8}},  {75000, {Reward::Kind::Package, 9}},
    {80000, {Reward::Kind::Package, 10}}, {85000, {Reward::Kind::Package, 11}},
};

std::string words(int id) { return DataTableManager::Instance->GetLanguageData(id); }

// A setting's quantity: a whole JSON number that fits 64 bits, else 0 (which gives nothing).
std::int64_t quantity_of(const plat::Json& v) { return v.is_integer() ? v.integer() : 0; }

// The setting: "CODE": quantity, or "CODE": {"item_key": 3, "item_name": "Gems", "quantity": 100}.
bool lookup(const std::string& wanted, Coupon& out) {
    const std::optional<plat::Json> all = plat::try_parse_json(core::settings().get_json("coupons"));
    // Absent or malformed settings count as no coupons, so any non-empty code is then reported as
    // unknown.
    if (!all || !all->is_object()) return false;
    for (const auto& [code, v] : all->members()) {
        // The setting's own keys are normalised too, so they may be written in any case; if two
        // come out the same, the first one met wins.
        if (normal_code(code) != wanted) continue;
        out.code = wanted;
        if (v.is_object()) {
            const plat::Json* quantity = v.find("quantity");
            // An object without a quantity gets 0, which coupon_reward refuses, so find rejects
            // the coupon instead of paying some default.
            out.quantity = quantity ? quantity_of(*quantity) : 0;
            if (const plat::Json* k = v.find("item_key"); k && k->is_integer())
                out.item_key = int(k->integer());
            if (const plat::Json* n = v.find("item_name"); n && n->is_string()) out.item_name = n->string();
        } else {
            out.quantity = quantity_of(v);
        }
        return true;
    }
    return false;
}

std::vector<std::string> used_codes() {
    std::vector<std::string> out;
    std::istringstream in(core::prefs().get_string(kUsedKey));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

}  // namespace

Reward coupon_reward(std::int64_t quantity) {
    // The upper bound keeps the cast below exact: 2147483647 still passes as gems, while
    // 2147483648 is Invalid.
    if (quantity < 1 || quantity > INT32_MAX) return {};
    for (const Row& r : kTable)
        if (r.quantity == quantity) return r.reward;
    return {Reward::Kind::Gems, int(quantity)};
}

std::string normal_code(std::string_view code) {
    // std::isspace is undefined for negative values other than EOF, so each byte is taken as
    // unsigned char first.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!code.empty() && blank(static_cast<unsigned char>(code.front()))) code.remove_prefix(1);
    while (!code.empty() && blank(static_cast<unsigned char>(code.back()))) code.remove_suffix(1);
    std::string out(code);
    // Only a to z change; the bytes of multi-byte characters stay as they are, and the result does
    // not depend on the locale.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

bool used(std::string_view code) {
    const std::string wanted = normal_code(code);
    const auto all = used_codes();
    return std::find(all.begin(), all.end(), wanted) != all.end();
}

void mark_used(std::string_view code) {
    // A code already in the list is not appended again, so marking it twice changes nothing.
    if (used(code)) return;
    std::string all = core::prefs().get_string(kUsedKey);
    // The separator goes before each code but the first, so the list never ends in a newline.
    if (!all.empty()) all += '\n';
    all += normal_code(code);
    core::prefs().set_string(kUsedKey, all);
}

// The order of the tests picks the message: a used code whose quantity gives nothing is reported
// as used, not as invalid. The coupon is filled in once lookup succeeds, so callers must go by ok
// and not by its contents.
Lookup find(std::string_view code) {
    Lookup r;
    const std::string wanted = normal_code(code);
    if (wanted.empty()) {
        r.message = words(text::ui::kCouponEmpty);
    } else if (!lookup(wanted, r.coupon)) {
        r.message = words(text::ui::kCouponUnknown);
    } else if (used(wanted)) {
        r.message = words(text::ui::kCouponUsed);
    } else if (coupon_reward(r.coupon.quantity).kind == Reward::Kind::Invalid) {
        r.message = words(text::ui::kCouponInvalid);
    } else {
        r.ok = true;
    }
    return r;
}

bool redeem(std::string_view code) {
    Coupon_Drovika& h = handler(eng::World::current());
    const Lookup found = find(code);
    if (!found.ok) {
        h.mOnSendCouponFailed(found.message);
        return false;
    }
    // Marked before the grant: a grant that breaks off must not leave the code to be paid again.
    mark_used(found.coupon.code);
    eng::log::info("coupon {} redeemed", found.coupon.code);
    h.mOnSendCouponSucceed("", found.coupon.item_key, found.coupon.item_name, found.coupon.quantity);
    return true;
}

// The function-local static is built on the first call, so registering a builder does not depend
// on the order in which source files are initialised. Callers assign through the returned
// reference.
std::function<void(eng::World&)>& entry_builder() {
    static std::function<void(eng::World&)> build;
    return build;
}

void open_coupon_entry(eng::World& world) {
    if (Coupon_Entry::instance || !entry_builder()) return;
    entry_builder()(world);
}

Coupon_Drovika& handler(eng::World& world) {
    if (Coupon_Drovika::instance) return *Coupon_Drovika::instance;
    return world.create("Coupon_Drovika").add<Coupon_Drovika>();
}

namespace {
class Coupon_Button : public eng::Component {
  public:
    // Passes the press from the button's own object on to the handler, which is made at that
    // moment if the scene has none yet.
    Coupon_Button() {
        on(tocou_msg, [this](int) { handler(world()).tocou(); });
    }
};
}  // namespace

void bind_button(ui::Button& button) {
    button.message = std::string(tocou_msg.name);
    button.target = button.object().ref();
    // A button bound a second time keeps its Coupon_Button, so one press does not run tocou twice.
    if (!button.object().get<Coupon_Button>()) button.object().add<Coupon_Button>();
}

}  // namespace coupons

void Coupon_Drovika::awake() { instance = this; }

void Coupon_Drovika::on_destroy() {
    if (instance.get() == this) instance.reset();
}

void Coupon_Drovika::mOnSendCouponSucceed(const std::string&, int, const std::string&,
                                          std::int64_t quantity) {
    const coupons::Reward r = coupons::coupon_reward(quantity);
    switch (r.kind) {
        case coupons::Reward::Kind::Invalid:
            // redeem does not get here, since find refuses such quantities first; this covers a
            // direct call with a bad quantity.
            mOnSendCouponFailed(DataTableManager::Instance->GetLanguageData(text::ui::kCouponInvalid));
            return;
        case coupons::Reward::Kind::Skin:
            Shop_Script::instance->Get_Skin(r.value);
            return;
        case coupons::Reward::Kind::Package:
            Shop_Script::instance->BuySuccess(r.value);
            return;
        case coupons::Reward::Kind::Gems:
            break;
    }
    auto& wallet = *GameScript_QVN::instance;
    // The amount granted is what gems_that_fit returns for the present balance, and the message
    // shows that same amount rather than the coupon's figure.
    const int gems = shop::gems_that_fit(wallet.Now_Gem(), r.value);
    wallet.GetGem(gems);
    wallet.PlayerData_Save();
    if (EffectManager* fx = EffectManager::instance.get()) {
        fx->SystemMessage_Gem(std::to_string(gems), EffectManager::kRewardGem);
        fx->AudioPlay(1);
    }
}

void Coupon_Drovika::mOnSendCouponFailed(const std::string& msg) {
    if (EffectManager* fx = EffectManager::instance.get())
        fx->SystemMessage("ERROR : " + msg, EffectManager::kMessageError);
}

void Coupon_Drovika::tocou() {
    if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
    coupons::open_coupon_entry(world());
}

// ---- the entry dialog ----

Coupon_Entry::Coupon_Entry() {
    on(Coupon_Redeem, [this](int) { Redeem(); });
    on(Coupon_Close, [this](int) { Close(); });
}

void Coupon_Entry::awake() { instance = this; }

void Coupon_Entry::on_destroy() {
    // A closed dialog may be destroyed after a newer one has taken over instance, so only the
    // current holder clears it.
    if (instance.get() == this) instance.reset();
}

void Coupon_Entry::update() {
    if (closing_) return;
    auto& input = world().service<eng::Input>();
    bool changed = false;
    for (const eng::InputEvent& e : input.events()) {
        if (e.kind == eng::InputEvent::Text) {
            // A text event is taken whole or not at all, so the limit never cuts a character in
            // half: with 30 bytes held, 2 more fit exactly and 3 are dropped.
            if (Code.size() + e.text.size() <= kMaxCode) Code += e.text;
            changed = true;
        } else if (e.kind == eng::InputEvent::KeyDown && e.key == eng::Key::Backspace && !Code.empty()) {
            // Drops the last whole character, however many bytes it takes.
            std::size_t cut = Code.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(Code[cut]) & 0xC0) == 0x80) --cut;
            // For an A followed by an accented letter stored as C3 A9, cut starts at 2, steps back
            // over the continuation byte to 1, and both bytes go.
            Code.erase(cut);
            changed = true;
        } else if (e.kind == eng::InputEvent::KeyDown && e.key == eng::Key::Enter) {
            Redeem();
            // A successful Redeem has closed the dialog, so the events left in this frame must no
            // longer edit it.
            if (closing_) return;
        }
    }
    if (changed && Label_Note) Label_Note->text.clear();
    // The caret changes every half second of unscaled time: at 0.3 s the product truncates to 0
    // and it shows, at 0.7 s to 1 and it hides.
    const bool caret = int(world().time().unscaled_time * 2) % 2 == 0;
    if (changed || caret != caret_) redraw(caret);
}

void Coupon_Entry::redraw(bool caret) {
    caret_ = caret;
    if (!Label_Code) return;
    if (Code.empty()) {
        Label_Code->text = Hint;
        Label_Code->color = eng::Color::hex(0xb8c2e0);
    } else {
        Label_Code->text = Code + (caret ? "|" : " ");
        Label_Code->color = eng::Color::hex(0xffffff);
    }
}

void Coupon_Entry::Redeem() {
    if (closing_) return;
    // Checked before closing, so that a refused code leaves the dialog open with its text ready to
    // correct.
    const coupons::Lookup found = coupons::find(Code);
    if (!found.ok) {
        if (Label_Note) Label_Note->text = found.message;
        coupons::handler(world()).mOnSendCouponFailed(found.message);
        return;
    }
    Close();
    coupons::redeem(Code);
}

void Coupon_Entry::Close() {
    if (closing_) return;
    closing_ = true;
    // Released here and not only in on_destroy, so that open_coupon_entry can open a new dialog
    // while this one still waits to be destroyed.
    if (instance.get() == this) instance.reset();
    if (on_close) on_close();
    object().destroy(on_close ? 0.3 : 0);
}
