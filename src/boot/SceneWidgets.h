#pragma once
#include <string>
#include <string_view>

#include "engine/Vec2.h"

namespace engine {
class Image;
class Object;
class SkeletonGraphic;
class SkeletonPlayer;
class Text;
}  // namespace engine
class ScaleButton;

// Small makers the scene builders share: plain objects, labels, pictures, skeletons and buttons
// as a scene file would hold them. Only widgets given a rectangle (Widget, Button) catch the
// pointer; labels and pictures made here let it pass, so the heads-up display never covers the board.
class SceneWidgets {
public:
    static engine::Object* Obj(const std::string& name, engine::Object* parent, bool active = true);
    // A rectangle centred at `pos` from its parent's centre, of `size`, with no picture.
    static engine::Object* Widget(const std::string& name, engine::Object* parent, engine::Vec2 pos, engine::Vec2 size);
    // A rectangle that stretches over its parent.
    static engine::Object* Stretch(const std::string& name, engine::Object* parent);
    static engine::Text* Label(const std::string& name, engine::Object* parent, const std::string& text = {});
    static engine::Image* Picture(const std::string& name, engine::Object* parent, const std::string& sprite = {});
    static engine::SkeletonPlayer* Skeleton(const std::string& name, engine::Object* parent, std::string_view data);
    static engine::SkeletonGraphic* SkeletonUi(const std::string& name, engine::Object* parent, std::string_view data);
    // A tappable heads-up button: rectangle, picture, engine button and the scaling press effect.
    static ScaleButton* Button(const std::string& name, engine::Object* parent, engine::Vec2 pos,
                               engine::Vec2 size = {110, 110});
    // Screen point of a widget's centre on an overlay canvas, whatever the screen's size; the
    // object's own position when it has no rectangle.
    static engine::Vec2 ScreenCentre(const engine::Object& widget);
};
