#pragma once
#include "engine/CloneMap.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "foundation/ComponentCore.h"
#include "gameplay/FloatingAmount.h"

// A floating amount: gold won (with the coin icon) or damage dealt (plain, orange when critical).
// Instances come from the pool; whoever spawns one sets its lifetime.
class TextGold : public ComponentCore, public FloatingAmount {
public:
    static constexpr int kGoldSize = 60;
    static constexpr int kDamageSize = 50;
    static constexpr engine::Color kGoldColor{225 / 255.f, 235 / 255.f, 76 / 255.f, 1};
    static constexpr engine::Color kCritColor{255 / 255.f, 135 / 255.f, 76 / 255.f, 1};

    engine::Handle<engine::Object> IconGold;
    engine::Handle<engine::Text> TxtGold;

    void SetText(double gold, bool showIcon, bool crit);
    void ShowAmount(double amount, bool showIcon, bool crit) override { SetText(amount, showIcon, crit); }

    void RemapReferences(const engine::CloneMap& map) override;
};
