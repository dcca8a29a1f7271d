#pragma once
#include "engine/DateTime.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"
#include "ui/TypeReward.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class ScaleButton;

// One free-offer tab of the shop: a free claim once a day, then one video claim, then a countdown
// to local midnight, when the day's counters reset. The tab tells the shop through the bus
// whether its free claim waits, for the notice dot.
class ShopHandler : public ComponentCore {
public:
    engine::Handle<engine::Text> txtClaim;  // caption of the video button
    engine::Handle<engine::Text> txtTime;   // countdown to midnight
    engine::Handle<ScaleButton> btnWatch, btnFree;
    engine::Handle<engine::Object> notify;  // the tab's notice dot

    virtual void Check(bool /*isStart*/) {}
    void EnableNotify();
    void DisableNotify();
    // The next local midnight after `now`.
    static engine::DateTime NewDay(const engine::DateTime& now);
    // Seconds from now to the next local midnight.
    static double GetSecondsLeft();
    // "AVAILABLE", a line break, and what is left of `seconds` in its largest two or three units.
    static std::string CountDownText(double seconds);

    void OnEnable() override;
    // Pays the tab's video claim.
    virtual void OnWatchDone() {}

protected:
    // The video claim both tabs share: logged as `where`, paid through OnWatchDone.
    void PlayVideo(const char* where);
    // The refresh both tabs share, for daily counter `count` and offer kind `kind`.
    void CheckCounter(int count, TypeReward kind, bool isStart);
    engine::Routine ICountDown();
    engine::RoutineHandle runTimeLoading;
};
