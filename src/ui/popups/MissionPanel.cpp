/*
 * Fills the missions popup on opening, then switches between its two tabs. Opening refreshes the
 * day first, then derives the all-done mark, the mission rows, the achievement rows and finally
 * the tab dots, because the later steps read what the earlier ones set up. The tab methods share
 * the active flags of the two tab objects, which tell them whether a switch is needed, and
 * OnAchievementTab, which lets OnEnable bring the achievements back.
 */
#include "ui/popups/MissionPanel.h"

#include <algorithm>
#include <string>

#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "engine/Animator.h"
#include "engine/DateTime.h"
#include "engine/WallClock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "ui/ScaleButton.h"
#include "ui/popups/AchievementItem.h"
#include "ui/popups/DailyMissionItem.h"

using engine::Log;

namespace {

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

bool Claimable(const DailyMissionPlayerData& m) { return m.Done && !m.Claim; }

}  // namespace

void MissionPanel::OnEnable() {
    PanelUIController::OnEnable();
    if (!OnAchievementTab) return;
    // Replays the tab animation of the tab last left open.
    OnTabDailyMission();
    // OnTabAchievement returns at once if its object is still active, so the switch to the daily
    // tab above has to clear that flag first. That switch also resets OnAchievementTab, and this
    // call sets it again.
    OnTabAchievement();
}

void MissionPanel::OnOpen() {
    PanelUIController::OnOpen();
    if (TabAnim) {
        TabAnim->Rebind();
        TabAnim->Play("TabDailyMissionIdle");
    }
    Show(GOTabAchievement, false);
    Show(GOTabDailyMission, true);
    // A new day draws a new list, so the all-done mark is worked out on the list shown.
    if (auto* factory = df()) factory->SetLastOnlineDay(engine::WallClock::Current().Now().DayOfYear());
    CheckAllQuestFinished();
    SetupMissions();
    SetupAchieData(AchievementRequest::None);
    // SortAchie and CheckNotiTab read Done from the achievement rows, so the rows must have their
    // data by now.
    SortAchie();
    CheckNotiTab();
}

void MissionPanel::CheckAllQuestFinished() {
    auto* data = dm();
    if (!data) return;
    const auto& missions = data->GD().DailyMission;
    const auto done = std::count_if(missions.begin(), missions.end(), [](const auto& m) { return m.Done; });
    // Claimed missions count as well, since just Done is tested. An empty list gives 0, not 5, and
    // keeps the mark hidden.
    Show(GOAllQuestFinished, done == MissionCount);
}

void MissionPanel::SetupMissions() {
    auto* data = dm();
    if (!data) return;
    auto& missions = data->GD().DailyMission;
    // Sorting pointers leaves the saved list in its own order, and each row is handed the saved
    // entry itself.
    std::vector<DailyMissionPlayerData*> order;
    for (auto& m : missions) order.push_back(&m);
    // Three stable sorts, the last the main key: unclaimed first, among them the claimable ones,
    // then the highest progress; equal missions keep their saved order.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->Quantity() > b->Quantity(); });
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return Claimable(*a) > Claimable(*b); });
    // For example, take progress 5 (claimed), 1, 4 and 3 (done, unclaimed). The first sort gives
    // 5, 4, 3, 1, the second 3, 5, 4, 1, and this one 3, 4, 1, 5.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->Claim < b->Claim; });
    if (order.size() < DailyMissions.size())
        Log::Warning("[MissionPanel] " + std::to_string(order.size()) + " missions saved for " +
                     std::to_string(DailyMissions.size()) + " rows; the rest stay hidden");
    for (size_t i = 0; i < DailyMissions.size(); ++i) {
        DailyMissionItem* row = DailyMissions[i].Get();
        if (!row) continue;
        row->GetObject().SetActive(i < order.size());
        if (i < order.size()) row->SetupData(order[i]);
    }
}

void MissionPanel::SetupAchieData(AchievementRequest request) {
    for (auto& row : Achievements)
        if (row) row->SetupData(request, false);
}

void MissionPanel::SortAchie() {
    std::vector<AchievementItem*> rows;
    for (auto& row : Achievements)
        if (row) rows.push_back(row.Get());
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Fill() > b->Fill(); });
    // Done is the main key and Fill breaks ties, so this sort must come second and must stay
    // stable.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Done > b->Done; });
    // Empty handles were skipped above, so the indexes run from 0 without gaps.
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->GetObject().SetSiblingIndex(int(i));
}

bool MissionPanel::AchieNotice() const {
    return std::any_of(Achievements.begin(), Achievements.end(), [](const auto& row) { return row && row->Done; });
}

void MissionPanel::CheckNotiTab() {
    auto* data = dm();
    bool missionDot = false;
    if (data)
        for (const auto& m : data->GD().DailyMission) missionDot = missionDot || Claimable(m);
    if (BtnTabMission) BtnTabMission->ShowNoti(missionDot);
    if (BtnTabAchie) BtnTabAchie->ShowNoti(AchieNotice());
}

void MissionPanel::OnTabDailyMission() {
    // Tapping the tab already shown must not restart its animation.
    if (GOTabDailyMission && GOTabDailyMission->ActiveSelf()) return;
    if (auto* sr = SrAchievement.Get()) {
        sr->StopMovement();
        sr->SetEnabled(false);
    }
    if (TabAnim) {
        TabAnim->Rebind();
        TabAnim->Play("TabDailyMission");
    }
    Show(GOTabDailyMission, true);
    Show(GOTabAchievement, false);
    OnAchievementTab = false;
}

void MissionPanel::OnTabAchievement() {
    if (GOTabAchievement && GOTabAchievement->ActiveSelf()) return;
    // The delayed call outlives this method, so it holds a copy of the handle and tests it when it
    // runs.
    engine::Handle<engine::ScrollRect> sr = SrAchievement;
    engine::Engine::Get().DelayCall(
        ScrollOnDelay,
        [sr] {
            if (sr) sr->SetEnabled(true);
        },
        engine::TimeKind::Real, &GetObject());
    if (TabAnim) {
        TabAnim->Rebind();
        TabAnim->Play("TabAchievement");
    }
    Show(GOTabAchievement, true);
    Show(GOTabDailyMission, false);
    OnAchievementTab = true;
}
