#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Object;
}  // namespace engine
class NativeAdsController;

// The native-ad routine the offer popups share: a short real-time wait after opening, then the
// popup's view asks for an ad and lays it out, `temp` shown while the ad is up.
class PopupNativeAd {
public:
    static constexpr double Delay = 0.1;
    static engine::Routine Show(engine::Handle<NativeAdsController> view, engine::Handle<engine::Object> temp);
};
