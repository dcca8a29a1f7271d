#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SkeletonPlayer.h"

namespace engine {

// Keeps its object on a bone of a skeleton (muzzles, health bars). The bone is looked up by name
// once per skeleton data, so a follower stays right when the skeleton's data is swapped; its own z
// is kept.
class BoneFollower : public Component {
public:
    void SetSkeleton(SkeletonPlayer* skeleton) { skeleton_ = skeleton; }
    SkeletonPlayer* Skeleton() const { return skeleton_.Get(); }
    void SetBoneName(std::string name) {
        boneName_ = std::move(name);
        boundData_ = nullptr;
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
    // Whether a settled follower's bone, skeleton and object are all as the last move left them.
    bool StillSettled() const;
    void Move();
    Handle<SkeletonPlayer> skeleton_;
    std::string boneName_;
    // The bone's place in the data it was looked up in.
    const SkeletonData* boundData_ = nullptr;
    const SkeletonPlayer* boundSkeleton_ = nullptr;
    uint64_t boundVersion_ = 0;
    size_t boundBones_ = 0;
    size_t boneIndex_ = SIZE_MAX;
    // What the last move read, and whether it left the object where it was: while none of it
    // changes, moving again would change nothing either (muzzles of standing plants).
    bool settled_ = false;
    uint32_t skeletonStamp_ = 0, ownStamp_ = 0;
    float scaleX_ = 0, scaleY_ = 0;
};

}  // namespace engine
