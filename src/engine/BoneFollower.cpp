#include "engine/BoneFollower.h"

#include <cstring>

#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

BoneFollower::BoneFollower(const BoneFollower& o)
    : Component(o),
      skeleton_(o.skeleton_),
      boneName_(o.boneName_),
      boundData_(o.boundData_),
      boundSkeleton_(o.boundSkeleton_),
      boundVersion_(o.boundVersion_),
      boundBones_(o.boundBones_),
      boneIndex_(o.boneIndex_),
      settled_(o.settled_),
      skeletonStamp_(o.skeletonStamp_),
      ownStamp_(o.ownStamp_),
      scaleX_(o.scaleX_),
      scaleY_(o.scaleY_) {}

BoneFollower::~BoneFollower() { Unwatch(); }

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
    if (!ObjectPtr()) return;
    if (!skeleton) {
        // Only SetSkeleton brings one back, and it wakes us.
        Unwatch();
        SetUpdateIdle(true);
        return;
    }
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
    Object* parent = o.Parent();
    if (Object* inParent = skeleton->ObjectPtr(); inParent && parent) {
        Object* x = inParent;
        while (x && x != parent && x != &o) x = x->Parent();
        if (x == parent) {
            MoveInParent(*skeleton, *data, *inParent, *parent);
            return;
        }
    }
    Unwatch();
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

void BoneFollower::MoveInParent(SkeletonPlayer& skeleton, const SkeletonData& data, Object& bones, Object& parent) {
    settled_ = false;
    Object& o = GetObject();
    if (boneIndex_ < data.Bones().size()) {
        const Vec3 b = data.Bones()[boneIndex_].offset;
        Vec3 p{b.x * skeleton.ScaleX(), b.y * skeleton.ScaleY(), b.z};
        for (const Object* x = &bones; x != &parent; x = x->Parent()) p = x->LocalToParent(p);
        o.SetLocalPosition({p.x, p.y, o.LocalPosition().z});
    }
    // A missing bone stays missing until the data or the bone's name changes, which wakes us too.
    Watch(bones, parent);
    SetUpdateIdle(true);
}

void BoneFollower::Watch(Object& bones, const Object& parent) {
    // Our object, then the skeleton's (for its data and scales even when it is the parent), then
    // those between it and the parent.
    Object& o = GetObject();
    auto next = [&parent](Object* x) { return x == &parent ? nullptr : x->Parent() == &parent ? nullptr : x->Parent(); };
    size_t n = 1;
    bool same = !watching_.empty() && watching_[0] == &o;
    for (Object* x = &bones; x; x = next(x), ++n) same = same && n < watching_.size() && watching_[n] == x;
    if (same && n == watching_.size()) return;
    Unwatch();
    watching_.push_back(&o);
    for (Object* x = &bones; x; x = next(x)) watching_.push_back(x);
    for (Object* x : watching_) x->AddWatcher(this);
}

void BoneFollower::Unwatch() {
    for (Object* x : watching_) x->RemoveWatcher(this);
    watching_.clear();
}

void BoneFollower::WatchedGone(const Object& object) {
    std::erase(watching_, &object);
    SetUpdateIdle(false);
}

void BoneFollower::RemapReferences(const CloneMap& map) {
    skeleton_ = map.Remap(skeleton_.Get());
    SetUpdateIdle(false);
}

}  // namespace engine
