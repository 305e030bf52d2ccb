#pragma once

#include <QString>
#include <QStringList>

namespace nuvra::theme {

// Registers the font files shipped in `folder` (the assets' "fonts" folder)
// with Qt, once per file; returns the families of the files registered by
// this call. Call at start, after the QGuiApplication exists.
QStringList registerBundledFonts(const QString& folder);

}  // namespace nuvra::theme
