#pragma once
#include <memory>

#include "sdk/RovaSettings.h"

namespace Rova::Core {

// The SDK starts itself: before the first scene the settings are read and "RovaObject" with
// its core is made; after the first scene the configuration is fetched and login follows.
class RovaInitialization {
public:
    // Puts the SDK's start hooks on the engine's start-up; idempotent.
    static void RegisterStartHooks();

    // The cached settings; loaded on first use, and tried again while there are none.
    static std::shared_ptr<Core::RovaSettings> RovaSettings();
    static bool Initialized() { return _initialized; }
    static bool AutoInit() { return autoInit; }

    // Before the first scene: read the settings and make the core (a new run forgets the
    // previous run's settings and flags).
    static void LoadSettings();
    // After the first scene: the configuration, then login.
    static void OnRuntimeInitialized();

private:
    static void GetRovaConfig();

    static inline bool _initialized = false;
    static inline bool autoInit = false;
    static inline std::shared_ptr<Core::RovaSettings> _rovaSettings;
};

}  // namespace Rova::Core
