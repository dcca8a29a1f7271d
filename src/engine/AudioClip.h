#pragma once
#include <string>

namespace engine {

// A sound asset: what it is called and how long it plays. Headless, so there are no samples.
struct AudioClip {
    std::string name;
    double length = 0;  // seconds
};

}  // namespace engine
