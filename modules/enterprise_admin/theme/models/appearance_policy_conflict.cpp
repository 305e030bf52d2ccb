/*
 * Carries a refused policy write as an exception with the server's message, its current revision
 * and, if sent, its stored policy. fromBody() tolerates missing or mistyped fields, so a malformed
 * conflict body still gives a usable exception.
 */
#include "modules/enterprise_admin/theme/models/appearance_policy_conflict.h"

namespace nuvra {

// Members initialise in declaration order, so what_ must be declared after detail_ and
// currentRevision_, which text() reads.
AppearancePolicyConflictException::AppearancePolicyConflictException(QString detail, qint64 currentRevision,
                                                                     std::optional<Json> policy)
    : detail_(std::move(detail)), currentRevision_(currentRevision), policy_(std::move(policy)), what_(text().toUtf8()) {}

AppearancePolicyConflictException AppearancePolicyConflictException::fromBody(const Json& body, AppearancePolicyScope scope) {
    const Json fields = body.is_object() ? body : Json::object();
    QString detail = scope == AppearancePolicyScope::organization
                         ? QStringLiteral("Concurrency conflict on organization appearance policy.")
                         : QStringLiteral("Concurrency conflict on facility appearance policy.");
    if (const Json* given = findMember(fields, "detail"); given != nullptr && !given->is_null()) {
        // A detail that is not a string, such as {"a":1}, is shown as its JSON text.
        detail = given->is_string() ? QString::fromStdString(given->get<std::string>()) : QString::fromStdString(given->dump());
    }
    // -1 means the revision is unknown; a string such as "7" is not converted and leaves it at -1.
    qint64 revision = -1;
    if (const Json* current = findMember(fields, "current_revision"); current != nullptr && current->is_number_integer()) {
        revision = current->get<qint64>();
    }
    std::optional<Json> policy;
    if (const Json* stored = findMember(fields, "policy"); stored != nullptr && stored->is_object()) policy = *stored;
    return AppearancePolicyConflictException(detail, revision, policy);
}

QString AppearancePolicyConflictException::text() const {
    // Detail "Stale" with revision 7 ends in "Stale (Server revision: 7)".
    return QStringLiteral("AppearancePolicyConflictException: ") + detail_ + QStringLiteral(" (Server revision: ") +
           QString::number(currentRevision_) + QLatin1Char(')');
}

}  // namespace nuvra
