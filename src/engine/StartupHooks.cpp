/*
 * Keeps one process-wide list of named hooks and runs those of a given phase in list order.
 * Register and Unregister edit the list that Run copies, so a change made by a running hook takes
 * effect from the next Run.
 */
#include "engine/StartupHooks.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
struct Entry {
    StartupHooks::Phase phase;
    std::string name;
    std::function<void()> hook;
};
// A function-local static is built on first use, so registering from another file's static
// initialiser finds a constructed list.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void StartupHooks::Register(Phase phase, std::string name, std::function<void()> hook) {
    auto& es = Entries();
    auto it = std::find_if(es.begin(), es.end(), [&](const Entry& e) { return e.name == name; });
    // Replacing in place keeps the entry's old position: re-registering the first of three hooks
    // leaves it first, even under a new phase.
    if (it != es.end()) {
        it->phase = phase;
        it->hook = std::move(hook);
        return;
    }
    es.push_back({phase, std::move(name), std::move(hook)});
}

void StartupHooks::Unregister(const std::string& name) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.name == name; });
}

bool StartupHooks::IsRegistered(const std::string& name) {
    auto& es = Entries();
    return std::any_of(es.begin(), es.end(), [&](const Entry& e) { return e.name == name; });
}

void StartupHooks::Run(Phase phase) {
    // A copy: a hook may register or remove hooks.
    std::vector<Entry> es = Entries();
    for (auto& e : es) {
        if (e.phase != phase || !e.hook) continue;
        try {
            e.hook();
        } catch (const std::exception& ex) {
            Log::Exception("Start hook '" + e.name + "' failed: " + ex.what());
        }
    }
}

}  // namespace engine
