// The event egg and orb: pay-outs per damage step, per crack stage and at death, the skipped stage,
// the capped ticks, follow-up damage, and the chain of successors with its templates.
#include <gtest/gtest.h>

#include "battle/shots/projectiles.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "enemies/egg/event_target.hpp"
#include "engine/physics.hpp"
#include "raid_support.hpp"
#include "scenes/battle/raid.hpp"

namespace {

using namespace raidtest;

// Tests build an egg or orb by hand, or from a template, send it damage messages, and then read
// what happened from g_log, where gold, materials, damage numbers and markers are counted by name.
// A step or run is needed after a message before its effects can be counted.
class Egg : public Battle {
  protected:
    // A bare egg (or orb) with three stage images, markers, a bar, and probes for its effects.
    Egg_Enemy& egg(int hp = 5000, int term = 1000, bool orb = false) {
        eng::Object& o = world().create(orb ? "orb" : "egg");
        o.set_position({8, -3});
        o.set_active(false);  // wakes with its template values when shown
        Egg_Enemy& e = orb ? o.add<Orbs_Enemy>() : o.add<Egg_Enemy>();
        e.HP = hp;
        e.Term_Drop = term;
        e.Mat_Index = 4;
        // Rolls run from 0 to 10000 and drop a material when not above this value, so 0 still
        // drops on a roll of 0.
        e.Stone_Persent = 0;
        e.NEXT_EGG_NUMBER = 2;
        for (int i = 0; i < 3; ++i)
            e.EggSprite.push_back(world().create("img", &o).add<eng::SpriteRenderer>("egg1_0"));
        e.Hp_Bar = world().create("bar", &o);
        e.Hp_Bar_Slow = world().create("slow", &o);
        e.HPBAR_ACTIVE = world().create("holder", &o);
        e.BREAK_OB = marker("break");
        e.DIE_OB = marker("die");
        // Shown last, since waking reads the fields set above; values set later would miss the
        // set-up.
        o.set_active(true);
        return e;
    }
    // One direct hit and one step. To land two hits in the same frame, send the messages yourself
    // instead.
    void hit(Egg_Enemy& e, int d) {
        e.object().send(msg::GetDamage, d);
        step();  // lets the effects start
    }
    // Feeds a hundred rolls of 10000, which miss at a chance of 0, so gold can be counted without
    // chance drops. Call it again for each new run of hits.
    void no_material() { world().random().script(std::vector<long long>(100, 10000)); }
    int payouts() { return count_prefix("gold "); }
};

TEST_F(Egg, GoldPerPayoutComesFromTheDropTermAndTheGoldBuff) {
    auto& e = egg();
    EXPECT_EQ(e.getgold, 166);
    no_material();
    hit(e, 1000);
    EXPECT_EQ(g_log, std::vector<std::string>{"gold 166"});
    // Added after the first pay-out, so that one is made without the timers. With buff 0 on, the
    // same pay-out is half as large again: 166 * 1.5 = 249.
    world().create("timers").add<DataStreamManager>().BuffBool[0] = true;
    hit(e, 1000);
    EXPECT_EQ(g_log.back(), "gold 249");
}

// Damage adds up, and a hit pays one step when at least Term_Drop has gathered, keeping the rest.
// Reaching 70 % pays five more, and falling below 30 % from the second stage ten more.
TEST_F(Egg, CrackStagesPayOnceEachAndKeepTheLeftoverDamage) {
    struct Case {
        const char* name;
        int hp;
        std::vector<int> hits;
        std::vector<int> payouts_after;  // running total after each hit
        // The image shown and the stage pay-outs made are separate: after a skipped stage the
        // third image shows (2) while phase is still 0.
        int stage, phase;
    };
    // Third case: 1000 pays one; 2500 reaches 30 % and pays five and one, total 7; 10 more pays
    // ten and one, total 18, the last one out of 1500 left over. Fourth case: 3500 pays one and
    // leaves 2500, so two hits of 1 each pay again and the third finds only 503.
    const std::vector<Case> cases{
        {"first hit to exactly 70 %", 5000, {1500}, {6}, 1, 1},
        {"one big hit to exactly 30 % stays in the second stage", 5000, {3500}, {6}, 1, 1},
        {"exactly 30 %, then below", 5000, {1000, 2500, 10}, {1, 7, 18}, 2, 2},
        {"leftover pays one a hit", 100000, {3500, 1, 1, 1}, {1, 2, 3, 3}, 0, 0},
        {"a skipped stage pays nothing", 5000, {4000, 100, 100}, {1, 2, 3}, 2, 0},
    };
    for (const Case& c : cases) {
        g_log.clear();
        no_material();
        auto& e = egg(c.hp);
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            hit(e, c.hits[i]);
            EXPECT_EQ(payouts(), c.payouts_after[i]) << c.name << " hit " << i;
        }
        EXPECT_EQ(e.shown_stage(), c.stage) << c.name;
        EXPECT_EQ(e.phase, c.phase) << c.name;
        // The break effect belongs to the second stage pay-out, so an egg that skipped from the
        // first image to the third shows none.
        EXPECT_EQ(count("break"), c.phase == 2 ? 1 : 0) << c.name;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(e.EggSprite[i]->object().active_self(), int(i) == c.stage) << c.name;
        e.object().destroy();
        step();
    }
}

// Stages are checked on a direct hit, not when health falls by other means. The hit of 1 then pays
// the five for the stage, 1 + 5 = 6; with 250 left over from before, it is far from another step.
TEST_F(Egg, BleedingPastAStageMovesNothingUntilTheNextDirectHit) {
    auto& e = egg();
    no_material();
    hit(e, 1250);  // 75 %
    e.HP = 3000;   // as if bled to 60 %
    e.object().send(msg::Bloody, 0.1f);
    run(0.2);
    EXPECT_EQ(payouts(), 1);
    EXPECT_EQ(e.shown_stage(), 0);
    hit(e, 1);
    EXPECT_EQ(payouts(), 6);
    EXPECT_EQ(e.shown_stage(), 1);
}

TEST_F(Egg, AKillingHitFromTheSecondStagePaysInOrderAndBuildsTheSuccessor) {
    // Index 2 matches the egg's NEXT_EGG_NUMBER. Eggs and orbs get different markers, so a
    // successor taken from the wrong list would show.
    mission->OB_BOSS_EVENT_EGG = {eng::Template{}, eng::Template{}, marker("next egg")};
    mission->OB_BOSS_EVENT_ORBS = {eng::Template{}, eng::Template{}, marker("next orb")};
    no_material();
    auto& e = egg();
    hit(e, 2000);  // 60 %: five and one
    g_log.clear();
    eng::Ref<eng::Object> alive = e.object();
    e.object().send(msg::GetDamage, 3500);
    e.object().send(msg::GetDamage, 3500);  // the same frame: ignored
    step();
    // Ten for falling below 30 % from the second stage, one for the damage step and fifteen for
    // the death. A second death in the same frame would add to this and to the counts below.
    EXPECT_EQ(payouts(), 10 + 1 + 15);
    EXPECT_EQ(count("break"), 1);
    EXPECT_EQ(count("die"), 1);
    EXPECT_EQ(count("next egg"), 1);
    EXPECT_EQ(count("next orb"), 0);
    EXPECT_FALSE(alive);

    g_log.clear();
    auto& o = egg(5000, 1000, true);
    o.object().send(msg::Fire, 5.f);
    // Lowered directly, without a hit, so no stage has been paid and the first burn tick is enough
    // to kill.
    o.HP = 100;
    run(1.05);  // a burn tick of 151 kills: only the fifteen and the successor
    EXPECT_EQ(payouts(), 15);
    EXPECT_EQ(count("number8 151"), 1);
    EXPECT_EQ(count("next orb"), 1);
}

// A direct hit is followed by electric damage of a fifth and then ice damage of a tenth: 100 + 20
// + 10 = 130. The order matters at the end of the test, where the electric part kills before the
// ice part is reached.
TEST_F(Egg, ElectricAndIceFollowADirectHitAndDieWithIt) {
    mission->OB_BOSS_EVENT_EGG = {eng::Template{}, eng::Template{}, marker("next egg")};
    auto& e = egg(10000);
    no_material();
    e.object().send(msg::Elect, 5.f);
    e.object().send(msg::Ice, 5.f);
    hit(e, 100);
    EXPECT_EQ(e.HP, 10000 - 130);
    EXPECT_EQ(count("number11 20"), 1);
    EXPECT_EQ(count("number9 10"), 1);
    EXPECT_EQ(e.object().send(msg::Stun, 1.f), true);
    EXPECT_TRUE(e.S_Stun);
    e.HP = 6;
    g_log.clear();
    hit(e, 5);  // 5, then 1 electric kills: the ice damage is ignored
    EXPECT_EQ(count("number11 1"), 1);
    EXPECT_EQ(count_prefix("number9"), 0);
}

// The times 1.4 and 1.6 seconds lie on either side of the moment the collider is switched on. The
// shot is made after that, since it needs the collider to meet the target.
TEST_F(Egg, ATemplateTargetCannotBeHitForItsFirstSecondAndAHalf) {
    eng::Object& o = world().instantiate(scenes::event_target_template(false, 1), {8.5f, -3});
    auto& t = o.need<Egg_Enemy>();
    run(1.4);
    EXPECT_FALSE(t.ThisCollider->enabled());
    run(0.2);
    EXPECT_TRUE(t.ThisCollider->enabled());
    EXPECT_EQ(t.MAX_HP, 5000);

    // A shot flying along the lane band meets it.
    struct Shot : eng::Component {
        void on_trigger_enter(eng::Collider& other) override {
            if (other.object().tag() == "ENEMY") other.object().send(msg::GetDamage, 10);
        }
    };
    eng::Object& shot = world().create("shot");
    shot.set_position({0, -2});
    auto& body = shot.add<eng::Body>();
    body.gravity_scale = 0;
    body.bullet = true;
    shot.add<eng::CircleCollider>(0.1f).is_trigger = true;
    shot.add<Shot>();
    // In the half second that follows, the shot covers 13 units from x = 0, enough to pass the
    // target at 8.5. A health of 4990 then means it was hit exactly once.
    body.set_velocity({26, 0});
    run(0.5);
    EXPECT_EQ(t.HP, 4990);
}

// The point returned is where the hit is taken to be, and the number appears two units higher. Low
// points are therefore raised until y + 2 clears the bar by 0.6, while x never moves.
TEST_F(Egg, HitNumbersPopOverTheHealthBarNotOnIt) {
    eng::Object& o = world().instantiate(scenes::event_target_template(false, 1), {8.5f, -3});
    const eng::Object& bar = o.need("hp_bar");
    // A hit low on the shell would put its number (two units above the hit) on the bar.
    for (float lane : {-2.5f, -1.9f, -1.0f}) {
        const eng::Vec2 at = shots::hit_number_point(o, {7.6f, lane});
        EXPECT_GE(at.y + 2, bar.position().y + 0.6f) << lane;
        EXPECT_EQ(at.x, 7.6f);
    }
    // High hits keep their own height; other targets are left alone.
    EXPECT_EQ(shots::hit_number_point(o, {7.6f, 3}).y, 3);
    // This object has no health bar, so even a low hit keeps its height.
    EXPECT_EQ(shots::hit_number_point(world().create("zombie"), {7.6f, -2.5f}).y, -2.5f);
}

TEST_F(Egg, MaterialRollsIncludeBothEnds) {
    auto& e = egg(100000, 1000);
    // Each hit of 1000 makes one pay-out and so one roll. With 100000 health the egg stays above
    // 70 %, so no stage pay-out uses up extra rolls.
    world().random().script({0, 10000});
    e.Stone_Persent = 0;
    hit(e, 1000);
    EXPECT_EQ(count("mat4 material 4"), 1);  // a chance of 0 drops on a roll of 0
    hit(e, 1000);
    EXPECT_EQ(count("mat4 material 4"), 1);
    e.Stone_Persent = 10000;
    world().random().script({10000});
    hit(e, 1000);
    EXPECT_EQ(count("mat4 material 4"), 2);
}

// Index 0 is an empty slot, so grades count from 1 and NEXT_EGG_NUMBER can be used as an index
// directly. The last grade names itself, which keeps the index inside the list and the chain
// going.
TEST_F(Egg, ChainTemplatesNameTheirSuccessorsAndTheLastNamesItself) {
    for (bool orb : {false, true}) {
        const auto chain = scenes::event_chain_templates(orb);
        ASSERT_EQ(chain.size(), std::size_t(scenes::kEggGrades + 1));
        EXPECT_FALSE(chain[0]);
        for (int g = 1; g <= scenes::kEggGrades; ++g) {
            eng::Object& o = world().instantiate(chain[std::size_t(g)], {8.5f, -3});
            auto& t = o.need<Egg_Enemy>();
            EXPECT_EQ(bool(dynamic_cast<Orbs_Enemy*>(&t)), orb);
            EXPECT_EQ(t.NEXT_EGG_NUMBER, g < scenes::kEggGrades ? g + 1 : g);
            EXPECT_TRUE(chain[std::size_t(t.NEXT_EGG_NUMBER)]);
            EXPECT_EQ(o.tag(), "ENEMY");
            o.destroy();
        }
    }
    const auto first = scenes::event_first_templates();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1].name, "Egg_1");
    EXPECT_EQ(first[2].name, "Orb_1");
    // Lets the destroy calls made in the loop take effect before the test ends.
    step();
}

}  // namespace
