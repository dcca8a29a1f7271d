#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SkeletonPlayer.h"
#include "engine/TransformWatcher.h"

namespace engine {

// Keeps its object on a bone of a skeleton (muzzles, health bars). The bone is looked up by name
// once per skeleton data, so a follower stays right when the skeleton's data is swapped; its own z
// is kept.
//
// When the skeleton hangs under the follower's parent (a sibling, or the parent itself), the bone's
// place is worked out in the parent's space: moving the parent or anything above it moves both
// alike, so the follower then sleeps off the frame loop until its own object, the skeleton's
// object (or one between it and the parent), the skeleton's data or scales change.
class BoneFollower : public Component, private TransformWatcher {
public:
    BoneFollower() = default;
    BoneFollower(const BoneFollower& o);
    ~BoneFollower() override;

    void SetSkeleton(SkeletonPlayer* skeleton) {
        skeleton_ = skeleton;
        SetUpdateIdle(false);
    }
    SkeletonPlayer* Skeleton() const { return skeleton_.Get(); }
    void SetBoneName(std::string name) {
        boneName_ = std::move(name);
        boundData_ = nullptr;
        SetUpdateIdle(false);
    }
    const std::string& BoneName() const { return boneName_; }

    // Binds to the bone now and moves there; a missing skeleton or bone is logged and the
    // object stays where it is.
    bool Initialize();
    bool IsValid() const { return skeleton_ && skeleton_->HasBone(boneName_); }
    // Moves the object onto the bone when the bone exists.
    void Follow();

    void Update() override { Follow(); }
    void RemapReferences(const CloneMap& map) override;

private:
    void WatchedMoved() override { SetUpdateIdle(false); }
    void WatchedGone(const Object& object) override;
    // The skeleton's object lies under our parent: follow in the parent's space and sleep.
    void MoveInParent(SkeletonPlayer& skeleton, const SkeletonData& data, Object& bones, Object& parent);
    // Watches our object and the objects from the skeleton's up to the parent (the parent only when
    // it holds the skeleton).
    void Watch(Object& bones, const Object& parent);
    void Unwatch();

    Handle<SkeletonPlayer> skeleton_;
    std::string boneName_;
    // The bone's place in the data it was looked up in.
    const SkeletonData* boundData_ = nullptr;
    const SkeletonPlayer* boundSkeleton_ = nullptr;
    uint64_t boundVersion_ = 0;
    size_t boundBones_ = 0;
    size_t boneIndex_ = SIZE_MAX;
    std::vector<Object*> watching_;  // never copied: a copy watches its own objects
};

}  // namespace engine
