#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/RenderTexture.h"

namespace engine {

// Plays a video file into a render target. There is no decoder behind it: the player keeps the
// playback state and clock (real time, so it runs while the game is paused) and raises the
// notices a real player would. The length is a setting (0: unknown, plays until stopped).
class VideoPlayer : public Component {
public:
    VideoPlayer() = default;
    // A copy keeps the settings, not the listeners or the playback state.
    VideoPlayer(const VideoPlayer& o)
        : Component(o), playOnAwake_(o.playOnAwake_), looping_(o.looping_), length_(o.length_), url_(o.url_),
          target_(o.target_) {}

    const std::string& Url() const { return url_; }
    // Stops whatever was playing.
    void SetUrl(std::string url);
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool IsLooping() const { return looping_; }
    void SetLooping(bool on) { looping_ = on; }
    double Length() const { return length_; }
    void SetLength(double seconds) { length_ = seconds > 0 ? seconds : 0; }

    // Starts or resumes. A missing file raises the error notice and leaves the player stopped.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    double Time() const { return time_; }

    Event<VideoPlayer&>& Started() { return started_; }
    Event<VideoPlayer&>& Paused() { return pausedEvent_; }
    // The end of the video was reached (each lap when looping).
    Event<VideoPlayer&>& LoopPointReached() { return ended_; }
    Event<VideoPlayer&, const std::string&>& ErrorReceived() { return error_; }

    void Update() override;

private:
    bool playOnAwake_ = true;
    bool looping_ = false;
    double length_ = 0;
    std::string url_;
    std::shared_ptr<RenderTexture> target_;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    Event<VideoPlayer&> started_, pausedEvent_, ended_;
    Event<VideoPlayer&, const std::string&> error_;
};

}  // namespace engine
