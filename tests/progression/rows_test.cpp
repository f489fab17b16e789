// The upgrade rows' shared refresh cycle, the hero tab's three rows, and the stat sums that the hero
// panels show, in a small lobby: the rules, the shipped tables and the wallet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hero/player_hero_lobby.hpp"
#include "core/rules/support.hpp"
#include "core/timers/lv_manager.hpp"
#include "enemies/lobby_zombie/enemy_in_game.hpp"
#include "engine/world.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/rows/hero_rows.hpp"
#include "progression/stats/stat_panels.hpp"
#include "progression/stats/stat_sums.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

// A row whose drawing is nothing but a count, so the refresh cycle that it inherits from
// PeriodicRow can be measured apart from what a real row shows.
class Counting : public rows::PeriodicRow {
  public:
    int redraws = 0;
    void SetUI() override { ++redraws; }
};

// Fixture that adds a wallet to the world of rulestest::Rules, helpers for building labels and
// rows by hand, and a clock that moves only when a test steps it in frames of 1/60 s.
class Rows : public rulestest::Rules {
  protected:
    // Borrowed: the component belongs to the object created in SetUp, so the pointer is good from
    // there until TearDown.
    GameScript_QVN* qvn = nullptr;

    eng::World& world() { return game->world(); }
    void step() { world().frame(1.0 / 60); }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. 1.2 s is 72 frames even if the product lands
        // just below 72, where plain truncation would run 71.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }

    void SetUp() override {
        Rules::SetUp();
        step();
        // The record is filled in before the wallet object exists, so the wallet's first frame
        // below already finds these choices.
        data->Skin_Equiped = 1;
        data->Friend_Equiped.at(0) = 2;
        data->Friend_Equiped.at(1) = 3;
        data->Selected_Zombie_Attract = 1;
        data->Selected_Map_Number = 1;
        data->Weapon_Equiped.at(0) = 1;
        qvn = &world().create("GameScript_QVN").add<GameScript_QVN>();
        // Set between adding the component and stepping, so the list is in place when the wallet
        // runs its first frame. Slot 0 is an empty template; slot 1 can build an enemy.
        qvn->EnemyOb = {{}, {"zombie", [](eng::Object& z) { z.add<Enemy_InGame>(); }}};
        step();
    }
    void TearDown() override {
        // Turns each unexpected logged error into a test failure, so code that logs and carries on
        // cannot pass unnoticed. It runs before the base class takes the game down.
        for (const auto& e : eng::log::unexpected_errors()) ADD_FAILURE() << e;
        qvn = nullptr;
        Rules::TearDown();
    }

    ui::Label& label(eng::Object& parent) { return world().create("label", &parent).add<ui::Label>(""); }
    eng::Object& child(eng::Object& parent, const char* name) { return world().create(name, &parent); }

    // Handles to the parts of one hand-built row. The world owns them all, so a copy of this
    // struct is just a set of pointers.
    struct AbilityRow {
        Btn_1_Ability* row;
        ui::Label *value, *price, *lv;
        ui::Image* sprite;
        eng::Object *up, *max;
    };
    // Builds a row, wires it completely and then steps one frame, in which the row draws itself
    // for the first time. Callers can therefore read the texts straight away, but must set the
    // ability's level in the record before calling.
    AbilityRow ability_row(int ability, bool plus = false) {
        eng::Object& o = world().create("row");
        auto& r = o.add<Btn_1_Ability>();
        r.Numb = ability;
        r.bool_plus = plus;
        // The values follow the member order of AbilityRow. The sprite starts as null because its
        // image sits on the "up" object, which is itself created in this list; the next line fills
        // it in.
        AbilityRow a{&r, &label(o), &label(o), &label(o), nullptr, &child(o, "up"), &child(o, "max")};
        a.sprite = &a.up->add<ui::Image>("BTN_PLUS");
        r.Label_Value = *a.value;
        r.Label_UpgradePrice = *a.price;
        r.Label_Lv = *a.lv;
        r.Sprite_Upgrade = *a.sprite;
        r.Btn_Upgrade = *a.up;
        r.Btn_Max = *a.max;
        step();
        return a;
    }
};

TEST_F(Rows, ARowRedrawsOnceWhenFirstShownAtOnceWhenShownAgainAndThenByItsPeriod) {
    eng::Object& o = world().create("row");
    auto& row = o.add<Counting>();
    // The first redraw comes with the first frame, not with add().
    step();
    EXPECT_EQ(row.redraws, 1);
    // Hidden and shown again with no frame between, so the second redraw must happen inside
    // set_active itself.
    o.set_active(false);
    o.set_active(true);
    EXPECT_EQ(row.redraws, 2) << "no wait for the period";
    run(0.5);
    EXPECT_EQ(row.redraws, 2);
    // 0.5 s and 0.6 s make 1.1 s since the row was shown again. One redraw in that time puts the
    // period above 0.5 s and at no more than 1.1 s.
    run(0.6);
    EXPECT_EQ(row.redraws, 3);
    o.set_active(false);
    run(3);
    EXPECT_EQ(row.redraws, 3) << "a hidden row does not count";
}

TEST_F(Rows, AnAbilityRowShowsNowAndNextAndHidesItsButtonAtMax) {
    // This ability adds 2 per level: level 8 reads +16 and the next level +18. The level is set
    // first because ability_row draws the row before it returns.
    data->Ability_Lv.at(0) = 8;
    AbilityRow a = ability_row(0);
    EXPECT_EQ(a.value->text, "+16 -> [99ff00]+18");
    EXPECT_EQ(a.lv->text, "+8");
    EXPECT_TRUE(a.up->active_self());
    EXPECT_FALSE(a.max->active_self());
    // Abilities 33..39 are empty slots: at max from level 0.
    AbilityRow empty = ability_row(35);
    // At max there is no next value, so the arrow goes and the current value alone takes the
    // highlight colour.
    EXPECT_EQ(empty.value->text, "[99ff00]0");
    EXPECT_FALSE(empty.up->active_self());
    EXPECT_TRUE(empty.max->active_self());
    // Half values keep their decimal.
    data->Ability_Lv.at(24) = 3;
    // Half a percent per level: level 3 is 1.5 and level 4 is 2, which prints without ".0".
    EXPECT_EQ(ability_row(24).value->text, "+1.5% -> [99ff00]+2%");
}

TEST_F(Rows, AnAbilityRowDimsAgainstItsOwnCurrency) {
    AbilityRow silver = ability_row(21);
    const int price = db->GetData_Ability_UpgradePrice(21);
    // Ability 21 is paid from material 35. With this much gold, a row that compared its price with
    // gold would be bright, so the dimming below shows which purse is read.
    qvn->GOLD = 100'000'000;
    qvn->MATERIAL_HAVE.at(35) = price - 1;
    // Redrawn by hand, since changing the wallet does not redraw a row at once.
    silver.row->SetUI();
    EXPECT_FLOAT_EQ(silver.sprite->color.a, rows::kDimSoft);
    // Holding exactly the price is enough to pay.
    qvn->MATERIAL_HAVE.at(35) = price;
    run(1.2);  // the wallet's change reaches the row by its period
    EXPECT_FLOAT_EQ(silver.sprite->color.a, 1);
    EXPECT_EQ(silver.price->text, rows::price_text(price));
    // The sprite-swap look leaves the alpha alone.
    AbilityRow plus = ability_row(21, true);
    qvn->MATERIAL_HAVE.at(35) = 0;
    plus.row->SetUI();
    // With bool_plus set, a price that cannot be paid shows as another sprite name instead of a
    // lower alpha.
    EXPECT_EQ(plus.sprite->sprite, "BTN_PLUS_GRAY");
    EXPECT_FLOAT_EQ(plus.sprite->color.a, 1);
}

TEST_F(Rows, SkillRowsCarryTheBombOffsetAndStayShutUntilLearned) {
    eng::Object& o = world().create("sub");
    auto& r = o.add<Btn_2_Ability_skillup>();
    r.Skill_Numb = 3;
    r.Numb = 7;
    ui::Label& value = label(o);
    r.Label_Value = value;
    eng::Object& up = child(o, "up");
    eng::Object& locked = child(o, "locked");
    r.Btn_Upgrade = up;
    r.Btn_Locked = locked;
    step();
    // A skill not yet learned shows its present value alone, with neither arrow nor button. The
    // level is 0 here, so the whole 5000% is the offset.
    EXPECT_EQ(value.text, "5000%");
    EXPECT_TRUE(locked.active_self());
    EXPECT_FALSE(up.active_self());
    data->Skill_Unlock.at(3) = true;
    r.SetUI();
    // Unlocking brings back the next value: one level adds 100 to the 5000 offset.
    EXPECT_EQ(value.text, "5000% -> [99ff00]5100%");
    EXPECT_TRUE(up.active_self());
    EXPECT_FALSE(locked.active_self());
    // The bomb's other value has no offset.
    r.Numb = 6;
    r.SetUI();
    EXPECT_EQ(value.text, "0% -> [99ff00]1%");

    eng::Object& l = world().create("learn");
    auto& learn = l.add<Btn_Skill_Learn>();
    learn.Numb = 3;
    ui::Label& duration = label(l);
    learn.Label_Duration = duration;
    step();
    // The learn card is given just the skill number and still arrives at the same 5000% as the
    // upgrade row at level 0.
    EXPECT_EQ(duration.text, "5000%");
}

TEST_F(Rows, TheHeroPanelsDamageIsWhatTheHerosShotsCarry) {
    // A middling record: an upgraded weapon, abilities, an accessory and the purple damage bonus.
    data->Weapon_Equiped.at(0) = 12;
    data->Weapon_Equiped_Plus.at(0) = 4;
    data->Ability_Lv.at(0) = 20;
    data->Ability_Lv.at(42) = 13;
    data->Accessories_Lv.at(1) = 6;
    data->Accessories_Lv.at(2) = 3;
    data->Accessories_Lv.at(50) = 9;
    eng::Object& h = world().create("hero");
    auto& hero = h.add<Player_Hero_Lobby>();
    // Called directly, with no frame run for the hero. It works out the hero's numbers from the
    // record just filled, while hero_sums adds up the same record by its own path.
    hero.SetPlayer_Gun();
    const stats::HeroSums s = stats::hero_sums();
    // Guards the equality below: if the bonuses came to nothing, two sums that both ignored them
    // would also agree.
    EXPECT_GT(s.added_damage, 0);
    EXPECT_EQ(s.damage(), hero.DAMAGE);
    // Slots 1, 2 and 3 of base hold critical chance, critical damage and double-shot chance
    // without bonuses, so each needs its added part before it can match the hero.
    EXPECT_EQ(s.base[1] + s.added_cri_per, hero.CRI_PERSENT);
    EXPECT_EQ(s.base[2] + s.added_cri_dam, hero.CRI_DAMAGE);
    EXPECT_EQ(s.base[3] + s.added_double, hero.DOUBLESHOT_PERSENT);
    EXPECT_EQ(s.ammo_base + s.ammo_bonus, hero.BULLET_MAX);
}

TEST_F(Rows, TheStatPanelShowsTheLevelShareAndBareValuesWithoutBonuses) {
    qvn->LV = 3;
    // Half of what level 3 needs, shown as "50%" with no decimals.
    qvn->EXP = LV_Manager::Need_Exp(3) / 2;
    // Both the bonuses and their bases are cleared, because the gold line is expected to read a
    // plain "+0%" in red.
    qvn->ADDED_GOLD = qvn->ADDED_ITEMDROP = qvn->ADDED_EXP = qvn->ADDED_CHEST = 0;
    qvn->ADDED_GOLD_BASE = qvn->ADDED_ITEMDROP_BASE = qvn->ADDED_EXP_BASE = qvn->ADDED_CHEST_BASE = 0;
    eng::Object& o = world().create("stats");
    auto& p = o.add<Status_Player>();
    p.Bool_Detail = true;
    ui::Label &lv = label(o), &crit = label(o), &gold = label(o), &fense = label(o), &pass = label(o);
    p.Label_Lv = lv;
    p.Label_Hd_Persent = crit;
    p.Label_Get_Gold = gold;
    p.Label_Fense = fense;
    p.Label_Pass = pass;
    step();
    EXPECT_EQ(lv.text, "3 (50%)");
    EXPECT_EQ(crit.text, std::to_string(db->GetData_Now_Player_Ability()[1]) + "%");
    EXPECT_EQ(gold.text, "+0%");
    EXPECT_EQ(gold.color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(fense.text, "10");
    // Grey marks a value with no bonus; the base of 10 stands without brackets.
    EXPECT_EQ(fense.color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    qvn->LV = 1;
    qvn->EXP = LV_Manager::Need_Exp(1) / 3;  // 4 of 12
    // Two levels of ability 40 give the "(+2)" after the base of 10 and turn the line green.
    data->Ability_Lv.at(40) = 2;
    data->Accessories_Lv.at(6) = 4;
    p.SetUI_Data();
    EXPECT_EQ(lv.text, "1 (33.33%)");
    EXPECT_EQ(fense.text, "10(+2)");
    EXPECT_EQ(fense.color, (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(pass.color, (eng::Color{0, 1, 0, 1})) << "an accessory's pierce turns the line green";
}

TEST_F(Rows, HonorTiersRingTheLastReachedTier) {
    eng::Object& o = world().create("info");
    auto& p = o.add<Status_Player_infor>();
    // Highest tier whose threshold is reached: 2500 passes 100 and 1000 but not 10000, which gives
    // index 1.
    p.Need_Honor = {100, 1000, 10000};
    // The three lists run in parallel, one index per tier, and must all be full before the first
    // step draws the panel.
    for (int i = 0; i < 3; ++i) {
        p.OB_FLAME_ROUND.push_back(child(o, "ring").ref());
        p.Alpha_Honor.push_back(child(o, "icon").add<ui::Image>("star_full"));
        p.Label_Honor.push_back(label(o));
    }
    qvn->HVIRUS = 50;
    step();
    EXPECT_EQ(p.Now_Honor_Numb, 0) << "below the first threshold the first ring still shows";
    EXPECT_TRUE(p.OB_FLAME_ROUND[0]->active_self());
    // The ring falls back to tier 0, but its icon stays at half alpha because 50 has not reached
    // 100.
    EXPECT_FLOAT_EQ(p.Alpha_Honor[0]->color.a, 0.5f);
    EXPECT_EQ(p.Label_Honor[2]->text, "10000");
    qvn->HVIRUS = 2500;
    p.SetUI_Data();
    EXPECT_EQ(p.Now_Honor_Numb, 1);
    EXPECT_FALSE(p.OB_FLAME_ROUND[0]->active_self());
    EXPECT_TRUE(p.OB_FLAME_ROUND[1]->active_self());
    EXPECT_FLOAT_EQ(p.Alpha_Honor[1]->color.a, 1);
    EXPECT_FLOAT_EQ(p.Alpha_Honor[2]->color.a, 0.5f);
}

}  // namespace
