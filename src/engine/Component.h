#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Object;
class CloneMap;

// Base of everything attached to an object. Hooks follow the usual order: Awake when the object is
// first active, OnEnable/OnDisable with activation, Start before the first Update, OnDestroy last.
class Component {
public:
    Component() : life_(std::make_shared<int>(0)) {}
    // Copies (for Instantiate) take the fields of the derived class, never the attachment.
    Component(const Component&) : life_(std::make_shared<int>(0)) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object& GetObject() const { return *owner_; }
    Object* ObjectPtr() const { return owner_; }
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component and runs it up to its first wait.
    // Refused, with a log line, while the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    size_t RunningCoroutineCount() const { return routines_.size(); }

    std::shared_ptr<const void> LifeToken() const { return life_; }
    bool IsDestroying() const { return destroying_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base hooks do nothing; a component that keeps them leaves the frame loop's lists on the
    // first call. An override must not call these.
    virtual void Update() { ownUpdate_ = false; }
    virtual void FixedUpdate() { ownFixedUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // After Instantiate: point references at the copies of objects inside the cloned tree.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

protected:
    // An idle component (a skeleton with nothing to play, a spent effect) leaves the frame loop's
    // Update list until it is woken again; a Start still due runs first.
    void SetUpdateIdle(bool idle);
    bool UpdateIdle() const { return updateIdle_; }

private:
    friend class Object;
    friend class Engine;
    friend class RoutineScheduler;
    // What the frame loop reads of every component first, next to the vtable pointer.
    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroying_ = false;
    bool ownUpdate_ = true, ownFixedUpdate_ = true;
    bool updateIdle_ = false;
    bool onUpdateList_ = false, onFixedList_ = false;
    uint64_t order_ = 0;  // registration order, which the frame loop keeps
    std::shared_ptr<int> life_;
    std::vector<uint32_t> routines_;  // slots of the routines this component owns
    size_t registryIndex_ = SIZE_MAX;
};

}  // namespace engine
