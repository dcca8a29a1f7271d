#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/IPointerClickHandler.h"
#include "foundation/ComponentCore.h"
#include "foundation/IMessageHandle.h"

namespace engine {
class Image;
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine
struct SkillInfor;
struct SkillGame;

// One tile of the skills popup: a skill's icon, lock look and level. A click on an unlocked tile
// opens its upgrade popup. The saved record and the table entry are looked up by position each
// time, so a save that grows its list never leaves the tile pointing at a stale record.
class SkillElement : public ComponentCore, public engine::IPointerClickHandler, public IMessageHandle {
public:
    static constexpr int LabSkillId = 100005;
    static constexpr int DroneSkillId = 100009;
    static constexpr float LockGrey = 0.28f;

    std::string skillName;  // used in event names
    engine::Handle<engine::Image> iconUnlock, iconLock;
    int id = 0;        // the skill id (editor)
    int position = -1;  // list position of its saved record and table entry; set by the popup
    engine::Handle<engine::Object> skillUpgradePrefab;  // upgrade popup template
    engine::Handle<engine::Object> popup;               // parent of the upgrade popup
    engine::Handle<engine::SkeletonGraphic> effect;     // unlock animation
    engine::Handle<engine::Text> txtLevelSkill;

    SkillInfor* skillInfor() const;
    SkillGame* skillGame() const;

    void SetUp();
    void ChangeTextLevelSkill();
    void OpenUpgradePopup();
    void EnableEffet();
    void TurnLock();
    // The translation key of the upgrade popup's description; empty: keep the table's text.
    static std::string DescriptionKey(int skillId);

    void OnPointerClick(const engine::PointerEventData& e) override;
    void Handle(const Message& message) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription bus_;
};
