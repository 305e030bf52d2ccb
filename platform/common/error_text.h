#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace nuvra {

// An error that defines its own text form (what the user or a log sees).
class DescribedError {
public:
    virtual ~DescribedError() = default;
    virtual QString text() const = 0;
};

// A plain failure with a message; its text form is "Exception: " + message.
class GenericError : public std::runtime_error, public DescribedError {
public:
    explicit GenericError(const QString& message);
    const QString& message() const { return message_; }
    QString text() const override;

private:
    QString message_;
};

inline constexpr QLatin1String kExceptionPrefix{"Exception: "};

// The text form of an error: DescribedError::text(), otherwise
// "Exception: " followed by what(); a non-standard exception gives
// "Exception: Unknown error".
QString errorText(const std::exception& error);
QString errorText(const std::exception_ptr& error);

// `text` without one leading "Exception: ".
QString withoutExceptionPrefix(const QString& text);
// `text` with every "Exception: " removed.
QString withoutAnyExceptionPrefix(const QString& text);

}  // namespace nuvra
