#pragma once

#include <QString>

#include <stdexcept>

namespace nuvra {

// Malformed text that was to be read as a number, a date or JSON, or a
// document that breaks its format's rules.
class TextFormatError : public std::runtime_error {
public:
    explicit TextFormatError(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A JSON value of the wrong type where a format names the type.
class JsonValueTypeError : public std::runtime_error {
public:
    explicit JsonValueTypeError(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace nuvra
