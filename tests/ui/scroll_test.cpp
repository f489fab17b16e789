// Scroll lists: dragging, gliding, the wheel, clamping, and keeping the place.
#include "ui/scroll_list.hpp"

#include "support.hpp"
#include "ui/layout.hpp"

namespace uitest {
namespace {

// Scrolls a list of ten 100 px rows in a 300 px viewport by finger, by wheel and by request, and
// checks the offset after each. The offset is how far the content has moved up, so it runs from 0
// to 1000 - 300 = 700. Dragging up raises it, and both ends clamp. Input takes effect when a frame
// runs, so each step of a gesture is followed by one.
class ScrollTest : public UiTest {
  protected:
    ui::ScrollList* list = nullptr;
    // The base class sets up first, since the list is created in its world and under its root.
    void SetUp() override {
        UiTest::SetUp();
        eng::Object& o = world.create("List", &root);
        list = &o.add<ui::ScrollList>();
        list->size = {400, 300};  // spans 440..840 x 210..510
        o.set_position({640, 360});
        // The column's default spacing would make the content taller than 1000 and shift every
        // offset the tests expect.
        list->content().add<ui::Column>().spacing = 0;
        fill(10);
    }
    void fill(int rows) {
        for (int i = 0; i < rows; ++i) box("row" + std::to_string(i), {0, 0, 400, 100}, &list->content());
    }
    // Presses at from_y, moves in equal steps with a frame for each, and releases at to_y. From
    // 250 to 400 in 3 steps passes 300, 350 and 400.
    void drag(float from_y, float to_y, int steps, bool hold_still) {
        input.pointer_down({640, from_y}, true);
        frame();
        for (int i = 1; i <= steps; ++i) {
            input.pointer_move({640, from_y + (to_y - from_y) * float(i) / float(steps)}, true);
            frame();
        }
        // Resting lets the finger's speed die away, so the release starts no glide and the offset
        // equals the distance dragged.
        if (hold_still) frames(10);
        input.pointer_up({640, to_y}, true);
        frame();
    }
};

TEST_F(ScrollTest, DragMovesTheContentAndIsNoClick) {
    // No frame has run yet, so the content has no measured size until this.
    ui::refresh_layout(root);
    EXPECT_EQ(list->content_size().y, 1000);
    EXPECT_EQ(list->max_offset().y, 700);
    drag(300, 500, 10, true);
    EXPECT_FLOAT_EQ(list->offset().y, 200);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "row1.click"), 0);
    // 200 - 300 would be -100.
    drag(300, 0, 10, true);  // past the end: clamped
    EXPECT_FLOAT_EQ(list->offset().y, 0);
}

TEST_F(ScrollTest, KeepsItsPlaceThroughOffAndOnAndARebuild) {
    drag(300, 550, 10, true);
    const float place = list->offset().y;
    ASSERT_FLOAT_EQ(place, 250);
    list->object().set_active(false);
    frame();
    list->object().set_active(true);
    frame();
    world.service<ui::Layer>().visit();
    EXPECT_FLOAT_EQ(list->offset().y, place);
    // A refresh that rebuilds every row.
    for (eng::Object* row : list->content().children()) row->destroy();
    // The list stands empty between the old rows and the new, and that must not pull the offset to
    // 0.
    frame();
    fill(10);
    world.service<ui::Layer>().visit();
    EXPECT_FLOAT_EQ(list->offset().y, place);
    // Fewer rows than the place needs: the offset clamps to what is left.
    for (eng::Object* row : list->content().children())
        if (row->name() != "row0" && row->name() != "row1" && row->name() != "row2" && row->name() != "row3")
            row->destroy();
    frame();
    world.service<ui::Layer>().visit();
    // Four rows make 400 px, which leaves 400 - 300 = 100 to scroll.
    EXPECT_FLOAT_EQ(list->offset().y, 100);
}

TEST_F(ScrollTest, AFlickGlidesOnAndStopsAtTheEnd) {
    drag(250, 400, 3, false);  // 50 px a frame, released moving
    const float released = list->offset().y;
    frames(10);
    EXPECT_GT(list->offset().y, released + 50);
    frames(300);
    const float settled = list->offset().y;
    frame();
    // Exactly equal, so the glide has really ended and is not just creeping.
    EXPECT_EQ(list->offset().y, settled);
    EXPECT_LE(settled, list->max_offset().y);
    // A glide that would pass the end stops there.
    for (int i = 0; i < 4; ++i) drag(220, 500, 2, false);
    frames(300);
    EXPECT_FLOAT_EQ(list->offset().y, 700);
}

TEST_F(ScrollTest, WheelStepsAndClamps) {
    input.wheel({640, 360}, 1);
    frame();
    EXPECT_FLOAT_EQ(list->offset().y, list->wheel_step);
    input.wheel({640, 360}, 100);
    frame();
    // A hundred steps at once overshoot by far and must stop at the end.
    EXPECT_FLOAT_EQ(list->offset().y, 700);
    input.wheel({100, 100}, -100);  // not over the list
    frame();
    EXPECT_FLOAT_EQ(list->offset().y, 700);
    input.wheel({640, 360}, -100);
    frame();
    EXPECT_FLOAT_EQ(list->offset().y, 0);
}

TEST_F(ScrollTest, ScrollToShowsAChildWithTheLeastMovement) {
    eng::Object& row7 = *list->content().child("row7");
    // Row 7 spans 700..800 from the content's top, so its bottom shows at 800 - 300 = 500. No
    // frame runs first, so scroll_to must manage without one.
    list->scroll_to(row7);  // rows 7's bottom meets the viewport's bottom
    EXPECT_FLOAT_EQ(list->offset().y, 500);
    // At offset 500 the viewport shows 500..800, and row 6 is 600..700.
    list->scroll_to(*list->content().child("row6"));  // already shown: stays
    EXPECT_FLOAT_EQ(list->offset().y, 500);
    list->scroll_to(*list->content().child("row1"));  // its top meets the top
    EXPECT_FLOAT_EQ(list->offset().y, 100);
    // The root holds the list and is not part of its content, so there is nowhere to scroll to.
    EXPECT_THROW(list->scroll_to(root), std::runtime_error);
}

}  // namespace
}  // namespace uitest
