#pragma once

#include <QString>

class QLabel;

namespace nuvra::facilities {

// A plain-text label of the portal studio, optionally bold and scaled.
QLabel* portalLabel(const QString& text, bool bold = false, double scale = 1.0);

}  // namespace nuvra::facilities
