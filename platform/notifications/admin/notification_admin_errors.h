#pragma once

#include <stdexcept>

namespace nuvra {

// The signed-in context names no tenant; nothing was sent.
class NotificationAdministrationStateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A provider configuration text that is not a JSON object; nothing was sent.
class NotificationConfigurationError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// An answer whose shape the console cannot read (an object field of another type).
class NotificationRecordTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nuvra
