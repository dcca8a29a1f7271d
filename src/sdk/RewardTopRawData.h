#pragma once
#include <string>

namespace Rova::Events {

// One reward range of a ranking event as the server sends it.
struct RewardTopRawData {
    std::string topRange;  // first and last place joined by '|'
    std::string reward;
    template <class V>
    void Fields(V& v) { v("topRange", topRange); v("reward", reward); }
};

}  // namespace Rova::Events
