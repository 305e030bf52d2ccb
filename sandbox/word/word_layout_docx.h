#pragma once

#include "sandbox/word/word_layout.h"

#include <QByteArray>

namespace nuvra::sandbox::word {

// The layout as a Word document readWordLayout reads back: its paragraphs
// with their heading styles, pictures, tables (header rows marked), page
// breaks, the header and footer with the watermark, and the page's size,
// orientation and margins. Header and footer pictures are left out.
QByteArray wordLayoutDocx(const WordLayout& layout);

}  // namespace nuvra::sandbox::word
