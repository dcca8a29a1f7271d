#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine
class NativeAdsController;
class PlantController;
struct PlantData;

// The golden-pot offer: in the pot's place, for free a plant of the level the generation makes
// anyway, or for a video or gems one three or more levels higher. Closing without a choice
// throws the pot away. The video and gem choices step the booster bar's golden counter.
class GoldenPlantPanel : public PanelUIController {
public:
    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    static constexpr int LevelsAbove = 3;       // the paid plant is at least this much higher
    static constexpr int MinGemPrice = 2;
    static constexpr float GemPriceShare = 0.8f;
    static constexpr int DamageSkillId = 100004;
    static constexpr double EffectDelay = 0.2;  // real time after a choice
    static constexpr double BarDelay = 0.02;

    // ---- scene references
    engine::Handle<engine::Object> posProgressBar;
    engine::Handle<engine::SkeletonGraphic> SkePlant1;
    engine::Handle<engine::Text> TxtLevel1, TxtDmg1, TxtFirerate1;
    engine::Handle<engine::SkeletonGraphic> SkePlant2;
    engine::Handle<engine::Text> TxtLevel2, TxtDmg2, TxtFirerate2;
    engine::Handle<engine::Text> TxtGemPrice;
    engine::Handle<engine::Object> TfBtnGem;
    engine::Handle<engine::Object> GOBtnWatch;
    float StartPosBtnGem = 0;  // local x of the gem button at every opening
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;

    engine::Handle<PlantController> Plant;  // the pot while open; the new plant after a choice
    int AutoLevel = 0;   // level of the free plant
    int VideoLevel = 0;  // level of the video and gem plant
    int GemPrice = 0;

    // Opens for the tapped golden pot `plant`.
    void SetupData(PlantController* plant);
    void OnClaim();
    void OnWatch();
    void OnBuyGem();
    // The close button (true: the pot is thrown away); with false the end of a choice.
    void OnCloseGoldenPlant(bool remove);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWatchDone();
    // The pot's slot gets a plant of `level` in its place; false when there is no pot any more.
    bool Replace(int level);
    void ShowEffect();
    static void Setplant(const PlantData& record, engine::Text* level, engine::Text* damage, engine::Text* fireRate,
                         float bonus);
    void ShowCard(int level, engine::SkeletonGraphic* ske, engine::Text* lv, engine::Text* dmg, engine::Text* rate,
                  float bonus);
    void OnNativeLayout(bool withAd);
    engine::RoutineHandle native_;
};
