/*
 * Keeps one process-wide identity behind a mutex; Current returns a copy, so a later Set does not
 * change what a caller already holds.
 */
#include "engine/AppIdentity.h"

#include <mutex>

namespace engine {

namespace {
struct IdentityState {
    std::mutex mutex;
    AppIdentity identity;
};
IdentityState& State() {
    static IdentityState s;
    return s;
}
}  // namespace

void AppIdentity::Set(AppIdentity identity) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.identity = std::move(identity);
}

AppIdentity AppIdentity::Current() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.identity;
}

}  // namespace engine
