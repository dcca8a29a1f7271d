/*
 * Turns a bone name into an index, puts the object on that bone, and goes idle when nothing
 * relevant can change. Follow is the centre: it rebinds if the skeleton or its data differ from
 * last time, then takes one of two paths. With the skeleton under the follower's parent it works
 * in the parent's space and sleeps under watch; otherwise it drops the watches and copies the
 * bone's world position on each update.
 */
#include "engine/BoneFollower.h"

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
      boneIndex_(o.boneIndex_) {}

// The watched objects hold a pointer to this follower, so it must be taken off them before it
// goes.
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

void BoneFollower::Follow() {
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
    // A difference in one of these forces a new lookup; SetBoneName relies on that by clearing
    // boundData_.
    if (data != boundData_ || skeleton != boundSkeleton_ || skeleton->DataVersion() != boundVersion_ ||
        data->Bones().size() != boundBones_) {
        boundData_ = data;
        boundSkeleton_ = skeleton;
        boundVersion_ = skeleton->DataVersion();
        boundBones_ = data->Bones().size();
        const SkeletonData::Bone* b = data->FindBone(boneName_);
        // The index is the bone's distance from the start of the array. SIZE_MAX marks a missing
        // bone and fails the range test in MoveInParent.
        boneIndex_ = b ? size_t(b - data->Bones().data()) : SIZE_MAX;
    }
    Object& o = GetObject();
    Object* parent = o.Parent();
    if (Object* inParent = skeleton->ObjectPtr(); inParent && parent) {
        // Climbs from the skeleton's object to our parent. Meeting our own object ends the climb
        // too: that skeleton hangs below us and moves with us, so the world path is used.
        Object* x = inParent;
        while (x && x != parent && x != &o) x = x->Parent();
        if (x == parent) {
            MoveInParent(*skeleton, *data, *inParent, *parent);
            return;
        }
    }
    Unwatch();
    auto p = skeleton->BoneWorldPositionAt(boneIndex_);
    if (p) o.SetPosition({p->x, p->y, o.Position().z});
}

void BoneFollower::MoveInParent(SkeletonPlayer& skeleton, const SkeletonData& data, Object& bones, Object& parent) {
    Object& o = GetObject();
    if (boneIndex_ < data.Bones().size()) {
        const Vec3 b = data.Bones()[boneIndex_].offset;
        Vec3 p{b.x * skeleton.ScaleX(), b.y * skeleton.ScaleY(), b.z};
        // Each step goes up one space, ending in the parent's. An offset of (2, 1) with scales -1
        // and 1 enters the loop as (-2, 1); if the skeleton sits on the parent itself, no step
        // runs.
        for (const Object* x = &bones; x != &parent; x = x->Parent()) p = x->LocalToParent(p);
        o.SetLocalPosition({p.x, p.y, o.LocalPosition().z});
    }
    // A missing bone stays missing until the data or the bone's name changes, which wakes us too.
    Watch(bones, parent);
    // Comes last, because moving our own watched object can call WatchedMoved, which clears the
    // idle flag.
    SetUpdateIdle(true);
}

void BoneFollower::Watch(Object& bones, const Object& parent) {
    // Our object, then the skeleton's (for its data and scales even when it is the parent), then
    // those between it and the parent.
    Object& o = GetObject();
    auto next = [&parent](Object* x) { return x == &parent ? nullptr : x->Parent() == &parent ? nullptr : x->Parent(); };
    size_t n = 1;
    bool same = !watching_.empty() && watching_[0] == &o;
    // Compares the chain with the current list first, so an unchanged hierarchy costs no
    // re-registering.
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
    // Erased so that Unwatch does not touch a dead object later; waking lets Follow build a new
    // list.
    std::erase(watching_, &object);
    SetUpdateIdle(false);
}

void BoneFollower::RemapReferences(const CloneMap& map) {
    skeleton_ = map.Remap(skeleton_.Get());
    SetUpdateIdle(false);
}

}  // namespace engine
