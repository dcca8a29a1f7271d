/*
 * Turns a reply type into a small number and that number into a formatter. An unlisted type gives
 * null, which the template overload in the header answers with a JSON formatter.
 */
#include "sdk/ResponseResolver.h"

namespace Rova::Resolvers {

ResponseResolver::ResponseResolver(const Core::IRovaResponseResolver& responseResolver)
    : lookup_{{typeid(std::string), 0}, {typeid(Models::LoginResponse), 1}, {typeid(std::vector<Models::MailBoxItem>), 2}},
      responseResolver_(responseResolver) {}

std::shared_ptr<const Formatters::IResponseFormatterBase> ResponseResolver::GetFormatter(std::type_index type) const {
    auto it = lookup_.find(type);
    if (it == lookup_.end()) return nullptr;
    // Cases 1 and 2 use shared_ptr's aliasing constructor with an empty owner, so nothing is
    // counted or deleted.
    switch (it->second) {
        case 0: return std::make_shared<Formatters::StringFormatter>();
        // The core keeps these; the pointers only borrow them.
        case 1: return {std::shared_ptr<void>(), &responseResolver_.GetLoginResponseFormatter()};
        case 2: return {std::shared_ptr<void>(), &responseResolver_.GetMailBoxResponseFormatter()};
    }
    return nullptr;
}

}  // namespace Rova::Resolvers
