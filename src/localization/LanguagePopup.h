#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Animator;
}
class LanguageScrollView;

// The language picker popup: built each time it opens, with the current language selected and
// centred.
class LanguagePopup : public engine::Component {
public:
    engine::Animator* anim = nullptr;  // states "Appear" and "Disappear"
    LanguageScrollView* scrollView = nullptr;

    LanguagePopup() = default;
    LanguagePopup(const LanguagePopup& o) : engine::Component(o), anim(o.anim), scrollView(o.scrollView) {}

    void SetUpUI();
    // Plays "Disappear"; the popup hides when it ends (at once without that state).
    void OnBack();
    void DestroyPopup();

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Subscription animEnded_;
};
