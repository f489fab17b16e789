#pragma once
// A clipped viewport over a taller (or wider) content object. Dragging moves the content and lets
// it glide a little on release; the wheel steps it; the offset stays clamped to the content. The
// offset is kept while the list is switched off and on, and while its rows are rebuilt.
//
//   auto& list = o.add<ui::ScrollList>();
//   list.size = {500, 400};
//   list.content().add<ui::Column>().spacing = 8;   // rows go under list.content()
#include <string>
#include <utility>
#include <vector>

#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "ui/layout.hpp"
#include "ui/pointer.hpp"

namespace ui {

class ScrollList : public Widget, public Draggable, public Layout {
  public:
    ScrollList();

    bool vertical = true, horizontal = false;
    float wheel_step = 80;        // canvas pixels a wheel line
    float deceleration = 0.135f;  // the share of glide speed left after a second
    std::string back;             // a nine-slice drawn under the rows; empty draws none
    float inset = 0;              // the viewport's margin inside the rect, where rows are cut

    // The object that holds the rows, hung from the viewport's top-left corner; made on first use.
    eng::Object& content();
    // How far the content is scrolled: y down from the top, x right from the left.
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 o);
    Vec2 content_size();
    Vec2 max_offset();
    Vec2 view_size() const { return {size.x - 2 * inset, size.y - 2 * inset}; }
    Rect clip_rect() const override;
    // Scrolls the least distance that shows the whole of child (any object under the content).
    void scroll_to(const eng::Object& child);

    void arrange() override;
    void draw(eng::DrawList& out) override;
    void drag_begin(Vec2 at) override;
    void drag_move(Vec2 at) override;
    void drag_end(Vec2 at) override;
    bool wheel(float lines) override;

  private:
    eng::Routine glide();
    Vec2 clamped(Vec2 o);
    void place_content();

    eng::Ref<eng::Object> content_;
    Vec2 offset_{}, velocity_{}, last_{};
    std::vector<std::pair<double, Vec2>> samples_;  // recent pointer positions, for the glide
};

// A thumb along the right edge of its parent scroll list, shown while the content overflows.
class ScrollThumb : public Widget {
  public:
    ScrollThumb() { depth = 100; }
    std::string sprite = "ui_scroll_thumb";
    float width = 8, inset = 6, min_length = 40;
    void draw(eng::DrawList& out) override;
};

}  // namespace ui
