/*
 * Supports sandbox previews with an environment switch that turns one saved query into a 504, and
 * with a fill-in for undated default periods.
 */
#include "sandbox/reporting/reporting_preview_switches.h"

#include "sandbox/api_error.h"

namespace nuvra::sandbox::reporting {

namespace {

std::string utcText(const QDateTime& moment) {
    return toStdString(moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z'));
}

}  // namespace

void refuseWhenTimedOut(const Json& savedQuery) {
    const QString code = qEnvironmentVariable(kTimeoutQueryVariable).trimmed();
    // An unset or blank variable ends here, so a query without a code cannot match it by both
    // being empty.
    if (code.isEmpty() || code != readString(savedQuery, "code")) return;
    throw ApiError(504, QStringLiteral("DATASET_TIMEOUT"), QStringLiteral("The dataset did not answer in time."));
}

Json answeredPeriod(const Json& storedPeriod, const QDateTime& now) {
    Json period = storedPeriod.is_object() ? storedPeriod : Json::object();
    const bool isDefault = readString(period, "source").toUpper() == QLatin1String("DEFAULT");
    // A JSON null date counts as missing, and one present date is enough to leave the period
    // untouched.
    if (isDefault && findMember(period, "from") == nullptr && findMember(period, "to") == nullptr) {
        period["from"] = utcText(now.addDays(-30));
        period["to"] = utcText(now);
    }
    return period;
}

}  // namespace nuvra::sandbox::reporting
