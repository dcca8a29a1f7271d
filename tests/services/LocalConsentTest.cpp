/*
 * Walks the local consent service through a first update request, the form, and a repeated
 * request. Calls go through the `Services` registry, while the test's own pointer reads the state
 * behind the interface. Answers are read after the engine has run a frame.
 */
#include "services/LocalConsent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "services/Services.h"

using namespace services;

// The stand-in answers on a later frame, never inside the call, and keeps the player's answer.
TEST(LocalConsentService, AnswersOnALaterFrameAndRemembersTheAnswer) {
    engine::Engine eng;
    auto consent = std::make_shared<LocalConsent>();
    consent->SetRegionNeedsConsent(true);
    Services::SetConsent(consent);
    // The outer optional tells whether the callback ran, the inner one is what it was handed: set
    // outside and empty inside means answered without a message.
    std::optional<std::optional<std::string>> updated, dismissed;
    Services::Consent().RequestConsentInfoUpdate({}, [&](const std::optional<std::string>& e) { updated = e; });
    EXPECT_FALSE(updated.has_value());
    eng.RunFrames(1);
    ASSERT_TRUE(updated.has_value());
    EXPECT_FALSE(updated->has_value());
    EXPECT_TRUE(consent->FormRequired());
    EXPECT_FALSE(Services::Consent().CanRequestAds());

    Services::Consent().LoadAndShowConsentFormIfRequired([&](const std::optional<std::string>& e) { dismissed = e; });
    EXPECT_TRUE(consent->FormOnScreen());
    eng.RunFrames(1);
    ASSERT_TRUE(dismissed.has_value());
    EXPECT_TRUE(Services::Consent().CanRequestAds());

    // A later start asks again but needs no second form.
    Services::Consent().RequestConsentInfoUpdate({}, [](const std::optional<std::string>&) {});
    eng.RunFrames(1);
    EXPECT_FALSE(consent->FormRequired());
    EXPECT_EQ(consent->FormShows(), 1);
    Services::Reset();
    // `consent` still keeps the old object alive, so a new one can't reuse its address.
    EXPECT_NE(&Services::Consent(), consent.get());
}
