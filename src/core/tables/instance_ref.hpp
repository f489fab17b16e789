#pragma once
// A manager's static instance: a Ref (empty once its object dies) that can also be called:
// Instance() gives the manager itself, or throws eng::EmptyRef when there is none.
#include "engine/ref.hpp"

namespace core {

template <class T>
struct InstanceRef : eng::Ref<T> {
    using eng::Ref<T>::Ref;
    T& operator()() const { return **this; }
};

}  // namespace core
