/*
 * Draws the button that stands in for the filters and keeps its look tied to one number, the
 * active count. setActiveCount stores the count and restyle derives everything from it and the
 * current theme: icon colour, label weight, and the badge's text and visibility. paintEvent reads
 * the same count and theme again for the outline, so restyle ends with update() to keep the frame
 * in step with the child widgets.
 */
#include "platform/design_system/components/workbench/filter_trigger.h"

#include "platform/design_system/components/workbench/toolbar_layout.h"
#include "platform/design_system/components/workbench/toolbar_texts.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace nuvra::design {

FilterTrigger::FilterTrigger(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("workbench_filter_trigger"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    icon_ = new IconView(this);
    label_ = makePlainLabel(QString(), this);
    label_->setTextFormat(Qt::PlainText);
    badge_ = makePlainLabel(QString(), this);
    badge_->setObjectName(QStringLiteral("workbench_filter_badge"));
    badge_->setAlignment(Qt::AlignCenter);
    row->addWidget(icon_);
    row->addWidget(label_, 1);
    row->addWidget(badge_);
    watchRestyle(this, [this] { restyle(); });
    // Run once directly, so texts, sizes and colours are set before any count arrives; the count
    // is still 0 and the badge starts hidden.
    restyle();
}

void FilterTrigger::setActiveCount(int count) {
    count_ = count;
    restyle();
}

// Safe to repeat: it creates nothing and only sets properties on the children made in the
// constructor, whose layout must be the QHBoxLayout installed there.
void FilterTrigger::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const bool active = count_ >= 1;
    const QString text = toolbarText(QStringLiteral("filters"));
    setAccessibleName(text);
    auto* row = static_cast<QHBoxLayout*>(layout());
    const int pad = int(theme.density.contentPadding);
    row->setContentsMargins(pad, 0, pad, 0);
    row->setSpacing(int(theme.spacing.xs));
    setFixedHeight(int(theme.density.controlHeight));
    icon_->setIcon(QStringLiteral("tune_rounded"), 18, active ? theme.primary : theme.muted);
    // At text scales where the label is hidden, the accessible name set above still names the
    // button.
    const bool showLabel = filterTriggerShowsLabel(theme.textScale);
    label_->setVisible(showLabel);
    applyLabelStyle(label_, themeFont(theme, theme.type.labelLarge, active ? 700 : 500),
                    active ? theme.primary : theme.onSurface);
    label_->setText(text);
    label_->setToolTip(text);
    badge_->setVisible(active);
    badge_->setText(QString::number(count_));
    badge_->setToolTip(toolbarText(QStringLiteral("active_filters")));
    QFont badgeFont = themeFont(theme, theme.type.labelSmall, 700);
    setLogicalPixelSize(badgeFont, 10);
    badge_->setFont(badgeFont);
    badge_->setStyleSheet(QStringLiteral("QLabel{color:%1;background:%2;border-radius:10px;padding:2px 6px;}")
                              .arg(theme.onPrimary.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb)));
    update();
}

QSize FilterTrigger::sizeHint() const { return {layout()->sizeHint().width(), int(controlThemeFor(this).density.controlHeight)}; }

void FilterTrigger::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    const bool active = count_ >= 1;
    const double pen = active ? 1.5 : 1;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(active ? theme.primary : theme.border, pen));
    painter.setBrush(theme.surface);
    // A pen is centred on its path, so the box shrinks by half the pen on each side: 0.75 for the
    // active 1.5 outline, 0.5 otherwise. Without this the outer half would be clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), theme.radius.md, theme.radius.md);
}

}  // namespace nuvra::design
