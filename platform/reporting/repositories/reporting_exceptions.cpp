/*
 * Builds the reporting failures and their text forms. A contract failure owns its strings, while a
 * refusal keeps bare pointers, so its constructors pass literals and the static arrays below.
 */
#include "platform/reporting/repositories/reporting_exceptions.h"

namespace nuvra::reporting {

namespace {

const char kChangedMessage[] = "The report was modified by another session. Reload before saving.";
const char kDeactivatedMessage[] = "Deactivated report asset cannot be modified.";

}  // namespace

// what_ is made from message_, not from the moved-from parameter. That works because message_ is
// declared before what_ and so is initialised first.
ReportingContractException::ReportingContractException(QString message, QString code)
    : message_(std::move(message)), code_(std::move(code)), what_(message_.toUtf8()) {}

QString ReportingContractException::text() const {
    return typeName() + QStringLiteral(" [") + code_ + QStringLiteral("]: ") + message_;
}

QString ReportAssetRefusal::text() const {
    return QString::fromUtf8(typeName_) + u'(' + code() + QStringLiteral("): ") + message();
}

ReportChangedException::ReportChangedException()
    : ReportAssetRefusal("ReportChangedException", "REPORT_CHANGED", kChangedMessage) {}

ReportDeactivatedException::ReportDeactivatedException()
    : ReportAssetRefusal("ReportDeactivatedException", "REPORT_DEACTIVATED", kDeactivatedMessage) {}

}  // namespace nuvra::reporting
