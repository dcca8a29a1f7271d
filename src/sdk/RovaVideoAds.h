#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RenderTexture.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/VideoPlayer.h"
#include "sdk/RovaAdsData.h"

namespace Rova::Ads {

// A full-screen in-house video ad. Its countdown of real time ends with the reward and the
// close and install buttons; the reward does not wait for the video itself.
class RovaVideoAds : public engine::Component {
public:
    RovaVideoAds* Spawn(const Models::RovaAdsData& adsData, std::function<void()> onUserEarnedReward,
                        std::function<void()> onClose);
    void Init(const Models::RovaAdsData& adsData, std::function<void()> onUserEarnedReward, std::function<void()> onClose);

    void OnClickAds();
    void OnClickClose();

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    std::optional<Models::RovaAdsData> adsData;
    engine::VideoPlayer* videoPlayer = nullptr;  // the raw image that shows its picture sits beside it
    engine::Object* closeBtn = nullptr;
    engine::Object* installBtn = nullptr;
    engine::Text* countDownText = nullptr;
    engine::Image* countDownCircle = nullptr;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    std::function<void()> onClose;
    std::function<void()> onUserEarnedReward;
    float eslapseTime = 0;
    float waitTime = 15;
    int width = 1920;
    int height = 1080;

private:
    engine::Routine CountDown();

    engine::Subscriptions clicks;
    bool closed = false;
};

}  // namespace Rova::Ads
