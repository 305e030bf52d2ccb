#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

namespace nuvra::sandbox::education {

inline constexpr char kXlsxContentType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

using WorkbookCell = std::variant<QString, double>;

// An .xlsx workbook of one sheet: a bold header row over rows of texts and
// numbers. Throws a 500 ApiError when the file cannot be written.
QByteArray workbookBytes(const QString& sheetName, const QStringList& header, const QList<QList<WorkbookCell>>& rows);

// One sheet of a workbook of several; an empty header leaves the sheet
// without a header row.
struct WorkbookSheetData {
    QString name;
    QStringList header;
    QList<QList<WorkbookCell>> rows;
};
QByteArray workbookBytes(const QList<WorkbookSheetData>& sheets);

}  // namespace nuvra::sandbox::education
