#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the frame loop.
//
//   eng::Routine Enemy::Visible() {
//       collider->set_enabled(false);
//       co_await eng::Seconds(0.5f);
//       collider->set_enabled(true);
//   }
//   start_routine("Visible", Visible());
//
// A routine runs at once up to its first wait. It ends when its owner's object is deactivated or
// destroyed, also when the routine itself does that (it then runs on only to its next wait).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace eng {

class Component;
class World;

enum class WaitKind { None, NextFrame, EndOfFrame, GameTime, RealTime, Condition };

// One started routine, as the scheduler sees it.
struct RoutineState {
    std::string name;
    Component* owner = nullptr;
    std::coroutine_handle<> top, leaf;  // the started coroutine, and the innermost one awaiting
    WaitKind wait = WaitKind::None;
    double until = 0;     // GameTime / RealTime deadline
    long long frame = 0;  // frame in which the wait began
    std::function<bool()> condition;
    std::exception_ptr error;
    bool done = false, cancelled = false, running = false;
    bool counted = false;  // still in its owner's count of live routines
};

class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                // A failed inner routine ends the whole routine: its caller does not go on.
                if (p.continuation && !p.state->error) {
                    p.state->leaf = p.continuation;
                    return p.continuation;
                }
                p.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            if (state) state->error = std::current_exception();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it inside the caller, which goes on when it is done.
    struct Awaiter {
        Handle child;
        bool await_ready() { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            child.promise().state->leaf = child;
            return child;
        }
        void await_resume() {}
    };
    Awaiter operator co_await() & { return {h_}; }
    Awaiter operator co_await() && { return {h_}; }

  private:
    Handle h_;
};

namespace detail {
// Marks the awaiting coroutine as the one to resume and records what it waits for.
void suspend_on(RoutineState* state, std::coroutine_handle<> h, WaitKind kind, double seconds,
                std::function<bool()> condition = {});
}  // namespace detail

// Awaiters hold nothing with a destructor: this compiler can destroy the temporaries of a
// co_await expression twice, which is harmless only for trivially destructible ones.
template <WaitKind Kind>
struct Wait {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        detail::suspend_on(h.promise().state, h, Kind, seconds);
    }
    void await_resume() const noexcept {}
};

struct UntilWait {
    std::function<bool()>* condition;  // handed to the routine's state when it suspends
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        std::unique_ptr<std::function<bool()>> owned(std::exchange(condition, nullptr));
        if (owned) detail::suspend_on(h.promise().state, h, WaitKind::Condition, 0, std::move(*owned));
    }
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time: stands still while the time scale is 0.
inline Wait<WaitKind::GameTime> Seconds(double s) { return {s}; }
// Waits seconds of real time, ignoring the time scale.
inline Wait<WaitKind::RealTime> RealSeconds(double s) { return {s}; }
// Resumes in the next frame's routine step.
inline Wait<WaitKind::NextFrame> NextFrame() { return {}; }
// Resumes after this frame's animation step, before destruction.
inline Wait<WaitKind::EndOfFrame> EndOfFrame() { return {}; }
// Resumes in the first routine step in which the condition holds. The condition must be a named
// local: a lambda temporary inside a co_await expression meets the same compiler fault as above
// (its captures would be released twice), so a temporary does not compile.
//   auto ready = [request] { return request->done(); };
//   co_await eng::Until(ready);
template <class F>
UntilWait Until(F& condition) {
    return {new std::function<bool()>(condition)};
}

}  // namespace eng
