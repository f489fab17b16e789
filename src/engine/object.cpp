/*
 * Carries out the object tree, transforms, activity and message delivery. An object stores its
 * local transform; world values come from walking up the parents, and the setters convert back
 * into the parent's space. Activity is worked out the same way, while was_active_ remembers what
 * the engine last acted on, so set_active() and set_parent() compare before and after and pass on
 * only real changes. Messages run through deliver() to the components' receive().
 */
#include "engine/object.hpp"

#include <cxxabi.h>

#include <algorithm>

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace eng {

// ---- Component ----

World& Component::world() const { return object_->world(); }

bool Component::active_and_enabled() const { return enabled_ && object_->active() && !object_->doomed_; }

void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!object_->active() || object_->doomed_ || object_->pending_) return;
    if (on)
        world().enable(*this);
    else
        world().disable(*this);
}

void Component::start_routine(std::string name, Routine routine) {
    if (!active_and_enabled() && !object_->active()) {
        log::warning("routine '{}' not started: '{}' is inactive", name, object_->name());
        return;
    }
    world().add_routine(*this, std::move(name), std::move(routine));
}

void Component::stop_routine(std::string_view name) { world().cancel_routines(*this, name); }
void Component::stop_all_routines() { world().cancel_routines(*this); }

bool Component::routine_running(std::string_view name) const {
    if (routines_ == 0) return false;
    for (auto& r : world().routines_)
        if (r->owner == this && !r->done && !r->cancelled && r->name == name) return true;
    return false;
}

bool Component::answers(std::string_view name) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.name == name; });
}

bool Component::receive(std::string_view name, const MessageArg& arg) {
    bool got = false;
    // Walked by index because a handler may add to handlers_ and move its storage; one added under
    // the same name runs in this same call.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].name != name) continue;
        got = true;
        auto call = handlers_[i].call;  // the handler may register more
        guarded(std::string(name).c_str(), this, [&] { call(*this, arg); });
        if (object_->doomed_) break;
    }
    return got;
}

std::string Component::type_name() const {
    int status = 0;
    const char* raw = typeid(*this).name();
    char* nice = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string out = status == 0 && nice ? nice : raw;
    std::free(nice);
    return out;
}

// ---- Object ----

Object::Object(World& world, std::string name, long long seq)
    : world_(&world), name_(std::move(name)), seq_(seq) {}

// A Ref shares life_, so the flag outlasts the object and still tells that it is gone.
Object::~Object() { life_->alive = false; }

namespace {
// Scale first, then turn, then move: with a parent at (10, 0), turned by 90 and scaled by 2, a
// child at (1, 0) goes to (2, 0), then (0, 2), and lands at (10, 2).
Object::Pose compose(const Object::Pose& p, Vec2 pos, float rot, Vec2 scale) {
    return {p.position + rotate({pos.x * p.scale.x, pos.y * p.scale.y}, p.rotation),
            p.rotation + rot,
            {p.scale.x * scale.x, p.scale.y * scale.y}};
}
}  // namespace

Object::Pose Object::world_pose() const {
    if (!parent_) return {local_pos_, local_rot_, local_scale_};
    return compose(parent_->world_pose(), local_pos_, local_rot_, local_scale_);
}

const Object::DrawnPose& Object::drawn_pose(unsigned pass) const {
    // The pass number is the cache key, and drawn_pass_ starts at 0, so passes have to be numbered
    // from 1 or a new object would return its unfilled pose.
    if (drawn_pass_ == pass) return drawn_;
    if (!parent_) {
        drawn_ = {{local_pos_, local_rot_, local_scale_}, draw_offset_};
    } else {
        const DrawnPose& p = parent_->drawn_pose(pass);
        drawn_ = {compose(p.pose, local_pos_, local_rot_, local_scale_), p.offset + draw_offset_};
    }
    drawn_pass_ = pass;
    return drawn_;
}

Vec2 Object::position() const { return world_pose().position; }

void Object::set_position(Vec2 p) { local_pos_ = parent_ ? parent_->inverse_transform_point(p) : p; }

float Object::rotation() const { return parent_ ? parent_->rotation() + local_rot_ : local_rot_; }

void Object::set_rotation(float degrees) { local_rot_ = parent_ ? degrees - parent_->rotation() : degrees; }

Vec2 Object::lossy_scale() const {
    if (!parent_) return local_scale_;
    const Vec2 p = parent_->lossy_scale();
    return {p.x * local_scale_.x, p.y * local_scale_.y};
}

Vec2 Object::transform_point(Vec2 local) const {
    const Pose w = world_pose();
    return w.position + rotate({local.x * w.scale.x, local.y * w.scale.y}, w.rotation);
}

// Undoes transform_point() in reverse: move back, turn back, then divide by the scale. An axis
// scaled to 0 cannot be undone and gives 0 instead of a division by zero.
Vec2 Object::inverse_transform_point(Vec2 world_point) const {
    const Pose w = world_pose();
    const Vec2 d = rotate(world_point - w.position, -w.rotation);
    const Vec2 s = w.scale;
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

Vec2 Object::draw_offset() const {
    Vec2 d = draw_offset_;
    for (const Object* p = parent_; p; p = p->parent_) d += p->draw_offset_;
    return d;
}

void Object::set_parent(Object* parent, bool keep_world_position) {
    if (parent == parent_) return;
    // Checked before anything changes: a loop in the tree would make walks up the parents endless.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) throw std::runtime_error("an object cannot be its own ancestor: " + name_);
    // Read while the old parent is still linked, since all three depend on it. Scale is not
    // carried over, so lossy_scale() can change with the move.
    const Vec2 pos = position();
    const float rot = rotation();
    const bool was = active();
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->note_departure();
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keep_world_position) {
        set_position(pos);
        set_rotation(rot);
    }
    if (was != active()) {
        if (was)
            become_inactive();
        else
            become_active();
    }
}

Object* Object::child(std::string_view name) const {
    for (Object* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Object* Object::find(std::string_view path) const {
    const Object* at = this;
    // For "a/b" the first round takes "a" and leaves "b"; the second finds no slash, so substr
    // takes the rest. An empty path returns this object itself.
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        at = at->child(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object& Object::need(std::string_view path) const {
    if (Object* o = find(path)) return *o;
    throw std::runtime_error("object '" + name_ + "' has no child '" + std::string(path) + "'");
}

int Object::sibling_index() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Object::set_sibling_index(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // Clamped after the removal, so the index counts the other siblings: in a, b, c, moving a to 1
    // gives b, a, c, and to 9 gives b, c, a.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

bool Object::is_under(const Object& ancestor) const {
    for (const Object* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void Object::each(const std::function<void(Object&)>& f, bool include_inactive) {
    if (!include_inactive && !active_self_) return;
    f(*this);
    auto kids = children_;  // f may reorder or add children
    for (Object* c : kids) c->each(f, include_inactive);
}

bool Object::active() const {
    for (const Object* p = this; p; p = p->parent_)
        if (!p->active_self_) return false;
    return true;
}

void Object::set_active(bool on) {
    if (active_self_ == on) return;
    const bool was = active();
    active_self_ = on;
    // What is still being built wakes with the rest of its batch; anything else changes now.
    if (doomed_ || pending_) return;
    if (!was && active())
        become_active();
    else if (was && !active())
        become_inactive();
}

void Object::destroy(double delay_seconds) { world_->destroy(*this, delay_seconds); }

void Object::adopt(std::unique_ptr<Component> c) {
    c->object_ = this;
    c->seq_ = world_->next_seq_++;
    Component& added = *c;
    // Most objects that have components have a few: one block holds them.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(c));
    // While was_active_ is still false nothing is enabled here; become_active() takes in the new
    // component with the others.
    if (!pending_ && active() && !doomed_ && was_active_) world_->enable(added);
}

bool Object::deliver(std::string_view name, const MessageArg& arg, Receiver receiver) {
    bool got = false;
    if (!doomed_) {
        // receive() stands before got so that || cannot skip it: components after the first to
        // answer still get the message, until a handler dooms the object.
        for (std::size_t i = 0; i < components_.size() && !doomed_; ++i)
            got = components_[i]->receive(name, arg) || got;
    }
    if (!got && receiver == Receiver::Required)
        log::error("message '{}' has no receiver on '{}'", name, name_);
    return got;
}

void Object::become_active() {
    each(
        [](Object& o) {
            // Calls made during the walk can change the tree's state, so an object is checked
            // again when reached. was_active_ is set before the components are enabled, so a
            // nested walk does not enable them twice.
            if (o.doomed_ || o.pending_ || o.was_active_ || !o.active()) return;
            o.was_active_ = true;
            for (std::size_t i = 0; i < o.components_.size(); ++i) o.world_->enable(*o.components_[i]);
        },
        false);
}

// Has to walk inactive objects too: one just switched off already has active_self_ false, and
// each() would otherwise stop there. was_active_ picks out those that had been woken.
void Object::become_inactive() {
    each(
        [](Object& o) {
            if (!o.was_active_) return;
            o.was_active_ = false;
            for (std::size_t i = 0; i < o.components_.size(); ++i) o.world_->disable(*o.components_[i]);
        },
        true);
}

}  // namespace eng
