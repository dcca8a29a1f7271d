#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SkeletonData.h"
#include "engine/Vec3.h"

namespace engine {

// A skeleton that plays animations from its skeleton data: one track (0), looped or once, with
// the animation's timed events and a completion at every end, looping ones included. It keeps
// the look (skin, tint, flip, material, shown) as plain values and records the calls made on it,
// so tests can read what a screen would show. Time runs on game time times its own time scale,
// or on real time when asked.
class SkeletonPlayer : public Component {
public:
    SkeletonPlayer() = default;
    // Copies (for Instantiate) take the data, the look and the track, not the handlers.
    SkeletonPlayer(const SkeletonPlayer& o) : Component(o), state_(o.state_) {}

    // ---- data
    void SetSkeletonDataName(std::string name) { state_.dataName = std::move(name); }
    const std::string& SkeletonDataName() const { return state_.dataName; }
    // Looks the data up again by name and starts afresh: no track, setup pose, the data's
    // default skin. A missed lookup is logged and leaves the skeleton without data.
    bool Initialize();
    // SetSkeletonDataName + Initialize.
    bool SetSkeletonData(std::string name);
    const SkeletonData* Data() const { return state_.data.get(); }
    bool IsValid() const { return state_.data != nullptr; }
    bool HasAnimation(std::string_view name) const;
    // Grows with every Initialize, so a caller holding indices into Data() can tell a new one.
    uint64_t DataVersion() const { return dataVersion_; }

    // ---- track 0
    // Starts `name` from its beginning (again, when it already plays). An unknown name is logged
    // and empties the track: nothing plays. Tracks other than 0 are refused.
    bool SetAnimation(int track, std::string_view name, bool loop);
    void ClearTracks();
    void SetToSetupPose();
    const std::string& CurrentAnimation() const { return state_.track.name; }  // "" when none
    bool IsPlaying() const { return state_.track.anim != nullptr; }
    bool IsLooping() const { return state_.track.loop; }
    bool IsComplete() const { return state_.track.completed; }  // a one-shot that reached its end
    float TrackTime() const { return state_.track.time; }        // within the current pass
    int CompletedLoops() const { return state_.track.loops; }

    // ---- look
    bool SetSkin(std::string_view name);  // unknown names are logged and change nothing
    const std::string& Skin() const { return state_.skin; }
    float TimeScale() const { return state_.timeScale; }
    void SetTimeScale(float s) { state_.timeScale = s < 0 ? 0 : s; }
    Color TintColor() const { return state_.tint; }
    void SetTintColor(Color c) { state_.tint = c; }
    float ScaleX() const { return state_.scaleX; }
    void SetScaleX(float x);
    float ScaleY() const { return state_.scaleY; }
    void SetScaleY(float y);
    bool FlippedX() const { return state_.scaleX < 0; }
    bool Visible() const { return state_.visible; }
    void SetVisible(bool v) { state_.visible = v; }
    const std::string& CustomMaterial() const { return state_.material; }  // "" = the default
    void SetCustomMaterial(std::string m) { state_.material = std::move(m); }
    void ResetMaterial() { state_.material.clear(); }
    bool UsesRealTime() const { return state_.realTime; }
    void SetUseRealTime(bool on) { state_.realTime = on; }

    // ---- bones: world position of a bone (its offset, flipped by the scales, through the object)
    bool HasBone(std::string_view name) const;
    std::optional<Vec3> BoneWorldPosition(std::string_view name) const;
    // The same by the bone's place in Data()->Bones(), for callers that looked it up once.
    std::optional<Vec3> BoneWorldPositionAt(size_t index) const;

    // ---- time: Update steps by the frame's time; Step may also be called by hand.
    void Update() override;
    // Advances `seconds` times the skeleton's time scale, raising events and completions on the way.
    void Step(float seconds);

    // Calls made on the skeleton, oldest first ("Initialize plant_3", "SetAnimation idle loop",
    // "SetAnimation end once", "ClearTracks", "SetToSetupPose", "SetSkin current"); the last
    // 256 are kept.
    const std::vector<std::string>& CallLog() const;
    void ClearCallLog() {
        state_.calls.clear();
        state_.oldestCall = 0;
    }

private:
    // Followers of our bones hear of new data or scales through our object's watchers.
    void TellBonesMoved();
    // The step past events, ends and loops (`dt` already scaled).
    void StepThrough(float dt);
    // What a step reads comes first, so a frame touches as little of each skeleton as it can.
    struct Track {
        const SkeletonData::Animation* anim = nullptr;  // inside `data`
        float time = 0;
        int loops = 0;
        bool loop = false;
        bool completed = false;
        bool fresh = false;  // a pass just began: events at its very start are still due
        std::string name;
    };
    struct State {
        float timeScale = 1;
        bool realTime = false;
        Track track;
        float scaleX = 1, scaleY = 1;
        bool visible = true;
        std::shared_ptr<const SkeletonData> data;
        std::string dataName;
        std::string skin;
        std::string material;
        Color tint = Color::White();
        // A ring once full: `oldestCall` is where it starts; reading the log puts it in order.
        mutable std::vector<std::string> calls;
        mutable size_t oldestCall = 0;
    };
    // Appends "a" + "b" + "c" to the call log; once the log is full the oldest entry's buffer is
    // reused, so a skeleton that keeps playing does not touch the heap.
    void Record(std::string_view a, std::string_view b = {}, std::string_view c = {});
    State state_;
    uint64_t generation_ = 0;  // grows whenever the track is replaced, so a step can tell
    uint64_t dataVersion_ = 0;

public:
    // Declared after the state that every frame reads.
    Event<const std::string&> complete;                           // animation name
    Event<const std::string&, const std::string&> animationEvent;  // animation name, event name
    Event<> rebuilt;                                               // after every Initialize
};

}  // namespace engine
