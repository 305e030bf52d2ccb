/*
 * Builds a row of icon, wrapped message and retry button, and paints a rounded error-coloured
 * panel behind it. The constructor makes the children and hands the retry callback to the button;
 * paintEvent() draws only the background, which Qt paints before the children.
 */
#include "modules/facilities/presentation/views/portal_section_load_error.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace nuvra::facilities {

PortalSectionLoadError::PortalSectionLoadError(const QString& message, std::function<void()> retry, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("portalSectionLoadError"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Icon and message share this colour; a theme without a colour for content on the error
    // container falls back to its plain error colour.
    const QColor ink = theme.onErrorContainer.value_or(theme.error);
    auto* row = design::paddedRow(this, QMargins(16, 12, 16, 12));
    auto* icon = new design::IconView;
    icon->setIcon(QStringLiteral("cloud_off"), 22, ink);
    row->addWidget(icon);
    auto* text = design::plainText(new QLabel(message), design::TextWrap::words);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, ink);
    text->setPalette(palette);
    // Stretch 1 gives the message the spare width, which leaves the button at the end of the row.
    row->addWidget(text, 1);
    design::NuvraButtonParams button;
    button.label = QStringLiteral("إعادة المحاولة");
    button.icon = QStringLiteral("refresh");
    button.variant = design::NuvraButtonVariant::text;
    button.onPressed = std::move(retry);
    auto* retryButton = new design::NuvraButton(button);
    retryButton->setObjectName(QStringLiteral("portalSectionRetry"));
    row->addWidget(retryButton);
}

void PortalSectionLoadError::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this the default pen would draw an outline around the panel.
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.errorContainer.value_or(theme.error.lighter(180)));
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}

}  // namespace nuvra::facilities
