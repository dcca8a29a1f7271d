/*
 * Converts between world points and screen pixels and finds the main camera. Constructors and
 * destructor maintain a static list of live cameras, which Main filters by state and scene. Both
 * conversions share UnitsPerPixel, the world size of one pixel at a given depth, so one undoes the
 * other.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneMembership.h"
#include "engine/Screen.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}


std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> all;
    return all;
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }
Camera::Camera(const Camera& other) : Component(other), main_(other.main_), orthographic_(other.orthographic_),
    orthographicSize_(other.orthographicSize_), fieldOfView_(other.fieldOfView_) {
    Cameras().push_back(this);
}
Camera::~Camera() { std::erase(Cameras(), this); }

Camera* Camera::Main() {
    Engine* e = Engine::TryGet();
    if (!e) return nullptr;
    Camera* only = nullptr;
    int candidates = 0;
    for (Camera* c : Cameras())
        if (c->main_ && !c->IsDestroying() && c->IsActiveAndEnabled() && c->ObjectPtr() &&
            SceneMembership::InRunningScene(*e, *c->ObjectPtr())) {
            only = c;
            ++candidates;
        }
    // The list is in order of construction, not scene order, so it can only settle the matter when
    // at most one camera qualifies.
    if (candidates <= 1) return only;
    // Several: the first in scene order, as a walk finds it.
    for (Camera* c : e->FindObjectsOfType<Camera>())
        if (c->main_ && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

// Keeps half the angle below 90 degrees, where the tangent has no finite value.
void Camera::SetFieldOfView(float deg) { fieldOfView_ = std::clamp(deg, 1.f, 179.f); }

float Camera::UnitsPerPixel(float depth) const {
    float h = float(Screen::Height());
    // Depth plays no part here: a size of 5 on a screen 1000 pixels high gives 10 / 1000 = 0.01
    // units per pixel.
    if (orthographic_) return 2 * orthographicSize_ / h;
    // Keep a point on the camera plane finite.
    float d = std::max(std::abs(depth), 1e-4f);
    return 2 * d * std::tan(fieldOfView_ * 0.5f * kDegToRad) / h;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Object& o = GetObject();
    // Turning the offset by the negative rotation puts it on the camera's own axes. At 0.01 units
    // per pixel, a local x of 1 lands 100 pixels right of the screen's centre.
    Vec3 local = RotateZ(world - o.Position(), -o.Rotation());
    float upp = UnitsPerPixel(local.z);
    return {Screen::Width() * 0.5f + local.x / upp, Screen::Height() * 0.5f + local.y / upp, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Object& o = GetObject();
    float upp = UnitsPerPixel(screen.z);
    Vec3 local{(screen.x - Screen::Width() * 0.5f) * upp, (screen.y - Screen::Height() * 0.5f) * upp, screen.z};
    // Reverses WorldToScreenPoint, so the rotation comes before the camera's position is added.
    return RotateZ(local, o.Rotation()) + o.Position();
}

}  // namespace engine
