// A popup's build, opening and closing.
#include <algorithm>

#include "engine/world.hpp"
#include "scenes/kit/kit.hpp"
#include "ui/canvas.hpp"
#include "ui/tween.hpp"

namespace kit {
namespace {

constexpr float kHeader = 64;  // the title strip's height
constexpr float kMargin = 20;
constexpr float kFade = 0.16f;

}  // namespace

Popup::Popup() {
    on(Close_Popup, [this](int) { close(); });
}

// The object is activated before the animations start, and the dimmer's alpha is reset to 0 so
// that the fade runs up to 0.68 from nothing; popup() builds it at 0.68 already.
void Popup::open() {
    open_ = true;
    object().set_active(true);
    ui::pop_in(*panel);
    auto& dim = dimmer->need<ui::Widget>();
    dim.color.a = 0;
    ui::tween_alpha(*dimmer, look::kDim, kFade, {.ease = ui::Ease::Out});
}

void Popup::close() {
    // Makes a second close harmless: while the panel is still popping out, another Close_Popup
    // does not run on_close twice.
    if (!open_) return;
    open_ = false;
    ui::tween_alpha(*dimmer, 0, kFade, {.ease = ui::Ease::In});
    // The popup stays active until the panel has gone. on_close runs last, so it finds the popup
    // inactive and is_open() false.
    ui::pop_out(*panel, [this] {
        object().set_active(false);
        if (on_close) on_close();
    });
}

Popup& popup(eng::Object& parent, std::string title_words, Vec2 size) {
    eng::World& world = parent.world();
    eng::Object& o = world.create("Popup", &parent);
    auto& blocker = o.add<ui::Widget>();  // draws nothing: it only stops the pointer
    blocker.takes_pointer = true;
    blocker.depth = 100;
    o.add<ui::Modal>();
    ui::anchor(o, ui::AnchorX::Stretch, ui::AnchorY::Stretch);
    auto& p = o.add<Popup>();

    auto& dim = world.create("Dimmer", &o).add<ui::Image>("ui_dim");
    dim.color = look::ink.with_alpha(look::kDim);
    ui::anchor(dim.object(), ui::AnchorX::Stretch, ui::AnchorY::Stretch);
    p.dimmer = dim.object();

    ui::Image& back = panel(o, size);
    p.panel = back.object();
    ui::Image& head = panel(back.object(), {size.x - 2 * 12, kHeader}, PanelKind::Header);
    head.object().set_name("Header");
    ui::anchor(head.object(), ui::AnchorX::Center, ui::AnchorY::Top, {0, -12});
    auto& title =
        text(head.object(), std::move(title_words), look::kTitle, look::text, {size.x - 160, kHeader - 8});
    title.shrink_to_fit = true;
    title.object().set_name("Title");
    p.title = &title;

    auto& close = world.create("Close", &back.object()).add<ui::Image>("ui_close");
    close.size = {56, 56};
    ui::anchor(close.object(), ui::AnchorX::Right, ui::AnchorY::Top, {-16, -16});
    // Aimed at the popup object, whose constructor listens for this message, so the button needs
    // no code of its own.
    close.object().add<ui::Button>(std::string(Close_Popup.name), 0, o.ref());

    auto& inside = world.create("Body", &back.object()).add<ui::Widget>();
    // For 720 x 480 the body is 680 x 372. Standing 20 above the bottom it reaches 392, and the
    // header's lower edge is at 404, which leaves a gap of 12.
    inside.size = {size.x - 2 * kMargin, std::max(0.f, size.y - kHeader - 12 - 2 * kMargin + 8)};
    ui::anchor(inside.object(), ui::AnchorX::Center, ui::AnchorY::Bottom, {0, kMargin});
    p.inside = inside.object();

    o.set_active(false);
    return p;
}

}  // namespace kit
