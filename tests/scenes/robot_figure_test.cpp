// Robot and drone figures: their parts, their art in the atlas and the robot's states.
#include "scenes/figures/robot_figure.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/atlas.hpp"
#include "engine/clean_log.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

// GoogleTest makes a new fixture for each test, so each one starts with an empty world.
class RobotFigureTest : public engtest::CleanLog {
  protected:
    eng::World w;
    // Counts frames, not seconds: at the default step run(2) is 0.1 s and run(10) is 0.5 s.
    void run(int frames, double dt = 0.05) {
        for (int i = 0; i < frames; ++i) w.frame(dt);
    }
};

// Every sprite a figure's builder or clips show must be in the baked atlas.
void expect_art(const eng::Atlas& atlas, eng::Object& root, const std::string& what) {
    for (auto* s : root.get_all_in_children<eng::SpriteRenderer>(true))
        EXPECT_NE(atlas.find(s->sprite), nullptr) << what << " shows '" << s->sprite << "'";
}

TEST_F(RobotFigureTest, EveryFigureHasItsPartsAndItsArtIsBaked) {
    const eng::Atlas atlas = eng::Atlas::load(LW_ASSET_DIR);
    for (int r = 1; r <= scenes::kRobotCount; ++r) {
        // Each figure gets a slot of its own, so a path lookup cannot be answered by the parts of
        // a robot built earlier.
        eng::Object& slot = w.create("robot");
        scenes::build_robot_figure(w, slot, r);
        for (const char* path : {"base", "turret", "turret/muzzle"})
            EXPECT_NE(slot.find(path), nullptr) << "robot " << r << " lacks " << path;
        expect_art(atlas, slot, "robot " + std::to_string(r));
        // The icon is not part of the built figure, so expect_art cannot reach it and it is looked
        // up by name: robot 1 needs "rb_1".
        EXPECT_NE(atlas.find("rb_" + std::to_string(r)), nullptr) << "robot " << r << " has no icon";
        // The muzzle is ahead of the mount, so shots leave the front of the turret.
        EXPECT_GT(slot.need("turret/muzzle").local_position().x, 0.3f) << "robot " << r;
    }
    for (const std::string& d : scenes::drone_sprites()) {
        eng::Object& slot = w.create("drone");
        scenes::build_drone_figure(w, slot, d);
        EXPECT_NE(slot.find("body/rotor0"), nullptr) << d;
        expect_art(atlas, slot, d);
    }
    // These ids are a sample, not the whole range of icons.
    for (int id : {1, 13, 50, 62, 70, 81})
        EXPECT_NE(atlas.find("acc_" + std::to_string(id)), nullptr) << "acc_" << id;
}

TEST_F(RobotFigureTest, UnknownIdsAreRefused) {
    eng::Object& slot = w.create("slot");
    EXPECT_THROW(scenes::build_robot_figure(w, slot, 0), std::out_of_range);
    EXPECT_THROW(scenes::build_robot_figure(w, slot, scenes::kRobotCount + 1), std::out_of_range);
    // Drones are keyed by name rather than number, yet an unknown name throws the same
    // out_of_range as a bad robot number.
    EXPECT_THROW(scenes::build_drone_figure(w, slot, "DR_9"), std::out_of_range);
}

// Two inputs drive the animator: the bool active_on picks between off and on for as long as it is
// held, while the attack trigger plays once and falls back to on.
TEST_F(RobotFigureTest, UnfoldsWhenActiveRecoilsOnAttackAndFoldsAgain) {
    eng::Object& slot = w.create("robot");
    eng::Animator& anim = scenes::build_robot_figure(w, slot, 1);
    eng::Object& turret = slot.need("turret");
    run(2);
    EXPECT_TRUE(anim.in_state("off"));
    // Position and colour are copied here, before the robot is switched on, because later frames
    // move the turret and brighten the eye that they are compared with.
    const eng::Vec2 folded = turret.local_position();
    const eng::Color dim = slot.need("turret/eye").need<eng::SpriteRenderer>().color;

    anim.set_bool("active_on", true);
    run(2);
    EXPECT_TRUE(anim.in_state("on"));
    const eng::Vec2 raised = turret.local_position();
    EXPECT_GT(raised.y, folded.y);
    // The eye must brighten by a clear margin: a red of 0.4 when folded would have to pass 0.7.
    EXPECT_GT(slot.need("turret/eye").need<eng::SpriteRenderer>().color.r, dim.r + 0.3f);

    anim.set_trigger("attack");
    w.frame(0.05);
    EXPECT_TRUE(anim.in_state("attack"));
    // The frame before enters the attack; this short one moves just 0.01 s further, so the recoil
    // is sampled near its start, before the turret can settle back.
    w.frame(0.01);
    EXPECT_LT(turret.local_position().x, raised.x);  // kicked back
    // After half a second the state is on, not off, since active_on is still true.
    run(10);
    EXPECT_TRUE(anim.in_state("on"));

    anim.set_bool("active_on", false);
    run(2);
    EXPECT_TRUE(anim.in_state("off"));
}

}  // namespace
