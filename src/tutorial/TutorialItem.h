#pragma once
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/IPointerDownHandler.h"
#include "engine/Object.h"
#include "engine/Vec2.h"
#include "foundation/ComponentCore.h"

// One tutorial step: a template the tutorial layer copies, dresses with the hand, the text box and
// the shadow, and wires to a click handler.
class TutorialItem : public ComponentCore, public engine::IPointerDownHandler {
public:
    std::string ID;  // the step's identity: first-play steps contain "Hard", the trash step "Trash"
    engine::Vec2 PosHand{};         // anchored position of the hand
    engine::Vec2 PosText{};         // anchored position of the text box
    engine::Vec2 SizeShadowText{};  // size of the text box
    engine::Handle<engine::Button> BtnClick;  // the only click target while the shadow takes clicks
    std::string TextTut;            // translation key of the text; empty for none
    bool onUseBgTut = false;        // dim the background
    engine::Handle<engine::Object> TfHoleExtend;  // a second opening (the trash step's plant)

    // While a step shows, the heads-up native ad takes no touches (it could sit under the hole).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void OnPointerDown(const engine::PointerEventData&) override {}
    void RemapReferences(const engine::CloneMap& map) override;
};
