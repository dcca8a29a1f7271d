#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec3.h"

namespace engine {

class Camera;
class CanvasScaler;
class Object;
class RectTransform;

// The root of a tree of interface widgets. A root canvas fits itself to the screen each frame:
// an overlay canvas lies over the screen in pixels, a camera canvas stands `PlaneDistance` in front
// of its camera and fills its view, a world canvas keeps its own transform and size. The canvas
// scaler on the same object, if any, sets the screen pixels per canvas unit.
class Canvas : public Component {
public:
    enum class RenderMode { Overlay, Camera, World };

    RenderMode Mode() const { return mode_; }
    void SetRenderMode(RenderMode m);
    Camera* WorldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* c);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);
    // Higher sort orders are drawn, and touched, above lower ones.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int o) { sortOrder_ = o; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    float ScaleFactor() const;
    // The camera that sees this canvas's root: none for an overlay (or a camera canvas without
    // its camera), the canvas camera otherwise; a world canvas without one uses the main camera.
    Camera* EventCamera() const;

    // Fits a root canvas to the screen now (nested canvases follow their parents).
    void Refresh();
    // Brings every canvas's layout up to date.
    static void ForceUpdateCanvases();
    // The nearest enabled canvas on `o` or above it.
    static Canvas* FindParentCanvas(const Object& o);

    // Conversions between world points, screen pixels and a widget's local rectangle space, seen
    // through `cam` (nullptr: an overlay, where world and screen points coincide).
    static Vec2 WorldToScreenPoint(const Camera* cam, Vec3 world);
    // False when the widget's plane lies behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vec2 screen, const Camera* cam, Vec3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen, const Camera* cam, Vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen, const Camera* cam);

    // Canvases keep a list of themselves, so ForceUpdateCanvases needs no walk over the scenes.
    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    void Awake() override;
    void Update() override { Refresh(); }
    void RemapReferences(const CloneMap& map) override;

private:
    // The scaler on our object, looked up again only once the object's components change. A copy
    // sits on another object, so it looks up afresh.
    struct ScalerLookup {
        Handle<CanvasScaler> scaler;
        uint32_t componentsVersion = 0;
        bool done = false, found = false;
        ScalerLookup() = default;
        ScalerLookup(const ScalerLookup&) {}
        ScalerLookup& operator=(const ScalerLookup&) {
            *this = ScalerLookup();
            return *this;
        }
        ScalerLookup& operator=(ScalerLookup&&) = default;
    };
    CanvasScaler* Scaler() const;

    RenderMode mode_ = RenderMode::Overlay;
    Handle<Camera> camera_;
    float planeDistance_ = 100;
    int sortOrder_ = 0;
    mutable ScalerLookup scalerLookup_;
};

}  // namespace engine
