/*
 * Moves a sprite's opacity a little each frame and, at the end of the fade, loads the next scene
 * directly or through the waiting routine GOnext. Subclasses decide which scene follows.
 */
#include "core/flow/scene_fade.hpp"

#include <algorithm>

#include "core/services.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace core {

void SceneFade::start() {
    ThisColor = ThisSprite ? ThisSprite->color : eng::colors::white;
    UseIt = false;
    if (ThisType == TYPE::FadeOut) AlphaFloat = 1;
    if (ThisType == TYPE::FadeIn) AlphaFloat = 0;
}

void SceneFade::update() {
    // A fade of no time ends on its first frame (0 / 0 would leave the opacity not a number, and
    // the fade would never end).
    const float dt = float(world().time().delta);
    // With a TransTime of 2.5 and frames of 0.02 seconds each step is 0.008, so the fade takes
    // about 125 frames.
    const float step = TransTime > 0 ? dt / TransTime : 2;
    if (ThisType == TYPE::FadeOut && !UseIt) {
        AlphaFloat -= step;
        if (AlphaFloat <= 0) {
            eng::log::info("페이드아웃 끝.");
            UseIt = true;
            start_routine("GOnext", GOnext());
        }
    } else if (ThisType == TYPE::FadeIn && !UseIt) {
        AlphaFloat += step;
        if (AlphaFloat >= 1) {
            eng::log::info("페이드인 끝.");
            UseIt = true;
            fade_in_done();
        }
    }
    if (ThisSprite) ThisSprite->color = ThisColor.with_alpha(std::clamp(AlphaFloat, 0.f, 1.f));
}

eng::Routine SceneFade::GOnext() {
    // R3 matches neither branch in update, so the opacity holds still during the wait.
    ThisType = TYPE::R3;  // no more fading
    co_await eng::Seconds(WaitTime);
    move_on();
}

}  // namespace core

NextScene_Alpha_Main::NextScene_Alpha_Main() {
    TransTime = 2.5f;
    WaitTime = 1.5f;
    NextScne = "GDPR_DROVIKA";
    ThisType = TYPE::FadeOut;
}

void NextScene_Alpha_Main::toscene_go() {
    world().load_scene(core::prefs().get_int("GDPR_COUNTY_AGREE") != 0 ? NextScne_Agreed : NextScne);
}

// Unlike its twin, which loads at once, this fade-in also waits WaitTime before moving on.
void NextScene_Alpha_Main::fade_in_done() { start_routine("GOnext", GOnext()); }

void NextScene_Alpha::start() {
    // The sprite must be found first, because the base start reads its colour.
    ThisSprite = object().get<ui::Image>();
    SceneFade::start();
}

void NextScene_Alpha::fade_in_done() { world().load_scene(NextScne); }

void NextScene_Alpha::move_on() { world().load_scene(NextScne); }
