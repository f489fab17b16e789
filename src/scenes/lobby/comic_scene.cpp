#include "scenes/lobby/comic_scene.hpp"

#include <string>

#include "core/messages.hpp"
#include "core/text/language_labels.hpp"
#include "core/text/text_ids.hpp"
#include "engine/animation.hpp"
#include "engine/world.hpp"
#include "lobby/comic/comic_script.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/services/services_ui.hpp"
#include "ui/canvas.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"
#include "ui/tween.hpp"

namespace scenes {
namespace {

using eng::Vec2;

constexpr int kPages = 4;
constexpr float kPageSeconds = 5.5f;  // long enough to read a page's bubbles
constexpr float kDarkSeconds = 1.0f;  // the fade to black, and the wait after it
constexpr float kPageFade = 0.35f;
constexpr Vec2 kSkipSize{170, 60};

// The narration box of each page: where its top-left corner sits on the page (pixels from the
// page's top-left), how wide its text may grow before it wraps, and its text size. Each is placed
// on open sky, clear of every figure and of the skip button.
struct CaptionPlace {
    Vec2 top_left;
    float max_width;
    float font_size;
};
constexpr CaptionPlace kCaptions[kPages] = {
    {{40, 40}, 560, 30},   // the town in daylight
    {{562, 40}, 500, 30},  // the horde's panel, left of the skip
    {{40, 40}, 560, 30},   // the plank-carrying panel
    {{40, 40}, 560, 36},   // the call to arms, a little louder
};
static_assert(text::ui::kComicCaptionLast - text::ui::kComicCaptionFirst + 1 == kPages);
constexpr Vec2 kCaptionPadding{18, 12};
constexpr int kCaptionLines = 2;  // a long translation wraps once before it shrinks
const eng::Color kCaptionInk = eng::Color::hex(0x14121f);

// Each page fades in as it is shown.
class PageFade : public eng::Component {
  public:
    void on_enable() override {
        auto& w = object().need<ui::Widget>();
        w.color.a = 0;
        ui::tween_alpha(object(), 1, kPageFade);
    }
};

// Sizes the caption box to the text once the text of the player's language is in: it runs after
// the label's text lookup, which starts first on the same object.
class CaptionFit : public eng::Component {
  public:
    ui::Image* box = nullptr;
    void start() override {
        const Vec2 text = object().need<ui::Label>().text_size();
        if (box) box->size = {text.x + 2 * kCaptionPadding.x, text.y + 2 * kCaptionPadding.y};
    }
};

void add_caption(eng::Object& page, int text_id, const CaptionPlace& place) {
    auto& world = page.world();
    auto& frame = world.create("Caption", &page);
    frame.set_local_position({place.top_left.x, ui::kCanvasSize.y - place.top_left.y});
    auto& box = frame.add<ui::Image>("comic_caption", ui::ImageType::Sliced);
    box.pivot = {0, 1};

    auto& o = world.create("Text", &frame);
    o.set_local_position({kCaptionPadding.x, -kCaptionPadding.y});
    auto& label = o.add<ui::Label>("", place.font_size);
    label.pivot = {0, 1};
    label.size = {place.max_width - 2 * kCaptionPadding.x, place.font_size * 1.4f * kCaptionLines};
    label.align = ui::HAlign::Left;
    label.valign = ui::VAlign::Top;
    label.wrap = true;
    label.shrink_to_fit = true;
    label.min_font_size = kit::look::kMinText + 4;
    label.color = kCaptionInk;
    o.add<Language_Set_Csv>().CSVNUM = text_id;
    o.add<CaptionFit>().box = &box;
}

void build_comic(eng::World& world) {
    auto& root = world.create("Comic");
    add_lobby_music(root);
    auto& canvas = world.create("Comic UI");
    canvas.add<ui::Canvas>();
    auto& back = world.create("Backdrop", &canvas).add<ui::Image>("ui_dim");
    back.size = ui::kCanvasSize;
    back.pivot = {0, 0};
    back.color = eng::colors::black;

    auto& comic = canvas.add<Comic_Script2>();
    comic.NextScene = "GamePlay";
    for (int i = 1; i <= kPages; ++i) {
        auto& page = world.create("Page_" + std::to_string(i), &canvas);
        auto& art = page.add<ui::Image>("comic_" + std::to_string(i));
        art.size = ui::kCanvasSize;
        art.pivot = {0, 0};
        art.preserve_aspect = true;
        page.add<PageFade>();
        add_caption(page, text::ui::kComicCaptionFirst + i - 1, kCaptions[i - 1]);
        page.set_active(i == 1);
        comic.UI_INVEN_TUTORIAL.push_back(page.ref());
        comic.WaitNextTime.push_back(kPageSeconds);
    }
    comic.WaitNextTime.push_back(kDarkSeconds);
    comic.Black_Ani = &comic_black_sheet(canvas);

    // The skip stays for the whole comic, so it is not the component's end button (that one hides).
    auto& skip = kit::button(canvas, "", kit::Style::Orange, msg::toend, 0, kSkipSize);
    skip.target = canvas.ref();
    skip.object().set_name("Skip");
    kit::caption(skip).object().add<Language_Set_Csv>().CSVNUM = text::ui::kSkip;
    ui::anchor(skip.object(), ui::AnchorX::Right, ui::AnchorY::Top, {-24, -24});
}

}  // namespace

void add_comic_scene(eng::World& world) { world.add_scene(kComicScene, build_comic); }

// A black sheet over everything that darkens on "TODARK" and stays dark.
eng::Animator& comic_black_sheet(eng::Object& canvas) {
    auto& o = canvas.world().create("Black", &canvas);
    auto& sheet = o.add<ui::Image>("ui_dim");
    sheet.size = ui::kCanvasSize;
    sheet.pivot = {0, 0};
    sheet.color = eng::Color{0, 0, 0, 0};
    sheet.depth = 50;
    const auto alpha = [](eng::Object& target, float a) {
        if (auto* w = target.get<ui::Widget>()) w->color.a = a;
    };
    eng::Clip clear("clear", 1);
    clear.value("", alpha, {{0, 0}});
    eng::Clip dark("dark", kDarkSeconds, false);
    dark.value("", alpha, {{0, 0}, {kDarkSeconds, 1}});
    eng::Clip held("held", 1);
    held.value("", alpha, {{0, 1}});
    auto& anim = o.add<eng::Animator>();
    anim.add(clear).add(dark).add(held);
    anim.state("clear").state("dark").state("held");
    anim.on_trigger(eng::Animator::kAny, Comic_Script2::kDarkTrigger, "dark");
    anim.on_end("dark", "held");
    return anim;
}

}  // namespace scenes
