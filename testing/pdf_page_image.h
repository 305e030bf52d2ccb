#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace nuvra::testing {

// A page of a PDF (the first unless told) as a person's viewer shows it, drawn
// by poppler's pdftoppm at `dotsPerInch`; a null image when the PDF has no such
// page or cannot be drawn.
QImage pdfPageImage(const QByteArray& pdf, int dotsPerInch = 150, int page = 1);

// The text of every page as poppler's pdftotext reads it (UTF-8); empty when
// the PDF cannot be read.
QString pdfText(const QByteArray& pdf);

// A word of a PDF's first page and where it lies, in points from the page's top left.
struct PdfWord {
    QString text;
    QRectF box;
};

// The first page's words as poppler's pdftotext -bbox places them; empty when the PDF cannot be read.
QList<PdfWord> pdfWords(const QByteArray& pdf);

}  // namespace nuvra::testing
