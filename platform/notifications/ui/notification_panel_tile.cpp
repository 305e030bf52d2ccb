/*
 * Shows one notification as a clickable row. The constructor builds the widgets and fills their
 * texts once from the tile's own item, and restyle() then sets fonts and colours from the theme
 * and can run again at any time. Mouse and key handlers both end in openRequested, while hover and
 * focus only decide whether paintEvent() lays a tint under the row. restyle() prepares that tint
 * in hover_, so painting never has to look up the theme.
 */
#include "platform/notifications/ui/notification_panel_tile.h"

#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/notifications/ui/notification_unread_dot.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra {
namespace {

// Pads with a zero to at least two digits, so 7 gives "07" and 12 stays "12". A plain %1 ignores
// the locale, so the digits are the same in every interface language.
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

// Converts once and takes both date and time from that result, so a time that crosses midnight in
// the local zone also shows the local day. The year is not padded.
QString notificationShortDate(const QDateTime& when) {
    const QDateTime local = when.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return QString::number(date.year()) + QLatin1Char('-') + twoDigits(date.month()) + QLatin1Char('-') + twoDigits(date.day()) +
           QLatin1Char(' ') + twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute());
}

// The parameter is moved into item_ first, so the body must read item_ and not item.
NotificationPanelTile::NotificationPanelTile(NotificationItem item, QWidget* parent) : QWidget(parent), item_(std::move(item)) {
    setObjectName(QStringLiteral("notification_panel_tile_") + item_.uuid);
    setCursor(Qt::PointingHandCursor);
    // Strong focus takes both Tab and clicks; without it keyPressEvent() would get no keys.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(item_.title);
    auto* row = design::paddedRow(this, QMargins(16, 10, 16, 10), 12);
    dot_ = new NotificationUnreadDot;
    // Top alignment keeps the dot beside the title when the body makes the row taller.
    row->addWidget(dot_, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    title_ = new design::LineLimitedLabel;
    title_->setObjectName(QStringLiteral("notification_panel_tile_title"));
    title_->setMaxLines(1);
    title_->setText(item_.title);
    column->addWidget(title_);
    body_ = new design::LineLimitedLabel;
    body_->setObjectName(QStringLiteral("notification_panel_tile_body"));
    body_->setMaxLines(2);
    body_->setText(item_.body);
    body_->setVisible(!item_.body.isEmpty());
    column->addWidget(body_);
    time_ = design::makePlainLabel(notificationShortDate(item_.createdAt));
    time_->setObjectName(QStringLiteral("notification_panel_tile_time"));
    column->addWidget(time_);
    row->addLayout(column, 1);
    design::watchRestyle(this, [this] { restyle(); });
    // Runs last because restyle() touches the dot and all three labels.
    restyle();
}

void NotificationPanelTile::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool unread = !item_.isRead;
    // Read items keep the dot's room so titles line up.
    dot_->setColor(unread ? theme.primary : QColor(Qt::transparent));
    // The box is 8 wide and one title line high. It is measured without the unread weight, so
    // reading an item cannot change its height.
    dot_->setFixedSize(8, QFontMetrics(design::themeFont(theme, theme.type.titleSmall)).lineSpacing());
    title_->setFont(design::themeFont(theme, theme.type.titleSmall, unread ? 700 : 500));
    title_->setColor(theme.textPrimary);
    body_->setFont(design::themeFont(theme, theme.type.bodySmall));
    body_->setColor(theme.textSecondary);
    design::applyLabelStyle(time_, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    // A time in digits reads as left-to-right text; it still starts where the title does.
    time_->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
    // A faint 6% of the primary colour; the explicit update() is needed because Qt does not notice
    // a changed member.
    hover_ = design::withOpacity(theme.primary, 0.06);
    update();
}

// Hover and focus share one fill, so having both does not darken the row. QWidget already repaints
// on focus changes, which is why there are no focus handlers here.
void NotificationPanelTile::paintEvent(QPaintEvent*) {
    if (!hovered_ && !hasFocus()) return;
    QPainter painter(this);
    painter.fillRect(rect(), hover_);
}

void NotificationPanelTile::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    hovered_ = true;
    update();
}

void NotificationPanelTile::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hovered_ = false;
    update();
}

// Accepting the left press makes this tile the one that gets the release. Other buttons go to the
// base class, which leaves them for the parent.
void NotificationPanelTile::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = true;
    event->accept();
}

void NotificationPanelTile::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    // Cleared on every release, before any check, so an abandoned press cannot turn a later
    // release into a click.
    pressed_ = false;
    // Dragging off the tile before letting go cancels the click.
    if (event->button() != Qt::LeftButton || !wasPressed || !rect().contains(event->position().toPoint())) {
        return QWidget::mouseReleaseEvent(event);
    }
    event->accept();
    // Receivers get a reference to the tile's own copy; one that needs the item for longer should
    // copy it.
    emit openRequested(item_);
}

void NotificationPanelTile::keyPressEvent(QKeyEvent* event) {
    // Key_Return is the main key and Key_Enter the one on the keypad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        event->accept();
        emit openRequested(item_);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace nuvra
