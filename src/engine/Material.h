#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {

// A drawing material: a name, whether it is the greyed-out look, and float shader values.
// Widgets share materials through shared_ptr; Copy() gives a private one.
class Material {
public:
    explicit Material(std::string name, bool grey = false) : name_(std::move(name)), grey_(grey) {}
    const std::string& Name() const { return name_; }
    bool IsGrey() const { return grey_; }
    void SetFloat(const std::string& key, float v) { floats_[key] = v; }
    // `fallback` when the value was never set.
    float GetFloat(const std::string& key, float fallback = 0) const {
        auto it = floats_.find(key);
        return it == floats_.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& key) const { return floats_.count(key) > 0; }
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

private:
    std::string name_;
    bool grey_ = false;
    std::map<std::string, float> floats_;
};

}  // namespace engine
