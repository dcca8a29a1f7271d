#pragma once
#include <memory>
#include <string_view>

#include "engine/SkeletonData.h"

namespace engine {

// Skeleton data by name, for the whole program (filled by start-up code or by tests; main
// thread only). Skeletons keep their own reference, so replacing or removing an entry never
// pulls data from under a skeleton that plays it.
class SkeletonDataRegistry {
public:
    // Replaces an entry of the same name.
    static void Register(SkeletonData data);
    // Nothing when the name is unknown; callers decide how to report it.
    static std::shared_ptr<const SkeletonData> Find(std::string_view name);
    static bool Contains(std::string_view name) { return Find(name) != nullptr; }
    static void Remove(std::string_view name);
    static void Clear();
    static size_t Count();
};

}  // namespace engine
