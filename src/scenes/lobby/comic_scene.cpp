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
#include "ui/tween.hpp"

namespace scenes {
namespace {

using eng::Vec2;

constexpr int kPages = 4;
constexpr float kPageSeconds = 5.5f;  // long enough to read a page's bubbles
constexpr float kDarkSeconds = 1.0f;  // the fade to black, and the wait after it
constexpr float kPageFade = 0.35f;
constexpr Vec2 kSkipSize{170, 60};

// Each page fades in as it is shown.
class PageFade : public eng::Component {
  public:
    void on_enable() override {
        auto& w = object().need<ui::Widget>();
        w.color.a = 0;
        ui::tween_alpha(object(), 1, kPageFade);
    }
};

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
