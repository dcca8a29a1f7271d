#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/IPointerClickHandler.h"
#include "engine/IPointerDownHandler.h"
#include "engine/IPointerUpHandler.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"

// The game's button: sits beside an engine button and its image, shrinks while pressed, plays
// the button sound, greys out when locked and reports taps on a locked button (DisableAction).
// It never runs the engine button's listeners itself, so one tap acts at most once.
class ScaleButton : public ComponentCore,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler {
public:
    static constexpr float kPressFactor = 0.9f;
    static constexpr double kCodePressSeconds = 0.02;
    static constexpr int kVibrateMs = 20;

    ScaleButton() = default;
    // A copy (Instantiate) takes the settings, not the DisableAction listeners added by code.
    ScaleButton(const ScaleButton& o);

    bool isNotScale = false;
    bool vibration = false;
    engine::Handle<engine::Button> Btn;  // own button when not set
    engine::Handle<engine::Image> Img;   // own image when not set
    engine::Handle<engine::Object> Noti;
    engine::Event<> DisableAction;
    float defaultScale = 1;
    bool Disable = false;

    // The engine button's own flag (false without a button).
    bool interactable() const;
    // Sets the engine button's flag and greys the image while off.
    void SetInteractable(bool on);
    // Only the look and the Disable flag; the button stays as it is.
    void SetDisable();
    void SetEnable();
    void ShowNoti(bool show);
    // A press played from code (tutorials): sound and a short shrink, no click listeners.
    void OnClick();

    void Awake() override;
    // A button hidden mid-press comes back at rest.
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerClick(const engine::PointerEventData& e) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The grey material in use: the resource holder's, else the kit's own.
    static std::shared_ptr<engine::Material> GreyMaterial();

private:
    void Fetch();
    void ApplyLook(bool grey);
    void SetScale(float s);
    void PlaySound();
    engine::Routine IPressFromCode();

    std::shared_ptr<engine::Material> defaultMaterial_;
    bool defaultTaken_ = false;
    bool missingButtonLogged_ = false;
    // Whether the current press began on an interactable button: such a tap belongs to the engine
    // button, even when its listeners lock it before this component sees the click.
    bool pressWasInteractable_ = false;
    engine::RoutineHandle codePress_;
};
