// The result sheets in the real lobby: what each fills from the messages the draws send, in the
// order they send them; the lobby held while one stands and freed by either close; the reveal.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/log.hpp"
#include "progression/popups/result_popups.hpp"
#include "progression/sheets/result_sheets.hpp"
#include "real_lobby.hpp"
#include "scenes/lobby/sheets.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

using namespace sheets;
using UI = GameScript_UI;

namespace {

// Fixture for sheets opened from the lobby's own templates. A test opens one, sends it the
// messages a draw would send, and then reads the components that the messages filled.
class Sheets : public lobbytest::RealLobby {
  protected:
    static const Templates& t() { return templates(); }
    template <class T>
    static T& comp(eng::Object& o) {
        // The type may also be a base class, which is how some tests reach Sheet_Base or
        // Draw_Weapon_Sheet on sheets of different kinds.
        return o.need<T>();
    }
    static std::string language(int id) { return DataTableManager::Instance->GetLanguageData(id); }
    // Looks the grade up in the same table as the game, so expectations follow the data. at()
    // throws for an id beyond the table.
    static int weapon_grade(int w) { return DataTableManager::Instance().refWeapons.at(w).W_STAR; }
    static int skin_grade(int s) { return DataTableManager::Instance().refSkin.at(s).S_STAR; }
};

TEST_F(Sheets, StoneSheetFillsItsCardsOnlyWhenTheCountsArrive) {
    eng::Object& o = open(t().Draw_Stone_10X);
    auto& sheet = comp<Draw_Stone_10X>(o);
    const std::vector<int> ids{25, 26, 27, 28, 29, 25, 26, 27, 28, 29, 25};
    std::vector<int> counts(11);
    // Counts run from 1 to 11, so each card expects a different number and a card filled from its
    // neighbour's slot would show.
    std::iota(counts.begin(), counts.end(), 1);
    o.send(msg::Set_Stone_10x_index, ids);
    for (auto& card : sheet.WEAPONOB) EXPECT_EQ(card->Label_Numb->text, "+0");  // ids alone fill nothing
    o.send(msg::Set_Stone_10x_numb, counts);
    ASSERT_EQ(sheet.WEAPONOB.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        const UI_Stone_Draw& card = *sheet.WEAPONOB[i];
        EXPECT_EQ(card.Index_, ids[i]);
        EXPECT_EQ(card.Label_Numb->text, "+" + std::to_string(counts[i]));
        EXPECT_EQ(card.Sprite_Mat->sprite, "m_" + std::to_string(ids[i]));
        // Stone ids 25 to 29 are grades 1 to 5, hence the 24: stone 27 takes the colour of grade
        // 3.
        EXPECT_EQ(card.Sprite_Flame->color, DataBaseScript::instance->Get_Color_Star(ids[i] - 24));
    }
}

TEST_F(Sheets, BlueprintSheetFillsOnTheThirdArrayWithMarkersAndPapersPerCard) {
    const std::vector<int> weapons = scenes::lobby::sample_weapons(10);
    // Together the two lists cover each combination: card 0 has neither flag, card 1 is first
    // only, card 2 is great only and card 8 is both.
    const std::vector<int> first{0, 1, 0, 0, 1, 0, 0, 0, 1, 0}, great{0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
    eng::Object& o = open(t().Draw_Blueprint_10X);
    auto& sheet = comp<Draw_Blueprint_10X>(o);
    // The order matters: flags, then weapon ids, then the great markers. The last message makes
    // the sheet fill its cards, so the other two must already be stored by then.
    o.send(msg::GETDATA_FIRST_ON, first);
    o.send(msg::GETDATA_BP_INDEX, weapons);
    EXPECT_EQ(sheet.WEAPONOB[0]->BP_Index, 0);  // stored, not yet shown
    o.send(msg::GETDATA_GREAT_ON, great);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Draw_Blueprint& card = *sheet.WEAPONOB[i];
        const int g = weapon_grade(weapons[i]);
        EXPECT_EQ(card.BP_Index, weapons[i]);
        EXPECT_EQ(card.GREAT_SUCCESS->active_self(), great[i] == 1);
        EXPECT_EQ(card.Label_ItemName->color, DataBaseScript::instance->Get_Color_Star(g));
        if (first[i] == 1) {
            EXPECT_EQ(card.Label_ItemName->text, "WHITE PAPER");
            // The paper's picture follows the weapon's grade: grade 1 is m_30 and grade 5 is m_34.
            EXPECT_EQ(card.Sprite_Item->sprite, "m_" + std::to_string(29 + g));
            EXPECT_FALSE(card.BP_TEXT_OB->active_self());
        } else {
            EXPECT_EQ(card.Label_ItemName->text,
                      DataTableManager::Instance->GetWeaponName(
                          DataTableManager::Instance().refWeapons.at(weapons[i]).W_NAME));
            // A weapon's blueprint uses the same grade picture with "_2" added, together with the
            // weapon's own name and the BP text.
            EXPECT_EQ(card.Sprite_Item->sprite, "m_" + std::to_string(29 + g) + "_2");
            EXPECT_TRUE(card.BP_TEXT_OB->active_self());
        }
    }
}

TEST_F(Sheets, WhitePapersShowTheirWordAndAMarkerFromGradeThree) {
    eng::Object& o = open(t().Draw_Blueprint_10X);
    const std::vector<int> grades{1, 2, 3, 4, 5, 5, 4, 3, 2, 1};
    // White papers need just this one message, since the grade alone decides name, picture and
    // marker.
    o.send(msg::GETDATA_STAR, grades);
    auto& sheet = comp<Draw_Blueprint_10X>(o);
    for (std::size_t i = 0; i < 10; ++i) {
        const Draw_Blueprint& card = *sheet.WEAPONOB[i];
        EXPECT_EQ(card.Label_ItemName->text, language(338));
        // The name comes from the language table here, whereas the blueprint draw above writes the
        // literal "WHITE PAPER".
        EXPECT_NE(card.Label_ItemName->text, "WHITE PAPER");
        EXPECT_EQ(card.Sprite_Item->sprite, "m_" + std::to_string(29 + grades[i]));
        EXPECT_EQ(card.GREAT_SUCCESS->active_self(), grades[i] > 2) << i;
    }
    // The single card as the single white-paper draw fills it.
    eng::Object& one = open(t().Draw_Blueprint);
    // Filling the single card does not switch the marker on; that waits for a separate Great_On
    // message.
    one.send(msg::Set_W_Paper_by_star, 2);
    EXPECT_FALSE(comp<Draw_Blueprint>(one).GREAT_SUCCESS->active_self());
    one.send(msg::Great_On);
    EXPECT_TRUE(comp<Draw_Blueprint>(one).GREAT_SUCCESS->active_self());
}

TEST_F(Sheets, SummariesCountByGradeAndAddUpToTheResults) {
    const std::vector<int> stones{25, 29, 1, 0, 99, 27, 27, 26, 28, 29, 24, 30};  // five outside 25-29
    eng::Object& so = open(t().Draw_Stone_220X);
    so.send(msg::SetStone_220x, stones);
    const auto& stone = comp<Draw_Stone_220X>(so);
    // Ids outside 25 to 29 are counted as the lowest grade. 25 itself plus 1, 0, 99, 24 and 30
    // make 6, followed by one 26, two 27s, one 28 and two 29s.
    EXPECT_EQ(stone.Counts, (std::array<int, 5>{6, 1, 2, 1, 2}));
    int sum = 0;
    for (auto& l : stone.Label_GetNum) sum += std::stoi(l->text);
    // The labels add up to all 12 results, so no id is dropped from the summary.
    EXPECT_EQ(sum, int(stones.size()));
    EXPECT_EQ(stone.Label_GetNum[0]->text, "6");

    const std::vector<int> skins = scenes::lobby::sample_skins(220);
    std::array<int, 5> expected{};
    for (int s : skins) ++expected[std::size_t(skin_grade(s) - 1)];
    // Both templates carry a Draw_Weapon_220X and take the same message. The tally goes by the
    // length of the array sent, so 220 skins also do for the 55 mix.
    for (const eng::Template* tp : {&t().Draw_Weapon_220X, &t().Mix_Skin_55X_Fast}) {
        eng::Object& o = open(*tp);
        o.send(msg::SetWeapon_220x, skins);
        const auto& sheet = comp<Draw_Weapon_220X>(o);
        EXPECT_EQ(sheet.Counts, expected);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(sheet.Label_GetNum[k]->text, std::to_string(expected[k]));
    }
}

TEST_F(Sheets, MixSheetsFillEveryCardAndShowTheGreatMarkersAsked) {
    struct Case {
        const eng::Template* tp;
        int cards;
    };
    for (Case c : {Case{&t().Draw_Weapon_5X_MIX, 5}, Case{&t().Draw_Weapon_11X_MIX, 11}}) {
        const std::vector<int> skins = scenes::lobby::sample_skins(c.cards);
        std::vector<int> great(std::size_t(c.cards), 0);
        // Marks the second card and the last one, index 4 or 10, so both sheet sizes are checked
        // at their end.
        great[1] = great[std::size_t(c.cards - 1)] = 3;  // anything not 0 is great
        eng::Object& o = open(*c.tp);
        // The 11-card mix listens to the same SetWeapon_5x message as the 5-card one. Skins go
        // first, then the great flags.
        o.send(msg::SetWeapon_5x, skins);
        o.send(msg::Set_Skin_Great, great);
        const auto& sheet = o.need<Draw_Weapon_Sheet>();
        // The sizes are asserted, not just expected, because the loop below indexes both lists.
        ASSERT_EQ(int(sheet.WEAPONOB.size()), c.cards);
        ASSERT_EQ(int(sheet.GREAT_ELECT.size()), c.cards);
        for (std::size_t i = 0; i < skins.size(); ++i) {
            EXPECT_EQ(sheet.WEAPONOB[i]->SkinNumber, skins[i]);
            EXPECT_EQ(sheet.WEAPONOB[i]->Sprite_Item->sprite, "c_" + std::to_string(skins[i]));
            EXPECT_EQ(sheet.GREAT_ELECT[i]->active_self(), great[i] != 0);
        }
    }
}

TEST_F(Sheets, AFailingCardIsLoggedAndTheNextCardsAreStillFilled) {
    // Id 9999 has no row in the skin table and looking it up logs an error, so that text is
    // allowed before the message is sent.
    eng::log::allow("has no row");
    std::vector<int> skins = scenes::lobby::sample_skins(11);
    skins[3] = 9999;
    eng::Object& o = open(t().Draw_Weapon_10X);
    o.send(msg::SetWeapon_10x, skins);
    const auto& sheet = comp<Draw_Weapon_10X>(o);
    // Starts just after the bad card at index 3, because these cards are the ones that would stay
    // unfilled if its error ended the loop.
    for (std::size_t i = 4; i < 11; ++i) EXPECT_EQ(sheet.WEAPONOB[i]->SkinNumber, skins[i]);
    // A short array fills what it has and hides the rest.
    eng::Object& o2 = open(t().Draw_Weapon_10X);
    // The first three ids stop short of the bad one, so this sheet fills without an error and card
    // 5 is simply past the end.
    o2.send(msg::SetWeapon_10x, std::vector<int>(skins.begin(), skins.begin() + 3));
    EXPECT_FALSE(comp<Draw_Weapon_10X>(o2).WEAPONOB[5]->object().active_self());
}

TEST_F(Sheets, ASheetHoldsTheLobbyAndItsCardsLeaveThatToIt) {
    eng::Object& o = open(t().Draw_Weapon_50X);
    o.send(msg::SetWeapon_50x, scenes::lobby::sample_skins(55));
    auto& sheet = comp<Draw_Weapon_50X>(o);
    step();
    EXPECT_FALSE(screen().UI_ACTIVE);
    EXPECT_TRUE(sheet.holds_lobby());
    // The cards use the same component as a single draw, which does hold the lobby when it stands
    // alone. Inside a sheet they must not, so that the hold ends with the sheet.
    for (auto& card : sheet.WEAPONOB) EXPECT_FALSE(card->holds_lobby());
    // A second sheet standing keeps the lobby held when the first goes.
    eng::Object& other = open(t().UI_Stone_Draw);
    // The payload is the stone's id followed by how many: two of stone 26.
    other.send(msg::GetNum_Ids, std::vector<int>{26, 2});
    step();
    o.send(msg::Desthis);
    step();
    EXPECT_FALSE(screen().UI_ACTIVE);
    other.send(msg::Desthis);
    step();
    // The lobby is free again only when the last sheet is gone, whatever the order of closing.
    EXPECT_TRUE(screen().UI_ACTIVE);
}

TEST_F(Sheets, CloseButtonReselectsItsTabButTheTimedCloseDoesNot) {
    struct Case {
        const eng::Template* tp;
        int tab;
    };
    for (Case c : {Case{&t().Draw_Weapon_50X, UI::Shop}, Case{&t().Draw_Stone_220X, UI::Shop},
                   Case{&t().Draw_Weapon_5X_MIX, UI::Skin}, Case{&t().Mix_Skin_55X_Fast, UI::Skin}}) {
        for (bool button : {true, false}) {
            SCOPED_TRACE(std::to_string(c.tab) + (button ? " button" : " timed"));
            // Closes any open tab first, so a tab found open at the end can only come from this
            // sheet's close.
            screen().toclose();
            step();
            ASSERT_FALSE(screen().UI_1_STATE_BOOL);
            eng::Object& o = open(*c.tp);
            auto& sheet = o.need<Sheet_Base>();
            // Shortened right after opening, so that the timed close fits in the 0.8 s run below.
            sheet.WaitTime_ = 0.5;
            step();
            ASSERT_FALSE(screen().UI_ACTIVE);
            if (button) {
                o.send(msg::Desthis);
            } else {
                // This message starts the timed close, while Desthis is what the close button
                // sends.
                o.send(msg::DesThisOb);
                run(0.8);
            }
            step();
            EXPECT_TRUE(screen().UI_ACTIVE);
            // Both closes free the lobby, but just the button leaves a tab open: the shop after a
            // draw, the skin tab after a mix.
            EXPECT_EQ(screen().UI_1_STATE_BOOL, button);
            if (button) {
                EXPECT_EQ(screen().UI_1_STATE, c.tab);
            }
        }
    }
}

TEST_F(Sheets, SingleCardsCloseThemselvesAfterTheirRevealAndWait) {
    // Kept open beside the single card to compare their waits: 2 s for a card inside the sheet, 4
    // s for one on its own.
    eng::Object& fast_sheet = open(t().Draw_Weapon_10X);
    eng::Object& single = open(t().Draw_Weapon);
    single.send(msg::SetWeapon, scenes::lobby::sample_skins(1)[0]);
    // The reference turns false once its object is destroyed, so it can be tested after the card
    // has closed itself.
    auto ref = single.ref();
    step();
    EXPECT_EQ(single.need<Draw_Weapon>().WaitTime_, 4);  // not Fast_Bool
    EXPECT_EQ(fast_sheet.need<Draw_Weapon_10X>().WEAPONOB[0]->WaitTime_, 2);
    // The card must still stand at 3.5 s and be gone by 5 s, which leaves room for the reveal
    // before the 4 s wait.
    run(3.5);
    EXPECT_TRUE(ref);
    run(1.5);
    EXPECT_FALSE(ref);
    // The stone card has no timed close.
    eng::Object& stone = open(t().UI_Stone_Draw);
    stone.send(msg::GetNum_Ids, std::vector<int>{27, 1});
    auto stone_ref = stone.ref();
    // Well past the time in which the skin card went away.
    run(12);
    EXPECT_TRUE(stone_ref);
}

TEST_F(Sheets, RevealGoesLowestGradeFirstAndATapShowsEverything) {
    // Grades in turn over 11 cards give three of grade 1, at indexes 0, 5 and 10, and two of grade
    // 2. When three cards have been shown, no card of grade 3 or more may have started.
    const std::vector<int> skins = scenes::lobby::sample_skins(11);  // grades 1..5 in turn
    eng::Object& o = open(t().Draw_Weapon_10X);
    o.send(msg::SetWeapon_10x, skins);
    auto& sheet = comp<Draw_Weapon_10X>(o);
    auto& reveal = o.need<Sheet_Reveal>();
    // Part way through, only the lowest grades have begun to show.
    while (reveal.shown() < 3) step();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // A card still waiting for its turn sits at scale 0, so any width at all means that it has
        // begun.
        const bool begun = sheet.WEAPONOB[i]->object().local_scale().x > 0;
        if (skin_grade(skins[i]) >= 3) {
            EXPECT_FALSE(begun) << i;
        }
    }
    // No frame runs between the tap and the checks, so skipping must bring every card to full
    // scale at once.
    o.send(msg::Skip_Reveal);
    EXPECT_TRUE(reveal.done());
    for (auto& card : sheet.WEAPONOB) EXPECT_EQ(card->object().local_scale().x, 1.f);
}

TEST_F(Sheets, APopupClosedOverASheetLeavesTheLobbyHeld) {
    eng::Object& sheet = open(t().Draw_Weapon_10X);
    sheet.send(msg::SetWeapon_10x, scenes::lobby::sample_skins(11));
    auto& popup = game->world().create("Popup").add<Result_Popup>();
    step();
    ASSERT_FALSE(screen().UI_ACTIVE);
    // The popup's close would free the lobby if it stood alone; with the sheet still up, the lobby
    // stays held until the sheet goes too.
    popup.DesThis();
    step();
    EXPECT_FALSE(screen().UI_ACTIVE);
    sheet.send(msg::Desthis);
    step();
    EXPECT_TRUE(screen().UI_ACTIVE);
}

}  // namespace
