// TutorialController: the gate the match and the interface reach the tutorials through.
#include <algorithm>
#include <vector>

#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Log.h"
#include "foundation/MessageManager.h"
#include "foundation/QelMessageType.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/MatchView.h"
#include "gameplay/PlantController.h"
#include "gameplay/TrashCan.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialItem.h"

using engine::Log;

namespace {
// The trash step's log lines keep the board's tag: they are about the board.
constexpr const char* kBoardTag = "[GameplayController] ";
}  // namespace

// The reference points into the shown step, so it must not be held past that step's destruction.
// With no step it refers to a static empty string, so the ID comparisons below simply fail.
const std::string& TutorialController::ShownStepId() const {
    static const std::string none;
    return CurrentTut ? CurrentTut->ID : none;
}

bool TutorialController::IsLayerActive() const { return TutContent && TutContent->ActiveSelf(); }

bool TutorialController::IsLayerShown() const { return TutContent && TutContent->ActiveInHierarchy(); }

// Merges also happen outside the tutorial; one made while another step or none shows leaves the
// first play where it is.
void TutorialController::OnPlantsMerged() {
    if (ShownStepId() == "HardTut3") HardTut3Done();
}

void TutorialController::OnPlantMoved() {
    if (ShownStepId() == "HardTut5") HardTut5Done();
}

void TutorialController::OnPlantTrashed() {
    if (ShownStepId() == "TrashTut") TrashTutDone();
}

// Each check runs only if the one before it returned false: the trash step, then the locked-slot
// hint, then the trash hint.
void TutorialController::OnBoardFull(GameplayController& board) {
    if (!CheckTrashTut(board) && !CheckPassiveTutGrid()) CheckPassiveTutTrash();
}

void TutorialController::OnWaveStarted(int stage, int wave) {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    const GameData& gd = dm->GD();
    if (!gd.DoneAngryTut && wave == gd.AngryTutWave && stage == gd.AngryTutStage) ShowAngryTut();
}

void TutorialController::OnSlotLessonDue() {
    if (UnLockSlotTutorial* t = unLockSlotTutorial.Get(); t && t->CheckTutorial()) t->OnOpen();
}

void TutorialController::OnPopupOpened() {
    // A cover over the board ends the trash step.
    if (ShownStepId().find("Trash") != std::string::npos)
        if (auto* bus = MessageManager::Instance()) bus->SendMessage(Message(QelMessageType::OnDisabeTut));
}

void TutorialController::Teach(Lesson lesson) {
    switch (lesson) {
        case Lesson::Angry: ShowAngryTut(); break;
        case Lesson::FastGen: ShowFastGenTut(); break;
        case Lesson::AutoMerge: ShowAutoMergeTut(); break;
        case Lesson::DoubleRich: ShowDoubleRichTut(); break;
        case Lesson::Fairy: ShowFairyTut(); break;
        case Lesson::Lab: ShowLabTut(); break;
        case Lesson::Skill: ShowSkillTut(); break;
    }
}

// True means the lowest plant was handed to ShowTrashTut; false lets OnBoardFull go on to the
// hints. Plants stay touchable until every guard has passed.
bool TutorialController::CheckTrashTut(GameplayController& board) {
    auto* dm = DataManager::Instance();
    auto* view = MatchView::Current();
    if (!dm) return false;
    const GameData& gd = dm->GD();
    if (gd.DoneTrashTut || (view && view->IsBusy()) || board.CanMergePlant()) return false;

    std::vector<GridPlantController*> candidates;
    for (auto* slot : board.GridPlants) {
        auto* p = GameplayController::Occupant(slot);
        if (!p) continue;
        // One gold pot rules the step out and turns the trash can off. The scan comes before the
        // shown-step check, so this can happen even while the trash step is up.
        if (p->IsPot && p->typePlant == PlantShowUpType::Gold) {
            if (auto* can = TrashCan::Instance()) can->TurnOffTrash();
            board.CancelShowHandTrashTut();
            return false;
        }
        if (!p->IsPot) candidates.push_back(slot);
    }
    if (candidates.empty()) return false;
    // Stable, so among equal levels the earlier slot in GridPlants wins: levels 3, 2, 2 put the
    // second slot at the front.
    std::stable_sort(candidates.begin(), candidates.end(), [](GridPlantController* a, GridPlantController* b) {
        return GameplayController::Occupant(a)->Level < GameplayController::Occupant(b)->Level;
    });

    if (ShownStepId() == "TrashTut") return false;
    if (view && view->IsPopupShown()) return false;
    double price = 0;
    if (auto* res = GamePlayResource::Instance()) {
        const auto& prices = res->UnlockSlotCost.Price;
        // A SlotUnlockedCount of 1 reads prices[0], 4 reads prices[3]. A count of 0 gives -1,
        // which is logged and leaves price at 0, so any balance of zero or more passes the gold
        // test.
        const int i = gd.SlotUnlockedCount - 1;
        if (i >= 0 && i < int(prices.size())) price = prices[size_t(i)];
        else Log::Warning(std::string(kBoardTag) + "no slot price at " + std::to_string(i) + "; the trash step ignores gold");
    }
    if (dm->Gold() < price) return false;
    GridPlantController* lowest = candidates.front();
    PlantController* lowestPlant = GameplayController::Occupant(lowest);
    // A bought plant must be able to beat the one thrown away: with level 4 as the highest
    // buyable, a lowest plant of level 3 goes on and one of level 4 stops here.
    if (lowestPlant->Level >= dm->HighestCanBuyLevelPlant()) return false;

    if (view && board.TrashGridPlant) view->ShowHintHand(lowest, board.TrashGridPlant.Get());
    // Keeps the player from dragging any other plant than the lowest. The flags stay false after
    // the return; this method does not set them back.
    for (auto* slot : board.GridPlants)
        if (auto* p = GameplayController::Occupant(slot); p && p != lowestPlant && !p->IsPot) p->CanTouch = false;
    ShowTrashTut(lowest->GetObject().Position(), lowestPlant);
    CurrentTrashTutPlant = lowestPlant;
    return true;
}
