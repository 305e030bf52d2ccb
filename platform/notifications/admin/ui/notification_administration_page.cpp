/*
 * Shows the notification administration screen: a header, a tab strip and a body that switches
 * between spinner, error state and four tabs. State lives in the snapshot and in the loading, busy
 * and error members; code changes those and then calls render(), which brings the widgets into
 * line. A load replaces the whole snapshot, and a write goes through run(), which blocks further
 * actions, calls the service and normally reloads. The flows are coroutines that may outlast the
 * page, so they hold a QPointer to it and test that after waiting.
 */
#include "platform/notifications/admin/ui/notification_administration_page.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_collapsible_section.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/notifications/admin/notification_administration_service.h"
#include "platform/notifications/admin/ui/notification_admin_card_row.h"
#include "platform/notifications/admin/ui/notification_admin_dialogs.h"
#include "platform/notifications/admin/ui/notification_admin_edit_dialogs.h"
#include "platform/notifications/admin/ui/notification_admin_provider_card.h"
#include "platform/notifications/admin/ui/notification_admin_tab_strip.h"
#include "platform/notifications/admin/ui/notification_admin_template_card.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <ranges>

namespace nuvra {
namespace {

// Positions in body_. The constructor inserts the pages in this same order, so that each one lands
// on its own index.
enum BodyIndex { kSpinner, kFailed, kTabs };

// One counter tile on the overview. key is both the translation key and the end of the card's
// object name; field is a pointer to the snapshot member that is shown.
struct TileRow {
    const char* key;
    const char* icon;
    qint64 NotificationOperationsSnapshot::*field;
};

// Array order is display order. A new counter needs one line here and a translation for its key;
// buildOverview() does the rest.
constexpr TileRow kTiles[] = {
    {"requests", "inbox", &NotificationOperationsSnapshot::requests},
    {"dispatches", "outbox", &NotificationOperationsSnapshot::dispatches},
    {"queued", "schedule", &NotificationOperationsSnapshot::queued},
    {"processing", "sync", &NotificationOperationsSnapshot::processing},
    {"sent", "send", &NotificationOperationsSnapshot::sent},
    {"delivered", "done_all", &NotificationOperationsSnapshot::delivered},
    {"failed", "error", &NotificationOperationsSnapshot::failed},
    {"deadLetter", "warning", &NotificationOperationsSnapshot::deadLetter},
    {"digestPending", "summarize", &NotificationOperationsSnapshot::digestPending},
    {"outboxPending", "layers", &NotificationOperationsSnapshot::outboxPending},
};

// Makes the scroll area for one tab. The horizontal bar is off, so the content has to fit or wrap
// to the width. The viewport does not fill its own background.
QScrollArea* scrollingView(const QString& objectName) {
    auto* scroll = design::makeFlatScrollArea(nullptr, objectName);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

// The card's own padding is set to zero because the children passed in have layouts with margins
// of their own.
design::NuvraCard* outlinedCard(QWidget* child) {
    design::NuvraCardParams params;
    params.padding = QMargins();
    params.style.variant = design::NuvraCardVariant::outlined;
    return new design::NuvraCard(child, params);
}

}  // namespace

NotificationAdministrationPage::NotificationAdministrationPage(std::shared_ptr<NotificationAdministrationService> service,
                                                               QWidget* parent)
    : QWidget(parent), service_(std::move(service)) {
    setObjectName(QStringLiteral("notification_administration_page"));
    auto* outer = design::flushColumn(this, 0);

    headerBar_ = new QWidget;
    headerBar_->setObjectName(QStringLiteral("notification_admin_header"));
    auto* header = new QHBoxLayout(headerBar_);
    iconTile_ = new design::IconView;
    title_ = design::makePlainLabel({});
    title_->setObjectName(QStringLiteral("notification_admin_title"));
    subtitle_ = design::makePlainLabel({});
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    refresh_ = new design::NuvraIconButton;
    refresh_->setObjectName(QStringLiteral("btn_notification_admin_refresh"));
    header->addWidget(iconTile_);
    header->addSpacing(12);
    header->addLayout(texts, 1);
    header->addWidget(refresh_);
    outer->addWidget(headerBar_);

    // The strip's 4 must match the four views created below and the four labels in render(). Index
    // n means the same tab in all of them.
    tabs_ = new NotificationAdminTabStrip(4);
    tabs_->setObjectName(QStringLiteral("notification_admin_tabs"));
    outer->addWidget(tabs_);

    body_ = new QStackedWidget;
    body_->setObjectName(QStringLiteral("notification_admin_body"));
    auto* spinnerHolder = new QWidget;
    auto* spinnerColumn = new QVBoxLayout(spinnerHolder);
    spinnerColumn->addStretch();
    spinnerColumn->addWidget(new design::NuvraSpinner(32), 0, Qt::AlignHCenter);
    spinnerColumn->addStretch();
    errorState_ = new design::NuvraEmptyState({});
    errorState_->setObjectName(QStringLiteral("notification_admin_error"));
    tabViews_ = new QStackedWidget;
    // Creation order fixes the index of each view in tabViews_, and tabView() and
    // updateDispatches() address the views by it. The scroll areas start empty and are filled when
    // the tabs are rendered.
    for (const char* name : {"tab_overview", "tab_templates", "tab_providers", "tab_dispatches"}) {
        tabViews_->addWidget(scrollingView(QLatin1String(name)));
    }
    connect(tabs_, &NotificationAdminTabStrip::currentChanged, tabViews_, &QStackedWidget::setCurrentIndex);
    body_->insertWidget(kSpinner, spinnerHolder);
    body_->insertWidget(kFailed, errorState_);
    body_->insertWidget(kTabs, tabViews_);
    outer->addWidget(body_, 1);

    setAutoFillBackground(true);
    design::watchRestyle(this, [this] { restyle(); });
    // Comes last because render() touches the header, tabs and body made above. No request is sent
    // here; that waits for the first show.
    render();
}

// Defined here, where keyed_rows.h has made design::KeyedRows a complete type, which the
// unique_ptr in dispatchRows_ needs to delete it.
NotificationAdministrationPage::~NotificationAdministrationPage() = default;

// Cuts the region from the current language: "en-US" gives "en", while "ar" has no dash and is
// returned as it is.
QString NotificationAdministrationPage::locale() const {
    const QString language = PlatformLocalizationEngine::currentLanguage();
    const qsizetype dash = language.indexOf(QLatin1Char('-'));
    return dash < 0 ? language : language.left(dash);
}

QString NotificationAdministrationPage::t(const QString& key) const { return NotificationAdminStrings::get(locale(), key); }

// Captures the language by value and not the page. A dialog can thus keep using the function after
// the page is gone, and it stays in one language while open.
NotificationAdminText NotificationAdministrationPage::textFunction() const {
    return [language = locale()](const QString& key) { return NotificationAdminStrings::get(language, key); };
}

// Picks the badge tone for a status by exact, case-sensitive match. Whatever is in none of the
// lists, such as SENT, BOUNCED or an empty string, becomes INFO.
QString NotificationAdministrationPage::semanticStatus(const QString& status) {
    static const QStringList errors{"FAILED", "DEAD_LETTER"};
    static const QStringList warnings{"QUEUED", "PROCESSING", "DRAFT"};
    static const QStringList successes{"HEALTHY", "ACTIVE", "PUBLISHED", "DELIVERED"};
    if (errors.contains(status)) return QStringLiteral("ERROR");
    if (warnings.contains(status)) return QStringLiteral("WARNING");
    if (successes.contains(status)) return QStringLiteral("SUCCESS");
    return QStringLiteral("INFO");
}

// Returns the content inside the tab's scroll area. For the first three tabs renderTabs() replaces
// that content each time, so callers should fetch it again after a render and not keep the
// pointer.
QWidget* NotificationAdministrationPage::tabView(Tab tab) const {
    return static_cast<QScrollArea*>(tabViews_->widget(tab))->widget();
}

// A page may be constructed with a null service. The default one is then created at first use, and
// load() and run() both call this before touching service_.
void NotificationAdministrationPage::ensureService() {
    if (!service_) service_ = std::make_shared<NotificationAdministrationService>();
}

void NotificationAdministrationPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget gets a show event each time it reappears, but loading belongs to the first one;
    // later shows keep the data already there.
    if (started_) return;
    started_ = true;
    load();
}

void NotificationAdministrationPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Translated texts are set during render(), so a language switch needs a fresh render but no
    // new request.
    if (event->type() == QEvent::LanguageChange) render();
}

void NotificationAdministrationPage::start(QCoro::Task<> flow, const QString& what) { fireAndForget(std::move(flow), what); }

// Shows the spinner first and then starts the request. An earlier error is cleared here, so the
// failed view does not come back unless this load fails too.
void NotificationAdministrationPage::load() {
    ensureService();
    loading_ = true;
    error_.reset();
    render();
    start(runLoad(this, service_), QStringLiteral("notification administration load"));
}

// Fetches a snapshot and renders the outcome. It reaches the page through self alone, and its own
// shared_ptr keeps the service alive even if the page is destroyed during the wait.
QCoro::Task<> NotificationAdministrationPage::runLoad(QPointer<NotificationAdministrationPage> self,
                                                      std::shared_ptr<NotificationAdministrationService> service) {
    std::optional<NotificationAdministrationSnapshot> answer;
    try {
        auto loading = service->loadSnapshot();
        answer = co_await std::move(loading);
    } catch (const std::exception& failure) {
        NuvraLogger::warning(QStringLiteral("Notification administration did not load: ") + errorText(failure));
    }
    // The page may have been deleted while the request was running; nothing of it may be touched
    // before this check.
    if (!self) co_return;
    if (answer) {
        self->snapshot_ = std::move(*answer);
    } else {
        // snapshot_ keeps its earlier data on failure, but the error state is shown in its place
        // until a load succeeds.
        self->error_ = self->t(QStringLiteral("actionFailed"));
    }
    self->loading_ = false;
    self->render();
}

// Runs one service action for the whole page. A successful publish goes like this: busy_ is set
// and the buttons lose their handlers, the call completes, the spinner shows, runLoad() renders
// the new snapshot with busy_ still set, and the last render() enables the buttons again. On
// failure the reload is skipped, the old lists stay and an error snack bar appears.
QCoro::Task<> NotificationAdministrationPage::run(Action action, bool reload) {
    // One action at a time: a call made while another is running returns at once and its action is
    // never invoked.
    if (busy_) co_return;
    ensureService();
    QPointer<NotificationAdministrationPage> self(this);
    // A local owner, because the action receives a plain reference to the service and the page
    // that holds service_ may be deleted during the wait.
    std::shared_ptr<NotificationAdministrationService> service = service_;
    busy_ = true;
    render();
    bool succeeded = true;
    try {
        auto running = action(*service);
        co_await std::move(running);
    } catch (const std::exception& failure) {
        succeeded = false;
        NuvraLogger::warning(QStringLiteral("Notification administration action failed: ") + errorText(failure));
    }
    // The reload is outside the try block, since runLoad() handles its own failures. A write that
    // succeeded but could not be reloaded therefore ends in the error state and not in the
    // action-failed snack bar.
    if (succeeded && reload && self) {
        self->loading_ = true;
        self->error_.reset();
        self->render();
        auto loading = runLoad(self, service);
        co_await std::move(loading);
    }
    if (!self) co_return;
    if (!succeeded) {
        design::NuvraSnackBar::show(self.data(), design::NuvraSnackBarType::error, self->t(QStringLiteral("actionFailed")));
    }
    // Cleared after the reload and not before it, so no new action can start against lists that
    // are about to be replaced.
    self->busy_ = false;
    self->render();
}

// Asks for a draft, then submits it through run(). The other create and edit flows below follow
// the same shape.
QCoro::Task<> NotificationAdministrationPage::createProvider() {
    QPointer<NotificationAdministrationPage> self(this);
    auto showing = showNotificationProviderDialog(this, textFunction());
    const std::optional<NotificationProviderDraft> draft = co_await std::move(showing);
    // An empty draft means the dialog produced nothing to submit. The page is tested too, because
    // it may have been destroyed while the dialog was open.
    if (!draft || !self) co_return;
    // The draft is copied into the action, and run() holds the action in its coroutine frame, so
    // the values last until the call has finished.
    auto running = self->run([d = *draft](NotificationAdministrationService& service) {
        return service.createProviderRoute(d.channel, d.configuration, d.isDefault, d.precedence, d.providerAdapter, d.routeCode,
                                           d.secretReference);
    });
    co_await std::move(running);
}

QCoro::Task<> NotificationAdministrationPage::editProvider(NotificationProviderRouteItem route) {
    QPointer<NotificationAdministrationPage> self(this);
    auto showing = showNotificationProviderEditDialog(this, textFunction(), route);
    const std::optional<NotificationProviderDraft> draft = co_await std::move(showing);
    if (!draft || !self) co_return;
    auto running = self->run([d = *draft, route](NotificationAdministrationService& service) {
        // isActive is passed back unchanged from the route as it was when the card was built;
        // switching a route on or off goes through the separate enable and disable calls.
        return service.updateProviderRoute(d.channel, d.configuration, d.isDefault, d.precedence, d.providerAdapter, d.routeCode,
                                           d.secretReference, route.isActive, route.uuid);
    });
    co_await std::move(running);
}

QCoro::Task<> NotificationAdministrationPage::createTemplate() {
    QPointer<NotificationAdministrationPage> self(this);
    auto showing = showNotificationTemplateDialog(this, textFunction());
    const std::optional<NotificationTemplateDraft> draft = co_await std::move(showing);
    if (!draft || !self) co_return;
    auto running = self->run([d = *draft](NotificationAdministrationService& service) {
        return service.createTemplate(d.category, d.templateCode, d.defaultLocale, d.name);
    });
    co_await std::move(running);
}

// item is taken by value, because snapshot_ may be replaced while the dialog is open and a
// reference into it would dangle.
QCoro::Task<> NotificationAdministrationPage::editTemplate(NotificationTemplateItem item) {
    QPointer<NotificationAdministrationPage> self(this);
    auto showing = showNotificationTemplateEditDialog(this, textFunction(), item);
    const std::optional<NotificationTemplateEditDraft> draft = co_await std::move(showing);
    if (!draft || !self) co_return;
    auto running = self->run([d = *draft, uuid = item.uuid](NotificationAdministrationService& service) {
        return service.updateTemplate(d.category, d.templateCode, d.defaultLocale, d.description, d.name, uuid);
    });
    co_await std::move(running);
}

QCoro::Task<> NotificationAdministrationPage::createVersion(NotificationTemplateItem item) {
    QPointer<NotificationAdministrationPage> self(this);
    auto showing = showNotificationVersionDialog(this, textFunction());
    const std::optional<NotificationVersionDraft> draft = co_await std::move(showing);
    if (!draft || !self) co_return;
    auto running = self->run([d = *draft, item](NotificationAdministrationService& service) {
        // The version number is worked out from the copy of the template that the card was built
        // with, not from a fresh read.
        return service.createTemplateVersion(d.body, d.channel, d.languageCode, d.subject, item.uuid, item.nextVersionNumber());
    });
    co_await std::move(running);
}

// Reached from the edit action that the template card offers on DRAFT versions. The version's uuid
// selects what is updated; the version number is not sent.
QCoro::Task<> NotificationAdministrationPage::editVersion(NotificationTemplateVersionItem version) {
    QPointer<NotificationAdministrationPage> self(this);
    auto showing = showNotificationVersionEditDialog(this, textFunction(), version);
    const std::optional<NotificationVersionDraft> draft = co_await std::move(showing);
    if (!draft || !self) co_return;
    auto running = self->run([d = *draft, uuid = version.uuid](NotificationAdministrationService& service) {
        return service.updateTemplateVersion(d.body, d.channel, d.languageCode, d.subject, uuid);
    });
    co_await std::move(running);
}

namespace {

// The preview call, then its result dialog while the page is still shown.
QCoro::Task<> previewAndShow(NotificationAdministrationService& service, Json data, QString uuid,
                             QPointer<NotificationAdministrationPage> page, NotificationAdminText t) {
    // data, uuid, page and t are parameters by value, so they live in this coroutine's frame
    // across both waits. service is a reference that run() keeps valid with its own shared_ptr.
    auto previewing = service.previewTemplateVersion(std::move(data), std::move(uuid));
    NotificationTemplatePreviewResult result = co_await std::move(previewing);
    if (!page) co_return;
    auto showing = showNotificationPreviewResultDialog(page.data(), std::move(t), std::move(result));
    co_await std::move(showing);
}

}  // namespace

// Uses two dialogs: the first collects the sample data, the second shows the result. The second is
// awaited inside the action, so busy_ stays set until it is closed and other actions remain
// blocked.
QCoro::Task<> NotificationAdministrationPage::previewVersion(NotificationTemplateVersionItem version) {
    QPointer<NotificationAdministrationPage> self(this);
    const NotificationAdminText text = textFunction();
    auto showing = showNotificationPreviewDataDialog(this, text);
    const std::optional<Json> data = co_await std::move(showing);
    if (!data || !self) co_return;
    auto running =
        self->run([data = *data, uuid = version.uuid, self,
                   text](NotificationAdministrationService& service) { return previewAndShow(service, data, uuid, self, text); },
                  false);
    co_await std::move(running);
}

// Brings the whole page into line with the current state and language. It can be called at any
// time and repeatedly, since it sets every text and handler anew and keeps no record of what
// changed.
void NotificationAdministrationPage::render() {
    const QString title = t(QStringLiteral("title"));
    title_->setText(title);
    subtitle_->setText(t(QStringLiteral("overview")));
    design::NuvraIconButtonParams refresh = refresh_->iconParams();
    refresh.icon = QStringLiteral("refresh");
    refresh.tooltip = t(QStringLiteral("refresh"));
    // An empty handler while loading keeps the refresh button from starting a second load on top
    // of the first.
    refresh.onPressed = loading_ ? std::function<void()>() : [this] { load(); };
    refresh_->setIconParams(std::move(refresh));
    refresh_->setAccessibleName(t(QStringLiteral("refresh")));
    tabs_->setTabs({{QStringLiteral("dashboard"), t(QStringLiteral("overview"))},
                    {QStringLiteral("article"), t(QStringLiteral("templates"))},
                    {QStringLiteral("hub"), t(QStringLiteral("providers"))},
                    {QStringLiteral("outbox"), t(QStringLiteral("dispatches"))}});

    design::NuvraEmptyStateParams failed;
    failed.icon = QStringLiteral("error_outline");
    failed.title = t(QStringLiteral("actionFailed"));
    failed.message = error_.value_or(QString());
    failed.actionLabel = t(QStringLiteral("refresh"));
    failed.onAction = [this] { load(); };
    errorState_->setParams(std::move(failed));

    // loading_ is tested before error_, so a running load shows the spinner whatever came before.
    // In the first two cases the tabs are not rebuilt, as they would be hidden anyway.
    if (loading_) {
        body_->setCurrentIndex(kSpinner);
    } else if (error_) {
        body_->setCurrentIndex(kFailed);
    } else {
        renderTabs();
        body_->setCurrentIndex(kTabs);
    }
    restyle();
}

// Rebuilds the first three tabs from scratch and updates the dispatches tab in place. What must
// survive a rebuild is therefore kept outside the widgets, such as the set of expanded templates.
void NotificationAdministrationPage::renderTabs() {
    // The order must match tab indices 0 to 2, since the loop below uses the position in this list
    // as the index of the view.
    const std::vector<QWidget*> built{buildOverview(), buildTemplates(), buildProviders()};
    updateDispatches();
    for (int i = 0; i < int(built.size()); ++i) {
        auto* scroll = static_cast<QScrollArea*>(tabViews_->widget(i));
        // Later: the old lists may hold the button whose click is being handled.
        if (QWidget* old = scroll->takeWidget()) old->deleteLater();
        scroll->setWidget(built[i]);
    }
    // The strip owns the selection, so the stack is set to follow it again after the rebuild.
    tabViews_->setCurrentIndex(tabs_->current());
}

// Builds the overview: a warning banner if the pipeline is stuck, then the counter tiles in a
// wrapping flow.
QWidget* NotificationAdministrationPage::buildOverview() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const NotificationOperationsSnapshot& operations = snapshot_.operations;
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    const int md = int(theme.spacing.md);
    column->setContentsMargins(md, md, md, md);
    column->setSpacing(int(theme.spacing.md));
    // Both conditions are needed: an unhealthy pipeline with an empty outbox has nothing waiting,
    // so no banner appears.
    if (!operations.isPipelineHealthy && operations.outboxPending > 0) {
        auto* banner = new QFrame;
        banner->setObjectName(QStringLiteral("pipeline_alert"));
        // Themes without container colours get them derived from the error colour: lighter(185)
        // multiplies its HSV value by 1.85 for the fill, and darker(150) divides it by 1.5 for the
        // text.
        const QColor fill = theme.errorContainer.value_or(theme.error.lighter(185));
        const QColor ink = theme.onErrorContainer.value_or(theme.error.darker(150));
        banner->setStyleSheet(
            QStringLiteral("QFrame#pipeline_alert { background: %1; border: 1px solid %2; border-radius: %3px; }")
                .arg(fill.name(), theme.error.name())
                .arg(theme.radius.md));
        auto* row = new QHBoxLayout(banner);
        auto* icon = new design::IconView;
        icon->setIcon(QStringLiteral("warning"), 28, theme.error);
        QLabel* text = design::makePlainLabel(
            t(QStringLiteral("pipelineAlert"))
                .replace(QStringLiteral("{seconds}"), QString::number(operations.oldestPendingAgeSeconds)));
        text->setObjectName(QStringLiteral("pipeline_alert_text"));
        text->setWordWrap(true);
        design::applyLabelStyle(text, design::themeFont(theme, theme.type.bodyMedium, 600), ink);
        row->addWidget(icon);
        row->addWidget(text, 1);
        column->addWidget(banner);
    }
    auto* grid = new QWidget;
    auto* flow = new design::FlowLayout(grid, int(theme.spacing.sm), int(theme.spacing.sm));
    for (const TileRow& tile : kTiles) {
        auto* content = new QWidget;
        auto* tileColumn = new QVBoxLayout(content);
        auto* top = new QHBoxLayout;
        auto* icon = new design::IconView;
        icon->setIcon(QLatin1String(tile.icon), 30, theme.primary);
        QLabel* label = design::makePlainLabel(t(QLatin1String(tile.key)));
        design::applyLabelStyle(label, design::themeFont(theme, theme.type.titleSmall), theme.textSecondary);
        top->addWidget(icon);
        top->addWidget(label, 1);
        // tile.field binds before the .* operator, so this reads the member of operations that the
        // table row points to; the "failed" row, for example, gives operations.failed.
        QLabel* count = design::makePlainLabel(QString::number(operations.*tile.field));
        count->setObjectName(QStringLiteral("tile_count"));
        design::applyLabelStyle(count, design::themeFont(theme, theme.type.headlineSmall, 600), theme.textPrimary);
        tileColumn->addLayout(top);
        tileColumn->addWidget(count);
        design::NuvraCard* card = outlinedCard(content);
        card->setObjectName(QStringLiteral("tile_") + QLatin1String(tile.key));
        // Between 200 and 280 px wide and at most 120 px high, so the tiles stay alike as the flow
        // wraps them to the width available.
        card->setMaximumSize(280, 120);
        card->setMinimumWidth(200);
        flow->addWidget(card);
    }
    column->addWidget(grid);
    column->addStretch(1);
    return view;
}

// Lays out a list tab and takes over the widgets passed in. The caller builds the empty state in
// every case; it is either placed or deleted here, so the caller must not use it afterwards.
// toolbarButton may be null, but empty must be a real widget when items is empty.
QWidget* NotificationAdministrationPage::listColumn(QWidget* toolbarButton, const std::vector<QWidget*>& items, QWidget* empty) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    const int md = int(theme.spacing.md);
    column->setContentsMargins(md, md, md, md);
    column->setSpacing(int(theme.spacing.sm));
    if (toolbarButton != nullptr) column->addWidget(toolbarButton, 0, Qt::AlignTrailing);
    if (items.empty()) {
        column->addWidget(empty, 1);
    } else {
        // Deleted directly and not later, because it was never placed in a layout or shown, so no
        // event can be pending on it from the user.
        delete empty;
        for (QWidget* item : items) column->addWidget(item);
        // The stretch takes the spare height, so a few cards gather at the top instead of
        // spreading over the tab.
        column->addStretch(1);
    }
    return view;
}

namespace {

// Without enabled the action is dropped and the button gets no handler, the same way the cards
// show that the page is busy.
design::NuvraButton* primaryButton(const QString& objectName, const QString& label, std::function<void()> action, bool enabled) {
    design::NuvraButtonParams params;
    params.label = label;
    params.icon = QStringLiteral("add");
    if (enabled) params.onPressed = std::move(action);
    auto* button = new design::NuvraButton(std::move(params));
    button->setObjectName(objectName);
    return button;
}

// A nullopt actionLabel leaves the state without a label for its action. The list builders pass
// that while the page is busy.
design::NuvraEmptyState* emptyState(const QString& objectName, const QString& icon, const QString& title, const QString& message,
                                    std::optional<QString> actionLabel, std::function<void()> action) {
    design::NuvraEmptyStateParams params;
    params.icon = icon;
    params.title = title;
    params.message = message;
    params.actionLabel = std::move(actionLabel);
    params.onAction = std::move(action);
    auto* state = new design::NuvraEmptyState(std::move(params));
    state->setObjectName(objectName);
    return state;
}

}  // namespace

// Builds one card per template and connects its callbacks to the flows above. The callbacks
// capture copies of the template, since a reload replaces snapshot_ and would leave references
// into it dangling.
QWidget* NotificationAdministrationPage::buildTemplates() {
    const auto create = [this] { start(createTemplate(), QStringLiteral("notification template creation")); };
    std::vector<QWidget*> cards;
    for (const NotificationTemplateItem& item : snapshot_.templates) {
        NotificationAdminTemplateCardParams params;
        params.templateItem = item;
        params.busy = busy_;
        params.languageCode = locale();
        params.onEdit = [this, item] { start(editTemplate(item), QStringLiteral("notification template edit")); };
        params.onNewVersion = [this, item] { start(createVersion(item), QStringLiteral("notification version creation")); };
        params.onEditVersion = [this](const NotificationTemplateVersionItem& v) {
            start(editVersion(v), QStringLiteral("notification version edit"));
        };
        params.onPreview = [this](const NotificationTemplateVersionItem& v) {
            start(previewVersion(v), QStringLiteral("notification version preview"));
        };
        params.onPublish = [this](const NotificationTemplateVersionItem& v) {
            // Publishing and retiring need no input, so they go straight to run() without a
            // dialog. Just the uuid is captured, and run() reloads the lists to show the new
            // status.
            start(run([uuid = v.uuid](NotificationAdministrationService& s) { return s.publishTemplateVersion(uuid); }),
                  QStringLiteral("notification version publish"));
        };
        params.onRetire = [this](const NotificationTemplateVersionItem& v) {
            start(run([uuid = v.uuid](NotificationAdministrationService& s) { return s.retireTemplateVersion(uuid); }),
                  QStringLiteral("notification version retire"));
        };
        auto* card = new NotificationAdminTemplateCard(std::move(params));
        // Restored before the connect below, so putting back the old state does not report itself
        // as a change made by the user.
        card->section()->setExpanded(expandedTemplates_.contains(item.uuid));
        // Expansion is remembered by uuid and not by position, so it follows a template when a
        // reload changes the order of the list. A template not in the set starts collapsed.
        connect(card->section(), &design::NuvraCollapsibleSection::expandedChanged, this, [this, uuid = item.uuid](bool open) {
            if (open) {
                expandedTemplates_.insert(uuid);
            } else {
                expandedTemplates_.remove(uuid);
            }
        });
        cards.push_back(card);
    }
    QWidget* toolbar = primaryButton(QStringLiteral("btn_new_template"), t(QStringLiteral("newTemplate")), create, !busy_);
    QWidget* empty = emptyState(QStringLiteral("empty_templates"), QStringLiteral("article"), t(QStringLiteral("noTemplates")),
                                t(QStringLiteral("newTemplate")),
                                busy_ ? std::nullopt : std::optional<QString>(t(QStringLiteral("newTemplate"))), create);
    return listColumn(toolbar, cards, empty);
}

// Same pattern as buildTemplates(), for provider routes. These cards keep no state between
// rebuilds, so there is nothing to restore.
QWidget* NotificationAdministrationPage::buildProviders() {
    const auto create = [this] { start(createProvider(), QStringLiteral("notification provider creation")); };
    std::vector<QWidget*> cards;
    for (const NotificationProviderRouteItem& route : snapshot_.providerRoutes) {
        NotificationAdminProviderCardParams params;
        params.route = route;
        params.busy = busy_;
        params.languageCode = locale();
        params.onEdit = [this, route] { start(editProvider(route), QStringLiteral("notification provider edit")); };
        // Enabling and disabling are two separate service calls; both callbacks are handed over
        // whatever the route's present state is.
        params.onEnable = [this, uuid = route.uuid] {
            start(run([uuid](NotificationAdministrationService& s) { return s.enableProviderRoute(uuid); }),
                  QStringLiteral("notification provider enable"));
        };
        params.onDisable = [this, uuid = route.uuid] {
            start(run([uuid](NotificationAdministrationService& s) { return s.disableProviderRoute(uuid); }),
                  QStringLiteral("notification provider disable"));
        };
        cards.push_back(new NotificationAdminProviderCard(std::move(params)));
    }
    QWidget* toolbar = primaryButton(QStringLiteral("btn_new_provider"), t(QStringLiteral("newProvider")), create, !busy_);
    QWidget* empty = emptyState(QStringLiteral("empty_providers"), QStringLiteral("hub"), t(QStringLiteral("noProviders")),
                                t(QStringLiteral("newProvider")),
                                busy_ ? std::nullopt : std::optional<QString>(t(QStringLiteral("newProvider"))), create);
    return listColumn(toolbar, cards, empty);
}

// Builds the row for one dispatch. What it displays must also be part of the look string in
// updateDispatches(), which stands for the card's appearance.
QWidget* NotificationAdministrationPage::dispatchCard(const NotificationDispatchItem& dispatch) {
    const NotificationAdminText text = textFunction();
    auto* row = new NotificationAdminCardRow(QStringLiteral("outbox"), dispatch.dispatchCode);
    QStringList parts{NotificationAdminLabels::channel(dispatch.channel, text),
                      NotificationAdminLabels::provider(dispatch.providerAdapter, text)};
    // An empty failure code is left out, so that no separator is added for it: d4 with TIMEOUT
    // gets three parts, while a dispatch without a code gets two.
    if (!dispatch.failureCode.isEmpty()) parts << dispatch.failureCode;
    row->addLine(notificationAdminJoined(parts));
    auto* badge =
        new design::NuvraStatusBadge(semanticStatus(dispatch.status), NotificationAdminLabels::status(dispatch.status, text));
    badge->setObjectName(QStringLiteral("dispatch_status"));
    row->subtitle()->addWidget(badge, 0, Qt::AlignLeading);
    // Retry and cancel are independent: a dispatch may offer both, one or neither, as its own
    // canRetry() and canCancel() decide.
    if (dispatch.canRetry()) {
        row->addTextButton(
            QStringLiteral("btn_retry_dispatch"), t(QStringLiteral("retry")),
            [this, uuid = dispatch.uuid] {
                start(run([uuid](NotificationAdministrationService& s) { return s.retryDispatch(uuid); }),
                      QStringLiteral("notification dispatch retry"));
            },
            !busy_);
    }
    if (dispatch.canCancel()) {
        row->addTextButton(
            QStringLiteral("btn_cancel_dispatch"), t(QStringLiteral("cancel")),
            [this, uuid = dispatch.uuid] {
                start(run([uuid](NotificationAdministrationService& s) { return s.cancelDispatch(uuid); }),
                      QStringLiteral("notification dispatch cancel"));
            },
            !busy_);
    }
    design::NuvraCard* card = outlinedCard(row);
    card->setObjectName(QStringLiteral("dispatch_card_") + dispatch.uuid);
    return card;
}

// Shows the current page of dispatches. Called after a reload, on a busy change and when the pager
// moves, it keeps the tab's view and hands the wanted rows to KeyedRows.
void NotificationAdministrationPage::updateDispatches() {
    // Created once and then kept. renderTabs() must not replace this view as it does the other
    // three, because dispatchPager_ and dispatchRows_ point into it.
    if (dispatchesView_ == nullptr) {
        const design::ControlTheme theme = design::controlThemeFor(this);
        dispatchesView_ = new QWidget;
        auto* column = new QVBoxLayout(dispatchesView_);
        const int md = int(theme.spacing.md);
        column->setContentsMargins(md, md, md, md);
        column->setSpacing(int(theme.spacing.sm));
        column->addStretch(1);
        dispatchPager_ = new design::NuvraPagination({}, dispatchesView_);
        dispatchPager_->setObjectName(QStringLiteral("dispatch_pagination"));
        column->addWidget(dispatchPager_);
        dispatchRows_ = std::make_unique<design::KeyedRows>(column);
        static_cast<QScrollArea*>(tabViews_->widget(dispatchesTab))->setWidget(dispatchesView_);
    }
    const int total = int(snapshot_.dispatches.size());
    // Rounds up. With a page size of 20, for example, 41 dispatches give (41 + 19) / 20 = 3 pages.
    // No dispatches give 0, which max raises to 1, so the clamp below has a valid range.
    const int pages = std::max(1, (total + kDispatchPageSize - 1) / kDispatchPageSize);
    // A reload may shrink the list: a user on page 3 when just 2 pages are left lands on page 2
    // and not on an empty one.
    dispatchPage_ = std::clamp(dispatchPage_, 1, pages);
    dispatchPager_->setVisible(total > kDispatchPageSize);
    dispatchPager_->setParams({.currentPage = dispatchPage_,
                               .totalPages = pages,
                               .totalItems = total,
                               .pageSize = kDispatchPageSize,
                               .onPageChanged = [this](int page) {
                                   // Moving to another page needs no request, since the snapshot
                                   // holds all the dispatches; updating this tab is enough.
                                   dispatchPage_ = page;
                                   updateDispatches();
                               }});
    // Language and primary colour affect every row, so they are part of each look, and a switch of
    // either one changes them all.
    const QString shared = locale() + QChar(u'|') + design::controlThemeFor(this).primary.name();
    QList<design::KeyedRows::Row> rows;
    // An index loop: Clang 14 cannot instantiate libstdc++ 12's ranges::subrange.
    const auto first = std::min(total, (dispatchPage_ - 1) * kDispatchPageSize);
    // Half-open range. For 41 dispatches with 20 to a page, page 3 runs from 40 to min(41, 60) =
    // 41, which is one row.
    const auto last = std::min(total, dispatchPage_ * kDispatchPageSize);
    for (auto index = first; index < last; ++index) {
        const NotificationDispatchItem& dispatch = snapshot_.dispatches[static_cast<std::size_t>(index)];
        const bool acts = dispatch.canRetry() || dispatch.canCancel();
        // Joined with line breaks, so that an empty field still keeps its place and two different
        // rows do not run together into the same text.
        const QString look = QStringList{dispatch.dispatchCode,
                                         dispatch.channel,
                                         dispatch.providerAdapter,
                                         dispatch.status,
                                         dispatch.failureCode,
                                         acts && busy_ ? QStringLiteral("busy") : QString(),
                                         shared}
                                 .join(QChar(u'\n'));
        rows.append({dispatch.uuid, look, [this, dispatch] { return dispatchCard(dispatch); }});
    }
    if (rows.isEmpty()) {
        // The placeholder is a row like the others. Its key begins with a control character to
        // keep it apart from the dispatch uuids used as keys.
        rows.append({QStringLiteral("\u0001empty"), shared, [this] {
                         return emptyState(QStringLiteral("empty_dispatches"), QStringLiteral("outbox"),
                                           t(QStringLiteral("noDispatches")), t(QStringLiteral("dispatches")), std::nullopt, {});
                     }});
    }
    dispatchRows_->apply(rows);
}

// Applies the theme to the page background and header. render() ends with it, and the restyle hook
// calls it alone when the look changes, so it must not depend on freshly rendered content.
void NotificationAdministrationPage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.canvas);
    setPalette(palette);
    QColor tint = theme.primary;
    tint.setAlphaF(0.1);
    // iconTile_ is declared with a more general type; the cast holds because the constructor
    // stores an IconView in it.
    auto* tile = static_cast<design::IconView*>(iconTile_);
    tile->setIcon(QStringLiteral("notifications_active"), 24, theme.primary);
    tile->setDisc(tint, 8);
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // header would show the page canvas behind it.
    headerBar_->setAutoFillBackground(true);
    QPalette headerPalette = headerBar_->palette();
    headerPalette.setColor(QPalette::Window, theme.cardBackground);
    headerBar_->setPalette(headerPalette);
    const int md = int(theme.spacing.md);
    headerBar_->layout()->setContentsMargins(md, int(theme.spacing.sm), md, int(theme.spacing.sm));
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleMedium, 700), theme.textPrimary);
    design::applyLabelStyle(subtitle_, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
}

}  // namespace nuvra
