// What the pointer delivers, and to whom.
#include "ui/pointer.hpp"

#include "support.hpp"
#include "ui/canvas.hpp"
#include "ui/scroll_list.hpp"

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

class PointerTest : public UiTest {};

TEST_F(PointerTest, PressReleaseClickInOrderAndSelectionMoves) {
    box("a", {100, 100, 100, 50});
    box("b", {300, 100, 100, 50});
    click({150, 125});
    EXPECT_EQ(seen, (Strings{"a.enter", "a.press", "a.release", "a.select", "a.click"}));
    EXPECT_EQ(pointer.selected()->name(), "a");
    seen.clear();
    click({350, 125});
    EXPECT_EQ(seen,
              (Strings{"a.leave", "b.enter", "b.press", "b.release", "a.deselect", "b.select", "b.click"}));
}

TEST_F(PointerTest, ReleaseAwayFromThePressedWidgetIsNoClick) {
    box("a", {100, 100, 100, 50});
    box("b", {300, 100, 100, 50});
    input.pointer_down({150, 125}, true);
    frame();
    input.pointer_up({350, 125}, true);  // a touch jumps, so no drag is seen
    frame();
    EXPECT_EQ(seen, (Strings{"a.press", "a.release"}));
}

TEST_F(PointerTest, APressThatTravelsIsADragAndNeverAClick) {
    box("a", {100, 100, 300, 100});
    struct Case {
        float travel;
        bool clicks;
    };
    for (Case c : {Case{8, true}, Case{11.5f, true}, Case{13, false}, Case{150, false}}) {
        seen.clear();
        input.pointer_down({150, 150}, true);
        frame();
        input.pointer_move({150 + c.travel, 150}, true);
        frame();
        EXPECT_EQ(pointer.dragging(), !c.clicks) << c.travel;
        input.pointer_move({150, 150}, true);  // coming back does not undo a drag
        input.pointer_up({150, 150}, true);
        frame();
        const bool clicked = std::find(seen.begin(), seen.end(), "a.click") != seen.end();
        EXPECT_EQ(clicked, c.clicks) << c.travel;
        // A drag ends the press at once, and exactly once.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.release"), 1) << c.travel;
    }
}

TEST_F(PointerTest, DoubleClickNeedsTheSecondClickSoonOnTheSameWidget) {
    box("a", {100, 100, 100, 50});
    box("b", {300, 100, 100, 50});
    struct Case {
        double gap;
        Vec2 second;
        int doubles;
    };
    for (Case c : {Case{0.2, {150, 125}, 1}, Case{0.3, {150, 125}, 1}, Case{0.5, {150, 125}, 0},
                   Case{0.1, {350, 125}, 0}}) {
        seen.clear();
        frame(1.0);  // forget earlier clicks
        click({150, 125}, true);
        frame(c.gap - 2 / 60.0);
        click(c.second, true);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.double"), c.doubles) << c.gap;
    }
    // Three quick clicks make one double click, not two.
    seen.clear();
    frame(1.0);
    for (int i = 0; i < 3; ++i) click({150, 125}, true);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.double"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.click"), 3);
}

TEST_F(PointerTest, HoverOnlyWithTheMouse) {
    eng::Object& a = box("a", {100, 100, 100, 50});
    input.pointer_move({150, 125});
    frame();
    EXPECT_EQ(seen, (Strings{"a.enter"}));
    EXPECT_TRUE(pointer.is_highlighted(a));
    input.pointer_down({150, 125}, true);  // a touch takes over: hover ends
    frame();
    EXPECT_EQ(pointer.scheme(), ui::Scheme::Touch);
    EXPECT_EQ(seen, (Strings{"a.enter", "a.leave", "a.press"}));
    EXPECT_TRUE(pointer.is_highlighted(a));  // what a finger holds is highlighted
    input.pointer_up({150, 125}, true);
    frame();
    EXPECT_FALSE(pointer.is_highlighted(a));
    seen.clear();
    frame(1.0);
    click({150, 125}, true);
    input.pointer_move({160, 125}, true);
    frame();
    EXPECT_EQ(seen, (Strings{"a.press", "a.release", "a.click"}));
}

TEST_F(PointerTest, HoverFollowsWidgetsThatComeAndGoUnderAStillMouse) {
    eng::Object& a = box("a", {100, 100, 100, 50});
    input.pointer_move({150, 125});
    frame();
    eng::Object& cover = box("cover", {0, 0, 400, 400});
    frame();
    EXPECT_EQ(seen, (Strings{"a.enter", "a.leave", "cover.enter"}));
    cover.set_active(false);
    frame();
    EXPECT_TRUE(pointer.is_highlighted(a));
}

TEST_F(PointerTest, TopmostWidgetWins) {
    eng::Object& under = box("under", {100, 100, 200, 200});
    eng::Object& over = box("over", {150, 150, 200, 200});
    eng::Object& child = box("child", {120, 120, 40, 40}, &under);
    EXPECT_EQ(&pointer.target_at({200, 200})->object(), &over);   // the later sibling
    EXPECT_EQ(&pointer.target_at({130, 130})->object(), &child);  // children above parents
    under.get<ui::Widget>()->depth = 1;
    EXPECT_EQ(&pointer.target_at({200, 200})->object(), &under);  // depth before order
    over.get<ui::Widget>()->takes_pointer = false;
    under.get<ui::Widget>()->depth = 0;
    EXPECT_EQ(&pointer.target_at({200, 200})->object(), &under);  // looks do not block
    // A later canvas is on top of an earlier one whatever their trees say, and order reorders them.
    eng::Object& top = world.create("Top");
    top.add<ui::Canvas>();
    eng::Object& toast = box("toast", {180, 180, 40, 40}, &top);
    EXPECT_EQ(&pointer.target_at({200, 200})->object(), &toast);
    canvas.order = 5;
    EXPECT_EQ(&pointer.target_at({200, 200})->object(), &under);
    EXPECT_EQ(pointer.target_at({1000, 600}), nullptr);
    EXPECT_TRUE(pointer.reachable(*child.get<ui::Widget>()));
    EXPECT_FALSE(pointer.reachable(*toast.get<ui::Widget>()));  // covered at its centre
}

TEST_F(PointerTest, ModalBlocksEverythingDrawnBeforeIt) {
    eng::Object& below = box("below", {100, 100, 100, 50});
    eng::Object& popup = box("dim", {0, 0, 1280, 720});
    popup.add<ui::Modal>();
    eng::Object& inside = box("inside", {500, 300, 100, 50}, &popup);
    eng::Object& later = box("later", {900, 300, 100, 50});  // drawn after the modal
    later.set_sibling_index(99);
    // A modal without a widget of its own that takes the pointer still blocks what is below it.
    popup.get<ui::Widget>()->takes_pointer = false;
    EXPECT_FALSE(pointer.reachable(*below.get<ui::Widget>()));
    EXPECT_TRUE(pointer.reachable(*inside.get<ui::Widget>()));
    EXPECT_TRUE(pointer.reachable(*later.get<ui::Widget>()));
    click({150, 125});
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "below.click"), 0);
    popup.set_active(false);
    EXPECT_TRUE(pointer.reachable(*below.get<ui::Widget>()));
    popup.set_active(true);
    popup.get<ui::Modal>()->set_enabled(false);
    EXPECT_TRUE(pointer.reachable(*below.get<ui::Widget>()));
}

TEST_F(PointerTest, ClipRectsCutHitsAndReach) {
    eng::Object& o = world.create("List", &root);
    auto& list = o.add<ui::ScrollList>();
    list.size = {200, 100};
    o.set_position({300, 300});  // the viewport spans 200..400 x 250..350
    eng::Object& row = box("row", {0, 0, 200, 80}, &list.content());
    row.set_local_position({100, -120});  // half below the viewport's bottom
    ui::refresh_layout(root);
    EXPECT_EQ(&pointer.target_at({300, 260})->object(), &row);
    EXPECT_EQ(pointer.target_at({300, 240}), nullptr);
    EXPECT_FALSE(pointer.reachable(*row.get<ui::Widget>()));  // its centre is cut off
    list.scroll_to(row);
    EXPECT_TRUE(pointer.reachable(*row.get<ui::Widget>()));
    EXPECT_FLOAT_EQ(row.get<ui::Widget>()->rect().y, 250);
}

TEST_F(PointerTest, APressOutlivesItsPanelBeingSwitchedOffAndOn) {
    eng::Object& panel = world.create("Panel", &root);
    eng::Object& a = box("a", {100, 100, 100, 50}, &panel);
    input.pointer_down({150, 125}, true);
    frame();
    panel.set_active(false);  // a refresh
    panel.set_active(true);
    frame();
    input.pointer_up({150, 125}, true);
    frame();
    EXPECT_EQ(seen, (Strings{"a.press", "a.release", "a.select", "a.click"}));
    // Destroyed while held: nothing more arrives, and nothing breaks.
    seen.clear();
    input.pointer_down({150, 125}, true);
    frame();
    a.destroy();
    frame();
    input.pointer_up({150, 125}, true);
    frame();
    EXPECT_EQ(seen, (Strings{"a.press"}));
}

TEST_F(PointerTest, ArrowKeysMoveTheSelectionAndEnterClicks) {
    box("a", {100, 300, 100, 50});
    eng::Object& b = box("b", {300, 300, 100, 50});
    box("c", {100, 100, 100, 50});
    box("hidden", {300, 100, 100, 50}).set_active(false);
    for (eng::Key k : {eng::Key::Right, eng::Key::Right, eng::Key::Down, eng::Key::Enter}) {
        input.key_down(k);
        input.key_up(k);
        frame();
    }
    EXPECT_EQ(pointer.scheme(), ui::Scheme::Controller);
    EXPECT_TRUE(pointer.is_highlighted(*pointer.selected()));
    EXPECT_FALSE(pointer.is_highlighted(b));
    // Nothing was selected, so the first key took the top-left widget; down from b finds c.
    EXPECT_EQ(seen, (Strings{"a.select", "a.deselect", "b.select", "b.deselect", "c.select", "c.press",
                             "c.release", "c.click"}));
}

}  // namespace
}  // namespace uitest
