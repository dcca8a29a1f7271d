#pragma once
#include <string>

namespace services {

// How the attribution SDK is started.
struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Suppress };
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Info;
    bool launchDeferredDeeplink = false;
};

}  // namespace services
