#pragma once
// Objects and components. An object has a name, a tag, a transform, an active flag, children and
// components; components hold the game's behaviour and get the engine's calls.
#include <any>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math.hpp"
#include "engine/message.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace eng {

class Object;
class World;
class Collider;

// The base of every component. The hooks are called by the engine:
//   awake        once, when the object is first active (or built, for a scene's objects)
//   on_enable    each time the component becomes active and enabled
//   start        once, before the first update (after every component of the scene woke)
//   update       every frame while active and enabled; only types that define it are visited
//   on_disable   each time it stops being active and enabled
//   on_destroy   when its object is destroyed
class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    World& world() const;
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool active_and_enabled() const;

    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    // Immediate-mode debug interface, drawn every frame for the types that define it.
    virtual void on_gui() {}
    // Physics contacts, with the other side's collider.
    virtual void on_trigger_enter(Collider&) {}
    virtual void on_trigger_exit(Collider&) {}
    virtual void on_collision_enter(Collider&) {}
    // The window lost (true) or regained (false) the player.
    virtual void on_application_pause(bool) {}
    // Pointer events from the UI toolkit, delivered to every component of the widget's object.
    virtual void on_click() {}
    virtual void on_double_click() {}
    virtual void on_hover(bool) {}
    virtual void on_press(bool) {}
    virtual void on_select(bool) {}

    // Routines started by name; a name stops every routine started under it.
    void start_routine(std::string name, Routine routine);
    void stop_routine(std::string_view name);
    void stop_all_routines();
    bool routine_running(std::string_view name) const;

    // Receives a message: `on(msg::GetDamage, &Enemy::GetDamage)` or with a lambda.
    template <class T, class F>
    void on(const Message<T>& m, F&& f);
    // Whether this component answers a message name.
    bool answers(std::string_view name) const;
    // Calls this component's handlers of a name; false when it has none.
    bool receive(std::string_view name, const MessageArg& arg);

    std::string type_name() const;

  private:
    friend class Object;
    friend class World;
    // A handler is called with its component, so that one bound to a member function holds only
    // the pointer to it and fits in the function object without a heap block of its own.
    struct Handler {
        std::string name;
        std::function<void(Component&, const MessageArg&)> call;
    };
    Object* object_ = nullptr;
    long long seq_ = 0;
    bool enabled_ = true, awoken_ = false, started_ = false, enabled_called_ = false;
    bool updates_ = false, draws_gui_ = false, start_queued_ = false;
    int routines_ = 0;  // live routines it owns: most own none, and skip the scheduler's search
    std::vector<Handler> handlers_;
};

// An object template: a name and the function that fills a fresh object.
struct Template {
    std::string name;
    std::function<void(Object&)> build;
    // Whether one is set: optional templates (a hit effect) stay empty.
    explicit operator bool() const { return bool(build); }
};

class Object {
  public:
    Object(World& world, std::string name, long long seq);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }
    long long seq() const { return seq_; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    // Transform. Positions are in the parent's space: field units in the world, canvas pixels in the UI.
    Vec2 local_position() const { return local_pos_; }
    void set_local_position(Vec2 p) { local_pos_ = p; }
    float local_rotation() const { return local_rot_; }  // degrees, counter-clockwise
    void set_local_rotation(float degrees) { local_rot_ = degrees; }
    Vec2 local_scale() const { return local_scale_; }
    void set_local_scale(Vec2 s) { local_scale_ = s; }
    // Where the object stands in the world, turned and scaled, found in one walk up the tree.
    struct Pose {
        Vec2 position;
        float rotation;  // degrees
        Vec2 scale;
    };
    Pose world_pose() const;
    Vec2 position() const;
    void set_position(Vec2 world_point);
    float rotation() const;
    void set_rotation(float degrees);
    Vec2 lossy_scale() const;
    Vec2 right() const { return rotate({1, 0}, rotation()); }
    Vec2 up() const { return rotate({0, 1}, rotation()); }
    Vec2 transform_point(Vec2 local) const;
    // Where drawing shows the object relative to its true position: physics sets this to draw
    // bodies between their last two steps. Children move with it.
    Vec2 draw_offset() const;
    void set_own_draw_offset(Vec2 d) { draw_offset_ = d; }
    Vec2 inverse_transform_point(Vec2 world_point) const;

    // Tree.
    Object* parent() const { return parent_; }
    void set_parent(Object* parent, bool keep_world_position = true);
    const std::vector<Object*>& children() const { return children_; }
    Object* child(std::string_view name) const;  // a direct child by name
    Object* find(std::string_view path) const;   // "a/b/c" below this object
    Object& need(std::string_view path) const;   // find, or throw
    int sibling_index() const;
    void set_sibling_index(int index);
    bool is_under(const Object& ancestor) const;
    // This object and its descendants, depth first, parents before children.
    void each(const std::function<void(Object&)>& f, bool include_inactive = true);

    // Activity.
    bool active_self() const { return active_self_; }
    bool active() const;  // active in the hierarchy
    void set_active(bool on);
    bool destroyed() const { return doomed_; }
    void destroy(double delay_seconds = 0);

    // Components.
    template <class T, class... A>
    T& add(A&&... args);
    template <class T>
    T* get() const;
    template <class T>
    T& need() const;  // get, or throw
    template <class T>
    T* get_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_all_in_children(bool include_inactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Messages to every component of this object; false when nothing received it.
    template <class T>
    bool send(const Message<T>& m, const std::type_identity_t<T>& arg) {
        return deliver(m.name, MessageArg(arg), m.receiver);
    }
    bool send(const Message<void>& m) { return deliver(m.name, MessageArg(), m.receiver); }
    // By a name chosen at run time, as buttons do; never requires a receiver.
    bool send_named(std::string_view name, const MessageArg& arg = {}) {
        return deliver(name, arg, Receiver::Optional);
    }

    Ref<Object> ref() { return Ref<Object>(this); }
    // Grows each time an object leaves this one's subtree (freed, or moved under another parent).
    unsigned long long departures() const { return departures_; }
    const std::shared_ptr<Life>& life() const { return life_; }

  private:
    friend class World;
    friend class Component;
    friend class Renderer;
    // The world pose and the draw offset, kept for one draw pass so that siblings and a strip's
    // parts share their parents' walk. A pass number is never reused, so the next pass finds
    // whatever moved in between.
    struct DrawnPose {
        Pose pose;
        Vec2 offset;
    };
    const DrawnPose& drawn_pose(unsigned pass) const;
    bool deliver(std::string_view name, const MessageArg& arg, Receiver receiver);
    void adopt(std::unique_ptr<Component> c);
    void become_active();
    void become_inactive();

    World* world_;
    std::string name_, tag_;
    long long seq_;
    int layer_ = 0;
    Vec2 local_pos_{}, local_scale_{1, 1}, draw_offset_{};
    float local_rot_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_self_ = true, doomed_ = false, lasting_ = false;
    bool was_active_ = false;  // what active() was when the engine last acted on it
    bool pending_ = false;     // built by a scene or template that has not finished: wakes with it
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    mutable DrawnPose drawn_{};
    mutable unsigned drawn_pass_ = 0;
    // While it stands still, pointers into the subtree taken earlier are still good.
    unsigned long long departures_ = 0;
    void note_departure() {
        for (Object* a = this; a; a = a->parent_) ++a->departures_;
    }
    std::list<Object>::iterator where_{};  // its place in the world's list
};

// ---- templates ----

template <class T>
void Ref<T>::reset(T* p) {
    ptr_ = p;
    if (!p) {
        life_.reset();
    } else if constexpr (std::is_base_of_v<Object, T>) {
        life_ = p->life();
    } else {
        life_ = p->object().life();
    }
}

namespace detail {
// The message's name is told by the receiver's error report.
template <class T>
const T& payload(const MessageArg& a) {
    if (const T* p = std::any_cast<T>(&a)) return *p;
    throw std::runtime_error("the message got a payload of the wrong type");
}
template <class F>
struct member_owner;
template <class R, class C, class... A>
struct member_owner<R (C::*)(A...)> {
    using type = C;
};
}  // namespace detail

template <class T, class F>
void Component::on(const Message<T>& m, F&& f) {
    using Fn = std::decay_t<F>;
    Handler h{std::string(m.name), {}};
    if constexpr (std::is_member_function_pointer_v<Fn>) {
        using C = typename detail::member_owner<Fn>::type;
        static_assert(std::is_base_of_v<Component, C>);
        if constexpr (std::is_void_v<T>) {
            h.call = [f](Component& self, const MessageArg&) { (static_cast<C&>(self).*f)(); };
        } else {
            h.call = [f](Component& self, const MessageArg& a) {
                (static_cast<C&>(self).*f)(detail::payload<T>(a));
            };
        }
    } else if constexpr (std::is_void_v<T>) {
        h.call = [f = Fn(f)](Component&, const MessageArg&) { f(); };
    } else {
        h.call = [f = Fn(f)](Component&, const MessageArg& a) { f(detail::payload<T>(a)); };
    }
    handlers_.push_back(std::move(h));
}

template <class T, class... A>
T& Object::add(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& c = *owned;
    // Only types that define these hooks are visited each frame.
    owned->updates_ = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    owned->draws_gui_ = !std::is_same_v<decltype(&T::on_gui), void (Component::*)()>;
    adopt(std::move(owned));
    return c;
}

template <class T>
T* Object::get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T& Object::need() const {
    if (T* t = get<T>()) return *t;
    throw std::runtime_error("object '" + name_ + "' has no " + typeid(T).name());
}

template <class T>
T* Object::get_in_children(bool include_inactive) const {
    if (!include_inactive && !active()) return nullptr;
    if (T* t = get<T>()) return t;
    for (Object* c : children_)
        if (T* t = c->get_in_children<T>(include_inactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::get_all_in_children(bool include_inactive) const {
    std::vector<T*> out;
    const_cast<Object*>(this)->each(
        [&](Object& o) {
            if (!include_inactive && !o.active()) return;
            for (auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        },
        true);
    return out;
}

}  // namespace eng
