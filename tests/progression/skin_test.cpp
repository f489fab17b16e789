// The skin screen: filling the mix slots from spare copies, mixes that neither lose nor make copies,
// the mix flags and faces, the sheets the results go to, equipping with swaps, and the grid cells.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "progression/sheets/result_sheets.hpp"
#include "progression/shop/shop_script.hpp"
#include "progression/skins/game_script_ui_skin.hpp"
#include "progression/skins/skin_mix.hpp"
#include "real_lobby.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

using skins::Mix;
using S = GameScript_UI_Skin;

namespace {

// Ids 4 and 9 of grade 2, 6 of grade 3, 7 without a row.
core::RefTable<RefSkin> small_table() {
    core::RefTable<RefSkin> t{"Skin"};
    auto row = [](int star) {
        RefSkin r;
        r.S_STAR = star;
        return r;
    };
    t.add(4, row(2));
    t.add(6, row(3));
    t.add(9, row(2));
    return t;
}

TEST(SkinMixFill, TakesTheLowestIdsCopiesFirstAndLeavesTheRecordAlone) {
    const auto table = small_table();
    // In the wanted slots 0 means empty. Zeros stand at the end because the fill packs copies from
    // the front.
    struct Case {
        const char* what;
        int have4, have6, have7, have9, grade, slots;
        std::vector<int> want;
    };
    // In the first case both copies of id 4 go in before two of the five copies of id 9. In the
    // third, ids 6 and 7 have eight copies each but contribute none, as 6 is of grade 3 and 7 has
    // no row.
    const Case cases[] = {
        {"two of 4 and five of 9", 2, 0, 0, 5, 2, 4, {4, 4, 9, 9}},
        {"three copies for four slots", 1, 0, 0, 2, 2, 4, {4, 9, 9, 0}},
        {"another grade's and unlisted copies stay out", 0, 8, 8, 1, 2, 4, {9, 0, 0, 0}},
        {"the other grade", 3, 2, 0, 3, 3, 4, {6, 6, 0, 0}},
        {"nothing held", 0, 0, 0, 0, 2, 20, std::vector<int>(20, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::GameData r;
        r.Skin_Have.at(4) = c.have4;
        r.Skin_Have.at(6) = c.have6;
        r.Skin_Have.at(7) = c.have7;
        r.Skin_Have.at(9) = c.have9;
        const auto before = r.Skin_Have;
        const std::vector<int> slots = skins::fill_slots(r, table, c.grade, c.slots);
        EXPECT_EQ(slots, c.want);
        // Since empty slots trail, the last slot alone tells whether the fill is full.
        EXPECT_EQ(skins::full(slots), c.want.back() != 0);
        EXPECT_EQ(r.Skin_Have, before);
    }
}

TEST(SkinMixFill, AStaleFillTakesNothing) {
    core::GameData r;
    r.Skin_Have.at(4) = 2;
    r.Skin_Have.at(9) = 1;
    // Three copies of id 4 are asked for and two are held. The copy of 9 must stay as well, so
    // consume has to check the whole list before it takes anything.
    EXPECT_FALSE(skins::consume(r, {4, 4, 4, 9}));  // one copy of 4 was spent since the fill
    EXPECT_EQ(r.Skin_Have.at(4), 2);
    EXPECT_EQ(r.Skin_Have.at(9), 1);
    // The ids need not be grouped, and a 0 is skipped: this takes two copies of 4 and one of 9.
    EXPECT_TRUE(skins::consume(r, {4, 9, 4, 0}));
    EXPECT_EQ(r.Skin_Have.at(4), 0);
    EXPECT_EQ(r.Skin_Have.at(9), 0);
}

// Drives the skin screen through its own handlers and looks at the record and at the sheets that
// appear. Results of a mix pass through the shop, so setup stops when the shop is absent.
class SkinScreen : public lobbytest::RealLobby {
  protected:
    void SetUp() override {
        lobbytest::RealLobby::SetUp();
        ASSERT_TRUE(Shop_Script::instance) << "the mixes hand their results to the shop";
    }
    S& skin() { return *S::instance; }
    const RefSkin& row(int id) { return DataTableManager::Instance().refSkin.at(id); }
    // Ids come out in ascending order, so the front is the lowest id of the grade and the one a
    // fill takes first. The tests that index into this list depend on that.
    std::vector<int> ids_of(int grade) {
        std::vector<int> out;
        for (int id = 1; id <= DataBaseScript::instance->MAX_SKIN_INDEX; ++id)
            if (row(id).S_STAR == grade) out.push_back(id);
        return out;
    }
    void open_mixing(int grade) {
        screen().selectbot(GameScript_UI::Skin);
        screen().SelectInven_3_1_in(1);
        // Grades count from 1 and the tab state from 0, so grade 3 is stored as 2.
        screen().UI_3_1_2_IN_STATE = grade - 1;
    }
    // Every copy the record holds of every skin: owned ones count one more than their spares.
    static int copies(const core::GameData& r) {
        int n = 0;
        for (int id = skins::kFirstId; id <= skins::kLastId; ++id)
            n += (r.Skin_Bool.at(std::size_t(id)) ? 1 : 0) + r.Skin_Have.at(std::size_t(id));
        return n;
    }
    // The last match in the walk over the roots wins and is taken for the newest. With no match
    // the result is null, which the tests use to show that a sheet did not open.
    template <class T>
    T* newest() {
        T* found = nullptr;
        for (eng::Object* root : game->world().roots())
            for (T* t : root->get_all_in_children<T>(true)) found = t;
        return found;
    }
    void close_sheets() {
        for (eng::Object* root : game->world().roots())
            for (sheets::Sheet_Base* s : root->get_all_in_children<sheets::Sheet_Base>(true)) s->Desthis();
        // Closed sheets get some frames to disappear, so that a later newest() does not find one
        // from an earlier mix.
        run(0.2);
    }
};

TEST_F(SkinScreen, MixesConserveCopiesAndGiveTheirGradeOrTheNext) {
    // A fixed seed gives the same rounds on each run, so a failing round number can be reproduced.
    std::mt19937 gen(11);
    auto& r = core::record();
    using Mixer = void (S::*)();
    // Pairs the handler that fills the slots with the one that mixes them. The kind X44 belongs to
    // the handlers whose names end in 55.
    const std::map<Mix, std::pair<Mixer, Mixer>> ops{
        {Mix::X4, {&S::toselect_mix_in, &S::toselect_mix}},
        {Mix::X20, {&S::toselect_mix_in_20, &S::toselect_mix_20}},
        {Mix::X44, {&S::toselect_mix_in_55, &S::toselect_mix_55}},
        {Mix::X220, {&S::toselect_mix_in_220, &S::toselect_mix_220}},
    };
    for (int round = 0; round < 24; ++round) {
        const int grade = 1 + int(gen() % 5);
        const Mix m = Mix(gen() % 4);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", grade " << grade << ", kind " << int(m));
        // Some spares of every grade, sometimes too few for the kind.
        for (int id : ids_of(grade)) r.Skin_Have.at(std::size_t(id)) = int(gen() % 90);
        open_mixing(grade);
        // The baseline is taken after the spares are set, so what changes from here on is the work
        // of the mix.
        const int before = copies(r);
        const auto have_before = r.Skin_Have;
        std::array<int, 200> owned_before{};
        for (int id = 0; id < 200; ++id)
            owned_before.at(std::size_t(id)) = r.Skin_Bool.at(std::size_t(id)) ? 1 : 0;
        (skin().*ops.at(m).first)();
        // The slots are read before the mix, because the mix uses up its fill. They are needed
        // afterwards to work out which copies were taken.
        const std::vector<int> slots = skin().inputs(m);
        const bool full = skins::full(slots);
        EXPECT_EQ(skin().can_mix(m), full);
        (skin().*ops.at(m).second)();
        const skins::MixKind k = skins::kind(m);
        // With too few spares the press must leave the spares untouched, and there are no results
        // to check.
        if (!full) {
            EXPECT_EQ(r.Skin_Have, have_before);
            continue;
        }
        // Inputs leave the record and results enter it. Counting owned skins together with spares
        // keeps the sum right when a result is the first copy of its skin.
        EXPECT_EQ(copies(r), before - k.inputs + k.results);
        // What came in beyond the copies taken is of the grade mixed, or of the next for a success.
        int gained = 0;
        // Works out for each id how many copies came in. With 10 spares before, 4 taken and 7 now,
        // was is 7 + 4 - 10 = 1, so one result was this skin.
        for (int id = 1; id <= skins::kLastId; ++id) {
            int taken = 0;
            for (int in : slots) taken += in == id;
            const int was = (r.Skin_Have.at(std::size_t(id)) + taken) - have_before.at(std::size_t(id));
            const int now_owned = r.Skin_Bool.at(std::size_t(id)) ? 1 : 0;
            // A first copy sets Skin_Bool and adds no spare, so the change in ownership has to be
            // added or that result would be missed.
            const int delta = was + (now_owned - owned_before.at(std::size_t(id)));
            if (delta <= 0) continue;
            gained += delta;
            const int star = row(id).S_STAR;
            // Grade 5 has no grade above it, so a mix there may give nothing but grade 5.
            EXPECT_TRUE(star == grade || (grade < 5 && star == grade + 1)) << "skin " << id;
        }
        EXPECT_EQ(gained, k.results);
        for (int id = 1; id <= skins::kLastId; ++id) EXPECT_GE(r.Skin_Have.at(std::size_t(id)), 0);
        // A fill is good for one mix, so the button must be off until the slots are filled again.
        EXPECT_FALSE(skin().can_mix(m));
        // A second press without a new fill takes nothing more.
        const int after = copies(r);
        (skin().*ops.at(m).second)();
        EXPECT_EQ(copies(r), after);
        close_sheets();
    }
}

TEST_F(SkinScreen, ResultsGoToTheirSheetsAndGradeFiveNeverSucceeds) {
    auto& r = core::record();
    // Plenty of spares, so the fill of 20 is sure to be full.
    for (int id : ids_of(5)) r.Skin_Have.at(std::size_t(id)) = 150;
    open_mixing(5);
    skin().toselect_mix_in_20();
    skin().toselect_mix_20();
    run(0.1);
    auto* five = newest<sheets::Draw_Weapon_5X_MIX>();
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->WEAPONOB.size(), 5u);
    for (auto& card : five->WEAPONOB) EXPECT_EQ(row(card->SkinNumber).S_STAR, 5);
    close_sheets();

    struct Case {
        int option;
        bool fast;
    };
    // The DRAW_OPTION preference picks the sheet for the largest mix: 1 the fast one, 0 the one
    // with cards. Both are looked for in each pass, so opening the two together fails as well.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.option);
        game->prefs().set_int("DRAW_OPTION", c.option);
        // The spares are set again because the previous pass spent some of them.
        for (int id : ids_of(1)) r.Skin_Have.at(std::size_t(id)) = 60;
        open_mixing(1);
        skin().toselect_mix_in_220();
        skin().toselect_mix_220();
        run(0.1);
        EXPECT_EQ(newest<sheets::Mix_Skin_55X_Fast>() != nullptr, c.fast);
        EXPECT_EQ(newest<sheets::Draw_Weapon_50X_Mix>() != nullptr, !c.fast);
        // A sheet left standing here would still be found in the second pass and break its check
        // for absence.
        close_sheets();
    }
}

TEST_F(SkinScreen, ThePartlyFilledAndTheFullKindsShowTheirState) {
    auto& r = core::record();
    const std::vector<int> twos = ids_of(2);
    // Three spares for four slots leave exactly the last slot empty.
    r.Skin_Have.at(std::size_t(twos[0])) = 3;
    open_mixing(2);
    skin().toselect_mix_in();
    const S::Mix_View& v4 = skin().Mix_Views[0];
    EXPECT_EQ(skin().Input_Skin, (std::vector<int>{twos[0], twos[0], twos[0], 0}));
    EXPECT_TRUE(v4.Ob_None[3]->active_self());
    EXPECT_FALSE(v4.Ob_None[2]->active_self());
    EXPECT_FLOAT_EQ(v4.Sprite_Btn_Mix->color.a, S::kMixDimmed);
    // The button is dimmed but can still be called, so the handler itself has to refuse, and the
    // three spares stay.
    skin().toselect_mix();
    EXPECT_EQ(r.Skin_Have.at(std::size_t(twos[0])), 3);

    // 3 + 41 makes exactly the 44 that the largest fill in this test needs, so the label turns
    // green and the button gets its full opacity.
    r.Skin_Have.at(std::size_t(twos[1])) = 41;
    skin().toselect_mix_in_55();
    const S::Mix_View& v44 = skin().Mix_Views[2];
    EXPECT_EQ(v44.Label_mix->text, "44 / 44");
    EXPECT_EQ(v44.Label_mix->color, (eng::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(v44.Sprite_Btn_Mix->color.a, 1.f);
    skin().toselect_mix_55();
    close_sheets();
    // Opening the screen again must show the spent fill as gone, with the count back at 0 and the
    // label white.
    screen().selectbot(GameScript_UI::Skin);
    EXPECT_EQ(v44.Label_mix->text, "0 / 44");
    EXPECT_EQ(v44.Label_mix->color, eng::colors::white);
    EXPECT_FALSE(skin().Can_Mix_Skin_55);
}

TEST_F(SkinScreen, AFillThatTheRecordNoLongerBacksMixesNothing) {
    auto& r = core::record();
    const int id = ids_of(1).back();
    r.Skin_Have.at(std::size_t(id)) = 4;
    open_mixing(1);
    skin().toselect_mix_in();
    // The fill has to be full first. Otherwise the press below would be refused for having too few
    // copies and would not test the stale fill.
    ASSERT_TRUE(skin().Can_Mix_Skin);
    r.Skin_Have.at(std::size_t(id)) = 2;  // spent since the fill
    const int before = copies(r);
    skin().toselect_mix();
    run(0.1);
    EXPECT_EQ(copies(r), before);
    EXPECT_EQ(r.Skin_Have.at(std::size_t(id)), 2);
    // The refused mix also drops the outdated fill, so the button does not stay on.
    EXPECT_FALSE(skin().Can_Mix_Skin);
    EXPECT_EQ(newest<sheets::Draw_Weapon>(), nullptr);
}

TEST_F(SkinScreen, EquippingSwapsWearersAndSaves) {
    auto& r = core::record();
    // Skin 8 has to be owned before the hero can put it on.
    r.Skin_Bool.at(8) = true;
    screen().selectbot(GameScript_UI::Skin);
    ASSERT_EQ(skin().Equiped_Skin, (std::array<int, 3>{1, 2, 3}));
    // The wearer is 0 for the hero and 1 or 2 for the friends, and worn lists the skins in that
    // order. From {1, 2, 3}, friend 1 choosing skin 1 hands skin 2 to the hero: {2, 1, 3}.
    struct Step {
        int top, skin;
        std::array<int, 3> worn;
    };
    // Friend 1 takes the hero's skin (they swap), the hero takes a new one, friend 2 keeps its own.
    for (const Step s : {Step{1, 1, {2, 1, 3}}, Step{0, 8, {8, 1, 3}}, Step{2, 3, {8, 1, 3}}}) {
        SCOPED_TRACE(::testing::Message() << "wearer " << s.top << " skin " << s.skin);
        screen().SelectInven_3_in(s.top);
        skin().select_skin(s.skin);
        skin().toequip_skin();
        run(0.1);
        EXPECT_EQ(skin().Equiped_Skin, s.worn);
        // The record splits the wearers: the hero has a field of its own, and friend 1 is at index
        // 0 of Friend_Equiped.
        const core::GameData kept = saved();
        EXPECT_EQ(kept.Skin_Equiped, s.worn[0]);
        EXPECT_EQ(kept.Friend_Equiped.at(0), s.worn[1]);
        EXPECT_EQ(kept.Friend_Equiped.at(1), s.worn[2]);
        EXPECT_TRUE(skin().BTN_EQUIPPED->active_self());
        EXPECT_FALSE(skin().BTN_EQUIP->active_self());
    }
}

TEST_F(SkinScreen, CellsShowOwnershipCopiesAndWearers) {
    auto& r = core::record();
    r.Skin_Have.at(2) = 3;
    screen().selectbot(GameScript_UI::Skin);
    skin().select_skin(10);  // never owned
    run(0.1);
    // Finds the grid cell by its skin number. A missing cell throws, which fails the test instead
    // of following a null pointer.
    auto cell = [&](int id) -> BTN_Skin_& {
        for (eng::Object* root : game->world().roots())
            for (BTN_Skin_* b : root->get_all_in_children<BTN_Skin_>(true))
                if (b->num == id) return *b;
        throw std::runtime_error("no cell");
    };
    EXPECT_EQ(cell(10).Sprite_Item->sprite, "c_question");
    EXPECT_TRUE(cell(10).UIOB_LOCK->active_self());
    EXPECT_EQ(cell(10).Label_Plus->text, "");
    EXPECT_EQ(cell(10).Sprite_Color->color, (eng::Color{0, 1, 0, 1}));
    EXPECT_TRUE(skin().BTN_LOCKED->active_self());
    // The label counts spares alone: three copies beyond the owned one read "+3".
    EXPECT_EQ(cell(2).Label_Plus->text, "+3");
    EXPECT_EQ(cell(2).Sprite_Item->sprite, "c_2");
    EXPECT_TRUE(cell(1).UIOB_EQUIPED->active_self());  // the hero's, whose tab is open
    // Skin 2 is worn by friend 1 while the hero's tab is open, so it gets the mark for another
    // wearer and not the one for this tab.
    EXPECT_TRUE(cell(2).UIOB_EQUIPED_Other->active_self());
    EXPECT_FALSE(cell(2).UIOB_EQUIPED->active_self());
}

TEST_F(SkinScreen, AMixThatWentUpShowsTheSuccessCard) {
    struct Case {
        int success;
        const char* sheet;
    };
    for (const Case c : {Case{1, "Draw_Weapon_Success"}, Case{0, "Draw_Weapon"}}) {
        SCOPED_TRACE(c.sheet);
        // The result is handed to the shop directly, so both outcomes are tested without waiting
        // for a random success.
        Shop_Script::instance->BUY_SKIN_MIX(3, c.success);
        run(0.1);
        // Both cards are found as the same type and are told apart by the name of their object.
        auto* card = newest<sheets::Draw_Weapon>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->object().name(), c.sheet);
        EXPECT_EQ(row(card->SkinNumber).S_STAR, 3);
        eng::Object* great = card->object().find("Card/Great");
        // A card that has no Great child counts as not showing it.
        EXPECT_EQ(great && great->active_self(), c.success == 1);
        close_sheets();
    }
}

}  // namespace
