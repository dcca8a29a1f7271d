#pragma once
#include <memory>

#include "engine/Component.h"

namespace Tallwick::Tools {

class Pool;

// Marks an object made by a pool and points back at it. The link is weak: a pool that was
// cleared while the object was out no longer exists.
class PoolIdentify : public engine::Component {
public:
    std::weak_ptr<Pool> pool;
};

}  // namespace Tallwick::Tools
