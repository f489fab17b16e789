/*
 * Writes the world's target frame rate, from the stored "FrameSet" or from a component's own
 * value; the last writer wins.
 */
#include "core/flow/frame_rate.hpp"

#include "core/services.hpp"
#include "engine/world.hpp"

void FrameManager::awake() {
    instance = this;
    SetFrame();
}

void FrameManager::SetFrame() {
    auto& time = world().time();
    switch (core::prefs().get_int("FrameSet")) {
        case 0:
        case 1:
            time.target_fps = 60;
            break;
        case 2:
            time.target_fps = 30;
            break;
        default:
            break;
    }
}

void FPS60::start() {
    // A FrameRate of zero or less leaves the current target.
    if (FrameRate > 0) world().time().target_fps = FrameRate;
}

void fps60::start() { world().time().target_fps = 60; }
