/*
 * Builds the small style sheet pieces of the registry's views: a color with its alpha as text, and
 * a chip label that can take such text as its background.
 */
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_views.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"

#include <QLabel>

namespace nuvra {

QString registryTint(const QColor& color, int alpha) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alpha);
}

QLabel* makeRegistryChip(const QString& text, const QColor& tone, const QString& background, int radius, int pixelSize,
                         QWidget* parent) {
    auto* chip = design::makePlainLabel(text, parent);
    // The two-string arg() fills %1 and %2 together; each later arg() takes the lowest marker
    // left, so radius must come before pixelSize.
    chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: %3px; padding: 2px 8px;"
                                       " font-size: %4px; font-weight: 700; }")
                            .arg(tone.name(), background)
                            .arg(radius)
                            .arg(pixelSize));
    // Maximum keeps a layout from stretching the chip beyond its size hint.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    return chip;
}

}  // namespace nuvra
