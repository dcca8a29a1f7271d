#pragma once
#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"

// One chapter key box of the stage-won popup: the keys it needs, its tick, its progress bar and
// its box animation. Data only; the popup fills and reads it.
class RewardBox : public engine::Component {
public:
    engine::Handle<engine::Text> keyNeedText;
    engine::Handle<engine::Object> tickObj;
    engine::Handle<engine::RectTransform> tfProgress;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;

    void RemapReferences(const engine::CloneMap& map) override {
        if (auto* t = keyNeedText.Get()) keyNeedText = map.Remap(t);
        if (auto* o = tickObj.Get()) tickObj = map.Remap(o);
        if (auto* r = tfProgress.Get()) tfProgress = map.Remap(r);
        if (auto* s = skeletonGraphic.Get()) skeletonGraphic = map.Remap(s);
    }
};
