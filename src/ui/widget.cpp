/*
 * Works out a widget's canvas rectangle from its object's position, scale and pivot, and its drawn
 * alpha from its own and its ancestors'.
 */
#include "ui/widget.hpp"

namespace ui {

Rect Widget::rect() const {
    const Vec2 s = object().lossy_scale();
    const Vec2 sz{size.x * s.x, size.y * s.y};
    const Vec2 p = object().position();
    return {p.x - pivot.x * sz.x, p.y - pivot.y * sz.y, sz.x, sz.y};
}

float Widget::final_alpha() const {
    float a = color.a;
    for (eng::Object* o = object().parent(); o; o = o->parent())
        if (auto* w = o->get<Widget>()) a *= w->color.a;
    return a;
}

}  // namespace ui
