// Order of the engine's calls, routines, messages and lifetimes.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/world.hpp"

using namespace eng;

namespace {

std::vector<std::string>* g_calls = nullptr;
// Dereferences g_calls without a check, so Probe, Target's Vanish handler and SelfEnder's noting
// routines need the Lifecycle fixture, whose SetUp points it at a fresh list.
void note(const std::string& s) { g_calls->push_back(s); }

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void awake() override { note(id + ".awake"); }
    void on_enable() override { note(id + ".enable"); }
    void start() override { note(id + ".start"); }
    void update() override { note(id + ".update"); }
    void on_disable() override { note(id + ".disable"); }
    void on_destroy() override { note(id + ".destroy"); }
};

// The template arguments are the payload: Poke carries an int, Vanish nothing. Needed is marked
// Required, so sending it to an object without a handler logs an error as well as returning false.
inline constexpr Message<int> Poke{"Poke"};
inline constexpr Message<> Vanish{"Vanish"};
inline constexpr Message<int> Needed{"Needed", Receiver::Required};

// Handlers are registered in the constructor, so they exist before awake or start could run. That
// is what lets a Poke arrive before the first frame, or on an inactive object.
struct Target : Component {
    int got = 0;
    Target() {
        on(Poke, &Target::Take);
        on(Vanish, [this] {
            // Destroying comes before the note on purpose: "vanish" ahead of "o.disable" in the
            // recorded calls shows that destroy() only marks the object, and its callbacks run
            // later.
            object().destroy();
            note("vanish");
        });
    }
    void Take(int v) { got += v; }
};

class Lifecycle : public ::testing::Test {
  protected:
    std::vector<std::string> calls;
    void SetUp() override {
        g_calls = &calls;
        log::set_echo(false);
        log::reset_errors();
    }
    void TearDown() override { log::reset_errors(); }
};

TEST_F(Lifecycle, SceneWakesEverythingBeforeAnythingStarts) {
    World w;
    w.add_scene("S", [](World& w) {
        auto& a = w.create("a");
        a.add<Probe>("a");
        auto& b = w.create("b", &a);
        b.add<Probe>("b");
        auto& c = w.create("c");
        c.set_active(false);
        c.add<Probe>("c");
    });
    w.open_scene("S");
    w.frame(1 / 60.0);
    // All awakes come before the first enable, and all enables before the first start, parent
    // ahead of child. Nothing from c appears, because it was switched off while the scene was
    // being built.
    const std::vector<std::string> want{"a.awake", "b.awake", "a.enable", "b.enable",
                                        "a.start", "b.start", "a.update", "b.update"};
    EXPECT_EQ(calls, want);
    calls.clear();
    w.find_all_with_tag("");  // harmless
    Object* c = nullptr;
    for (Object* r : w.roots())
        if (r->name() == "c") c = r;
    ASSERT_TRUE(c);
    c->set_active(true);  // built inactive: wakes when first activated
    EXPECT_EQ(calls, (std::vector<std::string>{"c.awake", "c.enable"}));
    calls.clear();
    w.frame(1 / 60.0);
    // Activation ran awake and enable at once but left start to the next frame. There c starts
    // before any update of that frame, then updates last, as it was created last.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.start", "a.update", "b.update", "c.update"}));
}

TEST_F(Lifecycle, TemplateWakesAtOnceAndTakesMessagesBeforeStart) {
    World w;
    Template t{"t", [](Object& o) {
                   o.add<Probe>("t");
                   o.add<Target>();
               }};
    Object& o = w.instantiate(t, {3, 4});
    EXPECT_EQ(o.position(), (Vec2{3, 4}));
    EXPECT_EQ(calls, (std::vector<std::string>{"t.awake", "t.enable"}));
    o.send(Poke, 5);
    EXPECT_EQ(o.need<Target>().got, 5);
    w.frame(1 / 60.0);
    EXPECT_EQ(calls.back(), "t.update");
    EXPECT_EQ(calls[2], "t.start");

    o.set_rotation(90);  // a drop or an effect stands where its maker stands, turned as it is
    // The offset is added in world axes, not turned with the maker: (3, 4) plus (0, 2) gives (3,
    // 6) even though o is rotated by 90.
    Object& drop = instantiate_at(t, o, {0, 2});
    EXPECT_EQ(drop.position(), (Vec2{3, 6}));
    EXPECT_EQ(drop.rotation(), 90);
    EXPECT_FALSE(Template{});  // an optional template left unset
}

TEST_F(Lifecycle, DestroyedObjectGetsNothingFurtherAndRefsEmpty) {
    World w;
    Object& o = w.create("o");
    o.add<Probe>("o");
    auto& t = o.add<Target>();
    Ref<Target> ref(t);
    w.frame(1 / 60.0);
    calls.clear();
    o.send(Vanish);  // the handler destroys its own object
    // After destroy() the object refuses messages at once, though its memory lasts until the frame
    // ends. So t can still be read here, and its count stays 0.
    EXPECT_FALSE(o.send(Poke, 1));
    EXPECT_EQ(t.got, 0);
    EXPECT_TRUE(ref);  // freed at the end of the frame
    w.frame(1 / 60.0);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Take(1), EmptyRef);
    EXPECT_EQ(calls, (std::vector<std::string>{"vanish", "o.disable", "o.destroy"}));
}

// Updates run in creation order however components come and go: one switched off and on again
// takes its old place among newer ones, and what is freed with an ancestor before its own turn to
// go is freed once.
TEST_F(Lifecycle, UpdatesKeepCreationOrderAsComponentsComeAndGo) {
    World w;
    w.create("a").add<Probe>("a");
    auto& b = w.create("b").add<Probe>("b");
    Object& c = w.create("c");
    c.add<Probe>("c");
    w.frame(1 / 60.0);
    // b leaves the update list while d joins it. Switched on again, b must update between a and d,
    // so a list that merely appended it would fail here.
    b.set_enabled(false);
    w.create("d").add<Probe>("d");
    w.frame(1 / 60.0);
    b.set_enabled(true);
    c.destroy();
    Object& late = w.create("late", &c);  // made under a doomed parent, then destroyed itself
    late.add<Probe>("late");
    late.destroy();
    calls.clear();
    w.frame(1 / 60.0);
    // "late" never woke under its doomed parent: it goes without a call.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.update", "b.update", "d.update", "c.disable", "c.destroy"}));
    calls.clear();
    w.frame(1 / 60.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "b.update", "d.update"}));
    // a, b and d are left; neither the destroyed c nor late, which never woke, may linger in the
    // count.
    EXPECT_EQ(w.updating_count(), 3u);
}

struct Manager : Component {
    // One static reference shared by every world in the process. awake() fills it and nothing here
    // clears it, so it has to empty by itself when the component is freed.
    static inline Ref<Manager> instance;
    int id = 0;
    void awake() override { instance = this; }
};

TEST_F(Lifecycle, AStaticInstanceEmptiesWithItsObjectAndItsWorld) {
    // Run 1 leaves the loop body with the object alive, so the world's destructor frees it; run 2
    // destroys it and frees it in a frame. The second run also shows that a reference emptied once
    // can be filled again.
    for (int run = 1; run <= 2; ++run) {
        World w;
        Object& o = w.create("manager");
        o.add<Manager>().id = run;
        EXPECT_EQ(Manager::instance->id, run);
        if (run == 1) continue;  // the world goes, and the instance with it
        o.destroy();
        w.frame(0.1);
        EXPECT_FALSE(Manager::instance);
    }
    EXPECT_FALSE(Manager::instance);
    EXPECT_THROW(Manager::instance->id++, EmptyRef);
}

TEST_F(Lifecycle, InactiveObjectsReceiveMessagesAndRequiredReceiverLogs) {
    World w;
    Object& o = w.create("o");
    auto& t = o.add<Target>();
    o.set_active(false);
    EXPECT_TRUE(o.send(Poke, 2));
    EXPECT_EQ(t.got, 2);
    EXPECT_TRUE(o.send_named("Poke", 3));
    EXPECT_EQ(t.got, 5);
    EXPECT_FALSE(o.send(Needed, 1));
    ASSERT_EQ(log::unexpected_errors().size(), 1u);
    EXPECT_NE(log::unexpected_errors()[0].find("Needed"), std::string::npos);
    log::reset_errors();
    // Poke expects an int, and a send by name can only find the mismatch at run time. It becomes
    // one logged error, and no exception reaches this line.
    o.send_named("Poke", std::string("wrong"));  // a bad payload ends the handler, not the sender
    EXPECT_EQ(log::unexpected_errors().size(), 1u);
}

struct Walker : Component {
    std::vector<std::string> seen;
    // Runs to its first wait when started, then goes on from within later frames. Awaiting Inner()
    // holds this routine until the inner one has finished, so "inner" always precedes "after
    // inner".
    Routine Steps() {
        seen.push_back("begin");
        co_await Seconds(0.5);
        seen.push_back("half");
        co_await Inner();
        seen.push_back("after inner");
        // Deactivation cannot cut a routine off in mid-step; it takes effect at the next co_await,
        // so the line after this still runs and the one after the wait does not.
        object().set_active(false);  // ends this very routine
        seen.push_back("still runs to the next wait");
        co_await NextFrame();
        seen.push_back("never");
    }
    Routine Inner() {
        co_await NextFrame();
        seen.push_back("inner");
    }
    void start() override { start_routine("Steps", Steps()); }
};

TEST_F(Lifecycle, RoutinesWaitGameTimeNestAndEndWithTheirObject) {
    World w;
    Object& o = w.create("o");
    auto& walker = o.add<Walker>();
    w.frame(0.1);
    EXPECT_EQ(walker.seen, (std::vector<std::string>{"begin"}));
    w.set_time_scale(0);  // paused: game time stands still
    // Ten frames of 0.1 s would be twice the 0.5 s wait if real time counted; at scale 0 they add
    // nothing.
    for (int i = 0; i < 10; ++i) w.frame(0.1);
    EXPECT_EQ(walker.seen.size(), 1u);
    w.set_time_scale(1);
    for (int i = 0; i < 5; ++i) w.frame(0.1);
    EXPECT_EQ(walker.seen.back(), "half");
    w.frame(0.1);
    w.frame(0.1);
    EXPECT_EQ(walker.seen, (std::vector<std::string>{"begin", "half", "inner", "after inner",
                                                     "still runs to the next wait"}));
    EXPECT_EQ(w.routine_count(), 0u);
    for (int i = 0; i < 3; ++i) w.frame(0.1);
    // Still five entries: "never" would have been the sixth.
    EXPECT_EQ(walker.seen.size(), 5u);
}

struct SelfEnder : Component {
    inline static constexpr Message<> Off{"Off"};
    SelfEnder() {
        on(Off, [this] { object().set_active(false); });
    }
    Routine Destroys() {
        note("destroy");
        object().destroy();
        note("to the next wait");
        co_await NextFrame();
        note("never");
    }
    Routine Fails() {
        // The exception thrown in Failing() passes through this co_await into the outer routine
        // and ends it too, so the line below is not reached and a single error is logged for the
        // pair.
        co_await Failing();
        note("never after a failure");
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::out_of_range("slot 9 outside 0..7");
    }
    Routine Forever() {
        for (;;) co_await NextFrame();
    }
};

TEST_F(Lifecycle, RoutinesThatDestroyOrFailAndMessagesThatDeactivateEndTheirRoutines) {
    World w;
    Object& o = w.create("o");
    auto& e = o.add<SelfEnder>();
    e.start_routine("Fails", e.Fails());
    w.frame(0.1);
    EXPECT_FALSE(e.routine_running("Fails"));
    ASSERT_EQ(log::unexpected_errors().size(), 1u);
    EXPECT_NE(log::unexpected_errors()[0].find("slot 9"), std::string::npos);
    log::reset_errors();

    e.start_routine("Forever", e.Forever());
    EXPECT_TRUE(o.send(SelfEnder::Off));  // the handler switches its own object off
    EXPECT_FALSE(e.routine_running("Forever"));
    EXPECT_TRUE(o.send(SelfEnder::Off));  // and, inactive, still hears messages

    o.set_active(true);
    Ref<Object> ref(o);
    e.start_routine("Destroys", e.Destroys());
    // Two frames give the routine the chance to resume after its wait. "never" would then show up
    // in the calls if destroying the object had not ended it.
    w.frame(0.1);
    w.frame(0.1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(w.routine_count(), 0u);
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy", "to the next wait"}));
    EXPECT_TRUE(log::unexpected_errors().empty());
}

struct Restarter : Component {
    int steps = 0;
    Routine Count() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    // Deactivation ends the running Count, so each activation has to start a new one. Resetting
    // steps first makes the count tell how far the newest routine has got.
    void on_enable() override {
        steps = 0;
        start_routine("Count", Count());
    }
};

TEST_F(Lifecycle, RoutineRestartsOnActivationAndStopsByName) {
    World w;
    Object& o = w.create("o");
    auto& r = o.add<Restarter>();
    w.frame(0.1);
    w.frame(0.1);
    // 1 on enable plus one for each of the two frames makes 3.
    EXPECT_EQ(r.steps, 3);  // it ran at once on enable, then once a frame
    o.set_active(false);
    w.frame(0.1);
    o.set_active(true);
    // Back to 1, not 4: the old routine is gone, and the new one has run only its first step.
    EXPECT_EQ(r.steps, 1);
    EXPECT_TRUE(r.routine_running("Count"));
    r.stop_routine("Count");
    EXPECT_FALSE(r.routine_running("Count"));
    w.frame(0.1);
    EXPECT_EQ(r.steps, 1);
}

struct Thrower : Component {
    int updates = 0;
    void update() override {
        ++updates;
        throw std::out_of_range("index 9 outside 0..7");
    }
};

TEST_F(Lifecycle, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    World w;
    Object& a = w.create("a");
    auto& t = a.add<Thrower>();
    Object& b = w.create("b");
    b.add<Probe>("b");
    w.frame(0.1);
    w.frame(0.1);
    EXPECT_EQ(t.updates, 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.update"), 2);
    ASSERT_EQ(log::unexpected_errors().size(), 2u);
    // The thrown text does not mention Thrower, so the engine has to add the component's type name
    // to the message.
    EXPECT_NE(log::unexpected_errors()[0].find("Thrower"), std::string::npos);
    log::reset_errors();
}

TEST_F(Lifecycle, SceneChangeKeepsLastingObjectsAndFirstRequestWins) {
    World w;
    int built_a = 0, built_b = 0;
    w.add_scene("A", [&](World& w) {
        ++built_a;
        w.create("in A");
    });
    w.add_scene("B", [&](World& w) {
        ++built_b;
        w.create("in B");
    });
    w.open_scene("A");
    Object& keeper = w.create("keeper");
    Ref<Object> kept(keeper);
    w.keep_across_scenes(keeper);
    w.load_scene("B");
    // load_scene only records a request, which the next frame carries out. B was asked for first,
    // so this one is dropped, and built_a stays at 1 from open_scene.
    w.load_scene("A");
    w.frame(0.1);
    EXPECT_EQ(w.scene_name(), "B");
    EXPECT_EQ(built_b, 1);
    EXPECT_EQ(built_a, 1);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(w.find("in B"));
    EXPECT_FALSE(w.find("in A"));
}

TEST_F(Lifecycle, ABuilderThatSwitchesALiveObjectOffOrOnTakesEffectAtOnce) {
    World w;
    Object& keeper = w.create("keeper");
    keeper.add<Probe>("k");
    w.keep_across_scenes(keeper);
    Object& parked = w.create("parked");
    parked.set_active(false);
    parked.add<Probe>("p");
    w.keep_across_scenes(parked);
    w.add_scene("S", [&](World& w) {
        keeper.set_active(false);  // lasting objects that this scene hides or shows
        parked.set_active(true);
        w.create("fresh").add<Probe>("f");
    });
    // Lets keeper wake, start and update before the list is cleared, so that the scene switches
    // off an object already running.
    w.frame(0.1);
    calls.clear();
    w.open_scene("S");
    w.frame(0.1);
    // The changes to keeper and parked are recorded while the builder runs, but fresh, being new,
    // wakes only once it is done. Hence p is awake and enabled before f.awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"k.disable", "p.awake", "p.enable", "f.awake", "f.enable",
                                               "p.start", "f.start", "p.update", "f.update"}));
}

TEST_F(Lifecycle, FrameTimeIsCappedAndPhysicsStepsAreFixed) {
    World w;
    int steps = 0;
    w.on_phase(Phase::Physics, [&] { ++steps; });
    w.frame(5.0);
    EXPECT_DOUBLE_EQ(w.time().delta, 1.0 / 3);
    // The 5 s frame is cut to 1/3 s, and 20 steps in that time make each one 1/60 s. Without the
    // cap, a long stall would run 300 steps in one frame.
    EXPECT_EQ(steps, 20);
}

}  // namespace

namespace {
// Watches the shared int through a weak_ptr, which does not keep it alive. The owners are the
// routine's local, the capture in ready, and whatever copies Until makes of that function.
struct Holder : eng::Component {
    std::weak_ptr<int> seen;
    bool done = false;
    eng::Routine Wait_For_It() {
        auto shared = std::make_shared<int>(3);
        seen = shared;
        std::function<bool()> ready = [shared] { return *shared == 3; };
        co_await eng::Until(ready);
        done = true;
    }
    void start() override { start_routine("Wait_For_It", Wait_For_It()); }
};
}  // namespace

TEST(Routines, AConditionOwningAnObjectReleasesItOnce) {
    eng::World w;
    auto& h = w.create("h").add<Holder>();
    w.frame(0.1);
    w.frame(0.1);
    EXPECT_TRUE(h.done);
    // Expired only if every owner let go when the routine ended; one copy of the condition left
    // undestroyed would keep the int alive and fail this.
    EXPECT_TRUE(h.seen.expired());  // under the sanitizers, a second release would be caught here
}
