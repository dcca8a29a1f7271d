#include "engine/BoneFollower.h"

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

void BoneFollower::Follow() {
    if (!skeleton_ || !ObjectPtr()) return;
    const SkeletonData* data = skeleton_->Data();
    if (!data) return;
    if (data != boundData_ || skeleton_.Get() != boundSkeleton_ || skeleton_->DataVersion() != boundVersion_ ||
        data->Bones().size() != boundBones_) {
        boundData_ = data;
        boundSkeleton_ = skeleton_.Get();
        boundVersion_ = skeleton_->DataVersion();
        boundBones_ = data->Bones().size();
        const SkeletonData::Bone* b = data->FindBone(boneName_);
        boneIndex_ = b ? size_t(b - data->Bones().data()) : SIZE_MAX;
    }
    auto p = skeleton_->BoneWorldPositionAt(boneIndex_);
    if (!p) return;
    Object& o = GetObject();
    o.SetPosition({p->x, p->y, o.Position().z});
}

void BoneFollower::RemapReferences(const CloneMap& map) { skeleton_ = map.Remap(skeleton_.Get()); }

}  // namespace engine
