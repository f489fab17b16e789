/*
 * Runs a tree of game objects frame by frame and decides when each component callback may happen.
 * Building puts new objects on a waiting list, and waking it calls awake on them all, then
 * on_enable, and queues start for the next frame's start step. Destruction mostly only marks
 * objects; they are freed near the frame's end, after updates and routines, so pointers held
 * during those steps keep pointing at live memory. Coroutine routines belong to a component and
 * end with it. Callback exceptions derived from std::exception are logged and the frame goes on.
 */
#include "engine/world.hpp"

#include <algorithm>
#include <atomic>

#include "engine/log.hpp"

namespace eng {
namespace {
// Works as a stack threaded through the worlds: the constructor saves the old value in previous_
// and the destructor puts it back, so overlapping worlds must be destroyed in reverse order.
// frame() and notify_pause() also swap it while they run.
World* g_current = nullptr;
RoutineState* g_resuming = nullptr;  // the routine whose step is running, innermost first
}  // namespace

void report_error(const char* where, const Component* c, const std::exception& e) {
    if (c)
        log::error("{} of {} on '{}': {}", where, c->type_name(), c->object().name(), e.what());
    else
        log::error("{}: {}", where, e.what());
}

namespace detail {
// Records what a routine waits for; run_routines() tests it later. The handle becomes the leaf,
// the place to resume, while top stays the frame to destroy. Storing the frame number keeps most
// waits from ending in the frame they began. A 0.5 second game wait begun at time 2.0 gets until =
// 2.5.
void suspend_on(RoutineState* state, std::coroutine_handle<> h, WaitKind kind, double seconds,
                std::function<bool()> condition) {
    World& w = World::current();
    state->leaf = h;
    state->wait = kind;
    state->frame = w.time().frame;
    state->condition = std::move(condition);
    if (kind == WaitKind::GameTime) state->until = w.time().time + seconds;
    if (kind == WaitKind::RealTime) state->until = w.time().unscaled_time + seconds;
}
}  // namespace detail

// The two generators get different seeds (seed 1 gives 7936 for looks_), so drawing a cosmetic
// number never shifts the sequence that decides the game.
World::World(std::uint64_t seed) : random_(seed), looks_(seed * 7919 + 17) {
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Objects go first, children before parents are freed, then the modules they used.
    for (auto& r : routines_)
        if (r->top) r->top.destroy();
    // Coroutine frames are destroyed before any object, because their locals may still refer to
    // objects and modules.
    routines_.clear();
    for (Object* root : roots()) destroy_now(*root);
    objects_.clear();
    hooks_.clear();
    // With the slots empty, find_service() returns null even when a module's destructor asks for
    // another module. Provided modules are not in the order list and have a deleter that does
    // nothing, so they survive.
    services_.clear();  // the order list still holds them: they go last made, first freed
    while (!service_order_.empty()) service_order_.pop_back();
    g_current = previous_;
}

// Called once per module type, from the static in service_index(). The counter is atomic because
// the statics of two types may be initialised on different threads at once.
std::size_t World::next_service_index() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

World& World::current() {
    if (!g_current) throw std::runtime_error("no world is running");
    return *g_current;
}
World* World::current_or_null() { return g_current; }

// The object's address and where_ stay valid until it is freed, since list nodes do not move;
// where_ lets destroy_now() erase it without a search. next_seq_ only grows, so a lower number
// means made earlier.
Object& World::create(std::string name, Object* parent) {
    Object& o = objects_.emplace_back(*this, std::move(name), next_seq_++);
    o.where_ = std::prev(objects_.end());
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    // While a builder runs, the object only joins built_, and wake_built() finishes the job.
    // Otherwise it counts as active at once, unless it is inactive or its parent is already
    // doomed.
    if (building_ > 0) {
        o.pending_ = true;
        built_.push_back(&o);
    } else if (o.active() && !(parent && parent->doomed_)) {
        o.was_active_ = true;
    }
    return o;
}

// Builds may nest: each level remembers where its own objects begin in built_, and only the
// outermost one wakes them. If the outer level has made 3 objects and a nested build throws, the
// list is cut back to those 3 and the partial object is destroyed before the exception goes on.
Object& World::instantiate(const Template& t, Vec2 position, float rotation, Object* parent) {
    const std::size_t first = built_.size();
    ++building_;
    Object* made = nullptr;
    try {
        made = &create(t.name, parent);
        if (t.build) t.build(*made);
    } catch (...) {
        --building_;
        built_.resize(first);
        if (made) destroy_now(*made);
        throw;
    }
    --building_;
    // Placed after the builder but before waking, so awake already sees the final position when
    // this is the outermost build.
    made->set_position(position);
    made->set_rotation(rotation);
    if (building_ == 0) wake_built(first);
    return *made;
}

// Same steps without the placement: the object stays where its builder left it.
Object& World::instantiate(const Template& t, Object* parent) {
    const std::size_t first = built_.size();
    ++building_;
    Object* made = &create(t.name, parent);
    try {
        if (t.build) t.build(*made);
    } catch (...) {
        --building_;
        built_.resize(first);
        destroy_now(*made);
        throw;
    }
    --building_;
    if (building_ == 0) wake_built(first);
    return *made;
}

// Wakes everything in built_ from index first onward, in two passes, so that an on_enable can
// count on every active sibling having had its awake.
void World::wake_built(std::size_t first) {
    const auto fresh_lease = object_scratch_.take();
    const auto comps_lease = component_scratch_.take();
    std::vector<Object*>& fresh = fresh_lease.list;
    std::vector<Component*>& comps = comps_lease.list;
    // Copied out and cut from built_ before any callback runs, because an awake that instantiates
    // uses built_ itself.
    fresh.assign(built_.begin() + long(first), built_.end());
    built_.resize(first);
    // Every component of what was built wakes, in the order made, before any starts.
    for (Object* o : fresh) o->pending_ = false;
    for (Object* o : fresh) {
        if (o->doomed_ || !o->active()) continue;
        o->was_active_ = true;
        for (auto& c : o->components_) comps.push_back(c.get());
    }
    // Objects are visited in order, but a builder may add components to them alternately; sorting
    // by number restores the true order across objects.
    std::sort(comps.begin(), comps.end(), [](auto* a, auto* b) { return a->seq_ < b->seq_; });
    for (Component* c : comps) {
        if (c->object_->doomed_ || c->awoken_) continue;
        c->awoken_ = true;
        guarded("awake", c, [&] { c->awake(); });
    }
    // The object is checked again because an awake in the pass above may have doomed it or
    // switched it off.
    for (Component* c : comps)
        if (!c->object_->doomed_ && c->object_->was_active_) enable(*c);
}

// Brings a component into play; repeated calls do nothing more. Awake comes even to a component
// whose own switch is off, while the rest needs the switch on and an active object that is not
// doomed.
void World::enable(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        guarded("awake", &c, [&] { c.awake(); });
    }
    if (!c.enabled_ || c.enabled_called_ || c.object_->doomed_ || !c.object_->active()) return;
    // Set before on_enable runs, so a component that switches itself off inside that callback
    // still gets the matching on_disable.
    c.enabled_called_ = true;
    if (c.updates_) add_updater(c);
    if (c.draws_gui_) gui_[c.seq_] = &c;
    // The two flags keep a component from being queued twice and from starting again when it is
    // re-enabled later.
    if (!c.started_ && !c.start_queued_) {
        c.start_queued_ = true;
        starts_.push_back(&c);
    }
    guarded("on_enable", &c, [&] { c.on_enable(); });
}

// Routines end even if the component was never enabled. A queued start is left in starts_;
// run_starts() skips it if the component is still off by then.
void World::disable(Component& c) {
    cancel_routines(c);
    if (!c.enabled_called_) return;
    c.enabled_called_ = false;
    if (c.updates_) remove_updater(c);
    gui_.erase(c.seq_);
    guarded("on_disable", &c, [&] { c.on_disable(); });
}

// A delay is measured in scaled time, so a paused world does not count it down: at time 10 with
// delay 2 the object goes once time reaches 12, and until then it lives normally. A zero or
// negative delay dooms it at once.
void World::destroy(Object& o, double delay) {
    if (o.doomed_) return;
    if (delay > 0) {
        timed_destroy_.emplace_back(time_.time + delay, Ref<Object>(o));
        return;
    }
    // From now on it gets no contact, message or update; it is freed at the end of the frame.
    const auto doom = [](auto& self, Object& d) -> void {
        d.doomed_ = true;
        for (Object* c : d.children_) self(self, *c);
    };
    doom(doom, o);
    // Only the top object is listed, since destroy_now() takes its descendants along.
    doomed_.emplace_back(o);
}

// Frees a whole subtree immediately, in stages: on_disable for all of it, then on_destroy for all
// of it, then the memory. An on_destroy can therefore still reach any object of the same tree.
void World::destroy_now(Object& root) {
    // Parents before children, in order, as each() walks them.
    const auto lease = object_scratch_.take();
    std::vector<Object*>& all = lease.list;
    const auto collect = [&](auto& self, Object& d) -> void {
        all.push_back(&d);
        for (Object* c : d.children_) self(self, *c);
    };
    collect(collect, root);
    for (Object* d : all) {
        d->doomed_ = true;
        for (auto& c : d->components_) {
            cancel_routines(*c);
            if (c->enabled_called_) {
                c->enabled_called_ = false;
                guarded("on_disable", c.get(), [&] { c->on_disable(); });
            }
            // Needed even when the component was already disabled: remove_updater() then finds a
            // gap or nothing and leaves the count alone.
            if (c->updates_) remove_updater(*c);
            if (c->draws_gui_) gui_.erase(c->seq_);
            // Only one waiting to start is on the list: most left it long ago.
            if (c->start_queued_) std::erase(starts_, c.get());
        }
    }
    // on_destroy pairs with awake, so a component that never woke does not get it.
    for (Object* d : all)
        for (auto& c : d->components_)
            if (c->awoken_) guarded("on_destroy", c.get(), [&] { c->on_destroy(); });
    // Only the subtree's root has a parent that lives on, so only that link has to be cut.
    if (root.parent_) {
        std::erase(root.parent_->children_, &root);
        root.parent_->note_departure();
    }
    root.parent_ = nullptr;
    // Children first, so no object outlives the pointer its parent held.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Object* d = *it;
        d->life_->alive = false;
        // An object freed while a build is still under way must not be left for wake_built() to
        // find.
        if (!built_.empty()) std::erase(built_, d);
        objects_.erase(d->where_);
    }
}

// Keeps updaters_ sorted by number, which both binary searches rely on. With 3, 7 and 9 present,
// re-enabling 7 refills its gap, while 5 is inserted between 3 and 7.
void World::add_updater(Component& c) {
    // A fresh component is the newest: most join at the end.
    if (updaters_.empty() || updaters_.back().first < c.seq_) {
        updaters_.emplace_back(c.seq_, &c);
    } else {
        auto it = std::lower_bound(updaters_.begin(), updaters_.end(), c.seq_,
                                   [](const auto& e, long long seq) { return e.first < seq; });
        if (it != updaters_.end() && it->first == c.seq_)
            it->second = &c;  // the gap it left
        else
            updaters_.insert(it, {c.seq_, &c});
    }
    ++updating_;
    updaters_changed_ = true;
}

// Empties the slot but keeps its number, so the list stays sorted and nothing moves. Returns false
// for an absent entry or an existing gap, which keeps updating_ from being lowered twice.
bool World::remove_updater(const Component& c) {
    auto it = std::lower_bound(updaters_.begin(), updaters_.end(), c.seq_,
                               [](const auto& e, long long seq) { return e.first < seq; });
    if (it == updaters_.end() || it->first != c.seq_ || !it->second) return false;
    it->second = nullptr;
    --updating_;
    updaters_changed_ = true;
    return true;
}

// The mark goes on the topmost ancestor because open_scene() looks only at roots; passing a child
// keeps its whole tree.
void World::keep_across_scenes(Object& o) {
    Object* root = &o;
    while (root->parent_) root = root->parent_;
    root->lasting_ = true;
}

// Walks objects in creation order, not down the tree, so among equal names the oldest active one
// is returned. The cost grows with the number of objects.
Object* World::find(std::string_view name) const {
    for (const Object& o : objects_)
        if (!o.doomed_ && o.name_ == name && o.active()) return const_cast<Object*>(&o);
    return nullptr;
}

Object* World::find_with_tag(std::string_view tag) const {
    for (const Object& o : objects_)
        if (!o.doomed_ && o.tag_ == tag && o.active()) return const_cast<Object*>(&o);
    return nullptr;
}

std::vector<Object*> World::find_all_with_tag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const Object& o : objects_)
        if (!o.doomed_ && o.tag_ == tag && o.active()) out.push_back(const_cast<Object*>(&o));
    return out;
}

// Returns a copy, so a caller can destroy roots while going through it. Doomed roots are included.
std::vector<Object*> World::roots() const {
    std::vector<Object*> out;
    for (const Object& o : objects_)
        if (!o.parent_) out.push_back(const_cast<Object*>(&o));
    return out;
}

void World::add_scene(std::string name, SceneBuilder build) { scenes_[std::move(name)] = std::move(build); }

// Only notes the request; change_scene() acts on it near the end of the frame. Later requests are
// dropped until then.
void World::load_scene(std::string name) {
    if (next_scene_.empty()) next_scene_ = std::move(name);
}

// The name is looked up before anything is destroyed, so an unknown scene throws and leaves the
// present one intact. Roots marked lasting survive with their children.
void World::open_scene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) throw std::runtime_error("no scene named '" + name + "'");
    for (Object* root : roots())
        if (!root->lasting_) destroy_now(*root);
    // Drops references to objects that just went with the old scene; doomed objects under lasting
    // roots stay listed.
    std::erase_if(doomed_, [](const Ref<Object>& o) { return !o; });
    scene_ = name;
    const std::size_t first = built_.size();
    ++building_;
    try {
        it->second(*this);
    } catch (...) {
        --building_;
        throw;
    }
    --building_;
    wake_built(first);
    log::info("scene '{}' opened", name);
}

// Ids rise and the map is sorted by them, so the hooks of one phase run in the order they were
// added.
int World::on_phase(Phase p, std::function<void()> f) {
    hooks_[next_hook_] = {p, std::move(f)};
    return next_hook_++;
}
void World::remove_hook(int id) { hooks_.erase(id); }

// The due hooks are gathered first, so one added during the phase waits for the phase's next run.
// Adding to a map does not move its other entries, which keeps the pointers valid.
void World::run_hooks(Phase p) {
    std::vector<std::function<void()>*> due;
    for (auto& [id, h] : hooks_)
        if (h.first == p) due.push_back(&h.second);
    for (auto* f : due) {
        try {
            (*f)();
        } catch (const std::exception& e) {
            report_error("engine step", nullptr, e);
        }
    }
}

// The order matters: starts precede physics and updates, routines see the results of updates, and
// destruction comes before the scene change so that Commit hooks work on what remains.
void World::frame(double real_seconds) {
    World* outer = g_current;
    g_current = this;
    // A 0.5 second hitch counts as a third of a second, which at scale 1 limits the catch-up to
    // about 20 physics steps.
    const double dt = std::clamp(real_seconds, 0.0, Time::kMaxDelta);
    ++time_.frame;
    time_.unscaled_delta = dt;
    time_.unscaled_time += dt;
    time_.delta = dt * time_.scale;
    time_.time += time_.delta;

    run_hooks(Phase::Input);
    run_starts();
    physics_clock_ += time_.delta;
    // Physics runs in fixed steps and carries the remainder over. From an empty clock, a delta of
    // 0.040 gives two steps and leaves about 0.0067, so interpolation becomes 0.4.
    while (physics_clock_ >= Time::kFixedDelta) {
        physics_clock_ -= Time::kFixedDelta;
        run_hooks(Phase::Physics);
    }
    time_.interpolation = float(physics_clock_ / Time::kFixedDelta);
    run_updates();
    run_routines(false);
    run_hooks(Phase::Animation);
    run_routines(true);
    run_destruction();
    change_scene();
    run_hooks(Phase::Commit);
    g_current = outer;
}

// Runs once a frame, so a component enabled during updates gets its start, and with it its first
// update, in the next frame.
void World::run_starts() {
    // Starting can make more objects; they start in the same step.
    while (!starts_.empty()) {
        auto batch = std::move(starts_);
        starts_.clear();
        for (Component* c : batch) {
            // Cleared before the checks, so a component skipped because it is off can be queued
            // again when it is enabled.
            c->start_queued_ = false;
            if (c->started_ || c->object_->doomed_ || !c->active_and_enabled()) continue;
            c->started_ = true;
            guarded("start", c, [&] { c->start(); });
        }
    }
}

void World::run_updates() {
    // Those enabled during the frame wait for the next one, so the frame's updaters are copied
    // first; the list is kept from frame to frame so that it is not allocated again.
    if (updaters_changed_) {
        update_order_.clear();
        update_order_.reserve(updating_);
        std::size_t kept = 0;
        for (const auto& e : updaters_) {
            // Gaps are closed here, in the same pass that copies the live entries. The write index
            // never passes the read position, so compacting in place loses nothing.
            if (!e.second) continue;
            updaters_[kept++] = e;
            update_order_.push_back(e.second);
        }
        updaters_.resize(kept);
        updaters_changed_ = false;
    }
    for (std::size_t i = 0, n = update_order_.size(); i < n; ++i) {
        Component* c = update_order_[i];
        // Anything destroyed or switched off earlier in this frame is skipped: a component is
        // among the updaters exactly while it is enabled.
        if (!c->enabled_called_ || c->object_->doomed_ || !c->started_) continue;
        guarded("update", c, [&] { c->update(); });
    }
}

// Goes in creation order over a copy, since an on_gui may enable or disable others; the second
// lookup skips those switched off in the meantime.
void World::gui() {
    std::vector<Component*> now;
    for (auto& [seq, c] : gui_) now.push_back(c);
    for (Component* c : now)
        if (gui_.count(c->seq_) && !c->object_->doomed_) guarded("on_gui", c, [&] { c->on_gui(); });
}

// Makes this world current because it may be called outside frame(). Components are collected
// before any callback so that changes to the object list do not disturb the walk.
void World::notify_pause(bool paused) {
    World* outer = g_current;
    g_current = this;
    std::vector<Component*> all;
    for (Object& o : objects_)
        if (!o.doomed_ && o.active())
            for (auto& c : o.components_)
                if (c->enabled_) all.push_back(c.get());
    for (Component* c : all) guarded("on_application_pause", c, [&] { c->on_application_pause(paused); });
    g_current = outer;
}

// Takes over the coroutine handle; an empty routine is ignored. The state is held by pointer, so
// its address survives when a step adds further routines and the list grows.
Component& World::add_routine(Component& c, std::string name, Routine routine) {
    auto handle = routine.release();
    if (!handle) return c;
    auto state = std::make_unique<RoutineState>();
    state->name = std::move(name);
    state->owner = &c;
    state->top = state->leaf = handle;
    handle.promise().state = state.get();
    state->counted = true;
    ++c.routines_;
    RoutineState& r = *state;
    routines_.push_back(std::move(state));
    resume(r);  // it runs at once up to its first wait
    return c;
}

// Runs one step, up to the next wait or the end. While running is set, cancel_routines() only
// flags the routine instead of destroying the frame being executed; the clean-up below then frees
// it.
void World::resume(RoutineState& r) {
    r.wait = WaitKind::None;
    r.running = true;
    RoutineState* outer = g_resuming;
    // Saved and restored because a step may start another routine, which runs inside this one.
    g_resuming = &r;
    r.leaf.resume();
    g_resuming = outer;
    r.running = false;
    if (r.error) {
        try {
            std::rethrow_exception(r.error);
        } catch (const std::exception& e) {
            report_error(("routine " + r.name).c_str(), r.owner, e);
        }
        r.error = nullptr;
        r.done = true;
    }
    if (r.done || r.cancelled) {
        if (r.top) r.top.destroy();
        r.top = {};
        r.done = true;
        retire(r);
    }
}

// Lowers the owner's count at most once. After that the owner is not touched here, which matters
// when a cancelled routine outlasts it.
void World::retire(RoutineState& r) {
    if (!r.counted) return;
    r.counted = false;
    --r.owner->routines_;
}

// Ends the owner's routines with this name, or all of them when the name is empty. If one of two
// routines cancels both mid-step, the other is destroyed at once and the running one when its step
// returns.
void World::cancel_routines(const Component& c, std::string_view name) {
    if (c.routines_ == 0) return;
    // A routine that ends its owner's routines (a pickup collected by its own timer) is most often
    // the owner's only one: then there is nothing to search for. It is freed when its step returns.
    if (RoutineState* r = g_resuming; c.routines_ == 1 && r && r->owner == &c && r->counted && !r->done &&
                                      (name.empty() || r->name == name)) {
        r->cancelled = true;
        retire(*r);
        return;
    }
    // Entries are only marked done, not erased, because run_routines() may be walking this list by
    // index; it sweeps them out at its end.
    for (auto& r : routines_) {
        if (r->owner != &c || r->done || (!name.empty() && r->name != name)) continue;
        r->cancelled = true;
        // Off the owner's count now: a routine cancelled mid-step may outlive its owner.
        retire(*r);
        if (!r->running) {
            // A routine that is mid-step is freed when it next waits.
            if (r->top) r->top.destroy();
            r->top = {};
            r->done = true;
            retire(*r);
        }
    }
}

// Called twice a frame, the second time only for end-of-frame waits. The count is taken first, so
// routines added during the pass, which have already run to their first wait, are not visited.
void World::run_routines(bool end_of_frame) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineState& r = *routines_[i];
        if (r.done || r.cancelled || r.running) continue;
        if (r.owner->object_->doomed_) {  // its object was destroyed this frame
            cancel_routines(*r.owner);
            continue;
        }
        bool due = false;
        switch (r.wait) {
            // There is no frame test: a wait begun during updates ends in the same frame. One
            // begun again in this pass waits for the next frame, as the index has moved on.
            case WaitKind::EndOfFrame:
                due = end_of_frame;
                break;
            case WaitKind::NextFrame:
                // A wait begun in frame 10 ends in frame 11 at the earliest, even if it began
                // before this pass.
                due = !end_of_frame && time_.frame > r.frame;
                break;
            case WaitKind::GameTime:
                due = !end_of_frame && time_.frame > r.frame && time_.time >= r.until;
                break;
            // Compared with the unscaled clock, so this wait runs on while a time scale of 0 holds
            // GameTime waits still.
            case WaitKind::RealTime:
                due = !end_of_frame && time_.frame > r.frame && time_.unscaled_time >= r.until;
                break;
            case WaitKind::Condition:
                if (!end_of_frame && time_.frame > r.frame) {
                    try {
                        // A missing condition counts as false, so such a routine stays waiting
                        // until it is cancelled.
                        due = r.condition && r.condition();
                    } catch (const std::exception& e) {
                        report_error(("routine " + r.name).c_str(), r.owner, e);
                        r.cancelled = true;
                        due = true;  // resume() frees it
                    }
                }
                break;
            case WaitKind::None:
                break;
        }
        // A routine whose condition threw is freed right here, without being resumed.
        if (due && r.cancelled) {
            r.top.destroy();
            r.top = {};
            r.done = true;
            retire(r);
        } else if (due) {
            resume(r);
        }
    }
    std::erase_if(routines_, [](auto& r) { return r->done; });
}

// Delayed destructions that fall due are passed to destroy() first, so they join doomed_ and are
// freed in this same call.
void World::run_destruction() {
    // One pass that keeps the waiting in order: erasing each due one would move the rest each time.
    // Only a due one's life is looked at: a thousand numbers wait at once, each life on a line of
    // its own, and one that went early is dropped when it falls due.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < timed_destroy_.size(); ++i) {
        auto& entry = timed_destroy_[i];
        if (time_.time >= entry.first) {
            if (Object* o = entry.second.get()) destroy(*o);  // never adds to the waiting list: no delay
            continue;
        }
        if (kept != i) timed_destroy_[kept] = std::move(entry);
        ++kept;
    }
    timed_destroy_.resize(kept);
    // Moved out first: an on_destroy that destroys something else appends to the fresh list, which
    // is handled in the next frame.
    auto doomed = std::move(doomed_);
    doomed_.clear();
    for (const Ref<Object>& r : doomed)
        if (Object* o = r.get()) destroy_now(*o);
}

// The request is cleared before the scene opens, so a load_scene() made while it wakes is kept for
// the next frame, and a scene that fails is logged once rather than retried every frame.
void World::change_scene() {
    if (next_scene_.empty()) return;
    std::string name = std::move(next_scene_);
    next_scene_.clear();
    try {
        open_scene(name);
    } catch (const std::exception& e) {
        report_error("scene change", nullptr, e);
    }
}

}  // namespace eng
