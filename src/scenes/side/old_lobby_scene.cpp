/*
 * Builds the older lobby and one page scene for each of its rooms. The lobby is a main view and
 * eight dialogs on one canvas; Lobby_Script on that canvas gets the button messages and a
 * reference to each view. The dialogs are made active and switched off together at the end. The
 * table of rooms drives both the lobby's buttons and the page scenes, and a room's place in it
 * also picks its scene name.
 */
#include <array>
#include <string>

#include "core/messages.hpp"
#include "core/services.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/old_lobby/lobby_script.hpp"
#include "platform/settings.hpp"
#include "scenes/battle/items.hpp"
#include "scenes/services/services_ui.hpp"
#include "scenes/side/side_parts.hpp"
#include "scenes/side/side_scenes.hpp"
#include "services/social_manager.hpp"
#include "ui/canvas.hpp"
#include "ui/layout.hpp"

namespace scenes {
namespace {

using eng::Vec2;
using side::dialog;
using side::info_text;
using side::ui_text;
using side::worded_button;

namespace tid = text::ui;

constexpr Vec2 kRoomButton{300, 96};
constexpr Vec2 kSmallButton{200, kit::look::kButtonHeight};
constexpr Vec2 kSwitch{120, 56};
constexpr Vec2 kLanguageButton{172, 52};

// Gives an empty string for a missing link; the dialogs below take that as a sign to leave the
// button out. The result is a copy, since the map ends with the call.
std::string link(const char* key) {
    const auto links = core::settings().get_string_map("links");
    const auto it = links.find(key);
    return it == links.end() ? std::string() : it->second;
}

// The six rooms of the older lobby, each its own scene; the sprite stands for what it held.
struct Room {
    // A text id, used both on the lobby's button and as the heading of the room's page.
    int words;
    eng::Message<> handler;
    const char* sprite;
    bool scores = false;  // the room still holds the older score screen's buttons
};
// The order is fixed: place i pairs with Lobby_Script::kPageScenes[i] and decides the button's
// spot in the grid. Only the third room has the score buttons.
const std::array<Room, 6> kRooms{{{tid::kTabFirst + 1, msg::toweapon, "g7"},
                                  {tid::kOldCharacters, msg::tochar, "c_1"},
                                  {tid::kOldStageSelect, msg::toplay, "z1", true},
                                  {tid::kOldMine, msg::tomine, "m_25"},
                                  {tid::kUpgrade, msg::toupgrade, "m_30"},
                                  {tid::kOldArmour, msg::toarmor, "acc_1"}}};

void room_button(eng::Object& parent, const Room& room, eng::Object& to, Vec2 at) {
    ui::Button& b = worded_button(parent, room.words, kit::Style::Blue, room.handler, to, at, kRoomButton);
    // Makes room for the icon. On a 300 wide button the icon's centre is at -98, so it spans -134
    // to -62; the caption is 190 wide around 36 and starts at -59.
    auto& words = kit::caption(b);
    words.object().set_local_position({36, 0});
    words.object().need<ui::Widget>().size = {kRoomButton.x - 110, kRoomButton.y - 20};
    auto& icon = kit::icon(b.object(), room.sprite, {72, 72});
    icon.preserve_aspect = true;
    icon.object().set_local_position({-kRoomButton.x * 0.5f + 52, 0});
}

// The image is itself the button and is returned so that the lobby script can change it. It starts
// as "BTN_ON" whatever the stored option is.
ui::Image& switch_row(eng::Object& view, int words, ui::Handler handler, eng::Object& to, float y) {
    ui::Label& l = ui_text(view, words, kit::look::kTitle, kit::look::text, {240, 50}, {-200, y});
    l.align = ui::HAlign::Left;
    auto& image = kit::icon(view, "BTN_ON", kSwitch);
    image.object().set_local_position({60, y});
    image.object().add<ui::Button>(std::move(handler), 0, to.ref());
    return image;
}

void build_old_lobby(eng::World& world) {
    auto& canvas = side::canvas_with_backdrop(world, "Old Lobby UI", 0.5f);
    add_effect_manager(world, canvas);
    auto& lobby = canvas.add<Lobby_Script>();
    // The addresses must be set before the dialogs are built, because those read them to decide
    // which buttons to make.
    lobby.URL_SOCIAL = link("social");
    lobby.URL_COMMU = link("forum");
    lobby.URL_REVIEW = link("store_android");
    const Vec2 middle = ui::kCanvasSize * 0.5f;

    // The main view: six rooms and the small doors.
    auto& main = side::holder(canvas, "Normal", middle);
    kit::panel(main, {1000, 300}).object().set_local_position({0, -20});
    for (std::size_t i = 0; i < kRooms.size(); ++i) {
        // Two rows of three: room 1 is at {0, 50}, room 3 starts the lower row at {-320, -90}.
        const float x = (float(i % 3) - 1) * 320;
        const float y = i < 3 ? 50.f : -90.f;
        room_button(main, kRooms[i], canvas, {x, y});
    }
    // Each door has its text, look, message and the number sent with it. The Btn_Lobby_ doors
    // share one message, so the number alone tells them apart.
    const struct {
        int words;
        kit::Style style;
        ui::Handler handler;
        int num;
    } doors[] = {{tid::kTabFirst + 8, kit::Style::Green, msg::Btn_Lobby_, Lobby_Script::Option},
                 {tid::kOldServices, kit::Style::Green, msg::Btn_Lobby_, Lobby_Script::Services},
                 {tid::kReview, kit::Style::Orange, msg::Btn_Lobby_, Lobby_Script::Review},
                 {tid::kOldInfo, kit::Style::Grey, msg::toinfor, 0},
                 {tid::kOldExit, kit::Style::Red, msg::Btn_Lobby_, Lobby_Script::Exit}};
    // Subtracting 2 centres exactly five doors, from -448 to 448; another door needs a new middle.
    for (std::size_t i = 0; i < std::size(doors); ++i)
        worded_button(main, doors[i].words, doors[i].style, doors[i].handler, canvas,
                      {(float(i) - 2) * 224, -250}, kSmallButton, doors[i].num);
    lobby.UI_NORMAL = main.ref();

    // Options: the two switches, the language and the cloud.
    auto& option = dialog(canvas, "Option", {860, 600}, tid::kTabFirst + 8);
    lobby.SPRITE_BGM = &switch_row(option, tid::kOptMusic, msg::BTN_BGM, canvas, 180);
    lobby.SPRITE_EFFECT = &switch_row(option, tid::kOptSound, msg::BTN_EFFECT, canvas, 115);
    ui_text(option, tid::kOptLanguage, kit::look::kTitle, kit::look::text, {300, 44}, {0, 55});
    // Rows of five: language 7 stands at {0, -65}. The same number picks the name and goes out
    // with the press, so the names must follow the script's language order. There is space for
    // ten; an eleventh would land on the sixth.
    for (int l = 0; l < Lobby_Script::kLanguages; ++l)
        worded_button(option, tid::kLanguageNameFirst + l, kit::Style::Blue, msg::BTN_LANGUAGE, canvas,
                      {(float(l % 5) - 2) * 160, l < 5 ? -5.f : -65.f}, {150, kLanguageButton.y}, l);
    ui_text(option, tid::kOptCloud, kit::look::kTitle, kit::look::text, {300, 44}, {0, -130});
    // These two send to_s_save and to_s_load, while the confirm dialogs further down send tosave
    // and toload. The pairs are separate messages and must not be swapped.
    worded_button(option, tid::kSave, kit::Style::Green, msg::to_s_save, canvas, {-130, -190}, kSmallButton);
    worded_button(option, tid::kLoad, kit::Style::Blue, msg::to_s_load, canvas, {130, -190}, kSmallButton);
    worded_button(option, tid::kClose, kit::Style::Red, msg::tox, canvas, {0, -260}, kSmallButton);
    lobby.UI_OPTION = option.ref();

    // Game services and the makers' pages; a page without an address has no button, and without
    // either the panel drops their row rather than keep a hole.
    const bool pages = !lobby.URL_SOCIAL.empty() || !lobby.URL_COMMU.empty();
    const float row = pages ? 80.f : 0.f;
    auto& services = dialog(canvas, "Services", {720, 320 + row}, tid::kOldServices);
    services.add<Social_Placeholder>();
    // Everything hangs from the top row, so the close button stays 90 above the lower edge either
    // way. With pages the panel is 400 high, the rows are at 70 and -10 and close is at -110;
    // without them it is 320 high, with 30 and -70.
    const float top = 30 + row / 2;
    worded_button(services, tid::kAchievements, kit::Style::Green, msg::toachieve, canvas, {-150, top});
    worded_button(services, tid::kLeaderboards, kit::Style::Green, msg::toleader, canvas, {150, top});
    // One page alone stands in the middle.
    const bool both = !lobby.URL_SOCIAL.empty() && !lobby.URL_COMMU.empty();
    if (!lobby.URL_SOCIAL.empty())
        worded_button(services, tid::kOldSocial, kit::Style::Blue, msg::tosocial, canvas,
                      {both ? -150.f : 0.f, top - row});
    if (!lobby.URL_COMMU.empty())
        worded_button(services, tid::kForum, kit::Style::Blue, msg::tocommu, canvas,
                      {both ? 150.f : 0.f, top - row});
    worded_button(services, tid::kClose, kit::Style::Red, msg::tox, canvas, {0, top - row - 100},
                  kSmallButton);
    lobby.UI_SERVICES = services.ref();

    auto& review = dialog(canvas, "Review", {720, 380}, tid::kReview);
    info_text(review, text::info::kReviewAsk, kit::look::kTitle, kit::look::text, {620, 110}, {0, 40});
    // Without a store address only the close button is left, and it moves to the middle.
    const bool store = !lobby.URL_REVIEW.empty();
    if (store) worded_button(review, tid::kReview, kit::Style::Green, msg::toreview, canvas, {-140, -110});
    worded_button(review, tid::kClose, kit::Style::Grey, msg::tox, canvas, {store ? 140.f : 0.f, -110});
    lobby.UI_REVIEW = review.ref();

    auto& exit = dialog(canvas, "Exit", {620, 320}, 0);
    info_text(exit, text::info::kExitConfirm, kit::look::kTitle, kit::look::text, {540, 100}, {0, 60});
    worded_button(exit, tid::kQuitGame, kit::Style::Red, msg::toexit, canvas, {-140, -80});
    worded_button(exit, tid::kNo, kit::Style::Grey, msg::tox, canvas, {140, -80});
    lobby.UI_EXIT = exit.ref();

    // Has no button of its own, so it goes away only when code holding UI_Loading hides it.
    auto& loading = dialog(canvas, "Loading", {620, 220}, 0);
    info_text(loading, text::info::kCloudWaiting, kit::look::kTitle, kit::look::text, {540, 100}, {0, 0});
    lobby.UI_Loading = loading.ref();

    auto& save = dialog(canvas, "R_Save", {660, 320}, tid::kSave);
    info_text(save, text::info::kCloudSaveConfirm, kit::look::kTitle, kit::look::text, {580, 100}, {0, 30});
    worded_button(save, tid::kSave, kit::Style::Green, msg::tosave, canvas, {-140, -90});
    worded_button(save, tid::kNo, kit::Style::Grey, msg::tox, canvas, {140, -90});
    lobby.UI_R_SAVE = save.ref();

    auto& load = dialog(canvas, "R_Load", {660, 320}, tid::kLoad);
    info_text(load, text::info::kCloudLoadConfirm, kit::look::kTitle, kit::look::text, {580, 100}, {0, 30});
    worded_button(load, tid::kLoad, kit::Style::Blue, msg::toload, canvas, {-140, -90});
    worded_button(load, tid::kNo, kit::Style::Grey, msg::tox, canvas, {140, -90});
    lobby.UI_R_LOAD = load.ref();

    auto& infor = dialog(canvas, "Infor", {720, 380}, tid::kOldInfo);
    ui_text(infor, tid::kOldAbout, kit::look::kBody, kit::look::text, {620, 160}, {0, 20});
    worded_button(infor, tid::kClose, kit::Style::Grey, msg::tox, canvas, {0, -130}, kSmallButton);
    lobby.UI_INFOR = infor.ref();

    // A new dialog must join this list, or it will cover the main view when the scene opens.
    for (eng::Object* view : {&option, &services, &review, &exit, &loading, &save, &load, &infor})
        view->set_active(false);
    add_lobby_music(canvas);
    // The older lobby asked for the game-services sign-in as it opened.
    canvas.add<Services_Login>();
}

// A room of the older lobby: its name, what it held, and the way back. The stage room still
// keeps the older score screen's two buttons: the leaderboards and the achievements.
void build_page(eng::World& world, const Room& room) {
    auto& canvas = side::canvas_with_backdrop(world, "Old Lobby Page UI");
    add_effect_manager(world, canvas);
    canvas.add<Lobby_Page>();
    auto& view = side::holder(canvas, "Page", ui::kCanvasSize * 0.5f);
    const bool scores = room.scores;
    kit::panel(view, {760, 460});
    ui_text(view, room.words, kit::look::kBig, kit::look::title, {680, 60}, {0, 170});
    // The score room needs space for two more buttons at -100, so its icon is smaller and higher,
    // the text moves up and the back button sits a little lower.
    const float side = scores ? 120.f : 150.f;
    auto& icon = kit::icon(view, room.sprite, {side, side});
    icon.preserve_aspect = true;
    icon.object().set_local_position({0, scores ? 75.f : 50.f});
    ui_text(view, scores ? tid::kOldPageScores : tid::kOldPageEmpty, kit::look::kBody, kit::look::text,
            {660, 80}, {0, scores ? -25.f : -75.f});
    if (scores) {
        // The two buttons below send WORLDSCORE's own messages to the canvas, so the component has
        // to be there. The other rooms do without it.
        canvas.add<WORLDSCORE>();
        worded_button(view, tid::kLeaderboards, kit::Style::Blue, WORLDSCORE::showleaderboard, canvas,
                      {-150, -100});
        worded_button(view, tid::kAchievements, kit::Style::Blue, WORLDSCORE::ShowAchieve, canvas,
                      {150, -100});
    }
    worded_button(view, tid::kBack, kit::Style::Green, msg::tolobby, canvas, {0, scores ? -180.f : -170.f});
    add_lobby_music(canvas);
}

}  // namespace

void add_old_lobby_scenes(eng::World& world) {
    world.add_scene(Lobby_Script::kScene, build_old_lobby);
    // The lambda takes `i` by value, as it may run long after the loop has ended. kRooms outlives
    // the scenes, so build_page can take the room by reference.
    for (std::size_t i = 0; i < kRooms.size(); ++i)
        world.add_scene(Lobby_Script::kPageScenes[i], [i](eng::World& w) { build_page(w, kRooms[i]); });
}

}  // namespace scenes
