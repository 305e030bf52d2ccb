#pragma once

#include "platform/common/error_text.h"

#include <QString>

#include <stdexcept>

namespace nuvra::theme {

// An operation found the state it works on unusable or changed under it.
class ThemeStateError : public std::logic_error, public DescribedError {
public:
    explicit ThemeStateError(const QString& message);
    const QString& message() const { return message_; }
    QString text() const override { return QStringLiteral("Bad state: ") + message_; }

private:
    QString message_;
};

// A caller passed a value the operation refuses; names the argument.
class ThemeArgumentError : public std::invalid_argument, public DescribedError {
public:
    ThemeArgumentError(QString name, QString message, QString value = {});
    // Without an argument name (catalog refusals).
    explicit ThemeArgumentError(const QString& message);
    const QString& name() const { return name_; }
    const QString& message() const { return message_; }
    const QString& value() const { return value_; }
    QString text() const override;

private:
    QString name_;
    QString message_;
    QString value_;
};

// A JSON value of the wrong kind.
class ThemeTypeError : public std::runtime_error, public DescribedError {
public:
    explicit ThemeTypeError(const QString& message);
    QString text() const override { return QString::fromUtf8(what()); }
};

// A text that is not JSON.
class ThemeJsonFormatError : public std::runtime_error, public DescribedError {
public:
    explicit ThemeJsonFormatError(const QString& message);
    QString text() const override { return QStringLiteral("FormatException: ") + QString::fromUtf8(what()); }
};

}  // namespace nuvra::theme
