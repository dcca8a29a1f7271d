#pragma once

namespace services {

// When an in-process stand-in answers: after `frames` frames (at least one), or, when `seconds`
// is above zero, after that much engine real time. Never inside the call that asked.
struct ServiceDelay {
    int frames = 1;
    double seconds = 0;
};

}  // namespace services
