// Button-message widgets, the star row, price dimming, timed sequences and the result popups'
// open-and-close behaviour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "lobby/widgets/displays.hpp"
#include "progression/popups/result_popups.hpp"
#include "ui/image.hpp"

namespace {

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
    const auto shown = [&] {
        std::string s;
        for (auto& star : row.Sprite_Star)
            s += star->sprite == "star_empty" ? '.' : star->sprite == "star_full" ? '*' : '#';
        return s;
    };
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
    seq.WaitTime_Start = 0.1f;
    seq.WaitTime = seq.WaitTime_End = seq.WaitTime_Last = 1;
    seq.End_Noting = true;
    o.set_active(true);
    const auto on = [&] {
        return std::string(a.active_self() ? "a" : "") + (b.active_self() ? "b" : "") +
               (c.active_self() ? "c" : "");
    };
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
    Result_Popup& open(double seconds, bool back_key) {
        auto& p = w.create("popup").add<Result_Popup>();
        p.Wait_Time = seconds;
        p.Back_Key = back_key;
        w.frame(kFrame);
        return p;
    }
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
    second.on_close = [&] { closed += 10; };
    // One press closes the newest only.
    back();
    EXPECT_EQ(closed, 10);
    EXPECT_FALSE(screen->UI_ACTIVE);
    EXPECT_EQ(Result_Popup::open_popups().size(), 1u);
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
    for (int i = 0; i < 61; ++i) w.frame(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(screen->UI_ACTIVE);

    auto& early = open(6, true);
    early.on_close = [&] { ++closed; };
    back();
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
    p.DesThis();
    EXPECT_FALSE(screen->UI_ACTIVE);
}

}  // namespace
