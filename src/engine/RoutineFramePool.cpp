// Recycles coroutine frames of routines by size class. Main thread only, like the routines.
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

struct FreeLists {
    std::vector<void*> lists[kClasses];
    ~FreeLists() {
        for (auto& l : lists)
            for (void* p : l) std::free(p);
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
        if (void* p = std::malloc(c * kGranule)) return p;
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

}  // namespace engine
