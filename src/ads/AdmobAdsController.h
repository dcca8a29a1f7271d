#pragma once
#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"
#include "services/MobileAd.h"

// A self-contained app-open controller: keeps one ad loaded (checked every 15 s of game time),
// counts it stale after 4 hours and shows it when the app comes back, once allowed to
// (`loadAtStartGame`). Play pauses around the ad through the ad facade.
class AdmobAdsController : public engine::SceneSingleton<AdmobAdsController, ComponentCore> {
public:
    static constexpr double ReloadCheckSeconds = 15;
    static constexpr int64_t ExpireHours = 4;

    std::string adUnitIdAndroid, adUnitIdIos;
    bool useIdDefault = false;
    std::string adUnitIdAndroidDefault, adUnitIdIosDefault;
    bool loadAtStartGame = false;  // foreground shows are allowed
    engine::DateTime expireTime;
    int countLoadAdFail = 0;  // failed shows since the last close
    int maxLoadAdFail = 0;    // 0 or less: failed shows always reload
    float timeReloadRequest = 0;
    std::shared_ptr<services::MobileAd> appOpenAd;

    const std::string& adUnitId() const { return useIdDefault ? adUnitIdAndroidDefault : adUnitIdAndroid; }
    const std::string& GetAdUnitID() const { return adUnitId(); }
    // Held, showable, and not stale.
    bool IsAdAvailable() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void LoadAppOpenAd();
    void DestroyOldAd(std::shared_ptr<services::MobileAd>& ad);
    void RegisterEventHandlers(const std::shared_ptr<services::MobileAd>& ad);
    void ShowAppOpenAd();
    void ShowAppOpenadOnStart();
    void ShowAppOpenAdOnAfterTut() { loadAtStartGame = true; }
    static void StartAdMob();

private:
    static bool RemoveAdsPref();
    int loadSerial_ = 0;
};
