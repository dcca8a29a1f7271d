#pragma once
#include <vector>

#include "sdk/IResponseFormatter.h"
#include "sdk/LoginResponse.h"
#include "sdk/MailBoxItem.h"

namespace Rova::Core {

// The reply formatters a core supplies for the login reply and the mailbox.
class IRovaResponseResolver {
public:
    virtual ~IRovaResponseResolver() = default;
    virtual const Formatters::IResponseFormatter<Models::LoginResponse>& GetLoginResponseFormatter() const = 0;
    virtual const Formatters::IResponseFormatter<std::vector<Models::MailBoxItem>>& GetMailBoxResponseFormatter() const = 0;
};

}  // namespace Rova::Core
