#pragma once
#include "engine/Texture.h"

namespace engine {

// A picture that something draws into (a video player's output). Released when its owner is done.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
    bool IsCreated() const { return created_; }
    void Release() { created_ = false; }

private:
    bool created_ = true;
};

}  // namespace engine
