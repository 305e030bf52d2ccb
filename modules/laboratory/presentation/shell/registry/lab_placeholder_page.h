#pragma once

#include <QString>

class QWidget;

namespace nuvra::lab {

// The face of a page this build does not show yet: a layers icon, the page
// id in bold and a short note, on the surface colour.
QWidget* labPlaceholderPage(const QString& pageId, const QString& objectName);

// A literal text centred in place of a page whose record is missing.
QWidget* labRecordNotFoundPage(const QString& text);

}  // namespace nuvra::lab
