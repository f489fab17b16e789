/*
 * Builds the tutorial as a dimmed backdrop and a card holding one page per information text, of
 * which the first starts active. The pages, the counter and the three navigation buttons are
 * handed to a Lobby_Tutorial that stands on its own object outside the overlay. Taps go back to
 * that object as toleft, toright or toend messages. SetUI() runs last, when everything it may need
 * has been assigned.
 */
#include "scenes/lobby/tutorial.hpp"

#include <cmath>
#include <iterator>
#include <string>

#include "core/messages.hpp"
#include "core/text/language_labels.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/tutorial/lobby_tutorial.hpp"
#include "scenes/kit/kit.hpp"
#include "ui/button.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"
#include "ui/layout.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;

constexpr Vec2 kCard{760, 440};
constexpr Vec2 kPicture{150, 150};
constexpr Vec2 kNavButton{180, 60};
// A picture for each page, in the order of the information texts: firing, drops, gold, battles, go.
constexpr const char* kPictures[] = {"tutorial_hand", "gem_icon_1", "gold_icon_1", "tab_hunting", "tab_hero"};

// A page's picture breathes, so the page reads as alive.
class Breathe : public eng::Component {
  public:
    // The scale swings between 0.95 and 1.05, about once every 1.8 seconds (2 pi / 3.5). Unscaled
    // time keeps the pulse independent of the game's time scale.
    void update() override {
        const float s = 1 + 0.05f * std::sin(float(world().time().unscaled_time) * 3.5f);
        object().set_local_scale({s, s});
    }
};

}  // namespace

Lobby_Tutorial& add_tutorial(eng::World& world, eng::Object& overlay) {
    auto& tutorial = world.create("Lobby_Tutorial").add<Lobby_Tutorial>();
    eng::Object& target = tutorial.object();

    auto& dim = world.create("Dimmer", &overlay).add<ui::Image>("ui_dim");
    dim.color = kit::look::ink.with_alpha(kit::look::kDim);
    // The dimmer takes the pointer, so taps beside the card do not fall through to the lobby
    // behind it.
    dim.takes_pointer = true;
    ui::anchor(dim.object(), ui::AnchorX::Stretch, ui::AnchorY::Stretch);
    ui::Image& card = kit::panel(overlay, kCard);
    card.object().set_name("Tutorial");
    ui::anchor(card.object(), ui::AnchorX::Center, ui::AnchorY::Middle);

    ui::Label& title = kit::text(card.object(), "", kit::look::kTitle, kit::look::title, {kCard.x - 60, 44});
    title.object().add<Language_Set_Csv>().CSVNUM = text::ui::kTutorial;
    ui::anchor(title.object(), ui::AnchorX::Center, ui::AnchorY::Top, {0, -24});

    // Both ends are included, hence the + 1: ids 10 to 14 would make five pages.
    const int pages = text::info::kTutorialLast - text::info::kTutorialFirst + 1;
    for (int i = 0; i < pages; ++i) {
        auto& page = world.create("Page_" + std::to_string(i + 1), &card.object());
        // A page starts 76 below the card's top and is 280 high, which leaves 84 of the 440 at the
        // bottom: just the 60 of a navigation button plus its 24 margin. A taller page would run
        // into the buttons.
        page.add<ui::Widget>().size = {kCard.x - 60, 280};
        ui::anchor(page, ui::AnchorX::Center, ui::AnchorY::Top, {0, -76});
        // The index wraps, so a sixth page would show the first picture again instead of reading
        // past the array.
        auto& art = kit::icon(page, kPictures[i % std::size(kPictures)], kPicture);
        art.preserve_aspect = true;
        ui::anchor(art.object(), ui::AnchorX::Center, ui::AnchorY::Top, {0, -10});
        art.object().add<Breathe>();
        ui::Label& say = kit::text(page, "", kit::look::kBody, kit::look::text, {kCard.x - 100, 110});
        say.wrap = true;
        say.object().add<Language_Csv_2_Data>().CSVNUM = text::info::kTutorialFirst + i;
        ui::anchor(say.object(), ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 0});
        page.set_active(i == 0);
        // The pages are pushed in text order, so an index in this list is also the offset from the
        // first text id.
        tutorial.UI_INVEN_TUTORIAL.push_back(page.ref());
    }

    ui::Label& count = kit::text(card.object(), "", kit::look::kBody, kit::look::soft, {200, 40});
    ui::anchor(count.object(), ui::AnchorX::Center, ui::AnchorY::Bottom, {0, 40});
    tutorial.Label_Number = &count;

    // `words` is a language id, not text: the caption starts empty and its Language_Set_Csv
    // component carries the id.
    auto nav = [&](int words, kit::Style style, ui::Handler handler, ui::AnchorX side, float x) {
        ui::Button& b = kit::button(card.object(), "", style, std::move(handler), 0, kNavButton);
        b.target = target.ref();
        kit::caption(b).object().add<Language_Set_Csv>().CSVNUM = words;
        ui::anchor(b.object(), side, ui::AnchorY::Bottom, {x, 24});
        return b.object().ref();
    };
    tutorial.BTN_LEFT = nav(text::ui::kBack, kit::Style::Blue, msg::toleft, ui::AnchorX::Left, 28);
    // Next and Start share one place on the right, so they are alternatives and should not show
    // together.
    tutorial.BTN_RIGHT = nav(text::ui::kNext, kit::Style::Green, msg::toright, ui::AnchorX::Right, -28);
    tutorial.BTN_END = nav(text::ui::kStart, kit::Style::Orange, msg::toend, ui::AnchorX::Right, -28);
    // Closing early is the same as finishing: the tutorial stays in the options panel.
    auto& close = world.create("Close", &card.object()).add<ui::Image>("ui_close");
    close.size = {56, 56};
    ui::anchor(close.object(), ui::AnchorX::Right, ui::AnchorY::Top, {-16, -16});
    close.object().add<ui::Button>(msg::toend, 0, target.ref());
    tutorial.SetUI();
    return tutorial;
}

}  // namespace scenes::lobby
