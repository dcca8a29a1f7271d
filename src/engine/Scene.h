/*
 * Holds a scene's name, build index and the root objects it owns, which its friend classes can
 * change directly.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

// A loaded scene: the root objects built for one scene name.
class Scene {
public:
    explicit Scene(std::string name, int buildIndex = -1) : name_(std::move(name)), buildIndex_(buildIndex) {}
    // Defined in the source file, because destroying roots_ needs the complete Object type, only
    // declared here.
    ~Scene();
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    size_t RootCount() const { return roots_.size(); }
    Object* Root(size_t i) const;
    std::vector<Object*> RootObjects() const;

private:
    friend class Engine;
    friend class Object;
    friend class SceneManager;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
