/*
 * Takes a request from pending to done once: Complete is the only place that stores a response,
 * and Cancel falls back to it when the canceller has not finished the operation.
 */
#include "engine/HttpOperation.h"

namespace engine {

void HttpOperation::OnComplete(Callback cb, Object* link) {
    if (!cb) return;
    if (IsDone()) {
        cb(response_);
        return;
    }
    // The flag tells a listener without a link from one whose object has gone.
    listeners_.push_back({std::move(cb), Handle<Object>(link), link != nullptr});
}

void HttpOperation::Cancel() {
    if (IsDone()) return;
    // Moved to a local first, since Complete clears the member and may run inside this call.
    if (auto fn = std::move(canceller_)) {
        canceller_ = nullptr;
        fn();
    }
    if (!IsDone()) {  // nobody was pumping it
        HttpResponse r;
        r.kind = HttpResponse::Kind::ConnectionError;
        r.error = "Request cancelled";
        Complete(std::move(r));
    }
}

void HttpOperation::Complete(HttpResponse response, bool runCallbacks) {
    if (IsDone()) return;
    // IsDone tests for Pending, so storing it would leave the operation unfinished with its
    // listeners dropped.
    if (response.kind == HttpResponse::Kind::Pending) response.kind = HttpResponse::Kind::ConnectionError;
    response_ = std::move(response);
    canceller_ = nullptr;
    // Listeners leave the member before they run; one that calls OnComplete again is served at
    // once and does not disturb this loop.
    auto listeners = std::move(listeners_);
    listeners_.clear();
    if (!runCallbacks) return;
    for (auto& l : listeners) {
        if (l.linked && !l.link) continue;
        l.fn(response_);
    }
}

}  // namespace engine
