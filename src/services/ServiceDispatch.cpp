/*
 * Turns a service's answer into a delayed engine call, by real time or by counting frames, so that
 * it never runs inside the request.
 */
#include "services/ServiceDispatch.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace services {

namespace {
// One delayed call per frame: a zero-second call runs on the frame after it was made.
void Chain(int framesLeft, std::function<void()> fn) {
    // Three frames make three calls, each queued by the one before; the last runs fn.
    engine::Engine::Get().DelayCall(
        0,
        [framesLeft, fn = std::move(fn)]() mutable {
            if (framesLeft <= 1) {
                fn();
                return;
            }
            Chain(framesLeft - 1, std::move(fn));
        },
        engine::TimeKind::Real);
}
}  // namespace

void ServiceDispatch::Deliver(const ServiceDelay& delay, std::function<void()> fn, std::weak_ptr<const void> alive) {
    if (!fn) return;
    if (!engine::Engine::TryGet()) {
        engine::Log::Warning("[Services] no engine running: answer dropped");
        return;
    }
    // The owner is checked at delivery, not now, because fn may hold a raw pointer to it.
    auto guarded = [alive = std::move(alive), fn = std::move(fn)] {
        if (alive.expired()) return;
        fn();
    };
    if (delay.seconds > 0) {
        engine::Engine::Get().DelayCall(delay.seconds, std::move(guarded), engine::TimeKind::Real);
        return;
    }
    Chain(delay.frames < 1 ? 1 : delay.frames, std::move(guarded));
}

}  // namespace services
