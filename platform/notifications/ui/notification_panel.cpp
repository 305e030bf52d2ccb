/*
 * Builds the card, loads its summary and carries out what the user presses. The first show starts
 * a load; its answer lands in summary_, loading_ and error_, and render() turns these into the
 * header and one page of a four-page stack, then emits contentChanged() so the holder can measure
 * the card again with naturalHeight(). Loading, marking and opening run as static coroutines that
 * hold the panel by QPointer and look at closed_ after waiting, since the panel may be gone by
 * then. Leaving goes through close(), which takes effect once.
 */
#include "platform/notifications/ui/notification_panel.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/notifications/ui/notification_layout.h"
#include "platform/notifications/ui/notification_panel_tile.h"
#include "platform/notifications/ui/notification_settings_page.h"
#include "platform/notifications/ui/notification_ui_text.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {
namespace {

// The values double as page indexes of body_, so this order and the insertions in the constructor
// must agree.
enum PanelBodyIndex { kPanelSpinner, kPanelRetry, kPanelList, kPanelEmpty };

// The least room the body keeps for the spinner, the retry button and the empty text.
constexpr int kStateHeight = 120;

// Height of one part when it is given `width`. Wrapped text makes the height depend on the width,
// so sizeHint(), which knows no width, is the last resort. A hidden part takes no room.
int heightAt(const QWidget* widget, int width) {
    if (widget->isHidden()) return 0;
    if (widget->hasHeightForWidth()) return widget->heightForWidth(width);
    if (widget->layout() && widget->layout()->hasHeightForWidth()) return widget->layout()->totalHeightForWidth(width);
    return widget->sizeHint().height();
}

}  // namespace

NotificationPanel::NotificationPanel(NotificationPanelParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("notification_panel"));
    // An empty navigator is replaced here, so runOpen() and viewAll() can call it without a check.
    params_.navigate = notificationNavigatorOr(std::move(params_.navigate));
    auto* column = design::flushColumn(this, 0);
    // Each line is kept in dividers_ because restyle() colours it and naturalHeight() counts one
    // pixel for it.
    auto divider = [this] {
        auto* line = new QWidget;
        line->setFixedHeight(1);
        line->setAutoFillBackground(true);
        dividers_.push_back(line);
        return line;
    };

    header_ = new QWidget;
    auto* headerRow = design::paddedRow(header_, QMargins(16, 8, 8, 8), 4);
    title_ = design::makePlainLabel({});
    title_->setObjectName(QStringLiteral("notification_panel_title"));
    headerRow->addWidget(title_, 1);
    markAll_ = new design::NuvraButton;
    markAll_->setObjectName(QStringLiteral("notification_panel_mark_all"));
    headerRow->addWidget(markAll_);
    settings_ = new design::NuvraIconButton;
    settings_->setObjectName(QStringLiteral("notification_panel_settings"));
    headerRow->addWidget(settings_);
    column->addWidget(header_);
    column->addWidget(divider());

    body_ = new QStackedWidget;
    body_->setObjectName(QStringLiteral("notification_panel_body"));
    spinner_ = notification_layout::centred(new design::NuvraSpinner(28));
    spinner_->setObjectName(QStringLiteral("notification_panel_spinner"));
    retry_ = new design::NuvraButton;
    retry_->setObjectName(QStringLiteral("notification_panel_retry"));
    retryView_ = notification_layout::centred(retry_);
    list_ = design::makeFlatScrollArea(nullptr, QStringLiteral("notification_panel_list"));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listContent_ = new QWidget;
    listContent_->setAutoFillBackground(false);
    design::flushColumn(listContent_, 0);
    list_->setWidget(listContent_);
    list_->viewport()->setAutoFillBackground(false);
    empty_ = design::makePlainLabel({});
    empty_->setObjectName(QStringLiteral("notification_panel_empty"));
    empty_->setAlignment(Qt::AlignCenter);
    emptyView_ = notification_layout::centred(empty_);
    // Inserted in the order of the enum: an index beyond the end only appends, so the list put in
    // first would land at 0 instead of 2.
    body_->insertWidget(kPanelSpinner, spinner_);
    body_->insertWidget(kPanelRetry, retryView_);
    body_->insertWidget(kPanelList, list_);
    body_->insertWidget(kPanelEmpty, emptyView_);
    column->addWidget(body_, 1);
    column->addWidget(divider());

    footer_ = new QWidget;
    auto* footerRow = design::paddedRow(footer_, QMargins(8, 4, 8, 4));
    viewAll_ = new design::NuvraButton;
    viewAll_->setObjectName(QStringLiteral("notification_panel_view_all"));
    footerRow->addWidget(viewAll_, 1);
    column->addWidget(footer_);

    design::watchRestyle(this, [this] { restyle(); });
    // The widgets have no texts or colours until these two calls. retranslate() ends in render(),
    // which reads the widgets made above, so it has to stay behind them.
    restyle();
    retranslate();
}

// Zero and negative counts give the bare title. The number is written without digit grouping, so
// 1200 unread ends in "(1200)".
QString NotificationPanel::titleText(int unreadCount) {
    const QString title = notificationText(u"title");
    if (unreadCount < 1) return title;
    return title + QStringLiteral(" (") + QString::number(unreadCount) + QLatin1Char(')');
}

// Adds header, footer, one pixel per divider and the body. With a header of 56 and a footer of 48,
// the spinner, retry and empty pages give 56 + 48 + 2 + 120 = 226; the list page puts its measured
// content in place of the 120, at least 1. No upper limit is applied here: the overlay caps the
// result.
int NotificationPanel::naturalHeight(int width) const {
    int bodyHeight = kStateHeight;
    if (body_->currentIndex() == kPanelList) bodyHeight = std::max(1, heightAt(listContent_, width));
    return heightAt(header_, width) + heightAt(footer_, width) + int(dividers_.size()) + bodyHeight;
}

// Loading waits for the first show, by which time the holder can have connected contentChanged().
// started_ keeps a later hide and show from loading again.
void NotificationPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (started_) return;
    started_ = true;
    load(true);
}

void NotificationPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void NotificationPanel::mousePressEvent(QMouseEvent* event) {
    // A press on the card is no press outside it.
    event->accept();
}

// Fills just the rounded shape, so what lies behind the card shows at its corners.
void NotificationPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius_, radius_);
    painter.fillPath(shape, background_);
}

void NotificationPanel::retry() { load(true); }

// With the spinner, the old error is dropped and the page changes at once. Without it, the present
// page stays until the answer comes.
void NotificationPanel::load(bool showSpinner) {
    if (closed_) return;
    if (showSpinner) {
        loading_ = true;
        error_ = false;
        render();
    }
    // The counter rises with every load, so an older answer can be told apart: with loads 1 and 2
    // under way, the answer to 1 finds 2 in loadGeneration_ and is dropped, whichever arrives
    // first.
    fireAndForget(runLoad(this, params_.center, ++loadGeneration_), QStringLiteral("notification summary"));
}

// Static, with its arguments by value: the coroutine keeps its own hold on the service and reaches
// the panel through `self` after the wait. An exception leaves `answer` empty, which becomes
// error_ below.
QCoro::Task<> NotificationPanel::runLoad(QPointer<NotificationPanel> self, std::shared_ptr<NotificationCenterService> center,
                                         quint64 generation) {
    std::optional<NotificationSummaryModel> answer;
    try {
        auto loading = center->loadSummary();
        answer = co_await std::move(loading);
    } catch (...) {
        // The retry button stands for the failure.
    }
    // Only the newest load of a panel still open may change it.
    if (!self || self->closed_ || generation != self->loadGeneration_) co_return;
    // A failed load leaves the previous summary, so the title keeps its count beside the retry
    // button. Moving the value out does not empty the optional, so the test of `answer` for error_
    // still holds.
    if (answer) self->summary_ = std::move(*answer);
    self->loading_ = false;
    self->error_ = !answer;
    self->render();
}

// Nothing changes on screen yet: the count and the button follow from the reload that runMarkAll()
// starts.
void NotificationPanel::markAll() {
    if (closed_) return;
    fireAndForget(runMarkAll(this, params_.center), QStringLiteral("mark all notifications read"));
}

QCoro::Task<> NotificationPanel::runMarkAll(QPointer<NotificationPanel> self, std::shared_ptr<NotificationCenterService> center) {
    try {
        auto marking = center->markAllRead();
        co_await std::move(marking);
    } catch (...) {
        // The reload shows what the server has either way.
    }
    if (!self || self->closed_) co_return;
    // The old list stays until the new summary arrives.
    self->load(false);
}

// `item` is a reference that may belong to a tile, and a render during the request replaces the
// tiles. runOpen() takes it by value and so works on its own copy.
void NotificationPanel::openItem(const NotificationItem& item) {
    if (closed_) return;
    fireAndForget(runOpen(this, params_.center, item), QStringLiteral("open notification"));
}

// Marks, closes, then navigates. The card stays up while the mark request runs; if the user closes
// it in that time, the item does not open.
QCoro::Task<> NotificationPanel::runOpen(QPointer<NotificationPanel> self, std::shared_ptr<NotificationCenterService> center,
                                         NotificationItem item) {
    if (!item.isRead) {
        try {
            auto marking = center->markRead(item.uuid);
            co_await std::move(marking);
        } catch (...) {
            // An unmarked notification still opens.
        }
    }
    if (!self || self->closed_) co_return;
    // Copied before close(), which leads to the panel's deletion in the overlay; the navigation
    // awaited below can outlast it.
    const QPointer<QWidget> anchor = self->params_.anchor;
    const NotificationNavigator navigate = self->params_.navigate;
    self->close();
    if (!anchor) co_return;
    // A task key with a resource wins over the address: "t-42" gives "/my-work/tasks/t-42" even
    // when actionUrl is set. The task key without a resource, or another key, falls back to
    // actionUrl. With neither, the panel has closed and nothing opens.
    const QString routeKey = item.actionRef("route_key");
    const QString resource = item.actionRef("resource_uuid");
    QString route;
    if (routeKey == QLatin1String(kTaskRouteKey) && !resource.isEmpty()) {
        route = QStringLiteral("/my-work/tasks/") + resource;
    } else if (!item.actionUrl.isEmpty()) {
        route = item.actionUrl;
    }
    if (route.isEmpty()) co_return;
    auto navigating = navigate(anchor.data(), route);
    co_await std::move(navigating);
}

void NotificationPanel::openSettings() {
    if (closed_) return;
    // Taken out of params_ first, as in runOpen(). The page shares the service and so does not
    // depend on the panel's life.
    const QPointer<QWidget> anchor = params_.anchor;
    const std::shared_ptr<NotificationCenterService> center = params_.center;
    close();
    if (!anchor) return;
    auto* page = new NotificationSettingsPage({center, std::nullopt});
    fireAndForget(PlatformRoutingService::pushPage(anchor.data(), page), QStringLiteral("notification settings"));
}

void NotificationPanel::viewAll() {
    if (closed_) return;
    const QPointer<QWidget> anchor = params_.anchor;
    const std::function<void()> onViewAll = params_.onViewAll;
    const NotificationNavigator navigate = params_.navigate;
    close();
    // The callback comes before the anchor check: it runs even when the anchor is gone, while the
    // route needs a widget to start from.
    if (onViewAll) {
        onViewAll();
        return;
    }
    if (!anchor) return;
    fireAndForget(navigate(anchor.data(), QStringLiteral("/notifications")), QStringLiteral("all notifications"));
}

bool NotificationPanel::close() {
    if (closed_) return false;
    // Set before the callback, because the overlay's dismiss() comes back with markClosed() and a
    // nested close() must find the work done.
    closed_ = true;
    if (params_.onClose) params_.onClose();
    return true;
}

// Turns the state into widgets. The order of the branches is the precedence: loading hides an
// error, and an error hides items still held from an earlier answer.
void NotificationPanel::render() {
    title_->setText(titleText(summary_.unreadCount));

    design::NuvraButtonParams markAll;
    markAll.label = notificationText(u"markAll");
    markAll.variant = design::NuvraButtonVariant::text;
    markAll.isCompact = true;
    // Without a handler the button is disabled, which is how it looks at zero unread.
    if (summary_.unreadCount >= 1) markAll.onPressed = [this] { this->markAll(); };
    markAll_->setParams(std::move(markAll));

    if (loading_) {
        body_->setCurrentIndex(kPanelSpinner);
    } else if (error_) {
        body_->setCurrentIndex(kPanelRetry);
    } else if (!summary_.items.empty()) {
        auto* tiles = static_cast<QVBoxLayout*>(listContent_->layout());
        // The pointers go before their widgets do. The other branches leave the last tiles where
        // they are, out of sight, so tiles() alone does not tell that the list is showing.
        tiles_.clear();
        design::clearLayout(tiles, design::TakenWidgets::hiddenThenDeletedLater);
        const design::ControlTheme theme = design::controlThemeFor(this);
        for (std::size_t i = 0; i < summary_.items.size(); ++i) {
            // Lines stand between tiles: three items get two. They stay out of dividers_, since
            // the next render removes them and their height is already part of listContent_.
            if (i > 0) {
                auto* line = new QWidget(listContent_);
                line->setFixedHeight(1);
                line->setAutoFillBackground(true);
                QPalette palette = line->palette();
                palette.setColor(QPalette::Window, theme.outlineVariant);
                line->setPalette(palette);
                tiles->addWidget(line);
            }
            auto* tile = new NotificationPanelTile(summary_.items[i], listContent_);
            connect(tile, &NotificationPanelTile::openRequested, this, &NotificationPanel::openItem);
            tiles->addWidget(tile);
            tiles_.push_back(tile);
        }
        // Takes up spare height, so a few tiles stay at the top instead of spreading out.
        tiles->addStretch(1);
        body_->setCurrentIndex(kPanelList);
    } else {
        body_->setCurrentIndex(kPanelEmpty);
    }
    // Comes after the page switch, because naturalHeight() asks which page is current.
    emit contentChanged();
}

void NotificationPanel::retranslate() {
    // Starts from the button's present parameters, so those not set here are kept.
    design::NuvraIconButtonParams settings = settings_->iconParams();
    settings.icon = QStringLiteral("settings_outlined");
    settings.tooltip = notificationText(u"settings");
    settings.onPressed = [this] { openSettings(); };
    settings_->setIconParams(std::move(settings));
    settings_->setAccessibleName(notificationText(u"settings"));

    // The local variable hides the method of the same name, hence `this->` in the lambda; the same
    // goes for viewAll below and markAll in render().
    design::NuvraButtonParams retry;
    retry.label = notificationText(u"loadFailed") + QLatin1Char(' ') + notificationText(u"retry");
    retry.variant = design::NuvraButtonVariant::text;
    retry.onPressed = [this] { this->retry(); };
    retry_->setParams(std::move(retry));

    empty_->setText(notificationText(u"empty"));

    design::NuvraButtonParams viewAll;
    viewAll.label = notificationText(u"viewAll");
    viewAll.variant = design::NuvraButtonVariant::text;
    viewAll.isExpanded = true;
    viewAll.onPressed = [this] { this->viewAll(); };
    viewAll_->setParams(std::move(viewAll));
    // The title and the mark all label depend on the language too, and render() sets them along
    // with the summary.
    render();
}

// Reads the theme into the labels, the dividers and the two fields that paintEvent() draws with.
// Those are plain values, so update() has to ask for the repaint.
void NotificationPanel::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    background_ = theme.cardBackground;
    radius_ = theme.radius.lg;
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleMedium, 700), theme.textPrimary);
    design::applyLabelStyle(empty_, design::themeFont(theme, theme.type.bodyMedium), theme.textSecondary);
    for (QWidget* line : dividers_) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, theme.outlineVariant);
        line->setPalette(palette);
    }
    update();
}

}  // namespace nuvra
