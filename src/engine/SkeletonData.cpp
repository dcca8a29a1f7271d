/*
 * Builds and searches the tables a skeleton is made of. The Add calls return the object itself, so
 * a definition can be written as one chain, and a repeated name keeps its slot, so the other
 * entries hold their positions. Lookups are linear and return pointers into the vectors, which a
 * later Add can invalidate.
 */
#include "engine/SkeletonData.h"

#include <algorithm>

namespace engine {

SkeletonData& SkeletonData::AddAnimation(std::string name, float duration, std::vector<EventKey> events) {
    Animation a{std::move(name), std::max(0.f, duration), {}};
    // Ordered insert, equal times keeping their given order (lists are a handful long).
    for (auto& e : events) {
        e.time = std::clamp(e.time, 0.f, a.duration);
        // upper_bound lands behind keys of equal time: with A at 0.5 and C at 0.8 already in, B at
        // 0.5 goes between them.
        auto at = std::upper_bound(a.events.begin(), a.events.end(), e.time,
                                   [](float t, const EventKey& k) { return t < k.time; });
        a.events.insert(at, std::move(e));
    }
    for (auto& old : animations_)
        if (old.name == a.name) {
            old = std::move(a);
            return *this;
        }
    animations_.push_back(std::move(a));
    return *this;
}

SkeletonData& SkeletonData::AddSkin(std::string name) {
    if (!HasSkin(name)) skins_.push_back(std::move(name));
    return *this;
}

SkeletonData& SkeletonData::AddBone(std::string name, Vec3 offset) {
    for (auto& b : bones_)
        if (b.name == name) {
            b.offset = offset;
            return *this;
        }
    bones_.push_back({std::move(name), offset});
    return *this;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

const SkeletonData::Bone* SkeletonData::FindBone(std::string_view name) const {
    for (auto& b : bones_)
        if (b.name == name) return &b;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

const std::string& SkeletonData::DefaultSkin() const {
    static const std::string fallback = "default";
    return skins_.empty() ? fallback : skins_.front();
}

}  // namespace engine
