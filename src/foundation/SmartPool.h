#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "foundation/Pool.h"
#include "foundation/Singleton.h"

namespace Tallwick::Tools {

// Object pools keyed by template identity, so things that come and go in play (plants,
// enemies, bullets, effects) are reused instead of made and destroyed.
class SmartPool : public Singleton<SmartPool> {
public:
    static constexpr int DEFAULT_POOL_SIZE = 5;

    // An active instance of `templateObject` with no parent, at the world position and rotation.
    engine::Object* Spawn(engine::Object* templateObject, engine::Vec3 position, float rotation = 0);
    // Parks the object far away and hides it; pooled objects go back to their pool, under the
    // container when `onSetParent`.
    void Despawn(engine::Object* obj, bool onSetParent = false);
    // Makes sure the pool holds at least `quantity` idle instances, parked under the container.
    void Preload(engine::Object* templateObject, int quantity);
    // Preloads every template of a built-in resource folder.
    void PreloadResource(const std::string& pathFolder, int numberPreload);
    void ClearPool();

    engine::Object* Container() { return &GetObject(); }
    Pool* GetPool(const engine::Object* templateObject) const;
    size_t PoolCount() const { return pools.size(); }

private:
    std::shared_ptr<Pool>& PoolFor(engine::Object* templateObject, int capacity);
    std::map<const engine::Object*, std::shared_ptr<Pool>> pools;
};

}  // namespace Tallwick::Tools
