#pragma once
// The world: every live object, the frame loop, scenes by name, time and randomness.
// One World stands for one run of the game; it can be built and torn down many times.
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/random.hpp"

namespace eng {

struct Time {
    double delta = 0;           // scaled seconds of this frame
    double unscaled_delta = 0;  // real seconds of this frame, capped
    double time = 0;            // scaled seconds since the world began
    double unscaled_time = 0;
    double scale = 1;  // 0 pauses everything that counts game time
    long long frame = 0;
    static constexpr double kFixedDelta = 1.0 / 60;  // physics step
    static constexpr double kMaxDelta = 1.0 / 3;     // a longer frame is cut to this
    float interpolation = 0;                         // how far drawing is between the last two physics steps
    int target_fps = 60;
};

// Points in the frame where engine modules hook their work.
enum class Phase { Input, Physics, Animation, Commit, Count };

// Where the engine was when a callback threw; logs it and lets the frame go on.
void report_error(const char* where, const Component* c, const std::exception& e);
template <class F>
void guarded(const char* where, const Component* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        report_error(where, c, e);
    }
}

class World {
  public:
    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world being run; components reach it through their object.
    static World& current();
    static World* current_or_null();

    // Objects. Creating in a scene builder or a template defers waking until it is complete.
    Object& create(std::string name, Object* parent = nullptr);
    Object& instantiate(const Template& t, Vec2 position, float rotation = 0, Object* parent = nullptr);
    Object& instantiate(const Template& t, Object* parent = nullptr);
    void destroy(Object& o, double delay_seconds = 0);
    // Keeps a root object alive across scene loads.
    void keep_across_scenes(Object& o);

    Object* find(std::string_view name) const;  // an active root-to-leaf search by name
    Object* find_with_tag(std::string_view tag) const;
    std::vector<Object*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_component() const {
        for (const Object& o : objects_)
            if (!o.doomed_ && o.active())
                if (T* t = o.get<T>()) return t;
        return nullptr;
    }
    std::vector<Object*> roots() const;
    std::size_t object_count() const { return objects_.size(); }

    // Scenes.
    using SceneBuilder = std::function<void(World&)>;
    void add_scene(std::string name, SceneBuilder build);
    bool has_scene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }
    void load_scene(std::string name);         // at the end of this frame; the first request wins
    void open_scene(const std::string& name);  // right now, between frames
    const std::string& scene_name() const { return scene_; }
    const std::string* pending_scene() const { return next_scene_.empty() ? nullptr : &next_scene_; }

    // The frame loop.
    void frame(double real_seconds);
    void gui();  // the immediate-mode debug interface, called while drawing
    void notify_pause(bool paused);
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void set_time_scale(double s) { time_.scale = s < 0 ? 0 : s; }
    Random& random() { return random_; }  // everything that decides the game
    Random& looks() { return looks_; }    // what only changes the look
    int on_phase(Phase p, std::function<void()> f);
    void remove_hook(int id);
    void request_quit() { quit_ = true; }
    bool quit_requested() const { return quit_; }

    // Engine modules (physics, drawing, sound, pointer...), made on first use, torn down last.
    template <class S>
    S& service() {
        if (S* s = find_service<S>()) return *s;
        auto owned = std::make_shared<S>(*this);  // may make other modules, and move the slots
        slot<S>() = owned;
        service_order_.push_back(owned);
        return *owned;
    }
    // Hands the world a module that something else owns (the preference store, settings); it must
    // outlive the world or be withdrawn.
    template <class S>
    void provide(S& s) {
        slot<S>() = std::shared_ptr<void>(&s, [](void*) {});
    }
    template <class S>
    void withdraw() {
        slot<S>().reset();
    }
    // A provided or made module; throws when there is none.
    template <class S>
    S& need_service() const {
        if (S* s = find_service<S>()) return *s;
        throw std::runtime_error(std::string("the world has no ") + typeid(S).name());
    }
    template <class S>
    S* find_service() const {
        const std::size_t i = service_index<S>();
        return i < services_.size() ? static_cast<S*>(services_[i].get()) : nullptr;
    }

    // Counts for tests and benchmarks.
    std::size_t updating_count() const { return updating_; }
    std::size_t routine_count() const { return routines_.size(); }

  private:
    friend class Object;
    friend class Component;

    void wake_built(std::size_t first_index);
    void enable(Component& c);
    void disable(Component& c);
    void run_starts();
    void run_updates();
    void run_routines(bool end_of_frame);
    void resume(RoutineState& r);
    void cancel_routines(const Component& c, std::string_view name = {});
    void retire(RoutineState& r);
    void destroy_now(Object& o);
    void add_updater(Component& c);
    bool remove_updater(const Component& c);
    void run_destruction();
    void change_scene();
    void run_hooks(Phase p);
    Component& add_routine(Component& c, std::string name, Routine r);

    // Lists that waking and freeing fill for a moment, kept from one use to the next so that a burst
    // of hundreds of objects does not make them afresh each time. A use within a use (an awake that
    // instantiates) takes the next level.
    template <class T>
    struct Scratch {
        std::deque<std::vector<T>> levels;  // a deque: a new level leaves the others where they are
        std::size_t depth = 0;
        struct Lease {
            Scratch& from;
            std::vector<T>& list;
            Lease(Scratch& s, std::vector<T>& l) : from(s), list(l) {}
            Lease(const Lease&) = delete;
            ~Lease() {
                list.clear();
                --from.depth;
            }
        };
        Lease take() {
            if (depth == levels.size()) levels.emplace_back();
            return {*this, levels[depth++]};
        }
    };
    Scratch<Object*> object_scratch_;
    Scratch<Component*> component_scratch_;

    std::list<Object> objects_;   // each lives in its list node: it never moves
    std::vector<Object*> built_;  // made while building, waiting to wake
    int building_ = 0;
    long long next_seq_ = 1;
    // By creation order; one that stops updating leaves a gap, closed when the order is next made.
    std::vector<std::pair<long long, Component*>> updaters_;
    std::size_t updating_ = 0;
    std::vector<Component*> update_order_;  // the updaters as of the last frame that ran them
    bool updaters_changed_ = true;
    std::map<long long, Component*> gui_;
    std::vector<Component*> starts_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<Ref<Object>> doomed_;  // one may be freed with an ancestor before its turn
    std::vector<std::pair<double, Ref<Object>>> timed_destroy_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string scene_, next_scene_;
    Time time_;
    double physics_clock_ = 0;
    Random random_, looks_;
    std::map<int, std::pair<Phase, std::function<void()>>> hooks_;
    int next_hook_ = 1;
    bool quit_ = false;
    // Each module type has a number of its own, the same in every world, and sits at that place: a
    // lookup is an index, made by hundreds of components a frame.
    static std::size_t next_service_index();
    template <class S>
    static std::size_t service_index() {
        if constexpr (!std::is_same_v<S, std::remove_cv_t<S>>) {
            return service_index<std::remove_cv_t<S>>();
        } else {
            static const std::size_t index = next_service_index();
            return index;
        }
    }
    template <class S>
    std::shared_ptr<void>& slot() {
        const std::size_t i = service_index<S>();
        if (services_.size() <= i) services_.resize(i + 1);
        return services_[i];
    }
    std::vector<std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> service_order_;
    World* previous_ = nullptr;
};

// A template made where another object stands, turned as it is, as drops and effects are:
// instantiate_at(fx_die, object()), or a number two units above: instantiate_at(number, object(), {0, 2}).
inline Object& instantiate_at(const Template& t, const Object& at, Vec2 offset = {}) {
    return at.world().instantiate(t, at.position() + offset, at.rotation());
}

}  // namespace eng
