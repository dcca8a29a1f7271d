#pragma once

// Whether a tutorial step is on screen, as the game state's offline settlement asks it. The
// tutorial registers itself while it lives; without one no tutorial shows.
class TutorialState {
public:
    // The state now registered, or null when the scene has no tutorial.
    static TutorialState* Current() { return current_; }
    // The newest to register is the current one; letting go only clears it when it is.
    static void Register(TutorialState* state) { current_ = state; }
    static void Unregister(TutorialState* state) {
        if (current_ == state) current_ = nullptr;
    }

    virtual ~TutorialState() { Unregister(this); }

    virtual bool IsTutorialShowing() const = 0;

private:
    static inline TutorialState* current_ = nullptr;
};
