#pragma once
#include <optional>
#include <string>

#include "ads/ClassifyData.h"
#include "ads/ClassifyDataConfig.h"
#include "data/PlayerAdClass.h"
#include "engine/Event.h"
#include "foundation/ComponentCore.h"

class GamePlayResource;

// The player's ad class, picked by total spend and rewarded videos watched today from the table
// "user_classify_data": the interstitial cool-down and the class text sent with analytics.
class UserClassifyData : public ComponentCore, public PlayerAdClass {
public:
    static constexpr float NoClassCooldown = 60;

    static inline UserClassifyData* instance = nullptr;  // set on its first frame
    static UserClassifyData* Instance() { return instance; }
    // The cool-down of the current class, or 60 s without a class or a classification.
    static float CurrentAdsFullCooldown() { return instance ? instance->AdsFullCooldown() : NoClassCooldown; }

    ClassifyDataConfig classifyDataConfig;
    std::optional<ClassifyData> classifyData;  // the current class, none until one is picked
    bool isDataLoaded = false;
    bool isConfigLoaded = false;
    std::string userType;

    // Over the save record; 0 and ignored writes while there is none.
    double lastDay() const;
    void SetLastDay(double value);
    int AdsNum() const;
    void SetAdsNum(int value);
    float TotalPaid() const;
    float AdsFullCooldown() const { return classifyData ? classifyData->AdsFullCooldown : NoClassCooldown; }
    // The game state's view of the class (registered from the first frame on).
    std::optional<float> ClassAdsCooldown() const override {
        return classifyData ? std::optional<float>(classifyData->AdsFullCooldown) : std::nullopt;
    }
    std::string UserType() const override { return userType; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~UserClassifyData() override;

    void GetClassifyDataConfig(GamePlayResource& gamePlayResource);
    void OnDataLoaded();
    void OnTotalPaidChanged();
    void OnRewardAdsCompleted();
    void CheckResetDay();
    void UpdateClassifyData();

private:
    engine::Subscriptions subs_;
};
