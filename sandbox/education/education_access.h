#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

// The caller's student record.
struct LinkedStudent {
    QString id;
    QString facility;
    QString studentNumber;
};

// The checks every education endpoint starts with. Ids are format-checked
// before any lookup, and looked up only in the caller's facilities, so an id
// of another department is simply not found (404).
class EducationAccess {
public:
    EducationAccess(SandboxDatabase& db, UserDirectory& users) : db_(db), users_(users) {}

    // 403 "NOT_A_STUDENT" unless the caller's account is linked to a student.
    LinkedStudent linkedStudent(const Caller& caller) const;
    // The section, which the caller must teach: 400 for a malformed id,
    // 404 outside the caller's facilities, 403 "NOT_SECTION_INSTRUCTOR".
    QString instructedSection(const Caller& caller, const QString& sectionId) const;
    // The same for the section of a session; gives the section id.
    QString instructedSessionSection(const Caller& caller, const QString& sessionId) const;

    // 400 "VALIDATION_ERROR" unless `id` is a UUID in its usual text form.
    static void checkIdFormat(const QString& id);

private:
    bool inCallerFacility(const Caller& caller, const QString& facility) const;
    QString checkedSection(const Caller& caller, const QString& sectionId) const;

    SandboxDatabase& db_;
    UserDirectory& users_;
};

}  // namespace nuvra::sandbox::education
