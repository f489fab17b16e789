// The shop's draws and tickets in the real lobby: every draw at and one short of its price, what it
// grants and saves, what its sheet is sent, and whether it goes to the cloud.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "core/messages.hpp"
#include "core/record/cloud_link.hpp"
#include "core/record/data_manager.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "progression/shop/shop_script.hpp"
#include "real_lobby.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"
#include "ui/widget.hpp"

namespace {

// What a sheet copy was sent: message name and the length of its payload (1 for a single id).
struct Sent {
    std::string name;
    // The payload itself is kept, not just its length, so tests can also check which ids were
    // drawn.
    std::vector<int> ids;
};
// Probes are built by a template that passes them nothing, so they find the list through this
// pointer. It aims at the running fixture's list from SetUp to TearDown and is null outside that
// time.
std::vector<Sent>* g_sent = nullptr;

// Takes the place of all the shop's sheets: it answers each message a draw may send by noting it,
// in order of arrival, and shows nothing.
struct Sheet_Probe : eng::Component {
    Sheet_Probe() {
        // Makes a handler that records under the given name. The name is held as a bare pointer,
        // which is fine for string literals since they live as long as the program.
        auto keep = [](const char* n) {
            return [n](const std::vector<int>& v) { g_sent->push_back({n, v}); };
        };
        // This message carries one id instead of an array, so it needs a handler of its own that
        // wraps the id in a list.
        on(msg::SetWeapon, [](int id) { g_sent->push_back({"SetWeapon", {id}}); });
        on(msg::SetWeapon_10x, keep("SetWeapon_10x"));
        on(msg::SetWeapon_50x, keep("SetWeapon_50x"));
        on(msg::SetWeapon_220x, keep("SetWeapon_220x"));
        // Recorded as "GetNum_", not as GetNum_Ids; the case table and the length check below
        // compare with exactly this spelling.
        on(msg::GetNum_Ids, keep("GetNum_"));
        on(msg::Set_Stone_10x_index, keep("Set_Stone_10x_index"));
        on(msg::Set_Stone_10x_numb, keep("Set_Stone_10x_numb"));
        on(msg::SetStone_220x, keep("SetStone_220x"));
    }
};

// Reports itself as signed in, so that a draw meant for the cloud gets as far as Save_Snapshot,
// where the calls are counted and the snapshot ignored.
struct Fake_Cloud : core::CloudLink {
    int saves = 0;
    bool Signed_In() const override { return true; }
    void Save_Snapshot(const core::SnapshotSave&) override { ++saves; }
};

// Tells hold() which purse to fill. Free fills none, so such a draw has to work with everything at
// zero.
enum class Pay { Gold, Gem, Ticket, Free };

// One draw with all that is expected of it. The two price tests run the same table, one at the
// exact price and one just below it.
struct DrawCase {
    const char* name;
    void (Shop_Script::*op)();
    Pay pay;
    int price;  // the price the fixture sets for it
    int count;
    // True if the results are skins, false if they are stones. The kind not drawn must not change
    // at all.
    bool skins;
    std::vector<std::string> messages;  // in order
    bool cloud;
};

class ShopDraws : public lobbytest::RealLobby {
  protected:
    std::vector<Sent> sent;
    Fake_Cloud cloud;
    core::CloudLink* real_cloud = nullptr;

    void SetUp() override {
        // The base class comes first, because it builds the lobby that Shop_Script::instance
        // belongs to.
        RealLobby::SetUp();
        g_sent = &sent;
        Shop_Script& s = shop();
        // Distinct prices, so a draw charged at another's price shows.
        s.SKIN_PRICE = 11, s.SKIN_PRICE_11X = 12;
        s.SKIN_PRICE_GOLD = 1001, s.SKIN_PRICE_GOLD_11X = 1002, s.SKIN_PRICE_GOLD_55X = 1003,
        s.SKIN_PRICE_GOLD_220X = 1004;
        s.STONE_PRICE = 21, s.STONE_PRICE_11X = 22;
        s.STONE_PRICE_GOLD = 2001, s.STONE_PRICE_GOLD_11X = 2002, s.STONE_PRICE_GOLD_220X = 2003;
        const eng::Template probe{"probe sheet", [](eng::Object& o) { o.add<Sheet_Probe>(); }};
        // Replaces the template of each sheet that a draw opens, so every draw in the table ends
        // in a probe.
        for (eng::Template* t : {&s.OB_SKIN_BUY, &s.OB_SKIN_BUY_10X, &s.OB_SKIN_BUY_50X, &s.OB_SKIN_BUY_220X,
                                 &s.OB_STONE_BUY, &s.OB_STONE_BUY_10X, &s.OB_STONE_BUY_220X})
            *t = probe;
        // Remembered so that TearDown can put it back. The fake is a member of this fixture, and
        // the global pointer must not outlive it.
        real_cloud = core::CloudLink::current;
        core::CloudLink::current = &cloud;
    }
    void TearDown() override {
        core::CloudLink::current = real_cloud;
        g_sent = nullptr;
        RealLobby::TearDown();
    }
    static Shop_Script& shop() { return *Shop_Script::instance; }
    // Owned skins plus spare copies. Each skin granted raises this by exactly one, whether new or
    // a repeat: an owned skin with two spares counts as 3.
    static int owned_and_spares() {
        const auto& r = core::record();
        int n = 0;
        for (std::size_t i = 0; i < r.Skin_Bool.size(); ++i)
            n += (r.Skin_Bool.at(i) ? 1 : 0) + r.Skin_Have.at(i);
        return n;
    }
    // Sum over the five stone materials, 25 to 29, so the check does not depend on which of them
    // was drawn.
    static int stones() {
        int n = 0;
        for (int m = 25; m <= 29; ++m) n += wallet().Now_Material(m);
        return n;
    }
    // Fills one purse and empties the other two, so a draw charged to the wrong currency cannot go
    // through.
    static void hold(Pay pay, int amount) {
        wallet().GOLD = pay == Pay::Gold ? amount : 0;
        wallet().GEM = pay == Pay::Gem ? amount : 0;
        core::record().Skin_Ticket = pay == Pay::Ticket ? amount : 0;
    }
};

// The prices repeat those set in SetUp and have to change together with them. Skin tickets are the
// exception: one ticket per draw.
const std::vector<DrawCase>& draw_cases() {
    static const std::vector<DrawCase> cases = {
        {"skin gold x1", &Shop_Script::BUY_SKIN_GOLD, Pay::Gold, 1001, 1, true, {"SetWeapon"}, true},
        {"skin gold x11",
         &Shop_Script::BUY_SKIN_GOLD_10X,
         Pay::Gold,
         1002,
         11,
         true,
         {"SetWeapon_10x"},
         true},
        {"skin gold x55",
         &Shop_Script::BUY_SKIN_GOLD_50X,
         Pay::Gold,
         1003,
         55,
         true,
         {"SetWeapon_50x"},
         true},
        {"skin gold x220",
         &Shop_Script::BUY_SKIN_GOLD_220X,
         Pay::Gold,
         1004,
         220,
         true,
         {"SetWeapon_220x"},
         true},
        {"skin gem x1", &Shop_Script::BUY_SKIN, Pay::Gem, 11, 1, true, {"SetWeapon"}, true},
        {"skin gem x11", &Shop_Script::BUY_SKIN_11X, Pay::Gem, 12, 11, true, {"SetWeapon_10x"}, true},
        {"skin ticket", &Shop_Script::BUY_SKIN_TICKET, Pay::Ticket, 1, 1, true, {"SetWeapon"}, true},
        {"skin free", &Shop_Script::BUY_SKIN_FREE, Pay::Free, 0, 1, true, {"SetWeapon"}, false},
        {"stone gold x1", &Shop_Script::BUY_STONE_GOLD, Pay::Gold, 2001, 1, false, {"GetNum_"}, true},
        {"stone gold x11",
         &Shop_Script::BUY_STONE_GOLD_10X,
         Pay::Gold,
         2002,
         11,
         false,
         {"Set_Stone_10x_index", "Set_Stone_10x_numb"},
         true},
        {"stone gold x220",
         &Shop_Script::BUY_STONE_GOLD_220X,
         Pay::Gold,
         2003,
         220,
         false,
         {"SetStone_220x"},
         true},
        {"stone gem x1", &Shop_Script::BUY_STONE, Pay::Gem, 21, 1, false, {"GetNum_"}, true},
        {"stone gem x11",
         &Shop_Script::BUY_STONE_11X,
         Pay::Gem,
         22,
         11,
         false,
         {"Set_Stone_10x_index", "Set_Stone_10x_numb"},
         true},
        {"stone free", &Shop_Script::BUY_STONE_FREE, Pay::Free, 0, 1, false, {"GetNum_"}, true},
    };
    return cases;
}

TEST_F(ShopDraws, EachDrawPaysItsOwnPriceGrantsItsCountAndSendsItsSheet) {
    for (const DrawCase& c : draw_cases()) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // The list and the counter are cleared for each case, since all the draws run in the same
        // lobby one after another.
        cloud.saves = 0;
        hold(c.pay, c.price);
        // Taken before the draw because skins and stones pile up from case to case; only the
        // difference is compared.
        const int skins = owned_and_spares(), held_stones = stones();
        (shop().*c.op)();

        // Exactly the price: nothing of it is left.
        EXPECT_EQ(wallet().GOLD, 0);
        EXPECT_EQ(wallet().GEM, 0);
        EXPECT_EQ(core::record().Skin_Ticket, 0);
        EXPECT_EQ(owned_and_spares() - skins, c.skins ? c.count : 0);
        EXPECT_EQ(stones() - held_stones, c.skins ? 0 : c.count);
        ASSERT_EQ(sent.size(), c.messages.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].name, c.messages[i]);
            // A single stone goes as {index, count}; everything else is one entry per result.
            const std::size_t len = c.messages[i] == "GetNum_" ? 2 : std::size_t(c.count);
            // A draw of 11 stones sends two arrays, ids and counts, and both must have 11 entries.
            EXPECT_EQ(sent[i].ids.size(), len);
        }
        if (!c.skins) {
            // Stones are materials 25..29, one at a time.
            const std::vector<int>& ids = sent[0].ids;
            if (c.count == 1) {
                EXPECT_TRUE(ids[0] >= 25 && ids[0] <= 29) << ids[0];
                EXPECT_EQ(ids[1], 1);
            } else {
                for (int id : ids) EXPECT_TRUE(id >= 25 && id <= 29) << id;
            }
            if (c.count == 11) {
                // Repeated stones are not merged: each of the eleven entries stands for a single
                // stone.
                EXPECT_EQ(sent[1].ids, std::vector<int>(11, 1));
            }
        }
        // One upload per draw, however many results it has. The free skin is the one case that
        // makes none.
        EXPECT_EQ(cloud.saves, c.cloud ? 1 : 0);
        // Saved before the sheet opened.
        const core::GameData kept = saved();
        // Read back from the save, not from the wallet, so a draw that paid without saving would
        // be caught.
        EXPECT_EQ(kept.gold, 0);
        EXPECT_EQ(kept.gem, 0);
        run(0.1);
    }
}

TEST_F(ShopDraws, OneShortOfThePriceChangesNothing) {
    for (const DrawCase& c : draw_cases()) {
        // A free draw has no price to fall short of.
        if (c.pay == Pay::Free) continue;
        SCOPED_TRACE(c.name);
        sent.clear();
        cloud.saves = 0;
        // For the ticket draw this means no ticket at all: 1 - 1 = 0.
        hold(c.pay, c.price - 1);
        wallet().PlayerData_Save();
        const int skins = owned_and_spares(), held_stones = stones();
        (shop().*c.op)();
        // hold() emptied the other purses, so the sum equals the one that was filled, and a charge
        // to any of the three would show.
        EXPECT_EQ(wallet().GOLD + wallet().GEM + core::record().Skin_Ticket, c.price - 1);
        EXPECT_EQ(owned_and_spares(), skins);
        EXPECT_EQ(stones(), held_stones);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(cloud.saves, 0);
    }
}

TEST_F(ShopDraws, DuplicatesInOneDrawAreEachGranted) {
    // 220 draws from 23 skins must repeat; every repeat is a spare copy of an owned skin.
    auto& r = core::record();
    // Nothing is owned at the start, so the final state can be worked out from the drawn ids
    // alone.
    for (std::size_t i = 0; i < r.Skin_Bool.size(); ++i)
        r.Skin_Bool.at(i) = r.Skin_Book.at(i) = false, r.Skin_Have.at(i) = 0;
    hold(Pay::Gold, 1004);
    shop().BUY_SKIN_GOLD_220X();
    ASSERT_EQ(sent.size(), 1u);
    // One counter per skin id. at() throws if a draw ever gives an id of 200 or more.
    std::vector<int> drawn(200, 0);
    for (int id : sent[0].ids) drawn.at(std::size_t(id)) += 1;
    for (std::size_t id = 0; id < drawn.size(); ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(r.Skin_Bool.at(id), drawn[id] > 0);
        EXPECT_EQ(r.Skin_Book.at(id), drawn[id] > 0);
        // The first copy makes the skin owned and the rest are spares: 10 drawn leaves 9, and the
        // max keeps a skin that was never drawn at 0 instead of -1.
        EXPECT_EQ(r.Skin_Have.at(id), std::max(drawn[id] - 1, 0));
    }
}

TEST_F(ShopDraws, TicketFaceDimsOnceTheLastTicketIsUsed) {
    eng::Object& o = game->world().create("face");
    auto& label = game->world().create("label", &o).add<ui::Label>("");
    auto& widget = o.add<ui::Widget>();
    auto& face = o.add<BTN_Skin_Ticket>();
    face.Label_Number = &label;
    face.Sprite_Alpha = &widget;
    core::record().Skin_Ticket = 1;
    step();
    // The price of one ticket, with the tickets held in brackets.
    EXPECT_EQ(label.text, "1 (1)");
    EXPECT_FLOAT_EQ(widget.color.a, 1);

    shop().BUY_SKIN_TICKET();
    EXPECT_EQ(core::record().Skin_Ticket, 0);
    // Showing the face again redraws it at once, so no frame is needed before the label is read.
    o.set_active(false);
    o.set_active(true);
    EXPECT_EQ(label.text, "1 (0)");
    EXPECT_FLOAT_EQ(widget.color.a, 0.5f);
    // Forgets the first draw's message, so an empty list after the second try means that nothing
    // was opened.
    sent.clear();
    shop().BUY_SKIN_TICKET();
    EXPECT_EQ(core::record().Skin_Ticket, 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(ShopDraws, TicketsCostGemsAndMayPassTheRefillLimit) {
    Shop_Script& s = shop();
    // Four different prices, so a ticket charged at another kind's price leaves the wrong number
    // of gems.
    s.OCC_TICKET_PRICE = 5, s.DEF_TICKET_PRICE = 6, s.BOR_TICKET_PRICE = 7, s.EVE_TICKET_PRICE = 8;
    struct Case {
        int t;
        int price;
        // A pointer to the wallet's counter for this kind, which lets one loop read and write all
        // four.
        int GameScript_QVN::*field;
    };
    const Case cases[] = {{0, 5, &GameScript_QVN::OCCUPATION_TICKET},
                          {1, 6, &GameScript_QVN::DEFENSE_TICKET},
                          {2, 7, &GameScript_QVN::RAIDTICKET},
                          {3, 8, &GameScript_QVN::EVENT_TICKET}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        auto& w = wallet();
        w.*c.field = 99;  // far above any mode's maximum
        w.GEM = c.price - 1;
        s.buy_ticket(c.t);
        EXPECT_EQ(w.*c.field, 99);
        EXPECT_EQ(w.GEM, c.price - 1);
        w.GEM = c.price;
        s.buy_ticket(c.t);
        // Buying still adds one at 99, so a purchase is not cut off at the limit.
        EXPECT_EQ(w.*c.field, 100);
        EXPECT_EQ(w.GEM, 0);
        EXPECT_EQ(saved().gem, 0);
    }
    // Plenty of gems, so the purchases below can be refused only for their ticket number.
    wallet().GEM = 1000;
    const auto before = std::vector<int>{wallet().OCCUPATION_TICKET, wallet().DEFENSE_TICKET,
                                         wallet().RAIDTICKET, wallet().EVENT_TICKET};
    // One below the valid 0 to 3, one just above and one far above. Each must leave both the gems
    // and the four counters alone.
    for (int t : {-1, 4, 100}) s.buy_ticket(t);
    EXPECT_EQ(wallet().GEM, 1000);
    EXPECT_EQ((std::vector<int>{wallet().OCCUPATION_TICKET, wallet().DEFENSE_TICKET, wallet().RAIDTICKET,
                                wallet().EVENT_TICKET}),
              before);
}

// The shop as built: every price button dims while the wallet cannot pay it and brightens once it
// can, and the tickets page shows the tickets held.
TEST_F(ShopDraws, ShopPagesDimWhatCannotBePaidAndShowTheTicketsHeld) {
    core::record().playerLevel = 99;
    screen().selectbot(GameScript_UI::Shop);
    // Gathered from all the pages in advance. The loop further down then skips the buttons that
    // are not active on the page being shown.
    std::vector<Btn_Alpha_Gold*> prices;
    for (const auto& page : screen().UI_5_IN)
        for (Btn_Alpha_Gold* b : page->get_all_in_children<Btn_Alpha_Gold>(true)) prices.push_back(b);
    ASSERT_GE(prices.size(), 14u);  // nine skin and stone draws for gold or gems, four tickets, one buff

    // Poor first and rich second, so the same buttons have to go from dimmed to bright while the
    // shop stays open.
    for (const bool rich : {false, true}) {
        SCOPED_TRACE(rich ? "rich" : "broke");
        wallet().GOLD = rich ? 999'999'999 : 0;
        wallet().GEM = rich ? 999'999 : 0;
        for (std::size_t page = 0; page < screen().UI_5_IN.size(); ++page) {
            screen().SelectInven_5_in(int(page));
            // Gives the buttons on the newly selected page time to follow the wallet, which was
            // changed directly.
            run(0.5);
            for (Btn_Alpha_Gold* b : prices) {
                if (!b->object().active()) continue;
                ASSERT_TRUE(b->Sprite_Btn);
                EXPECT_FLOAT_EQ(b->Sprite_Btn->color.a, rich ? 1.f : Btn_Alpha_Gold::kDimmed)
                    << b->object().name();
            }
        }
    }

    wallet().OCCUPATION_TICKET = 7;
    run(0.1);
    ASSERT_TRUE(wallet().Label_Ticket_Occupation_inshop);
    // Compares just the count and the slash, so the text that follows the slash does not matter
    // here.
    EXPECT_EQ(wallet().Label_Ticket_Occupation_inshop->text.substr(0, 2), "7/");
}

}  // namespace
