#pragma once

// Told just before a full-screen ad covers the game. Something above the ads (the tutorial)
// implements it and registers itself while it lives; without one nobody is told.
class AdCoverListener {
public:
    static AdCoverListener* Current() { return current_; }
    static void Register(AdCoverListener* listener) { current_ = listener; }
    static void Unregister(AdCoverListener* listener) {
        if (current_ == listener) current_ = nullptr;
    }

    virtual ~AdCoverListener() { Unregister(this); }

    virtual void OnAdCovering() = 0;

protected:
    AdCoverListener() = default;
    AdCoverListener(const AdCoverListener&) = default;
    AdCoverListener& operator=(const AdCoverListener&) = default;

private:
    static inline AdCoverListener* current_ = nullptr;
};
