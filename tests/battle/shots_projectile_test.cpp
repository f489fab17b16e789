// Hit resolution of bullets, shells, special bullets, explosions and thrown bombs, by the tag of
// what they touch.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "battle/shots/ob_manager.hpp"
#include "battle/shots/projectiles.hpp"
#include "enemies/items/item_manager.hpp"
#include "shots_support.hpp"

namespace shotstest {
namespace {

// Feeds projectiles their damage by message, hands them the collider of a tagged target and checks
// what each side does. Most tests call on_trigger_enter directly, so the order of hits is fixed
// and no physics is involved; the last one lets a bullet really fly. Targets record the damage and
// status they receive, while probes record every spawned effect or number with its values and
// position. Random rolls are scripted ahead of the step that draws them, so a change in the number
// or order of draws shifts later results.
class Shots : public Field {
  protected:
    // A bullet standing still, started, with its payload.
    Bim_Trigger& bullet(msg::DamagePayload p, int divided = 0, int sp_type = 0, int sp_chance = 0) {
        // The status type and chance are set before the frame that starts the bullet, because its
        // status roll is already drawn by the time this helper returns.
        auto& o = world->create("bullet");
        auto& b = o.add<Bim_Trigger>();
        b.SP_TYPE = sp_type;
        b.Persent_Sp = sp_chance;
        b.FX_HIT = probe("fx");
        o.send(msg::SET_DAMAGE, p);
        // With a share of 0 no message is sent at all, so such a bullet keeps its default share.
        if (divided) o.send(msg::SET_DIDIVE_DAM, divided);
        frames(1);
        return b;
    }
    static eng::Collider& collider(Target& t) { return t.object().need<eng::Collider>(); }
};

// The damage list holds every damage message in order. An empty list means no message came, while
// {0} means the target was told of a hit worth nothing.
struct TagCase {
    const char* tag;
    int critical;
    int divided;
    std::vector<int> damage;
    bool stopped;
};

// A plain enemy takes the full damage and then the divided share as a second message.
// ENEMY_SHIELD_CRI takes 0 unless the hit is critical, ENEMY_SHIELD_1 cuts each amount to 1, so 10
// and 4 arrive as {1, 1}, and ENEMY_DIV takes the share alone. A box stops the bullet without
// being damaged, and a wall is ignored.
TEST_F(Shots, OrdinaryBulletResolvesEachTag) {
    // Pierce chance 0: every roll of 0..100 stops a bullet that rolls at all.
    const std::vector<TagCase> cases = {
        {"ENEMY", 0, 0, {10}, true},
        {"ENEMY", 1, 4, {10, 4}, true},
        {"ENEMY_SHIELD", 0, 4, {10, 4}, true},
        {"ENEMY_SHIELD_CRI", 0, 4, {0}, true},
        {"ENEMY_SHIELD_CRI", 1, 0, {10}, true},
        {"ENEMY_SHIELD_1", 1, 0, {1}, true},
        {"ENEMY_SHIELD_1", 0, 4, {1, 1}, true},
        {"ENEMY_DIV", 0, 4, {4}, true},
        {"ENEMY_DIV", 0, 0, {}, true},
        {"DES_BOX", 0, 4, {}, true},
        {"WALL", 0, 4, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " critical " + std::to_string(c.critical));
        auto& t = target(c.tag, {3, 0});
        auto& b = bullet({10, 0, c.critical}, c.divided);
        b.on_trigger_enter(collider(t));
        EXPECT_EQ(t.got.damage, c.damage);
        EXPECT_EQ(b.object().destroyed(), c.stopped);
        // Both objects go before the next case, and the frame lets the removal take effect.
        // Destroying the bullet matters for WALL, where it is still flying.
        t.object().destroy();
        b.object().destroy();
        frames(1);
    }
}

TEST_F(Shots, DividedTargetWithoutDividedDamageLetsAPiercingBulletOn) {
    auto& t = target("ENEMY_DIV", {3, 0});
    auto& b = bullet({10, 50, 0});
    // A roll of 49 is below the chance of 50, so the bullet passes. The chance still drops to 49
    // although the target took no damage.
    world->random().script({49});
    b.on_trigger_enter(collider(t));
    EXPECT_TRUE(t.got.damage.empty());
    EXPECT_FALSE(b.object().destroyed());
    EXPECT_EQ(b.Pass_Number, 49);
}

TEST_F(Shots, PierceChanceFallsByOneForEachEnemyPassed) {
    auto& a = target("ENEMY", {1, 0});
    auto& b2 = target("ENEMY", {2, 0});
    auto& c = target("ENEMY", {3, 0});
    auto& b = bullet({7, 30, 0});
    // Passing the first enemy lowers the chance from 30 to 29, and a roll must be strictly below
    // it to pass. The second enemy is damaged before the bullet stops.
    world->random().script({29, 29});  // 29 < 30 passes; then 29 >= 29 stops
    b.on_trigger_enter(collider(a));
    EXPECT_FALSE(b.object().destroyed());
    b.on_trigger_enter(collider(b2));
    EXPECT_TRUE(b.object().destroyed());
    b.on_trigger_enter(collider(c));
    EXPECT_EQ(a.got.damage, std::vector<int>{7});
    EXPECT_EQ(b2.got.damage, std::vector<int>{7});
    EXPECT_TRUE(c.got.damage.empty()) << "a stopped bullet hits nothing more";
}

TEST_F(Shots, StatusRollIsOnePerFlight) {
    // The roll must be below the chance, so 100 fails even at a chance of 100. These two values
    // sit on either side of that limit.
    for (int roll : {99, 100}) {
        SCOPED_TRACE(roll);
        auto& a = target("ENEMY", {1, 0});
        auto& c = target("ENEMY", {2, 0});
        // This roll has to be queued before the bullet is made, since it is drawn there and not at
        // the hits.
        world->random().script({roll});
        auto& b = bullet({5, 100, 0}, 0, 5, 100);
        // Two low rolls let the bullet pierce both enemies, so the test can see that they share
        // the outcome of the single status roll.
        world->random().script({0, 0});
        b.on_trigger_enter(collider(a));
        b.on_trigger_enter(collider(c));
        const std::size_t expected = roll < 100 ? 1 : 0;
        ASSERT_EQ(a.got.status.size(), expected);
        ASSERT_EQ(c.got.status.size(), expected);
        if (expected) {
            EXPECT_EQ(a.got.status[0], (std::pair<std::string, float>{"Fire", 7.f}));
        }
        for (auto* o : {&a.object(), &c.object(), &b.object()}) o->destroy();
        frames(1);
    }
}

TEST_F(Shots, ShieldTakesDamageButNoStatus) {
    auto& s = target("ENEMY_SHIELD", {1, 0});
    // A roll of 0 against a chance of 100 succeeds, so a missing status can only come from the
    // shield's tag.
    world->random().script({0});
    auto& b = bullet({5, 0, 0}, 0, 1, 100);
    b.on_trigger_enter(collider(s));
    EXPECT_EQ(s.got.damage, std::vector<int>{5});
    EXPECT_TRUE(s.got.status.empty());
}

// Colliders on one object, or on a child with the same tag, count as one target. A child with a
// different tag is separate.
TEST_F(Shots, ATargetIsHitOncePerBullet) {
    // A boss: its body box, a second box on the same object, a head box below it with the same tag
    // and a shield below it with another tag.
    auto& boss = world->create("boss");
    boss.set_tag("ENEMY");
    auto& body = boss.add<eng::BoxCollider>(eng::Vec2{1, 2});
    auto& back = boss.add<eng::BoxCollider>(eng::Vec2{1, 1}, eng::Vec2{0.5f, 0});
    auto& t = boss.add<Target>();
    auto& head_ob = world->create("head", &boss);
    head_ob.set_tag("ENEMY");
    auto& head = head_ob.add<eng::BoxCollider>(eng::Vec2{1, 1});
    auto& head_t = head_ob.add<Target>();
    auto& shield_ob = world->create("shield", &boss);
    shield_ob.set_tag("ENEMY_SHIELD");
    auto& shield = shield_ob.add<eng::BoxCollider>(eng::Vec2{0.3f, 2});
    auto& shield_t = shield_ob.add<Target>();
    auto& b = bullet({9, 100, 0});
    // Three rolls are queued but only two are used, for the shield and for the head. Body and back
    // belong to a target already hit, so they must not draw a roll, which leaves one in the queue.
    world->random().script({0, 0, 0});
    b.on_trigger_enter(shield);
    b.on_trigger_enter(head);
    b.on_trigger_enter(body);
    b.on_trigger_enter(back);
    EXPECT_EQ(shield_t.got.damage, std::vector<int>{9}) << "the shield is a target of its own";
    // The sum is checked because it does not matter whether the body or the head receives the
    // single hit.
    EXPECT_EQ(head_t.got.damage.size() + t.got.damage.size(), 1u) << "body and head are one target";
    EXPECT_EQ(world->random().scripted_left(), 1u) << "one pierce roll for each target hit";
}

TEST_F(Shots, BurstingBulletHandsItsDamageToTheExplosion) {
    // The blast's value follows the target's tag: ENEMY_SHIELD_CRI turns it to 0 even though this
    // bullet is critical, which a direct hit would not do, and ENEMY_SHIELD_1 turns it to 1.
    const std::vector<std::pair<const char*, int>> cases = {{"ENEMY", 20},
                                                            {"ENEMY_SHIELD", 20},
                                                            {"ENEMY_SHIELD_CRI", 0},
                                                            {"ENEMY_SHIELD_1", 1},
                                                            {"ENEMY_DIV", 20}};
    for (const auto& [tag, blast] : cases) {
        SCOPED_TRACE(tag);
        made.clear();
        auto& t = target(tag, {4, 1});
        auto& b = bullet({20, 0, 1}, 6);
        b.Bomb_Type = true;
        // Replaces the "fx" probe set by the helper, so that the explosion can be picked out by
        // its own name.
        b.FX_HIT = probe("blast");
        b.on_trigger_enter(collider(t));
        const auto blasts = made_of("blast");
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(blasts[0].values, std::vector<int>{blast});
        EXPECT_TRUE(b.object().destroyed());
        // Only the divided share reaches the target itself; the blast deals the rest.
        const bool divided = std::string(tag) == "ENEMY" || std::string(tag) == "ENEMY_DIV";
        EXPECT_EQ(t.got.damage, divided ? std::vector<int>{6} : std::vector<int>{});
        t.object().destroy();
        frames(1);
    }
}

// Damage and divided share are split by whole-number division: 10 over 3 pellets gives 3 each and
// 8 gives 2, with the remainders lost. Pierce chance and critical flag are copied whole to each
// pellet.
TEST_F(Shots, ShellSplitsItsPayloadAmongItsPellets) {
    auto& shell_ob = world->create("shell");
    auto& shell = shell_ob.add<Bim_Shotgun>();
    std::vector<Bim_Trigger*> pellets;
    for (int i = 0; i < 3; ++i) {
        auto& p = world->create("pellet", &shell_ob);
        pellets.push_back(&p.add<Bim_Trigger>());
        shell.Bim_ob.push_back(p.ref());
    }
    // The pellets must already be in Bim_ob, since the payload is passed on during the send. No
    // frame runs before the checks.
    shell_ob.send(msg::SET_DAMAGE, msg::DamagePayload{10, 25, 1});
    shell_ob.send(msg::SET_DIDIVE_DAM, 8);
    for (auto* p : pellets) {
        EXPECT_EQ(p->Damage, 3);
        EXPECT_EQ(p->Pass_Number, 25);
        EXPECT_EQ(p->Critical_Bool, 1);
        EXPECT_EQ(p->Divive_Dam, 2);
    }
    auto& empty = world->create("empty").add<Bim_Shotgun>();
    empty.object().send(msg::SET_DAMAGE, msg::DamagePayload{10, 0, 0});  // no pellets: nothing, no fault
    // The stored payload stays at zero although 10 damage was sent, so the division by the pellet
    // count must not be reached.
    EXPECT_EQ(empty.data_ins_, (msg::DamagePayload{0, 0, 0}));
}

// Type 4 knocks back, for 0.2 on a shield and 0.1 on a plain enemy. No damage message is sent in
// either case.
TEST_F(Shots, SpecialBulletOnlyInflictsItsStatus) {
    auto& o = world->create("sp");
    auto& sp = o.add<Bim_Trigger_Sp>();
    sp.SP_TYPE = 4;
    frames(1);
    auto& hard = target("ENEMY_SHIELD_1", {1, 0});
    sp.on_trigger_enter(collider(hard));
    EXPECT_FALSE(o.destroyed()) << "flies on through a hard shield";
    auto& shield = target("ENEMY_SHIELD", {2, 0});
    world->random().script({0});
    sp.on_trigger_enter(collider(shield));
    EXPECT_TRUE(o.destroyed());
    EXPECT_TRUE(shield.got.damage.empty());
    EXPECT_EQ(shield.got.status, (std::vector<std::pair<std::string, float>>{{"KnockBack", 0.2f}}));

    // The shield used up the first bullet, so the plain enemy needs a new one.
    auto& o2 = world->create("sp2");
    auto& sp2 = o2.add<Bim_Trigger_Sp>();
    sp2.SP_TYPE = 4;
    frames(1);
    auto& enemy = target("ENEMY", {3, 0});
    sp2.on_trigger_enter(collider(enemy));
    EXPECT_EQ(enemy.got.status, (std::vector<std::pair<std::string, float>>{{"KnockBack", 0.1f}}));
    EXPECT_TRUE(enemy.got.damage.empty());
}

TEST_F(Shots, ExplosionResolvesEachTagWhileItsAreaIsLive) {
    auto& o = world->create("blast");
    auto& area = o.add<eng::CircleCollider>(2.f);
    area.is_trigger = true;
    auto& bomb = o.add<Bomb_Trigger>();
    bomb.Collider_ = &area;
    bomb.SP_TYPE = 6;
    bomb.Persent_Sp = 50;
    world->random().script({50});  // the explosion's roll: 50 is not below 50, so enemies get no ice
    // Explosions take a bare number here, not the three-part payload that bullets get.
    o.send(msg::setdam, 12);
    frames(1);
    auto& enemy = target("ENEMY", {1, 0});
    auto& shield = target("ENEMY_SHIELD", {1, 0});
    auto& cri = target("ENEMY_SHIELD_CRI", {1, 0});
    auto& one = target("ENEMY_SHIELD_1", {1, 0});
    // All four targets stand at the same point and are handed over one by one, so each tag is
    // resolved by the same blast with the same single roll.
    for (auto* t : {&enemy, &shield, &cri, &one}) bomb.on_trigger_enter(collider(*t));
    EXPECT_EQ(enemy.got.damage, std::vector<int>{12});
    EXPECT_TRUE(enemy.got.status.empty());
    EXPECT_EQ(shield.got.damage, std::vector<int>{12});
    // The shield gets the ice even though the roll failed for the enemy, the reverse of an
    // ordinary bullet, which gives shields no status.
    EXPECT_EQ(shield.got.status, (std::vector<std::pair<std::string, float>>{{"Ice", 4.f}}));
    EXPECT_EQ(cri.got.damage, std::vector<int>{0});
    EXPECT_EQ(one.got.damage, std::vector<int>{1});
    EXPECT_TRUE(area.enabled());
    frames(35);  // past C_Destime
    // Switching the collider off is what ends the damage; the object itself lives on.
    EXPECT_FALSE(area.enabled());
    EXPECT_FALSE(o.destroyed()) << "the template decides when the blast goes";
}

// Here the pierce value is a count, not a percentage. With 3 the bomb passes three enemies and
// stops at the fourth, so four are hit and the fifth is not, and no roll needs scripting.
TEST_F(Shots, ThrownBombWithoutBurstPassesAsManyAsItsPierce) {
    auto& o = world->create("bomb");
    auto& bomb = o.add<Bomb_Trigger2>();
    bomb.Bomb_Type = false;
    // Long enough that the timer cannot end the bomb before the hits are made.
    bomb.Bomb_Time = 10;
    o.send(msg::SET_DAMAGE, msg::DamagePayload{8, 3, 0});
    frames(1);
    std::vector<Target*> row;
    for (int i = 0; i < 5; ++i) row.push_back(&target("ENEMY", {float(i), 0}));
    for (auto* t : row) bomb.on_trigger_enter(collider(*t));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row[std::size_t(i)]->got.damage.size(), i < 4 ? 1u : 0u) << i;
    EXPECT_TRUE(o.destroyed());
}

TEST_F(Shots, ThrownBombBurstsByItselfAfterItsTime) {
    auto& o = world->create("bomb");
    o.set_position({2, 1});
    auto& bomb = o.add<Bomb_Trigger2>();
    bomb.Bomb_Time = 0.5f;
    bomb.FX_HIT = probe("blast");
    o.send(msg::SET_DAMAGE, msg::DamagePayload{40, 0, 1});
    // The burst is bracketed: at 25 frames the half second has not run out, and ten frames later
    // it has. Nothing is touched meanwhile, so the timer alone sets it off, and the blast gets the
    // full 40.
    frames(25);
    EXPECT_TRUE(made_of("blast").empty());
    frames(10);
    const auto blasts = made_of("blast");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0].values, std::vector<int>{40});
    EXPECT_FLOAT_EQ(blasts[0].at.x, 2);
}

// Numbers and hit effects come from the item registry: probes named by their entry.
class Registry : public Shots {
  protected:
    void SetUp() override {
        Shots::SetUp();
        auto& items = world->create("items").add<ItemManager>();
        // Each probe's name carries its index in the list, so a test can tell which number
        // template was chosen.
        for (int k = 0; k <= 12; ++k) items.Sprite_Number.push_back(probe(fmt::format("n{}", k)));
        for (int k = 0; k < 3; ++k) items.FX_HIT.push_back(probe("hit" + std::to_string(k)));
        frames(1);
    }
    // Names come in the order of creation, so comparing the lists also checks what is spawned
    // first.
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const auto& m : made) out.push_back(m.kind);
        return out;
    }
};

TEST_F(Registry, HitsShowNumbersTwoAboveTheBulletByCriticalFlag) {
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {0, {"fx", "n0"}}, {1, {"fx", "n1"}}, {2, {"fx"}}};  // a flag of 2 damages but shows nothing
    for (const auto& [flag, expected] : cases) {
        SCOPED_TRACE(flag);
        auto& t = target("ENEMY", {3, -2});
        auto& b = bullet({10, 0, flag});
        // The helper leaves the bullet at its starting place, so it is moved before the hit. The
        // number then stands at -1.5 + 2 = 0.5, measured from the bullet and not from the target
        // at -2.
        b.object().set_position({2.5f, -1.5f});
        made.clear();
        b.on_trigger_enter(collider(t));
        EXPECT_EQ(kinds(), expected);
        EXPECT_EQ(t.got.damage, std::vector<int>{10});
        if (made.size() > 1) {
            EXPECT_EQ(made[1].values, std::vector<int>{10});
            EXPECT_FLOAT_EQ(made[1].at.y, 0.5f);
        }
        t.object().destroy();
        frames(1);
    }
}

TEST_F(Registry, SettingsRemoveNumbersAndBulletEffectsButNotShieldBlasts) {
    // In both settings 1 means off, whatever the key's name suggests.
    prefs->set_int("texton1", 1);
    prefs->set_int("effect2d_on", 1);
    auto& t = target("ENEMY", {3, 0});
    auto& b = bullet({10, 0, 0}, 5);
    made.clear();
    b.on_trigger_enter(collider(t));
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(t.got.damage, (std::vector<int>{10, 5})) << "the hit itself is resolved";

    // The settings are still off here, yet the explosion on a critical-only shield shows the
    // registry's effect with index 2.
    auto& o = world->create("blast");
    auto& bomb = o.add<Bomb_Trigger>();
    frames(1);
    auto& cri = target("ENEMY_SHIELD_CRI", {3, 0});
    bomb.on_trigger_enter(collider(cri));
    EXPECT_EQ(kinds(), std::vector<std::string>{"hit2"});
}

TEST_F(Registry, DividedTargetShowsItsShareAndAZero) {
    auto& t = target("ENEMY_DIV", {3, 0});
    auto& b = bullet({10, 0, 1}, 6);
    made.clear();
    b.on_trigger_enter(collider(t));
    // On this tag the numbers come before the hit effect, the reverse of a plain enemy. The share
    // of 6 uses template 12 and the zero uses template 0, although the hit is critical.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"n12", "n0", "fx"}));
    EXPECT_EQ(made[0].values, std::vector<int>{6});
    EXPECT_EQ(made[1].values, std::vector<int>{0});
}

// A real flight: a bullet pushed along its right axis crosses the field and hits an enemy in the
// far lane; its hit effect stands where it struck, and it stops at a box.
TEST_F(Shots, FiredBulletFliesAndHitsInEveryLane) {
    // Only the enemy's height changes, to -2.4 and then -0.8. The shot flies at -2 both times, so
    // the target must be reachable from either side of its path.
    for (float lane : {-3.6f, -2.0f}) {
        SCOPED_TRACE(lane);
        made.clear();
        auto& enemy = target("ENEMY", {6, lane + 1.2f});
        eng::Template t{"bullet", [this](eng::Object& o) {
                            o.set_layer(kShotLayer);
                            auto& body = o.add<eng::Body>();
                            // Without gravity the shot keeps its height over the whole flight.
                            body.gravity_scale = 0;
                            body.bullet = true;
                            o.add<eng::CircleCollider>(0.1f).is_trigger = true;
                            auto& b = o.add<Bim_Trigger>();
                            // Dividing by the push scale cancels the factor the engine applies to
                            // a push.
                            b.Speed = 30 / eng::Physics::kPushScale;
                            b.FX_HIT = probe("fx");
                        }};
        auto& shot = world->instantiate(t, {-7, -2.0f}, 0);
        // The payload is sent before the first frame runs, so the bullet cannot reach anything
        // without its damage.
        shot.send(msg::SET_DAMAGE, msg::DamagePayload{11, 0, 0});
        frames(40);
        EXPECT_EQ(enemy.got.damage, std::vector<int>{11});
        ASSERT_EQ(made_of("fx").size(), 1u);
        // The effect belongs at the enemy's near side, a little before its centre at 6.
        EXPECT_NEAR(made_of("fx")[0].at.x, 5.6f, 0.6f);
        enemy.object().destroy();
        frames(1);
    }
}

}  // namespace
}  // namespace shotstest
