#pragma once
#include <stdexcept>
#include <string>

namespace MessagePack {

// A value of the wrong kind, or bytes that are not MessagePack at all.
class MessagePackDecodeError : public std::runtime_error {
public:
    explicit MessagePackDecodeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace MessagePack
