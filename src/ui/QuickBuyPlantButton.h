#pragma once
#include <string>

#include "engine/CallHandle.h"
#include "engine/Event.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// The heads-up quick-buy button: buys one plant of the highest level the player may buy, at that
// level's current price, into the first free slot. Its scene references are the hub's
// (UIController: BtnAddPlant, TxtQuickBuyPlantCost, TxtQuickBuyPlantLevel, ImgQuickBuyPlantIcon,
// GOHandTapQuickBuy); the hub forwards OnUpdateBtnAddPlant, OnAddPlant, OnBuyPlantDisable and
// ResetAllPlantPos here. It binds the button's taps itself when it starts: a tap on the usable
// button buys, a tap on the greyed one offers gold.
class QuickBuyPlantButton : public engine::SceneSingleton<QuickBuyPlantButton, ComponentCore> {
    using Base = engine::SceneSingleton<QuickBuyPlantButton, ComponentCore>;

public:
    static constexpr double RefreshDelay = 0.05;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Refreshes the button 0.05 s of real time later (one pending refresh at a time).
    void OnUpdateBtnAddPlant();
    // The refresh itself: the offer, whether the button is usable, its texts and icon.
    void RefreshButton();
    // Buys one plant: -1 into the first free slot (the button), a slot index from the first play.
    void OnAddPlant(int index);
    // Gold is short: the drone bonus or the money tree, else the notice "ENOUGH_GOLD".
    void OnBuyPlantDisable();
    // Every plant on the board back on its slot, which ends a drag in progress.
    void ResetAllPlantPos();

    // Price of `level` now, by the hub's one plant price (UIController::PlantPrice); no table at
    // all prices it out of reach.
    static double PlantPrice(int level);
    double QuickBuyPlantCost() const;
    double HighestPlantCost() const;

    int OfferedLevel() const { return plantIndexBtnQuickBuy; }
    double OfferedPrice() const { return plantPriceQuickBuy; }

private:
    // Steps 1 and 2 of the refresh: the level on offer and its price.
    void ComputeOffer();

    int plantIndexBtnQuickBuy = 0;
    double plantPriceQuickBuy = 0;
    engine::CallHandle pendingRefresh_;
    engine::Subscription clickSub_, disabledSub_, goldSub_;
};
