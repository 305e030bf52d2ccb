/*
 * Guards the uniqueness of organization codes by comparing the wanted code with each listed
 * organization, both brought to the same form first.
 */
#include "sandbox/enterprise/organization_code.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/latin_digits.h"

namespace nuvra::sandbox::enterprise {

void refuseTakenOrganizationCode(SandboxServer& server, const QString& code, const QString& ownId) {
    const QString wanted = withLatinDigits(code).trimmed();
    ListQuery query;
    query.collection = QLatin1String(organizationsCollection);
    query.limit = 100000;
    for (const ResourceRow& row : server.resources().list(query).rows) {
        // The record being saved may keep its own code.
        if (row.id == ownId) continue;
        // Stored codes are normalized as well, so " lab-7" and "LAB-7 " count as the same code.
        if (withLatinDigits(readString(row.document, "code")).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            throw ApiError(409, QStringLiteral("ORGANIZATION_CODE_TAKEN"),
                           QStringLiteral("An organization with the code %1 already exists.").arg(wanted));
        }
    }
}

}  // namespace nuvra::sandbox::enterprise
