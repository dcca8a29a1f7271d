/*
 * Runs playback as a small state machine around a clock: Play starts or resumes it, Update
 * advances it while playing, Pause keeps the position and Stop rewinds it without raising a
 * notice.
 */
#include "engine/VideoPlayer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"

namespace engine {

void VideoPlayer::SetUrl(std::string url) {
    Stop();
    url_ = std::move(url);
}

void VideoPlayer::Play() {
    if (playing_) return;
    if (url_.empty() || !FileUtil::Exists(url_)) {
        std::string why = url_.empty() ? "no video set" : "video file not found";
        Log::Warning("[Video] " + why);
        error_.Invoke(*this, why);
        return;
    }
    if (length_ > 0 && time_ >= length_) time_ = 0;  // played to the end: from the start again
    playing_ = true;
    paused_ = false;
    started_.Invoke(*this);
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    pausedEvent_.Invoke(*this);
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Engine::Get().UnscaledDeltaTime();
    if (length_ <= 0 || time_ < length_) return;
    if (looping_) {
        // Keeps the overshoot so laps stay in time: length 10 and time 10.3 go on from 0.3.
        time_ = std::fmod(time_, length_);
    } else {
        playing_ = false;
        time_ = length_;
    }
    // Raised once the state is settled, so a listener may call Play() here to start a finished
    // video again.
    ended_.Invoke(*this);
}

}  // namespace engine
