#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>
#include <QVariantList>

#include <optional>

// What the department writes read from a request body, and the checks they share.
namespace nuvra::sandbox::education {

QString newRecordId();
// A trimmed text member; "" when missing or not a text.
QString bodyText(const Json& body, const char* key);
// As bodyText; blank gives 400 VALIDATION_ERROR.
QString bodyRequiredText(const Json& body, const char* key);
// A stage 1 to 6; none when missing or null; anything else gives 400.
std::optional<qint64> bodyStage(const Json& body, const char* key);
// "MORNING" or "EVENING" in any case; anything else gives 400.
QString bodyStudyType(const Json& body);
// The query's `stage` (1 to 6) and `study_type` (MORNING or EVENING, any
// case); none or "" when absent, 400 VALIDATION_ERROR for anything else.
std::optional<qint64> queryStage(const SandboxRequest& request);
QString queryStudyType(const SandboxRequest& request);
bool rowExists(SandboxDatabase& db, const QString& sql, const QVariantList& binds);
// The record must be the facility's own; ids of another facility are unknown here (404).
void requireOwnRecord(SandboxDatabase& db, const char* table, const QString& facility, const QString& id);
// The first record of a list answer, null when it is empty.
Json firstOf(const Json& list, const char* key);
// A 409 with the code.
[[noreturn]] void refuseWith(const char* code, const QString& message);

}  // namespace nuvra::sandbox::education
