/*
 * Sends claim requests through the core's coroutines and turns the reply text into the optional
 * item or the item list given to onSuccess. Each claim first checks for a core, then for a
 * request, and reports a missing one through Fail without sending. Once a request is out, its
 * reply handler parses inside a try block, so an exception from the reader becomes a status 200
 * error instead of escaping into the coroutine.
 */
#include "sdk/RovaNotificationData.h"

#include <stdexcept>

#include "engine/HttpEncoding.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaBehaviour.h"

namespace Rova::Users {

using Core::RovaBehaviour;
using Json = engine::JsonUtil::Json;

namespace {
constexpr const char* kNotInit = "Rova is not Init";

// One item from its JSON value; throws when it is not a record at all.
std::optional<RovaNotificationData::Item> ReadItem(const Json& json) {
    // JSON null means "no item" and is a valid answer, so it must be tested before the object
    // check, which would throw on it. A number, text or array does throw, and the reply handlers
    // catch it.
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw std::runtime_error("notification item is not a JSON object");
    return RovaNotificationData::Item{};
}

void Fail(const RovaNotificationData::ErrorCallback& errorCallBack, int64_t status, const std::string& message) {
    if (errorCallBack) errorCallBack(status, message);
}
}  // namespace

void RovaNotificationData::ClaimNotificationData(const std::string& notificationId,
                                                 std::function<void(const std::optional<Item>&)> onSuccess,
                                                 ErrorCallback errorCallBack) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return Fail(errorCallBack, 200, kNotInit);
    // The id is encoded because it becomes one segment of the path, not free text after it.
    auto request = RovaBehaviour::MakeRequest(Utilities::DomainHelper::DomainRova() + "/api/user/notification/claim/" +
                                                  engine::HttpEncoding::EncodePathSegment(notificationId),
                                              "GET");
    if (!request) return Fail(errorCallBack, 502, "Connection Error");
    // onSuccess is moved into the handler, but errorCallBack is copied: SendRequest below needs it
    // too.
    auto onText = [onSuccess = std::move(onSuccess), errorCallBack](std::optional<std::string> text) {
        try {
            std::optional<Item> item;
            // An empty reply skips the parser and reaches onSuccess as an absent item.
            if (text && !text->empty()) item = ReadItem(Json::parse(*text));
            if (onSuccess) onSuccess(item);
        } catch (const std::exception& ex) {
            Fail(errorCallBack, 200, ex.what());
        }
    };
    core->StartCoroutine(core->SendRequest<std::string>(std::move(*request), std::move(onText), errorCallBack, true));
}

void RovaNotificationData::ClaimNotificationDatas(const std::vector<std::string>& notificationIds,
                                                  std::function<void(const std::vector<Item>&)> onSuccess,
                                                  ErrorCallback errorCallBack) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return Fail(errorCallBack, 200, kNotInit);
    auto request =
        RovaBehaviour::MakeRequest(Utilities::DomainHelper::DomainRova() + "/api/user/notification/claims", "POST");
    if (!request) return Fail(errorCallBack, 502, "Connection Error");
    // An empty id list is not caught beforehand; the request goes out with an empty array.
    request->SetBodyRaw(engine::JsonUtil::Dump(Json(notificationIds)));
    auto onText = [onSuccess = std::move(onSuccess), errorCallBack](std::optional<std::string> text) {
        try {
            std::vector<Item> items;
            // A default Json is null, so an empty reply and a literal null take the same branch
            // below.
            Json json = text && !text->empty() ? Json::parse(*text) : Json();
            if (json.is_null()) {
                // Nothing, or JSON null: no list at all, which the reader takes as no items.
                engine::Log::Error("[Rova] notification claims: empty reply, read as no items");
            } else if (!json.is_array()) {
                // Not a list of claimed items: the claim was not taken.
                throw std::runtime_error("the notification claims reply is not a JSON array");
            } else {
                // Null elements are skipped: [{}, null, {}] gives two items. An element of another
                // kind, as in [{}, 5], throws, so onSuccess is not called with a partial list.
                for (const auto& e : json)
                    if (auto item = ReadItem(e)) items.push_back(*item);
            }
            if (onSuccess) onSuccess(items);
        } catch (const std::exception& ex) {
            Fail(errorCallBack, 200, ex.what());
        }
    };
    core->StartCoroutine(core->SendRequest<std::string>(std::move(*request), std::move(onText), errorCallBack, true));
}

}  // namespace Rova::Users
