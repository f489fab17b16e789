/*
 * Computes local positions, and sometimes sizes, for widgets from their parent's or their own
 * rect. A walk runs an object's own layouts before it descends, so a size set higher up is settled
 * by the time children read it. Lines and grids place their children, while an anchor places the
 * object it sits on. Each works in a space whose origin is the widget's pivot, with y up, and
 * writes its result with set_local_position.
 */
#include "ui/layout.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/world.hpp"

namespace ui {
namespace {

// A widget's rect in its parent's space, in the parent's units.
struct Box {
    Vec2 size, pivot;
};

// The scale's sign is dropped, so a mirrored widget still takes up a positive size. An object
// without a widget counts as a point.
Box box_of(const eng::Object& o) {
    if (const Widget* w = o.get<Widget>()) {
        const Vec2 s = o.local_scale();
        return {{w->size.x * std::abs(s.x), w->size.y * std::abs(s.y)}, w->pivot};
    }
    return {{0, 0}, {0.5f, 0.5f}};
}

// The own rect in the own space: lower-left corner and size.
Rect own_rect(const eng::Object& o) {
    // The pivot is the origin here: a width of 200 with pivot 0.5 puts the left edge at -100.
    if (const Widget* w = o.get<Widget>())
        return {-w->pivot.x * w->size.x, -w->pivot.y * w->size.y, w->size.x, w->size.y};
    return {};
}

std::vector<eng::Object*> placed_children(const eng::Object& o) {
    std::vector<eng::Object*> out;
    for (eng::Object* c : o.children())
        if (c->active_self() && !c->destroyed() && c->get<Widget>()) out.push_back(c);
    return out;
}

float align_factor(Align a) { return a == Align::Start ? 0.f : a == Align::Center ? 0.5f : 1.f; }

}  // namespace

void refresh_layout(eng::Object& root) {
    if (!root.active_self() || root.destroyed()) return;
    // Both loops go by index and read the size again each round, so they keep working if an
    // arrange adds components or children.
    for (std::size_t i = 0; i < root.components().size(); ++i) {
        eng::Component* c = root.components()[i].get();
        if (auto* l = dynamic_cast<Layout*>(c); l && c->enabled())
            eng::guarded("arrange", c, [&] { l->arrange(); });
    }
    for (std::size_t i = 0; i < root.children().size(); ++i) refresh_layout(*root.children()[i]);
}

void Anchor::arrange() {
    eng::Object* parent = object().parent();
    Widget* own = object().get<Widget>();
    if (!parent) return;
    const Rect p = own_rect(*parent);
    const Vec2 scale = object().local_scale();
    const Vec2 sx{std::abs(scale.x), std::abs(scale.y)};
    // Stretch must set the size before box_of reads it below. Dividing by the scale makes the
    // shown size right: a parent 400 wide with offset 20 and scale 2 gives a width of 180, shown
    // as 360. A zero scale leaves the size alone.
    if (own && x == AnchorX::Stretch && sx.x > 0) own->size.x = std::max(0.f, p.w - 2 * offset.x) / sx.x;
    if (own && y == AnchorY::Stretch && sx.y > 0) own->size.y = std::max(0.f, p.h - 2 * offset.y) / sx.y;
    const Box b = box_of(object());
    Vec2 pos = object().local_position();
    switch (x) {
        case AnchorX::Left:
            pos.x = p.x + b.pivot.x * b.size.x + offset.x;
            break;
        case AnchorX::Center:
            // The pivot term moves from the box's centre to its pivot, and is zero for a centred
            // pivot.
            pos.x = p.x + p.w / 2 + (b.pivot.x - 0.5f) * b.size.x + offset.x;
            break;
        case AnchorX::Right:
            pos.x = p.x + p.w - (1 - b.pivot.x) * b.size.x + offset.x;
            break;
        case AnchorX::Stretch:
            // The offset was already spent as a margin on both sides, so it does not shift the
            // position as well.
            pos.x = p.x + p.w / 2 + (b.pivot.x - 0.5f) * b.size.x;
            break;
    }
    switch (y) {
        case AnchorY::Bottom:
            pos.y = p.y + b.pivot.y * b.size.y + offset.y;
            break;
        case AnchorY::Middle:
            pos.y = p.y + p.h / 2 + (b.pivot.y - 0.5f) * b.size.y + offset.y;
            break;
        case AnchorY::Top:
            pos.y = p.y + p.h - (1 - b.pivot.y) * b.size.y + offset.y;
            break;
        case AnchorY::Stretch:
            pos.y = p.y + p.h / 2 + (b.pivot.y - 0.5f) * b.size.y;
            break;
    }
    object().set_local_position(pos);
}

Anchor& anchor(eng::Object& o, AnchorX x, AnchorY y, Vec2 offset) {
    Anchor* a = o.get<Anchor>();
    if (!a) a = &o.add<Anchor>();
    a->x = x;
    a->y = y;
    a->offset = offset;
    // Placed at once, so the position is right before the next walk.
    a->arrange();
    return *a;
}

void Line::place(bool horizontal) {
    const auto kids = placed_children(object());
    float total = 2 * padding;
    for (eng::Object* c : kids) {
        const Box b = box_of(*c);
        total += horizontal ? b.size.x : b.size.y;
    }
    if (!kids.empty()) total += spacing * float(kids.size() - 1);
    Widget* own = object().get<Widget>();
    // The own size has to change before own_rect is read, or the children would be placed against
    // the old length.
    if (fit && own) (horizontal ? own->size.x : own->size.y) = total;
    const Rect r = own_rect(object());
    const float room = (horizontal ? r.w : r.h) - total;
    // The total already holds both paddings, so room is what is left over. It is negative when the
    // children are too long, and centring then spills equally over both ends.
    float at = padding + room * align_factor(justify);  // distance from the line's start
    for (eng::Object* c : kids) {
        const Box b = box_of(*c);
        Vec2 pos;
        if (horizontal) {
            pos.x = r.x + at + b.pivot.x * b.size.x;
            // Padding applies only along the line; across it children align to the full rect.
            const float top = r.y + r.h - (r.h - b.size.y) * align_factor(align);
            pos.y = top - (1 - b.pivot.y) * b.size.y;
            at += b.size.x + spacing;
        } else {
            pos.y = r.y + r.h - at - (1 - b.pivot.y) * b.size.y;
            const float left = r.x + (r.w - b.size.x) * align_factor(align);
            pos.x = left + b.pivot.x * b.size.x;
            at += b.size.y + spacing;
        }
        c->set_local_position(pos);
    }
}

int Grid::column_count() const {
    if (columns > 0) return columns;
    const Rect r = own_rect(object());
    // One extra gap is added because n cells have only n - 1 gaps. A width of 430 with cells of
    // 100 and gaps of 8 gives 438 / 108, so 4 columns taking 424.
    const float room = r.w - 2 * padding + spacing.x;
    return std::max(1, int(std::floor(room / (cell.x + spacing.x))));
}

void Grid::arrange() {
    const auto kids = placed_children(object());
    const int cols = column_count();
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = (int(kids.size()) + cols - 1) / cols;
    Widget* own = object().get<Widget>();
    if (fit && own) own->size.y = 2 * padding + rows * cell.y + std::max(0, rows - 1) * spacing.y;
    const Rect r = own_rect(object());
    const float block = cols * cell.x + (cols - 1) * spacing.x;
    // A centred block ignores the padding here, though the padding still lowers the column count
    // when that is worked out from the width.
    const float left = r.x + (center ? (r.w - block) / 2 : padding);
    const float top = r.y + r.h - padding;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const int col = int(i) % cols, row = int(i) / cols;
        const Box b = box_of(*kids[i]);
        const float cx = left + col * (cell.x + spacing.x) + cell.x / 2;
        const float cy = top - row * (cell.y + spacing.y) - cell.y / 2;
        kids[i]->set_local_position({cx + (b.pivot.x - 0.5f) * b.size.x, cy + (b.pivot.y - 0.5f) * b.size.y});
    }
}

}  // namespace ui
