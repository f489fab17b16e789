#pragma once
// Lays a colour over every sprite of an object and its children for a moment, as when it is hit.
//
//   object().need<eng::HitFlash>().flash(0, 0.1);            // white for a tenth of a second
//   object().need<eng::HitFlash>().flash(0.05, 0.2, poison);  // a tint that starts a little later
#include "engine/object.hpp"

namespace eng {

class HitFlash : public Component {
  public:
    // After `delay` seconds of game time, shows `look` for `duration`, then clears it.
    // A new flash replaces one under way.
    void flash(double delay, double duration, Color look = colors::white);
    bool flashing() const { return on_; }

    void on_disable() override;

  private:
    Routine run(double delay, double duration, Color look);
    void show(Color c);
    bool on_ = false;
};

}  // namespace eng
