#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "foundation/ComponentCore.h"

// Beside a pair of offer buttons (video and gems): each time it is enabled, the video button
// shows only when a rewarded video is ready, and the gem button slides to the centre otherwise.
class AdsButtonController : public ComponentCore {
public:
    engine::Handle<engine::Component> BtnWatch;  // the watch-video button
    engine::Handle<engine::Component> BtnGem;    // may be absent
    float PosBtnGemX = 0;                        // gem button's x while the video button shows
    engine::Handle<engine::Text> TxtTime;
    bool Reset = false;  // clear the save record's ad-use counter once, when first disabled

    void OnEnable() override { Check(); }
    void OnDisable() override;
    void Check();
};
