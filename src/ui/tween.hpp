#pragma once
// Tweens: a property of an object moves to a value over a time.
//
//   ui::tween_scale(panel, {1, 1}, 0.25f, {.ease = ui::Ease::OutBack});
//   ui::tween_alpha(toast, 0, 0.4f, {.delay = 2, .done = [&] { toast.set_active(false); }});
//
// UI tweens count real time by default, so menus move while the game is paused. A new tween of a
// property replaces the one running on that object. The start value is read when the tween
// begins, after its delay. Tweens stand still while their object is inactive.
#include <functional>
#include <vector>

#include "ui/widget.hpp"

namespace ui {

enum class Ease { Linear, In, Out, InOut, OutBack };

// Eased progress for t in 0..1; every curve gives 0 at 0 and 1 at 1.
float ease(Ease e, float t);

struct TweenOptions {
    float delay = 0;
    Ease ease = Ease::InOut;
    bool game_time = false;  // count scaled game time instead of real time
    std::function<void()> done;
};

// Runs the tweens of its object; added by the tween functions, idle while it has none.
class Tween : public eng::Component {
  public:
    enum class Kind { Position, Scale, Alpha, Color, Value };

    bool running() const { return !tracks_.empty(); }
    bool running(Kind k) const;
    // Stops without the end value and without calling done.
    void stop(Kind k);
    void stop_all();
    // Jumps every tween to its end value and calls done.
    void finish_all();

    void update() override;

    struct Track {
        Kind kind;
        float from[4] = {}, to[4] = {};
        float seconds = 0, elapsed = 0;
        TweenOptions options;
        std::function<void(float)> value;  // Kind::Value
        bool begun = false;
    };
    void add(Track t);

  private:
    void begin(Track& t);
    void apply(const Track& t, float progress);
    std::vector<Track> tracks_;
};

void tween_position(eng::Object& o, Vec2 to, float seconds, TweenOptions options = {});  // local position
void tween_scale(eng::Object& o, Vec2 to, float seconds, TweenOptions options = {});     // local scale
void tween_alpha(eng::Object& o, float to, float seconds, TweenOptions options = {});    // the first widget's
void tween_color(eng::Object& o, Color to, float seconds, TweenOptions options = {});    // the first widget's
// Any number, handed to apply each frame (a counter running up, a bar filling).
void tween_value(eng::Object& o, float from, float to, float seconds, std::function<void(float)> apply,
                 TweenOptions options = {});

// A popup's entrance: from small and clear to full size with a little overshoot.
void pop_in(eng::Object& o);
// Its exit: shrinks and fades, then calls done (which usually switches it off).
void pop_out(eng::Object& o, std::function<void()> done = {});

}  // namespace ui
