// The white-paper, blueprint and accessory draws in the real lobby: each at and one short of its
// price, what it grants and writes, and the sheet or popup it opens with what.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/world.hpp"
#include "progression/draws/draws.hpp"
#include "progression/popups/result_popups.hpp"
#include "progression/sheets/result_sheets.hpp"
#include "real_lobby.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

// SetUp copies these prices onto the component under test, so the expected costs below hold
// whatever defaults it carries. Ten draws cost as much as nine single ones: 270 = 9 x 30 gems and
// 45 = 9 x 5 papers.
constexpr int kPaperGems = 30, kPaperGems10 = 270, kOnePapers = 5, kTenPapers = 45;

// Each test sets the wallet or record by hand, calls a draw on the fixture's component, then
// compares the wallet, the live record, the saved record and the newest sheet. The results are
// random, so the checks rest on totals, on the results the draw reports, or on a state that leaves
// just one possible outcome.
class Draws : public lobbytest::RealLobby {
  protected:
    // Not owned here: the component belongs to an object in the game's world, and the pointer is
    // set anew for each test.
    GameScript_UI_Blueprint* bp = nullptr;

    void SetUp() override {
        // The base class must open the lobby first, because the next step creates an object in its
        // world.
        RealLobby::SetUp();
        // The draw as the shop's page sets it up, on an object of its own.
        bp = &game->world().create("Blueprint_Draws").add<GameScript_UI_Blueprint>();
        bp->buy_price_white_paper = kPaperGems;
        bp->buy_price_white_paper_10x = kPaperGems10;
        bp->buy_one_price = kOnePapers;
        bp->buy_ten_price = kTenPapers;
        bp->OB_BP_BUY = sheets::templates().Draw_Blueprint;
        bp->OB_BP_BUY_10X = sheets::templates().Draw_Blueprint_10X;
        step();
    }
    static DataBaseScript& db() { return *DataBaseScript::instance; }
    // Grades 1 to 5 map to materials 30 to 34. There is no range check, so a grade outside that
    // span would name some other material.
    static int paper(int grade) { return 29 + grade; }
    static int weapon_grade(int w) { return DataTableManager::Instance().refWeapons.at(w).W_STAR; }
    // Rows whose key lies above MAX_WEAPON_INDEX are left out, even when their grade matches.
    static std::vector<int> weapons_of(int grade) {
        std::vector<int> out;
        for (const auto& [key, row] : DataTableManager::Instance().refWeapons)
            if (row.W_STAR == grade && key <= db().MAX_WEAPON_INDEX) out.push_back(key);
        return out;
    }
    // The count for grade g sits at index g - 1, so grade 3 is at [2]. The result is a copy, which
    // lets a test hold one from before a draw against one from after.
    static std::array<int, 5> papers() {
        std::array<int, 5> a{};
        for (int g = 1; g <= 5; ++g) a[std::size_t(g - 1)] = wallet().Now_Material(paper(g));
        return a;
    }
    // The newest sheet standing of a kind, or null.
    template <class T>
    T* newest() {
        // The walk does not stop at the first hit: each later match replaces the earlier one, so
        // the last in walk order is returned.
        T* found = nullptr;
        for (eng::Object* root : game->world().roots())
            root->each([&](eng::Object& o) {
                // A closed object can still turn up in the walk, so destroyed ones are passed
                // over.
                if (auto* c = o.get<T>(); c && !o.destroyed()) found = c;
            });
        return found;
    }
    // Run between cases so that newest() cannot return a sheet left by an earlier draw. The
    // closing frame lets the world act on the closes before the next draw.
    void close_sheets() {
        for (eng::Object* root : game->world().roots())
            root->each([&](eng::Object& o) {
                if (o.get<sheets::Sheet_Reveal>()) o.need<sheets::Sheet_Base>().Desthis();
            });
        step();
    }
};

TEST_F(Draws, WhitePapersCostTheirGemsAndGiveOnePaperEachWithTheMarkerFromGradeThree) {
    struct Case {
        const char* name;
        bool ten;
        int gems;
        bool pays;
    };
    // Each price is paired with one gem less, 29 and 269, to pin the comparison at its exact edge.
    const Case cases[] = {{"one at its price", false, kPaperGems, true},
                          {"one a gem short", false, kPaperGems - 1, false},
                          {"ten at their price", true, kPaperGems10, true},
                          {"ten a gem short", true, kPaperGems10 - 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        close_sheets();
        // Holding exactly the price means a paid draw must leave zero gems.
        wallet().GEM = c.gems;
        const auto before = papers();
        c.ten ? bp->buy_whitepaper_10x() : bp->buy_whitepaper();
        const auto after = papers();
        // The grade of a paper is random, so the gain is summed over all five grades.
        const int gained =
            std::accumulate(after.begin(), after.end(), 0) - std::accumulate(before.begin(), before.end(), 0);
        if (!c.pays) {
            EXPECT_EQ(wallet().GEM, c.gems);
            EXPECT_EQ(gained, 0);
            EXPECT_EQ(newest<sheets::Draw_Blueprint>(), nullptr);
            // A refused draw has no result to look at, so the checks on payment and sheets below
            // are skipped.
            continue;
        }
        EXPECT_EQ(wallet().GEM, 0);
        EXPECT_EQ(gained, c.ten ? 10 : 1);
        EXPECT_EQ(saved().gem, 0);
        EXPECT_EQ(saved().Item_Material.at(std::size_t(paper(1))), after[0]);
        if (c.ten) {
            auto* sheet = newest<sheets::Draw_Blueprint_10X>();
            ASSERT_NE(sheet, nullptr);
            for (std::size_t i = 0; i < 10; ++i) {
                // Slot i of the sheet must light its marker by its own grade: grades 1 and 2 stay
                // plain, 3 to 5 are marked.
                const int g = sheet->Get_Star[i];
                EXPECT_EQ(sheet->WEAPONOB[i]->GREAT_SUCCESS->active_self(), g > 2);
            }
            // Every grade shown is a paper gained.
            std::array<int, 5> shown{};
            // Tallies the grades on the sheet: 1, 1 and 3, for instance, would add two at index 0
            // and one at index 2, to be matched by the same rise in the wallet.
            for (int g : sheet->Get_Star) ++shown[std::size_t(g - 1)];
            for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(after[k] - before[k], shown[k]);
        } else {
            auto* card = newest<sheets::Draw_Blueprint>();
            ASSERT_NE(card, nullptr);
            const int g = card->grade();
            EXPECT_EQ(after[std::size_t(g - 1)] - before[std::size_t(g - 1)], 1);
            EXPECT_EQ(card->GREAT_SUCCESS->active_self(), g > 2);
        }
    }
}

// Runs all twenty combinations of grade, draw size, and full or short purse. With 44 grade-3
// papers, for example, a ten draw must leave all 44 and open nothing.
TEST_F(Draws, BlueprintDrawsSpendPapersOfTheirGradeOnlyWhenHeld) {
    for (int g = 1; g <= 5; ++g)
        for (bool ten : {false, true})
            for (int shortfall : {0, 1}) {
                SCOPED_TRACE(std::to_string(g) + (ten ? " ten" : " one") + (shortfall ? " short" : ""));
                close_sheets();
                const int price = ten ? kTenPapers : kOnePapers;
                wallet().MATERIAL_HAVE.at(std::size_t(paper(g))) = price - shortfall;
                auto& rec = core::record();
                // With every weapon locked, the first result of a paid draw cannot be a repeat,
                // which is why at least one unlock can be demanded below.
                rec.Unlock_Weapon = {};
                ten ? bp->buy_blueprint_10x(g) : bp->buy_blueprint(g);
                const int opened = int(std::count(rec.Unlock_Weapon.begin(), rec.Unlock_Weapon.end(), true));
                if (shortfall) {
                    EXPECT_EQ(wallet().Now_Material(paper(g)), price - 1);
                    EXPECT_EQ(opened, 0);
                    continue;
                }
                // Only a lower bound is sure for a ten draw, since its results may repeat one
                // another.
                EXPECT_GE(opened, 1);
                EXPECT_EQ(saved().Unlock_Weapon, rec.Unlock_Weapon);
            }
    // Grades on either side of 1 to 5 must throw instead of drawing from some other material.
    EXPECT_THROW(bp->buy_blueprint(6), std::out_of_range);
    EXPECT_THROW(bp->buy_blueprint_10x(0), std::out_of_range);
}

TEST_F(Draws, TenBlueprintsUnlockAWeaponOnceAndPayAPaperForEveryRepeat) {
    // Grade 5 is never great: with all but one grade-5 weapon open, every result is that one or a
    // repeat, and only its first hit opens it.
    const std::vector<int> top = weapons_of(5);
    // A single weapon of the grade would leave no already open one to draw as a repeat.
    ASSERT_GE(top.size(), 2u);
    auto& rec = core::record();
    for (int w : top) rec.Unlock_Weapon.at(std::size_t(w)) = true;
    // Must follow the loop that opens the whole grade, or this weapon would be opened again.
    rec.Unlock_Weapon.at(std::size_t(top[0])) = false;
    // Exactly the price is held, so whatever remains after the draw came from repeats.
    wallet().MATERIAL_HAVE.at(std::size_t(paper(5))) = kTenPapers;
    bp->buy_blueprint_10x(5);
    int fresh = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(bp->Great_On[i], 0);
        EXPECT_EQ(weapon_grade(bp->Bp_Index[i]), 5);
        // A 0 in First_on marks a result that opened its weapon, a 1 marks a repeat.
        if (bp->First_on[i] == 0) {
            ++fresh;
            EXPECT_EQ(bp->Bp_Index[i], top[0]);
        }
    }
    // Ten random results may all miss the one locked weapon, so zero is allowed, and the checks
    // below are written in terms of fresh.
    EXPECT_LE(fresh, 1);
    // The 45 papers are spent, then each repeat returns one: 9 are left if the weapon was opened,
    // 10 if it was not.
    EXPECT_EQ(wallet().Now_Material(paper(5)), 10 - fresh);
    EXPECT_EQ(bool(rec.Unlock_Weapon.at(std::size_t(top[0]))), fresh == 1);
    auto* sheet = newest<sheets::Draw_Blueprint_10X>();
    ASSERT_NE(sheet, nullptr);
    for (std::size_t i = 0; i < 10; ++i) {
        // The sheet must show the results in the order in which the draw stored them.
        EXPECT_EQ(sheet->WEAPONOB[i]->BP_Index, bp->Bp_Index[i]);
        EXPECT_EQ(sheet->WEAPONOB[i]->FirstGet, bp->First_on[i]);
    }
}

TEST_F(Draws, ARepeatGivesBackAPaperOfTheResultGradeWhichAGreatRollRaises) {
    auto& rec = core::record();
    // The form auto&& binds to plain elements and to the proxy objects of a bit container alike.
    for (auto&& u : rec.Unlock_Weapon) u = true;  // every result is a repeat
    bool saw_great = false;
    // Stops after the first round with a great roll. The cap of 40 rounds keeps the test finite if
    // none ever comes.
    for (int round = 0; round < 40 && !saw_great; ++round) {
        close_sheets();
        // Refunds change the count from round to round, so it is reset to 45 before the snapshot
        // is taken.
        wallet().MATERIAL_HAVE.at(std::size_t(paper(2))) = kTenPapers;
        const auto before = papers();
        bp->buy_blueprint_10x(2);
        std::array<int, 5> expect = before;
        // Works out the expected purse from the draw's own report: 45 less 45 is 0, and then eight
        // plain repeats and two great ones would give 8 papers of grade 2 and 2 more of grade 3.
        expect[1] -= kTenPapers;
        for (std::size_t i = 0; i < 10; ++i) {
            const int g = weapon_grade(bp->Bp_Index[i]);
            // Great_On is 0 or 1 here and adds straight to the grade that was paid for.
            EXPECT_EQ(g, 2 + bp->Great_On[i]);
            EXPECT_EQ(bp->First_on[i], 1);
            ++expect[std::size_t(g - 1)];
            saw_great |= bp->Great_On[i] == 1;
        }
        EXPECT_EQ(papers(), expect);
    }
    EXPECT_TRUE(saw_great) << "no great roll in 400 grade-2 draws";
    // The single draw's card shows the repeat as a paper of the weapon's grade.
    close_sheets();
    // Every weapon is still open from the start of the test, so this single draw must be a repeat
    // too.
    wallet().MATERIAL_HAVE.at(std::size_t(paper(1))) = kOnePapers;
    bp->buy_blueprint(1);
    auto* card = newest<sheets::Draw_Blueprint>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->FirstGet, 1);
    EXPECT_EQ(card->Label_ItemName->text, "WHITE PAPER");
    // The sprite follows the weapon's grade, not the grade paid for: a grade-1 result shows m_30,
    // one raised to grade 2 shows m_31.
    EXPECT_EQ(card->Sprite_Item->sprite, "m_" + std::to_string(paper(weapon_grade(card->BP_Index))));
}

// Describes one accessory draw so that a single loop can test all three. Amounts pass as double
// because the currencies have different types; the whole numbers used here are exact in a double,
// so equality checks are sound.
struct Family {
    const char* name;
    void (GameScript_Accessories::*buy)();
    // The members are numbered first to first + count_field_default - 1, and limit is the highest
    // level each may reach.
    int first, count_field_default, limit;
    std::function<void(double)> hold;  // puts exactly this much of the family's currency in the wallet
    std::function<double()> left;
    double price;
};

TEST_F(Draws, AccessoryDrawsPayAtTheirPriceRaiseOneMemberAndRefuseAFullFamily) {
    DataBaseScript& db = *DataBaseScript::instance;
    // The counts and level limits are read from the rules object, while the prices are fixed here
    // as the expected values.
    const Family families[] = {
        {"accessories", &GameScript_Accessories::buy_access, 1, db.MAX_ACCESSORIES_NUMB,
         db.MAX_ACCESSORIES_LV, [](double v) { wallet().GEM = int(v); }, [] { return double(wallet().GEM); },
         200},
        {"jewels", &GameScript_Accessories::buy_access_manual, 50, db.MAX_ACCESSORIES_NUMB_JEWEL,
         db.MAX_ACCESSORIES_LV_JEWEL, [](double v) { wallet().GOLD = int(v); },
         [] { return double(wallet().GOLD); }, 20'000'000},
        {"soulstones", &GameScript_Accessories::buy_access_soulstone, 70, db.MAX_ACCESSORIES_NUMB_SOULSTONE,
         db.MAX_ACCESSORIES_LV_SOULSTONE, [](double v) { wallet().GOLD_ADDED = v; },
         [] { return wallet().GOLD_ADDED; }, 1'000'000'000},
    };
    auto& acc = screen().object().need<GameScript_Accessories>();
    auto& rec = core::record();
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        struct Step {
            const char* what;
            double held;
            int below_limit;  // members left below the limit; -1 all
            bool pays;
        };
        const Step steps[] = {{"at the price", f.price, -1, true},
                              {"one short", f.price - 1, -1, false},
                              {"family full", f.price, 0, false},
                              {"one member left", f.price, 1, true}};
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            // Popups from the step before are closed so that the last one open at the end belongs
            // to this draw.
            for (auto* p : Result_Popup::open_popups()) p->DesThis();
            step();
            // Only this family's levels are reset; the others keep what earlier steps left, which
            // the full snapshot below allows for.
            for (int k = f.first; k < f.first + f.count_field_default; ++k)
                rec.Accessories_Lv.at(std::size_t(k)) = s.below_limit < 0 ? 0 : f.limit;
            const int last = f.first + f.count_field_default - 1;
            // With every other member at the limit, the random pick has just this one left, so the
            // result can be checked exactly.
            if (s.below_limit == 1) rec.Accessories_Lv.at(std::size_t(last)) = f.limit - 1;
            // Must come before the gold line: for jewels it puts the price into GOLD, and the next
            // line then keeps that value.
            f.hold(s.held);
            wallet().GOLD = f.first == 50 ? wallet().GOLD : 12345;  // gold stays put unless jewels take it
            const int gold = wallet().GOLD, gems = wallet().GEM;
            const double hv = wallet().HVIRUS;
            // Copies the levels of every family, so a draw that raised a member outside its own is
            // noticed as well.
            const auto levels = rec.Accessories_Lv;
            (acc.*f.buy)();
            int raised = -1, changes = 0;
            for (std::size_t k = 0; k < levels.size(); ++k)
                if (rec.Accessories_Lv[k] != levels[k]) {
                    ++changes;
                    raised = int(k);
                    EXPECT_EQ(rec.Accessories_Lv[k], levels[k] + 1);
                }
            if (!s.pays) {
                EXPECT_EQ(f.left(), s.held);
                EXPECT_EQ(changes, 0);
                EXPECT_EQ(wallet().HVIRUS, hv);
                continue;
            }
            EXPECT_EQ(f.left(), 0);
            // Has to stop the test on failure: with no change, raised is still -1 and would be
            // used as an index below.
            ASSERT_EQ(changes, 1);
            EXPECT_GE(raised, f.first);
            EXPECT_LT(raised, f.first + f.count_field_default);
            EXPECT_LE(rec.Accessories_Lv[std::size_t(raised)], f.limit);
            if (s.below_limit == 1) {
                EXPECT_EQ(raised, last);
            }
            if (f.first == 70) {  // overflow gold only
                EXPECT_EQ(wallet().GOLD, gold);
            }
            if (f.first != 1) {
                EXPECT_EQ(wallet().GEM, gems);
            }
            // Accessories also give 200 of HVIRUS and jewels 200,000, while soulstones must leave
            // it alone.
            EXPECT_EQ(wallet().HVIRUS, hv + (f.first == 1 ? 200 : f.first == 50 ? 200'000 : 0));
            EXPECT_EQ(saved().Accessories_Lv, rec.Accessories_Lv);
            step();  // the popup stands from its first frame
            auto open = Result_Popup::open_popups();
            ASSERT_FALSE(open.empty());
            EXPECT_EQ(open.back()->object().need<UI_ACC_Buy>().Numb, raised);
        }
    }
}

}  // namespace
