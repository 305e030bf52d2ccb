#pragma once

#include <QString>

#include <stdexcept>

namespace nuvra {

// A registration that breaks a rule of the registries.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const QString& message) : std::invalid_argument(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace nuvra
