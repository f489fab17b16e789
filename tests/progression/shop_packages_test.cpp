// Package grants and single skins, and the coupons that hand them over: the thirteen packages'
// contents, the coupon quantities, codes honoured once per data folder, and gems that stop at the
// int range.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/record/data_manager.hpp"
#include "engine/input.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "platform/settings.hpp"
#include "progression/shop/shop_script.hpp"
#include "real_lobby.hpp"
#include "services/ads/ads.hpp"
#include "services/coupons/coupons.hpp"
#include "ui/label.hpp"

namespace {

using Kind = coupons::Reward::Kind;

// Tests on this fixture act on the live lobby: the shop is its running instance, and coupon codes
// are put in as JSON under the "coupons" setting, so a test names the codes it relies on. The
// setting goes through the current game, and a test that rebuilds the game sets its codes again.
class ShopPackages : public lobbytest::RealLobby {
  protected:
    static Shop_Script& shop() { return *Shop_Script::instance; }
    void coupons_setting(const std::string& json) { game->settings().set_json("coupons", json); }
};

// What one purchase must leave behind when the wallet starts empty. The map goes from material
// index to amount, and an index missing from it must read 0.
struct PackageCase {
    int n;
    int gems, gold, tickets, skin;
    std::map<int, int> materials;
};

TEST_F(ShopPackages, EveryPackageGivesItsContentsAndCountsItself) {
    // A skin of 0 means no skin, since the ownership check starts at id 1. Package 4 has no
    // contents at all, so its purchase counter is the one thing that moves.
    const PackageCase cases[] = {
        {0, 220, 0, 0, 0, {}},
        {1, 600, 0, 0, 0, {}},
        {2, 2600, 0, 0, 0, {}},
        {3, 7500, 0, 0, 0, {}},
        {4, 0, 0, 0, 0, {}},
        {5, 1000, 0, 0, 0, {}},
        {6, 6000, 0, 0, 0, {}},
        {7, 20000, 0, 0, 0, {}},
        {8, 2000, 0, 10, 11, {}},
        {9, 2000, 0, 0, 0, {{25, 20}, {26, 10}, {27, 7}, {28, 5}, {29, 3}}},
        {10, 2000, 1'000'000, 0, 0, {}},
        {11, 2000, 0, 0, 0, {{35, 2000}}},
        {12, 100, 50'000, 0, 6, {{25, 5}}},
    };
    for (const PackageCase& c : cases) {
        SCOPED_TRACE(c.n);
        auto& w = wallet();
        auto& r = core::record();
        // Everything a package can give is emptied first, so the expected values are totals and
        // nothing left from the previous package can pass for a grant.
        w.GEM = 0, w.GOLD = 0;
        for (int& m : w.MATERIAL_HAVE) m = 0;
        r.Skin_Ticket = 0;
        for (std::size_t i = 0; i < r.Skin_Bool.size(); ++i) r.Skin_Bool.at(i) = false, r.Skin_Have.at(i) = 0;
        // The purchase counters are not reset like the rest. This copy is the baseline they are
        // compared with below.
        const auto inapp = r.INAPP;

        shop().BuySuccess(c.n);

        EXPECT_EQ(w.GEM, c.gems);
        EXPECT_EQ(w.GOLD, c.gold);
        EXPECT_EQ(r.Skin_Ticket, c.tickets);
        // Checking ids 1 to 199 also catches a skin too many: after package 8, id 11 must be the
        // single one owned.
        for (int id = 1; id < 200; ++id) EXPECT_EQ(r.Skin_Bool.at(std::size_t(id)), id == c.skin) << id;
        for (int m = 0; m < GameScript_QVN::kMaterials; ++m) {
            const auto it = c.materials.find(m);
            EXPECT_EQ(w.Now_Material(m), it == c.materials.end() ? 0 : it->second) << m;
        }
        // Buying package 8 must add 1 at index 8 and leave the other 19 counters as they were.
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(r.INAPP.at(std::size_t(k)), inapp.at(std::size_t(k)) + (k == c.n ? 1 : 0)) << k;
        // The test runs no frames between the purchase and this read, so the grant has to be saved
        // as part of BuySuccess.
        const core::GameData kept = saved();
        EXPECT_EQ(kept.gem, c.gems);
        EXPECT_EQ(kept.INAPP.at(std::size_t(c.n)), r.INAPP.at(std::size_t(c.n)));
        run(0.1);
    }
}

TEST_F(ShopPackages, RepeatsAddAgainAndOverflowGoldIsKept) {
    auto& r = core::record();
    // Starting without skin 11 makes the first purchase give ownership and the second a spare.
    // That is why Skin_Have ends at 1 and not 2, while the tickets add up to 10 + 10.
    r.Skin_Bool.at(11) = false, r.Skin_Have.at(11) = 0, r.Skin_Ticket = 0;
    shop().BuySuccess(8);
    shop().BuySuccess(8);
    EXPECT_EQ(r.Skin_Ticket, 20);
    EXPECT_TRUE(r.Skin_Bool.at(11));
    EXPECT_EQ(r.Skin_Have.at(11), 1);
    EXPECT_EQ(r.INAPP.at(8), 2);

    // Gold is capped at 1'000'000'000. Adding 1'000'000 to 999'500'000 passes the cap by 500'000,
    // and that excess must turn up in GOLD_ADDED.
    wallet().GOLD = 999'500'000;
    // GOLD_ADDED may already hold something, so its growth is measured and not its value.
    const double added = wallet().GOLD_ADDED;
    shop().BuySuccess(10);
    EXPECT_EQ(wallet().GOLD, 1'000'000'000);
    EXPECT_DOUBLE_EQ(wallet().GOLD_ADDED - added, 500'000);
}

TEST_F(ShopPackages, NumbersOutsideThePackagesGrantNothing) {
    const core::GameData before = core::record();
    const int gems = wallet().GEM, gold = wallet().GOLD;
    // -1 and 13 sit just outside the valid range 0 to 12. 450 is the coupon quantity that stands
    // for package 12, so it must be translated by coupon_reward first and gives nothing when
    // passed on raw.
    for (int n : {-1, 13, 20, 450}) shop().BuySuccess(n);
    EXPECT_EQ(wallet().GEM, gems);
    EXPECT_EQ(wallet().GOLD, gold);
    EXPECT_EQ(core::record().INAPP, before.INAPP);
    EXPECT_EQ(core::record().Skin_Bool, before.Skin_Bool);
}

TEST_F(ShopPackages, TheNoAdsPackageHidesTheBannerAtOnce) {
    auto& net = ads::Network::of(game->world());
    net.create_banner("test", ads::BannerSize::Standard);
    net.show_banner();
    // Without a banner on show beforehand, the check after the purchase would pass without proving
    // anything.
    ASSERT_TRUE(net.banner_shown());
    const int gems = wallet().GEM;
    shop().BuySuccess(shop::kNoAdsPackage);
    // No step runs in between, so the banner has to go within the purchase call itself.
    EXPECT_FALSE(net.banner_shown());
    EXPECT_EQ(wallet().GEM, gems);
    EXPECT_GE(core::record().INAPP.at(4), 1);
}

TEST_F(ShopPackages, GetSkinGivesAnyStoredIdAndCountsRepeats) {
    auto& r = core::record();
    // 199 is the last id the record has room for, and 200 below is the first that throws.
    for (int id : {27, 199}) {
        r.Skin_Bool.at(std::size_t(id)) = false, r.Skin_Have.at(std::size_t(id)) = 0;
        shop().Get_Skin(id);
        EXPECT_TRUE(r.Skin_Bool.at(std::size_t(id)));
        EXPECT_TRUE(r.Skin_Book.at(std::size_t(id)));
        // The first copy becomes ownership and leaves the spares at 0. Copies after it are counted
        // in Skin_Have.
        EXPECT_EQ(r.Skin_Have.at(std::size_t(id)), 0);
        shop().Get_Skin(id);
        EXPECT_EQ(r.Skin_Have.at(std::size_t(id)), 1);
        EXPECT_TRUE(saved().Skin_Bool.at(std::size_t(id)));
    }
    EXPECT_THROW(shop().Get_Skin(200), std::out_of_range);
}

// ---- coupons ----

TEST(CouponQuantities, StandForSkinsPackagesOrGems) {
    struct Case {
        std::int64_t quantity;
        Kind kind;
        int value;
    };
    // Listed quantities win over the gem reading: 450 is package 12 and not 450 gems, while 100 is
    // plain gems. From 50000 to 85000 a step of 5000 moves one package on from 4, so 65000 is
    // three steps up, package 7.
    const Case cases[] = {
        {50, Kind::Skin, 24},
        {150, Kind::Skin, 25},
        {250, Kind::Skin, 26},
        {350, Kind::Skin, 27},
        {450, Kind::Package, 12},
        {40000, Kind::Skin, 12},
        {50000, Kind::Package, 4},
        {55000, Kind::Package, 5},
        {60000, Kind::Package, 6},
        {65000, Kind::Package, 7},
        {70000, Kind::Package, 8},
        {75000, Kind::Package, 9},
        {80000, Kind::Package, 10},
        {85000, Kind::Package, 11},
        {100, Kind::Gems, 100},
        {1, Kind::Gems, 1},
        {INT32_MAX, Kind::Gems, INT32_MAX},
        {0, Kind::Invalid, 0},
        {-50, Kind::Invalid, 0},
        {std::int64_t(INT32_MAX) + 1, Kind::Invalid, 0},
        {std::int64_t(1) << 32 | 50, Kind::Invalid, 0},  // would read as 50 if cut to 32 bits
        {INT64_MIN, Kind::Invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        const coupons::Reward r = coupons::coupon_reward(c.quantity);
        EXPECT_EQ(r.kind, c.kind);
        // For an invalid quantity the kind alone matters, and the value is left open.
        if (c.kind != Kind::Invalid) {
            EXPECT_EQ(r.value, c.value);
        }
    }
}

TEST_F(ShopPackages, ACodeIsHonouredOnceAndBadOnesGiveNothing) {
    // The second code uses the object form, where the quantity decides: 450 gives package 12
    // whatever item_key says. HUGE is 2^32 + 50, which would give skin 24 if it were cut to 32
    // bits, and HALF is not a whole number.
    coupons_setting(
        R"({"SPRING100": 100, "pack-twelve": {"item_key": 7, "item_name": "Starter", "quantity": 450},
                        "ZERO": 0, "HUGE": 4294967346, "HALF": 2.5})");
    auto& r = core::record();
    wallet().GEM = 0;
    // Outer spaces and letter case are ignored when a code is matched. The lower case key below is
    // likewise found by its upper case spelling.
    EXPECT_TRUE(coupons::redeem("  spring100 "));
    EXPECT_EQ(wallet().GEM, 100);
    EXPECT_EQ(saved().gem, 100);
    EXPECT_FALSE(coupons::redeem("SPRING100"));
    EXPECT_EQ(wallet().GEM, 100);

    const int inapp = r.INAPP.at(12);
    EXPECT_TRUE(coupons::redeem("PACK-TWELVE"));
    EXPECT_EQ(r.INAPP.at(12), inapp + 1);
    // Package 12 brings 100 gems on top of the 100 from the first code.
    EXPECT_EQ(wallet().GEM, 200);
    EXPECT_FALSE(coupons::redeem("pack-twelve"));
    EXPECT_EQ(r.INAPP.at(12), inapp + 1);

    for (const char* bad : {"ZERO", "HUGE", "HALF", "NOPE", "", "   "}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(coupons::redeem(bad));
        // A refused code must not be marked as used, or it could not be honoured if it were set up
        // properly later.
        EXPECT_FALSE(coupons::used(bad));
    }
    EXPECT_EQ(wallet().GEM, 200);
}

TEST_F(ShopPackages, GemsFromCouponsAndPackagesStopAtTheTopOfTheRange) {
    coupons_setting(R"({"BIG": 2147483647})");
    // The full sum would be 4'147'483'647, past what an int holds, so the balance has to stop at
    // INT_MAX instead of wrapping to a negative number.
    wallet().GEM = 2'000'000'000;
    // The code still counts as honoured although part of its gems is cut off.
    EXPECT_TRUE(coupons::redeem("BIG"));
    EXPECT_EQ(wallet().GEM, INT_MAX);
    EXPECT_EQ(saved().gem, INT_MAX);
    // Package 7 would add 20'000 more. The balance cannot move, yet the purchase is still counted.
    shop().BuySuccess(7);
    EXPECT_EQ(wallet().GEM, INT_MAX);
    EXPECT_EQ(core::record().INAPP.at(7), 1);
}

TEST_F(ShopPackages, AHonouredCodeStaysHonouredAfterARestart) {
    coupons_setting(R"({"ONCE": 300})");
    ASSERT_TRUE(coupons::redeem("ONCE"));
    const int gems = wallet().GEM;
    run(0.5);
    // The old game is destroyed before a new one opens the same data folder, so what the new game
    // knows about used codes comes from disk.
    game.reset();

    app::GameOptions o;
    o.data_dir = dir.string();
    o.echo_log = false;
    game = std::make_unique<app::Game>(o);
    game->start("5_Loading_tolobby");
    // Loading takes an unknown number of frames. The limit of 600 makes a lobby that never opens
    // fail the assertion below instead of hanging the test.
    for (int i = 0; i < 600 && !GameScript_UI::instance; ++i) step();
    ASSERT_TRUE(GameScript_UI::instance);
    run(0.5);
    // The code is set up again so that the refusal below comes from its earlier use and not from
    // the code being unknown.
    coupons_setting(R"({"ONCE": 300})");
    EXPECT_EQ(wallet().GEM, gems);
    EXPECT_FALSE(coupons::redeem("once"));
    EXPECT_EQ(wallet().GEM, gems);
}

TEST_F(ShopPackages, TheEntryDialogRedeemsWhatIsTyped) {
    coupons_setting(R"({"TYPED": 40000})");
    // Quantity 40000 stands for skin 12, so that skin must start unowned for the grant to show.
    core::record().Skin_Bool.at(12) = false;
    coupons::open_coupon_entry(game->world());
    step();
    ASSERT_TRUE(Coupon_Entry::instance);
    // The reference serves twice: to see that a second request opens no other dialog, and at the
    // end to see that the object itself is gone.
    const eng::Ref<Coupon_Entry> first = Coupon_Entry::instance;
    coupons::open_coupon_entry(game->world());  // one dialog at a time
    step();
    EXPECT_EQ(Coupon_Entry::instance.get(), first.get());

    auto& input = game->world().service<eng::Input>();
    // The text goes from "tyx" to "ty" with Backspace and then to "typed". A step runs between key
    // down and key up so that a frame sees the key held.
    input.type("tyx");
    step();
    input.key_down(eng::Key::Backspace);
    step();
    input.key_up(eng::Key::Backspace);
    input.type("ped");
    step();
    // The field keeps the letters as typed, and the match with "TYPED" is left to redeem.
    EXPECT_EQ(first->Code, "typed");
    input.key_down(eng::Key::Enter);
    step();
    input.key_up(eng::Key::Enter);
    EXPECT_TRUE(core::record().Skin_Bool.at(12));
    // The instance pointer clears in the same frame as Enter, while the object is given another
    // half second to be destroyed.
    EXPECT_FALSE(Coupon_Entry::instance);
    run(0.5);
    EXPECT_FALSE(first);
}

TEST_F(ShopPackages, AFailedCodeKeepsTheDialogOpenWithItsReason) {
    coupons_setting(R"({"ONLY": 5})");
    coupons::open_coupon_entry(game->world());
    step();
    ASSERT_TRUE(Coupon_Entry::instance);
    Coupon_Entry& e = *Coupon_Entry::instance;
    // The code is set and redeemed directly, since the keyboard path has its own test above.
    e.Code = "WRONG";
    e.Redeem();
    step();
    EXPECT_TRUE(Coupon_Entry::instance);
    ASSERT_TRUE(e.Label_Note);
    EXPECT_FALSE(e.Label_Note->text.empty());
}

}  // namespace
