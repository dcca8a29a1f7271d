#include "engine/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
// One manager per live engine. The engine's frame hook owns it, so it goes when the engine clears
// its hooks; the registry only looks.
struct Entry {
    const Engine* engine;
    std::weak_ptr<TweenManager> manager;
};
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
}  // namespace

TweenManager& TweenManager::For(Engine& engine) {
    auto& reg = Registry();
    std::erase_if(reg, [](const Entry& e) { return e.manager.expired(); });
    for (auto& e : reg)
        if (e.engine == &engine)
            if (auto m = e.manager.lock()) return *m;
    auto m = std::make_shared<TweenManager>(engine);
    reg.push_back({&engine, m});
    engine.AddFrameHook([m] { m->Step(); });
    return *m;
}

TweenManager& TweenManager::Current() { return For(Engine::Get()); }

TweenManager* TweenManager::Find(const Engine& engine) {
    for (auto& e : Registry())
        if (e.engine == &engine)
            if (auto m = e.manager.lock()) return m.get();
    return nullptr;
}

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

TweenManager::~TweenManager() {
    for (auto& t : tweens_) t->MarkKilled();
}

std::shared_ptr<TweenState> TweenManager::Make(TweenState::Kind kind, double duration, Object* obj) {
    // Paths take states that already hold path buffers; the others take the rest first.
    auto& first = kind == TweenState::Kind::Path ? freePaths_ : free_;
    auto& second = kind == TweenState::Kind::Path ? free_ : freePaths_;
    std::shared_ptr<TweenState> s;
    for (auto* list : {&first, &second})
        if (!s && !list->empty()) {
            s = std::move(list->back());
            list->pop_back();
        }
    if (!s) s = std::make_shared<TweenState>();
    s->kind = kind;
    s->duration = duration > 0 ? duration : 0;
    s->createdFrame = engine_.FrameCount();
    if (obj) {
        s->hasObject = true;
        s->target = obj;
        s->targetKey = obj;
    }
    return s;
}

Tween TweenManager::Add(std::shared_ptr<TweenState> s) {
    tweens_.push_back(s);
    return Tween(s);
}

Tween TweenManager::Value(float from, float to, double duration, std::function<void(float)> onValue) {
    auto s = Make(TweenState::Kind::Value, duration, nullptr);
    s->fromValue = from;
    s->toValue = to;
    s->onValue = std::move(onValue);
    return Add(std::move(s));
}

Tween TweenManager::To(const std::function<float()>& get, std::function<void(float)> set, float to, double duration) {
    return Value(get ? get() : 0.f, to, duration, std::move(set));
}

Tween TweenManager::Call(double delay, std::function<void()> fn) {
    auto s = Make(TweenState::Kind::Call, delay, nullptr);
    s->action = std::move(fn);
    return Add(std::move(s));
}

namespace {
Tween Missing(const char* what) {
    Log::Warning(std::string("[Tween] ") + what + " without an object; nothing to tween");
    return Tween();
}
}  // namespace

Tween TweenManager::FromTo(TweenState::Kind kind, const char* what, Object* obj, Vec3 to, double duration) {
    if (!obj) return Missing(what);
    auto s = Make(kind, duration, obj);
    s->from = kind == TweenState::Kind::Move        ? obj->Position()
              : kind == TweenState::Kind::MoveLocal ? obj->LocalPosition()
                                                    : obj->LocalScale();
    s->to = to;
    return Add(std::move(s));
}

Tween TweenManager::Move(Object* obj, Vec3 worldTo, double duration) {
    return FromTo(TweenState::Kind::Move, "Move", obj, worldTo, duration);
}

Tween TweenManager::MoveLocal(Object* obj, Vec3 localTo, double duration) {
    return FromTo(TweenState::Kind::MoveLocal, "MoveLocal", obj, localTo, duration);
}

Tween TweenManager::MovePath(Object* obj, const std::vector<Vec3>& localPoints, double duration) {
    if (!obj) return Missing("MovePath");
    auto s = Make(TweenState::Kind::Path, duration, obj);
    s->points.reserve(localPoints.size() + 1);
    s->distances.reserve(localPoints.size() + 1);
    s->points.push_back(obj->LocalPosition());
    for (auto& p : localPoints) s->points.push_back(p);
    s->distances.push_back(0);
    for (size_t i = 1; i < s->points.size(); ++i)
        s->distances.push_back(s->distances.back() + Vec3::Distance(s->points[i - 1], s->points[i]));
    return Add(std::move(s));
}

Tween TweenManager::Scale(Object* obj, Vec3 to, double duration) {
    return FromTo(TweenState::Kind::Scale, "Scale", obj, to, duration);
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    if (!target) return 0;
    std::vector<std::shared_ptr<TweenState>> hits;
    for (auto& t : tweens_)
        if (!t->killed && t->targetKey == target) hits.push_back(t);
    for (auto& t : hits) Tween(t).Kill(complete);
    if (!stepping_) Sweep();
    return int(hits.size());
}

void TweenManager::KillAll(bool complete) {
    auto all = tweens_;
    for (auto& t : all) Tween(t).Kill(complete);
    if (!stepping_) Sweep();
}

size_t TweenManager::ActiveCount() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->killed; }));
}

void TweenManager::Step() {
    const uint64_t frame = engine_.FrameCount();
    const double game = engine_.DeltaTime(), real = engine_.UnscaledDeltaTime();
    // Callbacks may add tweens (appended, stepped from the next frame) or kill them (erased only
    // after the walk), so indices stay valid and every state outlives the walk; walking by index
    // keeps the frame free of copies.
    stepping_ = true;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState* t = tweens_[i].get();
        if (t->killed || t->createdFrame >= frame) continue;
        bool hold = false;
        if (!t->CheckAlive(hold) || hold || !t->Playing()) continue;
        t->Advance((t->realTime ? real : game) * double(t->timeScale));
    }
    stepping_ = false;
    if (TweenState::KillCount() != sweptKills_) Sweep();  // with no kill since the last sweep, it finds none
}

void TweenManager::Sweep() {
    constexpr size_t kMaxFree = 1024;
    sweptKills_ = TweenState::KillCount();
    const size_t first = ended_.size();  // a sweep may run inside another (a callback's destructor)
    for (auto& t : tweens_)
        if (t->killed) ended_.push_back(std::move(t));
    std::erase(tweens_, nullptr);
    // Recycling drops the callbacks, whose destructors may kill or start tweens: the lists are
    // consistent by now and only indices are kept across it.
    for (size_t i = first; i < ended_.size(); ++i) {
        std::shared_ptr<TweenState> t = std::move(ended_[i]);
        auto& list = t && t->points.capacity() > 0 ? freePaths_ : free_;
        if (t.use_count() != 1 || list.size() >= kMaxFree) continue;  // still held: it just goes
        t->Recycle();
        list.push_back(std::move(t));
    }
    if (first == 0) ended_.clear();
}

}  // namespace engine
