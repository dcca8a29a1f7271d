#pragma once
#include "engine/Component.h"
#include "engine/Vec3.h"

namespace engine {

// A camera on its object's transform, looking along +z over the whole screen. Screen points are
// pixels from the bottom-left corner; a screen point's z is its depth in front of the camera.
class Camera : public Component {
public:
    // The first active, enabled camera marked main, or nullptr.
    static Camera* Main();

    // Cameras keep a list of themselves, so Main() needs no walk over the scenes.
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    bool IsMain() const { return main_; }
    void SetMain(bool on) { main_ = on; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    // Half the view height in world units (orthographic).
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s > 1e-6f ? s : 1e-6f; }
    // Vertical field of view in degrees (perspective).
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float deg);

    Vec3 WorldToScreenPoint(Vec3 world) const;
    // `screen.z` is the depth in front of the camera of the world point wanted.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World units per screen pixel at `depth` in front of the camera.
    float UnitsPerPixel(float depth) const;

private:
    bool main_ = true;
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
};

}  // namespace engine
