/*
 * Loads the notification settings of one application and saves each switch as soon as it is
 * flipped. load() and save() change the state fields, call render() and start a detached
 * coroutine, which stores the answer and calls render() again. render() is the one place that
 * turns settings_, loading_, failed_ and saving_ into what is on screen. The coroutines are static
 * and take copies plus a QPointer, so a page closed during a request is simply left alone.
 */
#include "platform/notifications/ui/notification_settings_page.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/notifications/notification_center_service.h"
#include "platform/notifications/notification_settings_rules.h"
#include "platform/notifications/ui/notification_attempt.h"
#include "platform/notifications/ui/notification_channel_card.h"
#include "platform/notifications/ui/notification_page_header.h"
#include "platform/notifications/ui/notification_ui_text.h"
#include "platform/tasks/my_work/my_work_application_context.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {
namespace {

// Positions in the stacked widget; the constructor must insert the pages in this order for the
// indexes to match.
enum SettingsBodyIndex { kSettingsSpinner, kSettingsChannels, kSettingsFailed };

// Looks up the language on every call, so rendering again is enough to change the texts.
QString pageText(QStringView key) { return NotificationSettingsRules::text(notificationUiLanguage(), key); }

}  // namespace

// Builds all widgets once with empty labels; render() supplies the texts. No request is made until
// the page is first shown.
NotificationSettingsPage::NotificationSettingsPage(NotificationSettingsPageOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("notification_settings_page"));
    auto* outer = design::flushColumn(this, 0);
    header_ = new NotificationPageHeader(NotificationPageHeader::Look::titleBar);
    refresh_ = new design::NuvraIconButton;
    refresh_->setObjectName(QStringLiteral("btn_notification_settings_refresh"));
    header_->addAction(refresh_);
    outer->addWidget(header_);

    body_ = new QStackedWidget;
    body_->setObjectName(QStringLiteral("notification_settings_body"));
    auto* spinnerHolder = new QWidget;
    auto* spinnerColumn = new QVBoxLayout(spinnerHolder);
    spinnerColumn->addStretch();
    spinnerColumn->addWidget(new design::NuvraSpinner(32), 0, Qt::AlignHCenter);
    spinnerColumn->addStretch();

    auto* scroll = design::makeFlatScrollArea();
    // The labels wrap, so long texts grow downwards and need no sideways scrolling.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    content_ = new QWidget;
    auto* column = new QVBoxLayout(content_);
    heading_ = design::makePlainLabel({});
    heading_->setWordWrap(true);
    intro_ = design::makePlainLabel({});
    intro_->setWordWrap(true);
    defaults_ = design::makePlainLabel({});
    defaults_->setWordWrap(true);
    column->addWidget(heading_);
    column->addWidget(intro_);
    column->addWidget(defaults_);
    // Every card exists from the start and stays hidden until loaded settings call for it. The
    // order here is the order on screen.
    for (const char* code : {"IN_APP", "PUSH"}) {
        auto* card = new NotificationChannelCard(QLatin1String(code));
        // A channel switch saves without an event, an event switch names its event; both go
        // through save().
        connect(card, &NotificationChannelCard::channelToggleRequested, this,
                [this](const QString& channel, bool on) { save(channel, on); });
        connect(card, &NotificationChannelCard::eventToggleRequested, this,
                [this](const QString& channel, const QString& event, bool on) { save(channel, on, event); });
        card->hide();
        column->addWidget(card);
        // The map only points to the cards; content_ owns them through its layout.
        cards_.emplace(QLatin1String(code), card);
    }
    column->addStretch(1);
    scroll->setWidget(content_);

    errorState_ = new design::NuvraEmptyState({});
    errorState_->setObjectName(QStringLiteral("notification_settings_error"));
    body_->insertWidget(kSettingsSpinner, spinnerHolder);
    body_->insertWidget(kSettingsChannels, scroll);
    body_->insertWidget(kSettingsFailed, errorState_);
    outer->addWidget(body_, 1);

    // Makes the page paint the Window colour that restyle() sets.
    setAutoFillBackground(true);
    design::watchRestyle(this, [this] { restyle(); });
    render();
}

// Called before each use of service_. A service from the options wins; otherwise one is built for
// the tenant in the options. The choice is made once and then kept.
void NotificationSettingsPage::ensureService() {
    if (service_) return;
    service_ =
        options_.service
            ? options_.service
            : std::make_shared<NotificationCenterService>(NotificationCenterService::Options{std::nullopt, options_.tenantId});
}

// Worked out on first use and then kept, so loads and saves address the same application even if
// the current context changes while the page is open.
const QString& NotificationSettingsPage::application() {
    if (!application_) application_ = NotificationSettingsRules::engineOf(MyWorkApplicationContext::current());
    return *application_;
}

NotificationChannelCard* NotificationSettingsPage::channelCard(const QString& channel) const {
    const auto found = cards_.find(channel);
    // isHidden() is true only for a card that was itself hidden. A card on a stack page that is
    // not in front is still returned, which isVisible() would not allow.
    if (found == cards_.end() || found->second->isHidden()) return nullptr;
    return found->second;
}

void NotificationSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again whenever the page reappears; only the first one loads, and later
    // loads come from refresh or retry.
    if (started_) return;
    started_ = true;
    load();
}

void NotificationSettingsPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) render();
}

// Leaves settings_ in place, so a refresh keeps the cards on screen. Clearing failed_ takes the
// error state away while a retry runs.
void NotificationSettingsPage::load() {
    ensureService();
    loading_ = true;
    failed_ = false;
    render();
    fireAndForget(runLoad(this, service_, application(), options_.tenantId), QStringLiteral("notification settings load"));
}

// The service is passed as a shared pointer so that it lives until the answer arrives, even if the
// page does not.
QCoro::Task<> NotificationSettingsPage::runLoad(QPointer<NotificationSettingsPage> self,
                                                std::shared_ptr<NotificationCenterService> service, QString application,
                                                std::optional<QString> tenant) {
    auto loading = notificationAttempt(service->loadAppSettings(std::move(application), std::move(tenant)),
                                       QStringLiteral("Notification settings did not load"));
    std::optional<NotificationAppSettings> answer = co_await std::move(loading);
    // The page may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!self) co_return;
    if (answer) {
        self->settings_ = std::move(answer);
    } else {
        // The old settings_ are kept, but failed_ takes precedence in render().
        self->failed_ = true;
    }
    self->loading_ = false;
    self->render();
}

void NotificationSettingsPage::save(const QString& channel, bool enabled, const std::optional<QString>& event) {
    const QString key = NotificationSettingsRules::saveKey(channel, event);
    // One save per switch at a time: a second request for the same key is dropped while the first
    // runs. Different switches have different keys and can save side by side.
    if (saving_.contains(key)) return;
    ensureService();
    // Must come before render(), which hands saving_ to the cards.
    saving_.insert(key);
    render();
    fireAndForget(runSave(this, service_, application(), channel, enabled, event, options_.tenantId, key),
                  QStringLiteral("notification setting save"));
}

// Every argument is taken by value, because save() returns while the request is still running and
// references to its parameters would dangle.
QCoro::Task<> NotificationSettingsPage::runSave(QPointer<NotificationSettingsPage> self,
                                                std::shared_ptr<NotificationCenterService> service, QString application,
                                                QString channel, bool enabled, std::optional<QString> event,
                                                std::optional<QString> tenant, QString key) {
    // channel and event are moved away here, so the key comes in ready-made and is not worked out
    // again afterwards.
    auto saving = notificationAttempt(
        service->saveAppSetting(std::move(application), std::move(channel), enabled, std::move(event), std::move(tenant)),
        QStringLiteral("Notification setting not saved"));
    std::optional<NotificationAppSettings> answer = co_await std::move(saving);
    if (!self) co_return;
    // Each answer carries the whole state; without one the switch shows the old position again.
    if (answer) {
        self->settings_ = std::move(answer);
    } else {
        design::NuvraSnackBar::show(self.data(), design::NuvraSnackBarType::error, notificationText(u"saveFailed"));
    }
    // Runs after success and failure alike; a key left behind would make save() ignore that switch
    // from then on.
    self->saving_.remove(key);
    self->render();
}

// Brings all widgets in line with the current fields. It sends no request itself, so it can be
// called after any change, including a change of language.
void NotificationSettingsPage::render() {
    header_->setTexts(notificationText(u"settings"));
    // Starts from the present parameters so that those not set here keep their values.
    design::NuvraIconButtonParams refresh = refresh_->iconParams();
    refresh.icon = QStringLiteral("refresh");
    refresh.tooltip = notificationText(u"refresh");
    // An empty callback while loading keeps a second refresh from starting beside the first.
    refresh.onPressed = loading_ ? std::function<void()>() : [this] { load(); };
    refresh_->setIconParams(std::move(refresh));
    refresh_->setAccessibleName(notificationText(u"refresh"));

    design::NuvraEmptyStateParams failed;
    failed.icon = QStringLiteral("error_outline");
    failed.title = notificationText(u"loadFailed");
    failed.message = notificationText(u"loadFailed");
    failed.actionLabel = notificationText(u"retry");
    failed.onAction = [this] { load(); };
    errorState_->setParams(std::move(failed));

    // Only a load with nothing to show gets the spinner. On a refresh settings_ is filled, so
    // control falls through to the cards.
    if (loading_ && !settings_) {
        body_->setCurrentIndex(kSettingsSpinner);
        return;
    }
    // After a failed refresh the error shows even though older settings are still held.
    if (failed_ || !settings_) {
        body_->setCurrentIndex(kSettingsFailed);
        return;
    }
    body_->setCurrentIndex(kSettingsChannels);
    heading_->setText(pageText(u"forApp"));
    intro_->setText(pageText(u"pickChannels"));
    defaults_->setText(pageText(u"defaultsHelp"));
    const QStringList shown = NotificationSettingsRules::channelsShown(*settings_);
    for (const auto& [code, card] : cards_) {
        const AppChannelSetting* channel = settings_->channel(code);
        // A card needs both: its code among the channels to show and a setting for it in the
        // answer.
        card->setVisible(shown.contains(code) && channel != nullptr);
        // Also runs when no new settings arrived, which is how a switch returns to its stored
        // position after a failed save.
        if (channel != nullptr) card->setState(*channel, settings_->events, saving_);
    }
}

// Applies only theme-dependent looks, so texts and switch states stay as render() left them.
void NotificationSettingsPage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Works on a copy of the current palette and replaces only the Window colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.canvas);
    setPalette(palette);
    const int md = int(theme.spacing.md);
    content_->layout()->setContentsMargins(md, md, md, md);
    content_->layout()->setSpacing(int(theme.spacing.sm) + 4);
    design::applyLabelStyle(heading_, design::themeFont(theme, theme.type.titleMedium, 700), theme.textPrimary);
    design::applyLabelStyle(intro_, design::themeFont(theme, theme.type.bodyMedium), theme.textSecondary);
    design::applyLabelStyle(defaults_, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
}

}  // namespace nuvra
