#pragma once

#include "platform/common/json.h"
#include "sandbox/reporting/report_document.h"
#include "sandbox/word/word_layout.h"

#include <QByteArray>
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

// The same mark at the head of a filled document's body.
void markOfficial(word::WordLayout& layout, const OfficialMark& mark, const QString& language);

// The official PDF and Word file of a generation: its filled document as
// generation kept it (`kept`, the generation's document with its "filled"
// definition and projections) with the mark; a generation kept before that
// draws `report` with the mark.
struct OfficialFiles {
    QByteArray pdf;
    QByteArray docx;
};
OfficialFiles officialFiles(const Json& kept, const ReportDocument& report, const OfficialMark& mark);

}  // namespace nuvra::sandbox::reporting
