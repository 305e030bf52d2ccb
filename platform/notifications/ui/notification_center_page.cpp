/*
 * Shows one page of the inbox and reloads it after each action that may change it. Filters,
 * search, paging and refresh all lead to reload(), which builds a query from the members and
 * starts runLoad; the answer is stored in page_ or error_, and render() draws from that state.
 * Marking and dismissing run as coroutines that change the server first and then reload, so the
 * cards are not edited locally. Coroutines hold the page through a QPointer and the service
 * through a shared_ptr, and check the page after waiting, because it may be closed meanwhile.
 */
#include "platform/notifications/ui/notification_center_page.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/text_controller.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/notifications/notification_inbox_rules.h"
#include "platform/notifications/ui/notification_attempt.h"
#include "platform/notifications/ui/notification_card_list.h"
#include "platform/notifications/ui/notification_filter_bar.h"
#include "platform/notifications/ui/notification_layout.h"
#include "platform/notifications/ui/notification_page_header.h"
#include "platform/notifications/ui/notification_pagination_row.h"
#include "platform/notifications/ui/notification_settings_page.h"
#include "platform/notifications/ui/notification_ui_text.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {
namespace {

// The values are also the indexes of the stacked widget, so the order here and the insertWidget
// calls in the constructor must agree.
enum CenterBodyIndex { kCenterSpinner, kCenterFailed, kCenterList, kCenterEmpty };

// The filter members use an empty string for "no filter", while the query expects an absent value.
std::optional<QString> filledOrNone(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

// The parameter is moved into options_, so everything after that, the clock included, reads
// options_ and not options. Without a clock of its own the page uses the system clock.
NotificationCenterPage::NotificationCenterPage(NotificationCenterPageOptions options, QWidget* parent)
    : QWidget(parent),
      options_(std::move(options)),
      clock_(options_.clock != nullptr ? options_.clock : &SystemClock::instance()),
      search_(std::make_shared<design::NuvraTextController>()) {
    setObjectName(QStringLiteral("notification_center_page"));
    auto* outer = design::flushColumn(this, 0);

    header_ = new NotificationPageHeader(options_.embedded ? NotificationPageHeader::Look::band
                                                           : NotificationPageHeader::Look::titleBar);
    refresh_ = new design::NuvraIconButton;
    refresh_->setObjectName(QStringLiteral("btn_notifications_refresh"));
    settings_ = new design::NuvraIconButton;
    settings_->setObjectName(QStringLiteral("btn_notifications_settings"));
    header_->addAction(refresh_);
    header_->addAction(settings_);
    outer->addWidget(header_);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("notification_center_content"));
    auto* column = new QVBoxLayout(content);
    outer->addWidget(content, 1);

    auto* modeRow = new QHBoxLayout;
    mode_ = new design::NuvraSegmentedControl;
    mode_->setObjectName(QStringLiteral("notification_mode"));
    markAll_ = new design::NuvraButton;
    markAll_->setObjectName(QStringLiteral("btn_notifications_mark_all"));
    modeRow->addWidget(mode_);
    modeRow->addStretch(1);
    modeRow->addWidget(markAll_);
    column->addLayout(modeRow);

    // The filter bar shares search_ with the page, so reload() can read the search text from the
    // controller without asking the bar.
    filters_ = new NotificationFilterBar(search_);
    connect(filters_, &NotificationFilterBar::searchEdited, this, &NotificationCenterPage::searchChanged);
    connect(filters_, &NotificationFilterBar::searchCleared, this, &NotificationCenterPage::clearSearch);
    connect(filters_, &NotificationFilterBar::categoryChosen, this, &NotificationCenterPage::setCategory);
    connect(filters_, &NotificationFilterBar::priorityChosen, this, &NotificationCenterPage::setPriority);
    column->addWidget(filters_);

    body_ = new QStackedWidget;
    body_->setObjectName(QStringLiteral("notification_body"));
    spinner_ = notification_layout::centred(new design::NuvraSpinner(32));
    failed_ = new design::NuvraEmptyState({});
    failed_->setObjectName(QStringLiteral("notification_error_state"));
    list_ = new NotificationCardList;
    connect(list_, &NotificationCardList::openRequested, this, &NotificationCenterPage::open);
    connect(list_, &NotificationCardList::dismissRequested, this, &NotificationCenterPage::dismiss);
    empty_ = new design::NuvraEmptyState({});
    empty_->setObjectName(QStringLiteral("notification_empty_state"));
    body_->insertWidget(kCenterSpinner, spinner_);
    body_->insertWidget(kCenterFailed, failed_);
    body_->insertWidget(kCenterList, list_);
    body_->insertWidget(kCenterEmpty, empty_);
    column->addWidget(body_, 1);

    pagination_ = new NotificationPaginationRow;
    // page_ is read at the click, so the step counts from the page last loaded. No range is
    // checked here; the row is told through setPage whether a neighbour exists.
    connect(pagination_, &NotificationPaginationRow::previousRequested, this, [this] { reload(page_.page - 1); });
    connect(pagination_, &NotificationPaginationRow::nextRequested, this, [this] { reload(page_.page + 1); });
    column->addWidget(pagination_);

    setAutoFillBackground(true);
    design::watchRestyle(this, [this] { restyle(); });
    // Ends in render(), which touches the header buttons, the stack and the pagination row, so all
    // of them must exist by now.
    retranslate();
}

// A delayed search must not stay scheduled for a page that is going away.
NotificationCenterPage::~NotificationCenterPage() { cancelSearchDebounce(); }

// Creates the service on first use. Each method that starts work calls this first, because the
// coroutines use the service without a null check.
void NotificationCenterPage::ensureService() {
    if (service_) return;
    service_ =
        std::make_shared<NotificationCenterService>(NotificationCenterService::Options{options_.apiClient, options_.tenantId});
}

// A tenant given in the options wins, an empty one counts as not given, and then the current
// identity context decides. Without a context there is no tenant in the query. It is worked out
// for each request, so a changed context applies from the next one.
std::optional<QString> NotificationCenterPage::effectiveTenantId() const {
    if (options_.tenantId && !options_.tenantId->isEmpty()) return options_.tenantId;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return std::nullopt;
    return context->execution.tenantId;
}

QString NotificationCenterPage::searchText() const { return search_->text(); }

void NotificationCenterPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show loads. Coming back to a page that was hidden keeps what it displayed.
    if (started_) return;
    started_ = true;
    reload(1);
}

void NotificationCenterPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

// Starts a load of the given page with the current filters. The old page_ is kept while waiting,
// because paging, refresh and the mark-all button still read it; clearing error_ removes an
// earlier failure at once.
void NotificationCenterPage::reload(int page) {
    ensureService();
    loading_ = true;
    error_.reset();
    render();
    NotificationPageQuery query;
    query.pageSize = NotificationInboxRules::kPageSize;
    query.unreadOnly = unreadOnly_;
    query.category = filledOrNone(category_);
    query.priority = filledOrNone(priority_);
    query.search = search_->text();
    query.page = page;
    query.tenantId = effectiveTenantId();
    // Each load gets its own number. If a load numbered 5 is still waiting when a filter change
    // starts number 6, the answer to 5 no longer matches loadGeneration_ and is dropped, even if
    // it arrives last.
    fireAndForget(runLoad(this, service_, std::move(query), ++loadGeneration_), QStringLiteral("notification inbox load"));
}

QCoro::Task<> NotificationCenterPage::runLoad(QPointer<NotificationCenterPage> self,
                                              std::shared_ptr<NotificationCenterService> service, NotificationPageQuery query,
                                              quint64 generation) {
    auto loading = notificationAttempt(service->loadPage(std::move(query)), QStringLiteral("Notification inbox did not load"));
    std::optional<NotificationPageModel> answer = co_await std::move(loading);
    // Only the newest load may change what the page shows.
    if (!self || self->loadGeneration_ != generation) co_return;
    // An empty answer means the load failed. page_ and its cards then stay as they were, hidden
    // behind the error state, and page_.page remains valid for a later step.
    if (answer) {
        self->page_ = std::move(*answer);
        self->list_->setItems(self->page_.items);
    } else {
        self->error_ = notificationText(u"loadFailed");
    }
    self->loading_ = false;
    self->render();
}

void NotificationCenterPage::markAll() {
    ensureService();
    fireAndForget(runMarkAll(this, service_, effectiveTenantId()), QStringLiteral("mark all notifications read"));
}

// If marking throws, the reload below is not reached and the page stays as it was.
QCoro::Task<> NotificationCenterPage::runMarkAll(QPointer<NotificationCenterPage> self,
                                                 std::shared_ptr<NotificationCenterService> service,
                                                 std::optional<QString> tenant) {
    auto marking = service->markAllRead(std::move(tenant));
    co_await std::move(marking);
    if (!self) co_return;
    self->reload(self->page_.page);
}

void NotificationCenterPage::open(const NotificationItem& item) {
    ensureService();
    fireAndForget(runOpen(this, service_, item, effectiveTenantId()), QStringLiteral("open notification"));
}

// The item is taken by value: the caller's reference points into a card, and a reload during the
// wait can give that card another item.
QCoro::Task<> NotificationCenterPage::runOpen(QPointer<NotificationCenterPage> self,
                                              std::shared_ptr<NotificationCenterService> service, NotificationItem item,
                                              std::optional<QString> tenant) {
    // An item already read skips the request and goes straight to its target.
    if (!item.isRead) {
        // A failed mark does not keep the person from the target.
        try {
            auto marking = service->markRead(item.uuid, std::move(tenant));
            co_await std::move(marking);
        } catch (const std::exception& failure) {
            NuvraLogger::warning(QStringLiteral("Notification not marked read: ") + errorText(failure));
        } catch (...) {
            NuvraLogger::warning(QStringLiteral("Notification not marked read"));
        }
    }
    // Checked after the wait and before navigating, since the navigation starts from this widget.
    if (!self) co_return;
    // With a route the person leaves for the target and the inbox is not reloaded. Without one,
    // the reload is what shows the item as read.
    if (const std::optional<QString> route = NotificationInboxRules::openRoute(item)) {
        auto navigating = PlatformRoutingService::navigateTo(self.data(), *route);
        co_await std::move(navigating);
        co_return;
    }
    self->reload(self->page_.page);
}

void NotificationCenterPage::dismiss(const NotificationItem& item) {
    ensureService();
    fireAndForget(runDismiss(this, service_, item.uuid, effectiveTenantId()), QStringLiteral("dismiss notification"));
}

// As with marking, a failed dismissal throws past the reload and the card remains.
QCoro::Task<> NotificationCenterPage::runDismiss(QPointer<NotificationCenterPage> self,
                                                 std::shared_ptr<NotificationCenterService> service, QString uuid,
                                                 std::optional<QString> tenant) {
    auto dismissing = service->dismiss(std::move(uuid), std::move(tenant));
    co_await std::move(dismissing);
    if (!self) co_return;
    // Dismissing can empty the current page, so the page number comes from the inbox rules, which
    // are given page_ as it was last loaded.
    self->reload(NotificationInboxRules::pageAfterDismiss(self->page_));
}

// Waits until typing pauses. Each edit cancels the call planned by the one before, so typing "abc"
// without a pause of kSearchDebounce causes one load, for "abc", instead of three.
void NotificationCenterPage::searchChanged(const QString& text) {
    if (search_->text() != text) search_->setText(text);
    cancelSearchDebounce();
    debounce_ = clock_->callAfter(kSearchDebounce, this, [this] {
        // The call has fired, so its id is cleared first; otherwise a later cancelSearchDebounce
        // would cancel an id that is already spent.
        debounce_ = 0;
        // A page hidden during the delay does not load; the text stays in search_ for the next
        // reload.
        if (isVisible()) reload(1);
    });
}

// Loads at once instead of after the delay. The pending call is cancelled first, or it would load
// a second time shortly after.
void NotificationCenterPage::clearSearch() {
    cancelSearchDebounce();
    search_->setText(QString());
    reload(1);
}

void NotificationCenterPage::cancelSearchDebounce() {
    // Zero stands for "nothing planned", so this can be called at any time, also twice.
    if (debounce_ == 0) return;
    clock_->cancelCall(debounce_);
    debounce_ = 0;
}

void NotificationCenterPage::setUnreadOnly(bool unreadOnly) {
    // A tap on the mode already chosen costs no request. Otherwise the page number belongs to the
    // other list, so loading starts again at 1.
    if (unreadOnly == unreadOnly_) return;
    unreadOnly_ = unreadOnly;
    reload(1);
}

void NotificationCenterPage::setCategory(const QString& category) {
    category_ = category;
    // Hands the value back to the bar, so it also shows a filter set from code. Unlike the mode,
    // choosing the same value again does reload.
    filters_->setValues(category_, priority_);
    reload(1);
}

void NotificationCenterPage::setPriority(const QString& priority) {
    priority_ = priority;
    filters_->setValues(category_, priority_);
    reload(1);
}

void NotificationCenterPage::openSettings() {
    ensureService();
    // The settings page shares this page's service instead of creating another, and gets the
    // tenant as resolved now.
    auto* settings = new NotificationSettingsPage({service_, effectiveTenantId()});
    fireAndForget(PlatformRoutingService::pushPage(this, settings), QStringLiteral("notification settings"));
}

// Every fixed text in the current language; the state is drawn again with them.
void NotificationCenterPage::retranslate() {
    header_->setTexts(notificationText(u"title"), notificationText(u"settingsHelp"));

    design::NuvraSegmentedControlParams mode;
    mode.segments = {
        {QStringLiteral("notification_mode_all"), QStringLiteral("notifications"), notificationText(u"all"), {}},
        {QStringLiteral("notification_mode_unread"), QStringLiteral("mark_email_unread"), notificationText(u"unread"), {}}};
    // The params are built anew, so the current mode has to be put back or a language change would
    // reset the control. Index 0 is all, 1 is unread, here and in onTapped.
    mode.selected = unreadOnly_ ? 1 : 0;
    mode.onTapped = [this](int index) { setUnreadOnly(index == 1); };
    mode_->setParams(std::move(mode));

    filters_->setValues(category_, priority_);

    design::NuvraEmptyStateParams empty;
    empty.icon = QStringLiteral("notifications_none");
    empty.title = notificationText(u"empty");
    empty.message = notificationText(u"emptyHelp");
    empty_->setParams(std::move(empty));
    render();
}

// Draws the whole page from loading_, error_, page_ and unreadOnly_. Code that changes one of them
// calls this afterwards, directly or through reload().
void NotificationCenterPage::render() {
    design::NuvraIconButtonParams refresh = refresh_->iconParams();
    refresh.icon = QStringLiteral("refresh");
    refresh.tooltip = notificationText(u"refresh");
    // While loading there is no handler, so repeated presses do not pile up requests.
    refresh.onPressed = loading_ ? std::function<void()>() : [this] { reload(page_.page); };
    refresh_->setIconParams(std::move(refresh));
    refresh_->setAccessibleName(notificationText(u"refresh"));

    design::NuvraIconButtonParams settings = settings_->iconParams();
    settings.icon = QStringLiteral("tune");
    settings.tooltip = notificationText(u"settings");
    settings.onPressed = [this] { openSettings(); };
    settings_->setIconParams(std::move(settings));
    settings_->setAccessibleName(notificationText(u"settings"));

    design::NuvraButtonParams markAll;
    markAll.label = notificationText(u"markAll");
    markAll.variant = design::NuvraButtonVariant::text;
    markAll.icon = QStringLiteral("done_all");
    // Looks at the loaded page only; without an unread item there the button gets no handler. The
    // local variable hides the method's name, hence this->markAll().
    if (NotificationInboxRules::anyUnread(page_)) markAll.onPressed = [this] { this->markAll(); };
    markAll_->setParams(std::move(markAll));

    // The exclusive group already moved on a tap; this follows changes made in code.
    if (QAbstractButton* chosen = mode_->segment(unreadOnly_ ? 1 : 0); chosen && !chosen->isChecked()) {
        chosen->setChecked(true);
    }
    if (error_) {
        design::NuvraEmptyStateParams failed;
        failed.icon = QStringLiteral("error_outline");
        failed.title = notificationText(u"loadFailed");
        failed.message = *error_;
        failed.actionLabel = notificationText(u"retry");
        // Retry starts at page 1, not at the page that failed.
        failed.onAction = [this] { reload(1); };
        failed_->setParams(std::move(failed));
    }
    // The order decides: loading hides everything else, and a failure hides older items. With 12
    // items from an earlier load and a failed reload, the error state shows and not the 12 cards.
    if (loading_) {
        body_->setCurrentIndex(kCenterSpinner);
    } else if (error_) {
        body_->setCurrentIndex(kCenterFailed);
    } else if (!page_.items.empty()) {
        body_->setCurrentIndex(kCenterList);
    } else {
        body_->setCurrentIndex(kCenterEmpty);
    }
    pagination_->setPage(page_.page, page_.total, page_.hasPrevious, page_.hasNext);
    // Hidden while loading, so no step can start from a page number about to be replaced.
    pagination_->setVisible(!loading_ && page_.total > 0);
}

void NotificationCenterPage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPalette palette = this->palette();
    // The Window colour fills the page because the constructor turned on setAutoFillBackground.
    palette.setColor(QPalette::Window, theme.canvas);
    setPalette(palette);
    const int md = int(theme.spacing.md);
    // Found by the object name set in the constructor; the result is used unchecked, so both
    // places must keep the same name.
    auto* column = findChild<QWidget*>(QStringLiteral("notification_center_content"))->layout();
    column->setContentsMargins(md, md, md, md);
    // Rows sit slightly closer than the margin: a medium spacing of 16 gives margins of 16 and
    // gaps of 12.
    column->setSpacing(md - 4);
}

}  // namespace nuvra
