/*
 * Runs the object tree: who owns whom, which objects are active and where each one stands in the
 * world. An object is owned by its parent's list, or by the scene's roots_ when it has no parent.
 * A transform change only marks caches dirty downwards; the next read refreshes them through the
 * parents, the world values and the way back each on their own. Activity flows down the same tree
 * and drives component callbacks, while attaching, reparenting and activity changes move the
 * subtree versions on so that kept searches expire.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
void SinCos(float degrees, float& s, float& c) {
    if (degrees == 0) {
        s = 0;
        c = 1;
        return;
    }
    c = std::cos(degrees * kDegToRad);
    s = std::sin(degrees * kDegToRad);
}
// Zero for a zero divisor, so a flattened axis puts no infinity or NaN into the cached transforms:
// 6 / 2 is 3, 6 / 0 is 0.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Object::Object(std::string name) : name_(std::move(name)), life_(std::make_shared<int>(0)) {}

Object::~Object() {
    GoneCounter::Bump();
    if (watched_) {
        // The list is moved out first, so a watcher that calls RemoveWatcher from WatchedGone
        // finds nothing to erase and cannot upset this loop.
        std::vector<TransformWatcher*> gone = std::move(watchers_);
        watchers_.clear();
        watched_ = false;
        for (TransformWatcher* w : gone) w->WatchedGone(*this);
    }
    // Children first, then components, each unregistering itself.
    children_.clear();
    components_.clear();
}

Object* Object::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    TouchSubtree();
}

// Brings this object and its subtree in line with the parent's state. An unchanged result ends the
// walk, as the children depend on nothing else above them: under an inactive parent, true && false
// stays false whatever activeSelf_ becomes.
void Object::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    ++subtreeVersion_;  // the ancestors move on where the change began
    Engine* e = Engine::TryGet();
    if (now) {
        // Lifecycle calls may add components or turn this object off again, so size and flag are
        // read anew on each pass.
        for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
            if (e) e->RunLifecycle(components_[i].get());
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (e && c->registryIndex_ != SIZE_MAX) e->SyncFrameLists(c);
            if (c->enabledCalled_) {
                // Cleared before the call, so a handler that changes activity again does not get a
                // second OnDisable for the same enable.
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            c->StopAllCoroutines();
        }
    }
    // A handler above may have changed our state again; children follow what holds now.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

Scene* Object::GetScene() const { return scene_; }

// The list that owns this object. Without a parent, scene_ must be set.
std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}
size_t Object::SiblingCount() const { return Siblings().size(); }

int Object::SiblingIndex() const {
    auto& sib = Siblings();
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return int(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& sib = Siblings();
    int cur = SiblingIndex();
    if (cur < 0) return;
    index = std::clamp(index, 0, int(sib.size()) - 1);
    if (index == cur) return;
    // Held here while out of the list, since erasing an owning pointer would destroy the object.
    // `index` is the final place: in A B C D, moving A to 2 leaves B C D, then gives B C A D.
    auto self = std::move(sib[size_t(cur)]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + index, std::move(self));
}

// Counts the object itself as its own child, so SetParent also refuses to put an object under
// itself.
bool Object::IsChildOf(const Object* other) const {
    for (const Object* p = this; p; p = p->parent_)
        if (p == other) return true;
    return false;
}

static void SetSceneRecursive(Object& o, Scene* s, void (*setter)(Object&, Scene*)) {
    setter(o, s);
    for (size_t i = 0; i < o.ChildCount(); ++i) SetSceneRecursive(*o.Child(i), s, setter);
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot parent '" + name_ + "' under its own child '" + parent->name_ + "'");
        return;
    }
    // Read before the move: once parent_ changes, these would be worked out against the new
    // parent.
    Vec3 worldPos = Position();
    float worldRot = Rotation();
    Vec3 worldScale = LossyScale();

    auto& sib = Siblings();
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
    if (it == sib.end()) return;
    std::unique_ptr<Object> self = std::move(*it);
    sib.erase(it);
    // The old ancestors are told while parent_ still leads to them; the new ones follow at the
    // end.
    if (parent_) parent_->TouchSubtree();

    Scene* target = parent ? parent->scene_ : scene_;
    parent_ = parent;
    if (parent) parent->children_.push_back(std::move(self));
    else target->roots_.push_back(std::move(self));
    if (target != scene_)
        SetSceneRecursive(*this, target, [](Object& o, Scene* s) { o.scene_ = s; });

    // Needed even if the local values stay the same, because the new parent alone changes the
    // world values.
    MarkWorldDirty();
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of 2 gives local 3. The field is written directly, so the
        // caches must be marked by hand.
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
        MarkWorldDirty();
    }
    if (watched_) TellWatchers();
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
    TouchSubtree();
}

void Object::AddWatcher(TransformWatcher* w) {
    if (!w || std::find(watchers_.begin(), watchers_.end(), w) != watchers_.end()) return;
    watchers_.push_back(w);
    watched_ = true;
}

void Object::RemoveWatcher(TransformWatcher* w) {
    auto it = std::find(watchers_.begin(), watchers_.end(), w);
    if (it == watchers_.end()) return;
    watchers_.erase(it);
    watched_ = !watchers_.empty();
}

void Object::TellWatchers() {
    // By index: a watcher may stop watching while it hears.
    for (size_t i = 0; i < watchers_.size(); ++i) watchers_[i]->WatchedMoved();
}

// Columns of rotation times scale: at 90 degrees with scale (2, 1), the point (1, 0) goes to about
// (0, 2) before the move by t.
Object::Affine Object::LocalAffine() const {
    float s, c;
    SinCos(localRotation_, s, c);
    const Vec3 sc = localScale_;
    Affine local;
    local.xx = c * sc.x;
    local.xy = -s * sc.y;
    local.yx = s * sc.x;
    local.yy = c * sc.y;
    local.zz = sc.z;
    local.t = localPosition_;
    return local;
}

void Object::RefreshWorld() const {
    const Affine local = LocalAffine();
    if (!parent_) {
        world_.toWorld = local;
        world_.rotation = localRotation_;
        world_.lossyScale = localScale_;
        worldDirty_ = false;
        return;
    }
    // Refreshes dirty ancestors first, so a clean object has no dirty one above it. MarkWorldDirty
    // relies on that to stop early.
    const WorldState& p = parent_->World();
    const Affine& pw = p.toWorld;
    Affine w = pw.Linear(local);
    w.t = pw.Apply(localPosition_);
    world_.toWorld = w;
    // Plain sum, not wrapped: 350 under a parent at 20 reads 370.
    world_.rotation = localRotation_ + p.rotation;
    world_.lossyScale = Vec3::Scale(p.lossyScale, localScale_);
    worldDirty_ = false;
}

void Object::RefreshLocal() const {
    float s, c;
    SinCos(localRotation_, s, c);
    const Vec3 sc = localScale_;
    // The local step undone in reverse (a zero scale maps to 0).
    const float ix = SafeDiv(1.f, sc.x), iy = SafeDiv(1.f, sc.y), iz = SafeDiv(1.f, sc.z);
    Affine back;  // (world - localPosition) through rotate(-r), then unscale; its t is set below
    back.xx = ix * c;
    back.xy = ix * s;
    back.yx = -iy * s;
    back.yy = iy * c;
    back.zz = iz;
    if (!parent_) {
        back.t = {-(back.xx * localPosition_.x + back.xy * localPosition_.y),
                  -(back.yx * localPosition_.x + back.yy * localPosition_.y), -(back.zz * localPosition_.z)};
        toLocal_ = back;
        localDirty_ = false;
        return;
    }
    const Affine& pl = parent_->ToLocal();
    Affine l = back.Linear(pl);
    // World to parent space, then less our own place. With the parent at x 10, local x 3 and scale
    // 2: d is -10 - 3 = -13 and t is -6.5, so world 15 maps to 7.5 - 6.5 = 1.
    const Vec3 d = pl.t - localPosition_;
    l.t = {back.xx * d.x + back.xy * d.y, back.yx * d.x + back.yy * d.y, back.zz * d.z};
    toLocal_ = l;
    localDirty_ = false;
}

void Object::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

// World 90 under a parent at 30 becomes local 60.
void Object::SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0.f)); }

void Object::Attach(std::unique_ptr<Component> c, Cloner cloner) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // Pushed together with the component, as both lists share one index.
    cloners_.push_back(cloner);
    ++componentsVersion_;
    TouchSubtree();
    if (auto* e = Engine::TryGet()) {
        e->Register(raw);
        // On an inactive object this waits until RefreshActive turns it on. owner_ is already set
        // for the callbacks.
        if (activeInHierarchy_) e->RunLifecycle(raw);
    }
}

void Object::Destroy() {
    if (auto* e = Engine::TryGet()) e->Destroy(this);
}

// Parent before children. `fn` must not delete the object it is given, as its children are read
// next.
void Object::ForEach(const std::function<void(Object&)>& fn) {
    fn(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(fn);
}

}  // namespace engine
