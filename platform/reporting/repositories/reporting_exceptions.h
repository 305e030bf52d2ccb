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

// A template asset changed by another session. Text form:
// "ReportChangedException(REPORT_CHANGED): <message>".
class ReportChangedException : public std::exception, public DescribedError {
public:
    ReportChangedException();
    QString message() const;
    QString code() const;
    QString text() const override;
    const char* what() const noexcept override;
};

// A write to a deactivated template asset. Text form:
// "ReportDeactivatedException(REPORT_DEACTIVATED): <message>".
class ReportDeactivatedException : public std::exception, public DescribedError {
public:
    ReportDeactivatedException();
    QString message() const;
    QString code() const;
    QString text() const override;
    const char* what() const noexcept override;
};

}  // namespace nuvra::reporting
