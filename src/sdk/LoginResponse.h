#pragma once
#include <cstdint>

#include "sdk/NullableText.h"

namespace Rova::Models {

// The login reply. A plain one starts from the SDK's current tuning constants, so a field the
// server leaves out changes nothing.
struct LoginResponse {
    LoginResponse();

    NullableText accessToken = std::string();
    int64_t utcTime = 0;
    NullableText userId = std::string();
    int32_t logBatchSize = 0;
    int32_t delayTimeSendScore = 0;
    int32_t delaySendTimePlay = 0;
    bool isTest = false;
    bool isNew = false;
    bool allowTracking = false;
    int64_t createdAt = 0;

    bool operator==(const LoginResponse&) const = default;
    static constexpr const char* FullName = "Rova.Models.LoginResponse";
    template <class V>
    void Fields(V& v) {
        v("accessToken", accessToken); v("utcTime", utcTime); v("userId", userId); v("logBatchSize", logBatchSize);
        v("delayTimeSendScore", delayTimeSendScore); v("delaySendTimePlay", delaySendTimePlay); v("isTest", isTest);
        v("isNew", isNew); v("allowTracking", allowTracking); v("createdAt", createdAt);
    }
};

}  // namespace Rova::Models
