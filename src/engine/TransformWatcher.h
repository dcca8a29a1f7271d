#pragma once

namespace engine {

class Object;

// Told when a watched object's own place, turn, size or parent changes (not when an ancestor
// moves), when what hangs on it moved (its skeleton's bones), and when it goes away.
class TransformWatcher {
public:
    virtual void WatchedMoved() = 0;
    // The object is being destroyed and has already forgotten its watchers.
    virtual void WatchedGone(const Object& object) = 0;

protected:
    ~TransformWatcher() = default;
};

}  // namespace engine
