#pragma once

#include "platform/common/error_text.h"

#include <QString>

#include <stdexcept>

namespace nuvra {

// An error of one of the three kinds the document and reporting code raise;
// its text form is the kind's prefix followed by the message.
class KindedError : public std::runtime_error, public DescribedError {
public:
    const QString& message() const { return message_; }
    QString text() const override { return prefix_ + message_; }

protected:
    KindedError(QLatin1String prefix, const QString& message);

private:
    QString prefix_;
    QString message_;
};

// A refusal or a protocol violation: "Bad state: ".
class StateError : public KindedError {
public:
    explicit StateError(const QString& message) : KindedError(QLatin1String("Bad state: "), message) {}
};

// A malformed payload: "FormatException: ".
class FormatError : public KindedError {
public:
    explicit FormatError(const QString& message) : KindedError(QLatin1String("FormatException: "), message) {}
};

// An operation that did not finish in time: "TimeoutException: ".
class TimeoutError : public KindedError {
public:
    explicit TimeoutError(const QString& message) : KindedError(QLatin1String("TimeoutException: "), message) {}
};

}  // namespace nuvra
