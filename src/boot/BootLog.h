#pragma once
#include <string>
#include <string_view>

#include "engine/Log.h"

// One readable log line per start-up step, all with the same prefix so a run can be followed.
struct BootLog {
    static constexpr std::string_view Prefix = "[Start-up] ";
    static void Step(std::string_view text) { engine::Log::Info(std::string(Prefix) + std::string(text)); }
    static void Warn(std::string_view text) { engine::Log::Warning(std::string(Prefix) + std::string(text)); }
};
