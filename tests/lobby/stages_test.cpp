// The way into battles: tickets spent once, the battle's preferences, refusals; the stage cards and
// numbered buttons by progress; the material box's drop places and the drop bar.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/messages.hpp"
#include "core/rules/support.hpp"
#include "core/services.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/material/game_script_material.hpp"
#include "lobby/stages/stage_card.hpp"
#include "lobby/stages/stage_play.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

using lobby::Lobby_Stages;

// Drives the lobby's way into a battle and the widgets around it, each against a small running
// game. A refused try ends in a system message; the fixture swaps the effect manager's message
// templates for a component that pushes the text through this pointer into the running test's
// list. A successful try shows in the stored record, the preferences and the world's pending
// scene. Cards, buttons and the material box are built inactive, wired by hand and then activated,
// because they draw from whatever is wired and recorded at that moment.
std::vector<std::string>* g_messages = nullptr;

// A system message that only notes its text.
class Noted : public eng::Component {
  public:
    // The pointer is null while no fixture is up, and a text that arrives then is dropped.
    Noted() {
        on(msg::SetLabelMessage, [](const std::string& t) {
            if (g_messages) g_messages->push_back(t);
        });
    }
};

// Counts the calls of one handler name with their numbers.
class Heard : public eng::Component {
  public:
    // Kept in order of arrival, so a test can check both how often the handler was called and with
    // what.
    std::vector<int> nums;
    explicit Heard(std::string name) {
        // The message is built from a name at run time, so that name must equal the functionName
        // given to the button that sends it.
        on(eng::Message<int>{name}, [this](int n) { nums.push_back(n); });
    }
};

class Stages : public rulestest::Rules {
  protected:
    std::vector<std::string> messages;
    Lobby_Stages* stages = nullptr;

    // The order matters: the effect manager must exist before the first frame starts it, and the
    // tables can be emptied only after that frame has loaded them, or the shipped rows would come
    // back.
    void SetUp() override {
        Rules::SetUp();
        g_messages = &messages;
        eng::World& w = game->world();
        auto& fx = w.create("effects").add<EffectManager>();
        // One and the same template fills every colour slot, so a text is noted whichever colour
        // the code under test picks.
        fx.SystemMessageOb.assign(EffectManager::kMessageColours,
                                  eng::Template{"message", [](eng::Object& o) { o.add<Noted>(); }});
        fx.SFX_Button_Click = {"click"};
        w.frame(1.0 / 60);  // the rules and the effect manager register themselves, the tables load
        EffectManager::instance = &fx;
        data = &core::record();
        // Rows of our own in the tables the cases fill.
        tables->refWeapons.clear();
        tables->refZombie.clear();
        tables->refZombie_Boss.clear();
        tables->refMaterial.clear();
        stages = &w.create("screen").add<Lobby_Stages>();
    }
    // The pointer goes first because the list belongs to the fixture; a message sent while the
    // game is being torn down then finds null. One test also calls this by hand between its cases.
    void TearDown() override {
        g_messages = nullptr;
        Rules::TearDown();
    }
    std::string info(int id) { return tables->GetInfortextData(id); }
    // A key that was never written reads as -1, the same value the tests use for "not written".
    int pref(const char* key) { return game->prefs().get_int(key, -1); }
    // True from the scene request until the frame that carries it out ends; the play tests run no
    // frame after it, so the request can still be read.
    bool leaving() { return game->world().pending_scene() != nullptr; }
};

TEST_F(Stages, EachPlayHandlerSpendsItsTicketSavesAndWritesTheBattle) {
    struct Case {
        const char* name;
        std::function<bool(Lobby_Stages&)> play;
        // A pointer to member lets one loop set and read whichever ticket the case spends.
        int core::GameData::*ticket;
        int mode, stage, def_lv, def_monnum;  // -1: not written
    };
    // Hunting, boss and event must leave the two defense keys alone. Both defense handlers spend
    // the same ticket and write the same mode and stage, and differ in DEF_LV and DEF_MONNUM: 0
    // and 0 against 50 and 1000.
    const std::vector<Case> cases{
        {"hunting", [](Lobby_Stages& s) { return s.play_hunting(7); }, &core::GameData::OccupationTicket, 0,
         7, -1, -1},
        {"boss", [](Lobby_Stages& s) { return s.play_boss(3); }, &core::GameData::RaidTicket, 1, 3, -1, -1},
        {"event", [](Lobby_Stages& s) { return s.play_event(2); }, &core::GameData::EventTicket, 3, 2, -1,
         -1},
        {"defense", [](Lobby_Stages& s) { return s.play_basedefense(); }, &core::GameData::DefenseTicket, 2,
         0, 0, 0},
        {"defense 1000", [](Lobby_Stages& s) { return s.play_basedefense_1000(); },
         &core::GameData::DefenseTicket, 2, 0, 50, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game each time: a scene request stands until the frame ends.
        TearDown();
        // The framework's own SetUp ran before the loop and its TearDown runs after it, so each
        // game still gets one of each. The message list is not emptied here, so the check for no
        // messages covers all cases so far.
        SetUp();
        // Marks all four keys first, so a key the handler does not write can be told from one it
        // sets to 0.
        for (const char* key : {"MODE", "STAGE", "DEF_LV", "DEF_MONNUM"}) game->prefs().set_int(key, -1);
        // Exactly one ticket, the least that lets the handler through; 0 afterwards shows that one
        // was spent.
        data->*c.ticket = 1;
        ASSERT_TRUE(c.play(*stages));
        EXPECT_EQ(data->*c.ticket, 0);
        // Saved before the battle's keys: the stored record already has no ticket.
        DataManager::Instance().LoadData();
        // Read from the record just loaded, so a ticket taken in memory but not saved would show
        // up as 1.
        EXPECT_EQ(core::record().*c.ticket, 0);
        EXPECT_EQ(pref("MODE"), c.mode);
        EXPECT_EQ(pref("STAGE"), c.stage);
        EXPECT_EQ(pref("DEF_LV"), c.def_lv);
        EXPECT_EQ(pref("DEF_MONNUM"), c.def_monnum);
        ASSERT_TRUE(leaving());
        EXPECT_EQ(*game->world().pending_scene(), lobby::kBattleLoadingScene);
        EXPECT_TRUE(messages.empty());
    }
}

// Two tickets are held, so the later refusals cannot come from a lack of them: 2 - 1 leaves 1. The
// pending scene blocks the other mode as well as the same one, without a message, and STAGE keeps
// the first tap's 1.
TEST_F(Stages, ASecondTapInTheFrameOfTheSceneRequestSpendsNothing) {
    data->OccupationTicket = 2;
    EXPECT_TRUE(stages->play_hunting(1));
    EXPECT_FALSE(stages->play_hunting(2));
    EXPECT_FALSE(stages->play_boss(1));
    EXPECT_EQ(data->OccupationTicket, 1);
    EXPECT_EQ(pref("STAGE"), 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Stages, RefusalsShowTheirTextAndSpendNothing) {
    weapon(1, 1);
    // No ticket: text 195 whatever the inventory.
    data->OccupationTicket = 0;
    EXPECT_FALSE(stages->play_hunting(4));
    // A count below zero is refused like zero and is left at -2, not reset.
    data->RaidTicket = -2;
    EXPECT_FALSE(stages->play_boss(1));
    EXPECT_EQ(data->RaidTicket, -2);
    // A raid ticket but all 49 slots full: text 196 and the ticket kept.
    data->RaidTicket = 1;
    // Slots count from 1, so the loop runs from 1 to 49 and leaves index 0 alone.
    for (std::size_t slot = 1; slot <= 49; ++slot) data->Weapon_Inven.at(slot) = 1;
    EXPECT_FALSE(stages->play_boss(1));
    EXPECT_EQ(data->RaidTicket, 1);
    // In order: hunting without a ticket, the raid with -2 tickets, the raid with a full
    // inventory.
    EXPECT_EQ(messages, (std::vector<std::string>{info(195), info(195), info(196)}));
    EXPECT_FALSE(leaving());
    EXPECT_EQ(pref("MODE"), -1);
    // One slot free again: the raid starts.
    data->Weapon_Inven.at(49) = 0;
    EXPECT_TRUE(stages->play_boss(1));
    EXPECT_EQ(data->RaidTicket, 0);
}

TEST_F(Stages, ChoosingTheLobbyZombieReplacesTheOneWalking) {
    data->Selected_Zombie_Attract = 1;
    stages->toselect_zombie(4);  // no zombie: nothing changes
    EXPECT_EQ(data->Selected_Zombie_Attract, 1);
    auto& zombie = game->world().create("zombie");
    zombie.set_tag("ENEMY");
    int replaced = 0;
    // Noted serves here just as a component to hang the handler on.
    zombie.add<Noted>().on(msg::Des_Change, [&replaced] { ++replaced; });
    int closed = 0;
    stages->After_Select_Zombie = [&closed] { ++closed; };
    stages->toselect_zombie(4);
    // No frame has run since the choice, so the old zombie must get its message within the call
    // itself.
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(data->Selected_Zombie_Attract, 4);
    EXPECT_EQ(closed, 1);
}

class Cards : public Stages {
  protected:
    // Hunting stage 5 with bosses 11, 12, 13; boss 13 drops material 7 and weapon 20 (grade 3).
    void SetUp() override {
        Stages::SetUp();
        RefStage row;
        row.STAGE_LV = 42;
        row.STAGE_B1_INDEX = 11;
        row.STAGE_B2_INDEX = 12;
        row.STAGE_B3_INDEX = 13;
        row.STAGE_BG_MAP = 3;
        // The base fixture leaves the stage table filled, so it is emptied here to make row 5 the
        // only one.
        tables->refStage.clear();
        add(tables->refStage, 5, row);
        RefZombie boss;
        boss.ITEM_DROP_ITEM_1 = 7;
        boss.ITEM_DROP_ITEM_2 = 20;
        // Of the three bosses only 13 has a row, so a drop shown on the card can only have come
        // from the third boss.
        add(tables->refZombie_Boss, 13, boss);
        weapon(20, 3);
    }
    struct Card {
        lobby::Btn_Exploration* c;
        eng::Object *enter, *locked, *glow;
        std::vector<ui::Image*> bosses;
    };
    // Builds a card whose parts are its children and returns plain pointers to them; the world
    // owns the objects. Progress has to be set in the record before the call, since the card draws
    // during it.
    Card card(int stage) {
        eng::World& w = game->world();
        auto& o = w.create("card");
        // Inactive while it is wired: on an active object the card could draw before its labels
        // and images are set.
        o.set_active(false);
        Card k{&o.add<lobby::Btn_Exploration>(),
               &w.create("enter", &o),
               &w.create("locked", &o),
               &w.create("glow", &o),
               {}};
        k.c->stage = stage;
        k.c->BTN_ENTER = k.enter;
        k.c->BTN_LOCKED = k.locked;
        k.c->BTN_GLOW = k.glow;
        k.c->Label_Stage = &w.create("title", &o).add<ui::Label>();
        k.c->Label_Lv = &w.create("lv", &o).add<ui::Label>();
        k.c->Sprite_DropItem_2 = &w.create("drop2", &o).add<ui::Image>("");
        for (auto& b : k.c->Sprite_Boss) {
            b = &w.create("boss", &o).add<ui::Image>("");
            k.bosses.push_back(b.get());
        }
        o.set_active(true);  // draws as it becomes active
        return k;
    }
};

TEST_F(Cards, AHuntingCardFollowsTheStagesCleared) {
    struct Case {
        int cleared;
        bool enter, glow, locked;
        const char* boss;
    };
    // For stage 5, 4 cleared makes it the next stage, open and glowing; 9 cleared leaves it open
    // without the glow; 3 cleared locks it and puts a question mark in the boss's place.
    for (const Case& c : {Case{4, true, true, false, "z11"}, Case{9, true, false, false, "z11"},
                          Case{3, false, false, true, "z_question"}}) {
        SCOPED_TRACE(c.cleared);
        data->Maxstageclear.at(0) = c.cleared;
        Card k = card(5);
        EXPECT_EQ(k.enter->active_self(), c.enter);
        EXPECT_EQ(k.glow->active_self(), c.glow);
        EXPECT_EQ(k.locked->active_self(), c.locked);
        EXPECT_EQ(k.bosses[0]->sprite, c.boss);
        EXPECT_EQ(k.c->Label_Lv->text, "LV.42");
        EXPECT_EQ(k.c->stage_string, tables->GetLanguageData(345) + " 5");
        // The second drop is the blueprint of the boss's weapon's grade.
        EXPECT_EQ(k.c->Sprite_DropItem_2->sprite,
                  "m_" + std::to_string(db->Get_Material_Index_Blueprint_Star(3)));
    }
}

TEST_F(Cards, AStageButtonGlowsNearTheNextStageAndSendsOnlyWhileOpen) {
    eng::World& w = game->world();
    auto& receiver = w.create("receiver");
    auto& heard = receiver.add<Heard>("play_hunting");
    // Makes a new button numbered 6 on each call, after setting the cleared count of its type.
    // Unlike the card it needs a frame before its state can be read.
    auto button = [&](int type, int a) {
        data->Maxstageclear.at(std::size_t(type)) = a;
        auto& o = w.create("button");
        o.set_active(false);
        auto& b = o.add<lobby::BTN_STAGE>();
        b.type_this = type;
        b.num = 6;
        b.OB_FLAME_GLOW = &w.create("glow", &o);
        b.BTN_LOCKED = &w.create("locked", &o);
        b.target = receiver.ref();
        b.functionName = "play_hunting";
        o.set_active(true);
        w.frame(1.0 / 60);  // starts and draws
        return &b;
    };
    // Runs past both ends of the glow. Hunting button 6 opens at 5 cleared, one less than its
    // number, glows from 5 to 9 and stays open without it from 10. The raid button glows at 5
    // alone.
    for (int a = 0; a <= 12; ++a) {
        SCOPED_TRACE(a);
        auto* hunting = button(0, a);
        EXPECT_EQ(hunting->OB_FLAME_GLOW->active_self(), a >= 5 && a <= 9);
        EXPECT_EQ(hunting->Active_This, a >= 5);
        EXPECT_EQ(hunting->BTN_LOCKED->active_self(), a < 5);
        auto* raid = button(1, a);
        EXPECT_EQ(raid->OB_FLAME_GLOW->active_self(), a == 5);
    }
    heard.nums.clear();
    button(0, 4)->on_click();      // locked
    button(0, 7)->on_press(true);  // a press is not its trigger
    EXPECT_TRUE(heard.nums.empty());
    // With 7 cleared the button is open, and what it sends is its own number 6, not the progress.
    button(0, 7)->on_click();
    EXPECT_EQ(heard.nums, std::vector<int>{6});
}

TEST_F(Stages, TheMaterialBoxShowsItsDropPlacesAndJumpsOnlyWhenOpened) {
    RefMaterial row;
    row.S_DROP_1 = 2;
    row.S_DROP_3 = 4;
    tables->refMaterial.clear();
    // Rows are numbered one above the material, which is why material 8 reads row 9 and
    // now_selected_plus_1 becomes 9.
    add(tables->refMaterial, 9, row);  // material 8
    eng::World& w = game->world();
    auto& o = w.create("materials");
    o.set_active(false);
    auto& m = o.add<lobby::GameScript_Material>();
    for (std::size_t i = 0; i < 4; ++i) {
        m.OB_drop_place[i] = &w.create("place", &o);
        m.Label_drop_text[i] = &m.OB_drop_place[i]->add<ui::Label>();
    }
    m.Selected_Material = [] { return 8; };
    std::vector<std::pair<int, int>> opened;
    m.Open_Tab = [&opened](int tab, int page) { opened.emplace_back(tab, page); };
    // Levels are looked up by the drop place's value, not by its position in the box: entry 4
    // belongs to the 4 in S_DROP_3.
    m.Need_Lv[4] = 14;
    o.set_active(true);
    w.frame(1.0 / 60);
    EXPECT_EQ(m.now_selected_plus_1, 9);
    // The first and third drops are set in the row; the other two have no place to show and stay
    // hidden.
    const bool shown[4] = {true, false, true, false};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(m.OB_drop_place[i]->active_self(), shown[i]) << i;
    EXPECT_EQ(m.Label_drop_text[0]->text, tables->GetLanguageData(345));
    EXPECT_EQ(m.Label_drop_text[2]->text, tables->GetLanguageData(169));

    data->playerLevel = 13;
    m.go_mat_place(2);  // boss raid below its level: only the click
    EXPECT_TRUE(opened.empty());
    data->playerLevel = 14;
    // Position 2, counted from 0, holds S_DROP_3 = 4, and Need_Lv[4] is 14. Level 13 is therefore
    // turned away above, while 14 is just enough and opens tab 5, page 1.
    m.go_mat_place(2);
    m.go_there_(7);  // the shop's third page
    m.go_there_(9);  // no such place
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{5, 1}, {4, 3}}));
}

TEST_F(Stages, TheDropBarFoldsAndRemembersIt) {
    eng::World& w = game->world();
    // 1 means folded. It is stored before the bar becomes active, so the bar has to start from the
    // remembered state; each press then flips it, 1 to 0 and back to 1.
    game->prefs().set_int("NowMat_State", 1);
    auto& o = w.create("bar");
    o.set_active(false);
    auto& m = o.add<lobby::GameScript_Material>();
    m.UI_NOWMAT_OPEN = &w.create("open", &o);
    m.UI_NOWMAT_CLOSE = &w.create("closed", &o);
    m.NOWMAT_M1_Number = &w.create("n1", &o).add<ui::Label>();
    RefMaterial mat;
    add(tables->refMaterial, 1, mat);
    RefZombie z;
    z.ITEM_DROP_ITEM_1 = 3;
    z.ITEM_DROP_ITEM_2 = 4;
    add(tables->refZombie, 2, z);
    o.set_active(true);
    w.frame(1.0 / 60);
    EXPECT_FALSE(m.UI_NOWMAT_OPEN->active_self());
    m.Btn_NowMat_Open_Close();
    EXPECT_TRUE(m.UI_NOWMAT_OPEN->active_self());
    EXPECT_EQ(game->prefs().get_int("NowMat_State"), 0);
    m.Btn_NowMat_Open_Close();
    EXPECT_TRUE(m.UI_NOWMAT_CLOSE->active_self());
    EXPECT_EQ(game->prefs().get_int("NowMat_State"), 1);
    // The counts follow the material held in the frame it changes.
    m.SetUI_NowMat_Zombie(2);
    // Changed after the zombie was chosen, so the "5" can only appear if the bar looks at the
    // count again. Zombie 2's first drop is material 3, which the first number follows.
    data->Item_Material.at(3) = 5;
    w.frame(1.0 / 60);
    EXPECT_EQ(m.NOWMAT_M1_Number->text, "5");
}

}  // namespace
