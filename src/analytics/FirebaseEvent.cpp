/*
 * Turns the game's named events into calls on the analytics service. Each event goes through Send,
 * which repacks its name-value pairs and logs them at once; events that carry just a type and a
 * stage reach it by way of TypeAndStage. User properties go straight to the service. Nothing is
 * stored between calls, so they can come in any order.
 */
#include "analytics/FirebaseEvent.h"

#include <exception>

#include "engine/Log.h"
#include "services/Services.h"

namespace {

// Keeps the caller's order and passes repeated names on as they are. An empty list still sends the
// event, just without parameters.
void Send(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::vector<services::AnalyticsParameter> out;
    out.reserve(parameters.size());
    for (const auto& [n, v] : parameters) out.push_back({n, v});
    services::Services::AnalyticsEvents().LogEvent(name, out);
}

void TypeAndStage(const char* name, const std::string& type, const std::string& stage) {
    Send(name, {{"type", type}, {"stage", stage}});
}

}  // namespace

void FirebaseEvent::SetUserProperty(const std::string& name, const std::string& value) {
    services::Services::AnalyticsEvents().SetUserProperty(name, value);
}

void FirebaseEvent::LogEvent(const std::string& eventName,
                             const std::vector<std::pair<std::string, std::string>>& parameters) {
    Send(eventName, parameters);
}

void FirebaseEvent::LogEventAdFullDefense(const std::string& source) {
    // The try covers building the parameter list as well as the send. Only types derived from
    // std::exception are caught; anything else still travels on to the caller. The plain events
    // below have no such guard.
    try {
        Send("AdFullDefense", {{"source", source}});
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Log Event Ad Full Fail ") + ex.what());
    }
}

void FirebaseEvent::LogEventAdReward(const std::string& source, const std::string& stage) {
    try {
        Send("Ad_reward", {{"source", source}, {"stage", stage}});
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Log Event Ad Full Fail ") + ex.what());
    }
}

void FirebaseEvent::LogEventBuyAngryBoost(const std::string& type, const std::string& stage) {
    TypeAndStage("BuyAngryBoost", type, stage);
}
void FirebaseEvent::LogEventBuyFairyBonus(const std::string& type, const std::string& stage) {
    TypeAndStage("BuyFairyBonus", type, stage);
}
void FirebaseEvent::LogEventOfflineReward(const std::string& type, const std::string& stage) {
    TypeAndStage("OfflineReward", type, stage);
}
void FirebaseEvent::LogEventWatchAdInShop(const std::string& stage) { Send("WatchAdInShop", {{"stage", stage}}); }
void FirebaseEvent::LogEventBuyGoldenPlant(const std::string& type, const std::string& stage) {
    TypeAndStage("BuyGoldenPlant", type, stage);
}
void FirebaseEvent::LogEventUnlockSlot(const std::string& type, const std::string& stage) {
    TypeAndStage("UnlockSlot", type, stage);
}
void FirebaseEvent::LogEventBuyDoubleRichBoost(const std::string& type, const std::string& stage) {
    TypeAndStage("BuyDoubleRichBoost", type, stage);
}
void FirebaseEvent::LogEventBuyAutoMerge(const std::string& type, const std::string& stage) {
    TypeAndStage("BuyAutoMerge", type, stage);
}
void FirebaseEvent::LogEventUpgradeSkill(const std::string& skill, const std::string& stage) {
    Send("Skill_upgrade", {{"skill", skill}, {"stage", stage}});
}
void FirebaseEvent::LogEventUnlockSkill(const std::string& skillName, const std::string& skill,
                                        const std::string& stage) {
    // skillName is used twice: with skillName "Fire", skill "3" and stage "sg5", the event "Fire"
    // carries Fire=3 and stage=sg5.
    Send(skillName, {{skillName, skill}, {"stage", stage}});
}
