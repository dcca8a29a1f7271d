#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/GoneCounter.h"
#include "engine/TransformWatcher.h"
#include "engine/Vec3.h"

namespace engine {

class Scene;
class Engine;

// A named thing in a scene: a node of the parent/child tree with a 2D transform (z kept),
// an active flag and attached components.
class Object {
public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- hierarchy
    Object* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Object* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    Object* FindChild(std::string_view name) const;  // direct child by name
    // Moves under `parent` (nullptr: to the root of its scene). keepWorld keeps the world position.
    void SetParent(Object* parent, bool keepWorld = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(int(SiblingCount()) - 1); }
    bool IsChildOf(const Object* other) const;
    Scene* GetScene() const;

    // --- transform
    // World values are cached and worked out again only after this object or an ancestor moved;
    // the way back from the world (InverseTransformPoint) is cached on its own, as fewer read it.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (Same(p, localPosition_)) return;  // followers set the same place every frame
        localPosition_ = p;
        MarkWorldDirty();
        if (watched_) TellWatchers();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (Same(s, localScale_)) return;
        localScale_ = s;
        MarkWorldDirty();
        if (watched_) TellWatchers();
    }
    float LocalRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees) {
        if (Same(degrees, localRotation_)) return;
        localRotation_ = degrees;
        MarkWorldDirty();
        if (watched_) TellWatchers();
    }
    Vec3 Position() const { return World().toWorld.t; }
    void SetPosition(Vec3 world);
    float Rotation() const { return World().rotation; }
    void SetRotation(float degrees);
    Vec3 LossyScale() const { return World().lossyScale; }
    Vec3 TransformPoint(Vec3 local) const { return World().toWorld.Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return ToLocal().Apply(world); }
    void Translate(Vec3 d) { SetPosition(Position() + d); }
    void RotateZ(float degrees) {
        localRotation_ += degrees;
        MarkWorldDirty();
        if (watched_) TellWatchers();
    }
    // A point of the parent's space from one of ours: our own place, turn and size only.
    Vec3 LocalToParent(Vec3 p) const { return LocalAffine().Apply(p); }
    // Watchers hear of changes to this object's own transform and parent (see TransformWatcher);
    // adding one twice keeps one.
    void AddWatcher(TransformWatcher* w);
    void RemoveWatcher(TransformWatcher* w);
    // Also for what hangs on the object: a skeleton tells its object's watchers its bones moved.
    void TellWatchers();

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t i) const { return components_[i].get(); }
    // Changes whenever a component is added or taken off, so a lookup can be kept until then.
    uint32_t ComponentsVersion() const { return componentsVersion_; }
    // Changes whenever an object or component is added to or taken from this object or anything
    // below it, or anything here turns active or inactive: a search of the subtree that found
    // nothing can be kept until then.
    uint32_t SubtreeVersion() const { return subtreeVersion_; }

    // Destroyed at the end of the frame; it still reads as present until then.
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    // See GoneCounter: objects that were alive and not being destroyed when it was read still are
    // while it stays the same.
    static uint64_t GoneCount() { return GoneCounter::Value(); }
    std::shared_ptr<const void> LifeToken() const { return life_; }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    // This object's and its ancestors' subtree versions move on.
    void TouchSubtree() {
        for (Object* p = this; p; p = p->parent_) ++p->subtreeVersion_;
    }
    using Cloner = Component* (*)(const Component&, Object&);

    size_t SiblingCount() const;
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    void Attach(std::unique_ptr<Component> c, Cloner cloner);
    template <class T>
    static Component* CloneComponent(const Component& src, Object& dst) {
        auto copy = std::make_unique<T>(static_cast<const T&>(src));
        Component* p = copy.get();
        dst.Attach(std::move(copy), &Object::CloneComponent<T>);
        return p;
    }
    void RefreshActive(bool parentActive);
    // x and y through a 2x2 matrix (rotation with scale), z scaled on its own, then moved by t.
    struct Affine {
        float xx = 1, xy = 0, yx = 0, yy = 1, zz = 1;
        Vec3 t{};
        Vec3 Apply(Vec3 p) const { return {xx * p.x + xy * p.y + t.x, yx * p.x + yy * p.y + t.y, zz * p.z + t.z}; }
        // The linear part of this after `b` (no translation).
        Affine Linear(const Affine& b) const {
            Affine r;
            r.xx = xx * b.xx + xy * b.yx;
            r.xy = xx * b.xy + xy * b.yy;
            r.yx = yx * b.xx + yy * b.yx;
            r.yy = yx * b.xy + yy * b.yy;
            r.zz = zz * b.zz;
            return r;
        }
    };
    struct WorldState {
        Affine toWorld;
        float rotation = 0;  // degrees
        Vec3 lossyScale{1, 1, 1};
    };
    const WorldState& World() const {
        if (worldDirty_) RefreshWorld();
        return world_;
    }
    const Affine& ToLocal() const {
        if (localDirty_) RefreshLocal();
        return toLocal_;
    }
    Affine LocalAffine() const;  // scale, rotate, move
    void RefreshWorld() const;
    void RefreshLocal() const;
    // Bit for bit, so a sign of zero still counts as a change.
    static bool Same(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
    static bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }
    // Dirty objects have dirty descendants (each cache on its own), so the walk stops at the first
    // one with both already marked.
    void MarkWorldDirty() {
        if (worldDirty_ && localDirty_) return;
        worldDirty_ = localDirty_ = true;
        for (auto& c : children_) c->MarkWorldDirty();
    }
    void ForEach(const std::function<void(Object&)>& fn);

    // What every frame reads (activity, the transform and its cache) first, in as few cache lines
    // as it takes.
    Object* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    mutable bool worldDirty_ = true;
    mutable bool localDirty_ = true;
    bool watched_ = false;  // watchers_ is not empty
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    mutable WorldState world_;
    mutable Affine toLocal_;
    std::vector<std::unique_ptr<Object>> children_;
    std::string name_;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Cloner> cloners_;  // parallel to components_: copies for Instantiate (null: not copyable)
    uint32_t componentsVersion_ = 0;
    uint32_t subtreeVersion_ = 0;
    std::shared_ptr<int> life_;
    std::vector<TransformWatcher*> watchers_;
};

// ---- templates

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) cloner = &Object::CloneComponent<T>;
    Attach(std::move(c), cloner);
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroying())
            if (auto* t = ComponentCast::To<T>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (!c->IsDestroying())
            if (auto* t = ComponentCast::To<T>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine
