/*
 * Looks up the start and end of a period in fixed tables, which must stay parallel between the two
 * functions.
 */
#include "sandbox/education/period_times.h"

namespace nuvra::sandbox::education {

QString periodStart(const QString& study, qint64 period) {
    static const char* const morning[] = {"08:30", "10:30", "12:00", "13:00"};
    static const char* const evening[] = {"15:00", "16:30", "18:00", "19:30"};
    if (period < 1 || period > 4) return QStringLiteral("14:30");
    // Periods count from 1 and the arrays from 0: period 2 of "EVENING" reads index 1 and starts
    // at 16:30.
    return QString::fromLatin1((study == u"EVENING" ? evening : morning)[period - 1]);
}

QString periodEnd(const QString& study, qint64 period) {
    static const char* const morning[] = {"10:30", "12:00", "14:00", "14:30"};
    static const char* const evening[] = {"16:30", "18:00", "19:30", "21:00"};
    if (period < 1 || period > 4) return QStringLiteral("16:00");
    return QString::fromLatin1((study == u"EVENING" ? evening : morning)[period - 1]);
}

}  // namespace nuvra::sandbox::education
