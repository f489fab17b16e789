/*
 * Builds the small interface pieces that scenes are put together from: a canvas over a dimmed
 * title picture, dark sheets, holders, labels, buttons and centred dialogs. Labels and captions
 * are created empty and given a text number, and a language component on the same object supplies
 * the words. Each function returns a reference to the piece it made, so the caller can go on
 * adjusting it.
 */
#include "scenes/side/side_parts.hpp"

#include "core/text/language_labels.hpp"
#include "engine/world.hpp"
#include "ui/canvas.hpp"

namespace scenes::side {

using eng::Vec2;

eng::Object& canvas_with_backdrop(eng::World& world, const char* name, float dim) {
    auto& canvas = world.create(name);
    canvas.add<ui::Canvas>();
    auto& title = kit::icon(canvas, "title", ui::kCanvasSize);
    title.pivot = {0, 0};
    dimmer(canvas, dim);
    return canvas;
}

ui::Image& dimmer(eng::Object& parent, float alpha, Vec2 at) {
    auto& o = parent.world().create("Dim", &parent);
    o.set_local_position(at);
    auto& image = o.add<ui::Image>("ui_dim");
    image.size = ui::kCanvasSize;
    image.pivot = {0, 0};
    image.color = eng::Color{0, 0, 0, alpha};
    return image;
}

eng::Object& holder(eng::Object& parent, const char* name, Vec2 at) {
    auto& o = parent.world().create(name, &parent);
    o.set_local_position(at);
    return o;
}

namespace {
// Starts empty: the caller adds the language component that fills in the words. Their length
// varies by language, hence the wrapping and shrinking.
ui::Label& worded(eng::Object& parent, float size, eng::Color color, Vec2 box, Vec2 at) {
    ui::Label& l = kit::text(parent, "", size, color, box);
    l.wrap = true;
    l.shrink_to_fit = true;
    l.object().set_local_position(at);
    return l;
}
}  // namespace

ui::Label& ui_text(eng::Object& parent, int id, float size, eng::Color color, Vec2 box, Vec2 at) {
    ui::Label& l = worded(parent, size, color, box, at);
    l.object().add<Language_Set_Csv>().CSVNUM = id;
    return l;
}

ui::Label& info_text(eng::Object& parent, int id, float size, eng::Color color, Vec2 box, Vec2 at) {
    ui::Label& l = worded(parent, size, color, box, at);
    l.object().add<Language_Csv_2_Data>().CSVNUM = id;
    return l;
}

ui::Button& worded_button(eng::Object& parent, int id, kit::Style style, ui::Handler handler, eng::Object& to,
                          Vec2 at, Vec2 size, int num) {
    ui::Button& b = kit::button(parent, "", style, std::move(handler), num, size);
    b.target = to.ref();
    auto& words = kit::caption(b);
    words.shrink_to_fit = true;
    words.object().add<Language_Set_Csv>().CSVNUM = id;
    b.object().set_local_position(at);
    return b;
}

// The view's origin is the canvas's middle, so the dimmer, whose pivot is its corner, is shifted
// back by half a canvas. The view is returned active; a caller that wants it hidden must do that
// itself.
eng::Object& dialog(eng::Object& canvas, const char* name, Vec2 size, int title_id) {
    const Vec2 middle = ui::kCanvasSize * 0.5f;
    auto& view = holder(canvas, name, middle);
    dimmer(view, kit::look::kDim, ui::kCanvasSize * -0.5f).takes_pointer = true;
    kit::panel(view, size);
    // A title number of 0 leaves the title out. Otherwise it sits 50 below the panel's top edge:
    // at y = 250 for a panel 600 high.
    if (title_id != 0)
        ui_text(view, title_id, kit::look::kBig, kit::look::title, {size.x - 80, 56},
                {0, size.y * 0.5f - 50});
    return view;
}

}  // namespace scenes::side
