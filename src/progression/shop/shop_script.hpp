#pragma once
// The shop's controller: skin and stone draws for gold, gems, skin tickets or free, battle-mode
// tickets for gems, package grants, single skins, and the results of skin mixing. One instance lives
// in the lobby scene; its buttons target its object with the operation's name:
//
//   auto& b = button.add<BTN_MSG_INT>();
//   b.functionName = std::string(Shop_Script::BUY_SKIN_GOLD_10X_msg.name);
//   b.target = Shop_Script::instance->object().ref();
//
// Every paid draw checks its price first and stops silently when the wallet is short; then it
// pays, rolls through DataBaseScript, grants, saves, closes the open panel and hands the results to
// a copy of its sheet template by message. Prices and templates are scene values.
#include <array>
#include <vector>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace core {
struct GameData;
}

namespace shop {

// The skin grant that draws, mixes, packages and coupons share: an owned skin gains one spare copy
// (Skin_Have), a new one is owned and collected in the book. Throws for an id outside 0..199.
void grant_skin(core::GameData& record, int id);

// How many of `amount` gems fit beside `held` without passing the int range: gems stop there
// rather than wrap.
int gems_that_fit(int held, long long amount);

// What a package holds; n is 0..12. gems are added last.
struct Package {
    int gems = 0;
    int gold = 0;
    int skin_tickets = 0;
    int skin = 0;                               // 0 none
    std::vector<std::array<int, 2>> materials;  // {index, count}
    int popup = -1;                             // package popup number, -1 none
    bool no_ads = false;                        // the no-ads package: a localized message
};
inline constexpr int kPackages = 13;
inline constexpr int kNoAdsPackage = 4;
// Throws std::out_of_range outside 0..12.
const Package& package(int n);

// The battle-mode tickets in buy_ticket's order.
enum class Ticket { Occupation = 0, Defense = 1, Raid = 2, Event = 3 };

}  // namespace shop

class Shop_Script : public eng::Component {
  public:
    inline static eng::Ref<Shop_Script> instance;  // set when it wakes

    // Draw pools of DataBaseScript: 0 gold and free draws, 1 gems and tickets.
    static constexpr int kPoolGold = 0, kPoolGem = 1;

    // Prices, scene values (the lobby sets them from its tuning table).
    int SKIN_PRICE = 0, SKIN_PRICE_11X = 0;
    int SKIN_PRICE_GOLD = 0, SKIN_PRICE_GOLD_11X = 0, SKIN_PRICE_GOLD_55X = 0, SKIN_PRICE_GOLD_220X = 0;
    int STONE_PRICE = 0, STONE_PRICE_11X = 0;
    int STONE_PRICE_GOLD = 0, STONE_PRICE_GOLD_11X = 0, STONE_PRICE_GOLD_220X = 0;
    int OCC_TICKET_PRICE = 0, DEF_TICKET_PRICE = 0, BOR_TICKET_PRICE = 0, EVE_TICKET_PRICE = 0;

    // Result sheets of the draws.
    eng::Template OB_SKIN_BUY, OB_SKIN_BUY_10X, OB_SKIN_BUY_50X, OB_SKIN_BUY_220X;
    eng::Template OB_STONE_BUY, OB_STONE_BUY_10X, OB_STONE_BUY_220X;
    // Result sheets of the mixes.
    eng::Template OB_SKIN_MIX, OB_SKIN_MIX_SUCCESS, OB_SKIN_MIX_5X, OB_SKIN_MIX_11X, OB_SKIN_MIX_55X,
        OB_SKIN_MIX_55X_FAST;

    // Video rewards are granted without a video (the buffs read it).
    bool OfflineMode = false;

    // Button names. Buttons send one int; the draws ignore it.
    static constexpr eng::Message<int> BUY_SKIN_GOLD_msg{"BUY_SKIN_GOLD"},
        BUY_SKIN_GOLD_10X_msg{"BUY_SKIN_GOLD_10X"}, BUY_SKIN_GOLD_50X_msg{"BUY_SKIN_GOLD_50X"},
        BUY_SKIN_GOLD_220X_msg{"BUY_SKIN_GOLD_220X"}, BUY_SKIN_msg{"BUY_SKIN"},
        BUY_SKIN_11X_msg{"BUY_SKIN_11X"}, BUY_SKIN_TICKET_msg{"BUY_SKIN_TICKET"},
        BUY_SKIN_FREE_msg{"BUY_SKIN_FREE"}, BUY_STONE_GOLD_msg{"BUY_STONE_GOLD"},
        BUY_STONE_GOLD_10X_msg{"BUY_STONE_GOLD_10X"}, BUY_STONE_GOLD_220X_msg{"BUY_STONE_GOLD_220X"},
        BUY_STONE_msg{"BUY_STONE"}, BUY_STONE_11X_msg{"BUY_STONE_11X"}, BUY_STONE_FREE_msg{"BUY_STONE_FREE"},
        buy_ticket_msg{"buy_ticket"}, BuySuccess_msg{"BuySuccess"};

    Shop_Script();
    void awake() override;
    void on_destroy() override;

    // The fourteen draws.
    void BUY_SKIN_GOLD();
    void BUY_SKIN_GOLD_10X();   // 11 skins
    void BUY_SKIN_GOLD_50X();   // 55 skins
    void BUY_SKIN_GOLD_220X();  // 220 skins
    void BUY_SKIN();
    void BUY_SKIN_11X();
    void BUY_SKIN_TICKET();
    void BUY_SKIN_FREE();  // saved locally only
    void BUY_STONE_GOLD();
    void BUY_STONE_GOLD_10X();  // 11 stones
    void BUY_STONE_GOLD_220X();
    void BUY_STONE();
    void BUY_STONE_11X();
    void BUY_STONE_FREE();

    // One battle-mode ticket for gems, t 0..3 as shop::Ticket; no upper limit. Other t buy nothing.
    void buy_ticket(int t_index_);

    // Grants package itemnum (0..12) with its message, counts it in INAPP, hides the banner once the
    // no-ads package is held, saves and closes the open panel. Other numbers change nothing.
    void BuySuccess(int itemnum);
    // Grants skin numb_ (any id the record holds, 0..199) with "GET SKIN", saves, closes the panel.
    void Get_Skin(int numb_);

    // Mix results, defined with the skin screen's mixing (shop_mix.cpp).
    void BUY_SKIN_MIX(int STAR_NUMB_, int SUCCESS_);
    void BUY_SKIN_MIX_5X(int STAR_NUMB_);
    void BUY_SKIN_MIX_11X(int STAR_NUMB_);
    void BUY_SKIN_MIX_55X(int STAR_NUMB_);

    // Shared steps of the draws and mixes.
    // A copy of a sheet template over the lobby (under the effect manager's popup parent); an empty
    // template gives an empty stand-in so that callers can always message it.
    eng::Object& Make_Sheet(const eng::Template& sheet);
    // The hero takes the new skins and skills: SetPlayerData, then Ult_Setting.
    static void Refresh_Hero();
    // Closes the open panel with its click, when the screen stands.
    static void Close_Panel();
    // The cloud copy, while signed in.
    static void Save_Cloud();

  private:
    enum class Pay { Gold, Gem, Ticket, Free };
    // Takes the price; false (and nothing taken) when the wallet is short.
    static bool pay(Pay how, int price);
    std::vector<int> draw_skins(Pay how, int price, int count, int pool);
    void skin_draw(Pay how, int price, int count, int pool, const eng::Template& sheet);
    void stone_draw(Pay how, int price, int count, int pool, const eng::Template& sheet);
};

namespace ui {
class Label;
class Widget;
}  // namespace ui

// The ticket-draw button's face: "1 (" + the skin tickets held + ")", dimmed to half while none are
// held. Redraws when it first starts and each time it is shown again.
class BTN_Skin_Ticket : public eng::Component {
  public:
    eng::Ref<ui::Label> Label_Number;
    eng::Ref<ui::Widget> Sprite_Alpha;
    bool FirstRun = false;
    void start() override;
    void on_enable() override;
    void SetUI();
};
