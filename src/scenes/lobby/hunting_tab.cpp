/*
 * Builds the four battle pages of the lobby: hunting stages, boss raids, base defense and events.
 * add_hunting_tab puts Lobby_Stages on the screen's object, or on the panel when there is no
 * screen, and every play button sends its message with a stage number to that object. The pages
 * are the screen's own four if it has them; otherwise a tab row and four pages are made here.
 * Hunting and raid share one card builder that branches on the mode number, and each page gets the
 * count of its own ticket.
 */
#include "scenes/lobby/hunting_tab.hpp"

#include <string>

#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/stages/stage_card.hpp"
#include "lobby/stages/stage_pages.hpp"
#include "lobby/stages/stage_play.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "scenes/kit/kit.hpp"

namespace scenes::lobby {

namespace {

using ::lobby::BattleMode;
using ui::AnchorX;
using ui::AnchorY;

// Interface texts of the four modes.
constexpr int kHuntingWord = 345, kBossRaidWord = 169, kDefenseWord = 346, kEventWord = 103;
// Stands in for the panel's size when the panel has no widget or a side that is not positive.
constexpr kit::Vec2 kDefaultBody{1180, 470};
// kTicketLine is the strip that card_list leaves free above its cards. ticket_line has to fit in
// it: 8 px from the top plus 44 px of height is 52, within the 54.
constexpr float kTabsHeight = 56, kCardHeight = 116, kGap = 10, kTicketLine = 54;
constexpr kit::Vec2 kMapThumb{184, 100}, kBoss{68, 68}, kDrop{68, 68}, kDropIcon{52, 52};
constexpr kit::Vec2 kPlayButton{170, 64};
// Raid portraits are numbered from 1, so boss indexes 1 to 5 have one.
constexpr int kRaidPortraits = 5;  // raid bosses with a portrait

std::string words(int id) { return DataTableManager::Instance().GetLanguageData(id); }

// Both sides must be positive, as a zero height would give the lists a negative one after the
// ticket line is taken off.
kit::Vec2 body_size(eng::Object& panel) {
    if (auto* w = panel.get<ui::Widget>(); w && w->size.x > 0 && w->size.y > 0) return w->size;
    return kDefaultBody;
}

// The text shrinks to stay in its box, so a long translation does not run over its neighbours on
// the card.
ui::Label& caption(eng::Object& parent, const std::string& text, float size, eng::Color colour, kit::Vec2 box,
                   AnchorX x, AnchorY y, kit::Vec2 at, ui::HAlign align = ui::HAlign::Left) {
    ui::Label& l = kit::text(parent, text, size, colour, box);
    l.align = align;
    l.shrink_to_fit = true;
    ui::anchor(l.object(), x, y, at);
    return l;
}

// A drop icon in two frames: a tinted cell and its bright edge.
ui::Image& drop_slot(eng::Object& card, float x, std::array<eng::Ref<ui::Image>, 2>& frames) {
    eng::Object& slot = card.world().create("Drop", &card);
    slot.add<ui::Widget>().size = kDrop;
    ui::anchor(slot, AnchorX::Left, AnchorY::Middle, {x, -10});
    auto& back = kit::icon(slot, "ui_cell", kDrop);
    back.preserve_aspect = false;
    auto& edge = kit::icon(slot, "ui_cell_selected", kDrop);
    edge.preserve_aspect = false;
    edge.color = eng::colors::white.with_alpha(0.8f);
    // The order counts for the card component, which gets them as one array: entry 0 is the tinted
    // cell, entry 1 the bright edge. The returned image is the item picture, a question mark until
    // it is replaced.
    frames = {&back, &edge};
    return kit::icon(slot, "m_question", kDropIcon);
}

// One stage card; the component fills it when it becomes active.
void stage_card(eng::Object& list, float width, int mode, int stage, eng::Object& handlers) {
    // Lays out a card and hands its changing parts to Btn_Exploration. Mode 0 is hunting and 1 is
    // the raid, so the values of BattleMode have to match these numbers. x walks to the right as
    // parts are added.
    auto& card = kit::panel(list, {width, kCardHeight}, kit::PanelKind::Inner);
    eng::Object& o = card.object();
    o.set_name("Stage" + std::to_string(stage));
    auto& glow = kit::panel(o, {width, kCardHeight}, kit::PanelKind::Header);
    glow.sprite = "ui_cell_selected";
    glow.color = kit::look::good;
    ui::anchor(glow.object(), AnchorX::Center, AnchorY::Middle);

    auto& map = kit::icon(o, "MAP_1", kMapThumb);
    map.preserve_aspect = false;
    ui::anchor(map.object(), AnchorX::Left, AnchorY::Middle, {10, 0});

    auto& c = o.add<::lobby::Btn_Exploration>();
    c.mode = mode;
    c.stage = stage;
    c.BTN_GLOW = glow.object().ref();
    c.Sprite_Map = &map;
    c.Label_Stage = &caption(o, "", kit::look::kBody, kit::look::title, {210, 34}, AnchorX::Left,
                             AnchorY::Top, {206, -16});
    c.Label_Lv = &caption(o, "", kit::look::kSmall, kit::look::gold, {210, 28}, AnchorX::Left, AnchorY::Top,
                          {206, -54});
    float x = 430;
    if (mode == 0) {
        caption(o, words(text::ui::kHuntBosses), kit::look::kSmall, kit::look::soft, {240, 24}, AnchorX::Left,
                AnchorY::Top, {x, -4});
        for (std::size_t i = 0; i < 3; ++i) {
            auto& boss = kit::icon(o, "z_question", kBoss);
            ui::anchor(boss.object(), AnchorX::Left, AnchorY::Middle, {x + float(i) * (kBoss.x + 6), -10});
            c.Sprite_Boss[i] = &boss;
        }
        // Three boss slots of 74 px and a gap of 24 put the hunting card's drops at 430 + 222 + 24
        // = 676.
        x += 3 * (kBoss.x + 6) + 24;
    } else {
        // The raid's boss, drawn by the builder: the card itself shows only its drops.
        const int boss = DataTableManager::Instance().refStage_B.at(stage).STAGE_BOSS_INDEX;
        if (boss >= 1 && boss <= kRaidPortraits) {
            caption(o, words(text::ui::kHuntBosses), kit::look::kSmall, kit::look::soft, {120, 24},
                    AnchorX::Left, AnchorY::Top, {x, -4});
            auto& face = kit::icon(o, "raid" + std::to_string(boss) + "_portrait", {84, 84});
            ui::anchor(face.object(), AnchorX::Left, AnchorY::Middle, {x, -10});
        }
        // Moves on by the same 130 px whether or not a portrait was drawn, so the drops start at
        // 560 on each raid card.
        x += 130;
    }
    caption(o, words(text::ui::kHuntDrops), kit::look::kSmall, kit::look::soft, {160, 24}, AnchorX::Left,
            AnchorY::Top, {x, -4});
    c.Sprite_DropItem_1 = &drop_slot(o, x, c.Sprite_DropItem_1_Flame);
    c.Sprite_DropItem_2 = &drop_slot(o, x + kDrop.x + 10, c.Sprite_DropItem_2_Flame);
    if (mode == 1) {
        // The alien chips a clear pays, by the top bar's icon for them, so the number is not bare.
        const float at = x + 2 * (kDrop.x + 10);
        // The chip comes after two drop slots of 78 px: 560 + 156 = 716, with the number 38 px
        // further right. Hunting cards leave Label_Numb_Get_Coin unset.
        auto& chip = kit::icon(o, "m_39", {32, 32});
        ui::anchor(chip.object(), AnchorX::Left, AnchorY::Middle, {at, -10});
        auto& coins = caption(o, "", kit::look::kBody, kit::look::gold, {90, 34}, AnchorX::Left,
                              AnchorY::Middle, {at + 38, -10});
        c.Label_Numb_Get_Coin = &coins;
    }
    // The blueprint's weapon key travels with the card for the tools; it is not for the player.
    auto& key = kit::text(o, "", kit::look::kSmall);
    key.object().set_active(false);
    c.LB_BP_INDEX = &key;

    // The stage travels as the message's number and the mode picks the message, so the handler
    // needs nothing else from the card.
    ui::Button& play = kit::button(o, words(text::ui::kHuntPlay), kit::Style::Green,
                                   mode == 0 ? msg::play_hunting : msg::play_boss, stage, kPlayButton);
    play.target = handlers.ref();
    ui::anchor(play.object(), AnchorX::Right, AnchorY::Middle, {-18, 0});
    c.BTN_ENTER = play.object().ref();

    // Takes the play button's size and anchor, so the two must not show together. The component
    // holds them as BTN_ENTER and BTN_LOCKED.
    eng::Object& locked = o.world().create("Locked", &o);
    locked.add<ui::Widget>().size = kPlayButton;
    ui::anchor(locked, AnchorX::Right, AnchorY::Middle, {-18, 0});
    ui::anchor(kit::icon(locked, "ui_lock", {44, 44}).object(), AnchorX::Left, AnchorY::Middle, {0, 0});
    caption(locked, words(text::ui::kHuntLocked), kit::look::kBody, kit::look::soft, {120, 34},
            AnchorX::Right, AnchorY::Middle, {0, 0});
    c.BTN_LOCKED = locked.ref();
}

// A line with the ticket icon and the wallet's count of one kind, at the page's top right.
void ticket_line(eng::Object& page, const char* icon, core::TicketKind kind) {
    eng::Object& line = kit::row(page, 8, 44);
    ui::anchor(line, AnchorX::Right, AnchorY::Top, {-16, -8});
    kit::text(line, words(text::ui::kHuntTickets), kit::look::kSmall, kit::look::soft, {90, 30}).align =
        ui::HAlign::Right;
    kit::icon(line, icon, {40, 40});
    auto& count = kit::text(line, "0", kit::look::kBody, kit::look::gold, {60, 34});
    count.align = ui::HAlign::Left;
    // Ticket_Count gets the kind and the label to write; the "0" is a placeholder until then.
    auto& t = line.add<::lobby::Ticket_Count>();
    t.kind = kind;
    t.label = &count;
}

// A scroll list of stage cards that opens on the next stage to play, then keeps its place.
void card_list(eng::Object& page, kit::Vec2 size, int mode, int stages, eng::Object& handlers) {
    ui::ScrollList& list = kit::scroll_list(page, {size.x, size.y - kTicketLine}, kGap);
    list.object().set_name(mode == 0 ? "HuntingList" : "RaidList");
    ui::anchor(list.object(), AnchorX::Center, AnchorY::Bottom, {0, 0});
    // Cards are 28 px narrower than the list's view, so a card does not fill its whole width.
    const float width = list.view_size().x - 28;
    // Stages count from 1, and that number goes into the card's name, its component and its
    // message alike.
    for (int s = 1; s <= stages; ++s) stage_card(list.content(), width, mode, s, handlers);
    list.object().add<::lobby::Scroll_To_Next>().mode = mode;
}

eng::Ref<eng::Object> page(eng::Object& root, const char* name, kit::Vec2 size) {
    eng::Object& p = root.world().create(name, &root);
    p.add<ui::Widget>().size = size;
    // Anchored to the bottom, so that the height taken off for the tab row stays free at the top.
    ui::anchor(p, AnchorX::Center, AnchorY::Bottom);
    return p.ref();
}

// Defense_Entry receives the best score's label, the late start button and its lock. Both start
// buttons send 0 as their number; the difference lies in the message.
void defense_page(eng::Object& p, eng::Object& handlers) {
    auto& entry = p.add<::lobby::Defense_Entry>();
    caption(p, words(text::ui::kHuntDefenseHint), kit::look::kBody, kit::look::text, {700, 34},
            AnchorX::Center, AnchorY::Top, {0, -40}, ui::HAlign::Center);
    eng::Object& best = kit::row(p, 12, 44);
    ui::anchor(best, AnchorX::Center, AnchorY::Top, {0, -96});
    kit::text(best, words(text::ui::kHuntBestScore), kit::look::kBody, kit::look::soft, {220, 34}).align =
        ui::HAlign::Right;
    auto& score = kit::text(best, "0", kit::look::kTitle, kit::look::gold, {160, 40});
    score.align = ui::HAlign::Left;
    entry.Label_Score_Basedefense = &score;

    eng::Object& buttons = kit::row(p, 40, 80);
    ui::anchor(buttons, AnchorX::Center, AnchorY::Middle, {0, -40});
    ui::Button& start = kit::button(buttons, words(text::ui::kHuntStart), kit::Style::Green,
                                    msg::play_basedefense, 0, {260, 76});
    start.target = handlers.ref();
    // The late button and its lock need a parent of their own: it takes one place in the row, and
    // the two can lie on top of each other inside it. Placed straight in the row, each would take
    // its own place.
    eng::Object& late = buttons.world().create("Late", &buttons);
    late.add<ui::Widget>().size = {300, 76};
    ui::Button& start_late = kit::button(late, words(text::ui::kHuntStartAt1000), kit::Style::Orange,
                                         msg::play_basedefense_1000, 0, {300, 76});
    start_late.target = handlers.ref();
    entry.Ob_Basedefense_1000 = start_late.object().ref();
    auto& lock = kit::panel(late, {300, 76}, kit::PanelKind::Inner);
    ui::anchor(kit::icon(lock.object(), "ui_lock", {40, 40}).object(), AnchorX::Left, AnchorY::Middle,
               {14, 0});
    caption(lock.object(), words(text::ui::kHuntReach1000), kit::look::kSmall, kit::look::soft, {226, 30},
            AnchorX::Right, AnchorY::Middle, {-12, 0}, ui::HAlign::Center);
    entry.Ob_Basedefense_1000_lock = lock.object().ref();
}

void event_page(eng::Object& p, kit::Vec2 size, eng::Object& handlers) {
    eng::Object& cards = kit::row(p, 40, size.y - 90);
    ui::anchor(cards, AnchorX::Center, AnchorY::Bottom, {0, 16});
    const int names[2] = {text::ui::kHuntEventEggs, text::ui::kHuntEventOrbs};
    const int hints[2] = {text::ui::kHuntEggsHint, text::ui::kHuntOrbsHint};
    // Stages start at 1 and the text arrays at 0, hence stage - 1. The arrays hold two entries, so
    // a larger kEventStages needs more names and hints, and an icon for the new stage.
    for (int stage = 1; stage <= ::lobby::kEventStages; ++stage) {
        auto& card = kit::panel(cards, {420, size.y - 90}, kit::PanelKind::Inner);
        eng::Object& o = card.object();
        o.set_name("Event" + std::to_string(stage));
        caption(o, words(names[stage - 1]), kit::look::kTitle, kit::look::title, {380, 40}, AnchorX::Center,
                AnchorY::Top, {0, -18}, ui::HAlign::Center);
        auto& hint = caption(o, words(hints[stage - 1]), kit::look::kSmall, kit::look::soft, {380, 56},
                             AnchorX::Center, AnchorY::Top, {0, -66}, ui::HAlign::Center);
        hint.wrap = true;
        ui::anchor(kit::icon(o, stage == 1 ? "egg1_0" : "orb1_0", {110, 110}).object(), AnchorX::Center,
                   AnchorY::Middle, {0, 0});
        ui::Button& play = kit::button(o, words(text::ui::kHuntPlay), kit::Style::Green, msg::play_event,
                                       stage, kPlayButton);
        play.target = handlers.ref();
        ui::anchor(play.object(), AnchorX::Center, AnchorY::Bottom, {0, 16});
    }
}

// The handlers read the main screen's state and hand it their follow-ups.
void wire_screen(::lobby::Lobby_Stages& stages, GameScript_UI& screen) {
    // These refs are copied once, so the screen must have its buff labels before the tab is added.
    stages.OB_UI_BUFF_INFOR = screen.OB_UI_BUFF_INFOR;
    stages.Label_Buff_Infor_Name = screen.Label_Buff_Infor_Name;
    stages.Label_Buff_Infor = screen.Label_Buff_Infor;
    // The callbacks hold a ref instead of the plain reference and test it on each call. If the
    // screen is gone, Panel_Open answers false and After_Select_Zombie does nothing.
    eng::Ref<GameScript_UI> ui = &screen;
    stages.Panel_Open = [ui] { return ui && ui->UI_1_STATE_BOOL; };
    stages.After_Select_Zombie = [ui] {
        if (!ui) return;
        ui->UI_ONOFF();
        ui->toclose();
    };
    // Asked anew at each call: the running controller's map number goes first, and the saved
    // selection in the record serves while there is no controller.
    stages.Map_Numb = [] {
        return GameScript_QVN::instance ? GameScript_QVN::instance->Map_Numb
                                        : core::record().Selected_Map_Number;
    };
}

}  // namespace

void add_hunting_tab(eng::World& world, eng::Object& panel, GameScript_UI* screen) {
    const kit::Vec2 body = body_size(panel);
    eng::Object& handlers = screen ? screen->object() : panel;
    // Has to stand on the object that the play buttons take as target. Without a screen that is
    // the panel, and the screen's callbacks are then left unset.
    auto& stages = handlers.add<::lobby::Lobby_Stages>();
    if (screen) wire_screen(stages, *screen);

    std::vector<eng::Ref<eng::Object>> pages;
    kit::Vec2 page_size = body;
    eng::Object* root = &panel;
    ::lobby::Hunting_Pages* own = nullptr;
    kit::TabRow* tabs = nullptr;
    // The screen's pages are taken only when there are exactly four, since pages[0] to pages[3]
    // are used below without a further check. The lists then get the full body size, as no tab row
    // is made here.
    if (screen && screen->UI_6_IN.size() == 4) {
        pages = screen->UI_6_IN;
    } else {
        root = &world.create("HuntingTab", &panel);
        root->add<ui::Widget>().size = body;
        ui::anchor(*root, AnchorX::Stretch, AnchorY::Stretch);
        // With the default body this leaves 470 - 56 - 10 = 404 px for a page, and 350 for a card
        // list under its ticket line.
        page_size = {body.x, body.y - kTabsHeight - kGap};
        own = &root->add<::lobby::Hunting_Pages>();
        // Sends the chosen tab's number to root, where Hunting_Pages was just added.
        tabs = &kit::tab_row(
            *root, {words(kHuntingWord), words(kBossRaidWord), words(kDefenseWord), words(kEventWord)},
            "SelectInven_6_in", root->ref(), 0, {200, kTabsHeight});
        ui::anchor(tabs->object(), AnchorX::Left, AnchorY::Top, {0, 0});
        // The order is the mode order that the tabs, the builders below and the ticket arrays all
        // share; moving one entry means moving it in each of them.
        for (const char* name : {"Hunting", "BossRaid", "BaseDefense", "Event"})
            pages.push_back(page(*root, name, page_size));
    }
    card_list(*pages[0], page_size, int(BattleMode::Hunting), ::lobby::kHuntingStages, handlers);
    card_list(*pages[1], page_size, int(BattleMode::BossRaid), ::lobby::kRaidStages, handlers);
    defense_page(*pages[2], handlers);
    event_page(*pages[3], page_size, handlers);

    // Each page shows the count of its own ticket.
    static constexpr const char* kIcons[4] = {"ticket_hunting", "ticket_raid", "ticket_defense",
                                              "ticket_event"};
    static constexpr core::TicketKind kKinds[4] = {core::TicketKind::Occupation, core::TicketKind::Raid,
                                                   core::TicketKind::Defense, core::TicketKind::Event};
    for (std::size_t m = 0; m < 4; ++m) ticket_line(*pages[m], kIcons[m], kKinds[m]);

    if (own) {
        // own and tabs are set in the same branch, so tabs is not null here. The test before
        // select keeps a choice that came from the tab row from selecting the same tab again. The
        // plain pointer is good as long as the tab row lives, which is a child of the same root as
        // the component.
        own->pages = pages;
        own->on_select = [tabs](int mode) {
            if (tabs->selected() != mode) tabs->select(mode);
        };
    }
}

}  // namespace scenes::lobby
