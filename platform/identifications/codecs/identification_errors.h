#pragma once

#include "platform/common/error_text.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace nuvra::identifications {

// A caller passed a value the codecs refuse; names the argument.
class IdentificationArgumentError : public std::invalid_argument, public DescribedError {
public:
    IdentificationArgumentError(QString name, QString message, QString value);
    const QString& name() const { return name_; }
    const QString& message() const { return message_; }
    const QString& value() const { return value_; }
    QString text() const override;

private:
    QString name_, message_, value_;
};

// A text the encoder cannot carry; names the first offending character.
class IdentificationFormatError : public std::runtime_error, public DescribedError {
public:
    IdentificationFormatError(QString message, QString source, std::optional<int> offset);
    const QString& message() const { return message_; }
    const QString& source() const { return source_; }
    std::optional<int> offset() const { return offset_; }
    QString text() const override;

private:
    QString message_, source_;
    std::optional<int> offset_;
};

}  // namespace nuvra::identifications
