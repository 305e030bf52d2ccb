#pragma once

#include "sandbox/reporting/report_document.h"

#include <QByteArray>

namespace nuvra::sandbox::reporting {

// The report as a Word document: headings, value lines, tables and each
// chart as the picture the PDF draws of it.
QByteArray reportDocx(const ReportDocument& document);

}  // namespace nuvra::sandbox::reporting
