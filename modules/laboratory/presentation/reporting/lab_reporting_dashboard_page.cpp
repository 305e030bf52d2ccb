/*
 * Shows laboratory analytics as a filter bar above a stack that holds a spinner, an error state or
 * the cards. User actions change the period, granularity or filters and call load(); query() then
 * stores the answer in snapshot_, and render() redraws everything from the current state. What was
 * asked for and what is on display are kept apart, so the cards stay labelled with the period
 * their data belongs to. The configuration arrives separately, from the inputs, the organization
 * or the customize dialog, and changes only the cards' layout and colours.
 */
#include "modules/laboratory/presentation/reporting/lab_reporting_dashboard_page.h"

#include "modules/laboratory/presentation/reporting/lab_analytics_cards.h"
#include "modules/laboratory/presentation/reporting/lab_analytics_layout.h"
#include "modules/laboratory/presentation/reporting/lab_dashboard_config_dialog.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/design_system/support/retranslate_hook.h"
#include "platform/localization/localization_extension.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::lab {
namespace {

using namespace nuvra::design;

QString pageText(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

// The position in this list is also the combo box index, which render() relies on in both
// directions. Lower-cased, the values form text keys: DAY becomes analytics_day.
const QStringList kGranularities{QStringLiteral("DAY"), QStringLiteral("WEEK"), QStringLiteral("MONTH")};

NuvraButtonParams outlined(const QString& label, const QString& icon, std::function<void()> onPressed) {
    NuvraButtonParams params;
    params.label = label;
    params.icon = icon;
    params.variant = NuvraButtonVariant::outlined;
    params.isCompact = true;
    params.onPressed = std::move(onPressed);
    return params;
}

}  // namespace

LabReportingDashboardPage::LabReportingDashboardPage(LabReportingDashboardInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("lab_reporting_dashboard"));
    fullScreen_ = inputs_.fullScreen;
    config_ = inputs_.initialConfig.value_or(LabDashboardConfig::defaultConfig());
    // The configuration service and range picker get defaults here, so later code uses them
    // without a check. The repository has none and must come with the inputs, since query() calls
    // it directly.
    if (!inputs_.services.configService)
        inputs_.services.configService = std::make_shared<LabOrganizationDashboardConfigService>();
    if (!inputs_.services.rangePicker) inputs_.services.rangePicker = std::make_shared<LabCalendarRangePicker>();
    period_ = LabAnalyticsPeriod::lastDays(labLocalToday(clock()), 30);
    // What is shown starts equal to what is asked for; query() moves it on only after a successful
    // load.
    shownPeriod_ = period_;
    shownGranularity_ = granularity_;

    auto* column = design::flushColumn(this);
    column->addWidget(buildFilterBar());
    // The order in which the pages are added fixes the indexes render() uses: 0 for the spinner, 1
    // for the error state, 2 for the content.
    states_ = new QStackedWidget(this);
    auto* spinner = new QWidget(states_);
    auto* spinnerBox = new QVBoxLayout(spinner);
    spinnerBox->addWidget(new NuvraSpinner(32, spinner), 0, Qt::AlignCenter);
    states_->addWidget(spinner);
    errorState_ = new NuvraEmptyState({}, states_);
    errorState_->setObjectName(QStringLiteral("analytics_error_state"));
    states_->addWidget(errorState_);
    states_->addWidget(buildContent());
    column->addWidget(states_, 1);

    // A configuration passed in takes precedence over the organization's, which is also why the
    // full-screen copy doesn't fetch it again. The non-empty id tested here is what lets
    // adoptOrganizationConfig() dereference it.
    if (!inputs_.initialConfig && inputs_.organizationId && !inputs_.organizationId->isEmpty())
        tasks_.start(adoptOrganizationConfig(), QStringLiteral("lab dashboard configuration"));
    // query() renders and reads the filter fields, so the first load has to wait until all widgets
    // exist.
    load();
    watchRetranslate(this, [this] { render(); });
}

LabReportingDashboardPage::~LabReportingDashboardPage() = default;

Clock& LabReportingDashboardPage::clock() const {
    return inputs_.services.clock != nullptr ? *inputs_.services.clock : SystemClock::instance();
}

QWidget* LabReportingDashboardPage::body() const { return states_->currentWidget(); }

QWidget* LabReportingDashboardPage::buildFilterBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("analytics_filter_bar"));
    auto* flow = new FlowLayout(bar, 8, 8);
    // The label is empty for now; render() fills in the period text each time it changes.
    periodButton_ = new NuvraButton(
        outlined({}, QStringLiteral("date_range"), [this] { tasks_.start(pickRange(), QStringLiteral("lab dashboard period")); }),
        bar);
    periodButton_->setObjectName(QStringLiteral("analytics_period_button"));
    flow->addWidget(periodButton_);
    for (const int days : {7, 30, 90}) {
        auto* button = new NuvraButton({}, bar);
        button->setObjectName(QStringLiteral("analytics_preset_%1").arg(days));
        // Setting the parameters replaces the press handler along with the label, so each change
        // of language has to supply both.
        retranslated(button, [this, days](NuvraButton* b) {
            b->setParams(outlined(QStringLiteral("%1 %2").arg(days).arg(pageText(QStringLiteral("analytics_days"))), {},
                                  [this, days] { preset(days); }));
        });
        flow->addWidget(button);
    }
    granularityBox_ = new QComboBox(bar);
    granularityBox_->setObjectName(QStringLiteral("analytics_granularity"));
    for (const QString& value : kGranularities) granularityBox_->addItem(QString(), value);
    // activated fires only when the user picks an item. A signal for every index change would also
    // fire when render() sets the index, and would start a load from there.
    connect(granularityBox_, &QComboBox::activated, this,
            [this](int index) { setGranularity(granularityBox_->itemData(index).toString()); });
    flow->addWidget(granularityBox_);
    // Typing or clearing a filter sends nothing by itself; the text is read when a load starts, by
    // Enter, the apply button or any other control that loads.
    const auto filterField = [&](const char* name, QLineEdit*& field) {
        field = new QLineEdit(bar);
        field->setObjectName(QString::fromLatin1(name));
        field->setClearButtonEnabled(true);
        connect(field, &QLineEdit::returnPressed, this, &LabReportingDashboardPage::load);
        flow->addWidget(field);
    };
    filterField("analytics_project_filter", projectFilter_);
    filterField("analytics_test_filter", testFilter_);
    // Apply, refresh and full screen depend on the page's state, so they are created empty and get
    // their icon, text and handler in render().
    applyButton_ = new NuvraButton({}, bar);
    applyButton_->setObjectName(QStringLiteral("analytics_apply_filters"));
    flow->addWidget(applyButton_);
    refreshButton_ = new NuvraIconButton({}, bar);
    refreshButton_->setObjectName(QStringLiteral("analytics_refresh"));
    flow->addWidget(refreshButton_);
    auto* customize = new NuvraIconButton({}, bar);
    customize->setObjectName(QStringLiteral("analytics_customize"));
    retranslated(customize, [this](NuvraIconButton* b) {
        const QString tip = pageText(QStringLiteral("analytics_customize"));
        b->setIconParams({QStringLiteral("tune"), tip,
                          [this] { tasks_.start(openCustomizeDialog(), QStringLiteral("lab dashboard customize")); }});
    });
    flow->addWidget(customize);
    fullScreenButton_ = new NuvraIconButton({}, bar);
    fullScreenButton_->setObjectName(QStringLiteral("analytics_fullscreen"));
    flow->addWidget(fullScreenButton_);
    return bar;
}

QWidget* LabReportingDashboardPage::buildContent() {
    auto* scroll = design::makeFlatScrollArea(states_, QStringLiteral("analytics_content"));
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(16);
    auto* caption = new QHBoxLayout();
    auto* icon = new IconView(content);
    icon->setIcon(QStringLiteral("compare_arrows"), 18, controlThemeFor(this).primary);
    caption->addWidget(icon);
    auto* comparison = design::plainText(new QLabel(content));
    retranslated(comparison, [](QLabel* l) { l->setText(pageText(QStringLiteral("analytics_comparison_previous"))); });
    caption->addWidget(comparison, 1);
    asOf_ = design::plainText(new QLabel(content));
    asOf_->setObjectName(QStringLiteral("analytics_as_of"));
    caption->addWidget(asOf_);
    column->addLayout(caption);
    slotHost_ = new QWidget(content);
    slotColumn_ = design::flushColumn(slotHost_, 16);
    // The filter reports the host's resizes to eventFilter(), which lays the cards out anew for
    // the width.
    slotHost_->installEventFilter(this);
    column->addWidget(slotHost_);
    column->addStretch(1);
    cards_ = new LabAnalyticsCards(slotHost_);
    // All cards start hidden; relayCards() shows just those that the configuration makes visible.
    for (const QString& id : LabDashboardCardIds::all()) cards_->card(id)->hide();
    scroll->setWidget(content);
    return scroll;
}

void LabReportingDashboardPage::load() { tasks_.start(query(), QStringLiteral("lab analytics query")); }

// Only the newest query's answer is applied; a failed reload keeps the old
// answer with the period and granularity it was asked for, and says so.
QCoro::Task<> LabReportingDashboardPage::query() {
    // The ticket decides whether the answer counts. If load 1 is still under way when a preset
    // starts load 2, the answer to load 1 is dropped whenever it arrives, and load 2 alone ends
    // the loading state.
    const quint64 ticket = load_.begin();
    render();
    LabAnalyticsQuery request;
    request.from = period_.start;
    request.to = period_.end;
    request.facilityId = inputs_.facilityId;
    request.granularity = granularity_;
    request.projectName = projectFilter_->text().trimmed();
    request.tenantId = inputs_.tenantId;
    request.testDefinitionCode = testFilter_->text().trimmed();
    // Copied before the wait, because the user can change the period or granularity while the
    // query runs.
    const LabAnalyticsPeriod askedPeriod = period_;
    const QString askedGranularity = granularity_;
    const std::shared_ptr<ILabReportingRepository> repository = inputs_.repository;
    // The page may be destroyed during the wait, so self is tested before any member is touched.
    // The local shared pointer keeps the repository alive for the call.
    QPointer<LabReportingDashboardPage> self(this);
    auto answer = co_await labAnswerOf(repository->queryAnalytics(std::move(request)));
    if (!self) co_return;
    const bool applied = load_.finish(ticket, std::move(answer), snapshot_);
    if (applied) {
        // A failure leaves snapshot_ as it was. With an earlier answer on display the error goes
        // to a snack bar; without one, render() shows the error state instead.
        if (!load_.error) {
            shownPeriod_ = askedPeriod;
            shownGranularity_ = askedGranularity;
        } else if (snapshot_) {
            NuvraSnackBar::show(this, NuvraSnackBarType::error, *load_.error);
        }
        render();
    }
    // Emitted for each answer that arrives while the page exists. The flag is false only for an
    // outdated one; the newest load gives true even when it failed.
    emit loadFinished(applied);
}

QCoro::Task<> LabReportingDashboardPage::adoptOrganizationConfig() {
    QPointer<LabReportingDashboardPage> self(this);
    const auto service = inputs_.services.configService;
    LabDashboardConfig loaded = co_await service->loadConfig(*inputs_.organizationId);
    if (!self) co_return;
    // Only the layout and palette change, so a render is enough and the analytics aren't queried
    // again.
    config_ = std::move(loaded);
    render();
}

// Sets the period and its matching granularity together before the single load, so no query goes
// out with a new period and an old granularity.
void LabReportingDashboardPage::preset(int days) {
    period_ = LabAnalyticsPeriod::lastDays(labLocalToday(clock()), days);
    granularity_ = labPresetGranularity(days);
    load();
}

void LabReportingDashboardPage::setGranularity(const QString& granularity) {
    granularity_ = granularity;
    load();
}

QCoro::Task<> LabReportingDashboardPage::pickRange() {
    QPointer<LabReportingDashboardPage> self(this);
    LabDateRangeRequest request;
    request.first = QDate(2020, 1, 1);
    // The last selectable day is the day after the local date: on 10 March it is 11 March. The
    // conversion to local time comes first, since the UTC date can differ around midnight.
    request.last = clock().now().toLocalTime().addDays(1).date();
    request.initialStart = period_.firstDay();
    request.initialEnd = period_.lastDay();
    request.helpText = pageText(QStringLiteral("analytics_select_period"));
    const auto picker = inputs_.services.rangePicker;
    const auto picked = co_await picker->pick(this, std::move(request));
    // Cancelling leaves the period alone and starts no load. A picked range keeps the current
    // granularity, unlike a preset.
    if (!self || !picked) co_return;
    period_ = LabAnalyticsPeriod::picked(picked->first, picked->second);
    load();
}

// The copy shows over the whole window; closing it, by any means, clears the flag.
QCoro::Task<> LabReportingDashboardPage::toggleFullScreen() {
    QPointer<LabReportingDashboardPage> self(this);
    // The flag is set both in the copy and in the page beneath it while the copy is open.
    // inputs_.fullScreen tells them apart: only the copy closes its page, and the page beneath
    // does nothing.
    if (fullScreen_) {
        // In the copy: its page closes by going away.
        if (inputs_.fullScreen && parentWidget() != nullptr) {
            // The page owns this widget, whose coroutine is still running, so the deletion is
            // queued until control is back in the event loop. The application serves as context
            // because it outlives both, and the QPointer covers a page that is already gone by
            // then.
            QMetaObject::invokeMethod(
                qApp, [page = QPointer<QWidget>(parentWidget())] { delete page.data(); }, Qt::QueuedConnection);
        }
        co_return;
    }
    fullScreen_ = true;
    render();
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("lab_reporting_fullscreen_page"));
    page->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(page);
    // The copy shares the repository and services but has its own state: it starts with the last
    // 30 days and empty filters and runs its own query.
    LabReportingDashboardInputs copy = inputs_;
    // Hands over the configuration now in use, which may differ from the one this page was created
    // with.
    copy.initialConfig = config_;
    copy.fullScreen = true;
    copy.services.configService = inputs_.services.configService;
    box->addWidget(new LabReportingDashboardPage(std::move(copy), page));
    co_await PlatformRoutingService::pushPage(this, page);
    if (!self) co_return;
    fullScreen_ = false;
    render();
}

QCoro::Task<> LabReportingDashboardPage::openCustomizeDialog() {
    QPointer<LabReportingDashboardPage> self(this);
    // The dialog gets the configuration by value, so the dashboard keeps its layout until a save
    // succeeds. Closing without saving returns nothing and leaves config_ untouched.
    const auto saved =
        co_await LabDashboardConfigDialog::show(this, inputs_.services.configService, config_, inputs_.organizationId);
    if (!self || !saved) co_return;
    config_ = *saved;
    render();
}

// The slots follow the width the cards get, not the page's.
bool LabReportingDashboardPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == slotHost_ && event->type() == QEvent::Resize) relayCards();
    // The event is passed on, so the host still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// Slot rows are rebuilt only when the slots change; the cards themselves stay.
void LabReportingDashboardPage::relayCards() {
    const int width = slotHost_->width();
    std::vector<QStringList> next = labRowSlots(labVisibleCards(config_), width);
    const bool sideBySide = labSlotSideBySide(width);
    // Both the slots and the direction must match to skip the work: the same slots at another
    // width may still have to change from stacked to side by side. Before the first layout the
    // property is unset and reads as false.
    if (next == slots_ && slotHost_->property("sideBySide").toBool() == sideBySide) return;
    // Cards move back to the host before the rows are cleared, because a row that is deleted takes
    // its child widgets with it. Hiding them all also removes cards that the new configuration
    // leaves out.
    for (const QString& id : LabDashboardCardIds::all()) {
        cards_->card(id)->hide();
        cards_->card(id)->setParent(slotHost_);
    }
    design::clearLayout(slotColumn_);
    for (const QStringList& slot : next) {
        auto* row = new QWidget(slotHost_);
        // The name lists the slot's cards: ids a and b in one slot give "analytics_slot_a+b".
        row->setObjectName(QStringLiteral("analytics_slot_") + slot.join(QLatin1Char('+')));
        QBoxLayout* line = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout(row)) : new QVBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(16);
        for (const QString& id : slot) {
            QWidget* card = cards_->card(id);
            card->setParent(row);
            // Equal stretch shares the row evenly, and top alignment keeps a short card from being
            // centred beside a taller one.
            line->addWidget(card, 1, Qt::AlignTop);
            // Changing a widget's parent hides it, so each placed card has to be shown again.
            card->show();
        }
        slotColumn_->addWidget(row);
    }
    slotHost_->setProperty("sideBySide", sideBySide);
    slots_ = std::move(next);
}

// Redraws the filter bar and picks the visible state from the fields alone, so it can be called
// after any change, including a change of language. It starts no load itself.
void LabReportingDashboardPage::render() {
    periodButton_->setParams(outlined(period_.text(), QStringLiteral("date_range"),
                                      [this] { tasks_.start(pickRange(), QStringLiteral("lab dashboard period")); }));
    for (int i = 0; i < granularityBox_->count(); ++i) {
        granularityBox_->setItemText(i, pageText(QStringLiteral("analytics_") + kGranularities[i].toLower()));
    }
    granularityBox_->setCurrentIndex(int(kGranularities.indexOf(granularity_)));
    granularityBox_->setToolTip(pageText(QStringLiteral("analytics_granularity")));
    projectFilter_->setPlaceholderText(pageText(QStringLiteral("analytics_project_filter")));
    testFilter_->setPlaceholderText(pageText(QStringLiteral("analytics_test_filter")));
    NuvraButtonParams apply;
    apply.label = pageText(QStringLiteral("analytics_apply_filters"));
    apply.icon = QStringLiteral("query_stats");
    apply.isCompact = true;
    // Without a handler the button can't start a load while one is running. The presets,
    // granularity box, period picker and Enter in a filter still can, which is why the answers
    // need tickets.
    if (!load_.loading) apply.onPressed = [this] { load(); };
    applyButton_->setParams(apply);
    const QString refreshTip = pageText(QStringLiteral("btn_refresh"));
    NuvraIconButtonParams refresh{QStringLiteral("refresh"), refreshTip, {}};
    if (!load_.loading) refresh.onPressed = [this] { load(); };
    refreshButton_->setIconParams(refresh);
    fullScreenButton_->setIconParams(
        {fullScreen_ ? QStringLiteral("fullscreen_exit") : QStringLiteral("fullscreen"),
         pageText(fullScreen_ ? QStringLiteral("analytics_exit_fullscreen") : QStringLiteral("analytics_fullscreen")),
         [this] { tasks_.start(toggleFullScreen(), QStringLiteral("lab dashboard full screen")); }});

    // An existing answer takes priority over loading and errors, so a reload never replaces the
    // cards with a spinner or the error state.
    if (snapshot_) {
        asOf_->setText(pageText(QStringLiteral("lbl_last_updated")) + QStringLiteral(": ") + labAsOfText(snapshot_->asOf));
        // The cards get the period and granularity of the data on display, not the ones just
        // chosen, which may belong to a query still running or one that failed.
        cards_->show({*snapshot_, shownPeriod_, shownGranularity_, config_.palette()});
        // The visible cards or their order may have changed with the configuration, without any
        // resize to trigger a new layout.
        relayCards();
        states_->setCurrentIndex(2);
    } else if (load_.error && !load_.loading) {
        NuvraEmptyStateParams failed;
        failed.title = pageText(QStringLiteral("lbl_error"));
        failed.message = *load_.error;
        failed.icon = QStringLiteral("error_outline");
        failed.actionLabel = pageText(QStringLiteral("btn_retry"));
        failed.onAction = [this] { load(); };
        errorState_->setParams(failed);
        states_->setCurrentIndex(1);
    } else {
        // Reached only before the first answer or failure, or while retrying after a failure with
        // nothing yet to show.
        states_->setCurrentIndex(0);
    }
}

}  // namespace nuvra::lab
