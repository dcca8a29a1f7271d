#pragma once
// Counts heap allocations by replacing the global allocation functions. Include it from exactly
// one source file of a program (a test executable or a benchmark). Counting runs while
// `g_counting` is set; define ALLOCATION_COUNTER_ON before including to start with it set.
// Every plain form is replaced, so no allocation made by one form is freed by another.
#include <atomic>
#include <cstdlib>
#include <new>

// The replacements match malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#ifdef ALLOCATION_COUNTER_ON
inline std::atomic<bool> g_counting{true};
#else
inline std::atomic<bool> g_counting{false};
#endif
inline std::atomic<long> g_allocations{0};

namespace allocation_counter {
inline void* Allocate(std::size_t n) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
}  // namespace allocation_counter

void* operator new(std::size_t n) {
    if (void* p = allocation_counter::Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = allocation_counter::Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocation_counter::Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocation_counter::Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
