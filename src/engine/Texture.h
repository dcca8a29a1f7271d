#pragma once
#include <string>

namespace engine {

// Something a widget can draw: a size in pixels and a name (the file it came from, when any).
class Texture {
public:
    virtual ~Texture() = default;
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_;
    int height_;
    std::string name_;
};

}  // namespace engine
