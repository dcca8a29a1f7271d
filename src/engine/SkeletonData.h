#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec3.h"

namespace engine {

// What an animated skeleton is made of: skins, animations with their lengths and timed events,
// and bones at fixed offsets from the skeleton's origin. Plain data, shared by every skeleton
// that plays it.
class SkeletonData {
public:
    struct EventKey {
        std::string name;
        float time = 0;  // seconds from the start of the animation
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<EventKey> events;  // kept in time order
    };
    struct Bone {
        std::string name;
        Vec3 offset;  // in the skeleton's own space, before flipping
    };

    explicit SkeletonData(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // Adding a name that exists replaces it. Negative lengths read as 0; event times are kept
    // inside the animation.
    SkeletonData& AddAnimation(std::string name, float duration, std::vector<EventKey> events = {});
    SkeletonData& AddSkin(std::string name);
    SkeletonData& AddBone(std::string name, Vec3 offset);

    const Animation* FindAnimation(std::string_view name) const;
    const Bone* FindBone(std::string_view name) const;
    bool HasSkin(std::string_view name) const;
    // The first skin added, or "default" when the data has none.
    const std::string& DefaultSkin() const;

    const std::vector<Animation>& Animations() const { return animations_; }
    const std::vector<std::string>& Skins() const { return skins_; }
    const std::vector<Bone>& Bones() const { return bones_; }

private:
    std::string name_;
    std::vector<Animation> animations_;
    std::vector<std::string> skins_;
    std::vector<Bone> bones_;
};

}  // namespace engine
