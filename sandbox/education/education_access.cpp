/*
 * Decides whether a caller may act as a student or as the instructor of a section. Each check
 * reads the row from the database, tests its facility against the caller's memberships and only
 * then looks at the caller's role. The public section checks test the id's format first and share
 * one private check.
 */
#include "sandbox/education/education_access.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/user_directory.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace nuvra::sandbox::education {

void EducationAccess::checkIdFormat(const QString& id) {
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    if (!uuid.match(id).hasMatch()) throw ApiError::badRequest("VALIDATION_ERROR", QStringLiteral("Malformed id."));
}

// The organization must match in every case, while the tenant is compared only when the caller has
// one. One matching membership is enough.
bool EducationAccess::inCallerFacility(const Caller& caller, const QString& facility) const {
    for (const Membership& m : users_.memberships(caller.user.id)) {
        if (m.tenantId != caller.tenant && !caller.tenant.isEmpty()) continue;
        if (m.organizationId != caller.organization) continue;
        // An organization-wide membership reaches every facility of it.
        if (m.facilityId.isEmpty() || m.facilityId == facility) return true;
    }
    return false;
}

LinkedStudent EducationAccess::linkedStudent(const Caller& caller) const {
    QSqlQuery q = db_.run("SELECT id, facility, student_number FROM edu_students WHERE user_id = ?", {caller.user.id});
    // An account without a student and a student outside the caller's facilities get the same 403.
    if (!q.next() || !inCallerFacility(caller, q.value(1).toString())) {
        throw ApiError(403, QStringLiteral("NOT_A_STUDENT"), QStringLiteral("This account is not linked to a student."));
    }
    return LinkedStudent{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

QString EducationAccess::checkedSection(const Caller& caller, const QString& sectionId) const {
    QSqlQuery q = db_.run("SELECT facility, instructor_user_id FROM edu_sections WHERE id = ?", {sectionId});
    // Must stay ahead of the instructor test: a 403 here would reveal that a section exists in
    // another facility.
    if (!q.next() || !inCallerFacility(caller, q.value(0).toString())) throw ApiError::notFound();
    if (q.value(1).toString() != caller.user.id) {
        throw ApiError(403, QStringLiteral("NOT_SECTION_INSTRUCTOR"), QStringLiteral("You do not teach this section."));
    }
    return sectionId;
}

QString EducationAccess::instructedSection(const Caller& caller, const QString& sectionId) const {
    checkIdFormat(sectionId);
    return checkedSection(caller, sectionId);
}

QString EducationAccess::instructedSessionSection(const Caller& caller, const QString& sessionId) const {
    checkIdFormat(sessionId);
    QSqlQuery q = db_.run("SELECT section_id FROM edu_sessions WHERE id = ?", {sessionId});
    if (!q.next()) throw ApiError::notFound();
    // The section id comes from the session row, not from the request, so its format is not
    // checked.
    return checkedSection(caller, q.value(0).toString());
}

}  // namespace nuvra::sandbox::education
