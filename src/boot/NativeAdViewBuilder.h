#pragma once

namespace engine {
class Object;
}
class NativeAdsController;

// Gives a native-ad view its parts: icon, headline, body, call-to-action button.
class NativeAdViewBuilder {
public:
    static NativeAdsController* Build(engine::Object* view);
};
