/*
 * Holds one mailbox message, with a single Fields visitor naming the keys for reading and writing
 * alike, the device-kept members included.
 */
#pragma once
#include <cstdint>

#include "sdk/MailContentType.h"
#include "sdk/NullableText.h"

namespace Rova::Models {

// One mailbox message. read, used and metaData are kept on the device only.
struct MailBoxItem {
    NullableText id;
    NullableText title;
    NullableText body;
    // Zero matches no enumerator, so a message that came without a type stays distinct from
    // Normal.
    MailContentType type = MailContentType(0);
    NullableText reward;
    NullableText link;
    int64_t createdAt = 0;
    bool read = false;
    bool used = false;
    std::string metaData;

    bool operator==(const MailBoxItem&) const = default;
    static constexpr const char* FullName = "Rova.Models.MailBoxItem";
    template <class V>
    void Fields(V& v) {
        v("id", id); v("title", title); v("body", body); v("type", type); v("reward", reward); v("link", link);
        v("createdAt", createdAt); v("read", read); v("used", used); v("metaData", metaData);
    }
};

}  // namespace Rova::Models
