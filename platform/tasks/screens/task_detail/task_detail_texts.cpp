/*
 * Turns the codes, dates and failures of a task into the text the user reads. Labels and messages
 * are looked up through t(), which fixes the translation namespace, so callers pass a bare key.
 * Failures are read in two layers: a NuvraApiException gives its status, code or detail, and other
 * exceptions are judged by their text or get a general message. loadErrorKey returns a key for the
 * caller to translate, while the other failure texts come back translated.
 */
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include "platform/common/error_text.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/code_texts.h"
#include "platform/localization/platform_localization_engine.h"

#include <QDateTime>

namespace nuvra::task_detail_text {

QString t(const QString& key, const TranslationArgs& args) {
    return PlatformLocalizationEngine::translate(key, u"platform", args);
}

// Month, day, hour and minute are padded to two digits: in a UTC+2 zone "2025-03-05T07:04:00.000Z"
// gives "2025-03-05 09:04".
QString shortDate(const QString& text) {
    if (text.isEmpty()) return t(QStringLiteral("taskDetailNotSet"));
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid()) return text;
    // Must come before the date is taken, because the zone can change the day: 23:30 UTC on the
    // 5th is 00:30 on the 6th in UTC+1.
    moment = moment.toLocalTime();
    const QDate date = moment.date();
    const QTime time = moment.time();
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QString assignmentModeLabel(const QString& code) {
    if (code == QLatin1String("ALL")) return t(QStringLiteral("taskHubAssignmentModeAll"));
    if (code == QLatin1String("PARALLEL")) return t(QStringLiteral("taskHubAssignmentModeParallel"));
    if (code == QLatin1String("SEQUENTIAL")) return t(QStringLiteral("taskHubAssignmentModeSequential"));
    // "ANY_ONE" and unknown or empty codes share this label, so a new mode needs its own line
    // above or it reads as this one.
    return t(QStringLiteral("taskHubAssignmentModeAnyOne"));
}

QString participantStateLabel(const QString& code) {
    static const QHash<QString, QString> keys{{QStringLiteral("PENDING"), QStringLiteral("taskParticipantStatePending")},
                                              {QStringLiteral("ACTIVE"), QStringLiteral("taskParticipantStateActive")},
                                              {QStringLiteral("CLAIMED"), QStringLiteral("taskParticipantStateClaimed")},
                                              {QStringLiteral("COMPLETED"), QStringLiteral("taskParticipantStateCompleted")},
                                              {QStringLiteral("SKIPPED"), QStringLiteral("taskParticipantStateSkipped")},
                                              {QStringLiteral("CANCELLED"), QStringLiteral("taskParticipantStateCancelled")}};
    const auto key = keys.constFind(code);
    return key == keys.constEnd() ? code : t(*key);
}

QString activityEventLabel(const QString& action) {
    if (action.trimmed().isEmpty()) return QString();
    // The code is trimmed and uppercased for the key, so " created " looks up
    // "taskActivity_CREATED". findTranslation reports a missing key as none, which lets the
    // fallback run.
    const auto named = PlatformLocalizationEngine::findTranslation(QStringLiteral("taskActivity_") + action.trimmed().toUpper());
    return named ? *named : codeInWords(action.trimmed());
}

QString activityActorLine(const QString& actorDisplay, const QString& summary) {
    if (actorDisplay.trimmed().isEmpty()) return summary;
    return t(QStringLiteral("taskActivityBy"), {{QStringLiteral("name"), actorDisplay.trimmed()}});
}

QString loadErrorKey(const std::exception& error) {
    // Statuses other than these three, such as 500, fall through to the text search below, so an
    // API failure can still be classed by its words.
    if (const auto* api = dynamic_cast<const NuvraApiException*>(&error)) {
        const int status = api->error().statusCode;
        if (status == 401 || status == 403) return QStringLiteral("taskDetailUnauthorized");
        if (status == 404) return QStringLiteral("taskDetailNotFound");
    }
    // Lowercased once, so the patterns below must be written in lowercase: "PermissionDenied" is
    // found as "permissiondenied".
    const QString text = errorText(error).toLower();
    if (text.contains(QLatin1String("403")) || text.contains(QLatin1String("permissiondenied")) ||
        text.contains(QLatin1String("unauthorized"))) {
        return QStringLiteral("taskDetailUnauthorized");
    }
    if (text.contains(QLatin1String("404")) || text.contains(QLatin1String("not found")) ||
        text.contains(QLatin1String("notfound"))) {
        return QStringLiteral("taskDetailNotFound");
    }
    return QStringLiteral("taskDetailLoadFailed");
}

QString actionFailureText(const std::exception& error) {
    const auto* api = dynamic_cast<const NuvraApiException*>(&error);
    const QString detail = api != nullptr ? api->error().detail : withoutExceptionPrefix(errorText(error));
    return t(QStringLiteral("taskDetailActionFailed")) + QStringLiteral(": ") + detail;
}

bool isRevisionConflict(const std::exception& error) {
    const auto* api = dynamic_cast<const NuvraApiException*>(&error);
    // Either sign is enough: a 409 with another code counts, and so does the code under another
    // status.
    return api != nullptr && (api->error().statusCode == 409 || api->error().code == QLatin1String("REVISION_CONFLICT"));
}

QString saveFailureText(const std::exception& error) {
    // Tested before the detail, so that a conflict shows its own message even when the back end
    // sent a detail.
    if (isRevisionConflict(error)) return t(QStringLiteral("taskEditConflict"));
    const auto* api = dynamic_cast<const NuvraApiException*>(&error);
    if (api != nullptr && !api->error().detail.isEmpty()) return api->error().detail;
    return t(QStringLiteral("taskDetailActionFailed"));
}

}  // namespace nuvra::task_detail_text
