/*
 * Takes a department's student list from an uploaded workbook through two endpoints: a preview
 * that describes the sheets and an import that puts one sheet's students into a group. Both pass a
 * sheet through checkSheet, so a fault listed in the preview also stops the import. The import
 * tests the caller's right, the group and the receipt first, then reads the workbook, picks a
 * sheet and checks it; the student rows are written in one transaction after all that has passed.
 * The receipts are shared between requests, so the same upload can be answered again without a
 * second import.
 */
#include "sandbox/api_error.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/group_enrolment.h"
#include "sandbox/education/import_receipts.h"
#include "sandbox/education/workbook_reader.h"
#include "sandbox/latin_digits.h"
#include "sandbox/multipart_form.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QHash>
#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox::education {

namespace {

// Counts rows with content, so blank rows at the top of a sheet use up none of the five.
constexpr int kSampleRows = 5;
// Room for the multipart framing around a workbook of the largest size.
constexpr qint64 kMaxImportBody = kMaxWorkbookUploadBytes + 64 * 1024;

// The uploaded workbook's bytes; its file name is never used as a path.
const QByteArray& uploadedWorkbook(const MultipartForm& form) {
    // The returned reference points into the form, so the form must outlive every use of the
    // bytes.
    const FormPart* file = form.file(QStringLiteral("file"));
    if (!file) throw ApiError::badRequest(QStringLiteral("INVALID_FILE"), QStringLiteral("No file was sent."));
    return file->data;
}

// The content type is needed beside the body because it carries the boundary that separates the
// parts.
MultipartForm formOf(const SandboxRequest& request) { return parseMultipartForm(request.header("Content-Type"), request.body); }

// A row without cells counts as blank too, since the loop then finds nothing to object to.
bool blankRow(const QStringList& row) {
    for (const QString& cell : row) {
        if (!cell.trimmed().isEmpty()) return false;
    }
    return true;
}

// The column whose caption, Arabic or English, names the field.
int columnFor(const QStringList& headers, const QStringList& captions) {
    // The leftmost matching header wins, whatever the order of the captions. Captions must be
    // given in lower case with spaces, because the header is brought to that form first: "
    // Student_Number" becomes "student number". No match gives -1, which cellAt accepts.
    for (qsizetype i = 0; i < headers.size(); ++i) {
        const QString header = headers[i].trimmed().toLower().replace(u'_', u' ');
        for (const QString& caption : captions) {
            if (header == caption) return int(i);
        }
    }
    return -1;
}

// Rows may be shorter than the header row, and an optional column may be absent (-1). Both read as
// an empty cell, so callers need no bounds check of their own.
QString cellAt(const QStringList& row, int column) {
    return column >= 0 && column < row.size() ? row[column].trimmed() : QString();
}

// One data row of the sheet, numbered as the workbook numbers it (the headers are row 1).
struct SheetStudentRow {
    qint64 rowNumber = 0;
    QString number;
    QString name;
    QString email;
};

// The faulty rows an answer lists; the rest are only counted.
constexpr qint64 kListedProblems = 100;

// What the sheet holds for an import and what stops it, row by row.
struct SheetCheck {
    // Holds the API's field names, such as student_number, and not the captions the sheet might
    // have used.
    QStringList missingColumns;
    QList<SheetStudentRow> rows;
    // Stops growing at kListedProblems while problemCount goes on: with 130 faults the list holds
    // 100 and the count says 130.
    Json problems = Json::array();
    qint64 problemCount = 0;
    bool importable() const { return missingColumns.isEmpty() && problemCount == 0; }
    void add(Json problem) {
        if (++problemCount <= kListedProblems) problems.push_back(std::move(problem));
    }
};

SheetCheck checkSheet(const WorkbookSheet& sheet) {
    SheetCheck check;
    // A sheet without rows gets an empty header list, so both required columns come out as missing
    // and an import of it is refused.
    const QStringList headers = sheet.rows.isEmpty() ? QStringList() : sheet.rows.first();
    const int number =
        columnFor(headers, {QStringLiteral("student number"), QStringLiteral("number"), QStringLiteral("university id"),
                            QStringLiteral("رقم الطالب"), QStringLiteral("الرقم الجامعي"), QStringLiteral("الرقم")});
    const int name = columnFor(headers, {QStringLiteral("full name"), QStringLiteral("name"), QStringLiteral("student name"),
                                         QStringLiteral("الاسم الكامل"), QStringLiteral("اسم الطالب"), QStringLiteral("الاسم")});
    const int email = columnFor(headers, {QStringLiteral("email"), QStringLiteral("e-mail"), QStringLiteral("البريد الإلكتروني"),
                                          QStringLiteral("البريد")});
    // Number and name are required. The email column is optional and is not reported when absent.
    if (number < 0) check.missingColumns.append(QStringLiteral("student_number"));
    if (name < 0) check.missingColumns.append(QStringLiteral("full_name"));
    QHash<QString, qint64> firstRowOf;
    // Index 0 is the header row. The row number is the index plus one, so rows[1] is row 2, and
    // skipped blank rows still count towards it.
    for (qsizetype i = 1; i < sheet.rows.size(); ++i) {
        if (blankRow(sheet.rows[i])) continue;
        // The number is converted here, before anything compares it, so the duplicate test, the
        // database lookup and the stored value share one form.
        const SheetStudentRow row{i + 1, withLatinDigits(cellAt(sheet.rows[i], number)), cellAt(sheet.rows[i], name),
                                  cellAt(sheet.rows[i], email)};
        check.rows.append(row);
        // The row stays in the list, so the preview can still count it. Without a required column
        // each row would be reported for the same missing cell, so the row checks are left out.
        if (!check.missingColumns.isEmpty()) continue;
        const auto problem = [&](const char* code) {
            return Json{{"row", row.rowNumber}, {"code", code}, {"student_number", toStdString(row.number)}};
        };
        if (row.number.isEmpty()) check.add(problem("MISSING_STUDENT_NUMBER"));
        if (row.name.isEmpty()) check.add(problem("MISSING_FULL_NAME"));
        // A row can lack both number and name and then adds two problems. An empty number must not
        // reach the hash, or the second such row would also be called a duplicate.
        if (row.number.isEmpty()) continue;
        if (const auto first = firstRowOf.constFind(row.number); first != firstRowOf.cend()) {
            // The hash keeps the first row of a number, so later repeats all point back to it: the
            // same number in rows 2, 3 and 7 gives problems for 3 and 7, both with first_row 2.
            Json repeated = problem("DUPLICATE_STUDENT_NUMBER");
            repeated["first_row"] = *first;
            check.add(std::move(repeated));
        } else {
            firstRowOf.insert(row.number, row.rowNumber);
        }
    }
    return check;
}

Json columnsJson(const QStringList& columns) {
    Json names = Json::array();
    for (const QString& column : columns) names.push_back(toStdString(column));
    return names;
}

Json previewOf(const WorkbookSheet& sheet) {
    const SheetCheck check = checkSheet(sheet);
    Json samples = Json::array();
    // The samples are the raw cells in sheet order, neither trimmed nor matched to fields, so the
    // user sees what the sheet really holds.
    for (qsizetype i = 1, shown = 0; i < sheet.rows.size() && shown < kSampleRows; ++i) {
        if (blankRow(sheet.rows[i])) continue;
        Json cells = Json::array();
        for (const QString& cell : sheet.rows[i]) cells.push_back(toStdString(cell));
        samples.push_back(cells);
        ++shown;
    }
    Json names = Json::array();
    if (!sheet.rows.isEmpty()) {
        for (const QString& header : sheet.rows.first()) names.push_back(toStdString(header));
    }
    // An empty sheet has no header row to miss a column.
    const Json missing = sheet.rows.isEmpty() ? Json::array() : columnsJson(check.missingColumns);
    // The row count takes in faulty rows and leaves out blank ones. It can therefore differ from
    // both the sheet's length and the number of importable students.
    return Json{{"name", toStdString(sheet.name)},
                {"row_count", check.rows.size()},
                {"headers", names},
                {"sample_rows", samples},
                {"missing_columns", missing},
                {"problems", check.problems},
                {"problem_count", check.problemCount}};
}

// Must run before the first write, since throwing here is what keeps a faulty sheet from being
// imported in part. The two refusals do not overlap: checkSheet records no row problems once a
// column is missing.
void refuseUnimportable(const SheetCheck& check) {
    if (!check.missingColumns.isEmpty())
        throw ApiError::badRequest(QStringLiteral("MISSING_COLUMNS"),
                                   QStringLiteral("The sheet lacks the columns: %1.").arg(check.missingColumns.join(u", ")),
                                   Json{{"missing_columns", columnsJson(check.missingColumns)}});
    if (check.problemCount > 0)
        throw ApiError::badRequest(QStringLiteral("INVALID_ROWS"),
                                   QStringLiteral("Some rows repeat a student number or lack a number or a name; "
                                                  "nothing was imported."),
                                   Json{{"problems", check.problems}, {"problem_count", check.problemCount}});
}

// One student of the sheet: made with a first code, or, when known, moved
// into the group with the code already handed out kept working and the name
// on record (the sheet's name for a known number is not taken).
Json importStudent(SandboxDatabase& db, const QString& facility, const QString& groupId, const SheetStudentRow& row,
                   qint64& created) {
    // The lookup is by facility and number together, so the same number in another facility
    // belongs to a different student.
    QSqlQuery known = db.run(
        "SELECT id, user_id IS NOT NULL, claim_code_hash IS NOT NULL, full_name FROM edu_students WHERE facility = ? AND "
        "student_number = ?",
        {facility, row.number});
    QString studentId;
    QString name = row.name;
    Json code = nullptr;
    bool kept = false;
    if (known.next()) {
        studentId = known.value(0).toString();
        name = known.value(3).toString();
        const bool linked = known.value(1).toBool();
        // Three cases for a known student: linked to a user gives no code and kept false; unlinked
        // with a stored hash gives no code and kept true; unlinked without a hash gets a new code
        // below.
        kept = !linked && known.value(2).toBool();
        if (!linked && !kept) {
            const QString fresh = newClaimCode();
            // The student's row receives the hash, while the plain code goes into the answer. A
            // code already handed out can't be read back from the row, hence the kept flag.
            db.run("UPDATE edu_students SET claim_code_hash = ? WHERE id = ?", {claimCodeHash(fresh), studentId});
            code = toStdString(fresh);
        }
        moveStudentIntoGroup(db, facility, studentId, groupId);
    } else {
        // The id is chosen here and not by the database, because the insert, the move into the
        // group and the email row all need it.
        studentId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString fresh = newClaimCode();
        db.run("INSERT INTO edu_students (id, facility, student_number, full_name, claim_code_hash) VALUES (?, ?, ?, ?, ?)",
               {studentId, facility, row.number, row.name, claimCodeHash(fresh)});
        moveStudentIntoGroup(db, facility, studentId, groupId);
        code = toStdString(fresh);
        // Counts new students over the whole sheet through the caller's variable; known students
        // add nothing.
        ++created;
    }
    // An empty cell, or a sheet without an email column, leaves an address stored earlier as it
    // is.
    if (!row.email.isEmpty())
        db.run("INSERT OR REPLACE INTO edu_student_emails (student_id, email) VALUES (?, ?)", {studentId, row.email});
    return Json{{"student_number", toStdString(row.number)},
                {"full_name", toStdString(name)},
                {"claim_code", code},
                {"claim_code_kept", kept}};
}

}  // namespace

void registerDepartmentImportEndpoints(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();
    // Made once per registration and held by the import handler's copy of the pointer, so the
    // receipts last as long as that handler.
    auto receipts = std::make_shared<ImportReceipts>();

    routes.addHandler(
        QStringLiteral("POST"), departmentFacilityPath("students/excel-preview/"), departmentFacilityRule(),
        [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            // The right is tested before the form is parsed, so a caller without it is refused
            // whatever the upload contains.
            security::requireRight(server, caller, QString::fromLatin1(kDepartmentRight));
            Json sheets = Json::array();
            for (const WorkbookSheet& sheet : readWorkbook(uploadedWorkbook(formOf(request)))) sheets.push_back(previewOf(sheet));
            return HttpReply::envelope(Json{{"sheets", sheets}});
        },
        kMaxImportBody);

    routes.addHandler(
        QStringLiteral("POST"), departmentFacilityPath("groups/{group_id}/students/import/"), departmentFacilityRule(),
        [&server, &db, receipts](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            security::requireRight(server, caller, QString::fromLatin1(kDepartmentRight));
            const QString groupId = params.value(QStringLiteral("group_id"));
            // The group must belong to the caller's facility. A group of another facility gets the
            // same not-found answer as one that doesn't exist.
            QSqlQuery group = db.run("SELECT 1 FROM edu_groups WHERE facility = ? AND id = ?", {caller.facility, groupId});
            if (!group.next()) throw ApiError::notFound();
            const MultipartForm form = formOf(request);
            const QByteArray& workbook = uploadedWorkbook(form);
            const QString asked = form.field(QStringLiteral("sheet_name")).value_or(QString());
            // The key is built from the facility, the group, the sheet name as asked and the
            // file's bytes. Sending the same file for another group is thus a new import.
            const QByteArray receipt = ImportReceipts::keyOf(caller.facility, groupId, asked, workbook);
            if (std::optional<Json> repeated = receipts->repeat(db, caller.facility, receipt))
                return HttpReply::envelope(*repeated);
            const QList<WorkbookSheet> sheets = readWorkbook(workbook);
            // Points into the sheets list, which has to stay alive and unchanged until the rows
            // are imported.
            const WorkbookSheet* chosen = nullptr;
            for (const WorkbookSheet& sheet : sheets) {
                // Without a name the first sheet is taken, even if it is empty, because chosen is
                // null for the first pass alone. With a name, the match must be exact, including
                // case.
                if (asked.isEmpty() ? chosen == nullptr : sheet.name == asked) chosen = &sheet;
            }
            if (!chosen)
                throw ApiError::badRequest(QStringLiteral("SHEET_NOT_FOUND"), QStringLiteral("The workbook has no such sheet."));
            const SheetCheck check = checkSheet(*chosen);
            refuseUnimportable(check);
            qint64 created = 0;
            Json students = Json::array();
            // One transaction spans all the rows. The lambda fills created and students by
            // reference, and both are read once it has returned.
            db.transaction([&] {
                for (const SheetStudentRow& row : check.rows)
                    students.push_back(importStudent(db, caller.facility, groupId, row, created));
            });
            // Each student of the sheet once: the rows hold no number twice.
            const Json answer{{"created_students", created},
                              {"enrolled_students", students.size()},
                              {"students", students},
                              {"repeated", false}};
            // Kept after the transaction, so an import that throws leaves no receipt behind and
            // the same file can be sent again.
            receipts->keep(receipt, answer, db.now());
            return HttpReply::envelope(answer);
        },
        kMaxImportBody);
}

}  // namespace nuvra::sandbox::education
