#pragma once
#include <string>

#include "engine/CallHandle.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

// The tap notice of the tutorial layer: a tap on its area while the layer holds the screen shows
// a short notice for a second, so the player knows the game did hear the tap.
class TutorialCanvas : public engine::Component {
public:
    static constexpr double NoticeSeconds = 1.0;

    engine::Handle<engine::Object> anounceTxt;  // the notice
    bool canClick = true;
    std::string anounceKey = "TUT_WAIT";  // translation key of the notice's text

    TutorialCanvas() = default;
    TutorialCanvas(const TutorialCanvas& o)
        : engine::Component(o), anounceTxt(o.anounceTxt), canClick(o.canClick), anounceKey(o.anounceKey) {}

    void OnEnable() override;
    // Bound to the tap area.
    void OnClick();
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::CallHandle reset_;
};
