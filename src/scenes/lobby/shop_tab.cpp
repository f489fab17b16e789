/*
 * Builds the lobby's shop: its pages, the controller behind their buttons, the package popups and
 * the coupon entry. register_shop_tab only sets two hooks; the work starts when build_shop_tab
 * gets the tab's body. It makes the Shop_Script first, because the pages read their prices from it
 * and aim their buttons at its object. Draw and ticket clicks reach the shop as messages, while
 * package cells go to Package_Offer, which leads to the coupon entry or a direct grant. The sheet
 * templates have to be registered beforehand, as make_shop reads them.
 */
#include "scenes/lobby/shop_tab.hpp"

#include <array>
#include <string>

#include "core/record/data_manager.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "progression/popups/result_popups.hpp"
#include "progression/sheets/result_sheets.hpp"
#include "progression/shop/shop_script.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/buff_page.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/paper_page.hpp"
#include "services/coupons/coupons.hpp"
#include "ui/canvas.hpp"
#include "ui/layout.hpp"

namespace scenes::lobby {
namespace {

using UI = GameScript_UI;
using ui::AnchorX;
using ui::AnchorY;
using Vec2 = eng::Vec2;

// Prices.
constexpr int kSkinGem = 80, kSkinGem11 = 800;
// Eleven draws cost as much as ten single ones, and the larger counts follow: 55 skins cost 50 x
// 30,000 = 1,500,000 and 220 cost 200 x 30,000 = 6,000,000. The sums are written out, so a new
// single price means changing the others by hand.
constexpr int kSkinGold = 30'000, kSkinGold11 = 300'000, kSkinGold55 = 1'500'000, kSkinGold220 = 6'000'000;
constexpr int kStoneGem = 30, kStoneGem11 = 300;
constexpr int kStoneGold = 8'000, kStoneGold11 = 80'000, kStoneGold220 = 1'600'000;
// The position is the ticket's number. make_shop spreads the four over named fields;
// build_ticket_page lines them up again in the same order and sends the position with the buy
// message.
constexpr std::array<int, 4> kTicketGems{20, 30, 40, 30};  // occupation, defense, raid, event

// The shop's pages, in the order of its sub-tabs.
enum Page { SkinPage = 0, StonePage = 1, PaperPage = 2, RewardPage = 3, TicketPage = 4, PackagePage = 5 };

constexpr Vec2 kCard{576, 420};
constexpr Vec2 kDrawButton{200, 60};
constexpr Vec2 kPackageCell{208, 180};
constexpr float kCouponStrip = 66;  // the coupon line below the packages
constexpr Vec2 kOffer{760, 580};
constexpr Vec2 kEntry{700, 400};
// Higher than kPopupCanvasOrder as well, since the coupon entry can be opened from the package
// offer.
constexpr int kEntryCanvasOrder = 95;  // over the lobby's popups
constexpr int kPopupCanvasOrder = 90;  // as the lobby's result popups
constexpr Vec2 kPackagePopup{640, 560};
constexpr int kFirstPopupPackage = 8;  // package popup p tells of package 8 + p
constexpr float kDimRecheck = 0.25f;   // seconds between a price button's looks at the wallet

std::string words(int id) { return DataTableManager::Instance->GetLanguageData(id); }

// Climbs to the nearest object named Root, or to the topmost one when there is none, and looks for
// the screen from there. Gives null when the object or its component is missing, which
// build_shop_tab turns into an exception.
UI* screen_of(eng::Object& body) {
    eng::Object* root = &body;
    while (root->parent() && root->name() != "Root") root = root->parent();
    eng::Object* screen = root->find("GameScript_UI");
    return screen ? screen->get<UI>() : nullptr;
}

// Takes the first wallet found under the world's roots. Null is a valid answer: the ticket page is
// then built without linking its labels.
GameScript_QVN* wallet_in(eng::World& world) {
    for (eng::Object* r : world.roots())
        if (auto* q = r->get_in_children<GameScript_QVN>(true)) return q;
    return nullptr;
}

ui::Label& left_text(eng::Object& parent, std::string s, float size, eng::Color c, Vec2 box) {
    ui::Label& l = kit::text(parent, std::move(s), size, c, box);
    l.align = ui::HAlign::Left;
    l.shrink_to_fit = true;
    return l;
}

// A price the wallet cannot pay dims its button; the click still reaches the shop, which stops
// silently. The wallet is watched while the page shows, so a draw's payment dims the rest at once.
ui::Button& dim_when_short(ui::Button& b, kit::Currency currency, long long price) {
    // The price goes in a second time here, next to the one shown on the button, so callers must
    // pass the same currency and amount to both.
    auto& alpha = b.object().add<Btn_Alpha_Gold>();
    alpha.TSA = currency == kit::Currency::Gem ? Btn_Alpha_Gold::Type_State_ALPHA::GEM
                                               : Btn_Alpha_Gold::Type_State_ALPHA::GOLD;
    // A double holds whole numbers exactly up to 2^53, far above these prices, so the comparison
    // value loses nothing.
    alpha.Value_Need = double(price);
    alpha.Sprite_Btn = b.object().get<ui::Image>();
    alpha.Time_Repeat = kDimRecheck;
    return b;
}

// A card of draws: an inner panel with a title, the picture below it with a line of words beside
// it, and the draw buttons in two columns along the bottom.
eng::Object& draw_card(eng::Object& page, int title, int note, const std::string& picture, AnchorX side) {
    // side serves as the anchor and also picks the sign of the margin, so both cards keep 8 from
    // their own edge of the page.
    ui::Image& back = kit::panel(page, kCard, kit::PanelKind::Inner);
    eng::Object& card = back.object();
    ui::anchor(card, side, AnchorY::Middle, {side == AnchorX::Left ? 8.0f : -8.0f, 0});
    ui::Label& t = left_text(card, words(title), kit::look::kTitle, kit::look::title, {kCard.x - 48, 40});
    ui::anchor(t.object(), AnchorX::Left, AnchorY::Top, {24, -14});
    ui::Image& cell = kit::icon(card, "ui_cell", {108, 108});
    ui::anchor(cell.object(), AnchorX::Left, AnchorY::Top, {24, -62});
    ui::Image& pic = kit::icon(cell.object(), picture, {88, 88});
    pic.preserve_aspect = true;
    // The words start at 150, past the picture cell that ends at 24 + 108 = 132, and their width
    // of 576 - 190 = 386 leaves 40 free on the right.
    ui::Label& n = kit::text(card, words(note), kit::look::kBody, kit::look::soft, {kCard.x - 190, 100});
    n.align = ui::HAlign::Left;
    n.wrap = true;
    n.shrink_to_fit = true;
    ui::anchor(n.object(), AnchorX::Left, AnchorY::Top, {150, -66});
    return card;
}

// The buttons of a card, two to a row along its bottom, `lift` above it.
eng::Object& draw_grid(eng::Object& card, float lift = 18) {
    // Each cell is 240 by 94, the button plus room for its caption above. Two columns with the gap
    // take 492 of the 544 width. The height of 194 is fixed for two rows, even when a card has a
    // single row of buttons.
    eng::Object& g = kit::grid(card, {kDrawButton.x + 40, kDrawButton.y + 34}, 2, {12, 6});
    g.need<ui::Widget>().size = {kCard.x - 32, 2 * (kDrawButton.y + 34) + 6};
    ui::anchor(g, AnchorX::Center, AnchorY::Bottom, {0, lift});
    return g;
}

// One draw: its count above a price button bound to the shop.
ui::Button& draw_button(eng::Object& grid, int caption, kit::Currency currency, int price,
                        const eng::Message<int>& handler, eng::Object& shop) {
    eng::Object& cell = kit::column(grid, 4, kDrawButton.x + 20);
    left_text(cell, words(caption), kit::look::kSmall, kit::look::gold, {kDrawButton.x, 26}).align =
        ui::HAlign::Center;
    // One price and one currency feed the button's face and its dimming, so the two cannot
    // disagree. The shop is the target, and the handler alone tells it which draw is meant; the
    // argument is 0.
    ui::Button& b = kit::price_button(cell, currency, price, kit::Style::Green, handler, 0, kDrawButton);
    b.target = shop.ref();
    return dim_when_short(b, currency, price);
}

// ---- the skin and stone pages ----

void build_skin_page(eng::Object& page, Shop_Script& shop, UI& s) {
    // Prices come from the shop's fields and not from the constants above, so make_shop must have
    // set them before this page is built.
    eng::Object& gem =
        draw_card(page, text::ui::kGemDraws, text::ui::kBetterOdds, "c_question", AnchorX::Left);
    eng::Object& g1 = draw_grid(gem);
    draw_button(g1, text::ui::kDrawX1, kit::Currency::Gem, shop.SKIN_PRICE, Shop_Script::BUY_SKIN_msg,
                shop.object());
    draw_button(g1, text::ui::kDrawX11, kit::Currency::Gem, shop.SKIN_PRICE_11X,
                Shop_Script::BUY_SKIN_11X_msg, shop.object());

    // The ticket draw shows while tickets are held (the screen's red-dot refresh).
    eng::Object& ticket = kit::column(g1, 4, kDrawButton.x + 20);
    ticket.set_name("TicketDraw");
    left_text(ticket, words(text::ui::kUseTicket), kit::look::kSmall, kit::look::gold, {kDrawButton.x, 26})
        .align = ui::HAlign::Center;
    ui::Button& tb =
        kit::button(ticket, "", kit::Style::Blue, Shop_Script::BUY_SKIN_TICKET_msg, 0, kDrawButton);
    tb.target = shop.object().ref();
    // The button's own caption is hidden because the row below, an icon with the number held,
    // takes its place.
    kit::caption(tb).object().set_active(false);
    eng::Object& face = kit::row(tb.object(), 8, 44);
    kit::icon(face, "ui_icon_ticket", {36, 36});
    ui::Label& held = kit::text(face, "1 (0)", kit::look::kBody, kit::look::text, {110, 36});
    // The component gets the label for the number and the button's widget. The text set above is a
    // placeholder.
    auto& faceof = tb.object().add<BTN_Skin_Ticket>();
    faceof.Label_Number = &held;
    faceof.Sprite_Alpha = tb.object().get<ui::Widget>();
    // The whole column is handed over, not just the button, so the words above it show and hide
    // together with it.
    s.BTN_SKIN_BUY_TICKET = ticket.ref();

    eng::Object& gold =
        draw_card(page, text::ui::kGoldDraws, text::ui::kSkinDrawInfo, "c_question", AnchorX::Right);
    eng::Object& g2 = draw_grid(gold);
    draw_button(g2, text::ui::kDrawX1, kit::Currency::Gold, shop.SKIN_PRICE_GOLD,
                Shop_Script::BUY_SKIN_GOLD_msg, shop.object());
    draw_button(g2, text::ui::kDrawX11, kit::Currency::Gold, shop.SKIN_PRICE_GOLD_11X,
                Shop_Script::BUY_SKIN_GOLD_10X_msg, shop.object());
    draw_button(g2, text::ui::kDrawX55, kit::Currency::Gold, shop.SKIN_PRICE_GOLD_55X,
                Shop_Script::BUY_SKIN_GOLD_50X_msg, shop.object());
    draw_button(g2, text::ui::kDrawX220, kit::Currency::Gold, shop.SKIN_PRICE_GOLD_220X,
                Shop_Script::BUY_SKIN_GOLD_220X_msg, shop.object());
}

// The five upgrade stones held, redrawn whenever the page shows and as draws land.
class Stones_Held : public eng::Component {
  public:
    // Entry g belongs to material 25 + g, the same order as the icons in build_stone_page.
    std::array<eng::Ref<ui::Label>, 5> counts;
    void on_enable() override { redraw(); }
    void update() override {
        // Reading the wallet every fifteenth frame, about four times a second at 60 frames, is
        // enough for draws to show up soon without rebuilding five texts each frame.
        if (++frames_ % 15 == 0) redraw();
    }
    // Does nothing while there is no wallet, which leaves the labels as they were. Each label is
    // checked because build_stone_page adds the component first and fills in the labels after it.
    void redraw() {
        auto* w = GameScript_QVN::instance.get();
        if (!w) return;
        for (int g = 0; g < 5; ++g)
            if (counts[std::size_t(g)])
                counts[std::size_t(g)]->text = kit::amount_text(w->Now_Material(25 + g));
    }

  private:
    int frames_ = 0;
};

void build_stone_page(eng::Object& page, Shop_Script& shop) {
    eng::Object& gem = draw_card(page, text::ui::kGemDraws, text::ui::kBetterOdds, "m_29", AnchorX::Left);
    // Lifted by 90 so that the buttons clear the row of stones held, which takes the space from 18
    // to 74 above the card's bottom edge.
    eng::Object& g1 = draw_grid(gem, 90);
    draw_button(g1, text::ui::kDrawX1, kit::Currency::Gem, shop.STONE_PRICE, Shop_Script::BUY_STONE_msg,
                shop.object());
    draw_button(g1, text::ui::kDrawX11, kit::Currency::Gem, shop.STONE_PRICE_11X,
                Shop_Script::BUY_STONE_11X_msg, shop.object());

    // What the draws have given so far, under the gem draws.
    eng::Object& held = kit::row(gem, 4, 56);
    held.set_name("StonesHeld");
    ui::anchor(held, AnchorX::Center, AnchorY::Bottom, {0, 18});
    auto& h = held.add<Stones_Held>();
    for (int g = 0; g < 5; ++g) {
        kit::icon(held, "m_" + std::to_string(25 + g), {40, 40});
        ui::Label& n = left_text(held, "0", kit::look::kSmall, kit::look::text, {64, 30});
        h.counts[std::size_t(g)] = &n;
    }

    eng::Object& gold =
        draw_card(page, text::ui::kGoldDraws, text::ui::kStoneDrawInfo, "m_27", AnchorX::Right);
    eng::Object& g2 = draw_grid(gold);
    draw_button(g2, text::ui::kDrawX1, kit::Currency::Gold, shop.STONE_PRICE_GOLD,
                Shop_Script::BUY_STONE_GOLD_msg, shop.object());
    draw_button(g2, text::ui::kDrawX11, kit::Currency::Gold, shop.STONE_PRICE_GOLD_11X,
                Shop_Script::BUY_STONE_GOLD_10X_msg, shop.object());
    draw_button(g2, text::ui::kDrawX220, kit::Currency::Gold, shop.STONE_PRICE_GOLD_220X,
                Shop_Script::BUY_STONE_GOLD_220X_msg, shop.object());
}

// ---- tickets ----

void build_ticket_page(eng::Object& page, Shop_Script& shop, GameScript_QVN* wallet) {
    const Vec2 size = page.need<ui::Widget>().size;
    ui::Label& note =
        kit::text(page, words(text::ui::kTicketInfo), kit::look::kSmall, kit::look::soft, {size.x - 40, 28});
    ui::anchor(note.object(), AnchorX::Center, AnchorY::Bottom, {0, 6});
    eng::Object& rows = kit::column(page, 10, size.x - 40);
    ui::anchor(rows, AnchorX::Center, AnchorY::Top, {0, -6});
    static constexpr const char* kIcons[4] = {"ticket_hunting", "ticket_defense", "ticket_raid",
                                              "ticket_event"};
    static constexpr int kNames[4] = {text::ui::kTicketHunting, text::ui::kTicketDefense,
                                      text::ui::kTicketRaid, text::ui::kTicketEvent};
    // Icons, names, prices and labels are parallel lists indexed by t. A change of order has to be
    // made in all of them and in the number the shop gets.
    const std::array<int, 4> prices{shop.OCC_TICKET_PRICE, shop.DEF_TICKET_PRICE, shop.BOR_TICKET_PRICE,
                                    shop.EVE_TICKET_PRICE};
    // Pointers to members, so that the loop can fill four differently named fields of the wallet.
    const std::array<eng::Ref<ui::Label> GameScript_QVN::*, 4> labels{
        &GameScript_QVN::Label_Ticket_Occupation_inshop, &GameScript_QVN::Label_Ticket_Defense_inshop,
        &GameScript_QVN::Label_Ticket_Boss_inshop, &GameScript_QVN::Label_Ticket_Event_inshop};
    const float width = size.x - 40;
    for (int t = 0; t < 4; ++t) {
        ui::Image& back = kit::panel(rows, {width, 76}, kit::PanelKind::Inner);
        eng::Object& r = back.object();
        r.set_name("Ticket_" + std::to_string(t));
        kit::icon(r, kIcons[t], {52, 52}).object().set_local_position({-width / 2 + 44, 0});
        ui::Label& name = left_text(r, words(kNames[t]), kit::look::kBody, kit::look::title, {360, 34});
        ui::anchor(name.object(), AnchorX::Left, AnchorY::Middle, {88, 0});
        ui::Label& held_name =
            left_text(r, words(text::ui::kHeld), kit::look::kSmall, kit::look::soft, {80, 28});
        ui::anchor(held_name.object(), AnchorX::Left, AnchorY::Middle, {470, 0});
        ui::Label& held = left_text(r, "0/0", kit::look::kBody, kit::look::gold, {140, 34});
        ui::anchor(held.object(), AnchorX::Left, AnchorY::Middle, {556, 0});
        // Gives the wallet the label that shows this ticket. With no wallet the label is not
        // linked and keeps its 0/0.
        if (wallet) wallet->*labels[std::size_t(t)] = held;
        // The argument t tells the shop which ticket to sell, as all four rows share one message.
        ui::Button& buy = kit::price_button(r, kit::Currency::Gem, prices[std::size_t(t)], kit::Style::Green,
                                            Shop_Script::buy_ticket_msg, t, kDrawButton);
        buy.target = shop.object().ref();
        dim_when_short(buy, kit::Currency::Gem, prices[std::size_t(t)]);
        ui::anchor(buy.object(), AnchorX::Right, AnchorY::Middle, {-14, 0});
    }
}

// ---- packages ----

std::string package_icon(int n) {
    // The first match wins, so a package with both a skin and gold shows the skin, and one with
    // several materials shows the first. What is left gets the gem for packages 0, 1, 2 and 4 and
    // the chest for the others.
    const shop::Package& p = shop::package(n);
    if (p.no_ads) return "ui_close";
    if (p.skin) return "c_" + std::to_string(p.skin);
    if (!p.materials.empty()) return "m_" + std::to_string(p.materials.front()[0]);
    if (p.gold) return "coin";
    return n >= 3 && n != 4 ? "chest" : "gem";
}

// One line of an offer's contents: a picture and what it gives.
void content_line(eng::Object& list, const std::string& icon, const std::string& what) {
    eng::Object& r = kit::row(list, 12, 44);
    ui::Image& i = kit::icon(r, icon, {40, 40});
    i.preserve_aspect = true;
    left_text(r, what, kit::look::kBody, kit::look::text, {360, 34});
}

std::string skin_name(int id);

// Adds one line for each thing the package holds; amounts of zero add none. It only appends, so a
// list used again has to be emptied first. The offer and the popup share it and therefore list the
// same contents in the same order.
void fill_contents(eng::Object& list, int n) {
    const shop::Package& p = shop::package(n);
    const auto& tables = *DataTableManager::Instance;
    if (p.gems) content_line(list, "gem", kit::amount_text(p.gems));
    if (p.gold) content_line(list, "coin", kit::amount_text(p.gold));
    if (p.skin_tickets)
        content_line(list, "ui_icon_ticket",
                     words(text::ui::kSkinTickets) + " x" + std::to_string(p.skin_tickets));
    if (p.skin) content_line(list, "c_" + std::to_string(p.skin), skin_name(p.skin));
    for (const auto& [index, count] : p.materials)
        content_line(
            list, "m_" + std::to_string(index),
            tables.GetSkinName(tables.refMaterial.at(index).S_NAME) + " x" + kit::amount_text(count));
    if (p.no_ads) content_line(list, "ui_close", words(text::ui::kNoAds));
}

std::string skin_name(int id) {
    const auto& tables = *DataTableManager::Instance;
    return tables.GetSkinName(tables.refSkin.at(id).S_NAME);
}

// The offer of package n: its contents, and the coupon entry that hands it over; in test mode a
// button that grants it at once.
class Package_Offer : public eng::Component {
  public:
    // Show_Offer carries the package's number. The other two ignore their argument and act on the
    // package shown last.
    static constexpr eng::Message<int> Show_Offer{"Show_Offer"}, Offer_Coupon{"Offer_Coupon"},
        Offer_Grant{"Offer_Grant"};
    eng::Ref<kit::Popup> popup;
    eng::Ref<ui::Label> title;
    eng::Ref<eng::Object> contents, grant;
    // Set by show before the popup opens, so a grant from the open popup uses the right package.
    int shown = 0;

    Package_Offer() {
        on(Show_Offer, &Package_Offer::show);
        on(Offer_Coupon, [this](int) {
            // The offer closes before the entry opens, so the two popups do not stand over each
            // other.
            popup->close();
            coupons::open_coupon_entry(world());
        });
        on(Offer_Grant, [this](int) {
            popup->close();
            // With no shop instance the popup just closes and nothing is granted.
            if (Shop_Script::instance) Shop_Script::instance->BuySuccess(shown);
        });
    }

    // One popup serves all packages: the title is replaced and the old lines are destroyed before
    // fill_contents appends the new ones.
    void show(int n) {
        shown = n;
        title->text = words(text::ui::kPackageNameFirst + n);
        for (eng::Object* c : contents->children()) c->destroy();
        fill_contents(*contents, n);
        // The setting is read at each opening, so a change to it takes effect the next time an
        // offer is shown.
        grant->set_active(core::settings().get_bool("test_mode"));
        popup->open();
    }
};

void build_package_page(eng::Object& page, UI& s) {
    const Vec2 size = page.need<ui::Widget>().size;
    eng::World& world = page.world();

    // The offer, over the whole screen when it opens.
    eng::Object& holder = world.create("PackageOffer");
    holder.add<ui::Canvas>().order = kPopupCanvasOrder;
    auto& offer = holder.add<Package_Offer>();
    kit::Popup& pop = kit::popup(holder, "", kOffer);
    offer.popup = &pop;
    offer.title = pop.title;
    eng::Object& list = kit::column(pop.body(), 6, kOffer.x - 80);
    ui::anchor(list, AnchorX::Center, AnchorY::Top, {0, -8});
    offer.contents = list.ref();
    ui::Label& how = kit::text(pop.body(), words(text::ui::kPackageOffer), kit::look::kSmall, kit::look::soft,
                               {kOffer.x - 80, 28});
    // The line stands 84 above the bottom, clear of the 64 high buttons that start at 8 and end at
    // 72.
    ui::anchor(how.object(), AnchorX::Center, AnchorY::Bottom, {0, 84});
    eng::Object& buttons = kit::row(pop.body(), 24);
    ui::anchor(buttons, AnchorX::Center, AnchorY::Bottom, {0, 8});
    ui::Button& coupon = kit::button(buttons, words(text::ui::kRedeemCoupon), kit::Style::Green,
                                     Package_Offer::Offer_Coupon, 0, {260, 64});
    coupon.target = holder.ref();
    ui::Button& grant = kit::button(buttons, words(text::ui::kGrantNow), kit::Style::Orange,
                                    Package_Offer::Offer_Grant, 0, {220, 64});
    grant.target = holder.ref();
    offer.grant = grant.object().ref();

    // The list leaves kCouponStrip free below it. The coupon button, 56 high and 2 above the edge,
    // ends at 58 and so fits in the 66.
    ui::ScrollList& scroll = kit::scroll_list(page, {size.x, size.y - kCouponStrip}, 8);
    ui::anchor(scroll.object(), AnchorX::Center, AnchorY::Top);
    eng::Object& cells = kit::grid(scroll.content(), kPackageCell, 5, {12, 12});
    // Five cells of 208 with four gaps of 12 need 1088, so the page has to give the list at least
    // that much width after the 24 taken off here.
    cells.need<ui::Widget>().size.x = scroll.view_size().x - 24;
    for (int n = 0; n < shop::kPackages; ++n) {
        // The argument is the package's number, which show uses for the title, the contents and a
        // later grant.
        ui::Button& b = kit::button(cells, "", kit::Style::Blue, Package_Offer::Show_Offer, n, kPackageCell);
        b.object().set_name("Package_" + std::to_string(n));
        b.target = holder.ref();
        kit::caption(b).object().set_active(false);
        ui::Image& icon = kit::icon(b.object(), package_icon(n), {84, 84});
        icon.preserve_aspect = true;
        icon.object().set_local_position({0, 24});
        ui::Label& name = kit::text(b.object(), words(text::ui::kPackageNameFirst + n), kit::look::kBody,
                                    kit::look::text, {kPackageCell.x - 20, 34});
        name.shrink_to_fit = true;
        name.object().set_local_position({0, -42});
        // A package without gems shows the words for no ads where the others show their amount of
        // gems.
        const int gems = shop::package(n).gems;
        ui::Label& amount = kit::text(b.object(), gems ? kit::amount_text(gems) : words(text::ui::kNoAds),
                                      kit::look::kSmall, kit::look::gold, {kPackageCell.x - 20, 26});
        amount.object().set_local_position({0, -68});
    }
    // The coupon entry, below the packages it hands over.
    ui::Label& note = left_text(page, words(text::ui::kPackageOffer), kit::look::kBody, kit::look::soft,
                                {size.x - 320, 40});
    ui::anchor(note.object(), AnchorX::Left, AnchorY::Bottom, {20, 10});
    ui::Button& entry =
        kit::button(page, words(text::ui::kRedeemCoupon), kit::Style::Green, "", 0, {260, 56});
    entry.object().set_name("CouponEntry");
    // The button was made with an empty message, as its action is set up by this call.
    coupons::bind_button(entry);
    ui::anchor(entry.object(), AnchorX::Right, AnchorY::Bottom, {-8, 2});
    (void)s;
}

// What package n gave, as the popup after its grant: the package's name and contents, closed by
// its button, the back key or after ten seconds.
void fill_contents(eng::Object& list, int n);

// The number is worked out here and captured by value, as the template runs later: popup 0 tells
// of package 8, popup 1 of package 9.
eng::Template package_popup(int popup) {
    const int n = kFirstPopupPackage + popup;
    return {"SystemMessageOb_Package_" + std::to_string(popup), [n](eng::Object& o) {
                o.add<ui::Canvas>().order = kPopupCanvasOrder;
                auto& result = o.add<Result_Popup>();
                result.Wait_Time = 10;
                result.Back_Key = true;
                kit::Popup& p = kit::popup(o, words(text::ui::kPackageNameFirst + n), kPackagePopup);
                // The kit's close button is redirected to the result popup's own message, so it
                // ends the popup the same way as the OK button below.
                auto& close = p.panel->need("Close").need<ui::Button>();
                close.message = std::string(Result_Popup::DesThis_msg.name);
                close.target = o.ref();
                eng::Object& list = kit::column(p.body(), 6, kPackagePopup.x - 80);
                ui::anchor(list, AnchorX::Center, AnchorY::Top, {0, -8});
                fill_contents(list, n);
                ui::Button& ok = kit::button(p.body(), words(text::ui::kPopupOk), kit::Style::Green,
                                             Result_Popup::DesThis_msg, 0, {200, kit::look::kButtonHeight});
                ok.target = o.ref();
                ui::anchor(ok.object(), AnchorX::Center, AnchorY::Bottom, {0, 4});
                p.open();
            }};
}

// Index p in the list stands for package 8 + p, so the order of the loop matters. The list is
// cleared first, which keeps a second build from adding every popup twice. Roots with no
// EffectManager are passed over.
void add_package_popups(eng::World& world) {
    for (eng::Object* r : world.roots()) {
        auto* fx = r->get_in_children<EffectManager>(true);
        if (!fx) continue;
        fx->SystemMessageOb_Package.clear();
        for (int p = 0; p < shop::kPackages - kFirstPopupPackage; ++p)
            fx->SystemMessageOb_Package.push_back(package_popup(p));
    }
}

// ---- the controller ----

Shop_Script& make_shop(eng::World& world) {
    auto& o = world.create("Shop_Script");
    auto& shop = o.add<Shop_Script>();
    // Every price is set before the function returns, because the pages copy them onto their
    // buttons while they are being built; a later change to a field would not alter those numbers.
    shop.SKIN_PRICE = kSkinGem;
    shop.SKIN_PRICE_11X = kSkinGem11;
    shop.SKIN_PRICE_GOLD = kSkinGold;
    shop.SKIN_PRICE_GOLD_11X = kSkinGold11;
    shop.SKIN_PRICE_GOLD_55X = kSkinGold55;
    shop.SKIN_PRICE_GOLD_220X = kSkinGold220;
    shop.STONE_PRICE = kStoneGem;
    shop.STONE_PRICE_11X = kStoneGem11;
    shop.STONE_PRICE_GOLD = kStoneGold;
    shop.STONE_PRICE_GOLD_11X = kStoneGold11;
    shop.STONE_PRICE_GOLD_220X = kStoneGold220;
    shop.OCC_TICKET_PRICE = kTicketGems[0];
    shop.DEF_TICKET_PRICE = kTicketGems[1];
    shop.BOR_TICKET_PRICE = kTicketGems[2];
    shop.EVE_TICKET_PRICE = kTicketGems[3];
    // Read once, here, so the templates must already be filled. OB_SKIN_MIX uses the same card as
    // a single skin draw; a mix that came out higher has its own.
    const sheets::Templates& t = sheets::templates();
    shop.OB_SKIN_BUY = t.Draw_Weapon;
    shop.OB_SKIN_BUY_10X = t.Draw_Weapon_10X;
    shop.OB_SKIN_BUY_50X = t.Draw_Weapon_50X;
    shop.OB_SKIN_BUY_220X = t.Draw_Weapon_220X;
    shop.OB_STONE_BUY = t.UI_Stone_Draw;
    shop.OB_STONE_BUY_10X = t.Draw_Stone_10X;
    shop.OB_STONE_BUY_220X = t.Draw_Stone_220X;
    shop.OB_SKIN_MIX = t.Draw_Weapon;
    shop.OB_SKIN_MIX_SUCCESS = t.Draw_Weapon_Success;
    shop.OB_SKIN_MIX_5X = t.Draw_Weapon_5X_MIX;
    shop.OB_SKIN_MIX_11X = t.Draw_Weapon_11X_MIX;
    shop.OB_SKIN_MIX_55X = t.Draw_Weapon_50X_Mix;
    shop.OB_SKIN_MIX_55X_FAST = t.Mix_Skin_55X_Fast;
    return shop;
}

}  // namespace

void build_shop_tab(eng::Object& body) {
    UI* screen = screen_of(body);
    // The screen holds the pages to fill, so without it there is nothing to build and the function
    // throws.
    if (!screen) throw std::runtime_error("shop tab: no screen beside the panels");
    UI& s = *screen;
    Shop_Script& shop = make_shop(body.world());
    add_package_popups(body.world());
    // All six pages must exist, as the last index used is 5: with five pages the test 5 <= 5 holds
    // and none is filled. The shop and the package popups have been made by then and stay.
    if (s.UI_5_IN.size() <= PackagePage) return;
    build_skin_page(*s.UI_5_IN[SkinPage], shop, s);
    build_stone_page(*s.UI_5_IN[StonePage], shop);
    build_paper_page(*s.UI_5_IN[PaperPage]);
    build_buff_page(*s.UI_5_IN[RewardPage]);
    build_ticket_page(*s.UI_5_IN[TicketPage], shop, wallet_in(body.world()));
    build_package_page(*s.UI_5_IN[PackagePage], s);
}

void build_coupon_entry(eng::World& world) {
    eng::Object& o = world.create("CouponEntry");
    o.add<ui::Canvas>().order = kEntryCanvasOrder;
    auto& entry = o.add<Coupon_Entry>();
    kit::Popup& p = kit::popup(o, words(text::ui::kCoupon), kEntry);
    // The close button sends Coupon_Close to the entry instead of closing the popup directly; the
    // popup itself is closed through on_close below.
    auto& close = p.panel->need("Close").need<ui::Button>();
    close.message = std::string(Coupon_Entry::Coupon_Close.name);
    close.target = o.ref();
    // Captures a reference that can be tested and not a bare pointer, so a call after the popup is
    // gone does nothing.
    entry.on_close = [pop = eng::Ref<kit::Popup>(&p)] {
        if (pop) pop->close();
    };
    eng::Object& body = p.body();
    ui::Image& field = kit::panel(body, {560, 76}, kit::PanelKind::Inner);
    field.object().set_name("CodeField");
    ui::anchor(field.object(), AnchorX::Center, AnchorY::Top, {0, -20});
    ui::Label& typed = kit::text(field.object(), "", kit::look::kTitle, kit::look::text, {520, 60});
    typed.shrink_to_fit = true;
    // The entry component gets the two labels, one for the typed code and one for notes. Both
    // start empty, and the hint is handed over as text.
    entry.Label_Code = &typed;
    entry.Hint = words(text::ui::kCouponHint);
    ui::Label& note = kit::text(body, "", kit::look::kBody, eng::Color::hex(0xff7a6b), {600, 34});
    note.shrink_to_fit = true;
    ui::anchor(note.object(), AnchorX::Center, AnchorY::Middle, {0, -20});
    entry.Label_Note = &note;
    ui::Button& redeem = kit::button(body, words(text::ui::kCouponRedeem), kit::Style::Green,
                                     Coupon_Entry::Coupon_Redeem, 0, {240, 64});
    redeem.target = o.ref();
    ui::anchor(redeem.object(), AnchorX::Center, AnchorY::Bottom, {0, 8});
    p.open();
}

// Only stores the two functions, so it has to run before the lobby builds its tabs and before a
// coupon button is used.
void register_shop_tab() {
    tab_hooks().shop = build_shop_tab;
    coupons::entry_builder() = build_coupon_entry;
}

}  // namespace scenes::lobby
