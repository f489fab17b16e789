/*
 * Turns integers into digit sprites and label text, and places interface labels over field points.
 * Img_Text and Img_Text_Timer register SetTextData in awake, so they take a value as soon as the
 * object is awake. Img_Text splits it through numbers::img_digits and, when it draws with a strip,
 * may then shift the whole number to stay inside the camera's view. UI_TEXT_Ingame takes text and
 * position as separate messages, and repeats the placement at the end of the frame from the stored
 * PosThis.
 */
#include "battle/numbers/floating_numbers.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/fx/sound_players.hpp"
#include "core/messages.hpp"
#include "engine/animation.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace numbers {

Digits img_digits(int n) {
    Digits d;
    // A negative amount has no picture for its sign; nothing sends one, so it reads as 0.
    if (n < 0) n = 0;
    // The length of the decimal text is the digit count, so 0 still shows one digit; 305 gives
    // shown 3 and digits 5, 0, 3, 0, 0, 0.
    const int length = int(std::to_string(n).size());
    if (length > 6) {
        d.shown = kAll;
        d.digit.fill(9);
        return d;
    }
    d.shown = length;
    int rest = n;
    for (int i = 0; i < 6; ++i, rest /= 10) d.digit[std::size_t(i)] = rest % 10;
    return d;
}

}  // namespace numbers

namespace {

// Room kept beyond the digits: the rise of some numbers carries them up to half a unit right of
// where they were made, and a little air keeps the outline off the edge.
constexpr float kDriftRoom = 0.5f, kEdgeRoom = 0.1f;

// A zombie hit as it enters stands at the right edge of the view, so its number would be cut after
// the first digits: move the number sideways until all of it stands inside the view.
void keep_in_view(eng::Object& number, const eng::SpriteStrip& strip) {
    const eng::Camera* cam = eng::Camera::find_main(number.world());
    if (!cam) return;
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    const float at = number.position().x + strip.object().local_position().x;
    for (const eng::SpriteStrip::Part& p : strip.parts()) {
        if (!p.shown || p.sprite.empty()) continue;
        lo = std::min(lo, at + p.offset.x - p.size.x / 2);
        hi = std::max(hi, at + p.offset.x + p.size.x / 2);
    }
    for (const eng::Object* c : strip.object().children())
        if (const auto* r = c->get<eng::SpriteRenderer>(); r && c->active_self()) {
            lo = std::min(lo, at + c->local_position().x - r->size.x / 2);
            hi = std::max(hi, at + c->local_position().x + r->size.x / 2);
        }
    // The bounds keep their starting values when nothing is shown, and a number with no visible
    // part has nothing to keep in view.
    if (lo > hi) return;
    const eng::Rect view = cam->view().rect();
    float shift = 0;
    // With the right edge of the view at 10 and the digits ending at 10.4, the room needed reaches
    // 11 and the number moves by -1. The left edge is looked at only when the right one fits.
    if (hi + kDriftRoom + kEdgeRoom > view.x + view.w)
        shift = view.x + view.w - (hi + kDriftRoom + kEdgeRoom);
    else if (lo - kEdgeRoom < view.x)
        shift = view.x + kEdgeRoom - lo;
    if (shift != 0) number.set_position(number.position() + eng::Vec2{shift, 0});
}

}  // namespace

void Img_Text::awake() { on(msg::SetTextData, &Img_Text::SetTextData); }

void Img_Text::SetTextData(int n) {
    const numbers::Digits d = numbers::img_digits(n);
    if (eng::SpriteStrip* strip = Digits.get()) {
        // A negative DigitParts counts as 0, since a direct cast to size_t would turn it into a
        // huge count.
        const std::size_t parts = std::min(strip->parts().size(), std::size_t(std::max(DigitParts, 0)));
        for (std::size_t i = 0; i < parts; ++i) {
            // Only six digits exist; digit parts after them keep their sprite and show only for
            // kAll.
            if (i < 6) strip->set_sprite(i, Sprite[std::size_t(d.digit[i])]);
            strip->set_shown(i, int(i) < d.shown);
        }
        // Measures the parts that are shown, so it has to follow the loop.
        keep_in_view(object(), *strip);
    }
    for (std::size_t i = 0; i < NumberRender.size(); ++i) {
        eng::SpriteRenderer* r = NumberRender[i].get();
        if (!r) continue;
        if (i < 6) r->sprite = Sprite[std::size_t(d.digit[i])];
        r->object().set_active(int(i) < d.shown);
    }
}

void Img_Text_Timer::awake() { on(msg::SetTextData, &Img_Text_Timer::SetTextData); }

void Img_Text_Timer::SetTextData(int n) {
    if (n < 0) n = 0;
    // With two renderers 123 shows as 23, and 7 shows the ones alone.
    const int length = std::min(int(std::to_string(n).size()), int(NumberRender.size()));
    for (std::size_t i = 0; i < NumberRender.size(); ++i)
        if (NumberRender[i]) NumberRender[i]->object().set_active(int(i) < length);
    if (!NumberRender.empty() && NumberRender[0]) {
        NumberRender[0]->sprite = Sprite[std::size_t(n % 10)];
        if (n <= 5) NumberRender[0]->color = eng::colors::red;
    }
    if (NumberRender.size() > 1 && NumberRender[1])
        NumberRender[1]->sprite = Sprite[std::size_t((n / 10) % 10)];
    if (auto* anim = object().get<eng::Animation>()) {
        const std::string& clip = AniThis.empty() ? anim->default_clip : AniThis;
        if (!clip.empty()) anim->play(clip);
    }
}

void DamageText_Script::SetDamageText(int n) { Label_DamageTextLabel->text = std::to_string(n); }

void UI_TEXT_Ingame::awake() {
    on(msg::SetUI_Text, &UI_TEXT_Ingame::SetUI_Text);
    on(msg::SetPOS, &UI_TEXT_Ingame::SetPOS);
}

void UI_TEXT_Ingame::SetUI_Text(const std::string& t) {
    if (Label_TEXT) Label_TEXT->text = t;
}

eng::Vec2 UI_TEXT_Ingame::place(eng::Vec2 field_point) const {
    eng::Camera* cam = nullptr;
    eng::Object* ui_root = nullptr;
    if (auto* fx = EffectManager_GamePlay::instance.get()) {
        cam = fx->Worldcam.get();
        ui_root = fx->UIcam.get();
    }
    if (!cam) cam = eng::Camera::find_main(world());
    // Without a camera the label goes to the middle of the canvas.
    const eng::Vec2 v = cam ? cam->world_to_viewport(field_point) : eng::Vec2{0.5f, 0.5f};
    eng::log::info("position_ui : ({}, {})", v.x, v.y);
    const eng::Vec2 canvas{v.x * eng::CameraView::kCanvasWidth, v.y * eng::CameraView::kCanvasHeight};
    return ui_root ? ui_root->transform_point(canvas) : canvas;
}

eng::Object& UI_TEXT_Ingame::moved() const { return Label_TEXT ? Label_TEXT->object() : object(); }

void UI_TEXT_Ingame::SetPOS(eng::Vec2 p) {
    PosThis = place(p);
    moved().set_position(PosThis);
    // PosThis is read again when the routine resumes, so the label returns to the last point given
    // even if something else moved it earlier in the frame.
    start_routine("WaitFrame", WaitFrame());
}

eng::Routine UI_TEXT_Ingame::WaitFrame() {
    co_await eng::EndOfFrame();
    moved().set_position(PosThis);
}
