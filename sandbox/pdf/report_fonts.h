#pragma once

#include <QStringList>

namespace nuvra::sandbox::pdf {

// The bundled Noto and Roboto families for generated reports, registered
// with the application's font database on first use (never a family that is
// neither installed nor bundled).
QStringList reportFontFamilies();

}  // namespace nuvra::sandbox::pdf
