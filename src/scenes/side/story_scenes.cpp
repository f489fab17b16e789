// The two comics of the older flow: one turned by the player, one that turns by itself.
#include <string>

#include "core/messages.hpp"
#include "core/text/language_labels.hpp"
#include "core/text/text_ids.hpp"
#include "engine/animation.hpp"
#include "engine/world.hpp"
#include "lobby/comic/comic_script.hpp"
#include "lobby/old_lobby/lobby_script.hpp"
#include "scenes/battle/items.hpp"
#include "scenes/lobby/comic_scene.hpp"
#include "scenes/side/side_parts.hpp"
#include "scenes/side/side_scenes.hpp"
#include "ui/canvas.hpp"
#include "ui/layout.hpp"

namespace scenes {
namespace {

using eng::Vec2;
using side::ui_text;
using side::worded_button;
namespace tid = text::ui;

constexpr int kComicPages = 4;
constexpr int kTimedPages = 3;
constexpr float kTimedPageSeconds = 2.5f;
constexpr float kDarkSeconds = 1.0f;
constexpr Vec2 kArrow{150, kit::look::kButtonHeight};
constexpr float kButtonStrip = 96;  // below the turned comic's pages

eng::Object& comic_canvas(eng::World& world, const char* name) {
    auto& canvas = world.create(name);
    canvas.add<ui::Canvas>();
    auto& back = world.create("Backdrop", &canvas).add<ui::Image>("ui_dim");
    back.size = ui::kCanvasSize;
    back.pivot = {0, 0};
    back.color = eng::colors::black;
    add_effect_manager(world, canvas);
    return canvas;
}

// A page over the whole canvas, or above a strip kept free for the page buttons.
eng::Object& comic_page(eng::Object& canvas, int n, float strip = 0) {
    auto& page = canvas.world().create("Page_" + std::to_string(n), &canvas);
    page.set_local_position({0, strip});
    auto& art = page.add<ui::Image>("comic_" + std::to_string(n));
    art.size = {ui::kCanvasSize.x, ui::kCanvasSize.y - strip};
    art.pivot = {0, 0};
    art.preserve_aspect = true;
    return page;
}

// The comic turned by the player, with a page counter; its end goes on to the older lobby.
void build_comic_book(eng::World& world) {
    auto& canvas = comic_canvas(world, "Comic Book UI");
    auto& comic = canvas.add<Comic_Script>();
    comic.NextScene = Lobby_Script::kScene;
    for (int i = 1; i <= kComicPages; ++i) {
        auto& page = comic_page(canvas, i, kButtonStrip);
        page.set_active(i == 1);
        comic.UI_INVEN_TUTORIAL.push_back(page.ref());
    }
    // The first page's state is the scene's: only the way forward, and the count.
    auto& bar = side::holder(canvas, "Bar");
    ui::anchor(bar, ui::AnchorX::Center, ui::AnchorY::Bottom, {0, kButtonStrip / 2});
    auto& count_back = kit::panel(bar, {200, 56}, kit::PanelKind::Inner);
    (void)count_back;
    auto& count = kit::text(bar, "( 1 / " + std::to_string(kComicPages) + " )", kit::look::kTitle,
                            kit::look::text, {190, 50});
    comic.Label_Number = &count;
    comic.BTN_LEFT = worded_button(bar, tid::kBack, kit::Style::Blue, msg::toleft, canvas, {-200, 0}, kArrow)
                         .object()
                         .ref();
    comic.BTN_RIGHT =
        worded_button(bar, tid::kNext, kit::Style::Green, msg::toright, canvas, {200, 0}, kArrow)
            .object()
            .ref();
    comic.BTN_END = worded_button(bar, tid::kStart, kit::Style::Orange, msg::toend, canvas, {200, 0}, kArrow)
                        .object()
                        .ref();
    comic.BTN_LEFT->set_active(false);
    comic.BTN_END->set_active(false);
}

// The short comic that turns by itself: three pages, the fade, then the older lobby. The skip
// stays throughout, so it is not the component's end button (that one hides as pages turn).
void build_comic_timed(eng::World& world) {
    auto& canvas = comic_canvas(world, "Comic Timed UI");
    auto& comic = canvas.add<Comic_Script2>();
    comic.NextScene = Lobby_Script::kScene;
    for (int i = 1; i <= kTimedPages; ++i) {
        auto& page = comic_page(canvas, i);
        page.set_active(i == 1);
        comic.UI_INVEN_TUTORIAL.push_back(page.ref());
        comic.WaitNextTime.push_back(kTimedPageSeconds);
    }
    comic.WaitNextTime.push_back(kDarkSeconds);
    comic.Black_Ani = &comic_black_sheet(canvas);
    ui::Button& skip = worded_button(canvas, tid::kSkip, kit::Style::Orange, msg::toend, canvas, {0, 0},
                                     {170, kit::look::kButtonHeight});
    ui::anchor(skip.object(), ui::AnchorX::Right, ui::AnchorY::Top, {-24, -24});
}

}  // namespace

void add_story_side_scenes(eng::World& world) {
    world.add_scene(kComicBookScene, build_comic_book);
    world.add_scene(kComicTimedScene, build_comic_timed);
}

}  // namespace scenes
