#pragma once
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {

// Whether an object is where a walk over the engine's scenes finds it: in a loaded scene or the
// persistent one, with neither it nor a parent on its way out. Lets a type that keeps a list of
// its own components answer what FindObjectsOfType would, without the walk.
class SceneMembership {
public:
    static bool InRunningScene(Engine& e, const Object& o) {
        const Object* root = &o;
        for (; root->Parent(); root = root->Parent())
            if (root->IsDestroying()) return false;
        if (root->IsDestroying()) return false;
        const Scene* s = root->GetScene();
        if (!s) return false;
        if (s == &e.PersistentScene()) return true;
        for (auto& loaded : e.LoadedScenes())
            if (loaded.get() == s) return true;
        return false;
    }
};

}  // namespace engine
