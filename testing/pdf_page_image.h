#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace nuvra::testing {

// The first page of a PDF as a person's viewer shows it, drawn by poppler's
// pdftoppm at `dotsPerInch`; a null image when the PDF cannot be drawn.
QImage pdfPageImage(const QByteArray& pdf, int dotsPerInch = 150);

// The text of every page as poppler's pdftotext reads it (UTF-8); empty when
// the PDF cannot be read.
QString pdfText(const QByteArray& pdf);

}  // namespace nuvra::testing
