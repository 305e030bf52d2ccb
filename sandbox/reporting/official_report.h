#pragma once

#include "sandbox/reporting/report_document.h"

#include <QString>

namespace nuvra::sandbox::reporting {

// What an official issue adds to the generated report.
struct OfficialMark {
    QString number;
    QString issuedOn;         // the date of issue, yyyy-MM-dd
    QString verificationUrl;  // carried by the QR code
};

// The generated report with its official number, date of issue and the QR
// code of its verification address ahead of its own content, in the
// report's language.
ReportDocument officialReport(ReportDocument report, const OfficialMark& mark);

}  // namespace nuvra::sandbox::reporting
