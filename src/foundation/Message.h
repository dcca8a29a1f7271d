#pragma once
#include <any>
#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/QelMessageType.h"

// A notice on the message bus: its type and any values the sender attaches (none when absent).
struct Message {
    QelMessageType type = QelMessageType::OnGameStart;
    std::vector<std::any> data;

    Message() = default;
    explicit Message(QelMessageType t) : type(t) {}
    Message(QelMessageType t, std::vector<std::any> values) : type(t), data(std::move(values)) {}

    bool HasData() const { return !data.empty(); }
    // The value at `index` when it is there and of type T, else null.
    template <class T>
    const T* DataAt(size_t index) const {
        return index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
    }
};
