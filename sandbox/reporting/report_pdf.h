#pragma once

#include "sandbox/reporting/report_document.h"

#include <QByteArray>

namespace nuvra::sandbox::reporting {

// The report drawn on A4 pages with QPdfWriter, right to left for Arabic.
// Needs a QGuiApplication (the stand-in runs on the offscreen platform).
QByteArray reportPdf(const ReportDocument& document);

}  // namespace nuvra::sandbox::reporting
