/*
 * Builds and posts a one-way report about the app. The caller's record is completed with a package
 * name, turned into JSON and sent through a coroutine on the core, whose reply callback does
 * nothing. Without a core, JSON text or a request, it ends quietly.
 */
#include "sdk/RovaTester.h"

#include "engine/Device.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaBehaviour.h"

namespace Rova::Apps {

void RovaTester::SendAppInfo(Models::AppInfo appInfo) {
    using Core::RovaBehaviour;
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    // The record is a by-value copy, so setting the name leaves the caller's own unchanged. A
    // login record without a package name gives empty text, not the device's identifier.
    try {
        // Without a login record the app's own package identifier is the same name.
        appInfo.packageName =
            core->HasLoginInfo() ? core->GetLoginInfo().pkName.value_or("") : engine::Device::PackageId();
        std::string json = engine::JsonUtil::ToText(appInfo);
        if (json.empty()) return;
        auto request = RovaBehaviour::MakeRequest(Utilities::DomainHelper::DomainRova() + "/api/tester/check/appinfo", "POST");
        if (!request) return;
        request->SetBodyRaw(json);
        core->StartCoroutine(core->SendRequest<std::string>(std::move(*request), [](std::optional<std::string>) {}, {}, true));
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Lỗi SendAppInfo: ") + ex.what());
    }
}

}  // namespace Rova::Apps
