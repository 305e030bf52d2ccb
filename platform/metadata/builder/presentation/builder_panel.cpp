#include "platform/metadata/builder/presentation/builder_panel.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"
#include "platform/metadata/builder/workspace/field_builder_layout.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>

namespace nuvra::metadata::builder {

QWidget* panelCard(QWidget* content, const QString& objectName, QWidget* parent) {
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(content, params, parent);
    card->setObjectName(objectName);
    card->setFixedHeight(kPanelHeight);
    return card;
}

QWidget* panelScroll(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    // The card's surface shows through.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

QLabel* panelHeading(const QString& text, int pixelSize, QWidget* parent) {
    QLabel* label = design::makePlainLabel(text, parent);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    design::applyLabelStyle(label, design::themeFont(theme, {pixelSize, 600}), theme.onSurface);
    return label;
}

}  // namespace nuvra::metadata::builder
