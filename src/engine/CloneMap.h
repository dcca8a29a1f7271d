#pragma once
#include <unordered_map>

namespace engine {

// Template part -> copy, for the objects and components of one Instantiate.
class CloneMap {
public:
    void Add(const void* original, void* copy) { map_[original] = copy; }
    // The copy of `p` when it lies inside the cloned tree, else `p` itself.
    template <class T>
    T* Remap(T* p) const {
        auto it = map_.find(p);
        return it == map_.end() ? p : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> map_;
};

}  // namespace engine
