/*
 * Runs the frame of a side navigation: its fill, its width and the swapping of its body, while
 * subclasses supply the content through `rebuild` and the state through `isExpanded`. A rebuild is
 * meant to call `replaceBody`, fill the widget it returns and then call `placeBody`. The width
 * moves separately through `animateWidth`, which reads the same target width as the body.
 */
#include "platform/workspace_frame/workspace_rail.h"

#include "platform/design_system/support/control_theme.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace nuvra {

void paintWorkspaceRail(QWidget& rail) {
    const design::ControlTheme theme = design::controlThemeFor(&rail);
    QPainter painter(&rail);
    painter.fillRect(rail.rect(), theme.sidebarBackground);
    // The end edge is the right one in left-to-right layouts, so a rail 240 wide draws at x = 239;
    // mirrored, it draws at x = 0.
    const int edge = rail.layoutDirection() == Qt::RightToLeft ? 0 : rail.width() - 1;
    painter.fillRect(QRect(edge, 0, 1, rail.height()), theme.sidebarDivider);
}

QWidget* workspaceRailDivider(const design::ControlTheme& theme, const QString& name) {
    auto* line = new QWidget;
    line->setObjectName(name);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, theme.sidebarDivider);
    line->setPalette(palette);
    return line;
}

WorkspaceRail::WorkspaceRail(int expandedWidth, int collapsedWidth, bool inDrawer, QWidget* parent)
    : QWidget(parent),
      expandedWidth_(expandedWidth),
      collapsedWidth_(collapsedWidth),
      inDrawer_(inDrawer),
      widthAnimation_(new QVariantAnimation(this)),
      layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    widthAnimation_->setEasingCurve(QEasingCurve::InOutCubic);
    // Fixing the width at each step, rather than resizing, makes the surrounding layout follow the
    // animation.
    connect(widthAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setFixedWidth(value.toInt()); });
    // `rebuild` is pure virtual and cannot run from this constructor, so the first build is left
    // to the subclass.
    connect(design::ControlThemeNotifier::instance(), &design::ControlThemeNotifier::changed, this, [this] { rebuild(); });
}

void WorkspaceRail::animateWidth() {
    const int target = targetWidth();
    // Width alone does not prove the rail is at rest: a collapse asked for just as an expansion
    // starts finds the width still at its target, yet the running animation has to be stopped.
    if (width() == target && widthAnimation_->state() != QAbstractAnimation::Running) return;
    widthAnimation_->stop();
    if (design::controlThemeFor(this).reduceAnimations) {
        setFixedWidth(target);
        return;
    }
    widthAnimation_->setDuration(200);
    // Starting from the present width lets a reversal halfway continue without a jump.
    widthAnimation_->setStartValue(width());
    widthAnimation_->setEndValue(target);
    widthAnimation_->start();
}

QWidget* WorkspaceRail::replaceBody() {
    if (body_) {
        layout_->removeWidget(body_);
        body_->hide();
        body_->deleteLater();
    }
    body_ = new QWidget(this);
    return body_;
}

// Needs a body from `replaceBody` first, since `body_` starts as null.
void WorkspaceRail::placeBody(Qt::Alignment alignment) {
    body_->setFixedWidth(targetWidth());
    layout_->addWidget(body_, 0, alignment);
}

void WorkspaceRail::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (!inDrawer_) hoverChanged(true);
}

void WorkspaceRail::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!inDrawer_) hoverChanged(false);
}

void WorkspaceRail::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) rebuild();
}

void WorkspaceRail::paintEvent(QPaintEvent*) { paintWorkspaceRail(*this); }

}  // namespace nuvra
