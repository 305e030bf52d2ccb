#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvra::sandbox::education {

inline constexpr qint64 kMaxWorkbookUploadBytes = 10 * 1024 * 1024;
inline constexpr qint64 kMaxWorkbookEntryBytes = 50 * 1024 * 1024;

// One sheet as texts: each row its cells by column (empty where none).
struct WorkbookSheet {
    QString name;
    QList<QStringList> rows;
};

// The sheets of an .xlsx workbook in their order, with shared and inline
// strings and numbers. Throws ApiError 413 for an upload over 10 MiB or an
// entry declaring more than 50 MiB (both checked before inflating), and 400
// "INVALID_FILE" for anything that is no readable workbook.
QList<WorkbookSheet> readWorkbook(const QByteArray& bytes);

}  // namespace nuvra::sandbox::education
