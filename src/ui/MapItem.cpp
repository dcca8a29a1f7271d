/*
 * Shows a chapter card in one of two forms and passes taps on to the map. SetTypeShow picks the
 * form and SetMapType draws the state in it, so the form has to be set first.
 */
#include "ui/MapItem.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/SkeletonGraphic.h"
#include "ui/UIController.h"
#include "ui/popups/MapSelectPanel.h"

const char* MapItem::StateName(::MapSelectType type) {
    switch (type) {
        case ::MapSelectType::off: return "off";
        case ::MapSelectType::star: return "star";
        default: return "idle";
    }
}

void MapItem::SetTypeShow(TypeShowMap value) {
    _typeShow = value;
    const bool skeleton = value == TypeShowMap::Skeleton;
    if (ImgMap) ImgMap->GetObject().SetActive(!skeleton);
    if (SkeMap) SkeMap->GetObject().SetActive(skeleton);
}

void MapItem::SetMapType(::MapSelectType type) {
    MapSelectType = type;
    if (_typeShow == TypeShowMap::Picture) {
        if (ImgMap) ImgMap->SetSprite(type == ::MapSelectType::off ? sprOff : sprOn);
        return;
    }
    // The old tracks and pose are cleared first, so nothing of the previous state's animation
    // carries over.
    if (!SkeMap) return;
    SkeMap->ClearTracks();
    SkeMap->SetToSetupPose();
    SkeMap->SetAnimation(0, StateName(type), true);
}

void MapItem::OnSelectMap() {
    auto* hub = uic();
    MapSelectPanel* map = hub ? hub->MapSelectPanel.Get() : nullptr;
    // The card already centred needs no scroll.
    if (!map || Index == map->CurrentMapIndex) return;
    map->ScrollToIndex(Index);
}
