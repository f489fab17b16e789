/*
 * Turns pointer events into clicks and draws the buttons asked for during a frame. begin() pairs
 * presses with releases, button() tests those pairs and queues an item, and draw() paints the
 * queue. They must run in that order, as begin() drops whatever was queued before it.
 */
#include "engine/debug_gui.hpp"

#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"

namespace eng {

struct DebugGui::Label {
    TextBlock block;
    long long used = 0;
};

namespace {
constexpr float kTextSize = 20;
constexpr long long kForgetAfterFrames = 600;  // unused captions are dropped after this
}  // namespace

DebugGui::DebugGui(World& world) : world_(world) {}
DebugGui::~DebugGui() = default;

void DebugGui::begin() {
    // Both are emptied ahead of the frame check, so a second pass in one frame queues its buttons
    // afresh but finds no clicks.
    items_.clear();
    clicks_.clear();
    // Drawing twice in one frame must not click twice.
    const long long frame = world_.time().frame;
    if (frame == frame_) return;
    frame_ = frame;
    Input* input = world_.find_service<Input>();
    if (!input) return;
    for (const InputEvent& e : input->events()) {
        // The press outlives the frame, so a release many frames later still pairs with it; a
        // release without a press is ignored.
        if (e.kind == InputEvent::PointerDown) {
            press_ = e.position;
            pressing_ = true;
        } else if (e.kind == InputEvent::PointerUp && pressing_) {
            clicks_.push_back({press_, e.position});
            pressing_ = false;
        }
    }
}

bool DebugGui::button(const Rect& r, std::string_view text) {
    bool clicked = false;
    for (auto& [down, up] : clicks_) clicked = clicked || (r.contains(down) && r.contains(up));
    Input* input = world_.find_service<Input>();
    const bool hot = input && r.contains(input->pointer());
    items_.push_back({r, std::string(text), hot, pressing_ && r.contains(press_)});
    return clicked;
}

void DebugGui::draw(DrawList& out) {
    Fonts* fonts = items_.empty() ? nullptr : &world_.service<Fonts>();
    const long long frame = world_.time().frame;
    for (const Item& it : items_) {
        const Color box = it.held  ? Color::hex(0x2c3766)
                          : it.hot ? Color::hex(0x1c2340)
                                   : Color::hex(0x0b0e18);
        const Rect& r = it.rect;
        out.fill(r, Color::hex(0x8a96c8, 0.9f));  // a light rim keeps it apart from dark scenes
        out.fill({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, box.with_alpha(0.92f));
        // Buttons with equal text share one label, so it has to be laid out for its own box before
        // each draw.
        auto& label = labels_[it.text];
        if (!label) label = std::make_unique<Label>();
        label->used = frame;
        TextStyle style;
        style.text = it.text;
        style.color = Color::hex(0xe8ecf8);
        style.box = {kTextSize, 16, {it.rect.w - 8, it.rect.h - 4}, false, true};
        label->block.layout(*fonts, style, out.pixel_scale());
        label->block.draw(out, *fonts, it.rect, 0.5f, 1, colors::white);
    }
    // A caption last drawn in frame 100 is kept through frame 700 and dropped by a draw in 701 or
    // later.
    std::erase_if(labels_, [&](auto& kv) { return frame - kv.second->used > kForgetAfterFrames; });
}

}  // namespace eng
