#include "sdk/RovaAdjustInfo.h"

#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "sdk/AdjustInfo.h"
#include "sdk/RovaBehaviour.h"
#include "services/Services.h"

namespace Rova::Core {

void RovaAdjustInfo::Awake() {
    try {
        // Only a core that is set up: a stand-in core made here would make the loader wait for
        // a configuration that never comes.
        RovaBehaviour* core = RovaBehaviour::GetInstance();
        if (!core) throw std::runtime_error("the SDK core is not set up");
        // The id comes once the attribution service has answered its first session; the core
        // asks for it after a while and tries again a few times.
        core->SetFunctionGetAdjustId(std::function<void(std::function<void(const std::string&)>)>(
            [](std::function<void(const std::string&)> done) {
                services::Services::Attribution().GetAdidAsync(std::move(done));
            }));
        std::optional<AdjustStart> start = findAdjustStart ? findAdjustStart() : std::nullopt;
        if (!start) throw std::runtime_error("no attribution start component in the scene");
        core->SetAdjustInfo(
            Models::AdjustInfo(start->appToken, start->environment, services::Services::Attribution().SdkVersion()));
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("SetAdjustInfo error: ") + ex.what());
    }
}

}  // namespace Rova::Core
