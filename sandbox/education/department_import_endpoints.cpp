#include "sandbox/api_error.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/workbook_reader.h"
#include "sandbox/multipart_form.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox::education {

namespace {

constexpr int kSampleRows = 5;
// Room for the multipart framing around a workbook of the largest size.
constexpr qint64 kMaxImportBody = kMaxWorkbookUploadBytes + 64 * 1024;

// The uploaded workbook; its file name is never used as a path.
QList<WorkbookSheet> uploadedSheets(const SandboxRequest& request) {
    const MultipartForm form = parseMultipartForm(request.header("Content-Type"), request.body);
    const FormPart* file = form.file(QStringLiteral("file"));
    if (!file) throw ApiError::badRequest(QStringLiteral("INVALID_FILE"), QStringLiteral("No file was sent."));
    return readWorkbook(file->data);
}

bool blankRow(const QStringList& row) {
    for (const QString& cell : row) {
        if (!cell.isEmpty()) return false;
    }
    return true;
}

QList<QStringList> dataRows(const WorkbookSheet& sheet) {
    QList<QStringList> rows;
    for (qsizetype i = 1; i < sheet.rows.size(); ++i) {
        if (!blankRow(sheet.rows[i])) rows.append(sheet.rows[i]);
    }
    return rows;
}

Json previewOf(const WorkbookSheet& sheet) {
    const QStringList headers = sheet.rows.isEmpty() ? QStringList() : sheet.rows.first();
    const QList<QStringList> rows = dataRows(sheet);
    Json samples = Json::array();
    for (qsizetype i = 0; i < rows.size() && i < kSampleRows; ++i) {
        Json cells = Json::array();
        for (const QString& cell : rows[i]) cells.push_back(toStdString(cell));
        samples.push_back(cells);
    }
    Json names = Json::array();
    for (const QString& header : headers) names.push_back(toStdString(header));
    return Json{{"name", toStdString(sheet.name)}, {"row_count", rows.size()}, {"headers", names}, {"sample_rows", samples}};
}

// The column whose caption, Arabic or English, names the field.
int columnFor(const QStringList& headers, const QStringList& captions) {
    for (qsizetype i = 0; i < headers.size(); ++i) {
        const QString header = headers[i].trimmed().toLower().replace(u'_', u' ');
        for (const QString& caption : captions) {
            if (header == caption) return int(i);
        }
    }
    return -1;
}

struct ImportColumns {
    int number = -1;
    int name = -1;
    int email = -1;
};

ImportColumns importColumns(const QStringList& headers) {
    ImportColumns columns{
        columnFor(headers, {QStringLiteral("student number"), QStringLiteral("number"), QStringLiteral("university id"),
                            QStringLiteral("رقم الطالب"), QStringLiteral("الرقم الجامعي"), QStringLiteral("الرقم")}),
        columnFor(headers, {QStringLiteral("full name"), QStringLiteral("name"), QStringLiteral("student name"),
                            QStringLiteral("الاسم الكامل"), QStringLiteral("اسم الطالب"), QStringLiteral("الاسم")}),
        columnFor(headers, {QStringLiteral("email"), QStringLiteral("e-mail"), QStringLiteral("البريد الإلكتروني"),
                            QStringLiteral("البريد")}),
    };
    if (columns.number < 0 || columns.name < 0)
        throw ApiError::badRequest(QStringLiteral("MISSING_COLUMNS"),
                                   QStringLiteral("The sheet needs a student number and a full name column."));
    return columns;
}

QString cellAt(const QStringList& row, int column) { return column >= 0 && column < row.size() ? row[column] : QString(); }

}  // namespace

void registerDepartmentImportEndpoints(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();

    routes.addHandler(
        QStringLiteral("POST"), departmentFacilityPath("students/excel-preview/"), departmentFacilityRule(),
        [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            security::requireRight(server, caller, QString::fromLatin1(kDepartmentRight));
            Json sheets = Json::array();
            for (const WorkbookSheet& sheet : uploadedSheets(request)) sheets.push_back(previewOf(sheet));
            return HttpReply::envelope(Json{{"sheets", sheets}});
        },
        kMaxImportBody);

    routes.addHandler(
        QStringLiteral("POST"), departmentFacilityPath("groups/{group_id}/students/import/"), departmentFacilityRule(),
        [&server, &db](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            security::requireRight(server, caller, QString::fromLatin1(kDepartmentRight));
            const QString groupId = params.value(QStringLiteral("group_id"));
            QSqlQuery group = db.run("SELECT stage, study_type, group_code FROM edu_groups WHERE facility = ? AND id = ?",
                                     {caller.facility, groupId});
            if (!group.next()) throw ApiError::notFound();
            const QList<WorkbookSheet> sheets = uploadedSheets(request);
            const QString asked = parseMultipartForm(request.header("Content-Type"), request.body)
                                      .field(QStringLiteral("sheet_name"))
                                      .value_or(QString());
            const WorkbookSheet* chosen = nullptr;
            for (const WorkbookSheet& sheet : sheets) {
                if (asked.isEmpty() ? chosen == nullptr : sheet.name == asked) chosen = &sheet;
            }
            if (!chosen)
                throw ApiError::badRequest(QStringLiteral("SHEET_NOT_FOUND"), QStringLiteral("The workbook has no such sheet."));
            const ImportColumns columns = importColumns(chosen->rows.isEmpty() ? QStringList() : chosen->rows.first());
            qint64 created = 0;
            Json students = Json::array();
            for (const QStringList& row : dataRows(*chosen)) {
                const QString number = cellAt(row, columns.number);
                const QString name = cellAt(row, columns.name);
                if (number.isEmpty() || name.isEmpty()) continue;
                QSqlQuery known = db.run("SELECT id, user_id FROM edu_students WHERE facility = ? AND student_number = ?",
                                         {caller.facility, number});
                QString studentId;
                Json code = nullptr;
                if (known.next()) {
                    // Known students join the group; they are not made again.
                    studentId = known.value(0).toString();
                    db.run("UPDATE edu_students SET stage = ?, study_type = ?, group_code = ? WHERE id = ?",
                           {group.value(0), group.value(1), group.value(2), studentId});
                    if (known.value(1).isNull()) {
                        const QString fresh = newClaimCode();
                        db.run("UPDATE edu_students SET claim_code_hash = ? WHERE id = ?", {claimCodeHash(fresh), studentId});
                        code = toStdString(fresh);
                    }
                } else {
                    studentId = QUuid::createUuid().toString(QUuid::WithoutBraces);
                    const QString fresh = newClaimCode();
                    db.run(
                        "INSERT INTO edu_students (id, facility, student_number, full_name, stage, study_type, group_code, "
                        "claim_code_hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                        {studentId, caller.facility, number, name, group.value(0), group.value(1), group.value(2),
                         claimCodeHash(fresh)});
                    code = toStdString(fresh);
                    ++created;
                }
                db.run(
                    "INSERT OR IGNORE INTO edu_enrolments (section_id, student_id) "
                    "SELECT id, ? FROM edu_sections WHERE facility = ? AND academic_group_id = ?",
                    {studentId, caller.facility, groupId});
                students.push_back(
                    Json{{"student_number", toStdString(number)}, {"full_name", toStdString(name)}, {"claim_code", code}});
            }
            return HttpReply::envelope(
                Json{{"created_students", created}, {"enrolled_students", students.size()}, {"students", students}});
        },
        kMaxImportBody);
}

}  // namespace nuvra::sandbox::education
