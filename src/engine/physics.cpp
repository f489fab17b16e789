#include "engine/physics.hpp"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace eng {
namespace {

constexpr float kRadToDeg = 1 / kDegToRad;
constexpr float kStep = float(Time::kFixedDelta);

b2Vec2 to_b2(Vec2 v) { return {v.x, v.y}; }
Vec2 from_b2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType to_b2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            break;
    }
    return b2_staticBody;
}

template <class F>
struct QueryFn : b2QueryCallback {
    explicit QueryFn(F f) : fn(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override { return fn(fixture); }
    F fn;
};

struct RayFn : b2RayCastCallback {
    std::function<float(b2Fixture*, const b2Vec2&, const b2Vec2&, float)> fn;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        return fn(f, p, n, fraction);
    }
};

}  // namespace

struct Body::Link {
    Body* body = nullptr;
    long long key = 0;
    b2Body* b2 = nullptr;
    Vec2 prev{}, cur{};  // positions after the last two steps, for drawing between them
    Vec2 written_pos{};  // what physics last put on the object; a difference means code moved it
    float written_rot = 0;
    b2Transform start{};         // where this step began, for sweeping bullets
    std::optional<Vec2> target;  // move_to
    bool restore = false;
    b2Vec2 kept_velocity{};
    // What the Box2D body was last set from.
    BodyType type = BodyType::Dynamic;
    float mass = 0, gravity = 1, damping = 0;
    bool fixed = false, bullet = false, mass_dirty = true;
    // The colliders whose form names this body, so that a body leaving frees only its own.
    std::vector<Collider::Link*> owned;

    bool moves() const { return type != BodyType::Static; }
};

namespace {
// What a collider's fixture was built from; any change rebuilds it.
struct Form {
    Body::Link* owner = nullptr;
    Vec2 center{}, extent{};  // in the owner's frame (or the collider's own, when static)
    float angle = 0;
    bool trigger = false;
    int layer = 0;
    float friction = 0, bounce = 0;
    bool operator==(const Form&) const = default;
};
}  // namespace

struct Collider::Link {
    Collider* collider = nullptr;
    long long key = 0;
    b2Fixture* fixture = nullptr;
    b2Body* own = nullptr;  // a static collider's own body
    Form form;
    bool built = false, broken = false;
    Vec2 pose_pos{};  // where the own body stands
    float pose_rot = 0;

    bool moves() const { return form.owner && form.owner->moves(); }
};

namespace {
Collider::Link* link_of(b2Fixture* f) { return reinterpret_cast<Collider::Link*>(f->GetUserData().pointer); }
}  // namespace

struct Physics::Impl : b2ContactFilter, b2ContactListener {
    enum class Kind { Collision, TriggerEnter, TriggerExit };
    struct Event {
        Kind kind;
        Ref<Collider> a, b;
    };
    // Two colliders in trigger contact, by their keys; a collider leaving drops its pairs first.
    struct Pair {
        long long ka, kb;
        Collider *a, *b;
        bool operator<(const Pair& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
    };

    World& world;
    b2World b2{b2Vec2(0, -9.81f)};
    // In the order made: keys only grow. One that leaves is emptied (no body or collider) and the
    // lists close their gaps at the next sync, so that many leaving at once cost one pass.
    std::vector<std::unique_ptr<Body::Link>> bodies;
    std::vector<std::unique_ptr<Collider::Link>> colliders;
    bool gaps = false;
    std::vector<Pair> touching;  // trigger contacts of the last step, sorted
    std::vector<Event> events;
    std::array<unsigned, kLayers> matrix;
    long long next_key = 1;
    int step_hook = 0, draw_hook = 0;
    // Objects that got a body since the last step: the colliders at or below them look for their
    // body again. A body that goes sends its own colliders looking when it leaves.
    std::vector<const Object*> fresh;

    explicit Impl(World& w) : world(w) {
        matrix.fill(kAllLayers);
        b2.SetAllowSleeping(false);  // a sleeping body would miss a hitbox that teleports onto it
        b2.SetContactFilter(this);
        b2.SetContactListener(this);
    }

    bool layers_touch(int a, int b) const { return (matrix[std::size_t(a)] >> b) & 1u; }

    // ---- Box2D callbacks ----

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Form& a = link_of(fa)->form;
        const Form& b = link_of(fb)->form;
        // Triggers never push; their contacts are found after each step instead.
        return !a.trigger && !b.trigger && layers_touch(a.layer, b.layer);
    }

    void BeginContact(b2Contact* contact) override {
        events.push_back({Kind::Collision, Ref<Collider>(link_of(contact->GetFixtureA())->collider),
                          Ref<Collider>(link_of(contact->GetFixtureB())->collider)});
    }

    // ---- bodies ----

    void add_body(Body& b) {
        Object& o = b.object();
        auto link = std::make_unique<Body::Link>();
        Body::Link& l = *link;
        l.body = &b;
        l.key = next_key++;
        b2BodyDef def;
        def.type = to_b2(b.type);
        def.position = to_b2(o.position());
        def.angle = o.rotation() * kDegToRad;
        def.linearVelocity = to_b2(b.velocity_);
        def.angularVelocity = b.spin_ * kDegToRad;
        def.gravityScale = b.gravity_scale;
        def.linearDamping = b.linear_damping;
        def.fixedRotation = b.fixed_rotation;
        def.bullet = b.bullet;
        def.allowSleep = false;
        l.b2 = b2.CreateBody(&def);
        l.type = b.type;
        l.mass = b.mass;
        l.gravity = b.gravity_scale;
        l.damping = b.linear_damping;
        l.fixed = b.fixed_rotation;
        l.bullet = b.bullet;
        l.written_pos = l.prev = l.cur = o.position();
        l.written_rot = o.rotation();
        b.link_ = &l;
        bodies.push_back(std::move(link));
        fresh.push_back(&o);
    }

    void remove_body(Body& b) {
        Body::Link* l = b.link_;
        if (!l) return;
        // The fixtures go with the Box2D body; their colliders find a new home at the next sync.
        for (Collider::Link* c : l->owned) {
            c->fixture = nullptr;
            c->form.owner = nullptr;
            c->built = false;
        }
        l->owned.clear();
        b2.DestroyBody(l->b2);
        l->b2 = nullptr;
        b.velocity_ = {};
        b.spin_ = 0;
        b.object().set_own_draw_offset({});
        b.link_ = nullptr;
        l->body = nullptr;
        gaps = true;
    }

    void close_gaps() {
        if (!gaps) return;
        gaps = false;
        std::erase_if(bodies, [](auto& p) { return !p->body; });
        std::erase_if(colliders, [](auto& p) { return !p->collider; });
    }

    // Which body's list a collider's form puts it on.
    static void set_owner(Collider::Link& l, Body::Link* owner) {
        if (l.form.owner == owner) return;
        if (l.form.owner) std::erase(l.form.owner->owned, &l);
        l.form.owner = owner;
        if (owner) owner->owned.push_back(&l);
    }

    // Brings the Box2D body in line with the component's fields and the object's transform.
    void push_body(Body::Link& l) {
        Body& b = *l.body;
        if (b.type != l.type) {
            l.b2->SetType(to_b2(b.type));
            l.type = b.type;
            l.mass_dirty = true;
        }
        if (b.gravity_scale != l.gravity) l.b2->SetGravityScale(l.gravity = b.gravity_scale);
        if (b.linear_damping != l.damping) l.b2->SetLinearDamping(l.damping = b.linear_damping);
        if (b.fixed_rotation != l.fixed) {
            l.b2->SetFixedRotation(l.fixed = b.fixed_rotation);
            l.mass_dirty = true;
        }
        if (b.bullet != l.bullet) l.b2->SetBullet(l.bullet = b.bullet);
        if (b.mass != l.mass) {
            l.mass = b.mass;
            l.mass_dirty = true;
        }
        Object& o = b.object();
        const Vec2 p = o.position();
        const float r = o.rotation();
        if (p != l.written_pos || r != l.written_rot) {  // moved by code: a teleport
            l.b2->SetTransform(to_b2(p), r * kDegToRad);
            l.written_pos = l.prev = l.cur = p;
            l.written_rot = r;
        }
    }

    void fix_mass(Body::Link& l) {
        if (!l.mass_dirty) return;
        l.mass_dirty = false;
        if (l.b2->GetType() != b2_dynamicBody) return;
        // Box2D weighs the fixtures at density 1; keep their shape of inertia, at the body's mass.
        l.b2->ResetMassData();
        b2MassData md;
        l.b2->GetMassData(&md);
        const float mass = std::max(l.mass, 1e-4f);
        const float k = md.mass > 0 ? mass / md.mass : 0;
        md.I *= k;
        md.mass = mass;
        l.b2->SetMassData(&md);
    }

    // ---- colliders ----

    void add_collider(Collider& c) {
        auto link = std::make_unique<Collider::Link>();
        link->collider = &c;
        link->key = next_key++;
        c.link_ = link.get();
        colliders.push_back(std::move(link));
    }

    void drop_fixture(Collider::Link& l) {
        if (l.own) {
            b2.DestroyBody(l.own);
        } else if (l.fixture) {
            l.fixture->GetBody()->DestroyFixture(l.fixture);
            if (l.form.owner) l.form.owner->mass_dirty = true;
        }
        l.own = nullptr;
        l.fixture = nullptr;
        l.built = false;
    }

    void remove_collider(Collider& c) {
        Collider::Link* l = c.link_;
        if (!l) return;
        drop_fixture(*l);
        set_owner(*l, nullptr);
        std::erase_if(touching, [&](const Pair& p) { return p.ka == l->key || p.kb == l->key; });
        c.link_ = nullptr;
        l->collider = nullptr;
        gaps = true;
    }

    // Where point p of object o lies in the frame of its ancestor `frame` (the body's origin and
    // angle, unscaled). Built from local transforms so that it stays bit-for-bit the same while the
    // body turns.
    static Vec2 in_frame(const Object& o, Vec2 p, const Object& frame) {
        if (&o == &frame) return scaled(p, frame.lossy_scale());
        float turn = 0;
        for (const Object* a = &o; a != &frame; a = a->parent()) turn += a->local_rotation();
        return in_frame(*o.parent(), o.local_position(), frame) + rotate(scaled(p, o.lossy_scale()), turn);
    }
    static Vec2 scaled(Vec2 p, Vec2 s) { return {p.x * s.x, p.y * s.y}; }

    Form form_of(const Collider& c, Body::Link* owner) const {
        Form f;
        f.owner = owner;
        const Object& o = c.object();
        const Object& frame = owner ? owner->body->object() : o;
        f.center = in_frame(o, c.offset, frame);
        for (const Object* a = &o; a != &frame; a = a->parent()) f.angle += a->local_rotation();
        const Vec2 s = o.lossy_scale();
        if (c.shape() == Collider::Shape::Box) {
            const Vec2 size = static_cast<const BoxCollider&>(c).size;
            f.extent = {size.x * std::abs(s.x), size.y * std::abs(s.y)};
        } else {
            const float r = static_cast<const CircleCollider&>(c).radius;
            f.extent = {r * std::max(std::abs(s.x), std::abs(s.y)), 0};
        }
        f.trigger = c.is_trigger;
        f.layer = o.layer();
        f.friction = c.friction;
        f.bounce = c.bounciness;
        return f;
    }

    void build(Collider::Link& l, const Form& f) {
        drop_fixture(l);
        set_owner(l, f.owner);
        l.form = f;
        l.built = true;
        l.broken = true;  // until the fixture stands
        Collider& c = *l.collider;
        Object& o = c.object();
        if (f.layer < 0 || f.layer >= kLayers)
            throw std::out_of_range(fmt::format("layer {} is outside 0..{}", f.layer, kLayers - 1));
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef def;
        if (c.shape() == Collider::Shape::Box) {
            if (!(f.extent.x > 0 && f.extent.y > 0))
                throw std::invalid_argument(fmt::format("box size {} x {} is empty", f.extent.x, f.extent.y));
            box.SetAsBox(f.extent.x / 2, f.extent.y / 2, to_b2(f.center), f.angle * kDegToRad);
            def.shape = &box;
        } else {
            if (!(f.extent.x > 0))
                throw std::invalid_argument(fmt::format("circle radius {} is empty", f.extent.x));
            circle.m_radius = f.extent.x;
            circle.m_p = to_b2(f.center);
            def.shape = &circle;
        }
        def.density = 1;
        def.friction = f.friction;
        def.restitution = f.bounce;
        def.isSensor = f.trigger;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&l);
        b2Body* target = nullptr;
        if (f.owner) {
            target = f.owner->b2;
            // A body that moved alone goes back into Box2D's step with its first shape, at once, so
            // that a query before the next step finds it.
            if (!target->IsEnabled()) target->SetEnabled(true);
            f.owner->mass_dirty = true;
        } else {
            b2BodyDef bd;
            bd.type = b2_staticBody;
            bd.position = to_b2(l.pose_pos = o.position());
            bd.angle = (l.pose_rot = o.rotation()) * kDegToRad;
            target = l.own = b2.CreateBody(&bd);
        }
        l.fixture = target->CreateFixture(&def);
        l.broken = false;
    }

    void sync_collider(Collider::Link& l, bool find_owner) {
        Collider& c = *l.collider;
        Body::Link* owner = l.form.owner;
        if (find_owner || !l.built) {
            Body* b = c.attached_body();
            owner = b ? b->link_ : nullptr;
        }
        const Form f = form_of(c, owner);
        if (l.built && f == l.form) {
            if (l.own) {  // a static collider follows its object
                Object& o = c.object();
                const Vec2 p = o.position();
                const float r = o.rotation();
                if (p != l.pose_pos || r != l.pose_rot) {
                    l.own->SetTransform(to_b2(p), r * kDegToRad);
                    l.pose_pos = p;
                    l.pose_rot = r;
                }
            }
            return;  // a broken one was reported already: it waits for a change
        }
        build(l, f);
    }

    // Everything code changed since the last step reaches Box2D.
    void sync() {
        // Objects destroyed earlier in this frame leave at once, though they are freed later.
        close_gaps();
        std::vector<Body*> gone_bodies;
        for (auto& l : bodies) {
            Body::Link* link = l.get();
            if (link->body->object().destroyed())
                gone_bodies.push_back(link->body);
            else
                guarded("physics", link->body, [&] { push_body(*link); });
        }
        for (Body* b : gone_bodies) remove_body(*b);
        std::sort(fresh.begin(), fresh.end());
        const auto under_fresh = [&](const Object& o) {
            if (fresh.empty()) return false;
            for (const Object* a = &o; a; a = a->parent())
                if (std::binary_search(fresh.begin(), fresh.end(), a)) return true;
            return false;
        };
        std::vector<Collider*> gone;
        for (auto& l : colliders) {
            Collider::Link* link = l.get();
            if (!link->collider) continue;  // a body that just left emptied none of these
            if (link->collider->object().destroyed())
                gone.push_back(link->collider);
            else
                guarded("physics", link->collider,
                        [&] { sync_collider(*link, under_fresh(link->collider->object())); });
        }
        fresh.clear();
        for (Collider* c : gone) remove_collider(*c);
        for (auto& l : bodies)
            if (l->body) fix_mass(*l);
    }

    void step() {
        sync();
        close_gaps();
        for (auto& l : bodies) {
            l->prev = l->written_pos;
            l->start = l->b2->GetTransform();
            if (l->target) {
                l->kept_velocity = l->b2->GetLinearVelocity();
                l->b2->SetLinearVelocity(to_b2((*l->target - l->written_pos) / kStep));
                l->restore = true;
                l->target.reset();
            }
        }
        // A dynamic body with no shape touches nothing: loot in flight is most of them. Box2D would
        // make each an island of its own every step; it sits out of Box2D's step instead and moves
        // here, by the very sums Box2D's solver does for a body alone.
        for (auto& l : bodies) {
            const bool lone =
                l->b2->GetType() == b2_dynamicBody && !l->b2->GetFixtureList() && !l->b2->GetJointList();
            if (lone == l->b2->IsEnabled()) l->b2->SetEnabled(!lone);
        }
        b2.Step(kStep, 8, 3);
        for (auto& l : bodies)
            if (!l->b2->IsEnabled()) move_alone(*l->b2);
        for (auto& l : bodies) {
            if (l->restore) {
                l->b2->SetLinearVelocity(l->kept_velocity);
                l->restore = false;
            }
            if (!l->moves()) continue;
            Object& o = l->body->object();
            o.set_position(from_b2(l->b2->GetPosition()));
            o.set_rotation(l->b2->GetAngle() * kRadToDeg);
            l->written_pos = l->cur = o.position();
            l->written_rot = o.rotation();
        }
        find_trigger_contacts();
        deliver_all();
    }

    // One step of a body with no shape, no contact and no joint, as Box2D's island solver moves it:
    // gravity and damping on the velocity, the same cap on one step's motion, then the position.
    void move_alone(b2Body& b) const {
        const float h = kStep;
        const float mass = b.GetMass();
        const float inv_mass = mass > 0 ? 1.0f / mass : 0.0f;
        b2Vec2 v = b.GetLinearVelocity();
        float w = b.GetAngularVelocity();
        // Written in the solver's order so that the sums round as its do: no forces act on loot.
        v += h * inv_mass * (b.GetGravityScale() * mass * b2.GetGravity());
        v *= 1.0f / (1.0f + h * b.GetLinearDamping());
        w *= 1.0f / (1.0f + h * b.GetAngularDamping());
        const b2Vec2 translation = h * v;
        if (b2Dot(translation, translation) > b2_maxTranslationSquared)
            v *= b2_maxTranslation / translation.Length();
        const float rotation = h * w;
        if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
        b2Vec2 c = b.GetWorldCenter();
        float a = b.GetAngle();
        c += h * v;
        a += h * w;
        b.SetLinearVelocity(v);
        b.SetAngularVelocity(w);
        b.SetTransform(c - b2Mul(b2Rot(a), b.GetLocalCenter()), a);
    }

    // ---- trigger contacts ----

    static b2Transform start_of(const Collider::Link& l) {
        return l.form.owner ? l.form.owner->start : l.fixture->GetBody()->GetTransform();
    }

    static bool overlapping(const Collider::Link& a, const Collider::Link& b) {
        const b2Shape* sa = a.fixture->GetShape();
        const b2Shape* sb = b.fixture->GetShape();
        const b2Transform& xa = a.fixture->GetBody()->GetTransform();
        const b2Transform& xb = b.fixture->GetBody()->GetTransform();
        if (b2TestOverlap(sa, 0, sb, 0, xa, xb)) return true;
        const bool swept = (a.form.owner && a.form.owner->bullet) || (b.form.owner && b.form.owner->bullet);
        if (!swept) return false;
        // Did they meet anywhere along this step's motion?
        const b2Transform a0 = start_of(a), b0 = start_of(b);
        b2ShapeCastInput in;
        in.proxyA.Set(sb, 0);
        in.proxyB.Set(sa, 0);
        in.transformA = b0;
        in.transformB = a0;
        in.translationB = (xa.p - a0.p) - (xb.p - b0.p);
        if (in.translationB.LengthSquared() == 0) return false;
        b2ShapeCastOutput out;
        return b2ShapeCast(&out, &in);
    }

    bool usable(const Collider::Link& l) const { return l.fixture && !l.collider->object().destroyed(); }

    static bool swept(const Collider::Link& l) { return l.form.owner && l.form.owner->bullet; }

    // Which side of a pair looks for it, so that each pair is tested once: the one that moves,
    // the bullet if one is, else the one made first.
    static bool leads(const Collider::Link& a, const Collider::Link& b) {
        if (!b.moves()) return true;
        if (swept(a) != swept(b)) return swept(a);
        return a.key < b.key;
    }

    // What the trigger search sees of a usable collider this step: the box its shape covered over
    // the step, and its layer.
    struct Seen {
        b2AABB box;
        Collider::Link* link;
    };
    // Usable colliders by layer, each layer sorted by the boxes' left edge, with its widest box:
    // a search reads only the layers it touches, and of those only a band around its own box.
    struct LayerList {
        std::vector<Seen> seen;
        float widest = 0;
    };
    std::array<LayerList, kLayers> by_layer;
    std::vector<Pair> now;  // kept from step to step so that it is not allocated again

    // The box a collider covered this step. Box2D's own (the fixture's) spans the body's motion
    // through the step; the body's start is added in case Box2D moved it in parts.
    b2AABB covered(const Collider::Link& l) const {
        b2AABB box = l.fixture->GetAABB(0);
        if (l.moves()) {
            b2AABB from;
            l.fixture->GetShape()->ComputeAABB(&from, l.form.owner->start, 0);
            box.Combine(from);
        }
        return box;
    }

    void gather() {
        for (LayerList& list : by_layer) {
            list.seen.clear();
            list.widest = 0;
        }
        for (auto& l : colliders) {
            if (!usable(*l)) continue;
            LayerList& list = by_layer[std::size_t(l->form.layer)];
            const b2AABB box = covered(*l);
            list.widest = std::max(list.widest, box.upperBound.x - box.lowerBound.x);
            list.seen.push_back({box, l.get()});
        }
        for (LayerList& list : by_layer)
            std::sort(list.seen.begin(), list.seen.end(), [](const Seen& a, const Seen& b) {
                if (a.box.lowerBound.x != b.box.lowerBound.x) return a.box.lowerBound.x < b.box.lowerBound.x;
                return a.link->key < b.link->key;
            });
    }

    void find_trigger_contacts() {
        // Each pair is looked for from the side that leads it, within a margin of its box: every
        // pair whose shapes touch now or met during the step (the exact tests below) has boxes
        // that close, so the search finds what a search of the whole field would.
        constexpr float kMargin = b2_aabbExtension;
        now.clear();
        gather();
        for (auto& l : colliders) {
            Collider::Link& a = *l;
            if (!usable(a) || !a.moves()) continue;
            const unsigned touches = matrix[std::size_t(a.form.layer)];
            if (touches == 0) continue;  // a layer that meets nothing needs no search
            b2AABB box = a.fixture->GetAABB(0);
            if (swept(a)) {
                b2AABB from;
                a.fixture->GetShape()->ComputeAABB(&from, a.form.owner->start, 0);
                box.Combine(from);
            }
            b2AABB wide = box;
            wide.lowerBound -= b2Vec2(kMargin, kMargin);
            wide.upperBound += b2Vec2(kMargin, kMargin);
            const b2Body* own = a.fixture->GetBody();
            for (int layer = 0; layer < kLayers; ++layer) {
                if (!((touches >> layer) & 1u)) continue;
                const LayerList& list = by_layer[std::size_t(layer)];
                if (list.seen.empty()) continue;
                // Boxes that start left of this bound cannot reach the search's left edge.
                const float from_x = wide.lowerBound.x - list.widest;
                auto it = std::lower_bound(list.seen.begin(), list.seen.end(), from_x,
                                           [](const Seen& s, float x) { return s.box.lowerBound.x < x; });
                for (; it != list.seen.end() && it->box.lowerBound.x <= wide.upperBound.x; ++it) {
                    if (!b2TestOverlap(wide, it->box)) continue;
                    Collider::Link& b = *it->link;
                    if (&b == &a || b.fixture->GetBody() == own) continue;
                    if (!a.form.trigger && !b.form.trigger) continue;  // Box2D reports solid contacts
                    if (!leads(a, b)) continue;
                    if (!swept(a) && !swept(b) && !b2TestOverlap(box, b.fixture->GetAABB(0))) continue;
                    if (!overlapping(a, b)) continue;
                    if (a.key < b.key)
                        now.push_back({a.key, b.key, a.collider, b.collider});
                    else
                        now.push_back({b.key, a.key, b.collider, a.collider});
                }
            }
        }
        std::sort(now.begin(), now.end());
        // Both lists are sorted: one walk finds what ended and what began, in pair order.
        std::size_t i = 0, j = 0;
        while (i < touching.size() || j < now.size()) {
            if (j == now.size() || (i < touching.size() && touching[i] < now[j])) {
                const Pair& p = touching[i++];
                events.push_back({Kind::TriggerExit, Ref<Collider>(p.a), Ref<Collider>(p.b)});
            } else if (i == touching.size() || now[j] < touching[i]) {
                const Pair& p = now[j++];
                events.push_back({Kind::TriggerEnter, Ref<Collider>(p.a), Ref<Collider>(p.b)});
            } else {
                ++i;
                ++j;
            }
        }
        std::swap(touching, now);
    }

    // ---- delivery ----

    static bool live(const Ref<Collider>& c) { return c && c->link_ && c->active_and_enabled(); }

    void tell(Collider& mine, Collider& other, Kind kind, const Event& e) {
        Object* objects[2] = {&mine.object(), nullptr};
        if (Body::Link* owner = mine.link_->form.owner)
            if (&owner->body->object() != objects[0]) objects[1] = &owner->body->object();
        const char* where = kind == Kind::Collision      ? "on_collision_enter"
                            : kind == Kind::TriggerEnter ? "on_trigger_enter"
                                                         : "on_trigger_exit";
        for (Object* o : objects) {
            if (!o) continue;
            for (std::size_t i = 0; i < o->components().size(); ++i) {
                // A handler may destroy or switch off either side; then the contact is over.
                if (!live(e.a) || !live(e.b)) return;
                Component* c = o->components()[i].get();
                if (!c->active_and_enabled()) continue;
                guarded(where, c, [&] {
                    switch (kind) {
                        case Kind::Collision:
                            c->on_collision_enter(other);
                            break;
                        case Kind::TriggerEnter:
                            c->on_trigger_enter(other);
                            break;
                        case Kind::TriggerExit:
                            c->on_trigger_exit(other);
                            break;
                    }
                });
            }
        }
    }

    void deliver_all() {
        auto due = std::move(events);
        events.clear();
        // Solid contacts first, as they happened within the step, then what the step left overlapping.
        std::stable_partition(due.begin(), due.end(),
                              [](const Event& e) { return e.kind == Kind::Collision; });
        for (const Event& e : due) {
            if (!live(e.a) || !live(e.b)) continue;
            tell(*e.a, *e.b, e.kind, e);
            if (!live(e.a) || !live(e.b)) continue;
            tell(*e.b, *e.a, e.kind, e);
        }
    }

    // ---- drawing between steps ----

    void interpolate() {
        const float behind = 1 - world.time().interpolation;
        for (auto& l : bodies) {
            if (!l->body || !l->moves()) continue;
            Object& o = l->body->object();
            // An object that code moved since the step is drawn where it stands.
            const bool untouched = o.position() == l->written_pos;
            o.set_own_draw_offset(untouched ? (l->prev - l->cur) * behind : Vec2{});
        }
    }

    // ---- queries ----

    bool matches(const Collider::Link& l, unsigned layers) const {
        return usable(l) && l.collider->active_and_enabled() && ((layers >> l.form.layer) & 1u);
    }

    static std::vector<Collider*> in_order(std::vector<std::pair<long long, Collider*>>& found) {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        std::vector<Collider*> out;
        out.reserve(found.size());
        for (auto& [k, c] : found) out.push_back(c);
        return out;
    }
};

// ---- Body ----

Vec2 Body::velocity() const { return link_ ? from_b2(link_->b2->GetLinearVelocity()) : velocity_; }

void Body::set_velocity(Vec2 v) {
    if (link_)
        link_->b2->SetLinearVelocity(to_b2(v));
    else
        velocity_ = v;
}

float Body::angular_velocity() const { return link_ ? link_->b2->GetAngularVelocity() * kRadToDeg : spin_; }

void Body::set_angular_velocity(float degrees_per_second) {
    if (link_)
        link_->b2->SetAngularVelocity(degrees_per_second * kDegToRad);
    else
        spin_ = degrees_per_second;
}

void Body::add_force(Vec2 f) {
    if (type != BodyType::Dynamic) return;
    if (!(mass > 0)) throw std::invalid_argument(fmt::format("a push on a body of mass {}", mass));
    set_velocity(velocity() + f * (Physics::kPushScale / mass));
}

void Body::move_to(Vec2 p) {
    if (link_)
        link_->target = p;
    else
        object().set_position(p);
}

void Body::on_enable() { world().service<Physics>().impl_->add_body(*this); }

void Body::on_disable() {
    if (auto* p = world().find_service<Physics>()) p->impl_->remove_body(*this);
}

// ---- Collider ----

Body* Collider::attached_body() const {
    for (Object* o = &object(); o; o = o->parent())
        if (Body* b = o->get<Body>(); b && b->active_and_enabled()) return b;
    return nullptr;
}

void Collider::on_enable() { world().service<Physics>().impl_->add_collider(*this); }

void Collider::on_disable() {
    if (auto* p = world().find_service<Physics>()) p->impl_->remove_collider(*this);
}

// ---- Physics ----

Physics::Physics(World& world) : impl_(std::make_unique<Impl>(world)) {
    impl_->step_hook = world.on_phase(Phase::Physics, [this] { step(); });
    impl_->draw_hook = world.on_phase(Phase::Animation, [this] { impl_->interpolate(); });
}

Physics::~Physics() {
    impl_->world.remove_hook(impl_->step_hook);
    impl_->world.remove_hook(impl_->draw_hook);
}

Vec2 Physics::gravity() const { return from_b2(impl_->b2.GetGravity()); }
void Physics::set_gravity(Vec2 g) { impl_->b2.SetGravity(to_b2(g)); }

void Physics::set_collides(int a, int b, bool collide) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers)
        throw std::out_of_range(fmt::format("layers {} and {}: outside 0..{}", a, b, kLayers - 1));
    auto& m = impl_->matrix;
    if (collide) {
        m[std::size_t(a)] |= 1u << b;
        m[std::size_t(b)] |= 1u << a;
    } else {
        m[std::size_t(a)] &= ~(1u << b);
        m[std::size_t(b)] &= ~(1u << a);
    }
    // Solid pairs that already touch are filtered again at the next step.
    for (auto& l : impl_->colliders)
        if (l->fixture) l->fixture->Refilter();
}

bool Physics::collides(int a, int b) const {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    return impl_->layers_touch(a, b);
}

void Physics::step() { impl_->step(); }

std::vector<Collider*> Physics::overlap_point(Vec2 p, unsigned layers) {
    impl_->sync();
    std::vector<std::pair<long long, Collider*>> found;
    const b2Vec2 at = to_b2(p);
    QueryFn q([&](b2Fixture* f) {
        Collider::Link& l = *link_of(f);
        if (impl_->matches(l, layers) && f->TestPoint(at)) found.emplace_back(l.key, l.collider);
        return true;
    });
    b2AABB box;
    box.lowerBound = at - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = at + b2Vec2(1e-4f, 1e-4f);
    impl_->b2.QueryAABB(&q, box);
    return Impl::in_order(found);
}

std::vector<Collider*> Physics::overlap_box(Vec2 center, Vec2 size, float rotation, unsigned layers) {
    if (!(size.x > 0 && size.y > 0)) return {};
    impl_->sync();
    b2PolygonShape shape;
    shape.SetAsBox(size.x / 2, size.y / 2);
    const b2Transform xf(to_b2(center), b2Rot(rotation * kDegToRad));
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::vector<std::pair<long long, Collider*>> found;
    QueryFn q([&](b2Fixture* f) {
        Collider::Link& l = *link_of(f);
        if (impl_->matches(l, layers) &&
            b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
            found.emplace_back(l.key, l.collider);
        return true;
    });
    impl_->b2.QueryAABB(&q, box);
    return Impl::in_order(found);
}

std::optional<RayHit> Physics::ray_cast(Vec2 from, Vec2 direction, float distance, unsigned layers,
                                        bool hit_triggers) {
    const float len = direction.length();
    if (!(len > 0) || !(distance > 0)) return std::nullopt;
    impl_->sync();
    const Vec2 d = direction / len;
    std::optional<RayHit> best;
    RayFn ray;
    ray.fn = [&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) -> float {
        Collider::Link& l = *link_of(f);
        if (!impl_->matches(l, layers) || (l.form.trigger && !hit_triggers)) return -1;
        best = RayHit{l.collider, from_b2(p), from_b2(n), fraction * distance};
        return fraction;  // only nearer hits from here on
    };
    impl_->b2.RayCast(&ray, to_b2(from), to_b2(from + d * distance));
    return best;
}

}  // namespace eng
