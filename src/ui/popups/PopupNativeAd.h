#pragma once
#include <functional>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Object;
}  // namespace engine
class NativeAdsController;

// The native-ad routine the popups share: a short real-time wait after opening, then the popup's
// view asks for an ad and lays it out, `temp` shown while the ad is up. Without a view nothing
// happens.
class PopupNativeAd {
public:
    static constexpr double Delay = 0.1;
    static engine::Routine Show(engine::Handle<NativeAdsController> view, engine::Handle<engine::Object> temp);
    // The same wait for a popup with a layout of its own: `layout(true)` when the ad is up,
    // `layout(false)` when it goes, and `layout(false)` at once when the popup has no view.
    static engine::Routine ShowLaidOut(engine::Handle<NativeAdsController> view, std::function<void(bool)> layout);
};
