#pragma once
#include "foundation/Message.h"

// Something that receives notices from the message bus.
class IMessageHandle {
public:
    virtual ~IMessageHandle() = default;
    virtual void Handle(const Message& message) = 0;
};
