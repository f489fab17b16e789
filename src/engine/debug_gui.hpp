#pragma once
// Immediate-mode buttons for tools and cheats, callable from a component's on_gui():
//
//   void on_gui() override {
//       if (world().service<eng::DebugGui>().button({20, 640, 160, 56}, "Add gold")) add_gold();
//   }
//
// A button is true on the frame the pointer is released over it, having been pressed over it too.
// They draw above everything: a dark box with light text.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace eng {

class World;
class DrawList;
class TextBlock;

class DebugGui {
  public:
    explicit DebugGui(World& world);
    ~DebugGui();

    bool button(const Rect& canvas_rect, std::string_view text);

    // The renderer's part: take this frame's pointer events before on_gui, draw after it.
    void begin();
    void draw(DrawList& out);

  private:
    struct Item {
        Rect rect;
        std::string text;
        bool hot, held;
    };
    World& world_;
    long long frame_ = -1;
    std::vector<std::pair<Vec2, Vec2>> clicks_;  // press and release positions this frame
    Vec2 press_{};
    bool pressing_ = false;
    std::vector<Item> items_;
    struct Label;
    std::map<std::string, std::unique_ptr<Label>, std::less<>> labels_;
};

}  // namespace eng
