/*
 * Answers the read requests of the department pages from the education tables. Two routes work on
 * the whole organization, the list of accessible facilities and the summary, and check the
 * caller's rights department by department, leaving out those that don't qualify. The routes below
 * a facility go through one wrapper, which demands the department right before it runs the read
 * and puts the result in the reply envelope. The dashboard and the live sessions are built here,
 * while the wrapper passes the structure lists on to functions declared elsewhere.
 */
#include "sandbox/education/department_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/education/attendance_routes.h"
#include "sandbox/education/department_governance_endpoints.h"
#include "sandbox/education/department_structure_reads.h"
#include "sandbox/education/section_tallies.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/user_directory.h"

#include <QSqlQuery>

#include <map>

namespace nuvra::sandbox::education {

namespace {

QString facilityPath(const char* rest) { return departmentFacilityPath(rest); }
ScopeRule facilityRule() { return departmentFacilityRule(); }

// Returns the first column of the first row, or 0 when the query gives no row. Values go in
// through binds, in the order of the question marks.
qint64 count(SandboxDatabase& db, const char* sql, const QVariantList& binds) {
    QSqlQuery q = db.run(QString::fromLatin1(sql), binds);
    return q.next() ? q.value(0).toLongLong() : 0;
}

struct TermRow {
    QString id;
    QString code;
    QString name;
};

// The asked term of the facility, else its active one.
std::optional<TermRow> termOf(SandboxDatabase& db, const QString& facility, const QString& asked) {
    // The asked id is bound three times, because the query tests it for emptiness in both
    // branches. An id has to belong to this facility: one that is unknown or from another
    // department gives nullopt, not the active term. LIMIT 1 keeps the result to one row even if
    // several terms are active.
    QSqlQuery q = db.run(
        "SELECT id, code, name FROM edu_terms WHERE facility = ? AND ((? <> '' AND id = ?) OR (? = '' AND is_active = 1)) "
        "LIMIT 1",
        {facility, asked, asked, asked});
    if (!q.next()) return std::nullopt;
    return TermRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

// Students whose absence in some section of the term reaches its warning or
// critical share, each counted once at the highest level reached; the alerts
// tab lists the same rows.
std::pair<qint64, qint64> absenceLevels(SandboxDatabase& db, const QString& facility, const QString& termId) {
    std::map<QString, bool> critical;
    if (termId.isEmpty()) return {0, 0};
    for (const SectionAlert& alert : facilityAbsenceAlerts(db, facility, termId)) {
        // A new entry starts as false, so being in the map at all means at least a warning. A
        // student with a warning in one section and a critical share in another ends as true,
        // whichever alert comes first.
        bool& reached = critical[alert.tally.id];
        reached = reached || alert.level == u"CRITICAL";
    }
    std::pair<qint64, qint64> counts{0, 0};
    // Both branches are members of the pair, so the increment changes the chosen one. The order is
    // warning first, critical second, and the dashboard unpacks it that way.
    for (const auto& [student, isCritical] : critical) ++(isCritical ? counts.second : counts.first);
    return counts;
}

Json dashboard(SandboxDatabase& db, const QString& facility, const QString& askedTerm) {
    QSqlQuery d = db.run("SELECT name, short_code, organization_name FROM edu_departments WHERE facility = ?", {facility});
    if (!d.next()) throw ApiError::notFound(QStringLiteral("This facility has no department."));
    const std::optional<TermRow> term = termOf(db, facility, askedTerm);
    // Stays empty when no term was found; absenceLevels then answers zeros and the reply has a
    // null active_term. The dashboard is still sent, since students, groups and courses don't
    // depend on a term.
    const QString termId = term ? term->id : QString();
    // In SQLite a comparison yields 0 or 1, so its SUM counts the matching rows. SUM over no rows
    // is NULL, and COALESCE turns that into 0 for a department without students. A student whose
    // study type is neither of the two counts in the total only.
    QSqlQuery s = db.run(
        "SELECT COUNT(*), COALESCE(SUM(study_type = 'MORNING'), 0), COALESCE(SUM(study_type = 'EVENING'), 0), "
        "COALESCE(SUM(user_id IS NOT NULL), 0) FROM edu_students WHERE facility = ?",
        {facility});
    // An aggregate without GROUP BY gives exactly one row, even for an empty table.
    s.next();
    const auto [warning, critical] = absenceLevels(db, facility, termId);
    // The section, instructor and absence figures follow the chosen term; students, groups,
    // courses and open sessions cover the whole facility. COUNT(DISTINCT ...) skips NULL, so
    // untaught sections add no instructor: five taught sections shared by two people give 2.
    // Unlinked students are the total less the linked ones, so the two always add up.
    const Json kpis{
        {"total_students", s.value(0).toLongLong()},
        {"morning_students", s.value(1).toLongLong()},
        {"evening_students", s.value(2).toLongLong()},
        {"linked_students", s.value(3).toLongLong()},
        {"unlinked_students", s.value(0).toLongLong() - s.value(3).toLongLong()},
        {"total_groups", count(db, "SELECT COUNT(*) FROM edu_groups WHERE facility = ?", {facility})},
        {"total_courses", count(db, "SELECT COUNT(*) FROM edu_courses WHERE facility = ?", {facility})},
        {"total_sections", count(db, "SELECT COUNT(*) FROM edu_sections WHERE facility = ? AND term_id = ?", {facility, termId})},
        {"unassigned_sections",
         count(db, "SELECT COUNT(*) FROM edu_sections WHERE facility = ? AND term_id = ? AND instructor_user_id IS NULL",
               {facility, termId})},
        {"total_instructors",
         count(db, "SELECT COUNT(DISTINCT instructor_user_id) FROM edu_sections WHERE facility = ? AND term_id = ?",
               {facility, termId})},
        {"open_sessions", count(db,
                                "SELECT COUNT(*) FROM edu_sessions s JOIN edu_sections c ON c.id = s.section_id "
                                "WHERE c.facility = ? AND s.status = 'OPEN'",
                                {facility})},
        {"pending_reviews", openReviewCount(db, facility)},
        {"pending_rosters", pendingRosterCount(db, facility)},
        {"warning_students", warning},
        {"critical_students", critical},
    };
    // Despite its key, active_term holds the term that was asked for, even a past one, so the page
    // can name the term its figures belong to.
    Json activeTerm = nullptr;
    if (term)
        activeTerm = Json{{"id", toStdString(term->id)}, {"code", toStdString(term->code)}, {"name", toStdString(term->name)}};
    return Json{{"facility_id", toStdString(facility)},
                {"facility_code", toStdString(d.value(1).toString())},
                {"facility_name", toStdString(d.value(0).toString())},
                {"organization_name", toStdString(d.value(2).toString())},
                {"active_term", activeTerm},
                {"kpis", kpis}};
}

Json liveSessions(SandboxDatabase& db, UserDirectory& users, const QString& facility) {
    // The left join keeps a session whose course row is missing; an inner join would hide a
    // lecture that is running. Only PRESENT records count as present, so a record waiting for
    // review raises enrolled_count at most, never present_count.
    QSqlQuery q = db.run(
        "SELECT c.code, co.code, co.name, c.instructor_user_id, s.ends_at, "
        "(SELECT COUNT(*) FROM edu_enrolments e WHERE e.section_id = c.id), "
        "(SELECT COUNT(*) FROM edu_records r WHERE r.session_id = s.id AND r.status = 'PRESENT') "
        "FROM edu_sessions s JOIN edu_sections c ON c.id = s.section_id LEFT JOIN edu_courses co ON co.id = c.course_id "
        "WHERE c.facility = ? AND s.status = 'OPEN' ORDER BY s.opened_at",
        {facility});
    // Read once, so the remaining times in one reply are all measured from the same instant.
    const QDateTime now = db.now();
    Json sessions = Json::array();
    while (q.next()) {
        const std::optional<UserAccount> instructor = users.findById(q.value(3).toString());
        const QDateTime ends = QDateTime::fromString(q.value(4).toString(), Qt::ISODateWithMs);
        // A session can still be OPEN after its end time: 90 seconds past it, secsTo gives -90 and
        // the reply says 0. The explicit qint64 is needed because the literal 0 is an int. An
        // instructor who isn't found leaves the name empty.
        sessions.push_back(Json{{"section_label", toStdString(q.value(1).toString() + u' ' + q.value(0).toString())},
                                {"course_code", toStdString(q.value(1).toString())},
                                {"course_name", toStdString(q.value(2).toString())},
                                {"instructor_name", toStdString(instructor ? instructor->displayName : QString())},
                                {"remaining_seconds", std::max<qint64>(0, now.secsTo(ends))},
                                {"enrolled_count", q.value(5).toLongLong()},
                                {"present_count", q.value(6).toLongLong()}});
    }
    return Json{{"live_sessions", sessions}};
}

}  // namespace

// For "dashboard/" this gives the root followed by {facility_id}/dashboard/. The name in braces
// must equal the facilityPathParam of departmentFacilityRule.
QString departmentFacilityPath(const char* rest) {
    return QString::fromLatin1(kFacilitiesRoot) + QStringLiteral("{facility_id}/") + QString::fromLatin1(rest);
}

// The facility comes from the path, so a request may leave out the organization.
ScopeRule departmentFacilityRule() {
    ScopeRule rule = ScopeRule::facilityWide();
    rule.organization = ScopeRule::Need::Optional;
    rule.facilityPathParam = QStringLiteral("facility_id");
    return rule;
}

void registerDepartmentEndpoints(SandboxServer& server) {
    // The handlers keep references to these objects and run long after this function has returned,
    // so the server must outlive its routes.
    SandboxDatabase& db = server.database();
    UserDirectory& users = server.users();
    RouteTable& routes = server.routes();

    // The caller's departments in the organization, with what they may do in each.
    routes.addHandler(
        QStringLiteral("GET"), QString::fromLatin1(kFacilitiesRoot) + QStringLiteral("accessible/"),
        ScopeRule::organizationWide(), [&server, &db](const SandboxRequest&, const Caller& caller, const PathParams&) {
            QSqlQuery q = db.run(
                "SELECT facility, name, organization, organization_name FROM edu_departments "
                "WHERE organization = ? ORDER BY name, facility",
                {caller.organization});
            Json facilities = Json::array();
            while (q.next()) {
                const QString facility = q.value(0).toString();
                const auto holds = [&](const char* right) {
                    return security::holdsAtFacility(server, caller.user.id, caller.organization, facility,
                                                     QString::fromLatin1(right));
                };
                const bool manages = holds(kDepartmentRight);
                const bool teaches = holds("education.sessions.run");
                // A department where the caller may neither manage nor teach is left out, so a
                // caller without any gets an empty list, not an error.
                if (!manages && !teaches) continue;
                facilities.push_back(
                    Json{{"facility_id", toStdString(facility)},
                         {"facility_name", toStdString(q.value(1).toString())},
                         {"can_manage_department", manages},
                         {"can_teach", teaches},
                         {"open_sessions_count", count(db,
                                                       "SELECT COUNT(*) FROM edu_sessions s JOIN edu_sections c "
                                                       "ON c.id = s.section_id WHERE c.facility = ? AND s.status = 'OPEN'",
                                                       {facility})},
                         {"organization_id", toStdString(q.value(2).toString())},
                         {"organization_name", toStdString(q.value(3).toString())}});
            }
            return HttpReply::envelope(Json{{"facilities", facilities}});
        });

    // Wraps a read so that the right is checked first; when that check throws, the read never
    // runs. The read is copied into the handler, because this local wrapper is gone by the time a
    // request arrives. It is handed caller.facility, so a read needs no path parsing of its own.
    const auto managed = [&server](auto read) {
        return [&server, read](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            security::requireRight(server, caller, QString::fromLatin1(kDepartmentRight));
            return HttpReply::envelope(read(request, caller.facility));
        };
    };
    routes.addHandler(QStringLiteral("GET"), facilityPath("dashboard/"), facilityRule(),
                      managed([&db](const SandboxRequest& request, const QString& facility) {
                          // Without term_id an empty text is passed on, which selects the active
                          // term.
                          return dashboard(db, facility, request.queryValue(QStringLiteral("term_id")).value_or(QString()));
                      }));
    routes.addHandler(
        QStringLiteral("GET"), facilityPath("live-sessions/"), facilityRule(),
        managed([&db, &users](const SandboxRequest&, const QString& facility) { return liveSessions(db, users, facility); }));
    routes.addHandler(QStringLiteral("GET"), facilityPath("terms/"), facilityRule(),
                      managed([&db](const SandboxRequest&, const QString& facility) { return terms(db, facility); }));
    routes.addHandler(QStringLiteral("GET"), facilityPath("groups/"), facilityRule(),
                      managed([&db](const SandboxRequest&, const QString& facility) { return groups(db, facility); }));
    routes.addHandler(QStringLiteral("GET"), facilityPath("courses/"), facilityRule(),
                      managed([&db](const SandboxRequest&, const QString& facility) { return courses(db, facility); }));
    routes.addHandler(
        QStringLiteral("GET"), facilityPath("sections/"), facilityRule(),
        managed([&db, &users](const SandboxRequest&, const QString& facility) { return sections(db, users, facility); }));

    // One row per organization in which the caller manages a department, over those departments only.
    routes.addHandler(QStringLiteral("GET"), attendancePath("department/summary/"), ScopeRule::organizationWide(),
                      [&server, &db](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          QSqlQuery q = db.run("SELECT facility, organization_name FROM edu_departments WHERE organization = ?",
                                               {caller.organization});
                          QString organizationName;
                          qint64 reviews = 0;
                          qint64 infoRequested = 0;
                          qint64 rosters = 0;
                          qint64 sessions = 0;
                          // Tells a caller who manages nothing from one whose departments have
                          // nothing open: the first gets an empty list, the second a row of zeros.
                          bool managesAny = false;
                          while (q.next()) {
                              const QString facility = q.value(0).toString();
                              if (!security::holdsAtFacility(server, caller.user.id, caller.organization, facility,
                                                             QString::fromLatin1(kDepartmentRight)))
                                  continue;
                              managesAny = true;
                              // The query is limited to one organization, so the name from the
                              // last managed row serves for the single row of the reply.
                              organizationName = q.value(1).toString();
                              reviews += openReviewCount(db, facility);
                              infoRequested += infoRequestedCount(db, facility);
                              rosters += pendingRosterCount(db, facility);
                              sessions += count(db,
                                                "SELECT COUNT(*) FROM edu_sessions s JOIN edu_sections c ON c.id = s.section_id "
                                                "WHERE c.facility = ? AND s.status = 'OPEN'",
                                                {facility});
                          }
                          Json rows = Json::array();
                          if (managesAny) {
                              rows.push_back(Json{{"organization", toStdString(organizationName)},
                                                  {"open_reviews", reviews},
                                                  {"info_requested", infoRequested},
                                                  {"pending_rosters", rosters},
                                                  {"open_sessions", sessions}});
                          }
                          return HttpReply::envelope(rows);
                      });
}

}  // namespace nuvra::sandbox::education
