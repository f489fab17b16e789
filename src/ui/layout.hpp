#pragma once
// Placement on the canvas. Layouts run on every walk of the interface tree (before drawing and
// before the pointer looks for targets), parents before children, so they hold when sizes change.
//
//   ui::anchor(close, ui::AnchorX::Right, ui::AnchorY::Top, {-16, -16});
//   panel.add<ui::Column>().spacing = 12;
#include "ui/widget.hpp"

namespace ui {

// Anything that places widgets when the tree is walked.
class Layout {
  public:
    virtual ~Layout() = default;
    virtual void arrange() = 0;
};

// Arranges every layout in this subtree now, as a walk would.
void refresh_layout(eng::Object& root);

enum class AnchorX { Left, Center, Right, Stretch };
enum class AnchorY { Bottom, Middle, Top, Stretch };

// Keeps its widget at an edge, a corner or the centre of the parent's rect. Left puts the widget's
// left edge on the parent's left edge, and so on; `offset` then moves it (x right, y up). With
// Stretch the widget takes the parent's extent less `offset` on both sides.
class Anchor : public eng::Component, public Layout {
  public:
    Anchor() = default;
    Anchor(AnchorX ax, AnchorY ay, Vec2 off = {}) : x(ax), y(ay), offset(off) {}
    AnchorX x = AnchorX::Center;
    AnchorY y = AnchorY::Middle;
    Vec2 offset{};
    void arrange() override;
};

Anchor& anchor(eng::Object& o, AnchorX x, AnchorY y, Vec2 offset = {});

// Where a line of children starts along its length, or sits across it.
enum class Align { Start, Center, End };

// Places the active children that have a widget in a line: a Row from left to right, a Column
// from top to bottom. `align` sets them across the line (Start is the top of a row, the left of a
// column). With `fit` the own widget's length becomes the line's.
class Line : public eng::Component, public Layout {
  public:
    float spacing = 8;
    float padding = 0;  // before the first and after the last child
    Align justify = Align::Start;
    Align align = Align::Center;
    bool fit = false;

  protected:
    void place(bool horizontal);
};

class Row : public Line {
  public:
    void arrange() override { place(true); }
};

class Column : public Line {
  public:
    void arrange() override { place(false); }
};

// Places the active children with a widget in cells, row by row from the top left. Each child is
// centred in its cell. `columns` = 0 fits as many as the own width allows.
class Grid : public eng::Component, public Layout {
  public:
    Vec2 cell{100, 100};
    Vec2 spacing{8, 8};
    int columns = 0;
    float padding = 0;
    bool center = true;  // centre the block of columns across the width
    bool fit = false;    // the own height becomes the grid's
    void arrange() override;
    int column_count() const;
};

}  // namespace ui
