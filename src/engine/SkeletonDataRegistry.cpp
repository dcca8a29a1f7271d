/*
 * Maps names to immutable, shared skeleton data in one table that every function here goes
 * through.
 */
#include "engine/SkeletonDataRegistry.h"

#include <map>
#include <string>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Table() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> table;
    return table;
}
}  // namespace

void SkeletonDataRegistry::Register(SkeletonData data) {
    // Copied out first: the right side of the assignment below is evaluated before the left and
    // moves data away.
    std::string name = data.Name();
    Table()[std::move(name)] = std::make_shared<const SkeletonData>(std::move(data));
}

std::shared_ptr<const SkeletonData> SkeletonDataRegistry::Find(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second;
}

void SkeletonDataRegistry::Remove(std::string_view name) {
    auto& t = Table();
    if (auto it = t.find(name); it != t.end()) t.erase(it);
}

void SkeletonDataRegistry::Clear() { Table().clear(); }

size_t SkeletonDataRegistry::Count() { return Table().size(); }

}  // namespace engine
