#pragma once
#include <string>

namespace Rova::Models {

// The error reply of the publisher's servers.
struct ErrorMessage {
    std::string Message;
    static constexpr const char* FullName = "Rova.Models.ErrorMessage";
    template <class V>
    void Fields(V& v) { v("Message", Message); }
};

}  // namespace Rova::Models
