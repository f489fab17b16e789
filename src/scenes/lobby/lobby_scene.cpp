/*
 * Builds the lobby as one tree of objects and registers it with the world as a scene. build_lobby
 * first sets up the level rules, the field and the wallet, then makes the main screen object, and
 * the build_* helpers store each page, button, lock and badge they create in that screen's
 * members. Buttons send named messages either to the screen, to the wallet, or to a relay object
 * that looks up the hero or the options panel when pressed. The order of the helpers matters,
 * because later ones read members that earlier ones filled. Panel contents come from the hooks in
 * tab_hooks, which have to be set before the scene is built.
 */
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/buff_page.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/hero/player_hero_lobby.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/animation.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/gates/unlock_lv_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/options/game_option.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/draws/draws.hpp"
#include "scenes/battle/items.hpp"
#include "scenes/battle/shots.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/field.hpp"
#include "scenes/lobby/hero_tab.hpp"
#include "scenes/lobby/hunting_tab.hpp"
#include "scenes/lobby/material_panel.hpp"
#include "scenes/lobby/options_tab.hpp"
#include "scenes/lobby/popups.hpp"
#include "scenes/lobby/tutorial.hpp"
#include "scenes/services/ads_screens.hpp"
#include "scenes/services/services_ui.hpp"
#include "services/etc_manager.hpp"
#include "ui/canvas.hpp"
#include "ui/layout.hpp"
#include "ui/tween.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;
using ui::AnchorX;
using ui::AnchorY;
using UI = GameScript_UI;

// Skills and tickets in the idle view hang below this height: the skills 12 under it, the tickets
// 8.
constexpr float kTopBar = 62;
// The tab height also lifts what stands above the bottom bar. The bar is 76 + 8 = 84 high, while
// FIRE and the panels start at 76 + 14 = 90, so a taller tab moves them up with it.
constexpr Vec2 kTab{92, 76};
constexpr float kTabGap = 4;
constexpr Vec2 kBanner{320, 50};
constexpr Vec2 kSkillButton{82, 82};
constexpr Vec2 kFireButton{186, 92};
constexpr Vec2 kAutoButton{112, 60};
constexpr Vec2 kPanel{1240, 560};
// Sizes the sub-tab rows of the panels and also the rows nested inside their pages. The widest row
// is the shop's: six tabs of 170 take 1020 of the panel's 1240 before any gaps.
constexpr Vec2 kSubTab{170, 52};
// A locked sub-tab's padlock sits on its corner, clear of the tab's words.
constexpr Vec2 kSubTabLock{28, 28}, kSubTabLockAt{kSubTab.x / 2 - 8, kSubTab.y / 2 - 8};
// Default size of an overlay's card. card_button places its buttons from this height, so a card of
// another size cannot use it unchanged.
constexpr Vec2 kCard{640, 320};
// The experience bar gives up some width so that the vault's chip holds a sum in the hundreds of
// billions at full size.
constexpr Vec2 kExpBar{180, 26}, kSpChip{110, 44}, kVaultChip{194, 44};
// The 118 is the left offset that build_top_bar gives the experience bar, so the two have to
// change together. 118 + 180 + 12 puts the chip at 310, and the vault follows at 310 + 110 + 10 =
// 430.
constexpr float kSpChipAt = 118 + kExpBar.x + 12;

// Short interface words and the longer information texts live in two tables with separate ids, so
// an id from text::ui goes to words and one from text::info to info. The text is looked up once,
// when the caller builds its label or message.
std::string words(int id) { return DataTableManager::Instance().GetLanguageData(id); }
std::string info(int id) { return DataTableManager::Instance().GetInfortextData(id); }

// Gives the new object a Widget at once, which the later need<ui::Widget>() calls and the body
// size read in sub_tabs depend on. Names need not be unique (the four skill slots are all
// "Skill"), but "Body" and "Skills" are looked up by name later and must stay as they are.
eng::Object& node(eng::Object& parent, const std::string& name, Vec2 size = {0, 0}) {
    eng::Object& o = parent.world().create(name, &parent);
    o.add<ui::Widget>().size = size;
    return o;
}

// Sends the lobby's hero buttons to the hero, and the options' buttons to the options panel,
// whichever of them the scene holds when they are pressed.
class Relay : public eng::Component {
  public:
    // The messages are constants so that build_idle gives its buttons the very same names that are
    // listened for here. The int of toskill_ult is the skill's slot, 0 to 3.
    static constexpr eng::Message<int> toskill_ult{"toskill_ult"};
    static constexpr eng::Message<> toclick_attack{"toclick_attack"};
    Relay() {
        // The hero is looked up at each press and not kept, so a press while there is no hero does
        // nothing, and a replaced hero is found without rewiring the buttons.
        on(toskill_ult, [](int n) {
            if (auto* h = Player_Hero_Lobby::instance.get()) h->toskill_ult(n);
        });
        on(toclick_attack, [] {
            if (auto* h = Player_Hero_Lobby::instance.get()) h->toclick_attack();
        });
    }
};

// Holding FIRE keeps the hero shooting on its touch clock.
class FireHold : public eng::Component {
  public:
    // Works beside the click message of the same button: the click goes through Relay to
    // toclick_attack, while press and release switch the hero's held attack on and off here.
    void on_press(bool down) override {
        if (auto* h = Player_Hero_Lobby::instance.get())
            down ? h->toclick_attack_on() : h->toclick_attack_off();
    }
    // If the button is switched off while a finger is on it, for instance with the idle view, no
    // release may follow. Ending the hold here keeps the hero from shooting on; the call is made
    // whether or not the button was held.
    void on_disable() override {
        if (auto* h = Player_Hero_Lobby::instance.get()) h->toclick_attack_off();
    }
};

// Passes a button's message on to the options panel, which may be built after the button.
class ToOptions : public eng::Component {
  public:
    // Each name is copied into its own handler because the vector passed in does not outlive the
    // constructor. The int argument is passed on unchanged, and a message that comes while there
    // is no options panel is dropped.
    explicit ToOptions(const std::vector<std::string>& names) {
        for (const std::string& n : names)
            on(eng::Message<int>{n}, [n](int v) {
                if (Game_Option* o = Game_Option::instance.get())
                    o->object().send_named(n, eng::MessageArg(v));
            });
    }
};

struct Built {
    eng::Object* canvas = nullptr;
    eng::Object* screen_ob = nullptr;
    UI* screen = nullptr;
};

// Adds a badge and records it in a list of the screen, so several places can show one notice. The
// book's weapon notice, for example, has a badge on its sub-tab and another on the bottom tab,
// both in RedIcon_7_Book_Weapon.
ui::Image& dot(eng::Object& parent, UI::Members& into) {
    ui::Image& d = kit::badge(parent);
    into.push_back(d.object());
    return d;
}

// ---- the top bar ----

// A currency icon's hop when the wallet gains that currency.
eng::Object& gain_bounce(eng::Object& icon) {
    // Plays once: the icon grows to 1.35 times its size in the first 0.1 seconds and is back at 1
    // after 0.3. The last key must return to 1, or the icon would stay enlarged after the hop.
    eng::Clip hop("gain", 0.3f, false);
    hop.scale("", {{0, Vec2{1, 1}}, {0.1f, Vec2{1.35f, 1.35f}}, {0.3f, Vec2{1, 1}}});
    auto& a = icon.add<eng::Animation>();
    a.add(std::move(hop));
    a.default_clip = "gain";
    return icon;
}

// Needs s.UI_ON_OFF[0] with its "Skills" child, so build_idle has to run first. The wallet may be
// null: the bar is then laid out the same, but its labels keep their starting text and the
// withdraw button gets no target.
void build_top_bar(eng::Object& root, UI& s, GameScript_QVN* wallet) {
    eng::Object& bar = node(root, "TopBar", {ui::kCanvasSize.x, kTopBar});
    ui::anchor(bar, AnchorX::Center, AnchorY::Top);
    kit::panel(bar, {ui::kCanvasSize.x + 16, kTopBar + 8}, kit::PanelKind::Header);

    eng::Object& lv = node(bar, "Level", {96, 46});
    ui::anchor(lv, AnchorX::Left, AnchorY::Middle, {12, 0});
    kit::panel(lv, {96, 46}, kit::PanelKind::Inner).color = eng::Color::hex(0x2f6fd8);
    s.Label_LV = kit::text(lv, "LV.0", kit::look::kBody, kit::look::text, {90, 40});

    eng::Object& exp = node(bar, "Exp", kExpBar);
    ui::anchor(exp, AnchorX::Left, AnchorY::Middle, {118, 0});
    s.Bar_Exp = kit::bar(exp, kExpBar, kit::BarColor::Green);
    s.Label_Exp = kit::text(exp, "0.00%", kit::look::kSmall, kit::look::text, {kExpBar.x - 10, 24});

    // Gold, gems, silver and purple from the right edge.
    struct Money {
        // The pointer to member says which label of the wallet an entry fills, so one loop can
        // build and wire the four currencies.
        const char* icon;
        float width;
        eng::Ref<ui::Label> GameScript_QVN::*label;
    };
    const std::array<Money, 4> money{{{"gold_icon_1", 200, &GameScript_QVN::Label_Gold},
                                      {"gem_icon_1", 140, &GameScript_QVN::Label_Gem},
                                      {"m_35", 130, &GameScript_QVN::Label_Sliver},
                                      {"m_39", 130, &GameScript_QVN::Label_Pupple}}};
    // Runs from the last entry to the first, so purple is outermost and gold innermost. The offset
    // grows by each width plus 10: purple at -12, silver at -152, gems at -292 and gold at -442.
    float right = -12;
    for (auto it = money.rbegin(); it != money.rend(); ++it) {
        eng::Object& m = node(bar, std::string("Money_") + it->icon, {it->width, 44});
        ui::anchor(m, AnchorX::Right, AnchorY::Middle, {right, 0});
        right -= it->width + 10;
        kit::panel(m, {it->width, 44}, kit::PanelKind::Inner);
        eng::Object& icon = kit::icon(m, it->icon, {32, 32}).object();
        icon.set_local_position({-it->width / 2 + 24, 0});
        // Leaves 52 of the box to the icon. In the gold box of 200 the icon ends at -60 and the
        // label of 148, moved 18 to the right, starts at -56; long sums shrink to stay inside.
        ui::Label& l = kit::text(m, "0", kit::look::kBody, kit::look::text, {it->width - 52, 36});
        l.align = ui::HAlign::Right;
        l.shrink_to_fit = true;
        l.object().set_local_position({18, 0});
        // Comes after the layout and after the offset has moved on, so a bar without a wallet has
        // its boxes in the same places.
        if (!wallet) continue;
        wallet->*(it->label) = l;
        // Comparing the member pointers picks out the two currencies that hop; silver and purple
        // get no animation.
        if (it->label == &GameScript_QVN::Label_Gold) wallet->Ani_Gold = gain_bounce(icon);
        if (it->label == &GameScript_QVN::Label_Gem) wallet->Ani_Gem = gain_bounce(icon);
    }

    // Skill points waiting to be spent, blinking while there are any.
    eng::Object& sp = node(bar, "SkillPoints", kSpChip);
    ui::anchor(sp, AnchorX::Left, AnchorY::Middle, {kSpChipAt, 0});
    kit::panel(sp, kSpChip, kit::PanelKind::Inner);
    ui::Label& sp_name =
        kit::text(sp, words(text::ui::kSkillPointsShort), kit::look::kSmall, kit::look::soft, {40, 30});
    sp_name.object().set_local_position({-kSpChip.x / 2 + 26, 0});
    // The count takes what the short name leaves: 110 - 56 = 54 wide and centred at 20 it begins
    // at -7, just right of the name, which ends at -9.
    ui::Label& sp_count = kit::text(sp, "0", kit::look::kBody, kit::look::gold, {kSpChip.x - 56, 36});
    sp_count.align = ui::HAlign::Right;
    sp_count.shrink_to_fit = true;
    sp_count.object().set_local_position({20, 0});

    // Gold earned above the cap waits here until the player takes it into the hand.
    eng::Object& vault = node(bar, "GoldAdded", kVaultChip);
    ui::anchor(vault, AnchorX::Left, AnchorY::Middle, {kSpChipAt + kSpChip.x + 10, 0});
    // The whole chip is the button, and its icon and sum are children of the button, so they move
    // and hide with it.
    ui::Button& take = kit::button(vault, "", kit::Style::Orange, "withdraw_gold", 0, kVaultChip);
    kit::icon(take.object(), "gold_icon_1", {28, 28})
        .object()
        .set_local_position({-kVaultChip.x / 2 + 22, 0});
    ui::Label& added =
        kit::text(take.object(), "0", kit::look::kSmall, kit::look::text, {kVaultChip.x - 48, 30});
    added.shrink_to_fit = true;
    added.object().set_local_position({16, 0});
    // Starts hidden, and nothing else in this scene's building shows it. The wallet receives the
    // object as OB_GOLD_ADDED together with its label.
    vault.set_active(false);
    if (wallet) {
        wallet->Label_Sp = sp_count;
        wallet->Script_TA_SP = sp_count.object();
        wallet->Label_Gold_ADDED = added;
        wallet->OB_GOLD_ADDED = vault;
        // The request goes straight to the wallet's object and not through the relay, since the
        // wallet already exists when the bar is built.
        take.target = wallet->object().ref();
    }

    // The four tickets under the currencies, in the idle view only: a panel's close button is there.
    eng::Object& strip = node(*s.UI_ON_OFF[0], "Tickets", {560, 48});
    ui::anchor(strip, AnchorX::Right, AnchorY::Top, {-12, -kTopBar - 8});
    kit::panel(strip, {560, 48}, kit::PanelKind::Inner);
    struct Ticket {
        const char* icon;
        eng::Ref<ui::Label> GameScript_QVN::*label;
    };
    // The order here is the order on screen from left to right. Each entry ties an icon to the
    // wallet label that shows that ticket's count.
    const std::array<Ticket, 4> tickets{{{"ticket_hunting", &GameScript_QVN::Label_Ticket_Occupation},
                                         {"ticket_raid", &GameScript_QVN::Label_Ticket_Boss},
                                         {"ticket_defense", &GameScript_QVN::Label_Ticket_Defense},
                                         {"ticket_event", &GameScript_QVN::Label_Ticket_Event}}};
    for (int i = 0; i < 4; ++i) {
        // Four cells of 140 fill the strip of 560, so the centres fall at -210, -70, 70 and 210.
        // The icon sits 48 left of its centre and the count 22 right of it.
        const float x = -280 + 70 + float(i) * 140;
        kit::icon(strip, tickets[std::size_t(i)].icon, {36, 36}).object().set_local_position({x - 48, 0});
        ui::Label& l = kit::text(strip, "0", kit::look::kSmall, kit::look::text, {100, 34});
        l.shrink_to_fit = true;
        l.align = ui::HAlign::Left;
        l.object().set_local_position({x + 22, 0});
        if (wallet) wallet->*(tickets[std::size_t(i)].label) = l;
    }
    // The buffs are placed with both the skill row and the ticket strip at hand, so this call has
    // to wait until the strip is made.
    build_lobby_buffs(*s.UI_ON_OFF[0], s.UI_ON_OFF[0]->need("Skills"), strip);
}

// ---- the idle interface: skills, AUTO and FIRE ----

void build_idle(eng::Object& root, UI& s, eng::Object& relay) {
    // Becomes UI_ON_OFF[0], the view shown while no panel is open. The top bar's tickets, the
    // buffs and the material panel are later given this same object, so build_lobby calls this
    // before adding them.
    eng::Object& idle = node(root, "Idle", ui::kCanvasSize);
    idle.need<ui::Widget>().pivot = {0, 0};
    s.UI_ON_OFF[0] = idle;

    eng::Object& skills = node(idle, "Skills", {4 * kSkillButton.x + 36, kSkillButton.y});
    ui::anchor(skills, AnchorX::Left, AnchorY::Top, {14, -kTopBar - 12});
    Player_Hero_Lobby* hero = Player_Hero_Lobby::instance.get();
    // The hero's instance may not be set yet while the scene is still being built, so the world is
    // searched for the component as a second try. If neither finds one, the buttons still work
    // through the relay, but no charge bar or shade is handed over.
    if (!hero) hero = root.world().find_component<Player_Hero_Lobby>();
    for (int n = 0; n < 4; ++n) {
        eng::Object& slot = node(skills, "Skill", kSkillButton);
        // Centres the four slots in a row of 4 * 82 + 36 = 364: the first is at -182 + 41 = -141
        // and each next one 94 further, so -47, 47 and 141.
        slot.set_local_position(
            {-skills.need<ui::Widget>().size.x / 2 + kSkillButton.x / 2 + float(n) * (kSkillButton.x + 12),
             0});
        ui::Button& b = kit::button(slot, "", kit::Style::Blue, Relay::toskill_ult, n, kSkillButton);
        b.target = relay.ref();
        kit::icon(b.object(), "skill_" + std::to_string(n), {58, 58}).object().set_local_position({0, 8});
        // A half-transparent shade over the skill's icon. The hero gets it in ULT_BTN_OFF and the
        // charge bar in ULT_UI_Bar, both under the slot's number, which is also the number the
        // button sends.
        eng::Object& dark = kit::icon(b.object(), "ui_dim", {72, 72}).object();
        dark.need<ui::Image>().color = kit::look::ink.with_alpha(0.55f);
        ui::Bar& charge = kit::bar(slot, {70, 14}, kit::BarColor::Yellow);
        charge.object().set_local_position({0, -28});
        if (hero) {
            hero->ULT_UI_Bar[std::size_t(n)] = charge.object();
            hero->ULT_BTN_OFF[std::size_t(n)] = dark;
        }
        s.BTN_SKILL[std::size_t(n)] = slot;
    }

    // The box holds AUTO on the left and FIRE on the right: 186 + 112 + 16 = 314 wide. AUTO's
    // centre is at -101 and FIRE's at 64, which leaves the gap of 16 between them, and AUTO is
    // lowered by 16 so that their lower edges line up.
    eng::Object& fire = node(idle, "Fire", {kFireButton.x + kAutoButton.x + 16, kFireButton.y});
    ui::anchor(fire, AnchorX::Right, AnchorY::Bottom, {-14, kTab.y + 14});
    eng::Object& autob = node(fire, "Auto", kAutoButton);
    autob.set_local_position({-(kFireButton.x + 16) / 2, -(kFireButton.y - kAutoButton.y) / 2});
    // AUTO is two buttons in one place, green and grey, sending the same message. Only one of them
    // is active at a time, so the visible one shows the state.
    ui::Button& on =
        kit::button(autob, words(text::ui::kAuto), kit::Style::Green, "Btn_toauto", 0, kAutoButton);
    on.target = relay.ref();
    ui::Button& off =
        kit::button(autob, words(text::ui::kAuto), kit::Style::Grey, "Btn_toauto", 0, kAutoButton);
    off.target = relay.ref();
    // A stored "autooff" other than 0 shows the green button and 0 the grey one, which is the
    // reverse of what the key's name suggests. Both lines must read the same key, or both buttons
    // or neither would show.
    on.object().set_active(core::prefs().get_int("autooff") != 0);
    off.object().set_active(core::prefs().get_int("autooff") == 0);
    ui::Button& shoot =
        kit::button(fire, words(text::ui::kFire), kit::Style::Red, Relay::toclick_attack, 0, kFireButton);
    shoot.target = relay.ref();
    // Adds holding to the button. The component belongs on the button's own object, since that is
    // the one that receives the press and is disabled with it.
    shoot.object().add<FireHold>();
    shoot.object().set_local_position({(kAutoButton.x + 16) / 2, 0});
    kit::caption(shoot).font_size = kit::look::kBig;
    // Hands the AUTO pair to the options so that they can switch it. The options panel has to
    // exist by now, which is why build_lobby adds it before the idle view; without one the buttons
    // keep the look chosen above.
    if (Game_Option* o = root.world().find_component<Game_Option>()) {
        o->BTN_AUTO_ON = on.object();
        o->BTN_AUTO_OFF = off.object();
        o->Label_Auto = kit::caption(on);
    }
}

// ---- the bottom tabs ----

// A tap on a locked tab says which level opens it, with the refused sound, rather than nothing.
std::function<void()> tell_locked(UI& s, bool bottom, int n) {
    // The closure outlives this call, so it keeps a Ref to the screen and tests it, and asks for
    // the managers only when tapped. It stays silent if either manager or the screen is gone, or
    // while the screen's UI_ACTIVE is false.
    return [screen = eng::Ref<UI>(&s), bottom, n] {
        const Unlock_Lv_Manager* lv = Unlock_Lv_Manager::instance.get();
        EffectManager* fx = EffectManager::instance.get();
        if (!lv || !fx || !screen || !screen->UI_ACTIVE) return;
        // Bottom tabs and gated sub-tabs are numbered separately, so n means a panel in the first
        // case and a gate in the second. A level of 12 ends the message with " LV.12".
        const int level = bottom ? lv->Bottom_Level(n) : lv->Tab_Level(n);
        fx->SystemMessage(words(text::ui::kOpensAtLevel) + " LV." + std::to_string(level),
                          EffectManager::kMessageRefused);
        fx->AudioPlay(EffectManager::kSoundRefused);
    };
}

void build_tabs(eng::Object& root, UI& s) {
    // The order must follow the panel numbers of the screen, because n also selects the tab's
    // caption, its level and the panel it opens.
    static const std::array<const char*, UI::kPanels> icons{
        "tab_hero",    "tab_weapon", "tab_skin",  "tab_base",   "tab_shop",
        "tab_hunting", "tab_book",   "tab_quest", "tab_option", "tab_craft"};
    eng::Object& bar = node(root, "Tabs", {ui::kCanvasSize.x, kTab.y + 8});
    ui::anchor(bar, AnchorX::Center, AnchorY::Bottom);
    kit::panel(bar, {ui::kCanvasSize.x + 16, kTab.y + 16}, kit::PanelKind::Header);
    // The banner's place stays free in the middle.
    eng::Object& banner = node(bar, "BannerSlot", kBanner);
    // Puts the slot on the bar's lower edge: half the bar is 42 and half the banner 25, so its
    // centre is at -17.
    banner.set_local_position({0, -(kTab.y + 8) / 2 + kBanner.y / 2});
    for (int n = 0; n < UI::kPanels; ++n) {
        // Tabs 0 to 4 count inwards from the left edge and tabs 5 to 9 end at the right edge. With
        // a step of 96, tab 0 is centred 54 from the left and tab 1 at 150, while tab 9 is 54 from
        // the right and tab 5 at 54 + 4 * 96 = 438.
        const bool left = n < 5;
        const int k = left ? n : n - 5;
        const float step = kTab.x + kTabGap;
        const float x = left ? -ui::kCanvasSize.x / 2 + 8 + kTab.x / 2 + float(k) * step
                             : ui::kCanvasSize.x / 2 - 8 - kTab.x / 2 - float(4 - k) * step;
        eng::Object& slot = node(bar, std::string("Tab_") + icons[std::size_t(n)], kTab);
        slot.set_local_position({x, 0});
        auto& back = slot.add<ui::Image>("list_on_b", ui::ImageType::Sliced);
        back.size = kTab;
        // Sends the panel number n to the screen's object, so the slot order on the bar and the
        // indices of UI_1 have to agree.
        auto& b = slot.add<ui::Button>(UI::selectbot_msg, n, s.object().ref());
        // The same sprite as the tab starts with, so a disabled tab keeps its background and the
        // padlock alone marks it as locked.
        b.disabled_sprite = "list_on_b";
        b.refused = tell_locked(s, true, n);
        kit::icon(slot, icons[std::size_t(n)], {44, 44}).object().set_local_position({0, 10});
        ui::Label& name =
            kit::text(slot, words(text::ui::kTabFirst + n), kit::look::kSmall, kit::look::text, {88, 24});
        name.shrink_to_fit = true;
        name.object().set_local_position({0, -24});
        eng::Object& lock = kit::icon(slot, "ui_lock", {34, 34}).object();
        lock.set_local_position({kTab.x / 2 - 18, kTab.y / 2 - 18});
        // The background, the button and the padlock go into three arrays under the same n, so the
        // screen can mark, disable and lock a tab by its number.
        s.UI_1_Sprite[std::size_t(n)] = back;
        s.BTN_BOT_COLLIDER[std::size_t(n)] = b;
        s.BTN_BOT_LOCKIMG[std::size_t(n)] = lock;
        // A tab with several reasons for a badge gets a further node of the same size for each.
        // The badges share one place, but each belongs to its own member of the screen and can be
        // shown or hidden without touching the others.
        eng::Object& dots = node(slot, "Dots", kTab);
        switch (n) {
            case UI::Hero:
                dot(dots, s.RedIcon_0_Ability_Sp);
                s.RedIcon_0_Skill_btn = kit::badge(node(slot, "SkillDot", kTab)).object();
                break;
            case UI::Base:
                dot(dots, s.RedIcon_0_Zombie_In);
                dot(node(slot, "Dots2", kTab), s.RedIcon_3_Base_Mercenary);
                break;
            case UI::Shop:
                dot(dots, s.RedIcon_4_Shop_Skin);
                dot(node(slot, "Dots2", kTab), s.RedIcon_4_Shop_blueprint);
                break;
            case UI::Hunting:
                dot(dots, s.RedIcon_5_Hunting_1);
                break;
            case UI::Book:
                dot(dots, s.RedIcon_7_Book_Weapon);
                dot(node(slot, "Dots2", kTab), s.RedIcon_7_Book_Zombie);
                dot(node(slot, "Dots3", kTab), s.RedIcon_7_Book_Skin);
                break;
            case UI::Craft:
                dot(dots, s.RedIcon_3_Craft_Weapon);
                break;
            default:
                break;
        }
    }
}

// ---- the panels ----

struct SubTabs {
    // Captions of the tabs, which also become the names of the page objects. A row has one page
    // for each entry.
    std::vector<std::string> names;
    // Which lists of the screen receive the pages and the tab backgrounds. Using pointers to
    // members lets one function serve every row of sub-tabs.
    UI::Members UI::*members;
    UI::Backs UI::*backs;
    // The message the tabs send to the screen. It has to belong to the same group as the two
    // lists, or a tap would turn the pages of another row.
    const char* selector;
};

// A row of sub-tabs with one page each under `body`; the pages are named as the tabs.
kit::TabRow& sub_tabs(eng::Object& panel, eng::Object& body, UI& s, const SubTabs& t, float y) {
    // The row hangs from `panel` and the pages from `body`; a nested row passes the same page for
    // both. Tab, page and background are appended in step, so they share an index. The lists are
    // only appended to, which means one call per list, and pages without a tab must be pushed
    // afterwards.
    kit::TabRow& row = kit::tab_row(panel, t.names, t.selector, s.object().ref(), 0, kSubTab);
    ui::anchor(row.object(), AnchorX::Left, AnchorY::Top, {24, y});
    for (std::size_t i = 0; i < t.names.size(); ++i) {
        eng::Object& page = node(body, t.names[i], body.need<ui::Widget>().size);
        (s.*t.members).push_back(page);
        (s.*t.backs).push_back(row.tabs[i]->object().get<ui::Image>());
    }
    return row;
}

// `tab` is the position in this row and `gate` the screen-wide number that Tab_Level is asked
// about, and the two differ: the base panel's first tab is gate 6. A gate number must be used for
// one tab only, since a second use would overwrite the button and padlock of the first.
void gate_tab(UI& s, kit::TabRow& row, int tab, int gate) {
    ui::Button& b = *row.tabs[std::size_t(tab)];
    s.BTN_TAP_COLLIDER[std::size_t(gate)] = b;
    b.refused = tell_locked(s, false, gate);
    eng::Object& lock = kit::icon(b.object(), "ui_lock", kSubTabLock).object();
    lock.set_local_position(kSubTabLockAt);
    s.BTN_TAP_LOCKIMG[std::size_t(gate)] = lock;
}

// add_hunting_tab is given this object through the name "Body", so the hunting panel depends on
// that name. The body stands 16 above the panel's lower edge.
eng::Object& panel_body(eng::Object& panel, Vec2 size) {
    eng::Object& body = node(panel, "Body", size);
    ui::anchor(body, AnchorX::Center, AnchorY::Bottom, {0, 16});
    return body;
}

// Must run before the hunting and options tabs are added, since these go into the Body and the
// UI_9_IN page made here. It hides no panel itself: the screen receives each of them in UI_1 and
// the common frame in UI_ON_OFF[1].
void build_panels(eng::Object& root, UI& s) {
    eng::Object& frame = node(root, "PanelFrame", ui::kCanvasSize);
    frame.need<ui::Widget>().pivot = {0, 0};
    s.UI_ON_OFF[1] = frame;
    eng::Object& holder = node(frame, "Panel", kPanel);
    ui::anchor(holder, AnchorX::Center, AnchorY::Bottom, {0, kTab.y + 14});
    auto& back = kit::panel(holder, kPanel);
    back.takes_pointer = true;  // the field below does not take taps through the panel
    // One close button serves all the panels, as it belongs to the common holder and not to a
    // numbered panel.
    ui::Button& close = kit::button(holder, "", kit::Style::Red, UI::toclose_msg, 0, {56, 56});
    close.target = s.object().ref();
    kit::icon(close.object(), "ui_close", {32, 32});
    ui::anchor(close.object(), AnchorX::Right, AnchorY::Top, {-12, -12});

    // Leaves 1240 - 48 = 1192 by 560 - 120 = 440 for the pages; the 120 taken from the height goes
    // to the title, the sub-tabs and the lower margin.
    const Vec2 body_size{kPanel.x - 48, kPanel.y - 120};
    const float tabs_y = -58;
    // A reference to the shared hooks, so the pointers taken in the cases below stay valid until
    // they are called.
    auto& hooks = tab_hooks();
    for (int n = 0; n < UI::kPanels; ++n) {
        eng::Object& p = node(holder, "Panel_" + std::to_string(n), kPanel);
        s.UI_1[std::size_t(n)] = p;
        ui::Label& title =
            kit::text(p, words(text::ui::kTabFirst + n), kit::look::kTitle, kit::look::title, {400, 40});
        title.align = ui::HAlign::Left;
        ui::anchor(title.object(), AnchorX::Left, AnchorY::Top, {28, -12});
        eng::Object& body = panel_body(p, body_size);
        // Stays null for hunting and options, whose contents build_lobby adds through
        // add_hunting_tab and add_options_tab.
        const TabHooks::Build* hook = nullptr;
        switch (n) {
            case UI::Hero: {
                kit::TabRow& row = sub_tabs(p, body, s,
                                            {{words(text::ui::kSubAbilities), words(text::ui::kSubSkills),
                                              words(text::ui::kSubAccessories)},
                                             &UI::UI_1_IN,
                                             &UI::UI_1_IN_Sprite,
                                             "SelectInven_1_in"},
                                            tabs_y);
                // The skills tab is the second in the row but gate 0.
                gate_tab(s, row, 1, 0);
                s.RedIcon_0_Skill = kit::badge(row.tabs[1]->object()).object();
                // The pages exist as soon as sub_tabs returns, so the nested rows can be built
                // inside them at once. The reference is to the page object, not to the list entry,
                // and is not disturbed when the list grows.
                auto& abilities = *s.UI_1_IN[0];
                const std::vector<std::string> pages = ability_page_titles();
                kit::TabRow& inner =
                    sub_tabs(abilities, abilities, s,
                             {pages, &UI::UI_1_1_IN, &UI::UI_1_1_IN_Sprite, "SelectInven_1_1_in"}, -4);
                // The badge goes on the first ability page, so ability_page_titles has to return
                // at least one title.
                dot(inner.tabs[0]->object(), s.RedIcon_0_Ability_Sp);
                auto& skills = *s.UI_1_IN[1];
                std::vector<std::string> names;
                // The skill names are consecutive ids, both ends included. Each makes one tab, one
                // page and one badge, and so sets the length of UI_1_2_IN and RedIcon_0_Skill_In.
                for (int id = text::info::kSkillNameFirst; id <= text::info::kSkillNameLast; ++id)
                    names.push_back(info(id));
                kit::TabRow& sk =
                    sub_tabs(skills, skills, s,
                             {names, &UI::UI_1_2_IN, &UI::UI_1_2_IN_Sprite, "SelectInven_1_2_in"}, -4);
                for (auto& t : sk.tabs) s.RedIcon_0_Skill_In.push_back(kit::badge(t->object()).object());
                hook = &hooks.hero;
                break;
            }
            case UI::Weapon:
            case UI::Skin: {
                // Weapons and skins have the same three tabs, the hero and two friends, and differ
                // in the lists and the message used. The list and its message must switch
                // together.
                const bool weapon = n == UI::Weapon;
                kit::TabRow& row = sub_tabs(
                    p, body, s,
                    {{words(text::ui::kTabFirst), words(text::ui::kSubFriend1), words(text::ui::kSubFriend2)},
                     weapon ? &UI::UI_2_IN : &UI::UI_3_IN,
                     weapon ? &UI::UI_2_IN_Sprite : &UI::UI_3_IN_Sprite,
                     weapon ? "SelectInven_2_in" : "SelectInven_3_in"},
                    tabs_y);
                // The friends' tabs are 1 and 2 in the row but 0 and 1 in the lock arrays, as the
                // hero's tab has no lock. They keep arrays of their own and take no gate number.
                for (int k = 0; k < 2; ++k) {
                    ui::Button& b = *row.tabs[std::size_t(k + 1)];
                    eng::Object& lock = kit::icon(b.object(), "ui_lock", kSubTabLock).object();
                    lock.set_local_position(kSubTabLockAt);
                    (weapon ? s.BTN_COL_WEAPON_FRIEND : s.BTN_COL_SKIN_FRIEND)[std::size_t(k)] = b;
                    (weapon ? s.UI_LOCK_WEAPON_FRIEND : s.UI_LOCK_SKIN_FRIEND)[std::size_t(k)] = lock;
                }
                if (weapon) {
                    // Four more views of the full body size, beside the three tab pages and with
                    // no tab of their own; the screen reaches them by index in UI_2_BREAK.
                    for (int v = 0; v < 4; ++v)
                        s.UI_2_BREAK[std::size_t(v)] = node(body, "View_" + std::to_string(v), body_size);
                    hook = &hooks.weapon;
                } else {
                    auto& hero_page = *s.UI_3_IN[0];
                    // The row sits on the hero's page, but its two pages are children of the body,
                    // next to that page and not inside it. They therefore do not go away with the
                    // hero's page and have to be switched through UI_3_1_IN.
                    kit::TabRow& mix = sub_tabs(hero_page, body, s,
                                                {{words(text::ui::kSubWardrobe), words(text::ui::kSubMix)},
                                                 &UI::UI_3_1_IN,
                                                 &UI::UI_3_1_IN_Sprite,
                                                 "SelectInven_3_1_in"},
                                                -4);
                    (void)mix;
                    // A third level: the mix page carries four tabs of its own, with their pages
                    // inside it.
                    auto& mixing = *s.UI_3_1_IN[1];
                    sub_tabs(mixing, mixing, s,
                             {{words(text::ui::kMix4), words(text::ui::kMix20), words(text::ui::kMix44),
                               words(text::ui::kMix220)},
                              &UI::UI_3_1_2_1_IN,
                              &UI::UI_3_1_2_1_IN_Sprite,
                              "SelectInven_3_1_2_1_in"},
                             -4);
                    hook = &hooks.skin;
                }
                break;
            }
            case UI::Base: {
                kit::TabRow& row = sub_tabs(p, body, s,
                                            {{words(text::ui::kSubSupport), words(text::ui::kSubBases),
                                              words(text::ui::kSubZombies), words(text::ui::kSubDrones)},
                                             &UI::UI_4_IN,
                                             &UI::UI_4_IN_Sprite,
                                             "SelectInven_4_in"},
                                            tabs_y);
                // The gate numbers do not follow the order of the tabs: support is 6, bases 2 and
                // zombies 1. The drones tab has no gate.
                gate_tab(s, row, 0, 6);
                gate_tab(s, row, 1, 2);
                gate_tab(s, row, 2, 1);
                dot(row.tabs[0]->object(), s.RedIcon_3_Base_Mercenary);
                dot(row.tabs[2]->object(), s.RedIcon_0_Zombie_In);
                auto& support = *s.UI_4_IN[0];
                sub_tabs(support, support, s,
                         {{words(text::ui::kSubFriends), words(text::ui::kSubRobots)},
                          &UI::UI_4_1_IN,
                          &UI::UI_4_1_IN_Sprite,
                          "SelectInven_4_1_in"},
                         -4);
                // Has to follow sub_tabs, so that it takes index 2 after the friends and robots
                // pages. No tab leads to index 2, and UI_4_1_IN_Sprite has only two entries.
                s.UI_4_1_IN.push_back(node(support, "RobotCraft", body_size));  // the robot craft detail
                hook = &hooks.base;
                break;
            }
            case UI::Shop: {
                kit::TabRow& row = sub_tabs(p, body, s,
                                            {{words(text::ui::kShopSkinDraw), words(text::ui::kShopStoneDraw),
                                              words(text::ui::kShopBlueprints), words(text::ui::kShopRewards),
                                              words(text::ui::kShopTickets), words(text::ui::kShopPackages)},
                                             &UI::UI_5_IN,
                                             &UI::UI_5_IN_Sprite,
                                             "SelectInven_5_in"},
                                            tabs_y);
                // Only the rewards tab of the shop has a gate.
                gate_tab(s, row, 3, 7);
                dot(row.tabs[0]->object(), s.RedIcon_4_Shop_Skin);
                dot(row.tabs[2]->object(), s.RedIcon_4_Shop_blueprint);
                hook = &hooks.shop;
                break;
            }
            case UI::Hunting: {
                kit::TabRow& row = sub_tabs(p, body, s,
                                            {{words(text::ui::kModeHunting), words(text::ui::kModeBossRaid),
                                              words(text::ui::kModeBaseDefense), words(text::ui::kModeEvent)},
                                             &UI::UI_6_IN,
                                             &UI::UI_6_IN_Sprite,
                                             "SelectInven_6_in"},
                                            tabs_y);
                // Hunting itself has no gate here; boss raid, base defense and the event are gates
                // 3, 4 and 5.
                gate_tab(s, row, 1, 3);
                gate_tab(s, row, 2, 4);
                gate_tab(s, row, 3, 5);
                // One badge per mode in tab order, so the index in the list is the mode's index in
                // UI_6_IN.
                for (int k = 0; k < 4; ++k)
                    s.RedIcon_5_Hunting_1_2_3_4.push_back(
                        kit::badge(row.tabs[std::size_t(k)]->object()).object());
                break;
            }
            case UI::Book: {
                kit::TabRow& row = sub_tabs(p, body, s,
                                            {{words(text::ui::kTabFirst + 1), words(text::ui::kSubZombies),
                                              words(text::ui::kTabFirst + 2)},
                                             &UI::UI_7_IN,
                                             &UI::UI_7_IN_Sprite,
                                             "SelectInven_7_in"},
                                            tabs_y);
                dot(row.tabs[0]->object(), s.RedIcon_7_Book_Weapon);
                dot(row.tabs[1]->object(), s.RedIcon_7_Book_Zombie);
                dot(row.tabs[2]->object(), s.RedIcon_7_Book_Skin);
                // Index 3, after the three tab pages, and without a tab.
                s.UI_7_IN.push_back(node(body, "WeaponDetail", body_size));
                hook = &hooks.book;
                break;
            }
            case UI::Quest:
                sub_tabs(p, body, s,
                         {{words(text::ui::kBattleQuests), words(text::ui::kGrowthQuests),
                           words(text::ui::kLevelRewards)},
                          &UI::UI_8_IN,
                          &UI::UI_8_IN_Sprite,
                          "SelectInven_8_in"},
                         tabs_y);
                hook = &hooks.quest;
                break;
            case UI::Option:
                // The options have one page and no sub-tabs, so the page is pushed by hand.
                // build_lobby passes this entry, UI_9_IN[0], to add_options_tab.
                s.UI_9_IN.push_back(node(body, "Options", body_size));
                break;
            case UI::Craft: {
                sub_tabs(p, body, s,
                         {{words(text::ui::kSubMaterials), words(text::ui::kTabFirst + 1)},
                          &UI::UI_10_IN,
                          &UI::UI_10_IN_Sprite,
                          "SelectInven_10_in"},
                         tabs_y);
                // Index 2, after the materials and weapons pages, and without a tab.
                s.UI_10_IN.push_back(node(body, "CraftDetail", body_size));
                hook = &hooks.craft;
                break;
            }
            default:
                break;
        }
        // Runs after the case has made its pages, so a hook can find them in the body. A hook that
        // was never set is skipped, which leaves the panel with empty pages.
        if (hook && *hook) (*hook)(body);
    }
}

// ---- the overlays ----

eng::Object& overlay(eng::Object& root, const char* name, float dim) {
    // The shade takes the pointer, so taps do not reach the panels and tabs under an open overlay.
    // With a dim of 0 there would be no shade and taps would pass; the callers here all pass kDim.
    eng::Object& o = node(root, name, ui::kCanvasSize);
    o.need<ui::Widget>().pivot = {0, 0};
    if (dim > 0) {
        auto& shade = node(o, "Dim", ui::kCanvasSize).add<ui::Image>("ui_dim");
        shade.object().need<ui::Widget>().pivot = {0, 0};
        shade.size = ui::kCanvasSize;
        shade.pivot = {0, 0};
        shade.color = kit::look::ink.with_alpha(dim);
        shade.takes_pointer = true;
    }
    return o;
}

// Keeps 140 of the height free of text and lifts the text by 40, which makes room for buttons
// below. On the default card the text spans -50 to 130 and the buttons -132 to -68.
eng::Object& card(eng::Object& o, const std::string& text, Vec2 size = kCard) {
    eng::Object& c = node(o, "Card", size);
    ui::anchor(c, AnchorX::Center, AnchorY::Middle);
    kit::panel(c, size);
    ui::Label& l = kit::text(c, text, kit::look::kTitle, kit::look::text, {size.x - 80, size.y - 140});
    l.wrap = true;
    l.object().set_local_position({0, 40});
    return c;
}

// Each button carries its own target, so the two answers of one card can go to different objects.
// The height comes from kCard: -160 + 60 = -100, which suits cards of the default size only.
ui::Button& card_button(eng::Object& c, const std::string& text, kit::Style style, ui::Handler h, float x,
                        eng::Object& target, float width = 240) {
    ui::Button& b = kit::button(c, text, style, std::move(h), 0, {width, 64});
    b.target = target.ref();
    b.object().set_local_position({x, -kCard.y / 2 + 60});
    return b;
}

// The card's close button; by default it leaves the overlay, else it answers as one of the card's
// own buttons.
void close_x(eng::Object& c, eng::Object& target, ui::Handler h = UI::tox_msg, Vec2 size = kCard) {
    // Centred 24 inside the corner with a half width of 28, so it juts 4 over the card's edge. A
    // card of another size has to pass that size here as well.
    ui::Button& x = kit::button(c, "", kit::Style::Red, std::move(h), 0, {56, 56});
    x.target = target.ref();
    kit::icon(x.object(), "ui_close", {32, 32});
    x.object().set_local_position({size.x / 2 - 24, size.y / 2 - 24});
}

void build_overlays(eng::Object& root, UI& s, eng::Object& relay) {
    // The plain state has an entry too, an empty object without a shade, so that every overlay
    // state has something to switch.
    s.UI_0_NORMAL = node(root, "Overlay_Normal", {0, 0});
    s.UI_1_TUTORIAL = overlay(root, "Overlay_Tutorial", kit::look::kDim);

    eng::Object& exit = overlay(root, "Overlay_Exit", kit::look::kDim);
    eng::Object& ec = card(exit, info(text::info::kExitConfirm));
    // The makers' other games sit between the two answers, when there is an address for them.
    const bool more = Etc_Manager::instance && !Etc_Manager::instance->URL_MOREGAMES.empty();
    // Three answers of 180 at -200, 0 and 200 leave gaps of 20 and end at 290, inside the card's
    // half width of 320. Two answers of 240 at -140 and 140 leave a gap of 40. The address is read
    // once, so one that arrives later adds no button.
    const float answer_x = more ? 200.f : 140.f, answer_w = more ? 180.f : 240.f;
    // Goes to the screen's object, where add_hunting_tab also puts the play handlers that answer
    // "toexit".
    card_button(ec, words(text::ui::kQuitGame), kit::Style::Red, "toexit", -answer_x, s.object(), answer_w);
    if (more)
        card_button(ec, words(text::ui::kMoreGames), kit::Style::Blue, "tomoregames", 0, s.object(),
                    answer_w);
    card_button(ec, words(text::ui::kNo), kit::Style::Green, UI::tox_msg, answer_x, s.object(), answer_w);
    close_x(ec, s.object());
    s.UI_2_EXIT = exit;

    eng::Object& loading = overlay(root, "Overlay_Loading", kit::look::kDim);
    // A smaller card with neither buttons nor a close button, so the player cannot dismiss the
    // wait from here.
    card(loading, info(text::info::kCloudWaiting), {560, 220});
    s.UI_3_LOADING = loading;

    eng::Object& save = overlay(root, "Overlay_SaveCheck", kit::look::kDim);
    eng::Object& sc = card(save, info(text::info::kCloudSaveConfirm));
    // Saving is done by the options panel, so the answer goes to the relay, while "no" only closes
    // the overlay and goes to the screen. A message sent to the relay has to be in the list
    // build_lobby gives ToOptions, or nobody answers it.
    card_button(sc, words(text::ui::kSave), kit::Style::Green, "tosave", -140, relay);
    card_button(sc, words(text::ui::kNo), kit::Style::Grey, UI::tox_msg, 140, s.object());
    close_x(sc, s.object());
    s.UI_4_SAVE_CHECK = save;

    eng::Object& load = overlay(root, "Overlay_LoadCheck", kit::look::kDim);
    eng::Object& lc = card(load, info(text::info::kCloudLoadConfirm));
    card_button(lc, words(text::ui::kLoad), kit::Style::Orange, "toload", -140, relay);
    card_button(lc, words(text::ui::kNo), kit::Style::Grey, UI::tox_msg, 140, s.object());
    close_x(lc, s.object());
    s.UI_5_LOAD_CHECK = load;

    // The drone waits for one of its two rewards: closing its choice takes the plain one.
    eng::Object& reward = overlay(root, "Overlay_Reward", kit::look::kDim);
    eng::Object& rc = card(reward, info(text::info::kGemDroneOffer));
    card_button(rc, words(text::ui::kClaim), kit::Style::Green, "GetGem_Drone_end", -140, relay);
    card_button(rc, words(text::ui::kWatch), kit::Style::Orange, "viewvideo_gem_drone", 140, relay);
    close_x(rc, relay, "GetGem_Drone_end");
    s.UI_6_REWARD = reward;

    eng::Object& video = overlay(root, "Overlay_RewardVideo", kit::look::kDim);
    eng::Object& vc = card(video, info(text::info::kLobbyGemOffer));
    card_button(vc, words(text::ui::kWatch), kit::Style::Orange, "viewvideo_offer", -140, relay);
    card_button(vc, words(text::ui::kNo), kit::Style::Grey, UI::tox_msg, 140, s.object());
    close_x(vc, s.object());
    s.UI_7_REWARD_Video = video;
}

}  // namespace

TabHooks& tab_hooks() {
    // Made on the first call and kept for the rest of the program, so hooks set by other code
    // before the lobby opens are found whatever the order of static initialisation, and they stay
    // set when the scene is built again.
    static TabHooks hooks;
    return hooks;
}

// Builds the whole scene in one pass, and the order of the calls is part of its contract: each
// helper finds objects and members that the earlier ones left.
void build_lobby(eng::World& world) {
    // Opened straight from the start (tests, the driver), the lasting managers have not started yet
    // and the words the screen is built with are not loaded: read the tables now.
    if (DataTableManager& tables = DataTableManager::Instance(); tables.refLanguage.empty())
        tables.Initialize();
    // Levels first: the rules that the screen and the field ask read them.
    auto& gates = world.create("Unlock_Lv_Manager").add<Unlock_Lv_Manager>();
    gates.Set_Game_Levels();

    // The hero, the registries and the wallet before anything saves or shows a popup.
    eng::Object& field = world.create("Field");
    GameScript_QVN& wallet = add_field(world, field);
    // The effect manager is created first, as the argument of this call, because the result popups
    // need its component.
    add_result_popups(world, add_effect_manager(world, field).need<EffectManager>());

    // Tells the lasting music that this is the lobby: its tune plays, the battle's stops.
    add_lobby_music(field);
    add_video_ads(field, true);

    eng::Object& canvas = world.create("Lobby UI");
    canvas.add<ui::Canvas>().order = 10;
    eng::Object& root = node(canvas, "Root", ui::kCanvasSize);
    root.need<ui::Widget>().pivot = {0, 0};
    // The idle fight sounds and shows its skill names as a battle does.
    add_effect_players(world, field, eng::Camera::find_main(world), &canvas);

    // Created first under the root, before the panels, since the helpers below store their parts
    // in it and aim their buttons at it.
    eng::Object& screen_ob = world.create("GameScript_UI", &root);
    screen_ob.add<ui::Widget>().size = {0, 0};
    UI& s = screen_ob.add<UI>();
    screen_ob.add<GameScript_Accessories>();  // answers the accessory draw buttons
    // Two components share this object: Relay answers the hero's messages and ToOptions the six
    // names listed here. A new button aimed at the relay needs its message in one of them.
    eng::Object& relay = world.create("Relay", &screen_ob);
    relay.add<Relay>();
    relay.add<ToOptions>(std::vector<std::string>{"Btn_toauto", "tosave", "toload", "GetGem_Drone_end",
                                                  "viewvideo_gem_drone", "viewvideo_offer"});

    // Fills UI_1 and UI_9_IN, which the next two calls dereference.
    build_panels(root, s);
    add_hunting_tab(world, s.UI_1[UI::Hunting]->need("Body"), &s);
    // The options after the screen: their first start may open the tutorial over it.
    add_options_tab(world, *s.UI_9_IN[0]);
    // After the options, so that the AUTO buttons can be handed to them, and before the top bar,
    // which hangs its tickets in the idle view and looks up the skill row there.
    build_idle(root, s, relay);
    build_top_bar(root, s, &wallet);
    build_tabs(root, s);
    // The material box stands over the panels and under the overlays.
    eng::Object& info_box = node(root, "MaterialInfo", ui::kCanvasSize);
    info_box.need<ui::Widget>().pivot = {0, 0};
    build_overlays(root, s, relay);
    // Uses the UI_1_TUTORIAL overlay, so it can only follow build_overlays.
    add_tutorial(world, *s.UI_1_TUTORIAL);
    add_material_panel(world, info_box, *s.UI_ON_OFF[0], &s);

    // Made last so that it lies over everything else under the root while the lobby appears.
    eng::Object& black = node(root, "BlackFirst", ui::kCanvasSize);
    black.need<ui::Widget>().pivot = {0, 0};
    black.add<ui::Image>("ui_dim").size = ui::kCanvasSize;
    black.need<ui::Image>().pivot = {0, 0};
    black.need<ui::Image>().color = kit::look::ink;
    // Fades the black to clear in 0.6 seconds and then switches the object off, so that no
    // invisible full-screen image is left standing over the lobby.
    ui::tween_alpha(black, 0, 0.6f, {.done = [o = &black] { o->set_active(false); }});
    s.UI_BLACK_FIRST = black;
}

// Only registers the builder under the scene's name; nothing is built until the world opens that
// scene.
void add_lobby_scene(eng::World& world) { world.add_scene(kLobbyScene, build_lobby); }

}  // namespace scenes::lobby
