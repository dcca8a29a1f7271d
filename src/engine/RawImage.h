#pragma once
#include <memory>

#include "engine/Graphic.h"
#include "engine/Texture.h"

namespace engine {

// A widget that shows a texture as it is (downloaded pictures, a video's picture).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
