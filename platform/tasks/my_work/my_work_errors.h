#pragma once

#include "platform/common/error_text.h"

#include <QByteArray>
#include <QString>

#include <exception>

namespace nuvra {

inline constexpr char kMyWorkTenantRequired[] = "Active tenant context is required for My Work operations.";
inline constexpr char kSavedViewsTenantRequired[] = "Active tenant context is required for saved views.";

// The back end answers the inbox only inside an application.
class MyWorkContextRequiredException : public std::exception, public DescribedError {
public:
    explicit MyWorkContextRequiredException(QString code) : code_(std::move(code)), what_(text().toUtf8()) {}

    const QString& code() const { return code_; }
    QString text() const override { return QStringLiteral("MyWorkContextRequiredException(") + code_ + QLatin1Char(')'); }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString code_;
    QByteArray what_;
};

// A call refused before it was sent: no tenant, or an action code that is
// not one.
class MyWorkStateError : public GenericError {
public:
    using GenericError::GenericError;
};

}  // namespace nuvra
