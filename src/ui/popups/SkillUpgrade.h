#pragma once
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Vec3.h"
#include "foundation/ComponentCore.h"
#include "data/StateSkill.h"

namespace engine {
class Animator;
class Image;
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine
class ScaleButton;
class SkillElement;
struct SkillGame;
struct SkillInfor;

// The upgrade popup of one unlocked skill: its value now and after the next level, and the gem
// price of that level. Made from a template by the tile and destroyed when it has gone.
class SkillUpgrade : public ComponentCore {
public:
    engine::Handle<engine::Animator> Anim;
    SkillElement* skillElement = nullptr;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> txtLevel, txtDes, txtLock, txtNumeral1, txtNumeral2, txtMaxStat, txtPrice;
    engine::Handle<engine::Object> Unlock, maxBtn, gemBtn;
    engine::Handle<ScaleButton> btnUpgrade;
    engine::Handle<ScaleButton> btnBack;  // closes the popup
    engine::Handle<engine::SkeletonGraphic> effect;
    static inline engine::Vec3 posButtonUpgrade{};  // for the tutorial hand
    int level = 0;
    int price = 0;
    float num1 = 0, num2 = 0;  // value now and after the next level

    SkillGame* skillGame() const;
    SkillInfor* skillInfor() const;
    StateSkill State() const { return _state; }

    void SetUp(SkillElement* element);
    void SetState(StateSkill state);
    void Upgrade();
    void Back();
    void DestroyPopup();
    // "+" for values 0 and up, the number, the unit.
    static std::string Numeral(float value, const std::string& unit);

    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ShowValues(bool max);
    // A copy starts without the template's button listeners: it binds its own.
    void BindButtons();
    engine::Subscriptions clicks_;
    StateSkill _state = StateSkill::Lock;
};
