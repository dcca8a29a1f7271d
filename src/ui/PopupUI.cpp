#include "ui/PopupUI.h"

#include "data/DataManager.h"

void PopupUI::OnEnable() { RestartCoroutine(runStopTime, IStopTime()); }

engine::Routine PopupUI::IStopTime() {
    co_await delay();
    if (auto* d = dm()) d->StopTimeBoostItem();
}

void PopupUI::OnDisable() {
    // The pending stop (if any) ends with the object; the countdown restarts either way.
    if (auto* d = DataManager::Instance()) d->StartTimeBoostItem(true);
}
