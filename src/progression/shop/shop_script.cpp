/*
 * Turns the shop's button messages into purchases: take the price, change the wallet and the
 * player record, save, then show the outcome. Skin and stone draws share one path each, skin_draw
 * and stone_draw, and the BUY_ methods only choose currency, price, count, pool and sheet. Results
 * are granted and saved before the sheet opens, so the sheet only displays what the player already
 * has. Tickets and packages open no sheet and report through effects and messages. The wallet, the
 * rules and the record must exist before a purchase runs.
 */
#include "progression/shop/shop_script.hpp"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "battle/hero/player_hero_lobby.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/sheets/result_sheets.hpp"
#include "services/ads/ads.hpp"
#include "ui/label.hpp"
#include "ui/widget.hpp"

namespace shop {

// The first copy marks the skin as owned and seen in the book; Skin_Have counts only the copies
// after it. Three grants of an unowned id therefore leave Skin_Have two higher. An id outside the
// record throws before anything changes.
void grant_skin(core::GameData& record, int id) {
    const auto i = std::size_t(id);
    if (id < 0 || i >= record.Skin_Bool.size()) throw std::out_of_range("skin " + std::to_string(id));
    if (record.Skin_Bool.at(i)) {
        record.Skin_Have.at(i) += 1;
    } else {
        record.Skin_Bool.at(i) = true;
        record.Skin_Book.at(i) = true;
    }
}

// Cuts a gem grant down to what the int balance can still hold. With 2,147,483,000 held and 1,000
// granted, room is 647 and 647 is returned. A negative balance counts as zero, which keeps room
// within int for the cast, and a negative amount gives 0.
int gems_that_fit(int held, long long amount) {
    const long long room = (long long)INT_MAX - std::max(held, 0);
    return int(std::clamp(amount, 0LL, room));
}

// A row's position is its package number, which is also its slot in INAPP, so reordering rows
// changes what a purchase grants. Fields a row doesn't name keep their defaults from Package. The
// table is static, so the returned reference stays valid.
const Package& package(int n) {
    static const Package table[kPackages] = {
        {.gems = 220},
        {.gems = 600},
        {.gems = 2600},
        {.gems = 7500},
        {.no_ads = true},
        {.gems = 1000},
        {.gems = 6000},
        {.gems = 20000},
        {.gems = 2000, .skin_tickets = 10, .skin = 11, .popup = 0},
        {.gems = 2000, .materials = {{25, 20}, {26, 10}, {27, 7}, {28, 5}, {29, 3}}, .popup = 1},
        {.gems = 2000, .gold = 1'000'000, .popup = 2},
        {.gems = 2000, .materials = {{35, 2000}}, .popup = 3},
        {.gems = 100, .gold = 50'000, .skin = 6, .materials = {{25, 5}}, .popup = 4},
    };
    if (n < 0 || n >= kPackages) throw std::out_of_range("package " + std::to_string(n));
    return table[n];
}

}  // namespace shop

namespace {

GameScript_QVN& wallet() { return *GameScript_QVN::instance; }
DataBaseScript& rules() { return *DataBaseScript::instance; }

void hide_banner() {
    if (FullAD_Ingame::instance)
        FullAD_Ingame::instance->HideBanner();
    else
        ads::Network::of(eng::World::current()).hide_banner();
}

}  // namespace

Shop_Script::Shop_Script() {
    // The draw handlers drop the message's int; only buy_ticket and BuySuccess read theirs, as an
    // index.
    on(BUY_SKIN_GOLD_msg, [this](int) { BUY_SKIN_GOLD(); });
    on(BUY_SKIN_GOLD_10X_msg, [this](int) { BUY_SKIN_GOLD_10X(); });
    on(BUY_SKIN_GOLD_50X_msg, [this](int) { BUY_SKIN_GOLD_50X(); });
    on(BUY_SKIN_GOLD_220X_msg, [this](int) { BUY_SKIN_GOLD_220X(); });
    on(BUY_SKIN_msg, [this](int) { BUY_SKIN(); });
    on(BUY_SKIN_11X_msg, [this](int) { BUY_SKIN_11X(); });
    on(BUY_SKIN_TICKET_msg, [this](int) { BUY_SKIN_TICKET(); });
    on(BUY_SKIN_FREE_msg, [this](int) { BUY_SKIN_FREE(); });
    on(BUY_STONE_GOLD_msg, [this](int) { BUY_STONE_GOLD(); });
    on(BUY_STONE_GOLD_10X_msg, [this](int) { BUY_STONE_GOLD_10X(); });
    on(BUY_STONE_GOLD_220X_msg, [this](int) { BUY_STONE_GOLD_220X(); });
    on(BUY_STONE_msg, [this](int) { BUY_STONE(); });
    on(BUY_STONE_11X_msg, [this](int) { BUY_STONE_11X(); });
    on(BUY_STONE_FREE_msg, [this](int) { BUY_STONE_FREE(); });
    on(buy_ticket_msg, &Shop_Script::buy_ticket);
    on(BuySuccess_msg, &Shop_Script::BuySuccess);
}

void Shop_Script::awake() { instance = this; }

void Shop_Script::on_destroy() {
    // If a newer shop has already registered itself in awake, destroying the older one must not
    // clear its entry.
    if (instance.get() == this) instance.reset();
}

// ---- shared steps ----

bool Shop_Script::pay(Pay how, int price) {
    // Either takes the whole price and returns true, or changes nothing and returns false, so
    // callers can stop on false with nothing to undo.
    auto& w = wallet();
    switch (how) {
        case Pay::Gold:
            if (w.Now_Gold() < price) return false;
            w.Minus_Gold(price);
            return true;
        case Pay::Gem:
            if (w.Now_Gem() < price) return false;
            w.Minus_Gem(price);
            return true;
        // Price is not read here: a ticket draw costs one ticket whatever is passed.
        case Pay::Ticket: {
            auto& tickets = core::record().Skin_Ticket;
            if (tickets <= 0) return false;
            tickets -= 1;
            return true;
        }
        case Pay::Free:
            return true;
    }
    return false;
}

eng::Object& Shop_Script::Make_Sheet(const eng::Template& sheet) {
    // With no template set, callers still get an object to send to, so a draw without a sheet runs
    // through to its last steps.
    if (!sheet) {
        auto& stand_in = world().create("sheet");
        stand_in.destroy();
        return stand_in;
    }
    return sheets::open(sheet);
}

void Shop_Script::Refresh_Hero() {
    if (!Player_Hero_Lobby::instance) return;
    Player_Hero_Lobby::instance->SetPlayerData();
    Player_Hero_Lobby::instance->Ult_Setting();
}

void Shop_Script::Close_Panel() {
    if (GameScript_UI::instance) GameScript_UI::instance->toclose();
}

void Shop_Script::Save_Cloud() { DataManager::Instance().SaveData_Cloud(); }

// ---- skin draws ----

std::vector<int> Shop_Script::draw_skins(Pay how, int price, int count, int pool) {
    // An empty list tells skin_draw that payment was refused; a paid draw returns count ids.
    if (!pay(how, price)) return {};
    auto& record = core::record();
    std::vector<int> ids;
    ids.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int id = rules().Get_Skin_Draw_End(pool);
        // Granting inside the loop lets a skin drawn twice in one batch count as new first and as
        // a spare the second time.
        shop::grant_skin(record, id);
        ids.push_back(id);
    }
    // One save after the loop stores the payment and all the grants together.
    wallet().PlayerData_Save();
    Close_Panel();
    return ids;
}

void Shop_Script::skin_draw(Pay how, int price, int count, int pool, const eng::Template& sheet) {
    const std::vector<int> ids = draw_skins(how, price, count, pool);
    if (ids.empty()) return;
    eng::Object& shown = Make_Sheet(sheet);
    // The count alone selects the message, so it has to suit the template passed in: 11 skins go
    // out as SetWeapon_10x, and any count other than 1, 11 or 55 goes to the summary.
    if (count == 1)
        shown.send(msg::SetWeapon, ids.front());
    else if (count == 11)
        shown.send(msg::SetWeapon_10x, ids);
    else if (count == 55)
        shown.send(msg::SetWeapon_50x, ids);
    else
        shown.send(msg::SetWeapon_220x, ids);
    Refresh_Hero();
    // A free draw has already been saved through the wallet and skips the cloud save.
    if (how != Pay::Free) Save_Cloud();
}

void Shop_Script::BUY_SKIN_GOLD() { skin_draw(Pay::Gold, SKIN_PRICE_GOLD, 1, kPoolGold, OB_SKIN_BUY); }
// The 10X and 50X draws deal 11 and 55 skins, each at a price of its own.
void Shop_Script::BUY_SKIN_GOLD_10X() {
    skin_draw(Pay::Gold, SKIN_PRICE_GOLD_11X, 11, kPoolGold, OB_SKIN_BUY_10X);
}
void Shop_Script::BUY_SKIN_GOLD_50X() {
    skin_draw(Pay::Gold, SKIN_PRICE_GOLD_55X, 55, kPoolGold, OB_SKIN_BUY_50X);
}
void Shop_Script::BUY_SKIN_GOLD_220X() {
    skin_draw(Pay::Gold, SKIN_PRICE_GOLD_220X, 220, kPoolGold, OB_SKIN_BUY_220X);
}
void Shop_Script::BUY_SKIN() { skin_draw(Pay::Gem, SKIN_PRICE, 1, kPoolGem, OB_SKIN_BUY); }
void Shop_Script::BUY_SKIN_11X() { skin_draw(Pay::Gem, SKIN_PRICE_11X, 11, kPoolGem, OB_SKIN_BUY_10X); }
// Tickets draw from the gem pool, while the free draw below uses the gold pool.
void Shop_Script::BUY_SKIN_TICKET() { skin_draw(Pay::Ticket, 1, 1, kPoolGem, OB_SKIN_BUY); }
void Shop_Script::BUY_SKIN_FREE() { skin_draw(Pay::Free, 0, 1, kPoolGold, OB_SKIN_BUY); }

// ---- stone draws ----

void Shop_Script::stone_draw(Pay how, int price, int count, int pool, const eng::Template& sheet) {
    if (!pay(how, price)) return;
    auto& w = wallet();
    std::vector<int> indexes, counts;
    for (int i = 0; i < count; ++i) {
        const auto [index, n] = rules().Get_Stone_Draw_End(pool);
        // One draw can yield several pieces of a material, so the amount is kept beside the index
        // for the sheet.
        w.Plus_Material(index, n);
        indexes.push_back(index);
        counts.push_back(n);
    }
    w.PlayerData_Save();
    Close_Panel();
    eng::Object& shown = Make_Sheet(sheet);
    if (count == 1) {
        shown.send(msg::GetNum_Ids, std::vector<int>{indexes.front(), counts.front()});
    } else if (count == 11) {
        // The ids must go first: the sheet fills its cards when the counts arrive.
        shown.send(msg::Set_Stone_10x_index, indexes);
        shown.send(msg::Set_Stone_10x_numb, counts);
    } else {
        // The summary receives no amounts, so a draw that gave several pieces is still one entry
        // to it.
        shown.send(msg::SetStone_220x, indexes);
    }
    Save_Cloud();
}

void Shop_Script::BUY_STONE_GOLD() { stone_draw(Pay::Gold, STONE_PRICE_GOLD, 1, kPoolGold, OB_STONE_BUY); }
void Shop_Script::BUY_STONE_GOLD_10X() {
    stone_draw(Pay::Gold, STONE_PRICE_GOLD_11X, 11, kPoolGold, OB_STONE_BUY_10X);
}
void Shop_Script::BUY_STONE_GOLD_220X() {
    stone_draw(Pay::Gold, STONE_PRICE_GOLD_220X, 220, kPoolGold, OB_STONE_BUY_220X);
}
void Shop_Script::BUY_STONE() { stone_draw(Pay::Gem, STONE_PRICE, 1, kPoolGem, OB_STONE_BUY); }
void Shop_Script::BUY_STONE_11X() { stone_draw(Pay::Gem, STONE_PRICE_11X, 11, kPoolGem, OB_STONE_BUY_10X); }
void Shop_Script::BUY_STONE_FREE() { stone_draw(Pay::Free, 0, 1, kPoolGold, OB_STONE_BUY); }

// ---- tickets ----

void Shop_Script::buy_ticket(int t_index_) {
    // Guards both arrays below, which must keep the same order: index 2 pays BOR_TICKET_PRICE and
    // raises RAIDTICKET.
    if (t_index_ < 0 || t_index_ > 3) return;
    const int prices[4] = {OCC_TICKET_PRICE, DEF_TICKET_PRICE, BOR_TICKET_PRICE, EVE_TICKET_PRICE};
    const int price = prices[t_index_];
    auto& w = wallet();
    if (w.Now_Gem() < price) return;
    w.Minus_Gem(price);
    int* const tickets[4] = {&w.OCCUPATION_TICKET, &w.DEFENSE_TICKET, &w.RAIDTICKET, &w.EVENT_TICKET};
    *tickets[t_index_] += 1;
    w.PlayerData_Save();
    w.SetUI_Tickets();
    if (UIEF_W_Script::instance) UIEF_W_Script::instance->Make_UI_Effect(1);
    if (EffectManager::instance) EffectManager::instance->AudioPlay_Success(0);
}

// ---- packages and single skins ----

void Shop_Script::BuySuccess(int itemnum) {
    // No price is taken here; the call itself stands for a completed purchase. Unknown numbers are
    // ignored before package() could throw.
    if (itemnum < 0 || itemnum >= shop::kPackages) return;
    const shop::Package& p = shop::package(itemnum);
    auto& w = wallet();
    auto& record = core::record();
    EffectManager* fx = EffectManager::instance.get();

    record.Skin_Ticket += p.skin_tickets;
    // Zero means no skin, so a package cannot grant skin id 0.
    if (p.skin) shop::grant_skin(record, p.skin);
    for (const auto& [index, count] : p.materials) w.Plus_Material(index, count);
    if (p.gold) w.GetGold(p.gold);
    // Without an effect manager only the messages and the sound are lost; the grants go ahead.
    if (fx) {
        // One message per purchase: the ad notice wins, then the package's own popup, and the
        // plain gem message is left for the rest.
        if (p.no_ads) {
            const auto& tables = *DataTableManager::Instance;
            fx->SystemMessage(tables.GetLanguageData(text::ui::kAdsRemoved) + " " +
                                  tables.GetLanguageData(text::ui::kThanksForSupport),
                              EffectManager::kMessageReceived);
        } else if (p.popup >= 0) {
            fx->SystemMessage_Package(p.popup);
        } else {
            fx->SystemMessage_Gem(std::to_string(p.gems), EffectManager::kRewardGem);
        }
    }
    w.GetGem(shop::gems_that_fit(w.Now_Gem(), p.gems));
    record.INAPP.at(std::size_t(itemnum)) += 1;
    if (fx) fx->AudioPlay(1);
    // The counter was raised just above, so buying the no-ads package hides the banner at once,
    // and later purchases hide it again.
    if (record.INAPP.at(shop::kNoAdsPackage) > 0) hide_banner();
    w.PlayerData_Save();
    Close_Panel();
}

void Shop_Script::Get_Skin(int numb_) {
    // Grants without payment, and a bad id throws before any message or save.
    shop::grant_skin(core::record(), numb_);
    if (EffectManager* fx = EffectManager::instance.get()) {
        fx->SystemMessage("GET SKIN", EffectManager::kMessageReceived);
        fx->AudioPlay(1);
    }
    wallet().PlayerData_Save();
    Close_Panel();
}

// ---- the ticket-draw button ----

void BTN_Skin_Ticket::start() {
    FirstRun = true;
    SetUI();
}

void BTN_Skin_Ticket::on_enable() {
    // Enabling before start has run does nothing, since start draws the label itself; later
    // enables pick up a ticket count that changed meanwhile.
    if (FirstRun) SetUI();
}

void BTN_Skin_Ticket::SetUI() {
    const int held = core::record().Skin_Ticket;
    // The draw's cost, then the tickets held: with three held it reads "1 (3)".
    if (Label_Number) Label_Number->text = "1 (" + std::to_string(held) + ")";
    // Dimming is only a look; the refusal at zero tickets comes from pay.
    if (Sprite_Alpha) Sprite_Alpha->color.a = held <= 0 ? 0.5f : 1.0f;
}
