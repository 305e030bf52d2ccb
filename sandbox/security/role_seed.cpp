#include "sandbox/security/role_seed.h"

#include <QCryptographicHash>

namespace nuvra::sandbox::security {

const std::vector<RoleSeed>& roleSeeds() {
    static const std::vector<RoleSeed> seeds = {
        {QStringLiteral("PLATFORM_ADMIN"), QStringLiteral("Platform administrator"),
         QStringLiteral("Administers the platform across organizations."), true, {QStringLiteral("*")}, {}},
        {QStringLiteral("ORG_ADMIN"), QStringLiteral("Organization administrator"),
         QStringLiteral("Administers one organization."), true, {QStringLiteral("*")}, {}},
        {QStringLiteral("FACILITY_ADMIN"), QStringLiteral("Facility administrator"),
         QStringLiteral("Runs one facility and its laboratory."), false,
         {QStringLiteral("facility.manage"), QStringLiteral("lab.requests.view"), QStringLiteral("lab.requests.create"),
          QStringLiteral("lab.requests.approve"), QStringLiteral("lab.samples.view"), QStringLiteral("lab.results.view"),
          QStringLiteral("lab.results.approve"), QStringLiteral("tasks.assign")},
         {}},
        {QStringLiteral("LAB_TECHNICIAN"), QStringLiteral("Laboratory technician"),
         QStringLiteral("Receives samples and enters results."), false,
         {QStringLiteral("lab.requests.view"), QStringLiteral("lab.samples.view"), QStringLiteral("lab.results.view"),
          QStringLiteral("lab.results.enter")},
         {}},
        {QStringLiteral("DEPARTMENT_HEAD"), QStringLiteral("Department head"),
         QStringLiteral("Leads an education department."), false,
         {QStringLiteral("education.department.manage"), QStringLiteral("education.timetable.manage"),
          QStringLiteral("education.students.import")},
         {QStringLiteral("education.teacher")}},
        {QStringLiteral("TEACHER"), QStringLiteral("Teacher"), QStringLiteral("Runs sessions and rosters."), false,
         {QStringLiteral("education.sessions.run"), QStringLiteral("education.roster.view")},
         {}},
        {QStringLiteral("STUDENT"), QStringLiteral("Student"), QString(), false,
         {QStringLiteral("education.attendance.check_in")},
         {QStringLiteral("education.teacher")}},
        {QStringLiteral("SECURITY_AUDITOR"), QStringLiteral("Security auditor"),
         QStringLiteral("Reads roles, rules and the audit log."), false,
         {QStringLiteral("enterprise_admin.access"), QStringLiteral("security.view")},
         {}},
    };
    return seeds;
}

const RoleSeed* findRoleSeed(const QString& code) {
    for (const RoleSeed& seed : roleSeeds()) {
        if (seed.code == code) return &seed;
    }
    return nullptr;
}

QString roleSeedVersion() {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const RoleSeed& seed : roleSeeds()) {
        hash.addData(QStringList{seed.code, seed.name, seed.description, seed.isSystem ? QStringLiteral("1") : QString(),
                                 seed.permissions.join(u','), seed.deniedScreens.join(u',')}
                         .join(u'|')
                         .toUtf8());
        hash.addData("\n");
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

}  // namespace nuvra::sandbox::security
