// Recycles coroutine frames of routines by size class, and the extras of their waits. Main
// thread only, like the routines.
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/Routine.h"

namespace engine {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;  // let the address sanitizer see every frame's life
#else
constexpr bool kPooling = true;
#endif
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are recycled

constexpr std::size_t kBlockBytes = 64 * 1024;

// New frames of one size class are cut one after another from shared blocks, so routines
// started together lie together in memory and a frame that resumes them all reads it in order.
struct FreeLists {
    std::vector<void*> lists[kClasses];
    char* next[kClasses] = {};
    char* end[kClasses] = {};
    std::vector<void*> blocks;
    std::vector<WaitExtras*> extras;
    ~FreeLists() {
        for (WaitExtras* x : extras) delete x;
        for (void* b : blocks) std::free(b);
    }
    void* Cut(std::size_t c) {
        const std::size_t bytes = c * kGranule;
        if (std::size_t(end[c] - next[c]) < bytes) {
            void* b = std::aligned_alloc(kGranule, kBlockBytes);
            if (!b) return nullptr;
            blocks.push_back(b);
            next[c] = static_cast<char*>(b);
            end[c] = next[c] + kBlockBytes;
        }
        void* p = next[c];
        next[c] += bytes;
        return p;
    }
};
FreeLists& Lists() {
    static FreeLists f;
    return f;
}
std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (kPooling && c < kClasses) {
        auto& list = Lists().lists[c];
        if (!list.empty()) {
            void* p = list.back();
            list.pop_back();
            return p;
        }
        if (void* p = Lists().Cut(c)) return p;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    std::size_t c = ClassOf(size);
    if (kPooling && c < kClasses) {
        auto& list = Lists().lists[c];
        try {
            list.push_back(p);
            return;
        } catch (...) {
        }
    }
    std::free(p);
}

WaitExtras& WaitState::Extras() {
    if (!extras) {
        auto& pool = Lists().extras;
        if (kPooling && !pool.empty()) {
            extras = pool.back();
            pool.pop_back();
        } else {
            extras = new WaitExtras();
        }
    }
    return *extras;
}

Routine::promise_type::~promise_type() {
    WaitExtras* x = wait.extras;
    if (!x) return;
    wait.extras = nullptr;
    if (kPooling) {
        x->predicate = nullptr;
        x->operation.reset();
        x->error = nullptr;
        try {
            Lists().extras.push_back(x);
            return;
        } catch (...) {
        }
    }
    delete x;
}

}  // namespace engine
