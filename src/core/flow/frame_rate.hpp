#pragma once
// The target frame rate. Our window never waits on vertical sync, so "turning it off" leaves the
// loop's own pacing to the target rate.
#include "engine/object.hpp"
#include "engine/ref.hpp"

class FrameManager : public eng::Component {
  public:
    inline static eng::Ref<FrameManager> instance;

    void awake() override;
    // "FrameSet" 0 or 1: 60 frames a second; 2: 30; anything else leaves the rate as it is.
    void SetFrame();
};

// Sets the target rate to FrameRate when it starts.
class FPS60 : public eng::Component {
  public:
    int FrameRate = 60;
    void start() override;
};

// Sets the target rate to 60 when it starts.
class fps60 : public eng::Component {
  public:
    void start() override;
};
