// The lobby's main screen in the real scene: the back key closes one thing at a time, popups lock
// it, panels open with their resets, level gates and red dots follow the record, and a new level
// opens the panel it unlocked.
#include <gtest/gtest.h>

#include <string>

#include "battle/hero/player_hero_lobby.hpp"
#include "core/record/data_manager.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "lobby/gates/unlock_lv_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "real_lobby.hpp"
#include "services/bgm_manager.hpp"
#include "ui/button.hpp"
#include "ui/image.hpp"

using UI = GameScript_UI;

namespace {

class Lobby : public lobbytest::RealLobby {
  protected:
    void back() {
        game->world().service<eng::Input>().key_down(eng::Key::Back);
        step();
        game->world().service<eng::Input>().key_up(eng::Key::Back);
        step();
    }
    static UI& ui() { return screen(); }
    static const Unlock_Lv_Manager& levels() { return *Unlock_Lv_Manager::instance; }
    // The level in the wallet and the record alike, then the redraw a save ends with.
    void set_level(int lv) {
        core::record().playerLevel = lv;
        if (GameScript_QVN* q = GameScript_QVN::instance.get()) q->LV = lv;
        ui().Check_Red_Icon();
    }
};

TEST_F(Lobby, BackKeyClosesOneThingAtATime) {
    ASSERT_EQ(ui().UI_0_STATE, UI::Normal);
    ASSERT_FALSE(ui().UI_1_STATE_BOOL);
    back();  // the bare lobby asks whether to leave
    EXPECT_EQ(ui().UI_0_STATE, UI::Exit);
    EXPECT_TRUE(shown(ui().UI_2_EXIT));
    back();  // and stays
    EXPECT_EQ(ui().UI_0_STATE, UI::Normal);
    EXPECT_FALSE(shown(ui().UI_2_EXIT));

    ui().selectbot(UI::Option);
    EXPECT_TRUE(shown(ui().UI_1[UI::Option]));
    EXPECT_TRUE(shown(ui().UI_ON_OFF[1]));
    EXPECT_FALSE(shown(ui().UI_ON_OFF[0]));
    // The video offer over an open panel: the first press closes the offer, the panel stays.
    ui().UI_0_STATE = UI::Reward_Video;
    ui().SetUI_1();
    back();
    EXPECT_EQ(ui().UI_0_STATE, UI::Normal);
    EXPECT_TRUE(ui().UI_1_STATE_BOOL);
    EXPECT_TRUE(shown(ui().UI_1[UI::Option]));
    back();
    EXPECT_FALSE(ui().UI_1_STATE_BOOL);
    EXPECT_TRUE(shown(ui().UI_ON_OFF[0]));

    // A popup standing, or an overlay the back key never leaves: nothing happens.
    ui().UI_ACTIVE = false;
    back();
    EXPECT_EQ(ui().UI_0_STATE, UI::Normal);
    ui().UI_ACTIVE = true;
    for (int overlay : {UI::Tutorial, UI::Loading, UI::Save_Check, UI::Load_Check, UI::Reward}) {
        ui().UI_0_STATE = overlay;
        back();
        EXPECT_EQ(ui().UI_0_STATE, overlay);
    }
    // A popup that took this frame's press leaves the screen alone.
    ui().UI_0_STATE = UI::Normal;
    ui().SetUI_1();
    UI::Take_Back();
    ui().Back_Key();
    EXPECT_EQ(ui().UI_0_STATE, UI::Normal);
}

// The weapon panel's dialogs stand over the panel: back closes the dialog, then the panel.
TEST_F(Lobby, BackKeyClosesAWeaponDialogBeforeItsPanel) {
    ui().selectbot(UI::Weapon);
    for (auto open :
         {&UI::SelectInven_2_break_on, &UI::SelectInven_2_Upgrade_on, &UI::SelectInven_2_ChangeSp_on}) {
        (ui().*open)();
        const int dialog = ui().UI_2_IN_STATE_BREAK;
        ASSERT_NE(dialog, 0);
        ASSERT_TRUE(shown(ui().UI_2_BREAK.at(std::size_t(dialog))));
        back();
        EXPECT_EQ(ui().UI_2_IN_STATE_BREAK, 0);
        EXPECT_FALSE(shown(ui().UI_2_BREAK.at(std::size_t(dialog))));
        EXPECT_TRUE(ui().UI_1_STATE_BOOL) << dialog;
        EXPECT_TRUE(shown(ui().UI_1[UI::Weapon]));
    }
    back();
    EXPECT_FALSE(ui().UI_1_STATE_BOOL);
    EXPECT_EQ(ui().UI_0_STATE, UI::Normal);
}

TEST_F(Lobby, PanelsOpenWithTheirResetsAndPopupsLockThem) {
    ui().UI_7_IN_STATE = 3;  // the weapon-book detail was last shown
    ui().selectbot(UI::Book);
    EXPECT_EQ(ui().UI_7_IN_STATE, 0);
    EXPECT_TRUE(shown(ui().UI_7_IN[0]));
    EXPECT_FALSE(shown(ui().UI_7_IN[3]));

    ui().UI_4_1_IN_STATE = 2;  // the robot craft detail
    ui().selectbot(UI::Base);
    EXPECT_EQ(ui().UI_4_1_IN_STATE, 1);
    EXPECT_EQ(ui().UI_1_Sprite[UI::Base]->sprite, "list_off_b");
    EXPECT_EQ(ui().UI_1_Sprite[UI::Book]->sprite, "list_on_b");

    ui().UI_ACTIVE = false;
    ui().selectbot(UI::Shop);
    EXPECT_EQ(ui().UI_1_STATE, UI::Base);
    ui().UI_ACTIVE = true;

    // The same sub-tab again changes nothing; another one shows its page alone.
    ui().SelectInven_4_in(2);
    ui().SelectInven_4_in(2);
    EXPECT_TRUE(shown(ui().UI_4_IN[2]));
    ui().SelectInven_4_in(1);
    EXPECT_TRUE(shown(ui().UI_4_IN[1]));
    EXPECT_FALSE(shown(ui().UI_4_IN[2]));
    EXPECT_THROW(ui().selectbot(10), std::out_of_range);
}

TEST_F(Lobby, GatesFollowTheLevel) {
    for (int lv : {0, 1, 2, 5, 6, 9, 12, 14, 35}) {
        set_level(lv);
        for (int n = 0; n < UI::kGatedTabs; ++n) {
            const bool open = levels().Bottom_Level(n) <= lv;
            EXPECT_EQ(ui().BTN_BOT_COLLIDER[std::size_t(n)]->interactable(), open)
                << "tab " << n << " at " << lv;
            EXPECT_EQ(shown(ui().BTN_BOT_LOCKIMG[std::size_t(n)]), !open) << "tab " << n << " at " << lv;
            if (ui::Button* b = ui().BTN_TAP_COLLIDER[std::size_t(n)].get()) {
                EXPECT_EQ(b->interactable(), levels().Tab_Level(n) <= lv) << "sub-tab " << n << " at " << lv;
            }
        }
    }
    // A cloud load with a lower level closes them again.
    set_level(1);
    EXPECT_FALSE(ui().BTN_BOT_COLLIDER[UI::Hunting]->interactable());
}

TEST_F(Lobby, RedDotsFollowTheRecord) {
    auto& r = core::record();
    auto sp = [&](int n) {
        r.sp = n;
        if (GameScript_QVN* q = GameScript_QVN::instance.get()) q->SP = n;
        ui().Check_Red_Icon();
    };
    sp(3);
    for (auto& d : ui().RedIcon_0_Ability_Sp) EXPECT_TRUE(shown(d));
    sp(0);
    for (auto& d : ui().RedIcon_0_Ability_Sp) EXPECT_FALSE(shown(d));

    auto papers = [&](int n) {
        r.Item_Material.at(31) = n;
        if (GameScript_QVN* q = GameScript_QVN::instance.get()) q->MATERIAL_HAVE.at(31) = n;
        ui().Check_Red_Icon();
    };
    papers(4);
    for (auto& d : ui().RedIcon_4_Shop_blueprint) EXPECT_TRUE(shown(d));
    papers(3);
    for (auto& d : ui().RedIcon_4_Shop_blueprint) EXPECT_FALSE(shown(d));

    r.Skin_Ticket = 1;
    ui().Check_Red_Icon();
    for (auto& d : ui().RedIcon_4_Shop_Skin) EXPECT_TRUE(shown(d));
    r.Skin_Ticket = 0;
    ui().Check_Red_Icon();
    for (auto& d : ui().RedIcon_4_Shop_Skin) EXPECT_FALSE(shown(d));
}

TEST_F(Lobby, ANewLevelOpensWhatItUnlocked) {
    ui().Open_New_Lv(levels().LV_HUNTING_2_TAP_BOSS);
    EXPECT_TRUE(ui().UI_1_STATE_BOOL);
    EXPECT_EQ(ui().UI_1_STATE, UI::Hunting);
    EXPECT_EQ(ui().UI_6_IN_STATE, 1);
    ui().toclose();

    ui().Open_New_Lv(levels().LV_SKILL_2);
    EXPECT_EQ(ui().UI_1_STATE, UI::Hero);
    EXPECT_EQ(ui().UI_1_IN_STATE, 1);
    EXPECT_EQ(ui().UI_1_2_IN_STATE, 1);
    ui().toclose();

    ui().Open_New_Lv(levels().LV_FRIEND_1);
    EXPECT_EQ(ui().UI_1_STATE, UI::Base);
    EXPECT_EQ(ui().UI_4_IN_STATE, 0);
    EXPECT_EQ(ui().UI_4_1_IN_STATE, 0);
    ui().toclose();

    ui().Open_New_Lv(3);  // opens nothing
    EXPECT_FALSE(ui().UI_1_STATE_BOOL);
}

TEST_F(Lobby, StartPagesScoreLockAndReviewOnce) {
    auto& r = core::record();
    ui().UI_6_1_IN.resize(6);
    for (auto [cleared, page] : {std::pair{0, 0}, {12, 2}, {100, 5}}) {
        r.Maxstageclear.at(0) = cleared;
        ui().Set_Occupation_Stage();
        EXPECT_EQ(ui().UI_6_1_IN_STATE, page) << cleared;
    }
    // The entries live on the hunting panel's base-defense page; a scene without that page gets two.
    if (!ui().Ob_Basedefense_1000) ui().Ob_Basedefense_1000 = game->world().create("Entry1000");
    if (!ui().Ob_Basedefense_1000_lock) ui().Ob_Basedefense_1000_lock = game->world().create("Lock1000");
    r.Score_BaseDefense = 999;
    ui().SetUI_Once();
    EXPECT_FALSE(shown(ui().Ob_Basedefense_1000));
    EXPECT_TRUE(shown(ui().Ob_Basedefense_1000_lock));
    r.Score_BaseDefense = 1000;
    ui().SetUI_Once();
    EXPECT_TRUE(shown(ui().Ob_Basedefense_1000));
    EXPECT_FALSE(shown(ui().Ob_Basedefense_1000_lock));

    EXPECT_EQ(game->prefs().get_int("Review_View"), 0);
    ui().Check_Review();  // no boss raid cleared yet
    EXPECT_EQ(game->prefs().get_int("Review_View"), 0);
    r.Maxstageclear.at(1) = 1;
    ui().Check_Review();
    EXPECT_EQ(game->prefs().get_int("Review_View"), 1);
}

TEST_F(Lobby, PanelRefreshRedrawsTheSkillButtons) {
    Player_Hero_Lobby* hero = Player_Hero_Lobby::instance.get();
    ASSERT_NE(hero, nullptr);
    ui().selectbot(UI::Hero);
    // A skill learned in the panel: its lobby button shows, dimmed until its first charge.
    core::record().Skill_Unlock.at(1) = true;
    hero->Ult_On[1] = false;
    ASSERT_TRUE(hero->ULT_BTN_OFF[1]);
    hero->ULT_BTN_OFF[1]->set_active(false);
    ui().UI_ONOFF();
    EXPECT_TRUE(shown(ui().BTN_SKILL[1]));
    EXPECT_FALSE(shown(ui().BTN_SKILL[0]));
    EXPECT_TRUE(shown(hero->ULT_BTN_OFF[1]));
    EXPECT_TRUE(shown(ui().UI_ON_OFF[1]));
}

TEST_F(Lobby, TheSceneTellsTheMusicItIsTheLobby) {
    const BGM_SET* music = game->world().find_component<BGM_SET>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->STATE_BGM_, BGM_SET::TOLOBBY);
    EXPECT_EQ(game->prefs().get_int("bgm"), 0);
}

}  // namespace
