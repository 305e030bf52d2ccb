#include "platform/reporting/repositories/reporting_exceptions.h"

namespace nuvra::reporting {

namespace {

const char kChangedMessage[] = "The report was modified by another session. Reload before saving.";
const char kDeactivatedMessage[] = "Deactivated report asset cannot be modified.";

}  // namespace

ReportingContractException::ReportingContractException(QString message, QString code)
    : message_(std::move(message)), code_(std::move(code)), what_(message_.toUtf8()) {}

QString ReportingContractException::text() const {
    return typeName() + QStringLiteral(" [") + code_ + QStringLiteral("]: ") + message_;
}

ReportChangedException::ReportChangedException() = default;
QString ReportChangedException::message() const { return QString::fromUtf8(kChangedMessage); }
QString ReportChangedException::code() const { return QStringLiteral("REPORT_CHANGED"); }
QString ReportChangedException::text() const {
    return QStringLiteral("ReportChangedException(") + code() + QStringLiteral("): ") + message();
}
const char* ReportChangedException::what() const noexcept { return kChangedMessage; }

ReportDeactivatedException::ReportDeactivatedException() = default;
QString ReportDeactivatedException::message() const { return QString::fromUtf8(kDeactivatedMessage); }
QString ReportDeactivatedException::code() const { return QStringLiteral("REPORT_DEACTIVATED"); }
QString ReportDeactivatedException::text() const {
    return QStringLiteral("ReportDeactivatedException(") + code() + QStringLiteral("): ") + message();
}
const char* ReportDeactivatedException::what() const noexcept { return kDeactivatedMessage; }

}  // namespace nuvra::reporting
