/*
 * Plays one animation track by walking time across the keys of its animation. Update feeds the
 * frame's time to Step, which settles the plain case where only time moves and hands the rest to
 * StepThrough, where events and completions are raised. Handlers run in the middle of that walk
 * and may call back into the player, so replacing the track raises generation_, and the walk stops
 * when it sees a change. The track points into the data, so Initialize empties it whenever it
 * looks the data up again.
 */
#include "engine/SkeletonPlayer.h"

#include <algorithm>
#include <cstring>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SkeletonDataRegistry.h"

namespace engine {

namespace {
constexpr size_t kMaxCalls = 256;
constexpr size_t kCallChars = 40;  // room for most entries, so reused ones rarely grow
// A huge step over a short loop must not spin for ever.
constexpr int kMaxPassesPerStep = 10000;
}  // namespace

void SkeletonPlayer::Record(std::string_view a, std::string_view b, std::string_view c) {
    auto& calls = state_.calls;
    std::string* entry = nullptr;
    if (calls.size() >= kMaxCalls) {
        entry = &calls[state_.oldestCall];
        entry->clear();
        // The slot just overwritten now holds the newest call, so the next one is the oldest: call
        // 257 lands in slot 0 and the log then starts at 1.
        state_.oldestCall = (state_.oldestCall + 1) % calls.size();
    } else {
        entry = &calls.emplace_back();
        entry->reserve(kCallChars);
    }
    entry->append(a).append(b).append(c);
}

const std::vector<std::string>& SkeletonPlayer::CallLog() const {
    if (state_.oldestCall != 0) {
        // With oldestCall at 3, entries 3 to 255 move to the front and 0 to 2 follow. The start
        // must go back to 0 with them, or the next Record would overwrite the wrong entry.
        std::rotate(state_.calls.begin(), state_.calls.begin() + long(state_.oldestCall), state_.calls.end());
        state_.oldestCall = 0;
    }
    return state_.calls;
}

bool SkeletonPlayer::Initialize() {
    Record("Initialize ", state_.dataName);
    ++generation_;
    ++dataVersion_;
    // Emptied before the data is replaced, because anim points into the old data, which may be
    // freed by the assignment below.
    state_.track = {};
    state_.data = SkeletonDataRegistry::Find(state_.dataName);
    if (!state_.data) {
        Log::Error("[Skeleton] No skeleton data named '" + state_.dataName + "' for '" + Name() + "'");
        state_.skin.clear();
    } else {
        state_.skin = state_.data->DefaultSkin();
    }
    TellBonesMoved();
    // Raised after a failed lookup too, once skin and track are settled, so a handler can check
    // IsValid.
    rebuilt.Invoke();
    return state_.data != nullptr;
}

void SkeletonPlayer::SetScaleX(float x) {
    // Compares bits, not values: setting the same NaN again counts as no change, while going from
    // 0 to -0 does count.
    if (std::memcmp(&x, &state_.scaleX, sizeof x) == 0) return;
    state_.scaleX = x;
    TellBonesMoved();
}

void SkeletonPlayer::SetScaleY(float y) {
    if (std::memcmp(&y, &state_.scaleY, sizeof y) == 0) return;
    state_.scaleY = y;
    TellBonesMoved();
}

void SkeletonPlayer::TellBonesMoved() {
    if (Object* o = ObjectPtr()) o->TellWatchers();
}

bool SkeletonPlayer::SetSkeletonData(std::string name) {
    SetSkeletonDataName(std::move(name));
    return Initialize();
}

bool SkeletonPlayer::HasAnimation(std::string_view name) const {
    return state_.data && state_.data->FindAnimation(name);
}

bool SkeletonPlayer::SetAnimation(int track, std::string_view name, bool loop) {
    Record("SetAnimation ", name, loop ? " loop" : " once");
    // Refused before generation_ is raised, so track 0 plays on and a step in progress is not cut
    // short. The call is still logged.
    if (track != 0) {
        Log::Warning("[Skeleton] Only track 0 plays; '" + std::string(name) + "' on track " + std::to_string(track) +
                     " of '" + Name() + "' was ignored");
        return false;
    }
    ++generation_;
    const SkeletonData::Animation* anim = state_.data ? state_.data->FindAnimation(name) : nullptr;
    if (!anim) {
        Log::Warning("[Skeleton] No animation '" + std::string(name) + "' in '" + state_.dataName + "' of '" +
                     Name() + "'");
        state_.track = {};
        return false;
    }
    state_.track = {};
    state_.track.anim = anim;
    state_.track.name = anim->name;
    state_.track.loop = loop;
    state_.track.fresh = true;
    // Update goes idle when nothing plays or a one-shot has ended, so a new track has to wake it.
    SetUpdateIdle(false);
    return true;
}

void SkeletonPlayer::ClearTracks() {
    Record("ClearTracks");
    ++generation_;
    state_.track = {};
}

void SkeletonPlayer::SetToSetupPose() { Record("SetToSetupPose"); }

bool SkeletonPlayer::SetSkin(std::string_view name) {
    Record("SetSkin ", name);
    if (!state_.data || !state_.data->HasSkin(name)) {
        Log::Warning("[Skeleton] No skin '" + std::string(name) + "' in '" + state_.dataName + "' of '" + Name() + "'");
        return false;
    }
    state_.skin = std::string(name);
    return true;
}

bool SkeletonPlayer::HasBone(std::string_view name) const { return state_.data && state_.data->FindBone(name); }

std::optional<Vec3> SkeletonPlayer::BoneWorldPositionAt(size_t index) const {
    if (!state_.data || index >= state_.data->Bones().size()) return std::nullopt;
    const SkeletonData::Bone* b = &state_.data->Bones()[index];
    // Only x and y are scaled: an offset of (2, 1, 0) with scaleX -1 becomes (-2, 1, 0) before the
    // object's transform. Without an object the local point is returned as it is.
    Vec3 local{b->offset.x * state_.scaleX, b->offset.y * state_.scaleY, b->offset.z};
    return ObjectPtr() ? GetObject().TransformPoint(local) : local;
}

std::optional<Vec3> SkeletonPlayer::BoneWorldPosition(std::string_view name) const {
    const SkeletonData::Bone* b = state_.data ? state_.data->FindBone(name) : nullptr;
    if (!b) return std::nullopt;
    // FindBone returns an element of this same vector, so the pointer difference is its index.
    return BoneWorldPositionAt(size_t(b - state_.data->Bones().data()));
}

void SkeletonPlayer::Update() {
    if (!state_.track.anim || state_.track.completed) {
        SetUpdateIdle(true);  // nothing to step until the next SetAnimation
        return;
    }
    Engine& e = Engine::Get();
    Step(state_.realTime ? e.UnscaledDeltaTime() : e.DeltaTime());
}

void SkeletonPlayer::Step(float seconds) {
    float dt = seconds * state_.timeScale;
    // Written as a negation so that NaN is turned away along with zero and negative time.
    if (!(dt > 0) || !state_.track.anim) return;
    // Most steps of a playing track end before its end with no event on the way: only time moves.
    if (Track& t = state_.track; !t.completed && !t.fresh) {
        const SkeletonData::Animation& a = *t.anim;
        const float from = t.time, to = from + dt;
        if (to < a.duration) {
            bool event = false;
            for (const auto& ev : a.events) {
                // Relies on the keys being in time order. A key exactly at `to` is due in this
                // step: going from 0.2 to 0.3 with a key at 0.3 takes the long path.
                if (ev.time > to) break;
                if (ev.time > from) {
                    event = true;
                    break;
                }
            }
            if (!event) {
                t.time = to;
                return;
            }
        }
    }
    StepThrough(dt);
}

void SkeletonPlayer::StepThrough(float dt) {
    // A handler may swap the data out while we walk its events: held from the first handler on.
    std::shared_ptr<const SkeletonData> keep;
    const uint64_t gen = generation_;
    // If the pass limit is reached, the time still left over is dropped.
    for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
        Track& t = state_.track;
        if (t.completed) return;  // a one-shot holds its last frame
        const SkeletonData::Animation& a = *t.anim;
        const float from = t.time, to = from + dt;
        const bool reachesEnd = to >= a.duration;
        const float until = reachesEnd ? a.duration : to;
        const bool fresh = t.fresh;
        t.fresh = false;
        for (const auto& ev : a.events) {
            if (ev.time > until) break;
            // A key exactly at `from` was raised by the step that ended there. Only a fresh pass
            // still owes it, so a key at 0 is raised once per pass.
            if (ev.time < from || (ev.time == from && !fresh)) continue;
            if (!keep) keep = state_.data;
            animationEvent.Invoke(a.name, ev.name);
            if (generation_ != gen) return;  // the handler moved the track on
        }
        if (!reachesEnd) {
            t.time = to;
            return;
        }
        // What is left for the next pass: at 0.9 of a 1 second loop, a step of 0.3 leaves 0.2.
        // Time, flags and the loop count are all updated before `complete` is raised, so its
        // handlers read the finished state.
        dt = to - a.duration;
        if (t.loop) {
            t.time = 0;
            t.fresh = true;
        } else {
            t.time = a.duration;
            t.completed = true;
        }
        ++t.loops;
        // The animation's name is passed by reference and its duration is read after the call, so
        // the data must outlive a handler that replaces it.
        if (!keep) keep = state_.data;
        complete.Invoke(a.name);
        if (generation_ != gen || !state_.track.loop) return;
        if (a.duration <= 0 || !(dt > 0)) return;  // a zero-length loop completes once per step
    }
}

}  // namespace engine
