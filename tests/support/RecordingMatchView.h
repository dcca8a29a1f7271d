/*
 * Each override turns one request into log entries and then repeats the call on `inner_`. `asked`
 * holds the order across all noted requests, while the typed lists beside it keep arguments for a
 * few of them, one entry per call. Void requests go through `Note`; requests with an answer log by
 * hand, because they must hand back the inner view's result. Logging comes before forwarding, so a
 * request made while the inner view is handling another one lands after the one that caused it.
 * The const queries and the generation progress leave no entry.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/MatchView.h"

// Stands in front of the scene's heads-up display: notes every request of the match, in order,
// then passes it on to the view that was current when it was made (the hub of the kit), so the
// scene behaves as without it. Declare it after the scene it wraps; it gives the view back when
// it goes. Without a view behind it, offers succeed, queries answer false and layers are null.
class RecordingMatchView : public MatchView {
public:
    // Filled by position from `{reward, stage}` in OfferStageWon, so the field order has to match
    // that call.
    struct StageWonOffer {
        double reward;
        int stage;
    };

    // The old view is read in the initialiser, before the body registers this one. The other way
    // round `inner_` would point at this object and each forwarded call would recurse without end.
    RecordingMatchView() : inner_(MatchView::Current()) { MatchView::Register(this); }
    ~RecordingMatchView() override {
        // Gives the view back only while this one is still current; a view registered later is
        // left in place. Nested recorders therefore unwind in reverse order of construction.
        if (MatchView::Current() == this) MatchView::Register(inner_);
    }
    RecordingMatchView(const RecordingMatchView&) = delete;
    RecordingMatchView& operator=(const RecordingMatchView&) = delete;

    // Some names carry a state, such as "ShowWaveWon on" or "CoverChapter out", and have to be
    // searched for in full.
    std::vector<std::string> asked;              // request names, oldest first
    std::vector<StageWonOffer> stageWonOffers;   // OfferStageWon arguments
    std::vector<std::string> waves;              // ShowWave as "shown/total"
    std::vector<std::string> notices;            // PostNotice texts
    // Plain pointers, not owned: compare them, but don't follow them once the board's objects are
    // gone.
    std::vector<std::pair<GridPlantController*, GridPlantController*>> hints;  // ShowHintHand
    std::vector<int> newPlantLevels;             // AnnounceNewPlant levels
    std::vector<PlantController*> goldenPots;    // OfferGoldenPot pots

    // Compares whole names. After "ShowWaveWon on", "ShowWaveWon off", "ShowWaveWon on", asking
    // for "ShowWaveWon on" gives 2 and "ShowWaveWon" gives 0.
    int Count(const std::string& name) const { return int(std::count(asked.begin(), asked.end(), name)); }
    // Index of the first request `name` at or after `from`; -1 when there is none.
    int IndexOf(const std::string& name, int from = 0) const {
        // A negative `from` starts at 0, and one past the end gives -1. When chaining with
        // `IndexOf(a) + 1`, check the first result: a missing `a` gives -1 + 1 = 0, which searches
        // the whole log.
        for (int i = std::max(from, 0); i < int(asked.size()); ++i)
            if (asked[size_t(i)] == name) return i;
        return -1;
    }
    // Empties the lists together so that the nth argument entry still belongs to the nth request
    // of its name. A new list needs its line here too. The registration and `inner_` stay as they
    // are.
    void Clear() {
        asked.clear();
        stageWonOffers.clear();
        waves.clear();
        notices.clear();
        hints.clear();
        newPlantLevels.clear();
        goldenPots.clear();
    }

    void ShowLoading(bool shown) override { Note("ShowLoading", [&](MatchView& v) { v.ShowLoading(shown); }); }
    void StartHud() override { Note("StartHud", [&](MatchView& v) { v.StartHud(); }); }
    void ShowHintHand(GridPlantController* from, GridPlantController* to) override {
        hints.push_back({from, to});
        Note("ShowHintHand", [&](MatchView& v) { v.ShowHintHand(from, to); });
    }
    void CancelHint() override { Note("CancelHint", [&](MatchView& v) { v.CancelHint(); }); }
    void ShowQuickBuyHint() override { Note("ShowQuickBuyHint", [&](MatchView& v) { v.ShowQuickBuyHint(); }); }
    // A const method cannot append to `asked`, so a test sees no trace of this query.
    bool IsQuickBuyTappable() const override { return inner_ && inner_->IsQuickBuyTappable(); }
    void FlyDrone(bool tappable) override { Note("FlyDrone", [&](MatchView& v) { v.FlyDrone(tappable); }); }
    void RefreshQuickBuy() override { Note("RefreshQuickBuy", [&](MatchView& v) { v.RefreshQuickBuy(); }); }
    void ShowGenerationProgress(float percent) override {
        // Every frame of generation asks for it; forwarded, not noted, so the log stays readable.
        if (inner_) inner_->ShowGenerationProgress(percent);
    }
    void ShowAngryEffect(bool shown) override {
        // The flag becomes part of the name, so switching on and switching off can be counted and
        // ordered separately.
        Note(shown ? "ShowAngryEffect on" : "ShowAngryEffect off", [&](MatchView& v) { v.ShowAngryEffect(shown); });
    }
    void RefreshAngryButton() override { Note("RefreshAngryButton", [&](MatchView& v) { v.RefreshAngryButton(); }); }
    void ShowAutoMergeEffect(bool shown) override {
        Note(shown ? "ShowAutoMergeEffect on" : "ShowAutoMergeEffect off",
             [&](MatchView& v) { v.ShowAutoMergeEffect(shown); });
    }
    void RefreshAutoMergeButton() override {
        Note("RefreshAutoMergeButton", [&](MatchView& v) { v.RefreshAutoMergeButton(); });
    }
    void RefreshFastGenButton() override {
        Note("RefreshFastGenButton", [&](MatchView& v) { v.RefreshFastGenButton(); });
    }
    bool PrepareFastGenOffer() override {
        // `Note` returns nothing, so a request with an answer logs itself and forwards in the
        // return statement.
        asked.push_back("PrepareFastGenOffer");
        return inner_ ? inner_->PrepareFastGenOffer() : true;
    }
    void ExtendFastGenOffer() override { Note("ExtendFastGenOffer", [&](MatchView& v) { v.ExtendFastGenOffer(); }); }
    // Without a view behind it, the time left reads as 0 seconds.
    int FastGenOfferSeconds() const override { return inner_ ? inner_->FastGenOfferSeconds() : 0; }
    void RefreshFastGenOffer() override { Note("RefreshFastGenOffer", [&](MatchView& v) { v.RefreshFastGenOffer(); }); }
    void ShowFastGenStarted() override { Note("ShowFastGenStarted", [&](MatchView& v) { v.ShowFastGenStarted(); }); }
    void ShowFastGenTimeLeft(const std::string& text) override {
        Note("ShowFastGenTimeLeft", [&](MatchView& v) { v.ShowFastGenTimeLeft(text); });
    }
    void ShowFastGenEnded() override { Note("ShowFastGenEnded", [&](MatchView& v) { v.ShowFastGenEnded(); }); }
    bool IsBoosterHintShowing() const override { return inner_ && inner_->IsBoosterHintShowing(); }
    void StartBoosterHint() override { Note("StartBoosterHint", [&](MatchView& v) { v.StartBoosterHint(); }); }
    void StopBoosterHint() override { Note("StopBoosterHint", [&](MatchView& v) { v.StopBoosterHint(); }); }
    void ShowStageTimeline() override { Note("ShowStageTimeline", [&](MatchView& v) { v.ShowStageTimeline(); }); }
    void ShowWave(int shown, int total) override {
        // ShowWave(2, 5) adds "2/5" here and the bare name "ShowWave" to `asked`.
        waves.push_back(std::to_string(shown) + "/" + std::to_string(total));
        Note("ShowWave", [&](MatchView& v) { v.ShowWave(shown, total); });
    }
    void ShowWaveWon(bool shown) override {
        Note(shown ? "ShowWaveWon on" : "ShowWaveWon off", [&](MatchView& v) { v.ShowWaveWon(shown); });
    }
    void ShowWaveLost(bool shown) override {
        Note(shown ? "ShowWaveLost on" : "ShowWaveLost off", [&](MatchView& v) { v.ShowWaveLost(shown); });
    }
    void ShowBossWarning() override { Note("ShowBossWarning", [&](MatchView& v) { v.ShowBossWarning(); }); }
    void OpenNativeAd() override { Note("OpenNativeAd", [&](MatchView& v) { v.OpenNativeAd(); }); }
    void HideNativeAd() override { Note("HideNativeAd", [&](MatchView& v) { v.HideNativeAd(); }); }
    bool OfferStageWon(double reward, int stage) override {
        asked.push_back("OfferStageWon");
        // Both entries are written before the forward, so they are there even while the inner view
        // is still handling the offer.
        stageWonOffers.push_back({reward, stage});
        return inner_ ? inner_->OfferStageWon(reward, stage) : true;
    }
    bool OfferStageLost() override {
        asked.push_back("OfferStageLost");
        return inner_ ? inner_->OfferStageLost() : true;
    }
    void RefreshButtons() override { Note("RefreshButtons", [&](MatchView& v) { v.RefreshButtons(); }); }
    void CoverChapter(bool covering) override {
        // Uses "in" and "out" where the other flags use "on" and "off".
        Note(covering ? "CoverChapter in" : "CoverChapter out", [&](MatchView& v) { v.CoverChapter(covering); });
    }
    void ShowChapterBackground() override {
        Note("ShowChapterBackground", [&](MatchView& v) { v.ShowChapterBackground(); });
    }
    bool OfferGoldenPot(PlantController* pot) override {
        asked.push_back("OfferGoldenPot");
        // The pointer is kept as given, null included, and is not owned.
        goldenPots.push_back(pot);
        return inner_ ? inner_->OfferGoldenPot(pot) : true;
    }
    void AnnounceNewPlant(int level, std::function<void()> onClaimed) override {
        newPlantLevels.push_back(level);
        // The callback is moved into the inner view's call, which works because `Note` runs the
        // lambda at most once and before this method returns. With no inner view the callback is
        // dropped without being run, so whatever waits for the claim does not happen.
        Note("AnnounceNewPlant", [&](MatchView& v) { v.AnnounceNewPlant(level, std::move(onClaimed)); });
    }
    bool OpenSlotUnlock() override {
        asked.push_back("OpenSlotUnlock");
        return inner_ ? inner_->OpenSlotUnlock() : true;
    }
    bool OpenGemShop() override {
        asked.push_back("OpenGemShop");
        return inner_ ? inner_->OpenGemShop() : true;
    }
    void EarnGold(double gold, const std::string& source, const std::string& sourceDetail, engine::Vec2 from,
                  bool show, bool spawn, engine::Vec2 textAt) override {
        // Only the name is logged; a test that needs the amount or the source has to get it
        // elsewhere or add a list.
        Note("EarnGold", [&](MatchView& v) { v.EarnGold(gold, source, sourceDetail, from, show, spawn, textAt); });
    }
    engine::Object* BulletLayer() const override { return inner_ ? inner_->BulletLayer() : nullptr; }
    engine::Object* FloatingTextLayer() const override { return inner_ ? inner_->FloatingTextLayer() : nullptr; }
    engine::Object* EffectLayer() const override { return inner_ ? inner_->EffectLayer() : nullptr; }
    bool IsPopupShown() const override { return inner_ && inner_->IsPopupShown(); }
    bool IsAnyPopupOpen() const override { return inner_ && inner_->IsAnyPopupOpen(); }
    bool IsBusy() const override { return inner_ && inner_->IsBusy(); }
    void PostNotice(const std::string& text) override {
        notices.push_back(text);
        Note("PostNotice", [&](MatchView& v) { v.PostNotice(text); });
    }

private:
    // Logs first, then runs `forward` at once if there is a view. It does not store the lambda,
    // which is why callers may capture their parameters by reference.
    template <class F>
    void Note(const char* name, F&& forward) {
        asked.push_back(name);
        if (inner_) forward(*inner_);
    }

    // Not owned, and fixed at construction. The view must outlive the last request made through
    // this object.
    MatchView* inner_ = nullptr;
};
