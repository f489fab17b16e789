// Every shot, effect and number template builds, shows only baked sprites and plays only baked
// clips; the registry and the players come up filled.
#include <gtest/gtest.h>

#include "battle/fx/sound_players.hpp"
#include "battle/numbers/floating_numbers.hpp"
#include "battle/shots/ob_manager.hpp"
#include "battle/shots/projectiles.hpp"
#include "engine/atlas.hpp"
#include "engine/audio.hpp"
#include "engine/sprite.hpp"
#include "scenes/battle/shots.hpp"
#include "shots_support.hpp"

namespace shotstest {
namespace {

// Builds shot, casing, muzzle flash, number and effect templates in the bare field and checks them
// against the real asset folder. The fixture loads the atlas anew for each test, and its helper
// instantiates a template, looks up the sprite names found on the copy and destroys it. The other
// tests read components of single bullets, run the world until short-lived objects are gone, and
// fill a field object with the registry and the sound players.
class Templates : public Field {
  protected:
    eng::Atlas atlas = eng::Atlas::load(LW_ASSET_DIR);

    // Builds the template and reports each sprite it shows that the atlas lacks.
    void expect_baked(const eng::Template& t) {
        // A failed ASSERT returns from this helper only, so an empty template is never
        // instantiated and the calling test goes on to the next one.
        ASSERT_TRUE(t) << "an empty template";
        eng::Object& o = world->instantiate(t, {0, 0}, 0);
        for (auto* r : o.get_all_in_children<eng::SpriteRenderer>(true)) {
            if (!r->sprite.empty()) {
                EXPECT_TRUE(atlas.find(r->sprite)) << t.name << ": " << r->sprite;
            }
        }
        for (auto* strip : o.get_all_in_children<eng::SpriteStrip>(true)) {
            for (const auto& part : strip->parts()) {
                if (!part.sprite.empty()) {
                    EXPECT_TRUE(atlas.find(part.sprite)) << t.name << ": " << part.sprite;
                }
            }
        }
        // A number holds a list of glyph sprites, so the whole list is checked here, not just what
        // its renderers show at this moment.
        if (auto* n = o.get<Img_Text>()) {
            for (const auto& s : n->Sprite) EXPECT_TRUE(atlas.find(s)) << t.name << ": " << s;
        }
        o.destroy();
    }
};

TEST_F(Templates, EveryListIsFullAndBaked) {
    const auto bullets = scenes::bullet_templates();
    ASSERT_EQ(bullets.size(), 50u);
    // The weapon table's bullet indices are family × 10 + status 0..7.
    for (int i = 0; i < 50; ++i)
        if (i % 10 <= 7) expect_baked(bullets[std::size_t(i)]);
    for (const auto& t : scenes::casing_templates()) expect_baked(t);
    for (const auto& t : scenes::gunfire_templates()) expect_baked(t);
    const auto sp = scenes::special_bullet_templates();
    ASSERT_EQ(sp.size(), 8u);
    // Starts at 1, so slot 0 counts towards the size of 8 but is not built.
    for (int i = 1; i <= 7; ++i) expect_baked(sp[std::size_t(i)]);
    const auto numbers = scenes::number_templates();
    ASSERT_EQ(numbers.size(), 13u);
    for (int k = 0; k <= 12; ++k)
        if (k != 6) expect_baked(numbers[std::size_t(k)]);
    for (const auto& t : scenes::hit_effect_templates()) expect_baked(t);
    for (const auto& t :
         {scenes::skill_bomb_template(), scenes::explosion_template(true),
          scenes::explosion_template(false, 5), scenes::ping_template(false), scenes::ping_template(true)})
        expect_baked(t);
    // The helper sees only the sprites a fresh copy shows, so the six explosion frames are looked
    // up by name.
    for (int f = 0; f <= 5; ++f) EXPECT_TRUE(atlas.find("explosion_" + std::to_string(f)));
    frames(2);
}

TEST_F(Templates, ShellCarriesPelletsAndLauncherShotsBurst) {
    // Index 23 is family 2 with status 3; 35 below is family 3 with status 5, which is why SP_TYPE
    // must be 5.
    auto& shell = world->instantiate(scenes::bullet_template(23), {0, 0}, 0);
    ASSERT_NE(shell.get<Bim_Shotgun>(), nullptr);
    EXPECT_GE(shell.get<Bim_Shotgun>()->Bim_ob.size(), 3u);
    auto& rocket = world->instantiate(scenes::bullet_template(35), {0, 0}, 0);
    ASSERT_NE(rocket.get<Bim_Trigger>(), nullptr);
    EXPECT_TRUE(rocket.get<Bim_Trigger>()->Bomb_Type);
    EXPECT_EQ(rocket.get<Bim_Trigger>()->SP_TYPE, 5);
    EXPECT_TRUE(rocket.get<Bim_Trigger>()->FX_HIT);
    EXPECT_THROW(scenes::bullet_template(50), std::out_of_range);
    // 50 lies past the end, but 8 is inside the list's range and must still throw, because its
    // status digit is above 7.
    EXPECT_THROW(scenes::bullet_template(8), std::out_of_range);
}

TEST_F(Templates, EffectsRemoveThemselves) {
    for (const auto& t :
         {scenes::gunfire_template(0), scenes::casing_template(2), scenes::number_template(1),
          scenes::hit_effect_templates()[0], scenes::explosion_template(true), scenes::bullet_template(0),
          scenes::bullet_template(20), scenes::special_bullet_template(3)})
        world->instantiate(t, {0, 0}, 0);
    const std::size_t before = world->object_count();
    // At the default step of 1/60, these 240 frames make four seconds of game time.
    frames(4 * 60);
    // The division is in integers: a count of 8 gives a limit of 2, so at most one object could
    // remain.
    EXPECT_LT(world->object_count(), before / 4) << "effects, numbers and shots end by themselves";
}

TEST_F(Templates, RegistryAndPlayersComeUpFilled) {
    auto& field = world->create("Field");
    scenes::add_shot_registry(*world, field);
    scenes::add_effect_players(*world, field, nullptr, nullptr);
    // A frame runs before the static instances are read; the ASSERTs that follow stop the test
    // before a missing one is dereferenced.
    frames(1);
    ASSERT_TRUE(ObManager::instance);
    EXPECT_EQ(ObManager::instance->OB_Gunfire.size(), 5u);
    EXPECT_EQ(ObManager::instance->OB_Bullet_Empty.size(), 5u);
    ASSERT_TRUE(EffectManager_GamePlay::instance);
    ASSERT_TRUE(EffectManager_Gunfire::instance);
    ASSERT_TRUE(EffectManager_Hit::instance);
    ASSERT_TRUE(FxManager_GamePlay::instance);
    ASSERT_EQ(EffectManager_GamePlay::instance->Wexli_TEXT.size(), 2u);
    EXPECT_TRUE(EffectManager_GamePlay::instance->Wexli_TEXT[1]);
    eng::Audio::set_asset_dir(LW_ASSET_DIR);
    // The braced list holds pointers, so the four clip lists are not copied, and they must all
    // have the same type.
    for (const auto* list :
         {&EffectManager_GamePlay::instance->AudioSound_, &EffectManager_Gunfire::instance->AudioSound_,
          &EffectManager_Hit::instance->AudioSound_, &FxManager_GamePlay::instance->SFX_ATTACK})
        for (const auto& clip : *list) EXPECT_TRUE(eng::Audio::clip_exists(clip)) << clip;
    // The pickups' two fixed entries: gold and gems, then materials.
    EXPECT_EQ(EffectManager_GamePlay::instance->AudioSound_[0], "coin");
    EXPECT_EQ(EffectManager_GamePlay::instance->AudioSound_[1], "pickup_item");
}

}  // namespace
}  // namespace shotstest
