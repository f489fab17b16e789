#pragma once
// Small looks that enemy templates compose: a sound when an effect appears, status markers that
// close up into a centred row, and walkers on nearer lanes drawn over those behind.
#include <string>

#include "engine/object.hpp"

namespace enemies {

// A sound an effect object makes when it appears (a death groan, a blow on the wall), unless the
// player switched sound effects off. A clip started again within a few hundredths of a second is
// skipped, so a wave dying at once does not pile the same groan up into a roar.
class Sound_On_Start : public eng::Component {
  public:
    std::string clip;
    float volume = 1;

    Sound_On_Start() = default;
    Sound_On_Start(std::string c, float v) : clip(std::move(c)), volume(v) {}
    void start() override;
};

// Lays the shown children of its object out in a row centred on it, `spacing` apart, so that one
// marker sits over the head and several share the space.
class Marker_Row : public eng::Component {
  public:
    float spacing = 0.5f;

    void update() override;

  private:
    unsigned shown_ = ~0u;  // which children were shown when the row was last laid out
    float laid_spacing_ = 0;
};

// Raises the sorting order of every sprite below its object by the lane the object stands on when
// it starts: walkers whose feet are nearer (lower) draw over those behind them. Orders stay below
// the pickups and shots.
class Lane_Depth : public eng::Component {
  public:
    static constexpr float kFarFeet = -2.0f, kBand = 0.4f;
    static constexpr int kBands = 4, kStep = 8;

    void start() override;
    // The order added for feet at y.
    static int offset_for(float feet_y);
};

// Hides another object when its own object goes: a shield drawn as part of a figure vanishes with
// the shield that takes the hits.
class Hide_With : public eng::Component {
  public:
    eng::Ref<eng::Object> target;

    void on_destroy() override;
};

}  // namespace enemies
