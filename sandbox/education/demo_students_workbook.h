#pragma once

#include <QByteArray>
#include <QString>

namespace nuvra::sandbox::education {

// A workbook to try the students' import with: an empty sheet, then new
// students under Arabic captions.
QByteArray demoStudentsWorkbook();
// Writes it as demo-students.xlsx into `folder`; the path, or empty text
// when it cannot be written.
QString writeDemoStudentsWorkbook(const QString& folder);

}  // namespace nuvra::sandbox::education
