/*
 * Builds a studio label on the design system's plain one and adjusts its font, leaving the point
 * size alone when scale is exactly 1.0.
 */
#include "modules/facilities/presentation/views/portal_label.h"
#include "platform/design_system/support/label_style.h"

#include <QLabel>

namespace nuvra::facilities {

QLabel* portalLabel(const QString& text, bool bold, double scale) {
    auto* label = design::makePlainLabel(text);
    QFont font = label->font();
    font.setBold(bold);
    if (scale != 1.0) font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

}  // namespace nuvra::facilities
