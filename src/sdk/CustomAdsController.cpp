#include "sdk/CustomAdsController.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace Rova::Ads {

CustomAdsController::~CustomAdsController() {
    if (instance == this) instance = nullptr;
}

void CustomAdsController::Start() {
    RovaAdManager::Start();
    if (instance && instance != this) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    if (!GetObject().Parent()) engine::Engine::Get().DontDestroyOnLoad(&GetObject());
}

void CustomAdsController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Rova::Ads
