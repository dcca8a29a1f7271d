#pragma once
#include "engine/Component.h"
#include "engine/Log.h"

namespace Tallwick::Tools {

// Developer tool: a log line each time its object is enabled, to see that a build starts.
class TestCode : public engine::Component {
public:
    void OnEnable() override { engine::Log::Info("Test 00001"); }
};

}  // namespace Tallwick::Tools
