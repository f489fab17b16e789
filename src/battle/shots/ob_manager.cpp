#include "battle/shots/ob_manager.hpp"

#include <stdexcept>
#include <string>

#include "engine/physics.hpp"
#include "engine/world.hpp"

void ObManager::awake() {
    instance = this;
    world().service<eng::Physics>().set_collides(kShotLayer, kShotLayer, false);
}

void ObManager::on_destroy() {
    if (instance.get() == this) instance = nullptr;
}

const eng::Template& ObManager::pick(const std::vector<eng::Template>& list, int i, const char* what) {
    if (i < 0 || i >= int(list.size()))
        throw std::out_of_range(std::string("ObManager.") + what + " has no entry " + std::to_string(i) +
                                " (of " + std::to_string(list.size()) + ")");
    return list[std::size_t(i)];
}

void Item_Bullet_Empty::start() {
    // Up and back: the two pushes and the body's mass and gravity make the ejection arc.
    body_ = object().get<eng::Body>();
    if (eng::Body* body = body_) {
        body->add_force(object().up() * Speed);
        body->add_force(object().right() * -Speed);
        body->set_angular_velocity(world().looks().range(-900.f, -400.f));
    }
    floor_y_ = object().position().y - world().looks().range(0.7f, 1.1f);
    object().destroy(Life);
}

void Item_Bullet_Empty::update() {
    // One or two small bounces where the shooter's feet are, so casings gather on the ground.
    eng::Body* body = body_;
    if (!body || object().position().y > floor_y_) return;
    const eng::Vec2 v = body->velocity();
    if (v.y >= 0) return;
    if (bounces_ < 2) {
        body->set_velocity({v.x * 0.45f, -v.y * 0.35f});
        body->set_angular_velocity(body->angular_velocity() * 0.5f);
        ++bounces_;
    } else {
        body->type = eng::BodyType::Kinematic;
        body->set_velocity({});
        body->set_angular_velocity(0);
        set_enabled(false);  // it lies where it fell until it goes
    }
}
