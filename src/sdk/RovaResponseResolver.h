#pragma once
#include "sdk/IRovaResponseResolver.h"
#include "sdk/MailBoxItemFormatter.h"
#include "sdk/MessagePackFormatter.h"

namespace Rova::Core {

// The login reply as MessagePack, the mailbox as JSON; one formatter of each, made with it.
class RovaResponseResolver : public IRovaResponseResolver {
public:
    const Formatters::IResponseFormatter<Models::LoginResponse>& GetLoginResponseFormatter() const override {
        return login_;
    }
    const Formatters::IResponseFormatter<std::vector<Models::MailBoxItem>>& GetMailBoxResponseFormatter() const override {
        return mailBox_;
    }

private:
    Formatters::MessagePackFormatter<Models::LoginResponse> login_;
    Formatters::MailBoxItemFormatter mailBox_;
};

}  // namespace Rova::Core
