#pragma once
#include <cstddef>
#include <memory>

#include "engine/HttpOperation.h"
#include "engine/HttpRequest.h"

namespace engine {

// The web client: asynchronous transfers pumped from the current engine's frame loop on the
// main thread (no threads of its own). Only http and https are spoken, plain http only to this
// machine; certificates are always checked; redirects are followed only when a request asks,
// never from https down to http, and Authorization never goes to another host. Replies stop at
// the request's size limit. Time-outs run on wall-clock time.
//
//     auto op = Http::Send(HttpRequest::Get(url));
//     co_await WaitOperation(op);
//     if (op->Response().Ok()) ...
//
// Transfers belong to the engine that was current when they were sent: they are dropped, without
// callbacks, when that engine is destroyed.
class Http {
public:
    Http() = delete;

    // Starts the request; `onDone` (optional) runs on completion. Never completes inside Send,
    // except when no engine runs (then it fails at once).
    static std::shared_ptr<HttpOperation> Send(HttpRequest request, HttpOperation::Callback onDone = {});
    // Transfers not yet complete.
    static size_t ActiveCount();
    // Cancels every transfer (each completes as cancelled).
    static void CancelAll();
};

}  // namespace engine
