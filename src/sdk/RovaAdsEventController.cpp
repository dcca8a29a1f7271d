/*
 * Subscribes one log writer to each of five static events of the in-house controller. The handlers
 * capture nothing and only write text; the subscriptions member holds them until OnDestroy clears
 * it.
 */
#include "sdk/RovaAdsEventController.h"

#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/AdInhouseController.h"

namespace Rova::Ads {

using Models::RovaAdsData;

void RovaAdsEventController::Start() {
    // A second Start would otherwise add a second set of handlers and log each event twice.
    if (subscriptions.Size() > 0) return;
    subscriptions.Add(AdInhouseController::OnAdClickEvent.Subscribe(
        [](const RovaAdsData& ad) { engine::Log::Info("Click Ad: " + engine::JsonUtil::ToText(ad)); }));
    subscriptions.Add(AdInhouseController::OnAdOpenedEvent.Subscribe(
        [](const RovaAdsData& ad) { engine::Log::Info("Opened Ad: " + engine::JsonUtil::ToText(ad)); }));
    subscriptions.Add(AdInhouseController::OnAdCloseEvent.Subscribe(
        [](const RovaAdsData& ad) { engine::Log::Info("Close Ad: " + engine::JsonUtil::ToText(ad)); }));
    // A failed load has no creative to name, so this event brings the error alone.
    subscriptions.Add(AdInhouseController::OnAdLoadFailEvent.Subscribe(
        [](const std::exception& error) { engine::Log::Exception(error.what()); }));
    subscriptions.Add(AdInhouseController::OnAdOpenFailEvent.Subscribe([](const RovaAdsData& ad, const std::exception& error) {
        engine::Log::Error("Open Ad " + ad.fileName + " fail: " + error.what());
    }));
}

}  // namespace Rova::Ads
