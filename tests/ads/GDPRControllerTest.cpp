/*
 * Runs the consent flow against a local consent service for several combinations of region, debug
 * mode, answer and failure. Whatever the outcome, the controller must raise its completion event
 * once, mark itself done and leave the time scale at 1. The cases differ in how many forms appear,
 * whether the game was paused on the way and whether ads may be requested afterwards.
 */
#include "ads/GDPRController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "foundation/ComponentCore.h"
#include "services/LocalConsent.h"
#include "services/Services.h"

namespace {

struct ConsentCase {
    const char* name;
    // The first four flags set up the service and the controller; the fields after them are the
    // expected results.
    bool region, debug, agrees, updateFails;
    int forms;
    bool pausedDuringForm, canRequestAds;
};

class GDPRFlow : public ::testing::TestWithParam<ConsentCase> {
protected:
    engine::Engine eng;
    std::shared_ptr<services::LocalConsent> consent = std::make_shared<services::LocalConsent>();
    void SetUp() override { services::Services::SetConsent(consent); }
    void TearDown() override { services::Services::Reset(); }
};

// The flow always completes; the game is paused only while the form step runs, and resumes
// with no popup open.
TEST_P(GDPRFlow, CompletesAndResumesPlay) {
    const ConsentCase& c = GetParam();
    consent->SetRegionNeedsConsent(c.region);
    consent->SetPlayerAgrees(c.agrees);
    // A form that lasts a second keeps the pause long enough for the repeated checks below to see
    // it.
    consent->SetFormSeconds(1);
    if (c.updateFails) consent->SetUpdateError("network");
    auto* gdpr = eng.CreateObject("GDPR")->AddComponent<GDPRController>();
    gdpr->isDebug = c.debug;
    gdpr->testDeviceIds = {"hash-1"};
    int raised = 0;
    gdpr->complete.Add([&] { ++raised; });
    bool sawPause = false;
    eng.RunUntil(
        [&] {
            // The pause is over by the time the flow is done, so it is noted at each check while
            // the flow runs. The 5 s limit ends a flow that never completes.
            sawPause = sawPause || ComponentCore::TimeScale() == 0;
            return gdpr->isDone;
        },
        5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(consent->FormShows(), c.forms);
    EXPECT_EQ(sawPause, c.pausedDuringForm);
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
    EXPECT_EQ(gdpr->canRequestAds, c.canRequestAds);
    EXPECT_EQ(consent->LastRequest().debugGeographyEea, c.debug);
    // The device id is set in every case but may reach the request only in debug mode.
    EXPECT_EQ(consent->LastRequest().testDeviceHashedIds.size(), c.debug ? 1u : 0u);
}

// Outside the region the form step still runs and pauses the game, though no form is shown. A
// failed update skips that step, so there is no pause and ads stay disallowed. A refusal completes
// the flow too, but without permission to request ads.
INSTANTIATE_TEST_SUITE_P(
    Regions, GDPRFlow,
    ::testing::Values(ConsentCase{"OutsideTheEea", false, false, true, false, 0, true, true},
                      ConsentCase{"DebugActsAsEea", false, true, true, false, 1, true, true},
                      ConsentCase{"UpdateFails", true, false, true, true, 0, false, false},
                      ConsentCase{"PlayerRefuses", true, false, false, false, 1, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
