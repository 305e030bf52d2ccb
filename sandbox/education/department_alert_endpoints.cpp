/*
 * Serves a department's absence alerts at two GET paths, one as JSON and one as a workbook. Both
 * handlers read the filter from the query and build their rows with facilityAlerts(), so for the
 * same query and data the export holds what the list shows. The shared `add` helper checks the
 * department right before a handler runs and hands it the caller's facility, which is the one the
 * alerts are looked up for.
 */
#include "sandbox/api_error.h"
#include "sandbox/education/attendance_routes.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/department_governance_endpoints.h"
#include "sandbox/education/department_request_fields.h"
#include "sandbox/education/section_tallies.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QSqlQuery>

#include <cmath>

namespace nuvra::sandbox::education {

namespace {

struct AlertFilter {
    QString termId;
    // Unset keeps students of every stage, including those without one.
    std::optional<qint64> stage;
    QString studyType;
};

AlertFilter alertFilterOf(const SandboxRequest& request) {
    AlertFilter filter;
    // A missing term_id and a blank one both become empty text.
    filter.termId = request.queryValue(QStringLiteral("term_id")).value_or(QString()).trimmed();
    filter.stage = queryStage(request);
    filter.studyType = queryStudyType(request);
    return filter;
}

// The shared alert rows, narrowed by the student's stage and study type.
Json facilityAlerts(SandboxDatabase& db, const QString& facility, const AlertFilter& filter) {
    // Starts as an array, so a department without alerts gets [] and not null.
    Json alerts = Json::array();
    for (const SectionAlert& alert : facilityAbsenceAlerts(db, facility, filter.termId)) {
        const StudentTally& tally = alert.tally;
        QSqlQuery student = db.run("SELECT stage, study_type FROM edu_students WHERE id = ?", {tally.id});
        // An alert whose student has no row in edu_students is left out.
        if (!student.next()) continue;
        // An empty or NULL study type counts as MORNING, both for the filter and in the output, so
        // filtering by MORNING also finds these students.
        const QString study = student.value(1).toString().isEmpty() ? QStringLiteral("MORNING") : student.value(1).toString();
        // The null test is needed because toLongLong() turns NULL into 0. With stage 2 asked for,
        // a student in stage 3 and one without a stage are both dropped.
        if (filter.stage && (student.value(0).isNull() || student.value(0).toLongLong() != *filter.stage)) continue;
        if (!filter.studyType.isEmpty() && study != filter.studyType) continue;
        // The percentage is rounded to two decimals: 33.3333 becomes 3333.33, rounds to 3333 and
        // is sent as 33.33.
        alerts.push_back(Json{{"student_number", toStdString(tally.number)},
                              {"full_name", toStdString(tally.name)},
                              {"stage", student.value(0).isNull() ? Json(nullptr) : Json(student.value(0).toLongLong())},
                              {"study_type", toStdString(study)},
                              {"section_code", toStdString(alert.sectionCode)},
                              {"course_code", toStdString(alert.courseCode)},
                              {"course_name", toStdString(alert.courseName)},
                              {"absent_sessions", tally.absent()},
                              {"total_sessions", tally.total},
                              {"absence_pct", std::round(tally.absencePct() * 100.0) / 100.0},
                              {"alert_level", toStdString(alert.level)}});
    }
    return alerts;
}

// Turns the rows of facilityAlerts() into one sheet. `a` is const, so indexing cannot add a
// missing key: each key read here must be one that facilityAlerts() writes.
QByteArray alertsWorkbook(const Json& alerts) {
    QList<QList<WorkbookCell>> rows;
    for (const Json& a : alerts) {
        const auto text = [&](const char* key) { return QString::fromStdString(a[key].get<std::string>()); };
        // Cells are matched to the captions below by position only, so both lists must change
        // together. Counts and the percentage go in as numbers, not text; an unknown stage becomes
        // an empty text cell.
        rows.append({text("student_number"), text("full_name"),
                     a["stage"].is_null() ? WorkbookCell(QString()) : WorkbookCell(a["stage"].get<double>()), text("study_type"),
                     text("course_code"), text("course_name"), text("section_code"), a["absent_sessions"].get<double>(),
                     a["total_sessions"].get<double>(), a["absence_pct"].get<double>(), text("alert_level")});
    }
    return workbookBytes(
        QStringLiteral("Alerts"),
        {QStringLiteral("Student number"), QStringLiteral("Full name"), QStringLiteral("Stage"), QStringLiteral("Study type"),
         QStringLiteral("Course code"), QStringLiteral("Course"), QStringLiteral("Section"), QStringLiteral("Absent"),
         QStringLiteral("Sessions"), QStringLiteral("Absence %"), QStringLiteral("Level")},
        rows);
}

}  // namespace

void registerDepartmentAlertEndpoints(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();
    security::installRightCheck(server);
    // `handle` is captured by value because the route keeps using it after this function has
    // returned.
    const auto add = [&server, &routes](const char* path, auto handle) {
        routes.addHandler(QStringLiteral("GET"), departmentFacilityPath(path), departmentFacilityRule(),
                          [&server, handle](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                              // The result is not looked at, so a caller without the right is
                              // stopped only by an exception thrown here, before any alert is
                              // read.
                              security::requireRight(server, caller, QString::fromLatin1(kDepartmentRight));
                              // The facility comes from the caller and the path parameters are
                              // ignored, so the request's path does not choose whose alerts are
                              // read.
                              return handle(request, caller.facility);
                          });
    };
    add("alerts/export/", [&db](const SandboxRequest& request, const QString& facility) {
        return HttpReply::bytes(alertsWorkbook(facilityAlerts(db, facility, alertFilterOf(request))), kXlsxContentType);
    });
    add("alerts/", [&db](const SandboxRequest& request, const QString& facility) {
        return HttpReply::envelope(Json{{"alerts", facilityAlerts(db, facility, alertFilterOf(request))}});
    });
}

}  // namespace nuvra::sandbox::education
