#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "sdk/IRovaResponseResolver.h"
#include "sdk/JsonFormatter.h"
#include "sdk/StringFormatter.h"

namespace Rova::Resolvers {

// Picks the reply formatter by reply type: text, the login reply and the mailbox have their own;
// every other type is a JSON record.
class ResponseResolver {
public:
    // `responseResolver` must outlive this resolver (both belong to one core).
    explicit ResponseResolver(const Core::IRovaResponseResolver& responseResolver);

    // Text: a new formatter each call; login reply and mailbox: the core's; other types: none.
    std::shared_ptr<const Formatters::IResponseFormatterBase> GetFormatter(std::type_index type) const;

    template <class T>
    std::shared_ptr<const Formatters::IResponseFormatter<T>> GetFormatter() const {
        auto any = GetFormatter(std::type_index(typeid(T)));
        if (!any) return std::make_shared<Formatters::JsonFormatter<T>>();
        auto typed = std::dynamic_pointer_cast<const Formatters::IResponseFormatter<T>>(any);
        if (!typed) throw std::bad_cast();
        return typed;
    }

private:
    std::map<std::type_index, int> lookup_;
    const Core::IRovaResponseResolver& responseResolver_;
};

}  // namespace Rova::Resolvers
