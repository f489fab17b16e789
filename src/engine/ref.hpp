#pragma once
// Checked references: a Ref turns empty when the object it points into dies, and using an
// empty Ref throws instead of touching freed memory.
#include <memory>
#include <stdexcept>
#include <string>

namespace eng {

// Shared by an object and every Ref into it; `alive` drops when the object is destroyed.
struct Life {
    bool alive = true;
};

class EmptyRef : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    Ref(T& p) { reset(&p); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : life_(o.life_), ptr_(o.ptr_) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset(T* p = nullptr);

  private:
    template <class U>
    friend class Ref;
    T* checked() const {
        if (T* p = get()) return p;
        throw EmptyRef("empty reference used");
    }
    std::shared_ptr<Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace eng
