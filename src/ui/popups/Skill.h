#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class ScaleButton;
class SkillElement;

// The skills popup: nine tiles, unlocked one at a time by a draw (the first free, the others for
// gems) whose highlight runs over the locked tiles and lands on the drawn one.
//
// A tile position indexes the tiles (sorted by IndexUnlock), the saved skill list and the skill
// table alike, so those lists keep the table's IndexUnlock order.
class Skill : public PanelUIController {
public:
    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    std::vector<std::string> iconSkill;         // icons by tile position in the scene
    std::vector<SkillElement*> skillElements;   // sorted by IndexUnlock at set-up
    engine::Handle<engine::Text> txtGemUnlock;
    engine::Handle<ScaleButton> btnUnlock, btnUnlockFree, btnClose;
    int gemUnlockNewSkill = 0;       // price of the next draw
    std::vector<int> listIndex;      // drawable positions
    int choosenIndexGatcha = -1;     // the drawn position
    std::vector<SkillElement*> CallBack;             // tiles put back to Lock during a draw
    std::vector<SkillElement*> SetUpElementCallBack;  // tiles refreshed after a change
    int countJump = 10;              // steps of the highlight run
    engine::RoutineHandle runGatCha;
    SkillElement* skillTut = nullptr;

    void SetUpData();
    void SetListIndexForGatcha();
    void CheckAndUpdateButtonUnLock();
    void UnlockNewSkill();
    void UnLockFreeNewSkill();
    void StartGatChaUnlockNewSkill(bool onFree, std::function<void()> completeCallBack);
    // A drawable position from `list`; -1 for an empty list.
    int ChoosenIndexSkill(const std::vector<int>& list, bool onChooseNewSkill) const;
    // The weighted step of a draw for a roll r in 1..S: the window of position p runs from the
    // weight of position p - 1, plus 1, to that weight plus p's own (position 0: 1 to its
    // weight). -1 when no window holds r.
    static int PickByWindow(const std::vector<int>& list, const std::vector<int>& weights, int r);
    std::vector<int> ListIndexJump() const;
    void SetUpSkillWhenUnlockComplete(int index);
    engine::Object* SkillElementTut();
    void OpenUpgradePopupForTut();
    void OnBack() { OnClose(); }
    // The draw routine is running.
    bool Drawing() const { return runGatCha.IsRunning(); }
    // Weights of the saved skills by position (0 once unlocked).
    static std::vector<int> Weights();

    void OnOpen() override;
    void OnClose() override;
    void OnEnable() override;

private:
    engine::Routine StartGatCha(std::vector<int> listJump, std::function<void()> completeCallBack, bool onFree);
    void InvokeCallBack();
    void InvokeSetUp();
    void SetPrice(int price);
    static int LevelAt(int position);
};
