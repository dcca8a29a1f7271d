#pragma once
#include <functional>

#include "foundation/ComponentCore.h"

// The ad mediation adapter. Until the mediation SDK is wired in it never reports ready.
class MaxAdsController : public ComponentCore {
public:
    bool loaded = false;  // the mediation SDK has reported its initialisation

    // Does nothing; the SDK is started by the adapter's own start, so the callback is not run.
    void Init(std::function<void()> /*completeInit*/) { ++initCalls_; }
    int InitCalls() const { return initCalls_; }

private:
    int initCalls_ = 0;
};
