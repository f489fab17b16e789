/*
 * Builds the shop's grid of ten offer cards and the lobby's row of buff icons with its gem offer,
 * and ties both to the options panel. A static table describes the offers; the page builder turns
 * each row of it into a card and records that card's views in a link component. When the link
 * starts, it points the buttons at the panel and writes the views into the panel's fields through
 * member pointers. The lobby part takes the other way: it looks the panel up while building and
 * fills its fields at once, leaving only the gem button's target for a component's start.
 */
#include "scenes/lobby/buff_page.hpp"

#include <array>
#include <string>

#include "core/messages.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/options/game_option.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "scenes/kit/kit.hpp"
#include "ui/image.hpp"
#include "ui/layout.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;

constexpr Vec2 kCard{224, 206};
constexpr float kGap = 12;
constexpr Vec2 kCardButton{196, 56};
constexpr Vec2 kIcon{76, 76};
constexpr Vec2 kLobbyIcon{54, 54};
constexpr Vec2 kOfferGem{164, 60};
constexpr int kVideoSprite = 6;  // the buff sprite that stands for "watch a video"

std::string words(int id) { return DataTableManager::Instance().GetLanguageData(id); }

// Creates a child with a bare widget of the given size. The lobby row later reads its own size
// back through need<ui::Widget>(), so the widget has to be there from the start.
eng::Object& node(eng::Object& parent, const std::string& name, Vec2 size) {
    eng::Object& o = parent.world().create(name, &parent);
    o.add<ui::Widget>().size = size;
    return o;
}

// What one card of the page offers, and where its views and label go in the options panel.
struct Offer {
    const char* name;
    int title;
    std::string sprite;
    int slot;                              // buff_buy's number; -1 for the gem buys
    int price;                             // gems; 0 for a video
    const char* handler;                   // buff_buy, or the gem buy's own button
    // A member pointer, so a table row can name the panel field to fill before any panel exists.
    // It must be set together with `time`: start() tests only this one and then writes through
    // both.
    Game_Option::Pair Game_Option::*pair;  // null for the gem buys, which have no running view
    eng::Ref<ui::Label> Game_Option::*time;
    std::string gain;  // what a video pays, beside the icon
};

// The table is a function-local static, built on the first call and kept for the rest of the
// program. Cards hold plain pointers into it, so it must not become a temporary or a local copy.
const std::array<Offer, 10>& offers() {
    using G = Game_Option;
    // Order is position: the first five rows fill the upper line of the grid and the last five the
    // lower one.
    static const std::array<Offer, 10> all{{
        {"Gold2x", text::ui::kBuffGold2x, "buff_3", G::Gold2x, 0, "buff_buy", &G::BUFF_1_GOLD2X,
         &G::Label_UA_GOLD2X_TIME, ""},
        {"AutoSkill", text::ui::kBuffAutoSkill, "buff_1", G::AutoSkill, 0, "buff_buy", &G::BUFF_2_AUTOSKILL,
         &G::Label_UA_AUTOSKILL_TIME, ""},
        {"AutoLoot", text::ui::kBuffAutoLoot, "buff_2", G::AutoItem, G::kAutoItemPrice, "buff_buy",
         &G::BUFF_3_AUTOITEM, &G::Label_UA_AUTOITEM_TIME, ""},
        {"ResetSp", text::ui::kResetSkillPoints, "skill_0_1", -1, G::kResetSpPrice, "buy_reset_sp", nullptr,
         nullptr, ""},
        {"ChargeSkills", text::ui::kChargeAllSkills, "skill_1_3", -1, G::kSkillChargePrice,
         "buy_skill_charge", nullptr, nullptr, ""},
        {"FreeGems", text::ui::kFreeGems, "gem_icon_1", G::VideoGem, 0, "buff_buy", &G::TAVURIADS_GEM,
         &G::Label_UA_GEM_TIME, "+" + std::to_string(G::kVideoGems)},
        {"FreeGold", text::ui::kFreeGold, "gold_icon_1", G::VideoGold, 0, "buff_buy", &G::TAVURIADS_GOLD,
         &G::Label_UA_GOLD_TIME, "+" + kit::amount_text(G::kVideoGold)},
        {"FreeTicket", text::ui::kFreeTicket, "ticket_hunting", G::VideoKey, 0, "buff_buy", &G::TAVURIADS_KEY,
         &G::Label_UA_KEY_TIME, "+1"},
        {"FreeSkin", text::ui::kFreeSkinDraw, "ticket_skin", G::VideoSkin, 0, "buff_buy", &G::TAVURIADS_SKIN,
         &G::Label_UA_SKIN_TIME, ""},
        {"FreeStone", text::ui::kFreeStoneDraw, "m_27", G::VideoStone, 0, "buff_buy", &G::TAVURIADS_MATERIAL,
         &G::Label_UA_MATERIAL_TIME, ""},
    }};
    return all;
}

// The page's views, handed to the options panel once every object of the scene has woken: the
// shop is built before the panel.
class BuffPageLink : public eng::Component {
  public:
    // For the gem buys `running_view` and `time` stay empty, as build_card makes them only for
    // offers with a pair.
    struct Card {
        const Offer* offer = nullptr;
        eng::Ref<eng::Object> offer_view, running_view;
        eng::Ref<ui::Label> time;
        eng::Ref<ui::Button> button;
    };
    std::vector<Card> cards;

    void start() override {
        Game_Option* options = Game_Option::instance.get();
        if (!options) return;
        for (Card& c : cards) {
            // This comes before the pair test because the gem buys also send their clicks to the
            // panel, though they have no views to hand over.
            if (c.button) c.button->target = options->object().ref();
            if (!c.offer->pair) continue;
            options->*(c.offer->pair) = Game_Option::Pair{c.offer_view, c.running_view};
            options->*(c.offer->time) = c.time;
        }
        // Called after the loop, when the panel already holds the views and time labels of this
        // page.
        options->Check_Video_Btn();
    }
};

// Builds one card and appends its record to `link`. The offer view and the running view share one
// spot at the card's foot, so only one of them should be active at a time.
void build_card(eng::Object& parent, const Offer& o, Vec2 at, BuffPageLink& link) {
    eng::Object& card = node(parent, o.name, kCard);
    card.set_local_position(at);
    kit::panel(card, kCard, kit::PanelKind::Inner);
    ui::Label& title =
        kit::text(card, words(o.title), kit::look::kSmall, kit::look::title, {kCard.x - 16, 30});
    title.shrink_to_fit = true;
    title.object().set_local_position({0, kCard.y / 2 - 24});
    // With a gain text the icon moves 34 left to make room for it; without one it stays centred.
    kit::icon(card, o.sprite, kIcon).object().set_local_position({o.gain.empty() ? 0.f : -34.f, 14});
    if (!o.gain.empty()) {
        ui::Label& gain = kit::text(card, o.gain, kit::look::kBody, kit::look::good, {96, 34});
        gain.shrink_to_fit = true;
        gain.align = ui::HAlign::Left;
        gain.object().set_local_position({50, 14});
    }

    BuffPageLink::Card c;
    c.offer = &o;
    // Leaves 12 between the button and the card's lower edge: -103 + 28 + 12 = -63.
    const float y = -kCard.y / 2 + kCardButton.y / 2 + 12;
    eng::Object& offer = node(card, "Offer", kCardButton);
    offer.set_local_position({0, y});
    ui::Button* b = nullptr;
    if (o.price > 0) {
        b = &kit::price_button(offer, kit::Currency::Gem, o.price, kit::Style::Blue, o.handler, o.slot,
                               kCardButton);
        // Dimmed while the wallet is short; the panel's handler stops such a click itself.
        auto& alpha = b->object().add<Btn_Alpha_Gold>();
        alpha.TSA = Btn_Alpha_Gold::Type_State_ALPHA::GEM;
        // The same figure the button shows, so the dimming and the displayed price can't drift
        // apart.
        alpha.Value_Need = o.price;
        alpha.Sprite_Btn = b->object().get<ui::Image>();
        alpha.Time_Repeat = 0.25f;
    } else {
        b = &kit::button(offer, words(text::ui::kWatch), kit::Style::Orange, o.handler, o.slot, kCardButton);
        auto& play = kit::icon(b->object(), "buff_" + std::to_string(kVideoSprite), {34, 34});
        play.object().set_local_position({-kCardButton.x / 2 + 26, 0});
        kit::caption(*b).object().set_local_position({16, 0});
    }
    c.button = *b;
    c.offer_view = offer;
    if (o.pair) {
        eng::Object& running = node(card, "Running", kCardButton);
        running.set_local_position({0, y});
        kit::panel(running, kCardButton, kit::PanelKind::Main);
        // Two labels split the 196-wide button: each is 196 / 2 - 8 = 90 wide and centred 49 from
        // the middle, which leaves a gap of 8 between them.
        ui::Label& active = kit::text(running, words(text::ui::kActive), kit::look::kSmall, kit::look::good,
                                      {kCardButton.x / 2 - 8, 30});
        active.shrink_to_fit = true;
        active.object().set_local_position({-kCardButton.x / 4, 0});
        ui::Label& time =
            kit::text(running, "", kit::look::kBody, kit::look::gold, {kCardButton.x / 2 - 8, 34});
        time.object().set_local_position({kCardButton.x / 4, 0});
        c.running_view = running;
        c.time = time;
        // Starts hidden, since it would otherwise overlap the offer button in the same place.
        running.set_active(false);
    }
    link.cards.push_back(c);
}

// Relays a lobby button to the options panel, which stands once the scene has woken.
class ToPanel : public eng::Component {
  public:
    eng::Ref<ui::Button> button;
    void start() override {
        if (Game_Option* options = Game_Option::instance.get(); options && button)
            button->target = options->object().ref();
    }
};

}  // namespace

void build_buff_page(eng::Object& page) {
    auto& link = page.world().create("BuffPageLink", &page).add<BuffPageLink>();
    const auto& all = offers();
    const float row_width = 5 * kCard.x + 4 * kGap;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Integer division and remainder give the cell. Card 7 gets column 2 and row 1, so with a
        // row 1168 wide it lands at x = -584 + 112 + 2 * 236 = 0 and y = 109 - 218 = -109.
        const float col = float(i % 5), row = float(i / 5);
        const Vec2 at{-row_width / 2 + kCard.x / 2 + col * (kCard.x + kGap),
                      kCard.y / 2 + kGap / 2 - row * (kCard.y + kGap)};
        build_card(page, all[i], at, link);
    }
}

void build_lobby_buffs(eng::Object& idle, eng::Object& below_skills, eng::Object& below_tickets) {
    Game_Option* options = Game_Option::instance.get();
    // Falls back to searching the world, so a panel that stands there is found even while
    // `instance` is empty.
    if (!options) options = idle.world().find_component<Game_Option>();

    // Slots 0..2 and the base, in a row under the skill buttons.
    eng::Object& row = node(below_skills, "Buffs", {4 * kLobbyIcon.x + 3 * 10, kLobbyIcon.y + 24});
    // Index n also selects the panel's array entry, so this order has to match the panel's slots.
    const std::array<const char*, 3> sprites{"buff_3", "buff_1", "buff_2"};
    for (int n = 0; n < 4; ++n) {
        eng::Object& slot = node(row, "Buff_" + std::to_string(n), kLobbyIcon);
        slot.set_local_position(
            {-row.need<ui::Widget>().size.x / 2 + kLobbyIcon.x / 2 + float(n) * (kLobbyIcon.x + 10), 12});
        ui::Image& frame = kit::panel(slot, kLobbyIcon, kit::PanelKind::Inner);
        const std::string sprite = n < 3 ? sprites[std::size_t(n)] : "buff_base";
        // The lit icon and its greyed twin lie on the same spot, both created active; the panel
        // receives them as separate objects so that it can switch them.
        eng::Object& on = kit::icon(slot, sprite, kLobbyIcon * 0.86f).object();
        auto& off_icon = kit::icon(slot, sprite, kLobbyIcon * 0.86f);
        off_icon.color = eng::Color{0.45f, 0.45f, 0.5f, 1};
        // Without a panel the frame and icons are still drawn, but no time label is made and
        // nothing is registered.
        if (!options) continue;
        if (n < 3) {
            const auto i = std::size_t(n);
            options->ULT_BUFF_ICON_ON[i] = on;
            options->ULT_BUFF_ICON_OFF[i] = off_icon.object();
            options->ULT_BUFF_ICON_SPRITE_FLAME[i] = frame;
            ui::Label& left =
                kit::text(slot, "", kit::look::kMinText, kit::look::gold, {kLobbyIcon.x + 8, 22});
            left.shrink_to_fit = true;
            left.object().set_local_position({0, -kLobbyIcon.y / 2 - 12});
            options->ULT_BUFF_LABEL_LASTTIME[i] = left;
        } else {
            options->ULT_BUFF_BASE_ICON_ON = on;
            options->ULT_BUFF_BASE_ICON_OFF = off_icon.object();
            options->ULT_BUFF_BASE_ICON_SPRITE_FLAME = frame;
        }
    }
    // The offset is the row's height of 78 plus a gap of 8, downwards from the parent's bottom
    // edge.
    ui::anchor(row, ui::AnchorX::Left, ui::AnchorY::Bottom, {0, -row.need<ui::Widget>().size.y - 8});

    // The lobby gem offer, under the tickets.
    ui::Button& gem = kit::button(below_tickets, words(text::ui::kFreeGems), kit::Style::Blue,
                                  msg::viewvideo_offer_popup, 0, kOfferGem);
    kit::icon(gem.object(), "gem_icon_1", {34, 34}).object().set_local_position({-kOfferGem.x / 2 + 24, 0});
    ui::Label& caption = kit::caption(gem);
    // The caption is 112 wide and, shifted 20 right, begins at -36, just clear of the gem icon
    // that ends at -41.
    caption.size = {kOfferGem.x - 52, kOfferGem.y - 12};
    caption.shrink_to_fit = true;
    caption.object().set_local_position({20, 0});
    ui::anchor(gem.object(), ui::AnchorX::Right, ui::AnchorY::Bottom, {0, -kOfferGem.y - 12});
    // The target is set at start rather than here, so the button reaches the panel even if the
    // lookup above found none yet.
    gem.object().add<ToPanel>().button = gem;
    if (options) options->OFFER_GEM = gem.object();
}

}  // namespace scenes::lobby
