// Anchors and lines of children.
#include "ui/layout.hpp"

#include "support.hpp"

namespace uitest {
namespace {

// Places widgets under parents of known size and compares their rects with sums worked out by
// hand. One test covers anchors before and after the parent grows, the other rows, columns and
// grids. The tests change settings on live widgets, and a layout refresh or a walk of the layer
// must follow before the rects show the change. y grows upwards throughout.
class LayoutTest : public UiTest {
  protected:
    // The pivot is the point of the rect that sits at the object's position: {0, 0} is the bottom
    // left corner, {0, 1} the top left.
    ui::Widget& widget(const std::string& name, Vec2 size, eng::Object* parent, Vec2 pivot = {0.5f, 0.5f}) {
        eng::Object& o = world.create(name, parent);
        auto& w = o.add<ui::Widget>();
        w.size = size;
        w.pivot = pivot;
        return w;
    }
};

TEST_F(LayoutTest, AnchorsHoldThroughAParentResize) {
    auto& panel = widget("panel", {400, 200}, &root, {0, 0});
    // With its pivot at the bottom left, the panel covers 100..500 by 100..300 and later grows
    // only right and up.
    panel.object().set_position({100, 100});
    struct Case {
        ui::AnchorX x;
        ui::AnchorY y;
        // Offsets run from the anchored edge to the child's same edge, whatever the pivot. For
        // Right and Top with -10, the right edge is 500 - 10 = 490, so x is 450, and y is 300 - 10
        // - 40 = 250. When stretched, an x offset of 20 is taken off both sides: 400 - 40 = 360
        // wide.
        Vec2 offset, pivot;
        Rect want, want_after;  // inside a 400x200 panel, then a 600x300 one
    };
    const Case cases[] = {
        {ui::AnchorX::Right,
         ui::AnchorY::Top,
         {-10, -10},
         {0.5f, 0.5f},
         {450, 250, 40, 40},
         {650, 350, 40, 40}},
        {ui::AnchorX::Left, ui::AnchorY::Bottom, {10, 10}, {1, 1}, {110, 110, 40, 40}, {110, 110, 40, 40}},
        {ui::AnchorX::Center, ui::AnchorY::Middle, {0, 5}, {0, 0}, {280, 185, 40, 40}, {380, 235, 40, 40}},
        {ui::AnchorX::Stretch,
         ui::AnchorY::Top,
         {20, 0},
         {0.5f, 1},
         {120, 260, 360, 40},
         {120, 360, 560, 40}},
        {ui::AnchorX::Stretch,
         ui::AnchorY::Stretch,
         {0, 0},
         {0.2f, 0.7f},
         {100, 100, 400, 200},
         {100, 100, 600, 300}},
    };
    std::vector<ui::Widget*> kids;
    for (const Case& c : cases) {
        auto& k = widget("k", {40, 40}, &panel.object(), c.pivot);
        ui::anchor(k.object(), c.x, c.y, c.offset);
        kids.push_back(&k);
    }
    ui::refresh_layout(root);
    for (std::size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->rect(), cases[i].want) << i;
    // The anchors are not set again. 200 more in width moves a right-anchored child by 200, a
    // centred one by 100 and a left one not at all.
    panel.size = {600, 300};
    world.service<ui::Layer>().visit();  // every walk lays out again
    for (std::size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->rect(), cases[i].want_after) << i;
}

TEST_F(LayoutTest, RowsColumnsAndGridsPlaceActiveChildrenWithSpacing) {
    auto& row = widget("row", {300, 60}, &root, {0, 0});
    auto& line = row.object().add<ui::Row>();
    line.spacing = 10;
    line.padding = 5;
    widget("a", {50, 20}, &row.object());
    // An inactive child takes neither width nor spacing; if it did, b would start at 125 instead
    // of 65.
    widget("gone", {50, 20}, &row.object()).object().set_active(false);
    auto& b = widget("b", {70, 40}, &row.object(), {0, 1});
    ui::refresh_layout(root);
    EXPECT_EQ(row.object().child("a")->need<ui::Widget>().rect(), (Rect{5, 20, 50, 20}));
    // x is 5 + 50 + 10. Across the line b is centred, (60 - 40) / 2 = 10, and its top left pivot
    // makes no difference.
    EXPECT_EQ(b.rect(), (Rect{65, 10, 70, 40}));
    line.justify = ui::Align::End;
    line.align = ui::Align::Start;
    // The row has to keep its 300 px, or there would be no spare room for End to use.
    line.fit = false;
    ui::refresh_layout(root);
    EXPECT_EQ(b.rect(), (Rect{225, 20, 70, 40}));  // the line ends 5 px in from the right, at the top
    line.fit = true;
    ui::refresh_layout(root);
    EXPECT_EQ(row.size.x, 5 + 50 + 10 + 70 + 5);

    // Hung from its top left corner, so the column grows downwards from y = 700 as it fits its
    // children.
    auto& col = widget("col", {100, 0}, &root, {0, 1});
    col.object().set_position({500, 700});
    auto& c = col.object().add<ui::Column>();
    c.fit = true;
    c.align = ui::Align::Start;
    for (int i = 0; i < 3; ++i) widget("c", {40, 30}, &col.object());
    ui::refresh_layout(root);
    // Spacing is never set here, so the 8 is the column's default.
    EXPECT_EQ(col.size.y, 3 * 30 + 2 * 8);
    EXPECT_EQ(col.object().children()[2]->need<ui::Widget>().rect(), (Rect{500, 700 - 106, 40, 30}));

    auto& grid = widget("grid", {350, 0}, &root, {0, 1});
    grid.object().set_position({0, 700});
    auto& g = grid.object().add<ui::Grid>();
    g.cell = {100, 50};
    g.spacing = {10, 10};
    g.fit = true;
    for (int i = 0; i < 7; ++i) widget("g", {80, 40}, &grid.object());
    ui::refresh_layout(root);
    // Four columns would need 4 * 100 + 3 * 10 = 430.
    EXPECT_EQ(g.column_count(), 3);  // 3 * 100 + 2 * 10 fits 350, 4 do not
    EXPECT_EQ(grid.size.y, 3 * 50 + 2 * 10);
    // The seventh starts the third row; the 320 px block of columns is centred in the 350.
    EXPECT_EQ(grid.object().children()[6]->need<ui::Widget>().rect(), (Rect{25, 700 - 120 - 45, 80, 40}));
}

}  // namespace
}  // namespace uitest
