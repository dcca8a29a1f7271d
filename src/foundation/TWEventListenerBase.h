#pragma once

namespace Tallwick::Tools {

// Common base of every typed event listener.
class TWEventListenerBase {
public:
    virtual ~TWEventListenerBase() = default;
};

}  // namespace Tallwick::Tools
