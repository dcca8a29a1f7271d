/*
 * Shows chapter progress on a scrolling row of cards, with a key panel for the centred one.
 * Opening sets each card's state, and a coroutine then centres the current chapter, fills the key
 * panel and scales the cards. After a scroll, the snap to the nearest card updates CurrentMapIndex
 * and refreshes the key panel. CurrentMapIndex therefore has to be set before SetupKeyProgress
 * runs. The value maxChapter, taken from the table size, doubles as the index of the card for
 * chapters to come.
 */
#include "ui/popups/MapSelectPanel.h"

#include <algorithm>
#include <string>

#include "ads/NativeAdsController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "data/KeyRewardData.h"
#include "data/MapData.h"
#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "ui/MapItem.h"
#include "ui/ScrollRectEnsureVisible.h"
#include "ui/popups/PopupNativeAd.h"

using engine::Log;

namespace {

constexpr const char* kTag = "[MapSelectPanel] ";
constexpr engine::Color kAhead{1, 1, 1, 1}, kReached{0.4f, 0.4f, 0.4f, 1};

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void MapSelectPanel::OnOpen() {
    PanelUIController::OnOpen();
    auto* data = dm();
    auto* res = gpr();
    if (!data || !res) {
        Log::Warning(std::string(kTag) + "no game state or tables; the map shows nothing");
        return;
    }
    // Set before the loop because the cards below are compared with it; with 10 chapters in the
    // table, index 10 is the extra card.
    maxChapter = int(res->MapData.size());
    const int chapter = data->Chapter();
    for (size_t k = 0; k < Maps.size(); ++k) {
        MapItem* item = Maps[k].Get();
        if (!item) continue;
        const int i = int(k);
        // Locks the chapters after the current one, except the last card in the list, which never
        // shows a lock.
        if (item->GOLock) item->GOLock->SetActive(i > chapter && k + 1 != Maps.size());
        if (item->Index == maxChapter) continue;  // the card of chapters to come keeps its look
        item->SetMapType(i < chapter ? MapSelectType::idle : i == chapter ? MapSelectType::star : MapSelectType::off);
    }
    if (GetObject().ActiveInHierarchy()) {
        RestartCoroutine(open_, IOpen());
        RestartCoroutine(native_, PopupNativeAd::Show(nativeAd, {}));
    }
}

// Centres first, because SetOpacityScale works from each card's distance to the centre. Game state
// is fetched after the wait, and the routine ends quietly if there is none.
engine::Routine MapSelectPanel::IOpen() {
    co_await engine::WaitRealSeconds(CenterDelay);
    auto* data = dm();
    if (!data) co_return;
    const int chapter = data->Chapter();
    if (chapter >= 0 && size_t(chapter) < Maps.size() && Maps[size_t(chapter)] && srev)
        srev->CenterOnItem(Maps[size_t(chapter)]->Rect.Get());
    CurrentMapIndex = chapter;
    SetupKeyProgress();
    SetOpacityScale();
}

void MapSelectPanel::SetupKeyProgress() {
    auto* data = dm();
    auto* res = gpr();
    if (!data || !res) return;
    const int c = CurrentMapIndex;
    // The extra card has no table row, so it must be handled before the range check, which would
    // log a warning for it.
    if (c == maxChapter) {
        if (TxtMapName) TxtMapName->SetText("Coming soon...");
        Show(GOKeyProgress, false);
        return;
    }
    // Guarantees at least one milestone for the code below, which reads the last one without
    // checking.
    if (c < 0 || size_t(c) >= res->MapData.size() || res->MapData[size_t(c)].KeyData.empty()) {
        Log::Warning(std::string(kTag) + "no key milestones for chapter " + std::to_string(c) + "; key panel hidden");
        Show(GOKeyProgress, false);
        return;
    }
    Show(GOKeyProgress, true);
    const MapData& map = res->MapData[size_t(c)];
    const auto& milestones = map.KeyData;
    // The last milestone is the full length of the bar, so the list is expected to run from the
    // smallest need to the largest.
    const int last = milestones.back().KeyNeed;
    const int keys = data->GetKeyByChap(c);
    const int chapter = data->Chapter();
    if (TxtMapName) TxtMapName->SetText(map.Name);
    // A finished chapter shows its full count whatever is saved: with 12 needed it reads 12/12.
    if (TxtKey) TxtKey->SetText(Localization::FormatText("{0}/{1}", {c < chapter ? last : keys, last}));
    // With 6 of 12 keys the share is 0.5 and the bar is 391.52 wide. A need of 0 counts as full,
    // which avoids dividing by zero; the width is capped when there are more keys than needed.
    const float share = last > 0 ? float(keys) / float(last) : 1.f;
    if (PrgKey) {
        PrgKey->SetFillAmount(share);
        if (auto* rect = PrgKey->GetObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({std::min(share * KeyBarWidth, KeyBarWidth), KeyBarHeight});
    }
    Show(GObtnGo, c == chapter);
    if (ImgMapToUnlock && size_t(c) < SrMaps.size()) ImgMapToUnlock->SetSprite(SrMaps[size_t(c)]);

    // The star follows the centred card here. With chapter 3 current and card 1 centred, card 1
    // gets the star, cards 0, 2 and 3 are idle and later ones are off. Centring a locked card
    // gives no star at all.
    for (size_t k = 0; k < Maps.size(); ++k) {
        MapItem* item = Maps[k].Get();
        if (!item || item->Index == maxChapter) continue;
        const int j = int(k);
        item->SetMapType(j > chapter ? MapSelectType::off : j == c ? MapSelectType::star : MapSelectType::idle);
    }

    // The final milestone always takes the last box, and the earlier ones fill the boxes from the
    // left. With three milestones, boxes 0 and 1 are shown and box 2 is hidden.
    SetUpGiftBox(Boxes - 1, milestones.back(), keys, last);
    for (int k = 0; k < Boxes - 1; ++k) {
        const bool shown = k < int(milestones.size()) - 1;
        if (TfChapterProgress[size_t(k)]) TfChapterProgress[size_t(k)]->SetActive(shown);
        if (shown) SetUpGiftBox(k, milestones[size_t(k)], keys, last);
    }
}

// Expects box in 0..Boxes-1, as the arrays are indexed without a check.
void MapSelectPanel::SetUpGiftBox(int box, const KeyRewardData& milestone, int keys, int last) {
    const size_t b = size_t(box);
    if (TxtKeyLevel[b]) TxtKeyLevel[b]->SetText(std::to_string(milestone.KeyNeed));
    Show(GOTickKey[b], keys >= milestone.KeyNeed);
    if (auto* tf = TfChapterProgress[b].Get()) {
        const engine::Vec3 p = tf->LocalPosition();
        // Places the box in proportion to its need: 4 keys of 10 puts it at 313.216 along the bar.
        // Height and depth are kept.
        const float x = last > 0 ? float(milestone.KeyNeed) / float(last) * KeyBarWidth : KeyBarWidth;
        tf->SetLocalPosition({x, p.y, p.z});
    }
    const engine::Color look = keys >= milestone.KeyNeed ? kReached : kAhead;
    // The final gift is a plain image, so its tint goes to ImgMapUnlock instead of a box skeleton.
    if (box < Boxes - 1) {
        if (SkeBoxKey[b]) SkeBoxKey[b]->SetTintColor(look);
    } else if (ImgMapUnlock) {
        ImgMapUnlock->SetColor(look);
    }
}

// Returns null when there is no scroll view or no usable card. On equal distances the earlier card
// wins, because the comparison is strict.
MapItem* MapSelectPanel::GetMapNearest() const {
    if (!srev) return nullptr;
    MapItem* nearest = nullptr;
    double best = 2147483648.0;
    for (const auto& m : Maps) {
        if (!m || !m->Rect) continue;
        const double d = srev->GetDistanceToCenter(m->Rect.Get());
        if (d < best) {
            best = d;
            nearest = m.Get();
        }
    }
    return nearest;
}

void MapSelectPanel::ScrollToNearest() {
    MapItem* nearest = GetMapNearest();
    if (!nearest || !srev) return;
    engine::Handle<MapSelectPanel> self(this);
    engine::Handle<MapItem> item(nearest);
    // Runs when the scroll reports back, by which time the panel or card may be gone, hence the
    // handles. The card's Index becomes the current chapter, so it has to agree with the card's
    // place in Maps.
    srev->ScrollToItem(nearest->Rect.Get(), [self, item] {
        if (!self || !item) return;
        self->CurrentMapIndex = item->Index;
        if (self->srev) self->srev->CenterOnItem(item->Rect.Get());
        self->SetupKeyProgress();
    });
}

// An index without a card is logged and leaves both the scroll position and CurrentMapIndex as
// they were.
void MapSelectPanel::ScrollToIndex(int index) {
    if (index < 0 || size_t(index) >= Maps.size() || !Maps[size_t(index)]) {
        Log::Warning(std::string(kTag) + "no map card " + std::to_string(index));
        return;
    }
    if (srev) srev->ScrollToItem(Maps[size_t(index)]->Rect.Get());
    CurrentMapIndex = index;
}

void MapSelectPanel::SetOpacityScale() {
    if (!srev) return;
    for (const auto& m : Maps) {
        if (!m || !m->Rect) continue;
        const float d = srev->GetDistanceToCenter(m->Rect.Get());
        const float alpha = d > 0 ? opacitymax / d : 1.f;
        // With the default scalemax of 100, a card 200 away is drawn at half size, and one 50 away
        // gives 2 and is held at full size below. A distance of 0 skips the division.
        const float s = d > 0 ? scalemax / d : 2.f;
        if (m->CG) m->CG->SetAlpha(alpha);
        m->GetObject().SetLocalScale(s <= 1 ? engine::Vec3{s, s, 1} : engine::Vec3{1, 1, 1});
    }
}
