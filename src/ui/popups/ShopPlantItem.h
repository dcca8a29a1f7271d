#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"
#include "ui/popups/RoomPosState.h"

namespace engine {
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine
class ScaleButton;

// One card of the plant shop: the plant of its level with its stats and skill and, by progress,
// a lock, a link to the lab, or the ways to buy it (gold at the level's rising price, gems two
// or three levels below the best plant made, or once for a video at the video level).
class ShopPlantItem : public ComponentCore {
public:
    static constexpr double RefreshDelay = 0.1;  // real time before a refresh redraws
    static constexpr int SkillChanceLast = 84;
    static constexpr int DamageSkillId = 100004;

    engine::Handle<engine::RectTransform> rt;
    engine::Handle<engine::Text> TxtLevel, TxtSkill, TxtPrice, TxtDamage, TxtFirerate, TxtPriceGem, TxtLevelNextPlant;
    engine::Handle<engine::Image> ImgIconPlant, ImgIconPlantUnlock, iconBtn;
    int Level = 0;
    engine::Handle<ScaleButton> BtnBuy, BtnBuyVideo, BtnBuyGem, BtnOpenLab;
    std::vector<engine::Handle<engine::Image>> Images;  // every image of the card, taken at start
    double Cost = 0;
    RoomPosState roomPosState = RoomPosState::None;
    engine::Handle<engine::Object> goGraphic;
    engine::Handle<engine::Object> anchor;
    // The card is drawn while its anchor lies within bandHalfHeight of the world height of
    // bandOrigin (of the world origin without one).
    engine::Handle<engine::Object> bandOrigin;
    float bandHalfHeight = 13.5f;

    // Fills the card for `level` after 0.1 s of real time (`delay`) or one frame. A later call
    // replaces an earlier one still waiting, so the card always shows the level last asked for.
    void SetupData(int level, bool delay);

    void OnBuy();
    void OnBuyGem();
    void OnBuyVideo();
    void OnOpenLab();

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine ISetupData(bool delay);
    void Fill(int level);
    engine::RoutineHandle setup_;
    engine::Subscriptions clicks_;  // the card's own buttons; a copy binds its own
    int requested_ = 0;
};
