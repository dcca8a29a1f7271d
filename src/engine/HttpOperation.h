#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

// A request in flight. Routines wait on it with `co_await WaitOperation(op)`; callbacks run on
// the main thread, from the frame loop, once the response is complete.
class HttpOperation : public AsyncOperation {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpOperation(HttpRequest request) : request_(std::move(request)) {}

    bool IsDone() const override { return response_.kind != HttpResponse::Kind::Pending; }
    float Progress() const override { return IsDone() ? 1.f : progress_; }
    const HttpRequest& Request() const { return request_; }
    const HttpResponse& Response() const { return response_; }

    // Runs `cb` when the response is complete (at once if it already is). With a `link`, the
    // callback is skipped if that object is gone by then.
    void OnComplete(Callback cb, Object* link = nullptr);
    // Stops the transfer; it completes as a ConnectionError "Request cancelled" (callbacks run).
    void Cancel();

    // ---- for the transport
    void SetCanceller(std::function<void()> fn) { canceller_ = std::move(fn); }
    void SetProgress(float p) { progress_ = p; }
    // Stores the response and runs the callbacks once; later calls are ignored.
    void Complete(HttpResponse response, bool runCallbacks = true);

private:
    struct Listener {
        Callback fn;
        Handle<Object> link;
        bool linked = false;
    };
    HttpRequest request_;
    HttpResponse response_;
    std::vector<Listener> listeners_;
    std::function<void()> canceller_;
    float progress_ = 0;
};

}  // namespace engine
