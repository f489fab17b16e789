#pragma once
// Small effect scripts for set pieces. The field is flat, so a turn about the up axis (RotateObject,
// RotateTornado) shows as the side-on view of it: the object narrows and widens, or swings from
// side to side about the pivot while its hidden depth goes round.
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace eng {
class Camera;
class SpriteRenderer;
}  // namespace eng
namespace ui {
class Image;
}

// Keeps its object turned as the main camera is turned: once when it starts, or every frame.
class Billboard : public eng::Component {
  public:
    bool ONCE_BILL = false;
    void start() override;
    void update() override;
    void billboarding();
};

// Turns about its own up axis, 7 degrees a second, while `rotate` is set.
class RotateObject : public eng::Component {
  public:
    static constexpr float kDegreesPerSecond = 7;
    bool rotate = true;
    float angle = 0;  // degrees turned so far
    void start() override;
    void update() override;

  private:
    float width_ = 0;  // the x scale it had unturned
    bool measured_ = false;
};

// Goes round the world's up axis through `pivot`, `speed` degrees a second.
class RotateTornado : public eng::Component {
  public:
    float speed = 30;
    eng::Vec2 pivot{0, 50};
    float depth = 0;  // how far in front of the pivot it stands, out of sight
    void update() override;
};

// Grows by `speed` a second in each axis; the y scale stops at 0.
class Slash : public eng::Component {
  public:
    eng::Vec2 speed{1, 1};
    void update() override;
};

// Destroys its object DesTime seconds after it starts.
class Des_Second : public eng::Component {
  public:
    float DesTime = 1.5f;
    void start() override;
};

// Destroys its object deadTime seconds after it is made.
class BL_DeadTime : public eng::Component {
  public:
    float deadTime = 1;
    void awake() override;
};

// Makes a copy of SpawnedParticle where the pointer goes down ("Fire1").
class instantiate : public eng::Component {
  public:
    // How far in front of the camera the point is taken; the flat field has no depth, so it only
    // documents where the particle would stand.
    static constexpr float kDepth = 12.48309f;
    eng::Template SpawnedParticle;
    void update() override;
};

// Follows a world object on the interface: OB_OBB as Worldcam sees it, placed on the canvas (or in
// the world of UIcam when one is set).
class Wexli_PTES : public eng::Component {
  public:
    eng::Ref<eng::Object> OB_OBB;
    eng::Ref<eng::Camera> Worldcam, UIcam;
    bool Log_Positions = true;  // both positions to the log whenever the object moved
    void update() override;

  private:
    eng::Vec2 last_{-1e9f, -1e9f};
};

// A frame-by-frame sprite player for effects; a one-shot run with EndDeactive hides its object
// after the last frame. A negative frame rate plays backwards.
class Wexli_Animation : public eng::Component {
  public:
    int framerate = 20;
    bool EndDeactive = false;
    bool ignoreTimeScale = true;
    bool loop = true;
    std::vector<std::string> frames;
    eng::Ref<eng::SpriteRenderer> Sprite_World;  // the world sprite shown, found when first needed
    eng::Ref<ui::Image> Sprite_UI;               // or the interface image
    int mIndex = 0;
    double mUpdate = 0;

    bool isPlaying() const { return enabled(); }
    int framesPerSecond() const { return framerate; }
    void framesPerSecond(int fps) { framerate = fps; }

    void start() override;
    void update() override;
    void Play();
    void Pause();
    void ResetToBeginning();

  private:
    double now() const;
    int first() const { return framerate < 0 ? int(frames.size()) - 1 : 0; }
    int next() const { return framerate > 0 ? mIndex + 1 : mIndex - 1; }
    bool inside(int i) const { return i >= 0 && i < int(frames.size()); }
    void stop_here();
    void UpdateSprite();
};

// A range for a field, read only by the tools that edit scenes; it changes nothing in play.
struct MinMaxRangeAttribute {
    float minLimit = 0, maxLimit = 0;
    MinMaxRangeAttribute(float min, float max) : minLimit(min), maxLimit(max) {}
};

// Stands in the weapon draw's scene and does nothing.
class Weapon_Draw_Manager : public eng::Component {};
