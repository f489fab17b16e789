// Button-message widgets, the star row, price dimming, timed sequences and the result popups'
// open-and-close behaviour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.hpp"
#include "core/rules/support.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/gates/unlock_lv_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "lobby/widgets/displays.hpp"
#include "progression/popups/result_popups.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

// Builds lobby widgets and popups in a test world, feeds them messages or direct calls, steps
// frames by hand, and reads the labels, sprites, active flags and callback counters they leave.
// Time passes only by the seconds given to frame(), so each timer check rests on the sizes and
// counts of its steps. The popup tests share one piece of state, the screen's UI_ACTIVE: an open
// lobby popup clears it, and the last one to close sets it again.
constexpr double kFrame = 1.0 / 60;
inline constexpr eng::Message<int> Pick{"Pick"};

// Records every "Pick" it receives, with the object that got it.
struct Ear : eng::Component {
    std::vector<std::string>* heard;
    explicit Ear(std::vector<std::string>* h) : heard(h) {
        on(Pick, [this](int n) { heard->push_back(object().name() + ":" + std::to_string(n)); });
    }
};

TEST(ButtonMessages, SendsByNameToTargetAndActiveChildrenAndStopsWhenLocked) {
    eng::World w;
    std::vector<std::string> heard;
    auto& screen = w.create("screen");
    screen.add<Ear>(&heard);
    auto& on_child = w.create("on", &screen);
    on_child.add<Ear>(&heard);
    auto& off_child = w.create("off", &screen);
    off_child.add<Ear>(&heard);
    // An inactive child is skipped even with includeChildren on, so "off" is missing from the
    // expected list, while "deep", two levels below the target, is in it.
    off_child.set_active(false);
    auto& grandchild = w.create("deep", &on_child);
    grandchild.add<Ear>(&heard);

    auto& button = w.create("button");
    auto& b = button.add<BTN_MSG_INT>();
    b.functionName = "Pick";
    b.target = screen.ref();
    b.includeChildren = true;
    w.frame(kFrame);

    button.send(msg::SetNum, 7);
    b.on_click();
    EXPECT_EQ(heard, (std::vector<std::string>{"screen:7", "on:7", "deep:7"}));

    // A press does not send for a click trigger; a lock outlasts later numbers.
    heard.clear();
    b.on_press(true);
    button.send(msg::LockThis);
    // The number is still stored while the button is locked, so num becomes 9, but the click that
    // follows sends nothing.
    button.send(msg::SetNum, 9);
    EXPECT_EQ(b.num, 9);
    b.on_click();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(b.bound_enabled());
}

TEST(ButtonMessages, EmptyNameIsInertAndSelectionByTouchIsNoHover) {
    eng::World w;
    std::vector<std::string> heard;
    auto& o = w.create("self");
    o.add<Ear>(&heard);
    auto& inert = o.add<UIButtonMessageInt>();
    w.frame(kFrame);
    // With no function name the click leaves target empty; compare b below, which takes its own
    // object as target when it sends.
    inert.on_click();
    EXPECT_FALSE(inert.target);

    auto& out = w.create("out");
    out.add<Ear>(&heard);
    auto& b = out.add<BtnMsg>();
    b.functionName = "Pick";
    b.trigger = BtnTrigger::OnMouseOver;
    out.send(msg::GetNumb_, 3);
    b.on_select(true);  // a touch or mouse selection
    EXPECT_TRUE(heard.empty());
    b.trigger = BtnTrigger::OnMouseOut;
    b.on_select(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"out:3"}));
    EXPECT_EQ(b.target, &out);  // its own object, kept from the first send
}

TEST(StarRow, GradesFillThenOverlayTheSecondStar) {
    eng::World w;
    auto& o = w.create("stars");
    auto& row = o.add<Set_Star_Grade>();
    for (int i = 0; i < 5; ++i) row.Sprite_Star.push_back(&w.create("s", &o).add<ui::Image>());
    // Draws the row as text: '.' for an empty star, '*' for a full one, '#' for any other sprite,
    // here the second star laid over the first.
    const auto shown = [&] {
        std::string s;
        for (auto& star : row.Sprite_Star)
            s += star->sprite == "star_empty" ? '.' : star->sprite == "star_full" ? '*' : '#';
        return s;
    };
    // Up to 5 the grade counts full stars; above that, grade minus 5 of them are overlaid from the
    // left, so 6 gives one '#' and four '*'. Grades outside 0 to 10 act like the nearest end: -2
    // as 0, 11 as 10.
    const std::pair<int, const char*> cases[] = {{-2, "....."}, {0, "....."},  {3, "***.."}, {5, "*****"},
                                                 {6, "#****"},  {10, "#####"}, {11, "#####"}};
    for (auto [grade, want] : cases) {
        o.send(msg::SetStar, grade);
        EXPECT_EQ(shown(), want) << grade;
    }
}

TEST(PriceButton, OpaqueAtTheExactPriceDimmedBelow) {
    eng::World w;
    auto& o = w.create("price");
    auto& sprite = o.add<ui::Image>();
    auto& price = o.add<Btn_Alpha_Gold>();
    price.TSA = Btn_Alpha_Gold::Type_State_ALPHA::STONE;  // reads nothing: compares with Value_Now
    price.Sprite_Btn = &sprite;
    price.Value_Need = 40;
    price.Value_Now = 40;
    w.frame(kFrame);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
    price.Value_Now = 39;
    price.CheckBtn();
    EXPECT_FLOAT_EQ(sprite.color.a, Btn_Alpha_Gold::kDimmed);
}

TEST(TimedSequence, ShowsOneAtATimeAndStartsOverWhenShownAgain) {
    eng::World w;
    auto& o = w.create("intro");
    o.set_active(false);  // filled first, as a scene builds it
    auto& a = w.create("a");
    auto& b = w.create("b");
    auto& c = w.create("c");
    auto& seq = o.add<UI_WaitActive3>();
    seq.UI_FIRST = &a;
    seq.UI_SEC = &b;
    seq.UI_THIRD = &c;
    // With these waits "a" is due at about 0.1 s, "b" at 1.1 s and "c" at 2.1 s. The first loop
    // stops near 1.2 s, so "b" is on; after the restart 0.6 s gives "a", and 3.6 s lies past the
    // end of the third step too.
    seq.WaitTime_Start = 0.1f;
    seq.WaitTime = seq.WaitTime_End = seq.WaitTime_Last = 1;
    seq.End_Noting = true;
    o.set_active(true);
    const auto on = [&] {
        return std::string(a.active_self() ? "a" : "") + (b.active_self() ? "b" : "") +
               (c.active_self() ? "c" : "");
    };
    // The three objects start out active, so the empty result shows that the sequence hides them
    // when it begins.
    w.frame(kFrame);
    EXPECT_EQ(on(), "");
    for (int i = 0; i < 12; ++i) w.frame(0.1);
    EXPECT_EQ(on(), "b");
    // Off in the middle, then on again: all three hidden, from the first step.
    o.set_active(false);
    o.set_active(true);
    w.frame(kFrame);
    EXPECT_EQ(on(), "");
    for (int i = 0; i < 6; ++i) w.frame(0.1);
    EXPECT_EQ(on(), "a");
    for (int i = 0; i < 30; ++i) w.frame(0.1);
    EXPECT_EQ(on(), "c");  // End_Noting leaves the third one shown
}

class Popups : public ::testing::Test {
  protected:
    eng::World w;
    GameScript_UI* screen = nullptr;
    void SetUp() override {
        auto& s = w.create("screen").add<GameScript_UI>();
        s.set_enabled(false);  // only its flag is wanted
        screen = &s;
    }
    // Runs one frame after the fields are filled, so the popup has started and holds the screen
    // when the caller gets it. Callers set on_close afterwards, which is early enough because the
    // waits used are far longer than a frame.
    Result_Popup& open(double seconds, bool back_key) {
        auto& p = w.create("popup").add<Result_Popup>();
        p.Wait_Time = seconds;
        p.Back_Key = back_key;
        w.frame(kFrame);
        return p;
    }
    // A full press: the key is down for one frame and up for the next, so a second call counts as
    // a new press.
    void back() {
        w.service<eng::Input>().key_down(eng::Key::Back);
        w.frame(kFrame);
        w.service<eng::Input>().key_up(eng::Key::Back);
        w.frame(kFrame);
    }
};

TEST_F(Popups, TheLobbyStaysHeldUntilTheLastPopupCloses) {
    int closed = 0;
    auto& first = open(6, true);
    first.on_close = [&] { ++closed; };
    EXPECT_FALSE(screen->UI_ACTIVE);
    auto& second = open(20, true);
    // Adding 10 here and 1 above lets the total tell which popup closed: 10 means only the second,
    // 11 means both, once each.
    second.on_close = [&] { closed += 10; };
    // One press closes the newest only.
    back();
    EXPECT_EQ(closed, 10);
    EXPECT_FALSE(screen->UI_ACTIVE);
    EXPECT_EQ(Result_Popup::open_popups().size(), 1u);
    // The message closes the popup within send(): the count and the flag are checked with no frame
    // in between.
    first.object().send(Result_Popup::DesThis_msg);
    EXPECT_EQ(closed, 11);
    EXPECT_TRUE(screen->UI_ACTIVE);
}

TEST_F(Popups, ClosesAfterItsTimeOnceAndNotAgainAfterAnEarlyClose) {
    int closed = 0;
    auto& timed = open(6, false);
    timed.on_close = [&] { ++closed; };
    back();  // no back key on this one
    EXPECT_EQ(closed, 0);
    // 61 steps of 0.1 s make 6.1 s, just over the wait of 6.
    for (int i = 0; i < 61; ++i) w.frame(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(screen->UI_ACTIVE);

    auto& early = open(6, true);
    early.on_close = [&] { ++closed; };
    back();
    // These 7 s run past the 6 s this popup would have waited, so a count still at 2 shows that
    // the early close ended its timer.
    for (int i = 0; i < 70; ++i) w.frame(0.1);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(Result_Popup::open_popups().empty());
}

TEST_F(Popups, ABattleCopyLeavesTheLobbyFlagAlone) {
    auto& p = w.create("popup").add<Result_Popup>();
    p.InHunting = true;
    screen->UI_ACTIVE = true;
    w.frame(kFrame);
    screen->UI_ACTIVE = false;  // held by something else
    // Closing the last lobby popup would set the flag to true; this copy has to leave it at the
    // false written above.
    p.DesThis();
    EXPECT_FALSE(screen->UI_ACTIVE);
}

TEST(LockLabel, ShowsTheLevelOfItsTypeAndTheBattleModesAlways) {
    using T = Label_NeedLv::Type_State;
    eng::World w;
    w.create("levels").add<Unlock_Lv_Manager>().Set_Game_Levels();
    struct Case {
        T type;
        bool shown;
        int scene_level;
        const char* text;
    };
    // Lv_Need is 0 in each row but the last, so the other levels can't come from the label's own
    // field. The three TAP_ rows show their level although Active_Bool is false, while OSTREL_BTN
    // with false shows an empty text.
    const Case cases[] = {
        {T::OSTREL_BTN, false, 0, ""},         {T::OSTREL_BTN, true, 0, "LV.1"},
        {T::WEAPON_BTN, true, 0, "LV.4"},      {T::SKIN_BTN, true, 0, "LV.6"},
        {T::CRAFT_BTN, true, 0, "LV.4"},       {T::BASE_BTN, true, 0, "LV.2"},
        {T::EXPLORATION_BTN, true, 0, "LV.9"}, {T::SHOP_BTN, true, 0, "LV.6"},
        {T::TAP_BOSSRAID, false, 0, "LV.14"},  {T::TAP_BASEDEFENSE, false, 0, "LV.11"},
        {T::TAP_EVENT, false, 0, "LV.12"},     {T(12), true, 3, "LV.3"},  // no field: the scene's level
    };
    for (const Case& c : cases) {
        auto& o = w.create("lock");
        o.set_active(false);  // filled as a scene fills it, then shown
        auto& label = o.add<ui::Label>();
        auto& lock = o.add<Label_NeedLv>();
        lock.Label_This = &label;
        lock.Type_This = c.type;
        lock.Active_Bool = c.shown;
        lock.Lv_Need = c.scene_level;
        o.set_active(true);
        // No frame is run here: the text has to be in place as soon as the object is switched on.
        EXPECT_EQ(label.text, c.text) << "type " << int(c.type);
    }
}

// Real rules and unlock levels, a lobby screen for its flag, and the unlock glows of the level-up.
class ResultPopups : public rulestest::Rules {
  protected:
    GameScript_UI* screen = nullptr;
    std::vector<int> glows;

    eng::World& w() { return game->world(); }

    void SetUp() override {
        Rules::SetUp();
        w().create("levels").add<Unlock_Lv_Manager>().Set_Game_Levels();
        auto& s = w().create("screen").add<GameScript_UI>();
        s.set_enabled(false);  // only its flag is wanted
        screen = &s;
        auto& fx = w().create("effects").add<UIEF_W_Script>();
        for (int k = 0; k < 7; ++k) {
            auto& glow = w().create("glow");
            // Switched off before Shown is added, so the log stays empty until something shows the
            // glow. The logged k is also the glow's place in UNLOCK_Wexli_EF.
            glow.set_active(false);
            glow.add<Shown>(&glows, k);
            fx.UNLOCK_Wexli_EF.push_back(glow.ref());
        }
        w().frame(kFrame);
    }

    // Writes down its number each time its object is shown.
    struct Shown : eng::Component {
        std::vector<int>* log;
        int k;
        Shown(std::vector<int>* l, int n) : log(l), k(n) {}
        void on_enable() override { log->push_back(k); }
    };

    ui::Label& label(eng::Object& parent) { return w().create("label", &parent).add<ui::Label>(); }
    ui::Image& image(eng::Object& parent) { return w().create("image", &parent).add<ui::Image>(); }

    // The level before the rise goes in by message ahead of the first frame, so the labels are
    // filled when this returns. The wait of 20 s keeps the popup from closing by itself during the
    // checks.
    UI_LV_Up& level_up(int before) {
        auto& o = w().create("UI_LV_Up");
        o.add<Result_Popup>().Wait_Time = 20;
        auto& lv = o.add<UI_LV_Up>();
        lv.Label_value = &label(o);
        lv.Label_Map_All_Charge = label(o).object().ref();
        for (auto& line : lv.Label_Unlock_Data) line = &label(o);
        o.send(msg::GetNum_Required, before);
        w().frame(kFrame);
        return lv;
    }
};

TEST_F(ResultPopups, ALevelUpShowsBothLevelsTheRefillFromTheHuntingLevelAndWhatOpens) {
    struct Case {
        int before;
        bool refill;
        bool unlocks;
    };
    // The new level is before + 1: levels 4 and 9 open something, 36 and 41 do not. The refill
    // line is hidden for 3 and shown for the three higher levels.
    const Case cases[] = {{3, false, true}, {8, true, true}, {35, true, false}, {40, true, false}};
    for (const Case& c : cases) {
        auto& lv = level_up(c.before);
        EXPECT_EQ(lv.Label_value->text,
                  "LV." + std::to_string(c.before) + " ->  [99ff00]LV." + std::to_string(c.before + 1));
        EXPECT_EQ(lv.Label_Map_All_Charge->active_self(), c.refill) << c.before;
        EXPECT_EQ(lv.getstring_, db->Get_Unlock_String_By_Level(c.before + 1));
        EXPECT_EQ(!lv.getstring_[0].empty(), c.unlocks) << c.before;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(lv.Label_Unlock_Data[std::size_t(k)]->text, lv.getstring_[std::size_t(k)]);
        lv.object().destroy();
        w().frame(kFrame);
    }
}

TEST_F(ResultPopups, ClosingALevelUpShowsEveryUnlockOfTheNewLevelInOrder) {
    auto& lv = level_up(3);  // weapons and crafting both open at 4
    EXPECT_FALSE(screen->UI_ACTIVE);
    EXPECT_TRUE(glows.empty());
    lv.DesThis();
    // Both unlocks of level 4 glow, at places 1 and 3 of the list, the lower place first.
    // on_enable fills the log during DesThis, so no frame is needed.
    EXPECT_EQ(glows, (std::vector<int>{1, 3}));
    EXPECT_TRUE(screen->UI_ACTIVE);
}

TEST_F(ResultPopups, ABlueprintShowsItsWeaponAndPaperAndOnlyTheLobbysCopyHoldsTheLobby) {
    const int star = tables->refWeapons.at(20).W_STAR;
    for (bool hunting : {false, true}) {
        auto& o = w().create("blueprint");
        o.set_active(false);  // filled as its template is, then shown
        o.add<Result_Popup>().Wait_Time = 6;
        auto& bp = o.add<UI_WP_Blueprint>();
        bp.InHunting = hunting;
        bp.Sprite_Zombie = &image(o);
        bp.Sprite_BluePrint = &image(o);
        bp.Sprite_Glow = &image(o);
        bp.Label_Name = &label(o);
        eng::Ref<eng::Object> alive(&o);
        // Starts at true so that the two copies differ: the lobby's clears the flag and the
        // hunting one leaves it, which is why the check below compares it with hunting itself.
        screen->UI_ACTIVE = true;
        o.set_active(true);
        o.send(msg::GetNum_, 20);
        w().frame(kFrame);
        EXPECT_EQ(bp.Sprite_Zombie->sprite, "g20");
        // The number in the sprite name is 29 plus the star, so a three-star weapon would show
        // m_32_2.
        EXPECT_EQ(bp.Sprite_BluePrint->sprite, "m_" + std::to_string(29 + star) + "_2");
        const eng::Color tint = db->Get_Color_Star(star);
        EXPECT_FLOAT_EQ(bp.Sprite_Glow->color.a, 0.25f);
        EXPECT_FLOAT_EQ(bp.Sprite_Glow->color.g, tint.g);
        EXPECT_FLOAT_EQ(bp.Label_Name->color.b, tint.b);
        EXPECT_EQ(screen->UI_ACTIVE, hunting);
        // Together with the short first frame, 58 steps give about 5.8 s, still under the wait of
        // 6. Three more give about 6.1 s, and the Ref turns false once the object is gone.
        for (int i = 0; i < 58; ++i) w().frame(0.1);
        EXPECT_TRUE(alive);
        for (int i = 0; i < 3; ++i) w().frame(0.1);
        EXPECT_FALSE(alive);
        EXPECT_TRUE(screen->UI_ACTIVE);
    }
}

}  // namespace
