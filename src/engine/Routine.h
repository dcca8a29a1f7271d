#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

// What a suspended routine is waiting for.
enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, Until, While, FixedStep, Routine, Operation };

// Refers to a started routine. Stale handles are harmless: they read as not running.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: never started
    bool IsSet() const { return generation != 0; }
    bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;
};

// The rarer parts of a wait, and a routine's failure. They live outside the routine's frame, so
// that a routine waiting frames or seconds fits one cache line and a frame full of them stays
// cheap; taken from a pool the first time a routine needs them and returned with its frame.
struct WaitExtras {
    std::exception_ptr error;
    std::function<bool()> predicate;  // Until / While
    std::shared_ptr<AsyncOperation> operation;
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    union {
        double until = 0;  // clock value for GameTime / RealTime
        uint64_t mark;     // fixed-step count at suspension (FixedStep), the other routine (Routine)
    };
    WaitExtras* extras = nullptr;
    WaitExtras& Extras();  // takes them from the pool on first use
    RoutineHandle Other() const {
        return {uint32_t(mark), uint32_t(mark >> 32)};
    }
    void SetOther(RoutineHandle h) { mark = uint64_t(h.slot) | uint64_t(h.generation) << 32; }
};

// Return type of a resumable routine: `Routine IDoThing() { co_await WaitGameSeconds(1); }`.
// A routine does nothing until it is started on a component.
class Routine {
public:
    struct promise_type {
        WaitState wait;
        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type();
        bool Failed() const { return wait.extras && wait.extras->error; }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { wait.Extras().error = std::current_exception(); }
        // Frames come from a recycling pool: short routines (a bullet's flight, a popup's
        // countdown) start all the time and must not touch the heap once play is running.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }
    Handle Release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return bool(h_); }

private:
    void Reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_;
};

namespace detail {
template <class Self>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { static_cast<Self*>(this)->Fill(h.promise().wait); }
    void await_resume() const noexcept {}
};
void FillTimeWait(WaitState& w, WaitKind kind, double seconds);

// g++ 12 destroys a lambda temporary inside a co_await expression twice, so a predicate whose
// captures own something (a shared_ptr, a string, a std::function) must be named before the
// co_await: `auto done = [sp] { return *sp; }; co_await WaitUntil(done);`. Captures of pointers,
// references and plain values are fine as temporaries.
template <class F>
constexpr void CheckPredicateTemporary() {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "name this predicate before co_await: its captures own resources (see CheckPredicateTemporary)");
}
uint64_t CurrentFrame();
uint64_t CurrentFixedCount();
}  // namespace detail

// Resume on the next frame.
struct NextFrame : detail::WaitAwaiter<NextFrame> {
    void Fill(WaitState& w) { w.kind = WaitKind::NextFrame; }
};
// Resume once `seconds` of game time have passed (stands still while the time scale is 0).
struct WaitGameSeconds : detail::WaitAwaiter<WaitGameSeconds> {
    double seconds;
    explicit WaitGameSeconds(double s) : seconds(s) {}
    void Fill(WaitState& w) { detail::FillTimeWait(w, WaitKind::GameTime, seconds); }
};
// Resume once `seconds` of real (unscaled) time have passed.
struct WaitRealSeconds : detail::WaitAwaiter<WaitRealSeconds> {
    double seconds;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    void Fill(WaitState& w) { detail::FillTimeWait(w, WaitKind::RealTime, seconds); }
};
// Resume on the first frame the predicate holds (checked once per frame).
struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
    std::function<bool()> predicate;
    template <class F>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {
        detail::CheckPredicateTemporary<F>();
    }
    void Fill(WaitState& w) { w.kind = WaitKind::Until; w.Extras().predicate = std::move(predicate); }
};
// Resume on the first frame the predicate no longer holds.
struct WaitWhile : detail::WaitAwaiter<WaitWhile> {
    std::function<bool()> predicate;
    template <class F>
    explicit WaitWhile(F&& p) : predicate(std::forward<F>(p)) {
        detail::CheckPredicateTemporary<F>();
    }
    void Fill(WaitState& w) { w.kind = WaitKind::While; w.Extras().predicate = std::move(predicate); }
};
// Resume after the next fixed step.
struct NextFixedStep : detail::WaitAwaiter<NextFixedStep> {
    void Fill(WaitState& w) { w.kind = WaitKind::FixedStep; w.mark = detail::CurrentFixedCount(); }
};
// Resume once another routine has ended (or at once if it is not running).
struct WaitRoutine : detail::WaitAwaiter<WaitRoutine> {
    RoutineHandle other;
    explicit WaitRoutine(RoutineHandle h) : other(h) {}
    bool await_ready() const noexcept { return !other.IsRunning(); }
    void Fill(WaitState& w) { w.kind = WaitKind::Routine; w.SetOther(other); }
};

// Something that finishes later (a scene load, a web request); routines can wait on it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float Progress() const { return IsDone() ? 1.f : 0.f; }
};
struct WaitOperation : detail::WaitAwaiter<WaitOperation> {
    std::shared_ptr<AsyncOperation> op;
    explicit WaitOperation(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
    bool await_ready() const noexcept { return !op || op->IsDone(); }
    void Fill(WaitState& w) { w.kind = WaitKind::Operation; w.Extras().operation = op; }
};

// A reusable wait of a fixed length, for loops that wait the same time every pass.
struct GameSecondsWait {
    double seconds;
    WaitGameSeconds operator()() const { return WaitGameSeconds(seconds); }
};
struct RealSecondsWait {
    double seconds;
    WaitRealSeconds operator()() const { return WaitRealSeconds(seconds); }
};

}  // namespace engine
