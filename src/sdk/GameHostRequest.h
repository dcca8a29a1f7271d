#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Rova::Events {

// One logged-in JSON request to the SDK's game host through the core's foreground routine, with
// the reply as text. Nothing happens without a core.
class GameHostRequest {
public:
    using ErrorCallback = std::function<void(int64_t, const std::string&)>;

    GameHostRequest() = delete;

    // `api` is the path and query, already encoded. False when nothing was sent (no core, or no
    // game host: that one reports (502, "Connection Error")).
    static bool Send(const std::string& api, const std::string& method, const std::optional<std::string>& body,
                     std::function<void(const std::string&)> onText, ErrorCallback errorCallback);
    // The reply "1" calls onSuccess; any other reply is (200, "").
    static std::function<void(const std::string&)> TakesOne(std::function<void()> onSuccess, ErrorCallback errorCallback);
};

}  // namespace Rova::Events
