#pragma once
#include <cstdint>
#include <string>

namespace Rova::Models {

// One counter of a counter event and the amount to add to it.
struct CounterItem {
    CounterItem() = default;
    CounterItem(std::string name, int64_t value_) : paramterName(std::move(name)), value(value_) {}
    std::string paramterName;
    int64_t value = 0;
    template <class V>
    void Fields(V& v) { v("paramterName", paramterName); v("value", value); }
};

}  // namespace Rova::Models
