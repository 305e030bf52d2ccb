#include "sandbox/reporting/official_report.h"

namespace nuvra::sandbox::reporting {

ReportDocument officialReport(ReportDocument report, const OfficialMark& mark) {
    const bool arabic = report.language == QLatin1String("ar");
    ReportSection stamp;
    stamp.kind = ReportSection::Kind::values;
    stamp.title = arabic ? QStringLiteral("وثيقة رسمية") : QStringLiteral("Official document");
    stamp.lines << (arabic ? QStringLiteral("الرقم الرسمي: ") : QStringLiteral("Official number: ")) + mark.number
                << (arabic ? QStringLiteral("تاريخ الإصدار: ") : QStringLiteral("Date of issue: ")) + mark.issuedOn;
    stamp.qrCode = mark.verificationUrl;
    report.sections.prepend(stamp);
    return report;
}

}  // namespace nuvra::sandbox::reporting
