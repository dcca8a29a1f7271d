#pragma once
#include <optional>
#include <string>

#include "ads/ClassifyData.h"
#include "foundation/ComponentCore.h"

// The player's ad class: the interstitial cool-down and the class text sent with analytics.
// Members arrive with the work that needs them.
class UserClassifyData : public ComponentCore {
public:
    static inline UserClassifyData* instance = nullptr;  // set on its first frame
    static UserClassifyData* Instance() { return instance; }

    std::optional<ClassifyData> classifyData;  // the current class, none until one is picked
    std::string userType;

    void Start() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    ~UserClassifyData() override {
        if (instance == this) instance = nullptr;
    }
};
