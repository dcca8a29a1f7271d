#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Image;
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine
class MapItem;
class NativeAdsController;
class ScrollRectEnsureVisible;
struct KeyRewardData;

// The chapter map: a sideways carousel of chapter cards (done, current, locked, and one for the
// chapters still to come) and, for the centred chapter, its name, keys and key milestones along a
// bar. It only shows the keys; the stage-won popup earns and pays them.
class MapSelectPanel : public PanelUIController {
public:
    static constexpr double CenterDelay = 0.25;  // real time after opening
    static constexpr float KeyBarWidth = 783.04f, KeyBarHeight = 36;
    static constexpr int Boxes = 4;  // three milestone boxes, then the final gift

    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    engine::Handle<ScrollRectEnsureVisible> srev;
    std::vector<engine::Handle<MapItem>> Maps;  // one per chapter, then the one for chapters to come
    int CurrentMapIndex = 0;
    float opacitymax = 500, scalemax = 100;
    int maxChapter = 0;
    engine::Handle<engine::Object> GOKeyProgress;
    engine::Handle<engine::Text> TxtMapName, TxtKey;
    engine::Handle<engine::Image> PrgKey, ImgMapToUnlock, ImgMapUnlock;
    std::vector<std::string> SrMaps;
    std::array<engine::Handle<engine::Text>, Boxes> TxtKeyLevel;
    std::array<engine::Handle<engine::SkeletonGraphic>, Boxes> SkeBoxKey;
    std::array<engine::Handle<engine::Object>, Boxes> GOTickKey, TfChapterProgress;
    engine::Handle<engine::Object> GObtnGo;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;

    void OnOpen() override;
    // A tapped card: scroll toward it and make it current; the next snap refreshes the keys.
    void ScrollToIndex(int index);
    // Snaps to the card nearest the centre (after the player lets go of the view).
    void ScrollToNearest();
    // Fades and shrinks the cards by their distance from the centre.
    void SetOpacityScale();
    void SetupKeyProgress();

private:
    MapItem* GetMapNearest() const;
    void SetUpGiftBox(int box, const KeyRewardData& milestone, int keys, int last);
    engine::Routine IOpen();
    engine::RoutineHandle open_, native_;
};
