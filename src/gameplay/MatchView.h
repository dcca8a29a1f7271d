#pragma once
#include <functional>
#include <string>

#include "engine/Vec2.h"
#include "foundation/RegisteredPort.h"

namespace engine {
class Object;
}
class GridPlantController;
class PlantController;

// What the match needs from the heads-up display and its popups, named by what the match means.
// The interface side implements it and registers itself while it lives; without one the match
// plays on and shows nothing.
class MatchView : public RegisteredPort<MatchView> {
public:
    virtual ~MatchView() { Unregister(this); }

    // ---- start of the match
    virtual void ShowLoading(bool shown) = 0;
    // Starts the heads-up display once the board is built; it reports back through UILoaded.
    virtual void StartHud() = 0;

    // ---- hints
    virtual void ShowHintHand(GridPlantController* from, GridPlantController* to) = 0;
    virtual void CancelHint() = 0;
    virtual void ShowQuickBuyHint() = 0;
    virtual bool IsQuickBuyTappable() const = 0;

    // ---- drone
    virtual void FlyDrone(bool tappable) = 0;

    // ---- buying and generating
    virtual void RefreshQuickBuy() = 0;
    virtual void ShowGenerationProgress(float percent) = 0;

    // ---- boosters
    virtual void ShowAngryEffect(bool shown) = 0;
    virtual void RefreshAngryButton() = 0;
    virtual void ShowAutoMergeEffect(bool shown) = 0;
    virtual void RefreshAutoMergeButton() = 0;
    virtual void RefreshFastGenButton() = 0;
    // The fast-generation offer: false when the scene has none. Its values are made on first use.
    virtual bool PrepareFastGenOffer() = 0;
    virtual void ExtendFastGenOffer() = 0;
    virtual int FastGenOfferSeconds() const = 0;
    virtual void RefreshFastGenOffer() = 0;
    // The countdown display of a running fast generation: shown when it starts, its time each
    // second, taken away when it ends.
    virtual void ShowFastGenStarted() = 0;
    virtual void ShowFastGenTimeLeft(const std::string& text) = 0;
    virtual void ShowFastGenEnded() = 0;
    // The breathing hint on a booster button after lost waves.
    virtual bool IsBoosterHintShowing() const = 0;
    virtual void StartBoosterHint() = 0;
    virtual void StopBoosterHint() = 0;

    // ---- stages and waves
    virtual void ShowStageTimeline() = 0;
    virtual void ShowWave(int shown, int total) = 0;
    virtual void ShowWaveWon(bool shown) = 0;
    virtual void ShowWaveLost(bool shown) = 0;
    virtual void ShowBossWarning() = 0;
    virtual void OpenNativeAd() = 0;
    virtual void HideNativeAd() = 0;
    // False when there is no popup to offer it; the match logs that and goes on.
    virtual bool OfferStageWon(double reward, int stage) = 0;
    virtual bool OfferStageLost() = 0;
    virtual void RefreshButtons() = 0;
    // Clouds cover the board ("in") or leave it ("out") around a chapter change.
    virtual void CoverChapter(bool covering) = 0;
    virtual void ShowChapterBackground() = 0;

    // ---- plants and slots
    virtual bool OfferGoldenPot(PlantController* pot) = 0;
    virtual void AnnounceNewPlant(int level, std::function<void()> onClaimed) = 0;
    virtual bool OpenSlotUnlock() = 0;
    virtual bool OpenGemShop() = 0;
    virtual void EarnGold(double gold, const std::string& source, const std::string& sourceDetail, engine::Vec2 from,
                          bool show, bool spawn, engine::Vec2 textAt) = 0;
    // Layers that flying bullets, floating texts and effects are parented to; null when absent.
    virtual engine::Object* BulletLayer() const = 0;
    virtual engine::Object* FloatingTextLayer() const = 0;
    virtual engine::Object* EffectLayer() const = 0;

    // ---- popups and notices
    // The popup layer is shown.
    virtual bool IsPopupShown() const = 0;
    // Any popup that was ever opened is open now.
    virtual bool IsAnyPopupOpen() const = 0;
    // A tutorial holds the interface.
    virtual bool IsBusy() const = 0;
    virtual void PostNotice(const std::string& text) = 0;

protected:
    MatchView() = default;
    MatchView(const MatchView&) = default;
    MatchView& operator=(const MatchView&) = default;
};
