#pragma once

#include "nuvra_documents/src/ribbon/ribbon_vocabulary.h"

#include <QColor>
#include <QIcon>
#include <QString>

namespace nuvra::documents {

// The Material Icons name each ribbon glyph asks for.
QString ribbonGlyphName(RibbonIcon icon);
// The name the bundled icon font draws for it: the asked name or its style's
// fallback in the font, else "error_outline".
QString ribbonGlyphFontName(RibbonIcon icon);
inline constexpr char kMissingRibbonGlyph[] = "error_outline";

// Drawn as it is in either direction: glyphs are never mirrored.
QIcon ribbonIcon(RibbonIcon icon, int size, const QColor& color);
// A named glyph outside the ribbon vocabulary (menu entries, the palette).
QIcon ribbonIconNamed(const QString& name, int size, const QColor& color);

}  // namespace nuvra::documents
