#pragma once

#include "platform/common/error_text.h"

#include <QByteArray>
#include <QString>

#include <exception>

namespace nuvra::reporting {

// A reporting failure with a code; the base of the binding contract's
// validation failures. Text form: "<type> [<code>]: <message>".
class ReportingContractException : public std::exception, public DescribedError {
public:
    ReportingContractException(QString message, QString code);

    const QString& message() const { return message_; }
    const QString& code() const { return code_; }
    QString text() const override;
    const char* what() const noexcept override { return what_.constData(); }

protected:
    virtual QString typeName() const { return QStringLiteral("ReportingContractException"); }

private:
    QString message_;
    QString code_;
    QByteArray what_;
};

// A refusal of a template asset write, of a fixed kind. Text form:
// "<type>(<code>): <message>".
class ReportAssetRefusal : public std::exception, public DescribedError {
public:
    QString message() const { return QString::fromUtf8(message_); }
    QString code() const { return QString::fromUtf8(code_); }
    QString text() const override;
    const char* what() const noexcept override { return message_; }

protected:
    ReportAssetRefusal(const char* typeName, const char* code, const char* message)
        : typeName_(typeName), code_(code), message_(message) {}

private:
    const char* typeName_;
    const char* code_;
    const char* message_;
};

// A template asset changed by another session (REPORT_CHANGED).
class ReportChangedException : public ReportAssetRefusal {
public:
    ReportChangedException();
};

// A write to a deactivated template asset (REPORT_DEACTIVATED).
class ReportDeactivatedException : public ReportAssetRefusal {
public:
    ReportDeactivatedException();
};

}  // namespace nuvra::reporting
