#pragma once
#include <string>

#include "engine/Handle.h"
#include "foundation/ComponentCore.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class SkeletonGraphic;
}  // namespace engine

enum class TypeShowMap : int { Picture = 0, Skeleton = 1 };
enum class MapSelectType : int { idle = 0, off = 1, star = 2 };

// One chapter card of the chapter map: shows its state as a picture or an animated skeleton, and
// asks the map to scroll to it when tapped.
class MapItem : public ComponentCore {
public:
    int Index = 0;
    ::MapSelectType MapSelectType = ::MapSelectType::idle;
    engine::Handle<engine::RectTransform> Rect;
    engine::Handle<engine::CanvasGroup> CG;
    engine::Handle<engine::Image> ImgMap;
    engine::Handle<engine::SkeletonGraphic> SkeMap;
    engine::Handle<engine::Object> GOLock;
    std::string sprOff, sprOn;

    TypeShowMap typeShow() const { return _typeShow; }
    void SetTypeShow(TypeShowMap value);
    void SetMapType(::MapSelectType type);
    // A tap on a card other than the centred one scrolls the map to it.
    void OnSelectMap();

    static const char* StateName(::MapSelectType type);

private:
    TypeShowMap _typeShow = TypeShowMap::Picture;
};
