/*
 * Checks what RovaController does when a configuration arrives: it asks the publisher's server for
 * an update, then either opens the prompt or marks the check as ended so that loading can go on.
 * The tests script the server's reply, raise the configuration event and let the exchange settle
 * before reading the result. An open prompt stops game time and leaves the check unfinished until
 * it is closed. Tester mode and the filter on the prompt's link are covered as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "analytics/ForceUpdatePanel.h"
#include "analytics/RovaController.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "foundation/ComponentCore.h"
#include "sdk/ConfigResponse.h"
#include "sdk/RovaBehaviour.h"
#include "support/RovaLoopbackKit.h"

using engine::Log;
using Rova::Core::RovaBehaviour;
using Rova::Models::ConfigResponse;
using Rova::Models::Environment;
using testsupport::PublisherReply;
using testsupport::RovaLoopbackKit;

namespace {

struct Glue : ::testing::Test {
    RovaLoopbackKit kit;
    RovaController* rova = nullptr;
    ForceUpdatePanel* prompt = nullptr;

    void SetUp() override {
        engine::Object* obj = kit.eng->CreateObject("RovaController");
        rova = obj->AddComponent<RovaController>();
        rova->consolePrefab = kit.eng->CreateObject("Console", obj);
        engine::Object* p = kit.eng->CreateObject("ForceUpdatePanel", obj);
        prompt = p->AddComponent<ForceUpdatePanel>();
        prompt->closeBtn = kit.eng->CreateObject("closeBtn", p);
        prompt->detailTxt = kit.eng->CreateObject("detailTxt", p)->AddComponent<engine::Text>();
        // The prompt starts closed, so finding it active later means that a reply opened it.
        p->SetActive(false);
        rova->forceUpdatePanel = prompt;
        kit.eng->RunFrames(1);
        ComponentCore::SetTimeScale(1);
    }
    // The time scale is static and an open prompt leaves it at 0, so it is put back for the tests
    // that follow.
    void TearDown() override { ComponentCore::SetTimeScale(1); }
    // Raising the event is what starts the update check; settling then lets the reply and its
    // callback come through before the caller looks.
    void Configure(Environment env = Environment::Production) {
        ConfigResponse config;
        config.environment = env;
        RovaBehaviour::OnGetConfig.Invoke(config);
        kit.Settle();
    }
};

}  // namespace

TEST_F(Glue, TheUpdateAnswerDecidesBetweenThePromptAndGoingOn) {
    struct Row {
        const char* name;
        PublisherReply reply;
        bool prompt;
        bool closeButton;
        // False while a prompt is open, since the loader has to wait for the player. The replies
        // that open no prompt, the server error included, end the check.
        bool checkEnded;
    } rows[] = {
        {"offered", PublisherReply::Json(R"({"forceUpdate":0,"message":"New plants!","link":"https://store/x"})"), true,
         true, false},
        {"forced", PublisherReply::Json(R"({"forceUpdate":1,"message":"Update now","link":"https://store/x"})"), true,
         false, false},
        {"unknown kind", PublisherReply::Json(R"({"forceUpdate":2})"), false, false, true},
        {"nothing to update", PublisherReply::Text(""), false, false, true},
        {"server error", PublisherReply::Error(500, "Internal Server Error", "down"), false, false, true},
    };
    // Without this record the SDK sends no update request and the scripted replies would never be
    // reached.
    kit.core->GetLoginInfo();  // the record the configuration request makes
    for (auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Panel, flag and time scale are all reset, as an earlier row may have left the prompt
        // open and time stopped.
        prompt->GetObject().SetActive(false);
        rova->completeCkeckUpdate = false;
        ComponentCore::SetTimeScale(1);
        kit.server.main.Route("/api/app/getUpdate", [reply = r.reply](const auto&) { return reply; });
        Configure();
        EXPECT_EQ(prompt->GetObject().ActiveSelf(), r.prompt);
        EXPECT_EQ(rova->completeCkeckUpdate, r.checkEnded);
        if (r.prompt) {
            EXPECT_EQ(prompt->closeBtn->ActiveSelf(), r.closeButton);
            EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);
            EXPECT_EQ(prompt->link, "https://store/x");
        }
    }
    EXPECT_TRUE(Log::Contains("down"));  // the error's text is logged

    // Closing the offered prompt lets the loader go on at once.
    rova->completeCkeckUpdate = false;
    // Called directly after a row that showed no prompt, with the flag cleared above, so the flag
    // can only have been set by closing.
    prompt->OnClose();
    EXPECT_TRUE(rova->completeCkeckUpdate);
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
}

TEST_F(Glue, ACheckThatCannotRunStillEndsAndTheTesterConsoleStaysOnOnceSeen) {
    // No login record yet: the SDK sends nothing and calls nothing back.
    Configure(Environment::Development);
    // The controller notices that no answer can come and ends the check itself; otherwise the
    // loader would wait forever.
    EXPECT_TRUE(rova->completeCkeckUpdate);
    EXPECT_TRUE(Log::Contains("update check ended: the update check cannot run"));
    EXPECT_TRUE(rova->isTester);
    EXPECT_TRUE(rova->consolePrefab->ActiveSelf());
    // A later production configuration does not take tester mode away: both the flag and the
    // console stay on.
    Configure(Environment::Production);
    EXPECT_TRUE(rova->isTester);
    EXPECT_TRUE(rova->consolePrefab->ActiveSelf());
}

TEST_F(Glue, ThePromptOpensOnlyHttpsLinks) {
    prompt->Show(false, "m", "http://store/x");
    prompt->OnUpdate();
    prompt->link = "https://store/x";
    prompt->OnUpdate();
    // The whole list is compared, so the plain http link of the first click must have opened
    // nothing.
    EXPECT_EQ(engine::Device::OpenedURLs(), (std::vector<std::string>{"https://store/x"}));
}
