/*
 * Builds a small fixed workbook in memory and writes it through QSaveFile, which puts the file
 * under its final name only on commit(), so a failed write leaves no partial file there.
 */
#include "sandbox/education/demo_students_workbook.h"

#include "sandbox/education/attendance_workbook.h"

#include <QDir>
#include <QSaveFile>

namespace nuvra::sandbox::education {

QByteArray demoStudentsWorkbook() {
    const char* const names[] = {"ليلى حسن", "يوسف كريم", "نور الهدى سالم", "عمر فاضل", "زينب علي"};
    QList<QList<WorkbookCell>> rows;
    // The bound must match the length of `names`. Numbers run from DEMO-101 to DEMO-105, and each
    // address carries the same number as its student.
    for (int i = 0; i < 5; ++i) {
        rows.append({QStringLiteral("DEMO-%1").arg(101 + i), QString::fromUtf8(names[i]),
                     QStringLiteral("demo.student%1@demo.nuvra.local").arg(101 + i)});
    }
    return workbookBytes(
        {WorkbookSheetData{QStringLiteral("ملاحظات"), {}, {}},
         WorkbookSheetData{QStringLiteral("الطلاب"),
                           {QStringLiteral("رقم الطالب"), QStringLiteral("الاسم الكامل"), QStringLiteral("البريد الإلكتروني")},
                           rows}});
}

QString writeDemoStudentsWorkbook(const QString& folder) {
    QDir().mkpath(folder);
    const QByteArray bytes = demoStudentsWorkbook();
    QSaveFile file(QDir(folder).filePath(QStringLiteral("demo-students.xlsx")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) return {};
    return file.fileName();
}

}  // namespace nuvra::sandbox::education
