#pragma once
#include <utility>
#include <vector>

namespace engine {

// Things kept for reuse on a hot path: taken when needed and given back when done, so a later
// call reuses what an earlier one allocated. Each use takes its own, so nested uses never share.
template <class T>
class SpareList {
public:
    // A spare one, or a fresh T when none is left.
    T Take() {
        if (free_.empty()) return T{};
        T v = std::move(free_.back());
        free_.pop_back();
        return v;
    }
    void Give(T&& v) { free_.push_back(std::move(v)); }

private:
    std::vector<T> free_;
};

}  // namespace engine
