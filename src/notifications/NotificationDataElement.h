#pragma once
#include <string>

// The title and text of one reminder.
struct NotificationDataElement {
    NotificationDataElement(std::string title_, std::string description_)
        : title(std::move(title_)), description(std::move(description_)) {}
    std::string title;
    std::string description;
    bool operator==(const NotificationDataElement&) const = default;
};
