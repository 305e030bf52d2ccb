/*
 * Shows the unread count on a bell, announces a rise in a toast and opens the quick panel. Counts
 * reach setUnreadCount by two ways, the polling begun by the first show and the refresh made after
 * the panel closes, so both update the badge and both can announce. The coroutines announceNew and
 * runOpen are static and hold the bell through a QPointer, because the widget may be destroyed
 * while they wait. The badge is placed by hand over the button, so its text has to be set before
 * its position is worked out.
 */
#include "platform/notifications/ui/notification_bell_button.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/notifications/ui/notification_panel_overlay.h"
#include "platform/notifications/ui/notification_realtime_service.h"
#include "platform/notifications/ui/notification_ui_text.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace nuvra {
namespace {

constexpr int kBadgeSide = 18;

// The unread pill over the icon's top end corner.
class BellBadge : public QWidget {
public:
    explicit BellBadge(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("notification_bell_badge"));
        // Lets clicks on the badge reach the icon button beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        design::watchRestyle(this, [this] { restyle(); });
        restyle();
    }

    void setText(const QString& text) {
        text_ = text;
        // The class is local to this file, so the accessible name is also how outside code, which
        // sees a plain QWidget, can read the text.
        setAccessibleName(text);
        // No layout manages the badge, and placeBadge reads its width right after this call.
        resize(sizeHint());
        update();
    }
    QString text() const { return text_; }
    QColor fill() const { return fill_; }

    QSize sizeHint() const override {
        // Adds 10 pixels of padding, with the height as the least width: text 6 wide gives 16,
        // raised to 18 and so a circle, while text 20 wide gives a pill of 30.
        const int width = QFontMetrics(font()).horizontalAdvance(text_) + 10;
        return {std::max(kBadgeSide, width), kBadgeSide};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        painter.fillPath(pill, fill_);
        painter.setPen(ink_);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    void restyle() {
        const design::ControlTheme theme = design::controlThemeFor(this);
        fill_ = theme.error;
        ink_ = theme.onError;
        setFont(design::themeFont(theme, theme.type.labelSmall, 700));
        // Has to follow setFont, since the width is measured with the new font.
        resize(sizeHint());
        update();
    }

    QString text_;
    QColor fill_, ink_;
};

}  // namespace

NotificationBellButton::NotificationBellButton(NotificationBellButtonParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("notification_bell"));
    button_ = new design::NuvraIconButton({}, this);
    button_->setObjectName(QStringLiteral("notification_bell_button"));
    badge_ = new BellBadge(this);
    badge_->hide();
    setFixedSize(button_->sizeHint());
    design::watchRestyle(this, [this] { retranslate(); });
    retranslate();
}

NotificationBellButton::~NotificationBellButton() {
    // The poller's callback captures a plain this, so polling is stopped while the bell's members
    // still exist. The pointer is null if the bell was never shown.
    if (realtime_) realtime_->stop();
}

QString NotificationBellButton::badgeText(int count) {
    // A negative count reads like zero, while 99 gives "99" and 100 gives "99+".
    if (count <= 0) return {};
    if (count > 99) return QStringLiteral("99+");
    return QString::number(count);
}

void NotificationBellButton::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later shows stop here, so hiding and showing the bell again does not start a second poller.
    if (realtime_) return;
    center_ = params_.center ? params_.center : std::make_shared<NotificationCenterService>();
    realtime_ = new NotificationRealtimeService(center_, params_.pollInterval, params_.clock, this);
    realtime_->start([this](int count) { setUnreadCount(count); });
}

void NotificationBellButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
    // The badge sits on the end side, which changes sides with the direction.
    if (event->type() == QEvent::LayoutDirectionChange) placeBadge();
}

void NotificationBellButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    button_->setGeometry(rect());
    placeBadge();
}

// The texts in the current language and the icon in the current theme.
void NotificationBellButton::retranslate() {
    // Starts from the button's present parameters, so those not set below keep their values.
    design::NuvraIconButtonParams look = button_->iconParams();
    look.icon = QStringLiteral("notifications_none");
    // The bars it stands in are drawn in the sidebar's colours.
    look.color = design::controlThemeFor(this).sidebarForeground;
    look.tooltip = notificationText(u"open");
    look.onPressed = [this] { open(); };
    button_->setIconParams(std::move(look));
    button_->setAccessibleName(notificationText(u"open"));
}

void NotificationBellButton::placeBadge() {
    auto* badge = static_cast<BellBadge*>(badge_);
    badge->setText(badgeText(displayed_));
    badge->setVisible(displayed_ > 0);
    // Over the top end corner of the centred icon, inside the bell's box.
    const int start = std::min(width() / 2 + 1, width() - badge->width());
    // In a bell 40 wide with a badge of 18, start is min(21, 22) = 21, and right to left mirrors
    // it to 40 - 21 - 18 = 1. A badge of 30 is held back to start 10, so it does not run over the
    // edge.
    const int x = isRightToLeft() ? width() - start - badge->width() : start;
    badge->move(x, 4);
    badge->raise();
}

void NotificationBellButton::setUnreadCount(int count) {
    const std::optional<int> previous = lastReported_;
    lastReported_ = count;
    displayed_ = count;
    placeBadge();
    // The first count has nothing to compare with and stays silent. Later ones are compared with
    // the last report, not the highest: after 4 and 2, a 3 announces again.
    if (previous && *previous < count) fireAndForget(announceNew(this, center_), QStringLiteral("new notification"));
}

QCoro::Task<> NotificationBellButton::announceNew(QPointer<NotificationBellButton> self,
                                                  std::shared_ptr<NotificationCenterService> center) {
    QString message = notificationText(u"newNotification");
    try {
        NotificationPageQuery newest;
        newest.pageSize = 1;
        newest.unreadOnly = true;
        auto loading = center->loadPage(newest);
        const NotificationPageModel page = co_await std::move(loading);
        if (!page.items.empty()) {
            const NotificationItem& item = page.items.front();
            message = item.body.isEmpty() ? item.title : item.title + QStringLiteral(": ") + item.body;
        }
    } catch (...) {
        // The plain announcement still tells the person something arrived.
    }
    // The bell may be gone after the wait. Checking before the action button is made means an
    // early return leaves no parentless widget behind.
    if (!self) co_return;
    auto* action = new design::NuvraButton;
    action->setObjectName(QStringLiteral("notification_toast_open"));
    design::NuvraButtonParams open;
    open.label = notificationText(u"open");
    open.variant = design::NuvraButtonVariant::text;
    open.isCompact = true;
    // The press comes later still, so the bell is checked once more.
    open.onPressed = [self] {
        if (!self) return;
        design::NuvraSnackBar::hide(self);
        self->open();
    };
    action->setParams(std::move(open));
    design::NuvraSnackBarOptions options;
    options.action = action;
    options.duration = kToastDuration;
    options.maxLines = kToastLines;
    design::NuvraSnackBar::show(self, design::NuvraSnackBarType::info, message, options);
}

void NotificationBellButton::open() {
    if (panelOpen_) return;
    if (!center_) center_ = params_.center ? params_.center : std::make_shared<NotificationCenterService>();
    fireAndForget(runOpen(this), QStringLiteral("notification panel"));
}

QCoro::Task<> NotificationBellButton::runOpen(QPointer<NotificationBellButton> self) {
    // A QCoro task runs at once up to its first suspension, so this is set before open() returns
    // and a second press finds it.
    self->panelOpen_ = true;
    auto showing = showNotificationPanel(self, self->params_.onViewAll, self->center_, self->params_.navigate);
    co_await std::move(showing);
    if (!self) co_return;
    self->panelOpen_ = false;
    if (!self->realtime_) co_return;
    QPointer<NotificationBellButton> bell = self;
    // Goes through setUnreadCount, so notifications that came in while the panel was open can
    // still raise a toast.
    auto refreshing = self->realtime_->refreshNow([bell](int count) {
        if (bell) bell->setUnreadCount(count);
    });
    co_await std::move(refreshing);
}

}  // namespace nuvra
