#pragma once
#include "engine/Component.h"

namespace engine {

// An effect that emits for `duration` seconds (or until stopped when looping); its last particles
// live `startLifetime` longer. Nothing is drawn: it only tells whether it is still alive.
// With `playOnAwake` it plays each time its object is shown; hiding it clears it.
class ParticleSystem : public Component {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 0;
    bool useRealTime = false;

    // Starts again from the beginning. withChildren: also the particle systems below.
    void Play(bool withChildren = true);
    // Stops and clears at once.
    void Stop(bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && (loop || time_ < duration); }
    // Playing and not yet run out; with children, true while any system below is alive too.
    bool IsAlive(bool withChildren = true) const;
    float Time() const { return time_; }  // since the last Play
    int PlayCount() const { return plays_; }
    int StopCount() const { return stops_; }

    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Update() override;
    void Step(float seconds);

private:
    bool AliveSelf() const { return playing_ && (loop || time_ < duration + startLifetime); }
    float time_ = 0;
    int plays_ = 0, stops_ = 0;
    bool playing_ = false;
};

}  // namespace engine
