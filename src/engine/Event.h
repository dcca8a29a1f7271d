#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Ends a subscription when it goes out of scope (or on Reset), so no handler outlives its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) { Reset(); cancel_ = std::exchange(o.cancel_, nullptr); }
        return *this;
    }
    ~Subscription() { Reset(); }
    void Reset() { if (cancel_) { auto c = std::exchange(cancel_, nullptr); c(); } }
    explicit operator bool() const { return bool(cancel_); }

private:
    std::function<void()> cancel_;
};

// Subscriptions that end together (Clear, or when the owner goes). A copy starts empty: a
// copied component makes its own subscriptions when it wakes.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) { return *this; }
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&&) noexcept = default;
    void Add(Subscription s) { list_.push_back(std::move(s)); }
    void Clear() { list_.clear(); }
    size_t Size() const { return list_.size(); }

private:
    std::vector<Subscription> list_;
};

// A multicast event. Handlers run in subscription order; a handler may be added more than once
// and then runs once per subscription. Raising walks the handlers present when it started and
// skips any removed meanwhile.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Id Add(Handler h) {
        Id id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Handler>(std::move(h)), true});
        return id;
    }
    void Remove(Id id) {
        auto& es = state_->entries;
        for (auto& e : es)
            if (e.id == id && e.alive) { e.alive = false; e.fn = nullptr; break; }
        state_->dirty = true;
        Compact();
    }
    [[nodiscard]] Subscription Subscribe(Handler h) {
        Id id = Add(std::move(h));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) {
                for (auto& e : s->entries)
                    if (e.id == id) { e.alive = false; e.fn = nullptr; }
                s->dirty = true;
            }
        });
    }
    void Clear() {
        for (auto& e : state_->entries) { e.alive = false; e.fn = nullptr; }
        state_->dirty = true;
        Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : state_->entries) n += e.alive;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        auto keep = state_;  // a handler may destroy the owner of this event
        ++keep->depth;
        const size_t n = keep->entries.size();
        for (size_t i = 0; i < n && i < keep->entries.size(); ++i) {
            if (!keep->entries[i].alive) continue;
            // Held by a shared pointer: the entry may go while it runs, and raising stays free of
            // heap copies of the handler.
            std::shared_ptr<Handler> fn = keep->entries[i].fn;
            if (fn && *fn) (*fn)(args...);
        }
        --keep->depth;
        if (keep->depth == 0) CompactState(*keep);
    }
    void operator()(Args... args) { Invoke(args...); }
    // As Invoke, but a handler that throws does not stop the others: `onError` gets its error.
    template <class OnError>
    void InvokeGuarded(OnError&& onError, Args... args) {
        auto keep = state_;
        ++keep->depth;
        const size_t n = keep->entries.size();
        for (size_t i = 0; i < n && i < keep->entries.size(); ++i) {
            if (!keep->entries[i].alive) continue;
            std::shared_ptr<Handler> fn = keep->entries[i].fn;
            if (!fn || !*fn) continue;
            try {
                (*fn)(args...);
            } catch (const std::exception& ex) {
                onError(ex.what());
            } catch (...) {
                onError("unknown error");
            }
        }
        --keep->depth;
        if (keep->depth == 0) CompactState(*keep);
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Handler> fn;
        bool alive;
    };
    struct State {
        std::vector<Entry> entries;
        Id nextId = 0;
        int depth = 0;
        bool dirty = false;
    };
    static void CompactState(State& s) {
        if (!s.dirty || s.depth > 0) return;
        std::erase_if(s.entries, [](const Entry& e) { return !e.alive; });
        s.dirty = false;
    }
    void Compact() { CompactState(*state_); }
    std::shared_ptr<State> state_;
};

}  // namespace engine
