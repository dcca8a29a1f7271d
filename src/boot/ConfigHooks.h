#pragma once

// Ties the configuration holder's moments to the app-wide language and push-open state, which
// have no instance of their own to listen with: the English string table at start-up, the
// default language when multi-language is off, and the push open report's messages and pauses.
// Made once per run, before the holder is built; later calls do nothing.
class ConfigHooks {
public:
    static void Wire();
};
