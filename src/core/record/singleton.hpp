#pragma once
// Find-or-create access to a lasting manager. A manager type T derives from Singleton<T> and names
// itself with `static constexpr const char* kTypeName`.
//
//   DataManager& data = DataManager::Instance();
//
// Instance() gives the stored instance while it lives; otherwise the first active T in the loaded
// objects; otherwise a new object "_" + kTypeName carrying a fresh T, kept across scene loads. A T
// found in a scene is not kept across scene loads by the accessor: its scene decides that.
#include <string>

#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"

template <class T>
class Singleton : public eng::Component {
  public:
    // Empties by itself when the object dies, so a world torn down leaves nothing behind.
    inline static eng::Ref<T> instance;

    static T& Instance() {
        if (T* t = instance.get()) return *t;
        eng::World& world = eng::World::current();
        if (T* t = world.find_component<T>()) {
            instance = t;
            return *t;
        }
        eng::Object& o = world.create(std::string("_") + T::kTypeName);
        T& t = o.add<T>();
        instance = &t;
        world.keep_across_scenes(o);
        return t;
    }

  protected:
    // Called by T when it wakes, so the first one standing is the one everybody reaches.
    void claim_instance(T& self) {
        if (!instance) instance = &self;
    }
};
