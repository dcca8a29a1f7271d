#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/Component.h"

namespace engine {

// dynamic_cast from a component to T, remembered per concrete class: within one concrete class
// the distance from its Component part to its T part is fixed, so after the first look a cast is
// a table read instead of a walk over the class tree with type-name compares. Lookups by type on
// frame paths (GetComponent, the pointer's hit test) go through here. Components live on the
// engine's thread, and so do these tables.
class ComponentCast {
public:
    template <class T>
    static T* To(Component* c) {
        if (!c) return nullptr;
        const std::type_info* type = &typeid(*c);
        Entry& e = Table<T>()[(uint64_t(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull) >> (64 - kBits)];
        if (e.type != type) {
            T* t = dynamic_cast<T*>(c);
            e.type = type;
            e.offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotCastable;
            return t;
        }
        return e.offset != kNotCastable ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset) : nullptr;
    }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static constexpr std::ptrdiff_t kNotCastable = PTRDIFF_MIN;
    static constexpr int kBits = 8;  // 256 classes a target type before two share a slot
    template <class T>
    static Entry* Table() {
        static Entry table[size_t(1) << kBits];
        return table;
    }
};

}  // namespace engine
