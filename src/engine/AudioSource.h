#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

// What a source was told to do, kept for tests (nothing is heard in a headless run).
enum class AudioAction { Play, PlayOneShot, Stop, Mute, Unmute };

struct AudioRecord {
    AudioAction action;
    std::string clip;  // the clip played, or the source's clip for stop and mute
    double time;       // real time of the engine
};

// A sound channel: one clip of its own (Play, looping or not) plus any number of overlapping
// one-shots. Playing is measured on real time against the clips' lengths. A muted source still
// plays, silently, so unmuting lets it be heard at once.
class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy takes the settings, not what was playing.
    AudioSource(const AudioSource& o)
        : Component(o), clip_(o.clip_), loop_(o.loop_), mute_(o.mute_), volume_(o.volume_) {}

    const AudioClip* Clip() const { return clip_ ? &*clip_ : nullptr; }
    void SetClip(const AudioClip* clip);  // nullptr: no clip; stops nothing
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute);  // recorded only when it changes
    float Volume() const { return volume_; }
    void SetVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

    // Plays the source's clip from the start; without a clip it plays nothing.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `clip` once beside whatever plays already; nullptr plays nothing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);

    bool IsPlaying() const;
    int OneShotsPlaying() const;

    static constexpr size_t kMaxHistory = 256;
    // The most recent actions (at least kMaxHistory / 2, at most kMaxHistory), oldest first.
    const std::vector<AudioRecord>& History() const { return history_; }
    // How often `clip` was started (by Play or PlayOneShot).
    int PlayCount(const std::string& clip) const;
    void ClearHistory() { history_.clear(); }

private:
    void Record(AudioAction a, const std::string& clip);

    std::optional<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1;
    bool playing_ = false;
    double startedAt_ = 0;
    std::vector<double> oneShotEnds_;  // real times at which the one-shots end
    std::vector<AudioRecord> history_;
};

}  // namespace engine
