#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/Component.h"

namespace engine {

// dynamic_cast from a component to T, remembered per concrete class: within one concrete class
// the distance from its Component part to its T part is fixed, so after the first look a cast is
// a table read instead of a walk over the class tree with type-name compares. Lookups by type on
// frame paths (GetComponent, the pointer's hit test) go through here.
class ComponentCast {
public:
    template <class T>
    static T* To(Component* c) {
        if (!c) return nullptr;
        const std::type_info* type = &typeid(*c);
        Entry& e = Table<T>()[(reinterpret_cast<uintptr_t>(type) >> 4) % kSlots];
        if (e.type != type) {
            T* t = dynamic_cast<T*>(c);
            e.type = type;
            e.castable = t != nullptr;
            e.offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : 0;
            return t;
        }
        return e.castable ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset) : nullptr;
    }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool castable = false;
    };
    static constexpr size_t kSlots = 64;
    template <class T>
    static Entry* Table() {
        thread_local Entry table[kSlots];
        return table;
    }
};

}  // namespace engine
