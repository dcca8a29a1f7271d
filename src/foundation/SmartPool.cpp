#include "foundation/SmartPool.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/Extensions.h"
#include "foundation/PoolIdentify.h"

namespace Tallwick::Tools {

// A pool belongs to its template object, not to the address: once the template is gone, a new
// object made at the same address must not be handed the old template's copies.
std::shared_ptr<Pool>& SmartPool::PoolFor(engine::Object* templateObject, int capacity) {
    auto& slot = pools[templateObject];
    if (slot && slot->TemplateObject() != templateObject) {
        for (auto& h : slot->inactive)
            if (auto* o = h.Get()) o->Destroy();
        slot.reset();  // copies still out are destroyed when they come back
    }
    if (!slot) slot = std::make_shared<Pool>(templateObject, capacity);
    return slot;
}

Pool* SmartPool::GetPool(const engine::Object* templateObject) const {
    auto it = pools.find(templateObject);
    if (it == pools.end() || it->second->TemplateObject() != templateObject) return nullptr;
    return it->second.get();
}

engine::Object* SmartPool::Spawn(engine::Object* templateObject, engine::Vec3 position, float rotation) {
    if (!templateObject) {
        engine::Log::Error("SmartPool.Spawn: no template given");
        return nullptr;
    }
    return PoolFor(templateObject, DEFAULT_POOL_SIZE)->Spawn(position, rotation);
}

void SmartPool::Despawn(engine::Object* obj, bool onSetParent) {
    if (!obj) return;
    obj->SetPosition(Extensions::VecDis);
    auto* id = obj->GetComponent<PoolIdentify>();
    if (!id) {
        obj->SetActive(false);
        return;
    }
    std::shared_ptr<Pool> pool = id->pool.lock();
    if (!pool) {
        // Its pool was cleared while it was out: nothing can hand it out again.
        obj->Destroy();
        return;
    }
    if (onSetParent) obj->SetParent(Container(), true);
    pool->Despawn(obj);
}

void SmartPool::Preload(engine::Object* templateObject, int quantity) {
    if (!templateObject || quantity <= 0) return;
    auto pool = PoolFor(templateObject, quantity);
    std::vector<engine::Object*> spawned;
    spawned.reserve(size_t(quantity));
    for (int i = 0; i < quantity; ++i)
        if (auto* o = pool->Spawn({0, 0, 0}, 0)) spawned.push_back(o);
    for (auto* o : spawned) Despawn(o, true);
}

void SmartPool::ClearPool() {
    if (pools.empty()) return;
    for (auto& [tmpl, pool] : pools) {
        for (auto& h : pool->inactive)
            if (auto* o = h.Get()) o->Destroy();
        pool->inactive.clear();
        engine::Object* container = Container();
        for (size_t i = 0; i < container->ChildCount(); ++i) {
            engine::Object* child = container->Child(i);
            auto* id = child->GetComponent<PoolIdentify>();
            if (id && id->pool.lock() == pool) child->Destroy();
        }
    }
    pools.clear();
    engine::Log::Info("Pool cleared successfully.");
}

}  // namespace Tallwick::Tools

namespace Tallwick::Tools {
void SmartPool::PreloadResource(const std::string& pathFolder, int numberPreload) {
    auto templates = engine::Resources::LoadAll(pathFolder);
    if (templates.empty()) engine::Log::Warning("SmartPool.PreloadResource: no templates in '" + pathFolder + "'");
    for (auto* t : templates) Preload(t, numberPreload);
}
}  // namespace Tallwick::Tools
