/*
 * Turns two JSON answers, one session's roster and one section's history, into a header and typed
 * rows, and lets workbookBytes make the .xlsx bytes. Texts become text cells, while the counts and
 * the percentage stay doubles and so become number cells. Nothing is kept between calls.
 */
#include "sandbox/education/attendance_exports.h"

#include "sandbox/education/attendance_workbook.h"

#include <QHash>
#include <QStringList>

namespace nuvra::sandbox::education {

namespace {

// A null or a number gives an empty text, so a student without a recorded time gets an empty cell
// instead of a type error.
QString textOf(const Json& value) { return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString(); }

QString joinedTexts(const Json& list) {
    QStringList texts;
    for (const Json& item : list) texts << textOf(item);
    return texts.join(QStringLiteral(", "));
}

}  // namespace

QByteArray sessionExportBytes(const Json& roster) {
    QList<QList<WorkbookCell>> rows;
    for (const Json& s : roster["students"]) {
        rows.append({textOf(s["student_number"]), textOf(s["full_name"]), textOf(s["status"]), joinedTexts(s["methods"]),
                     textOf(s["recorded_at"])});
    }
    return workbookBytes(QStringLiteral("Session"),
                         {QStringLiteral("Student number"), QStringLiteral("Full name"), QStringLiteral("Status"),
                          QStringLiteral("Methods"), QStringLiteral("Recorded at")},
                         rows);
}

QByteArray sectionExportBytes(const Json& history) {
    QStringList header{QStringLiteral("Student number"), QStringLiteral("Full name")};
    // Filled in the same pass as the date headers, so column order and id order agree.
    QStringList sessionIds;
    for (const Json& session : history["sessions"]) {
        header << textOf(session["starts_at"]);
        sessionIds << textOf(session["id"]);
    }
    header << QStringLiteral("Present") << QStringLiteral("Excused") << QStringLiteral("Absent") << QStringLiteral("Absence %");
    QList<QList<WorkbookCell>> rows;
    for (const Json& s : history["students"]) {
        QList<WorkbookCell> row{textOf(s["student_number"]), textOf(s["full_name"])};
        QHash<QString, QString> statusBySession;
        // A second entry for the same session would replace the first.
        for (const Json& entry : s["entries"]) statusBySession.insert(textOf(entry["session_id"]), textOf(entry["status"]));
        // A session without an entry for this student still adds an empty cell; skipping it would
        // shift the counts under the wrong headers.
        for (const QString& id : sessionIds) row << statusBySession.value(id);
        row << s["present_count"].get<double>() << s["excused_count"].get<double>() << s["absent_count"].get<double>()
            << s["absence_pct"].get<double>();
        rows.append(row);
    }
    return workbookBytes(textOf(history["section"]["label"]), header, rows);
}

}  // namespace nuvra::sandbox::education
