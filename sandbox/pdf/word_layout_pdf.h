#pragma once

#include "sandbox/word/word_layout.h"

#include <QByteArray>

namespace nuvra::sandbox::pdf {

// The Word document drawn on its own pages: page size, orientation and
// margins, paragraphs (right to left where they are Arabic), pictures,
// tables with their cell lines and shading, and the watermark behind every
// page. Needs a QGuiApplication (the stand-in runs on the offscreen platform).
QByteArray wordLayoutPdf(const word::WordLayout& layout);

}  // namespace nuvra::sandbox::pdf
