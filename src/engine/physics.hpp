#pragma once
// Bodies, colliders and contacts. Physics steps at a fixed 1/60 s of game time; drawing shows each
// moving body between its last two steps. Distances are field units, angles degrees.
//
//   auto& body = bullet.add<eng::Body>();
//   body.gravity_scale = 0;
//   body.bullet = true;                 // swept, so it cannot pass through a thin target
//   body.set_velocity({30, 0});
//   bullet.add<eng::CircleCollider>(0.1f).is_trigger = true;
//
// Contacts are collected during a step and delivered after it to every enabled component of both
// sides (and of the body's object, when a collider sits on a child): on_trigger_enter / _exit when
// either side is a trigger, on_collision_enter when two solid colliders touch. A trigger contact
// needs a Body on one side (any type); a solid one needs a dynamic body on one side. A collider
// that is switched off or destroyed leaves its contacts without an exit.
#include <memory>
#include <optional>
#include <vector>

#include "engine/object.hpp"

namespace eng {

class Physics;
class Body;

enum class BodyType { Dynamic, Kinematic, Static };

// Makes its object a body: the object's position is the body's origin, and the colliders on the
// object and below it (down to the next Body) move with it. Fields take effect at the next step.
// Dynamic and kinematic bodies write their position and angle back to the object after each step;
// one switched off and on again starts at rest where its object stands.
class Body : public Component {
  public:
    Body() = default;
    explicit Body(BodyType t) : type(t) {}

    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravity_scale = 1;
    float linear_damping = 0;
    bool fixed_rotation = false;
    bool bullet = false;  // swept from step to step, so it never skips a target

    Vec2 velocity() const;
    void set_velocity(Vec2 v);
    float angular_velocity() const;  // degrees per second
    void set_angular_velocity(float degrees_per_second);
    // A push of f changes the velocity by f * 0.02 / mass at once.
    void add_force(Vec2 f);
    // Reaches p at the end of the next step, sweeping what lies between, then keeps its velocity.
    // Setting the object's position instead teleports the body.
    void move_to(Vec2 p);

    void on_enable() override;
    void on_disable() override;

    struct Link;  // the live body, owned by Physics

  private:
    friend class Physics;
    Link* link_ = nullptr;
    Vec2 velocity_{};  // kept while there is no live body
    float spin_ = 0;
};

// A shape that touches others. Without a Body on its object or an ancestor it is static.
// Its size and offset scale with its object.
class Collider : public Component {
  public:
    bool is_trigger = false;
    Vec2 offset{};
    float friction = 0.4f;
    float bounciness = 0;

    // The body it moves with: the nearest enabled one on its object or above; null when static.
    Body* attached_body() const;

    void on_enable() override;
    void on_disable() override;

    enum class Shape { Box, Circle };
    Shape shape() const { return shape_; }
    struct Link;  // the live fixture, owned by Physics

  protected:
    explicit Collider(Shape s) : shape_(s) {}

  private:
    friend class Physics;
    Shape shape_;
    Link* link_ = nullptr;
};

class BoxCollider : public Collider {
  public:
    BoxCollider() : Collider(Shape::Box) {}
    explicit BoxCollider(Vec2 box_size, Vec2 box_offset = {}) : Collider(Shape::Box), size(box_size) {
        offset = box_offset;
    }
    Vec2 size{1, 1};
};

class CircleCollider : public Collider {
  public:
    CircleCollider() : Collider(Shape::Circle) {}
    explicit CircleCollider(float r, Vec2 circle_offset = {}) : Collider(Shape::Circle), radius(r) {
        offset = circle_offset;
    }
    float radius = 0.5f;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
};

// The world's physics; reach it with world.service<eng::Physics>().
class Physics {
  public:
    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    static constexpr int kLayers = 32;           // object layers 0..31
    static constexpr unsigned kAllLayers = ~0u;  // a mask with a bit per layer
    static constexpr float kPushScale = 0.02f;   // add_force(f) adds f * kPushScale / mass

    Vec2 gravity() const;
    void set_gravity(Vec2 g);

    // Which layers touch; all do at first. Symmetric.
    void set_collides(int layer_a, int layer_b, bool collide);
    bool collides(int layer_a, int layer_b) const;

    // Queries see every enabled collider, triggers included, in the order they were switched on.
    std::vector<Collider*> overlap_point(Vec2 p, unsigned layers = kAllLayers);
    std::vector<Collider*> overlap_box(Vec2 center, Vec2 size, float rotation = 0,
                                       unsigned layers = kAllLayers);
    // The nearest collider along the ray within distance.
    std::optional<RayHit> ray_cast(Vec2 from, Vec2 direction, float distance, unsigned layers = kAllLayers,
                                   bool hit_triggers = true);

    // One fixed step and its contacts; the world calls it.
    void step();

    struct Impl;

  private:
    friend class Body;
    friend class Collider;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
