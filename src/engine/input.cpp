/*
 * Turns events pushed at arbitrary moments into a steady picture for one frame. push() only
 * queues; a hook on the world's input phase runs begin_frame(), which makes the queue the current
 * batch and replays it in order to update the pointer and held keys. The pressed and released
 * queries search that batch.
 */
#include "engine/input.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace eng {

Input::Input(World& world) : world_(world) {
    hook_ = world_.on_phase(Phase::Input, [this] { begin_frame(); });
}

// The hook captures this, so it must be removed here, and the world has to outlive the input.
Input::~Input() { world_.remove_hook(hook_); }

void Input::push(InputEvent e) { queued_.push_back(std::move(e)); }

void Input::begin_frame() {
    current_ = std::move(queued_);
    queued_.clear();
    for (auto& e : current_) {
        switch (e.kind) {
            case InputEvent::PointerMove:
                pointer_ = e.position;
                touch_ = e.touch;
                break;
            case InputEvent::PointerDown:
                pointer_ = e.position;
                held_ = true;
                touch_ = e.touch;
                break;
            case InputEvent::PointerUp:
                pointer_ = e.position;
                held_ = false;
                break;
            case InputEvent::KeyDown:
                if (!key_held(e.key)) held_keys_.push_back(e.key);
                break;
            case InputEvent::KeyUp:
                std::erase(held_keys_, e.key);
                break;
            default:
                break;
        }
    }
}

// A press and release in one batch make both queries true, while pointer_held() is already false.
bool Input::pointer_pressed() const {
    return std::any_of(current_.begin(), current_.end(),
                       [](auto& e) { return e.kind == InputEvent::PointerDown; });
}
bool Input::pointer_released() const {
    return std::any_of(current_.begin(), current_.end(),
                       [](auto& e) { return e.kind == InputEvent::PointerUp; });
}
bool Input::key_pressed(Key k) const {
    return std::any_of(current_.begin(), current_.end(),
                       [k](auto& e) { return e.kind == InputEvent::KeyDown && e.key == k; });
}
bool Input::key_held(Key k) const {
    return std::find(held_keys_.begin(), held_keys_.end(), k) != held_keys_.end();
}

}  // namespace eng
