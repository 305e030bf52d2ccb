#pragma once

#include "sandbox/reporting/report_document.h"

#include <QByteArray>

namespace nuvra::sandbox::reporting {

// The report as a Word document: headings, value lines and tables (a
// chart's points as a two-column table).
QByteArray reportDocx(const ReportDocument& document);

}  // namespace nuvra::sandbox::reporting
