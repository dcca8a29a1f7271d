/*
 * Hands out a scene's root objects as raw pointers the scene still owns; an index out of range
 * gives null.
 */
#include "engine/Scene.h"

#include "engine/Object.h"

namespace engine {

Scene::~Scene() = default;

Object* Scene::Root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }

std::vector<Object*> Scene::RootObjects() const {
    std::vector<Object*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace engine
