#pragma once
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"

namespace Tallwick::Tools {

// Idle copies of one template, last returned handed out first.
class Pool : public std::enable_shared_from_this<Pool> {
public:
    Pool(engine::Object* templateObject, int initQuantify);

    // An idle instance (or a new one) detached, placed at the world position and shown.
    engine::Object* Spawn(engine::Vec3 position, float rotation);
    // Puts the instance on the stack (once) and hides it.
    void Despawn(engine::Object* obj);
    const std::vector<engine::Handle<engine::Object>>& GetInactiveObjects() const { return inactive; }
    engine::Object* TemplateObject() const { return templateObject.Get(); }

    int nextId = 0;

private:
    friend class SmartPool;
    std::vector<engine::Handle<engine::Object>> inactive;
    engine::Handle<engine::Object> templateObject;
};

}  // namespace Tallwick::Tools
