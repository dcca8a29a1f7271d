/*
 * Imitates an ad SDK: calls are logged at once, while loaded ads and their notices arrive later
 * through ServiceDispatch. Load builds a MobileAd from the scripted values, and Show raises that
 * ad's callbacks, which the caller sets on it beforehand. The ad belongs to the caller; this class
 * keeps only weak references to it.
 */
#include "services/LocalMobileAds.h"

#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "services/ServiceDispatch.h"

namespace services {

void LocalMobileAds::Initialize(std::function<void()> onInitialized) {
    calls_.push_back({"Initialize", MobileAdFormat::AppOpen, ""});
    ServiceDispatch::Deliver(delay_, std::move(onInitialized), life_);
}

void LocalMobileAds::Load(MobileAdFormat format, const std::string& unit, LoadDone done) {
    calls_.push_back({"Load", format, unit});
    ServiceDispatch::Deliver(
        delay_,
        [this, format, unit, done = std::move(done)] {
            if (!done) return;
            // fill_ is indexed by the enum value and has one slot per format, so a new format
            // needs a larger array.
            if (!fill_[int(format)]) {
                done(nullptr, loadError_);
                return;
            }
            auto ad = std::make_shared<MobileAd>();
            ad->format = format;
            ad->unit = unit;
            ad->response = MobileAd::ResponseInfo{MobileAd::AdapterResponseInfo{adSource_, sourceUnreadable_}};
            if (format == MobileAdFormat::Native) {
                ad->headline = headline_;
                ad->body = body_;
                ad->callToAction = callToAction_;
                if (nativeIcon_) ad->icon = std::make_shared<engine::Texture2D>(128, 128);
            }
            done(std::move(ad), std::nullopt);
        },
        life_);
}

void LocalMobileAds::Show(const std::shared_ptr<MobileAd>& ad) {
    if (!ad) return;
    calls_.push_back({"Show", ad->format, ad->unit});
    // From here CanShowAd is false, even when the display then fails.
    if (ad->format == MobileAdFormat::AppOpen) ad->shown = true;
    std::weak_ptr<MobileAd> weak = ad;
    const AdValue value{paidMicros_, "USD"};
    // A failed display raises only the failure notice: nothing is paid and onScreen_ stays
    // untouched.
    if (ad->format == MobileAdFormat::AppOpen && displayFails_) {
        ServiceDispatch::Deliver(delay_, [weak] {
            if (auto a = weak.lock(); a && a->OnAdFullScreenContentFailed) a->OnAdFullScreenContentFailed();
        }, life_);
        return;
    }
    // The weak pointer lets the caller drop the ad while a notice is pending; the notice is then
    // skipped.
    ServiceDispatch::Deliver(delay_, [weak, value] {
        if (auto a = weak.lock(); a && a->OnAdPaid) a->OnAdPaid(value);
    }, life_);
    if (ad->format != MobileAdFormat::AppOpen) return;
    engine::Log::Info("[MobileAds] test app-open ad on screen");
    onScreen_ = weak;
    if (showSeconds_ <= 0) return;  // held until FinishShow
    ServiceDelay up;
    up.seconds = showSeconds_;
    ServiceDispatch::Deliver(up, [this, weak] {
        // If another ad has taken the screen meanwhile, its entry is kept.
        if (onScreen_.lock() == weak.lock()) onScreen_.reset();
        if (auto a = weak.lock(); a && a->OnAdFullScreenContentClosed) a->OnAdFullScreenContentClosed();
    }, life_);
}

bool LocalMobileAds::FinishShow() {
    auto ad = onScreen_.lock();
    onScreen_.reset();
    if (!ad) return false;
    std::weak_ptr<MobileAd> weak = ad;
    ServiceDispatch::Deliver(delay_, [weak] {
        if (auto a = weak.lock(); a && a->OnAdFullScreenContentClosed) a->OnAdFullScreenContentClosed();
    }, life_);
    return true;
}

int LocalMobileAds::Count(const std::string& op, MobileAdFormat f) const {
    int n = 0;
    // Each match adds 1. Initialize is logged as AppOpen, so counting it under Native gives 0.
    for (const auto& c : calls_) n += c.op == op && c.format == f;
    return n;
}

}  // namespace services
