#pragma once
// A sound an effect object makes when it appears (a death groan, a blow on the wall), unless the
// player switched sound effects off. A clip started again within a few hundredths of a second is
// skipped, so a wave dying at once does not pile the same groan up into a roar.
#include <string>

#include "engine/object.hpp"

namespace enemies {

class Sound_On_Start : public eng::Component {
  public:
    std::string clip;
    float volume = 1;

    Sound_On_Start() = default;
    Sound_On_Start(std::string c, float v) : clip(std::move(c)), volume(v) {}
    void start() override;
};

}  // namespace enemies
