/*
 * Simulates playback by comparing the engine's clock with stored times, so nothing has to tick.
 * Play notes a start time, PlayOneShot stores an end time for each sound, and the queries work out
 * from these what is still sounding. Both also log to the bounded history that PlayCount reads.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
double Now() {
    auto* e = Engine::TryGet();
    // Without an engine the clock stands at 0, so calls work but no time passes.
    return e ? e->RealTime() : 0.0;
}
constexpr double kEps = 1e-9;
}  // namespace

void AudioSource::Record(AudioAction a, const std::string& clip) {
    // A long run keeps playing: past kMaxHistory the older half goes at once, so the log stays
    // within the room it already has and trimming costs little per action.
    if (history_.size() >= kMaxHistory)
        history_.erase(history_.begin(), history_.begin() + std::ptrdiff_t(kMaxHistory / 2));
    history_.push_back({a, clip, Now()});
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip) clip_ = *clip;
    else clip_.reset();
}

void AudioSource::SetMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    Record(mute ? AudioAction::Mute : AudioAction::Unmute, clip_ ? clip_->name : std::string());
}

void AudioSource::Play() {
    if (!clip_) {
        playing_ = false;
        return;
    }
    playing_ = true;
    startedAt_ = Now();
    Record(AudioAction::Play, clip_->name);
}

void AudioSource::Stop() {
    playing_ = false;
    oneShotEnds_.clear();
    Record(AudioAction::Stop, clip_ ? clip_->name : std::string());
}

void AudioSource::PlayOneShot(const AudioClip* clip, float /*volumeScale*/) {
    if (!clip) return;
    const double now = Now();
    // Finished one-shots are dropped here, as the const queries only skip them.
    std::erase_if(oneShotEnds_, [now](double end) { return end <= now + kEps; });
    oneShotEnds_.push_back(now + clip->length);
    Record(AudioAction::PlayOneShot, clip->name);
}

int AudioSource::OneShotsPlaying() const {
    const double now = Now();
    return int(std::count_if(oneShotEnds_.begin(), oneShotEnds_.end(), [now](double end) { return end > now + kEps; }));
}

bool AudioSource::IsPlaying() const {
    // The clip's own end is never written back to playing_; it is worked out here. A 2 second clip
    // started at 10 counts as over just before 12, by kEps, which absorbs rounding.
    if (playing_ && clip_ && (loop_ || Now() < startedAt_ + clip_->length - kEps)) return true;
    return OneShotsPlaying() > 0;
}

int AudioSource::PlayCount(const std::string& clip) const {
    // Counts only the records the history still holds.
    return int(std::count_if(history_.begin(), history_.end(), [&](const AudioRecord& r) {
        return (r.action == AudioAction::Play || r.action == AudioAction::PlayOneShot) && r.clip == clip;
    }));
}

}  // namespace engine
