/*
 * Drives small visual effects frame by frame: facing the camera, side-on turns, growth, timed
 * removal, spawning at the pointer, following a world object on the canvas, and sprite frames. The
 * movers scale their steps by the frame's delta, so their pace does not depend on the frame rate.
 * The sprite player instead compares a clock with a stored due time, and its component's enabled
 * flag doubles as its playing state.
 */
#include "services/debug/effect_scripts.hpp"

#include <cmath>

#include "engine/camera.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "services/debug/demo_characters.hpp"
#include "ui/canvas.hpp"
#include "ui/image.hpp"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180;
}

void Billboard::start() {
    if (ONCE_BILL) billboarding();
}

void Billboard::update() {
    if (!ONCE_BILL) billboarding();
}

void Billboard::billboarding() {
    if (auto* camera = eng::Camera::find_main(world())) object().set_rotation(camera->object().rotation());
}

void RotateObject::start() { rotate = true; }

void RotateObject::update() {
    if (!rotate) return;
    // The width is taken once, before the first turn; measured later, it would be the already
    // narrowed scale and the object would shrink away.
    if (!measured_) {
        width_ = object().local_scale().x;
        measured_ = true;
    }
    // The scale follows the cosine: at 60 degrees the object is half as wide, at 90 it is edge-on,
    // and from 90 to 270 x is negative, which shows it mirrored.
    angle = std::fmod(angle + kDegreesPerSecond * float(world().time().delta), 360.f);
    eng::Vec2 s = object().local_scale();
    s.x = width_ * std::cos(angle * kDegToRad);
    object().set_local_scale(s);
}

void RotateTornado::update() {
    // Turns the pair (dx, dz) about the pivot. Both results need the old pair, hence the copies
    // taken before depth is overwritten. From dx = 10, depth = 0, a quarter turn gives x = pivot.x
    // and depth = -10.
    const float turn = speed * float(world().time().delta) * kDegToRad;
    const eng::Vec2 p = object().position();
    const float dx = p.x - pivot.x, dz = depth;
    const float c = std::cos(turn), s = std::sin(turn);
    depth = -dx * s + dz * c;
    object().set_position({pivot.x + dx * c + dz * s, p.y});
}

void Slash::update() {
    const float dt = float(world().time().delta);
    eng::Vec2 s = object().local_scale();
    s.x += speed.x * dt;
    s.y += speed.y * dt;
    // A negative speed.y shrinks the object to nothing; past 0 it would grow again upside down.
    if (s.y < 0) s.y = 0;
    object().set_local_scale(s);
}

void Des_Second::start() { object().destroy(DesTime); }

void BL_DeadTime::awake() { object().destroy(deadTime); }

void instantiate::update() {
    if (!SpawnedParticle || !Demo_Pad::read().Fire1_Down) return;
    eng::Camera* camera = eng::Camera::find_main(world());
    if (!camera) return;
    const eng::Vec2 at = camera->canvas_to_world(world().service<eng::Input>().pointer());
    world().instantiate(SpawnedParticle, at, 0);
}

void Wexli_PTES::update() {
    if (!OB_OBB || !Worldcam) return;
    const eng::Vec2 world_point = OB_OBB->position();
    const eng::Vec2 viewport = Worldcam->world_to_viewport(world_point);
    // Without UIcam the viewport fraction is scaled to the canvas: (0.5, 0.5) lands in its centre.
    const eng::Vec2 ui_point =
        UIcam ? UIcam->viewport_to_world(viewport)
              : eng::Vec2{viewport.x * ui::kCanvasSize.x, viewport.y * ui::kCanvasSize.y};
    object().set_position(ui_point);
    // Only when it moved: a line every frame would bury the log.
    if (Log_Positions && (world_point.x != last_.x || world_point.y != last_.y)) {
        last_ = world_point;
        eng::log::info("position 3d: ({}, {})", world_point.x, world_point.y);
        eng::log::info("position ui: ({}, {})", viewport.x, viewport.y);
    }
}

double Wexli_Animation::now() const {
    return ignoreTimeScale ? world().time().unscaled_time : world().time().time;
}

void Wexli_Animation::start() { Play(); }

void Wexli_Animation::Play() {
    if (frames.empty()) return;
    // A one-shot that ran out starts over, while one paused midway goes on from its frame. With 5
    // frames at a positive rate, mIndex 4 has no next frame, so it returns to 0.
    if (!enabled() && !loop && !inside(next())) mIndex = first();
    set_enabled(true);
    UpdateSprite();
}

void Wexli_Animation::Pause() { set_enabled(false); }

void Wexli_Animation::ResetToBeginning() {
    mIndex = first();
    UpdateSprite();
}

void Wexli_Animation::stop_here() {
    if (EndDeactive) object().set_active(false);
    set_enabled(false);
}

void Wexli_Animation::update() {
    if (frames.empty()) return stop_here();
    if (framerate == 0) return;
    const double t = now();
    if (t < mUpdate) return;
    mUpdate = t;
    const int n = next();
    if (loop || inside(n)) {
        const int count = int(frames.size());
        // The second modulo brings a backward step into range: with 8 frames, -1 % 8 is -1, plus 8
        // is 7; forwards, 8 becomes 0.
        mIndex = ((n % count) + count) % count;
        UpdateSprite();
    } else {
        stop_here();
    }
}

void Wexli_Animation::UpdateSprite() {
    if (!Sprite_World && !Sprite_UI) {
        Sprite_World = object().get<eng::SpriteRenderer>();
        Sprite_UI = object().get<ui::Image>();
        if (!Sprite_World && !Sprite_UI) return stop_here();
    }
    // Due one frame from now, at 20 a second 0.05 s later. A long hitch therefore advances one
    // frame and skips none.
    if (framerate != 0) mUpdate = now() + 1.0 / std::abs(framerate);
    // mIndex and frames are public, so the index may not fit the list; the old sprite then stays.
    if (!inside(mIndex)) return;
    const std::string& frame = frames[std::size_t(mIndex)];
    if (auto* s = Sprite_World.get())
        s->sprite = frame;
    else if (auto* image = Sprite_UI.get())
        image->sprite = frame;
}
