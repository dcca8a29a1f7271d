#pragma once
#include <string>

#include "ads/AdsController.h"
#include "analytics/RovaTracking.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "gameplay/GameplayController.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"
#include "ui/NoticeUI.h"
#include "ui/SpawnableItem.h"
#include "ui/TextGold.h"
#include "ui/UIController.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/DoubleGemPanel.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/OfflineRewardPanel.h"

namespace hubkit {

// The flying-icon template: the item, its picture and its trail.
inline engine::Object* MakeIconTemplate(engine::Engine& eng) {
    engine::Object* t = eng.CreateObject("PfSpawnableItem");
    auto* item = t->AddComponent<SpawnableItem>();
    item->Img = eng.CreateObject("Img", t)->AddComponent<engine::Image>();
    item->Particle = eng.CreateObject("Trail", t);
    t->SetActive(false);
    return t;
}

// The floating-number template.
inline engine::Object* MakeTextGoldTemplate(engine::Engine& eng) {
    engine::Object* t = eng.CreateObject("PfTextGold");
    auto* tg = t->AddComponent<TextGold>();
    tg->IconGold = eng.CreateObject("Icon", t);
    tg->TxtGold = eng.CreateObject("Txt", t)->AddComponent<engine::Text>();
    t->SetActive(false);
    return t;
}

// A counter text under its group object.
inline engine::Text* MakeCounter(engine::Engine& eng, engine::Object* parent, const std::string& name) {
    engine::Object* group = eng.CreateObject(name + "Group", parent);
    return eng.CreateObject(name, group)->AddComponent<engine::Text>();
}

// The managers the hub talks to and a hub wired as the game scene would wire it. The match
// controller only carries state (disabled: it runs nothing of its own).
struct HubScene {
    TempDataFolder folder;
    engine::Engine eng;
    GamePlayResource* res = nullptr;
    DataManager* dm = nullptr;
    GameplayController* gpc = nullptr;
    AdsController* ads = nullptr;
    RovaTracking* track = nullptr;
    NoticeUI* notice = nullptr;
    UIController* hub = nullptr;
    AngryPanel* angry = nullptr;
    FastGenPanel* fastGen = nullptr;
    AutoMergePanel* autoMerge = nullptr;
    DoubleGemPanel* doubleGem = nullptr;
    OfflineRewardPanel* offline = nullptr;
    engine::Object* iconTemplate = nullptr;
    engine::Object* flyLayer = nullptr;
    engine::Object* textLayer = nullptr;

    static constexpr engine::Vec2 GoldIconAt{4, 9};
    static constexpr engine::Vec2 GemIconAt{-4, 9};

    HubScene() {
        engine::Log::Clear();
        engine::Random::Seed(7);
        res = save_kit::AddBuiltInConfig(eng);
        res->SetEnabled(false);  // tables as synchronised; no start-up routine
        iconTemplate = MakeIconTemplate(eng);
        res->PfSpawnableItem = iconTemplate;
        res->PfTextGold = MakeTextGoldTemplate(eng);

        dm = eng.CreateObject("DataManager")->AddComponent<DataManager>();
        gpc = eng.CreateObject("GameplayController")->AddComponent<GameplayController>();
        gpc->SetEnabled(false);
        ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
        track = eng.CreateObject("RovaTracking")->AddComponent<RovaTracking>();
        notice = eng.CreateObject("NoticeUI")->AddComponent<NoticeUI>();
        notice->GOContent = eng.CreateObject("NoticeContent");
        notice->TxtContent = eng.CreateObject("NoticeText")->AddComponent<engine::Text>();

        engine::Object* ui = eng.CreateObject("UIController");
        hub = ui->AddComponent<UIController>();
        engine::Object* top = eng.CreateObject("TopBar");
        hub->TxtGold = MakeCounter(eng, top, "TxtGold");
        hub->TxtGem = MakeCounter(eng, top, "TxtGem");
        hub->TxtWater = MakeCounter(eng, top, "TxtWater");
        hub->TfIconGold = eng.CreateObject("IconGold", top);
        hub->TfIconGold->SetPosition({GoldIconAt.x, GoldIconAt.y, 0});
        hub->TfIconGem = eng.CreateObject("IconGem", top);
        hub->TfIconGem->SetPosition({GemIconAt.x, GemIconAt.y, 0});
        hub->SrIconGold = "coin";
        hub->SrIconGem = "gem";
        flyLayer = eng.CreateObject("spawSomething");
        textLayer = eng.CreateObject("texts");
        hub->spawSomething = flyLayer;
        hub->texts = textLayer;

        angry = eng.CreateObject("AngryPanel")->AddComponent<AngryPanel>();
        fastGen = eng.CreateObject("FastGenPanel")->AddComponent<FastGenPanel>();
        autoMerge = eng.CreateObject("AutoMergePanel")->AddComponent<AutoMergePanel>();
        doubleGem = eng.CreateObject("DoubleGemPanel")->AddComponent<DoubleGemPanel>();
        offline = eng.CreateObject("OfflineRewardPanel")->AddComponent<OfflineRewardPanel>();
        hub->AngryPanel = angry;
        hub->FastGenPanel = fastGen;
        hub->AutoMergePanel = autoMerge;
        hub->DoubleGemPanel = doubleGem;
        hub->OfflineRewardPanel = offline;

        eng.RunFrames(1);  // every Start
    }

    // Runs the hub's start-up through its three frames.
    void StartHub() {
        hub->StartUI();
        eng.RunFrames(3);
    }

    // Flying icons in the air now.
    int IconsInFlight() const {
        int n = 0;
        for (size_t i = 0; i < flyLayer->ChildCount(); ++i)
            if (flyLayer->Child(i)->ActiveSelf() && flyLayer->Child(i)->GetComponent<SpawnableItem>()) ++n;
        return n;
    }
};

}  // namespace hubkit
