#include "services/LocalAdMediation.h"

#include "engine/Log.h"
#include "services/ServiceDispatch.h"

namespace services {

void LocalAdMediation::Deliver(std::function<void()> fn, ServiceDelay delay) {
    ServiceDispatch::Deliver(delay, std::move(fn), life_);
}

void LocalAdMediation::Initialize(const std::string& sdkKey, std::function<void()> onInitialized) {
    calls_.push_back({"Initialize", AdKind::Rewarded, sdkKey});
    Deliver([this, done = std::move(onInitialized)] {
        initialized_ = true;
        if (done) done();
    });
}

void LocalAdMediation::Load(AdKind kind, const std::string& unit) {
    calls_.push_back({"Load", kind, unit});
    Deliver([this, kind, unit] {
        if (fill_[int(kind)]) {
            loaded_[{int(kind), unit}] = true;
            if (events_.onLoaded) events_.onLoaded(kind, unit);
        } else if (events_.onLoadFailed) {
            events_.onLoadFailed(kind, unit, 204);  // no fill
        }
    });
}

bool LocalAdMediation::IsReady(AdKind kind, const std::string& unit) const {
    auto it = loaded_.find({int(kind), unit});
    return it != loaded_.end() && it->second;
}

void LocalAdMediation::SetLoaded(AdKind kind, const std::string& unit, bool loaded) {
    if (loaded) loaded_[{int(kind), unit}] = true;
    else loaded_.erase({int(kind), unit});
}

void LocalAdMediation::DropLoaded(AdKind kind) {
    std::erase_if(loaded_, [kind](const auto& e) { return e.first.kind == int(kind); });
}

int LocalAdMediation::Count(const std::string& op, AdKind kind) const {
    int n = 0;
    for (const auto& c : calls_)
        if (c.op == op && c.kind == kind) ++n;
    return n;
}

void LocalAdMediation::Show(AdKind kind, const std::string& unit, float x, float y) {
    calls_.push_back({"Show", kind, unit, x, y});
    if (kind == AdKind::Banner) {
        bannerVisible_ = true;
        return;
    }
    if (kind == AdKind::MREC) {
        mrecVisible_ = true;
        return;
    }
    const bool ready = IsReady(kind, unit) && !onScreen_;
    loaded_.erase({int(kind), unit});  // a show uses the ad up, shown or not
    if (!ready || displayFails_[int(kind)]) {
        Deliver([this, kind, unit] {
            if (events_.onDisplayFailed) events_.onDisplayFailed(kind, unit, -23);
        });
        return;
    }
    onScreen_ = kind;
    onScreenUnit_ = unit;
    const int serial = ++showSerial_;
    engine::Log::Info(std::string("[AdMediation] test ") + AdKindName(kind) + " ad on screen");
    Deliver([this, kind, unit] {
        if (events_.onDisplayed) events_.onDisplayed(kind, unit);
    });
    if (showSeconds_ > 0) {
        ServiceDelay up;
        up.seconds = showSeconds_;
        Deliver(
            [this, serial] {
                if (onScreen_ && showSerial_ == serial) FinishShow(grantsReward_);
            },
            up);
    }
}

bool LocalAdMediation::FinishShow(bool rewarded) {
    if (!onScreen_) return false;
    const AdKind kind = *onScreen_;
    const std::string unit = onScreenUnit_;
    onScreen_.reset();
    onScreenUnit_.clear();
    AdImpression info{"LocalTest", unit, AdKindName(kind), "", revenue_};
    Deliver([this, kind, unit, rewarded, info] {
        if (rewarded && kind == AdKind::Rewarded && events_.onRewardGranted) events_.onRewardGranted(unit);
        if (events_.onRevenuePaid) events_.onRevenuePaid(kind, info);
        if (events_.onHidden) events_.onHidden(kind, unit);
    });
    return true;
}

void LocalAdMediation::Hide(AdKind kind, const std::string& unit) {
    calls_.push_back({"Hide", kind, unit});
    if (kind == AdKind::Banner) bannerVisible_ = false;
    if (kind == AdKind::MREC) mrecVisible_ = false;
}

void LocalAdMediation::Destroy(AdKind kind, const std::string& unit) {
    calls_.push_back({"Destroy", kind, unit});
    if (kind == AdKind::Banner) bannerVisible_ = false;
    if (kind == AdKind::MREC) mrecVisible_ = false;
    loaded_.erase({int(kind), unit});
}

}  // namespace services
