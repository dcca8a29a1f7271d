#pragma once
#include <functional>
#include <vector>

#include "data/TypeBooster.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/Vec3.h"
#include "foundation/ComponentCore.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
struct GameData;

// The booster-use progress bar: five steps per booster kind, the fifth pays the configured gems
// and empties the strip. One strip lives in the game scene; nobody holds it: openers, closers
// and steppers go through the class-wide hooks below, which do nothing while no strip exists.
// The strip's own object is what shows and hides.
class Progressbar : public ComponentCore {
public:
    static constexpr int Steps = 5;
    static constexpr double FillSeconds = 0.1;   // real time
    static constexpr double PayDelay = 0.1;      // real time after the animated fifth step
    static constexpr double ResetDelay = 0.25;   // real time after the payment

    // A shown bar subscribes its close (which hides it); popups raise this when they open or close.
    // Raising it with no bar subscribed does nothing.
    static inline engine::Event<> CloseProgressBar;
    // Shows (or, with isActive false, only arms) the strip for a kind at a world position. A
    // callback replaces the stored one; either way the stored one runs.
    static inline engine::Event<engine::Vec3, bool, TypeBooster, std::function<void()>, bool> OpenProgressBar;
    // One booster use of the kind of the most recent open request.
    static inline engine::Event<> SetPoint;

    // ---- scene references
    engine::Handle<engine::Object> imgProgressbar;        // moved to the opener's position
    std::vector<engine::Handle<engine::Object>> unlocks;  // index i marks step i + 1
    engine::Handle<engine::Object> gemReward;             // reward icon; gem fly-in start
    engine::Handle<engine::Object> redArrow;              // pointer on the current step
    engine::Handle<engine::Text> txtGemReward;
    engine::Handle<engine::Image> slide;                  // fill: slider value / 4

    // Counter rule on the record: raise and wrap (a step past 5 gives 1), or with `isCheck`
    // empty a full counter (above 4 gives 0). `unset` (or any unknown kind) has no counter: 0.
    static int GetPoint(GameData& gd, TypeBooster type, int raise, bool isCheck);
    // The same rule on the live record's counter of the strip's current kind.
    int GetPoint(int raise, bool isCheck) { return Read(typeBooster, raise, isCheck); }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // ---- read-outs
    TypeBooster Type() const { return typeBooster; }
    int PointUseBooster() const { return pointUseBooster; }
    float SlideValue() const { return slideValue_; }

private:
    void OpenProgress(engine::Vec3 position, bool anim, TypeBooster type, std::function<void()> callBack,
                      bool isActive);
    void CloseProgress();
    void PointHandle();
    void SetUpOnStart();
    void CallBack(int step);
    void SetRedArrow(engine::Object* parent);
    void SetSlide(float v);
    void ShowArrow(bool on);
    void ShowMarker(int index, bool on);
    void Pay(engine::Vec3 from);
    int Reward() const;
    int Read(TypeBooster type, int raise, bool isCheck);

    engine::Vec3 localPosRedArrow{};
    bool onAnim = false;
    engine::Vec3 posTemp{};
    TypeBooster typeBooster = TypeBooster::unset;
    int pointUseBooster = 0;
    std::function<void()> completeCallBack;
    bool isEnable = false;
    float slideValue_ = 0;
    engine::Tween fill_;
    engine::Subscription openSub_, closeSub_, pointSub_;
};
