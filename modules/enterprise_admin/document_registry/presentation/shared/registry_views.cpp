#include "modules/enterprise_admin/document_registry/presentation/shared/registry_views.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>

namespace nuvra {

QString registryTint(const QColor& color, int alpha) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alpha);
}

QLabel* makeRegistryChip(const QString& text, const QColor& tone, const QString& background, int radius, int pixelSize,
                         QWidget* parent) {
    auto* chip = design::makePlainLabel(text, parent);
    chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: %3px; padding: 2px 8px;"
                                       " font-size: %4px; font-weight: 700; }")
                            .arg(tone.name(), background)
                            .arg(radius)
                            .arg(pixelSize));
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    return chip;
}

QScrollArea* buildRegistryRows(const QString& objectName, int count, const std::function<QWidget*(QWidget*, int)>& rowAt,
                               bool shrinkWrap, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(objectName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Rows fit the width; only the height scrolls.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("registry_rows_panel"));
    panel->setStyleSheet(QStringLiteral("QFrame#registry_rows_panel { border: 1px solid %1; border-radius: 12px; }"
                                        " QFrame#registry_row_divider { background: %2; border: none; }")
                             .arg(theme.outlineVariant.name(), registryTint(theme.outlineVariant, registryAlpha(30))));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            auto* divider = new QFrame(panel);
            divider->setObjectName(QStringLiteral("registry_row_divider"));
            divider->setFixedHeight(1);
            column->addWidget(divider);
        }
        column->addWidget(rowAt(panel, i));
    }
    column->addStretch(1);
    scroll->setWidget(panel);
    if (shrinkWrap) {
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setMinimumHeight(panel->sizeHint().height());
    }
    return scroll;
}

}  // namespace nuvra
