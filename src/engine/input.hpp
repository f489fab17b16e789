#pragma once
// Mouse, touch and keys. The window (or the driver) feeds events between frames; during the
// frame they are readable as this frame's events and as held state. Positions are canvas
// pixels: 1280 x 720, origin at the lower left, y up.
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace eng {

class World;

enum class Key { Back, Enter, Space, Tab, Backspace, Left, Right, Up, Down, F1, Other };

struct InputEvent {
    enum Kind { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, KeyUp, Text } kind;
    Vec2 position{};  // pointer events
    float wheel = 0;  // lines; positive scrolls content up
    Key key = Key::Other;
    std::string text;    // Text events, UTF-8
    bool touch = false;  // from a touch screen rather than a mouse
};

class Input {
  public:
    explicit Input(World& world);
    ~Input();

    // Feeding, between frames.
    void push(InputEvent e);
    void pointer_move(Vec2 p, bool touch = false) {
        push({InputEvent::PointerMove, p, 0, Key::Other, {}, touch});
    }
    void pointer_down(Vec2 p, bool touch = false) {
        push({InputEvent::PointerDown, p, 0, Key::Other, {}, touch});
    }
    void pointer_up(Vec2 p, bool touch = false) {
        push({InputEvent::PointerUp, p, 0, Key::Other, {}, touch});
    }
    void wheel(Vec2 p, float lines) { push({InputEvent::Wheel, p, lines}); }
    void key_down(Key k) { push({InputEvent::KeyDown, {}, 0, k}); }
    void key_up(Key k) { push({InputEvent::KeyUp, {}, 0, k}); }
    void type(std::string utf8) { push({InputEvent::Text, {}, 0, Key::Other, std::move(utf8)}); }

    // Reading, during the frame.
    const std::vector<InputEvent>& events() const { return current_; }
    Vec2 pointer() const { return pointer_; }
    bool pointer_held() const { return held_; }
    bool pointer_pressed() const;   // went down this frame
    bool pointer_released() const;  // went up this frame
    bool key_pressed(Key k) const;  // went down this frame
    bool key_held(Key k) const;
    bool last_was_touch() const { return touch_; }

  private:
    void begin_frame();
    World& world_;
    std::vector<InputEvent> queued_, current_;
    std::vector<Key> held_keys_;
    Vec2 pointer_{-1, -1};
    bool held_ = false, touch_ = false;
    int hook_ = 0;
};

}  // namespace eng
