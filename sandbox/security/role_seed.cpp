/*
 * Holds the table of roles every organization starts with, finds a role in it by code, and boils
 * the table down to a short version string. Lookup and version both read the one table that
 * roleSeeds builds, so an edit there reaches them without further work. The version covers the
 * text and the order of the table, which means that rewording a description or moving a permission
 * changes it just as adding a right does.
 */
#include "sandbox/security/role_seed.h"

#include <QCryptographicHash>

namespace nuvra::sandbox::security {

namespace {

// Every laboratory reader holds these.
QStringList labViewRights() {
    // Five roles build on this list: FACILITY_ADMIN, LAB_TECHNICIAN, LAB_REVIEWER, LAB_DIRECTOR
    // and LAB_VIEWER. A right added here reaches all of them at once, and LAB_VIEWER holds nothing
    // else. The order matters as well, because the seed test compares whole permission arrays, in
    // which these eight come first.
    return {QStringLiteral("laboratory.dashboard.view"),        QStringLiteral("laboratory.report.view"),
            QStringLiteral("laboratory.request.view"),          QStringLiteral("laboratory.sample.view"),
            QStringLiteral("laboratory.collection_visit.view"), QStringLiteral("laboratory.test.view"),
            QStringLiteral("laboratory.result.view"),           QStringLiteral("laboratory.test_definition.view")};
}

}  // namespace

// Returns the same table on each call. It is built on the first call and lives until the program
// ends, so references and pointers into it stay valid and callers must not free them.
const std::vector<RoleSeed>& roleSeeds() {
    // The values follow the field order of RoleSeed: code, name, description, system flag,
    // permissions, denied screens. The last two have the same type, so swapping them would still
    // compile. Denied screens hold back what the rights alone would open: the four LAB_ roles
    // share their viewing rights with FACILITY_ADMIN, but only they are denied
    // LAB_DYNAMIC_TEST_BUILDER. PLATFORM_ADMIN and ORG_ADMIN have the same flag and the same "*",
    // so only the code tells them apart where platform rights are decided.
    static const std::vector<RoleSeed> seeds = {
        {QStringLiteral("PLATFORM_ADMIN"),
         QStringLiteral("Platform administrator"),
         QStringLiteral("Administers the platform across organizations."),
         true,
         {QStringLiteral("*")},
         {}},
        {QStringLiteral("ORG_ADMIN"),
         QStringLiteral("Organization administrator"),
         QStringLiteral("Administers one organization."),
         true,
         {QStringLiteral("*")},
         {}},
        {QStringLiteral("FACILITY_ADMIN"),
         QStringLiteral("Facility administrator"),
         QStringLiteral("Runs one facility and its laboratory."),
         false,
         labViewRights() + QStringList{QStringLiteral("laboratory.request.create"),
                                       QStringLiteral("laboratory.request.update"),
                                       QStringLiteral("laboratory.request.cancel"),
                                       QStringLiteral("laboratory.sample.register"),
                                       QStringLiteral("laboratory.sample.receive"),
                                       QStringLiteral("laboratory.sample.accept"),
                                       QStringLiteral("laboratory.sample.reject"),
                                       QStringLiteral("laboratory.sample.retain"),
                                       QStringLiteral("laboratory.sample.consume"),
                                       QStringLiteral("laboratory.sample.dispose"),
                                       QStringLiteral("laboratory.sample.destructive_override"),
                                       QStringLiteral("laboratory.collection_visit.schedule"),
                                       QStringLiteral("laboratory.collection_visit.transition"),
                                       QStringLiteral("laboratory.test.execute"),
                                       QStringLiteral("laboratory.result.enter"),
                                       QStringLiteral("laboratory.result.verify"),
                                       QStringLiteral("laboratory.result.approve"),
                                       QStringLiteral("laboratory.result.report"),
                                       QStringLiteral("laboratory.test_definition.create"),
                                       QStringLiteral("laboratory.test_definition.update"),
                                       QStringLiteral("laboratory.test_definition.publish"),
                                       QStringLiteral("laboratory.test_definition.retire"),
                                       QStringLiteral("laboratory.report.template"),
                                       QStringLiteral("platform.semantic_query.publish"),
                                       QStringLiteral("assignments.task.create"),
                                       QStringLiteral("assignments.task.assign"),
                                       QStringLiteral("facility.manage")},
         {}},
        {QStringLiteral("LAB_TECHNICIAN"),
         QStringLiteral("Laboratory technician"),
         QStringLiteral("Receives samples and enters results."),
         false,
         labViewRights() + QStringList{QStringLiteral("laboratory.request.create"), QStringLiteral("laboratory.sample.register"),
                                       QStringLiteral("laboratory.sample.receive"), QStringLiteral("laboratory.sample.accept"),
                                       QStringLiteral("laboratory.sample.reject"), QStringLiteral("laboratory.test.execute"),
                                       QStringLiteral("laboratory.result.enter"),
                                       QStringLiteral("laboratory.collection_visit.transition"),
                                       QStringLiteral("assignments.task.create")},
         {QStringLiteral("LAB_DYNAMIC_TEST_BUILDER")}},
        {QStringLiteral("LAB_REVIEWER"),
         QStringLiteral("Laboratory reviewer"),
         QStringLiteral("Verifies entered results."),
         false,
         labViewRights() + QStringList{QStringLiteral("laboratory.result.verify")},
         {QStringLiteral("LAB_DYNAMIC_TEST_BUILDER")}},
        {QStringLiteral("LAB_DIRECTOR"),
         QStringLiteral("Laboratory director"),
         QStringLiteral("Approves results and issues reports."),
         false,
         // The template right opens the document studio, where the director approves and issues official reports.
         labViewRights() + QStringList{QStringLiteral("laboratory.result.approve"), QStringLiteral("laboratory.result.report"),
                                       QStringLiteral("laboratory.sample.destructive_override"),
                                       QStringLiteral("laboratory.report.template")},
         {QStringLiteral("LAB_DYNAMIC_TEST_BUILDER")}},
        {QStringLiteral("LAB_VIEWER"),
         QStringLiteral("Laboratory viewer"),
         QStringLiteral("Reads laboratory work."),
         false,
         labViewRights(),
         {QStringLiteral("LAB_DYNAMIC_TEST_BUILDER")}},
        {QStringLiteral("DEPARTMENT_HEAD"),
         QStringLiteral("Department head"),
         QStringLiteral("Leads an education department."),
         false,
         {QStringLiteral("education.department.manage"), QStringLiteral("education.timetable.manage"),
          QStringLiteral("education.students.import")},
         {QStringLiteral("education.teacher")}},
        {QStringLiteral("TEACHER"),
         QStringLiteral("Teacher"),
         QStringLiteral("Runs sessions and rosters."),
         false,
         {QStringLiteral("education.sessions.run"), QStringLiteral("education.roster.view")},
         {}},
        {QStringLiteral("STUDENT"),
         QStringLiteral("Student"),
         QString(),
         false,
         {QStringLiteral("education.attendance.check_in")},
         {QStringLiteral("education.teacher")}},
        {QStringLiteral("SECURITY_AUDITOR"),
         QStringLiteral("Security auditor"),
         QStringLiteral("Reads roles, rules and the audit log."),
         false,
         {QStringLiteral("enterprise_admin.access"), QStringLiteral("security.view")},
         {}},
    };
    return seeds;
}

// Walks the table from the top and compares codes exactly, case included, so "teacher" does not
// find TEACHER. The result points into the static table; an unknown or empty code gives nullptr,
// which the caller has to check for.
const RoleSeed* findRoleSeed(const QString& code) {
    for (const RoleSeed& seed : roleSeeds()) {
        if (seed.code == code) return &seed;
    }
    return nullptr;
}

// Hashes each role as one line of text, in table order. The same table gives the same string on
// every run and machine, since nothing but its content goes in.
QString roleSeedVersion() {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const RoleSeed& seed : roleSeeds()) {
        // All six fields of RoleSeed take part; a field added to the struct must be added here
        // too, or a change to it would leave the version as it was. TEACHER, for example, is
        // hashed as "TEACHER|Teacher|Runs sessions and
        // rosters.||education.sessions.run,education.roster.view|": the gap in the middle is the
        // system flag, empty for false, and the open end is its empty list of denied screens.
        hash.addData(QStringList{seed.code, seed.name, seed.description, seed.isSystem ? QStringLiteral("1") : QString(),
                                 seed.permissions.join(u','), seed.deniedScreens.join(u',')}
                         .join(u'|')
                         .toUtf8());
        // The line end marks where one role stops, so its last field cannot run into the code of
        // the next.
        hash.addData("\n");
    }
    // Keeps the first 16 hex digits, that is 8 of the 32 bytes of the SHA-256 hash.
    return QString::fromLatin1(hash.result().toHex().left(16));
}

}  // namespace nuvra::sandbox::security
