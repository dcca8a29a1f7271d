/*
 * Holds the process-wide registry behind the typed event templates: a map from event type to its
 * listeners, stored as untyped pointers in subscription order. A raise copies the list through
 * Snapshot, then asks IsLive before each call, so handlers may subscribe and unsubscribe during
 * delivery. Both removal paths erase a type's entry with its last listener, which is what lets
 * HasEntry mean that someone listens. There is no locking, so calls must not overlap across
 * threads.
 */
#include "foundation/TWEventManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "engine/Log.h"

namespace Tallwick::Tools {

namespace {

// The id marks one subscription, not one listener: a listener removed and added again gets a new
// id, so a delivery already under way does not take it for the old entry.
struct Entry {
    uint64_t id;
    void* listener;
};
struct Registry {
    std::map<std::type_index, std::vector<Entry>> subscribersList;
    uint64_t nextId = 0;
};

// Never destroyed: listeners that die during static teardown may still leave it.
Registry& Reg() {
    static Registry* r = new Registry;
    return *r;
}

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it has to be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

// The type's own name, without its namespaces.
std::string ShortName(std::type_index t) {
    std::string n = Demangle(t.name());
    // Template names stay whole, because the last "::" may sit inside the arguments:
    // "A::Box<B::C>" would be cut to "C>".
    if (n.find('<') == std::string::npos) {
        auto pos = n.rfind("::");
        if (pos != std::string::npos) n = n.substr(pos + 2);
    }
    return n;
}

}  // namespace

namespace detail {
void ForgetEventListener(std::type_index type, void* listener) {
    auto& map = Reg().subscribersList;
    auto it = map.find(type);
    if (it == map.end()) return;
    std::erase_if(it->second, [&](const Entry& e) { return e.listener == listener; });
    // An empty list must not stay behind, or HasEntry would report a type nobody listens to.
    if (it->second.empty()) map.erase(it);
}
}  // namespace detail

void TWEventManager::Add(std::type_index type, void* listener) {
    auto& list = Reg().subscribersList[type];
    if (std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.listener == listener; })) return;
    // Ids start at 1 and are not reused, which IsLive relies on.
    list.push_back({++Reg().nextId, listener});
}

bool TWEventManager::Remove(std::type_index type, void* listener, const std::type_info* listenerType) {
    auto& map = Reg().subscribersList;
    auto it = map.find(type);
    if (it == map.end()) {
        std::string who = listenerType ? Demangle(listenerType->name()) : std::string("null");
        engine::Log::Error("Removing listener \"" + who + "\", but the event type \"" + ShortName(type) +
                           "\" isn't registered.");
        return false;
    }
    auto& list = it->second;
    auto e = std::find_if(list.begin(), list.end(), [&](const Entry& x) { return x.listener == listener; });
    if (!listener || e == list.end()) {
        engine::Log::Error("Removing listener, but the supplied receiver isn't subscribed to event type \"" +
                           ShortName(type) + "\".");
        return false;
    }
    list.erase(e);
    // This ends the life of the vector that `list` refers to, so `list` must not be used
    // afterwards.
    if (list.empty()) map.erase(it);
    return true;
}

std::vector<std::pair<uint64_t, void*>> TWEventManager::Snapshot(std::type_index type) {
    // A copy, since a handler that adds or removes a listener would invalidate iterators into the
    // live list.
    std::vector<std::pair<uint64_t, void*>> out;
    auto& map = Reg().subscribersList;
    if (auto it = map.find(type); it != map.end())
        for (auto& e : it->second) out.emplace_back(e.id, e.listener);
    return out;
}

bool TWEventManager::IsLive(std::type_index type, uint64_t id) {
    auto& map = Reg().subscribersList;
    auto it = map.find(type);
    return it != map.end() && std::any_of(it->second.begin(), it->second.end(), [id](const Entry& e) { return e.id == id; });
}

bool TWEventManager::Contains(std::type_index type, void* listener) {
    auto& map = Reg().subscribersList;
    auto it = map.find(type);
    return it != map.end() &&
           std::any_of(it->second.begin(), it->second.end(), [&](const Entry& e) { return e.listener == listener; });
}

size_t TWEventManager::Count(std::type_index type) {
    auto it = Reg().subscribersList.find(type);
    return it == Reg().subscribersList.end() ? 0 : it->second.size();
}

bool TWEventManager::HasEntry(std::type_index type) { return Reg().subscribersList.count(type) > 0; }

}  // namespace Tallwick::Tools
