/*
 * Sets up the game-services client, the music and the sounds on the managers' object, and a canvas
 * with the services' dialogs that is kept across scenes. SocialManager opens the dialogs through
 * its Screens pointer, and the dialogs report back through SocialManager::instance. Their buttons
 * send messages to the canvas object, where Services_Screens handles them. The dialogs are built
 * one frame after that component starts, and its references are empty until then, so nothing may
 * be opened earlier. The small scenes at the end wait two frames for this reason and then open one
 * screen each.
 */
#include "scenes/services/services_ui.hpp"

#include <ctime>
#include <deque>
#include <string>

#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/services/promo_scenes.hpp"
#include "services/bgm_manager.hpp"
#include "services/etc_manager.hpp"
#include "services/social_manager.hpp"
#include "ui/canvas.hpp"
#include "ui/tween.hpp"

namespace scenes {
namespace {

using eng::Vec2;
using ui::AnchorX;
using ui::AnchorY;

// Private to these dialogs. The number is the board for Board_Tab and the row for Saved_Pick; the
// two sign-in messages carry 0, which their handlers ignore.
inline constexpr eng::Message<int> SignIn_Ok{"SignIn_Ok"};
inline constexpr eng::Message<int> SignIn_Out{"SignIn_Out"};
inline constexpr eng::Message<int> Board_Tab{"Board_Tab"};
inline constexpr eng::Message<int> Saved_Pick{"Saved_Pick"};

// Above every scene's own canvases, so the dialogs cover whatever screen asked for them.
constexpr int kCanvasOrder = 900;
constexpr Vec2 kSignInSize{680, 420};
constexpr Vec2 kBoardSize{900, 620};
constexpr Vec2 kAchievementSize{860, 620};
constexpr Vec2 kSavedSize{720, 480};
constexpr Vec2 kRowSize{800, 64};
constexpr Vec2 kNoticeSize{560, 96};
constexpr float kNoticeSeconds = 3.5f;
constexpr int kShownRows = 50;  // the leaderboard shows this many players
const eng::Color kYouRow = eng::Color::hex(0x2f6f4a);

const char* const kLobbyTune = "bgm_lobby";
// The list goes into InGameBgm::BGM_GAME in this order. The first two places hold the same track
// on purpose of position: dropping one would move every track after it.
const char* const kBattleTunes[] = {"bgm_hunting", "bgm_hunting", "bgm_raid", "bgm_defense", "bgm_event"};

// Needs DataTableManager::Instance and its loaded tables, so it must not be called while the
// managers are still being set up.
std::string words(int id) { return DataTableManager::Instance->GetLanguageData(id); }

// Uses the device's local time zone: 0 seconds reads "1970-01-01 00:00" where the zone is UTC. The
// result is 16 characters for four-digit years, well within the buffer.
std::string date_text(std::int64_t seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

// Empties a list before it is filled again; otherwise each opening would add its rows below the
// earlier ones.
void clear_children(eng::Object& o) {
    for (eng::Object* c : o.children()) c->destroy();
}

// The name typed into the sign-in dialog: letters as they come, backspace, enter to confirm.
class NameField : public eng::Component {
  public:
    // Must be set before the first update() or redraw(), which use it without a check. on_enter,
    // in contrast, may stay empty.
    eng::Ref<ui::Label> label;
    // `value` holds the text as typed, not the cleaned form, and never includes the caret. `hint`
    // is shown only while `value` is empty.
    std::string value, hint;
    std::function<void()> on_enter;

    void update() override {
        auto& input = world().service<eng::Input>();
        bool changed = false;
        for (const eng::InputEvent& e : input.events()) {
            if (e.kind == eng::InputEvent::Text) {
                // A UTF-8 character takes at most four bytes, so this bound never cuts off a name
                // of kMaxNameLength characters. It is looser for plain letters, which take one
                // byte each: four times as many pass here, and Sign_In_As gives the final answer
                // in confirm(). The cleaned text is only measured; the raw text is what gets
                // appended.
                if (SocialManager::Clean_Name(value + e.text).size() <= 4 * SocialManager::kMaxNameLength)
                    value += e.text;
                changed = true;
            } else if (e.kind == eng::InputEvent::KeyDown && e.key == eng::Key::Backspace && !value.empty()) {
                // Drops the last whole character, however many bytes it takes.
                std::size_t cut = value.size() - 1;
                while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
                // For "aé", bytes 61 C3 A9, `cut` starts at 2, steps back over the continuation
                // byte A9 and stops at 1, so "a" remains. Removing a single byte would leave a
                // broken character.
                value.erase(cut);
                changed = true;
            } else if (e.kind == eng::InputEvent::KeyDown && e.key == eng::Key::Enter && on_enter) {
                on_enter();
            }
        }
        // Doubling the time gives half-second phases: 0.7 s becomes 1 and hides the caret, 1.2 s
        // becomes 2 and shows it. Unscaled time keeps the blink even when the game's time is
        // slowed or stopped.
        const bool caret = int(world().time().unscaled_time * 2) % 2 == 0;
        if (changed || caret != caret_) redraw(caret);
    }
    // With the caret off a space takes the bar's place, so the line keeps its number of
    // characters. The hint is drawn without a caret.
    void redraw(bool caret) {
        caret_ = caret;
        if (value.empty()) {
            label->text = hint;
            label->color = kit::look::soft;
        } else {
            label->text = value + (caret ? "|" : " ");
            label->color = kit::look::text;
        }
    }

  private:
    // The phase drawn last; update() compares against it so that the label is rewritten only on a
    // change.
    bool caret_ = false;
};

// Implements the screens SocialManager asks for. The references below are filled by the build_
// functions, and the Open_ methods use them unchecked. The dialogs themselves are kept and reused,
// with their contents refreshed at each opening.
class Services_Screens : public SocialScreens {
  public:
    eng::Ref<kit::Popup> sign_in, board, achievements, saved;
    eng::Ref<NameField> name;
    eng::Ref<ui::Label> sign_in_note, board_empty, saved_empty;
    eng::Ref<kit::TabRow> board_tabs;
    eng::Ref<ui::ScrollList> board_list, saved_list;
    eng::Ref<eng::Object> achievement_rows, notice, sign_out;
    eng::Ref<ui::Label> notice_name;
    // Entry i belongs to the row whose button sends Saved_Pick with i, so this list and the rows
    // must be rebuilt together.
    std::vector<std::string> saved_names;
    bool picked_ = false;  // the saved-games list closed by a pick, not cancelled

    void start() override { start_routine("Build", build_later()); }

    Services_Screens() {
        on(SignIn_Ok, [this](int) { confirm(); });
        on(SignIn_Out, [this](int) {
            SocialManager::instance->Sign_Out();
            click();
            sign_in->close();
        });
        on(Board_Tab, [this](int b) { show_board(b); });
        on(Saved_Pick, [this](int i) {
            // A number outside the current list is dropped before it can index saved_names.
            if (i < 0 || i >= int(saved_names.size())) return;
            // Set before close(), because the dialog's on_close reads it and would otherwise
            // report a cancel for a game that was just picked.
            picked_ = true;
            SocialManager::instance->Pick_Saved_Game(saved_names[std::size_t(i)]);
            saved->close();
        });
    }

    // Starts from the current name when signed in and from an empty field otherwise. The note is
    // reset each time because confirm() may have left it showing the name rule in red.
    void Open_SignIn() override {
        name->value = SocialManager::instance->Signed_In() ? SocialManager::instance->CheckPlayer_Name() : "";
        // update() redraws only for typing or a caret change, so a value set from outside needs
        // this call to appear at once.
        name->redraw(false);
        sign_in_note->text = words(text::ui::kSignInInfo);
        sign_in_note->color = kit::look::soft;
        sign_out->set_active(SocialManager::instance->Signed_In());
        sign_in->open();
    }

    void Open_Leaderboard(int b) override {
        board->open();
        // A negative board means no particular one and falls back to the first: -1 opens board 0.
        board_tabs->select(b < 0 ? 0 : b);
        // Filled here directly, so the rows do not depend on whether select() also sends
        // Board_Tab.
        show_board(b < 0 ? 0 : b);
    }

    void Open_Achievements() override {
        auto& social = *SocialManager::instance;
        for (int a = 0; a < SocialManager::kAchievements; ++a) {
            // Rows are found by position, so achievement_rows may hold nothing but the rows
            // build_achievements made, in achievement order. "Icon" and "When" below are the names
            // given there and must stay the same in both places.
            eng::Object& row = *achievement_rows->children()[std::size_t(a)];
            const bool done = social.Unlocked(a);
            row.need<ui::Image>().color = done ? kYouRow : eng::colors::white;
            row.need("Icon").need<ui::Image>().sprite = done ? "star_full" : "ui_lock";
            row.need("When").need<ui::Label>().text =
                done ? words(text::ui::kUnlocked) + " " + date_text(social.Unlocked_At(a))
                     : words(text::ui::kLocked);
        }
        achievements->open();
    }

    // Lists at most max_count saved games and waits for a pick. The answer goes back as
    // Pick_Saved_Game or, if the dialog closes without one, as Cancel_Saved_Games.
    void Open_Saved_Games(int max_count, const std::string& title) override {
        // Without this reset an earlier pick would keep the next cancel from being reported.
        picked_ = false;
        saved->title->text = title;
        clear_children(saved_list->content());
        saved_names.clear();
        auto shots = SocialManager::instance->Snapshots();
        // With a limit of 5 and eight snapshots, the first five in Snapshots() order stay. A
        // negative limit becomes 0; cast straight to size_t it would be a huge number.
        if (int(shots.size()) > max_count) shots.resize(std::size_t(std::max(0, max_count)));
        for (std::size_t i = 0; i < shots.size(); ++i) {
            saved_names.push_back(shots[i].name);
            kit::ListRow r =
                kit::list_row(saved_list->content(), shots[i].description + "  (" + shots[i].name + ")",
                              date_text(shots[i].modified), {620, 64});
            // The whole row is the button, and it carries its index into saved_names.
            r.back.object().add<ui::Button>(Saved_Pick, int(i), object().ref());
        }
        // Tested after the cut, so a limit of 0 also shows the empty note.
        saved_empty->object().set_active(shots.empty());
        saved->open();
    }

    // Only one notice routine runs at a time. Numbers that arrive while a notice is up wait in the
    // queue, and the running routine takes them in turn.
    void Notice_Unlock(int a) override {
        queue_.push_back(a);
        if (!routine_running("Notice")) start_routine("Notice", show_notices());
    }

    void click() {
        // "effectoff" is a switch for silence: 0 means the sounds play.
        if (core::prefs().get_int("effectoff") == 0) world().service<eng::Audio>().play("click");
    }

  private:
    // The screens' words come from the text tables, which the managers load when they start.
    eng::Routine build_later();

    // Reached from both the button and the Enter key. A refused name leaves the dialog open with
    // the typed text intact and the rule in red, so the player can correct it.
    void confirm() {
        click();
        if (!SocialManager::instance->Sign_In_As(name->value)) {
            sign_in_note->text = words(text::ui::kNameRule);
            sign_in_note->color = eng::Color::hex(0xff6b5e);
            return;
        }
        sign_in->close();
    }

    // Rebuilds the list for board b, which must be a valid board number; the fallback for negative
    // values is in Open_Leaderboard.
    void show_board(int b) {
        clear_children(board_list->content());
        const auto entries = SocialManager::instance->Board(b);
        // Ranks come from the position in Board(b): entry 0 is shown as "1." and the last row
        // shown is 50. The player's own entry gets no row if it lies beyond that.
        for (std::size_t i = 0; i < entries.size() && int(i) < kShownRows; ++i) {
            const auto& e = entries[i];
            const std::string who = fmt::format("{}.  {}{}", i + 1, e.player,
                                                e.you ? " (" + words(text::ui::kYou) + ")" : std::string());
            kit::ListRow r = kit::list_row(board_list->content(), who, kit::amount_text(e.score), kRowSize);
            r.right.color = kit::look::gold;
            if (e.you) r.back.color = kYouRow;
        }
        // A list scrolled down on one board would otherwise open partway down the next.
        board_list->set_offset({0, 0});
        board_empty->object().set_active(entries.empty());
    }

    // Shows the queued achievements one by one, each for 3.5 real seconds plus its closing
    // animation. The queue is checked again after each, so late arrivals need no second routine.
    eng::Routine show_notices() {
        while (!queue_.empty()) {
            const int a = queue_.front();
            queue_.pop_front();
            notice_name->text = words(text::ui::kAchievementNameFirst + a);
            notice->set_active(true);
            // The notice is made active first, since an inactive one would not be seen animating.
            ui::pop_in(*notice);
            if (core::prefs().get_int("effectoff") == 0) world().service<eng::Audio>().play("levelup");
            co_await eng::RealSeconds(kNoticeSeconds);
            bool gone = false;
            ui::pop_out(*notice, [&gone] { gone = true; });
            auto out = [&gone] { return gone; };
            // Waits for the closing animation's callback, which writes to `gone` by reference.
            // Going on earlier would end that variable's life before the callback ran, and would
            // hide the notice halfway through.
            co_await eng::Until(out);
            notice->set_active(false);
        }
    }

    // Achievement numbers waiting to be shown, oldest first.
    std::deque<int> queue_;
};

void build_sign_in(eng::Object& canvas, Services_Screens& s) {
    kit::Popup& p = kit::popup(canvas, words(text::ui::kSignIn), kSignInSize);
    p.object().set_name("Sign In");
    eng::Object& body = p.body();
    ui::Label& note = kit::text(body, "", kit::look::kBody, kit::look::soft, {600, 80});
    note.wrap = true;
    ui::anchor(note.object(), AnchorX::Center, AnchorY::Top, {0, -10});
    s.sign_in_note = &note;
    ui::Image& field = kit::panel(body, {520, 72}, kit::PanelKind::Inner);
    field.object().set_name("Name Field");
    ui::anchor(field.object(), AnchorX::Center, AnchorY::Middle, {0, 10});
    ui::Label& typed = kit::text(field.object(), "", kit::look::kTitle, kit::look::text, {480, 60});
    auto& nf = field.object().add<NameField>();
    // Set straight after add(), before any update() can reach the field.
    nf.label = &typed;
    nf.hint = words(text::ui::kSignInHint);
    // Enter sends the same message as the green button, so both go through confirm().
    nf.on_enter = [&s] { s.object().send(SignIn_Ok, 0); };
    s.name = &nf;
    eng::Object& buttons = kit::row(body, 24);
    buttons.set_name("Buttons");
    ui::anchor(buttons, AnchorX::Center, AnchorY::Bottom, {0, 6});
    ui::Button& out =
        kit::button(buttons, words(text::ui::kSignOut), kit::Style::Red, SignIn_Out, 0, {220, 64});
    out.target = s.object().ref();
    // Kept so that Open_SignIn can hide the button while nobody is signed in.
    s.sign_out = out.object();
    ui::Button& ok =
        kit::button(buttons, words(text::ui::kSignIn), kit::Style::Green, SignIn_Ok, 0, {220, 64});
    ok.target = s.object().ref();
    s.sign_in = &p;
}

void build_board(eng::Object& canvas, Services_Screens& s) {
    kit::Popup& p = kit::popup(canvas, words(text::ui::kLeaderboards), kBoardSize);
    p.object().set_name("Leaderboards");
    std::vector<std::string> tabs;
    // The position of a tab is its board number, and the names must lie one after another in the
    // text table from kBoardNameFirst on.
    for (int b = 0; b < SocialManager::kBoards; ++b) tabs.push_back(words(text::ui::kBoardNameFirst + b));
    kit::TabRow& row = kit::tab_row(p.body(), tabs, Board_Tab, s.object().ref(), 0, {136, 56});
    ui::anchor(row.object(), AnchorX::Center, AnchorY::Top);
    s.board_tabs = &row;
    ui::ScrollList& list = kit::scroll_list(p.body(), {kRowSize.x + 40, 430}, 8);
    ui::anchor(list.object(), AnchorX::Center, AnchorY::Bottom);
    s.board_list = &list;
    // Belongs to the list object, not to its content: show_board destroys everything in the
    // content and would take the note along.
    ui::Label& empty =
        kit::text(list.object(), words(text::ui::kNoScores), kit::look::kBody, kit::look::soft, {700, 60});
    s.board_empty = &empty;
    s.board = &p;
}

void build_achievements(eng::Object& canvas, Services_Screens& s) {
    kit::Popup& p = kit::popup(canvas, words(text::ui::kAchievements), kAchievementSize);
    p.object().set_name("Achievements");
    eng::Object& rows = kit::column(p.body(), 8);
    ui::anchor(rows, AnchorX::Center, AnchorY::Top, {0, -4});
    // One row per achievement, made in number order because Open_Achievements finds them by index.
    // Name and info are fixed here; icon, date and row colour are set at each opening.
    for (int a = 0; a < SocialManager::kAchievements; ++a) {
        ui::Image& back = kit::panel(rows, {780, 76}, kit::PanelKind::Inner);
        back.object().set_name("Achievement " + std::to_string(a));
        ui::Image& icon = kit::icon(back.object(), "ui_lock", {56, 56});
        icon.object().set_name("Icon");
        ui::anchor(icon.object(), AnchorX::Left, AnchorY::Middle, {16, 0});
        ui::Label& name = kit::text(back.object(), words(text::ui::kAchievementNameFirst + a),
                                    kit::look::kTitle - 4, kit::look::title, {420, 36});
        name.align = ui::HAlign::Left;
        ui::anchor(name.object(), AnchorX::Left, AnchorY::Top, {88, -6});
        ui::Label& info = kit::text(back.object(), words(text::ui::kAchievementInfoFirst + a),
                                    kit::look::kSmall, kit::look::soft, {420, 28});
        info.align = ui::HAlign::Left;
        ui::anchor(info.object(), AnchorX::Left, AnchorY::Bottom, {88, 8});
        ui::Label& when = kit::text(back.object(), "", kit::look::kSmall, kit::look::gold, {260, 30});
        when.object().set_name("When");
        when.align = ui::HAlign::Right;
        ui::anchor(when.object(), AnchorX::Right, AnchorY::Middle, {-20, 0});
    }
    s.achievement_rows = rows;
    s.achievements = &p;
}

void build_saved(eng::Object& canvas, Services_Screens& s) {
    kit::Popup& p = kit::popup(canvas, words(text::ui::kSavedGames), kSavedSize);
    p.object().set_name("Saved Games");
    ui::ScrollList& list = kit::scroll_list(p.body(), {660, 340}, 8);
    ui::anchor(list.object(), AnchorX::Center, AnchorY::Middle);
    s.saved_list = &list;
    // Kept outside the list's content, like the leaderboard's note, so that clearing the rows
    // leaves it alone.
    ui::Label& empty = kit::text(list.object(), words(text::ui::kNoSavedGames), kit::look::kBody,
                                 kit::look::soft, {600, 60});
    s.saved_empty = &empty;
    // Turns closing without a choice into a cancel, so the request made to Open_Saved_Games still
    // gets an answer.
    p.on_close = [&s] {
        if (!s.picked_) SocialManager::instance->Cancel_Saved_Games();
    };
    s.saved = &p;
}

// A plain panel instead of a popup, hidden until show_notices brings it up and fills in the name.
void build_notice(eng::Object& canvas, Services_Screens& s) {
    ui::Image& back = kit::panel(canvas, kNoticeSize, kit::PanelKind::Header);
    back.object().set_name("Unlock Notice");
    ui::anchor(back.object(), AnchorX::Center, AnchorY::Top, {0, -24});
    ui::Image& star = kit::icon(back.object(), "star_full", {64, 64});
    ui::anchor(star.object(), AnchorX::Left, AnchorY::Middle, {18, 0});
    ui::Label& head = kit::text(back.object(), words(text::ui::kAchievementUnlocked), kit::look::kSmall,
                                kit::look::gold, {440, 30});
    head.align = ui::HAlign::Left;
    ui::anchor(head.object(), AnchorX::Left, AnchorY::Top, {100, -10});
    ui::Label& name = kit::text(back.object(), "", kit::look::kTitle, kit::look::text, {440, 44});
    name.align = ui::HAlign::Left;
    ui::anchor(name.object(), AnchorX::Left, AnchorY::Bottom, {100, 10});
    s.notice = back.object();
    s.notice_name = &name;
    back.object().set_active(false);
}

eng::Routine Services_Screens::build_later() {
    // One frame lets the managers start and load the text tables that words() reads.
    co_await eng::NextFrame();
    build_sign_in(object(), *this);
    build_board(object(), *this);
    build_achievements(object(), *this);
    build_saved(object(), *this);
    build_notice(object(), *this);
}

}  // namespace

// Call once, on the managers' object. The components are wired to each other by plain pointers, so
// they must live equally long.
void add_lasting_services(eng::Object& managers) {
    eng::World& world = managers.world();
    auto& social = managers.add<SocialManager>();
    auto& music = managers.add<eng::AudioSource>();
    music.clip = kLobbyTune;
    music.loop = true;
    music.group = eng::SoundGroup::Music;
    managers.add<BGM_MANAGER>().thisaudio = &music;
    auto& effects = managers.add<EffectManager>();
    effects.AudioSound_ = {"click", "reward"};
    effects.SFX_Button_Click = {"click"};
    effects.SFX_Success = {"reward"};
    auto& links = managers.add<Etc_Manager>();
    const auto link = core::settings().get_string_map("links");
    // A link missing from the settings becomes an empty address instead of an error.
    auto address = [&link](const char* key) {
        const auto it = link.find(key);
        return it == link.end() ? std::string() : it->second;
    };
    links.URL_STORE_ANDROID = address("store_android");
    links.URL_STORE_IOS = address("store_ios");
    links.URL_SOCIAL = address("social");
    links.URL_MOREGAMES = address("more_games");
    links.URL_COMMU = address("forum");

    auto& canvas = world.create("Services UI");
    canvas.add<ui::Canvas>().order = kCanvasOrder;
    auto& screens = canvas.add<Services_Screens>();
    // SocialManager keeps a plain pointer to the screens. The canvas is therefore kept across
    // scenes below; if it went with its scene, the pointer would be left dangling.
    social.Screens = &screens;
    world.keep_across_scenes(canvas);
}

// The source gets no clip here; InGameBgm receives both the source and the track list. BGM_SET
// marks the scene as battle, as add_lobby_music marks the lobby.
eng::Object& add_battle_music(eng::Object& parent) {
    eng::World& world = parent.world();
    auto& o = world.create("Battle Music", &parent);
    o.add<BGM_SET>().STATE_BGM_ = BGM_SET::TOGAME;
    auto& source = o.add<eng::AudioSource>();
    source.loop = true;
    source.group = eng::SoundGroup::Music;
    auto& bgm = o.add<InGameBgm>();
    bgm.thisaudio = &source;
    bgm.BGM_GAME.assign(std::begin(kBattleTunes), std::end(kBattleTunes));
    return o;
}

void add_lobby_music(eng::Object& parent) {
    parent.world().create("Music State", &parent).add<BGM_SET>().STATE_BGM_ = BGM_SET::TOLOBBY;
}

namespace {

// Opens one of the screens once they are built, over a plain backdrop: the screens' own scenes.
class Open_Screen : public eng::Component {
  public:
    std::function<void(SocialManager&)> open;
    void start() override { start_routine("Open", later()); }

  private:
    eng::Routine later() {
        co_await eng::NextFrame();
        // The dialogs are built after one frame. Waiting a second one means they exist whichever
        // of the two routines resumes first.
        co_await eng::NextFrame();
        open(*SocialManager::instance);
    }
};

// Needs add_lasting_services to have run, since Open_Screen uses SocialManager::instance and the
// screens behind it.
void screen_scene(eng::World& world, std::function<void(SocialManager&)> open) {
    auto& canvas = world.create("Backdrop UI");
    canvas.add<ui::Canvas>();
    auto& dim = world.create("Backdrop", &canvas).add<ui::Image>("ui_dim");
    dim.color = eng::Color::hex(0x1b2542);
    ui::anchor(dim.object(), AnchorX::Stretch, AnchorY::Stretch);
    canvas.add<Open_Screen>().open = std::move(open);
}

}  // namespace

void add_services_scenes(eng::World& world) {
    add_promo_scenes(world);
    // Sign-in goes through the manager's own SignIn(); the scenes below call the screens directly.
    world.add_scene(kSignInScene,
                    [](eng::World& w) { screen_scene(w, [](SocialManager& s) { s.SignIn(); }); });
    world.add_scene(kLeaderboardScene, [](eng::World& w) {
        screen_scene(
            w, [](SocialManager& s) { s.Screens->Open_Leaderboard(SocialManager::kBoardHuntingStage); });
    });
    world.add_scene(kAchievementScene, [](eng::World& w) {
        screen_scene(w, [](SocialManager& s) { s.Screens->Open_Achievements(); });
    });
    world.add_scene(kSavedGamesScene, [](eng::World& w) {
        screen_scene(w,
                     [](SocialManager& s) { s.Screens->Open_Saved_Games(5, words(text::ui::kSavedGames)); });
    });
    // Two notices in a row show the queue at work: 5 waits until 1 has gone. Only the notices are
    // asked for here, no achievement is marked as unlocked.
    world.add_scene(kUnlockScene, [](eng::World& w) {
        screen_scene(w, [](SocialManager& s) {
            s.Screens->Notice_Unlock(1);
            s.Screens->Notice_Unlock(5);
        });
    });
}

}  // namespace scenes
