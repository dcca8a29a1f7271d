#pragma once
#include "tutorial/StateMachineByKor.h"

// Teaches buying the first paid board slot: points at it, opens the slot-unlock popup and points
// at its gold and gem buttons. Done once per installation ("CompleteTUTBuySlot").
class UnLockSlotTutorial : public StateMachineByKor {
public:
    static constexpr const char* CompleteKey = "CompleteTUTBuySlot";
    static constexpr int TutorialSlot = 5;
    static constexpr double CameraMoveSeconds = 0.1;

    bool CheckTutorial() const;
    void OnOpen();
    void OnPlantHolderClick();
    void OnClickGoldUnlock();
    void OnClickGemUnlock();

    void OnEnable() override;
    void OnDisable() override;
    void OnStartTUT() override;
    void OnCompleteTUT() override;
};
