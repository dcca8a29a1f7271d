#pragma once
#include <type_traits>
#include <vector>

#include "sdk/EventItem.h"
#include "sdk/LoginInfo.h"
#include "sdk/LoginResponse.h"
#include "sdk/MailBoxItem.h"
#include "sdk/Parameter.h"
#include "sdk/msgpack/EventItemFormatter.h"
#include "sdk/msgpack/ListFormatter.h"
#include "sdk/msgpack/LoginInfoFormatter.h"
#include "sdk/msgpack/LoginResponseFormatter.h"
#include "sdk/msgpack/MailBoxItemFormatter.h"
#include "sdk/msgpack/ParameterFormatter.h"

namespace MessagePack::Resolvers {

// Formatters of the SDK's own records, by a small code per type:
// list of Parameter 0, EventItem 1, LoginInfo 2, LoginResponse 3, Parameter 4, MailBoxItem 5,
// array of MailBoxItem 6. A type without a code has no formatter here.
class GeneratedResolver {
public:
    template <class T>
    static constexpr int Code() {
        namespace M = ::Rova::Models;
        if constexpr (std::is_same_v<T, std::vector<M::Parameter>>) return 0;
        else if constexpr (std::is_same_v<T, M::EventItem>) return 1;
        else if constexpr (std::is_same_v<T, M::LoginInfo>) return 2;
        else if constexpr (std::is_same_v<T, M::LoginResponse>) return 3;
        else if constexpr (std::is_same_v<T, M::Parameter>) return 4;
        else if constexpr (std::is_same_v<T, M::MailBoxItem>) return 5;
        else if constexpr (std::is_same_v<T, std::vector<M::MailBoxItem>>) return 6;
        else return -1;
    }

    // Made once, on first use, and kept for the process.
    template <class T>
    static const IMessagePackFormatter<T>* GetFormatter() {
        namespace F = Formatters::Rova::Models;
        namespace M = ::Rova::Models;
        constexpr int code = Code<T>();
        if constexpr (code == 0) return Cache<Formatters::ListFormatter<M::Parameter, F::ParameterFormatter>>();
        else if constexpr (code == 1) return Cache<F::EventItemFormatter>();
        else if constexpr (code == 2) return Cache<F::LoginInfoFormatter>();
        else if constexpr (code == 3) return Cache<F::LoginResponseFormatter>();
        else if constexpr (code == 4) return Cache<F::ParameterFormatter>();
        else if constexpr (code == 5) return Cache<F::MailBoxItemFormatter>();
        else if constexpr (code == 6) return Cache<Formatters::ListFormatter<M::MailBoxItem, F::MailBoxItemFormatter>>();
        else return nullptr;
    }

private:
    template <class F>
    static const F* Cache() {
        static const F formatter;
        return &formatter;
    }
};

}  // namespace MessagePack::Resolvers
