/*
 * Turns request bodies and query strings into checked values for the department endpoints, and
 * holds the small database checks they share. Failures leave as thrown `ApiError`s: 400 for bad
 * input, 404 for a record the facility does not own, 409 for a conflict. Handlers therefore call
 * these before they write and need no error branches of their own.
 */
#include "sandbox/education/department_request_fields.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"

#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox::education {

QString newRecordId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString bodyText(const Json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()).trimmed() : QString();
}

QString bodyRequiredText(const Json& body, const char* key) {
    const QString text = bodyText(body, key);
    if (text.isEmpty())
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("%1 is required.").arg(QLatin1String(key)));
    return text;
}

std::optional<qint64> bodyStage(const Json& body, const char* key) {
    const auto it = body.find(key);
    if (it == body.end() || it->is_null()) return std::nullopt;
    // The type is tested first, so `get` runs on integers only. The text "3" and the number 3.0
    // are both refused, as are 0 and 7.
    if (!it->is_number_integer() || it->get<qint64>() < 1 || it->get<qint64>() > 6)
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("stage must be 1 to 6."));
    return it->get<qint64>();
}

QString bodyStudyType(const Json& body) {
    const QString study = bodyText(body, "study_type").toUpper();
    if (study != u"MORNING" && study != u"EVENING")
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("study_type must be MORNING or EVENING."));
    return study;
}

bool rowExists(SandboxDatabase& db, const QString& sql, const QVariantList& binds) { return db.run(sql, binds).next(); }

void requireOwnRecord(SandboxDatabase& db, const char* table, const QString& facility, const QString& id) {
    // A table name cannot be a bound value, so it is put into the SQL text. Pass a fixed name from
    // the code here, never request data.
    if (!rowExists(db, QStringLiteral("SELECT 1 FROM %1 WHERE facility = ? AND id = ?").arg(QLatin1String(table)),
                   {facility, id}))
        throw ApiError::notFound();
}

Json firstOf(const Json& list, const char* key) { return list.at(key).empty() ? Json(nullptr) : list.at(key).at(0); }

void refuseWith(const char* code, const QString& message) { throw ApiError(409, QString::fromLatin1(code), message); }

std::optional<qint64> queryStage(const SandboxRequest& request) {
    const std::optional<QString> stage = request.queryValue(QStringLiteral("stage"));
    if (!stage || stage->isEmpty()) return std::nullopt;
    bool ok = false;
    const int value = stage->toInt(&ok);
    // `ok` catches text that is no number, such as "abc"; the range catches 0 and 7. An empty
    // `stage=` has already returned as no filter.
    if (!ok || value < 1 || value > 6)
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("stage must be 1 to 6."));
    return value;
}

QString queryStudyType(const SandboxRequest& request) {
    const QString study = request.queryValue(QStringLiteral("study_type")).value_or(QString()).trimmed().toUpper();
    // Unlike `bodyStudyType`, blank is accepted here and comes back as "".
    if (!study.isEmpty() && study != u"MORNING" && study != u"EVENING")
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("study_type must be MORNING or EVENING."));
    return study;
}

}  // namespace nuvra::sandbox::education
