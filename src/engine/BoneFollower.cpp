#include "engine/BoneFollower.h"

#include <cstring>

#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

bool BoneFollower::Initialize() {
    if (!skeleton_) {
        Log::Warning("[BoneFollower] '" + Name() + "' has no skeleton to follow");
        return false;
    }
    if (!skeleton_->HasBone(boneName_)) {
        Log::Warning("[BoneFollower] No bone '" + boneName_ + "' in '" + skeleton_->SkeletonDataName() + "' for '" +
                     Name() + "'");
        return false;
    }
    Follow();
    return true;
}

namespace {
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }
}  // namespace

bool BoneFollower::StillSettled() const {
    // The same checks as a full move makes before it would leave the object where it is, read in
    // as few loads as they take; any doubt goes the long way.
    const SkeletonPlayer* skeleton = skeleton_.Get();
    if (!skeleton || skeleton != boundSkeleton_ || !ObjectPtr()) return false;
    const SkeletonData* data = skeleton->Data();
    if (!data || data != boundData_ || skeleton->DataVersion() != boundVersion_ || data->Bones().size() != boundBones_)
        return false;
    const Object* bones = skeleton->ObjectPtr();
    return bones && bones->WorldStamp() != 0 && bones->WorldStamp() == skeletonStamp_ &&
           SameBits(skeleton->ScaleX(), scaleX_) && SameBits(skeleton->ScaleY(), scaleY_) &&
           GetObject().WorldStamp() == ownStamp_;
}

void BoneFollower::Follow() {
    if (settled_ && StillSettled()) return;
    Move();
}

void BoneFollower::Move() {
    SkeletonPlayer* skeleton = skeleton_.Get();
    if (!skeleton || !ObjectPtr()) return;
    const SkeletonData* data = skeleton->Data();
    if (!data) return;
    if (data != boundData_ || skeleton != boundSkeleton_ || skeleton->DataVersion() != boundVersion_ ||
        data->Bones().size() != boundBones_) {
        boundData_ = data;
        boundSkeleton_ = skeleton;
        boundVersion_ = skeleton->DataVersion();
        boundBones_ = data->Bones().size();
        const SkeletonData::Bone* b = data->FindBone(boneName_);
        boneIndex_ = b ? size_t(b - data->Bones().data()) : SIZE_MAX;
        settled_ = false;
    }
    Object& o = GetObject();
    const Object* bones = skeleton->ObjectPtr();
    const float sx = skeleton->ScaleX(), sy = skeleton->ScaleY();
    const bool skeletonStill = bones && bones->WorldStamp() != 0 && bones->WorldStamp() == skeletonStamp_ &&
                               SameBits(sx, scaleX_) && SameBits(sy, scaleY_);
    if (settled_ && skeletonStill && o.WorldStamp() == ownStamp_) return;
    settled_ = false;
    auto p = skeleton->BoneWorldPositionAt(boneIndex_);
    if (!p) return;
    // Our own world transform is worked out only when the bone stands still (so the next frames
    // can skip); under a moving enemy its z is enough.
    const float z = skeletonStill ? o.Position().z : o.WorldZ();
    const Vec3 before = o.LocalPosition();
    o.SetPosition({p->x, p->y, z});
    skeletonStamp_ = bones ? bones->WorldStamp() : 0;
    ownStamp_ = o.WorldStamp();
    scaleX_ = sx;
    scaleY_ = sy;
    const Vec3 after = o.LocalPosition();
    settled_ = skeletonStamp_ != 0 && ownStamp_ != 0 && std::memcmp(&before, &after, sizeof(Vec3)) == 0;
}

void BoneFollower::RemapReferences(const CloneMap& map) { skeleton_ = map.Remap(skeleton_.Get()); }

}  // namespace engine
