/*
 * Gives an engine button its press shrink, sound, vibration and grey look, and reports taps on it
 * while it is locked. Pointer events arrive as press, release and click; the press stores whether
 * the button was interactable and the click uses up that answer. Whether a tap counts is decided
 * by the engine button's flag, while the grey image is only its look. The setters first look up
 * the button, the image and its plain material, so they also work before Awake.
 */
#include "ui/ScaleButton.h"

#include <utility>

#include "audio/SoundController.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/Vibration.h"

// The plain material travels together with its taken flag, so a copy made from a greyed button can
// still return to the plain look. The press flag and coroutine handle start fresh.
ScaleButton::ScaleButton(const ScaleButton& o)
    : ComponentCore(o),
      isNotScale(o.isNotScale),
      vibration(o.vibration),
      Btn(o.Btn),
      Img(o.Img),
      Noti(o.Noti),
      defaultScale(o.defaultScale),
      Disable(o.Disable),
      defaultMaterial_(o.defaultMaterial_),
      defaultTaken_(o.defaultTaken_) {}

std::shared_ptr<engine::Material> ScaleButton::GreyMaterial() {
    if (auto* res = engine::SingletonSlot<GamePlayResource>::instance; res && res->MtGrey) return res->MtGrey;
    static const auto own = std::make_shared<engine::Material>("MtGrey", true);
    return own;
}

void ScaleButton::Awake() { Fetch(); }

void ScaleButton::OnDisable() {
    // A press cut off by hiding is forgotten, so a later click is judged by the button's state at
    // that time.
    pressWasInteractable_ = false;
    if (!isNotScale) SetScale(defaultScale);
}

void ScaleButton::Fetch() {
    if (!Btn) Btn = GetObject().GetComponent<engine::Button>();
    if (!Img) Img = GetObject().GetComponent<engine::Image>();
    if (!Btn && !missingButtonLogged_) {
        missingButtonLogged_ = true;
        engine::Log::Warning("[ScaleButton] " + GetObject().Name() + " has no button; it reads as not interactable");
    }
    if (!defaultTaken_ && Img) {
        defaultTaken_ = true;
        // A button built greyed still returns to the plain look.
        if (!Img->IsGrey()) defaultMaterial_ = Img->GetMaterial();
    }
}

bool ScaleButton::interactable() const {
    if (auto* b = Btn.Get()) return b->Interactable();
    if (auto* b = GetObject().GetComponent<engine::Button>()) return b->Interactable();
    return false;
}

void ScaleButton::SetInteractable(bool on) {
    Fetch();
    if (auto* b = Btn.Get()) b->SetInteractable(on);
    ApplyLook(!on);
}

void ScaleButton::SetDisable() {
    Disable = true;
    Fetch();
    ApplyLook(true);
}

void ScaleButton::SetEnable() {
    Disable = false;
    Fetch();
    ApplyLook(false);
}

void ScaleButton::ApplyLook(bool grey) {
    auto* img = Img.Get();
    if (!img) return;
    img->SetMaterial(grey ? GreyMaterial() : defaultMaterial_);
}

void ScaleButton::ShowNoti(bool show) {
    if (auto* n = Noti.Get()) n->SetActive(show);
}

void ScaleButton::SetScale(float s) { GetObject().SetLocalScale({s, s, s}); }

void ScaleButton::PlaySound() {
    if (auto* sound = sc()) sound->PlayButtonSound();
}

void ScaleButton::OnPointerDown(const engine::PointerEventData&) {
    pressWasInteractable_ = interactable();
    if (!pressWasInteractable_) return;
    PlaySound();
    if (vibration && engine::Engine::Get().HasFocus()) Tallwick::Tools::Vibration::Vibrate(kVibrateMs);
    if (!isNotScale) SetScale(kPressFactor * defaultScale);
}

void ScaleButton::OnPointerUp(const engine::PointerEventData&) {
    if (!isNotScale) SetScale(defaultScale);
}

void ScaleButton::OnPointerClick(const engine::PointerEventData&) {
    // Reads and clears the flag in one step. Example: the press stores true, a listener then locks
    // the button, and the click finds interactable() false but pressedLive true, so DisableAction
    // stays silent.
    const bool pressedLive = std::exchange(pressWasInteractable_, false);
    // A live tap is the engine button's; it may have locked itself in its own listeners.
    if (interactable() || pressedLive) return;
    DisableAction.Invoke();
    if (vibration && engine::Engine::Get().HasFocus()) Tallwick::Tools::Vibration::Vibrate(kVibrateMs);
}

void ScaleButton::OnClick() {
    PlaySound();
    if (isNotScale || !IsActiveAndEnabled()) return;
    RestartCoroutine(codePress_, IPressFromCode());
}

engine::Routine ScaleButton::IPressFromCode() {
    // Scales from defaultScale, not the current scale, so repeated presses do not compound: 1 goes
    // to 0.9 and back to 1.
    SetScale(kPressFactor * defaultScale);
    co_await engine::WaitRealSeconds(kCodePressSeconds);
    SetScale(defaultScale);
}

void ScaleButton::RemapReferences(const engine::CloneMap& map) {
    if (auto* b = Btn.Get()) Btn = map.Remap(b);
    if (auto* i = Img.Get()) Img = map.Remap(i);
    if (auto* n = Noti.Get()) Noti = map.Remap(n);
}
