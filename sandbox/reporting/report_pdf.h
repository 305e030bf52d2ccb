#pragma once

#include "sandbox/reporting/report_document.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <functional>

class QPainter;

namespace nuvra::sandbox::reporting {

// The report drawn on pages of `page` points, right to left for Arabic;
// `newPage` moves the painter to a fresh page.
void drawReport(QPainter& painter, const QSizeF& page, const ReportDocument& document, const std::function<void()>& newPage);

// A chart section drawn as in the PDF, cut to its own size, for the Word file.
QImage chartPicture(const ReportSection& section, bool rightToLeft);
// The same picture drawn onto `painter`, in points from its top left.
void drawChartPicture(QPainter& painter, const ReportSection& section, bool rightToLeft);

// The report on A4 pages through QPdfWriter at 72 dots per inch. Needs a
// QGuiApplication (the stand-in runs on the offscreen platform).
QByteArray reportPdf(const ReportDocument& document);

}  // namespace nuvra::sandbox::reporting
