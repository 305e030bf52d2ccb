/*
 * Builds the hub's tabs and toolbar once and afterwards only updates them in place. State flows in
 * through render(), which stores it and pushes it to the tabs, filters, chip and view switch; user
 * input flows out through the callbacks handed to the constructor. The widgets do not change the
 * stored state themselves, so a choice takes hold here only when the owner answers a callback with
 * a new render(). The tabs are laid out again on each resize, from the state stored last.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_chrome.h"

#include "modules/laboratory/presentation/hubs/lab_hub_date_filter.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/workbench/filter_trigger.h"
#include "platform/design_system/components/workbench/nuvra_filter_sheet.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/components/workbench/nuvra_workbench_toolbar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

QString statusLabel(const LabSampleStatusFilter& filter) {
    return nuvra::tr(labSampleStatusFilterLabelKey(filter), {}, u"laboratory");
}

// Counts the status and the date period, each at most once, so the result is 0, 1 or 2. A chosen
// status with the period left at all gives 1; the search text is not counted.
int activeFilterCount(const LabSamplesHubChromeState& state) {
    return int(state.statusFilter != LabSampleStatusFilter::all) + int(state.datePeriod != LabHubDatePeriod::all);
}

}  // namespace

// Wires the callbacks while building, so they must be complete when passed in. The tab buttons
// start out blank and get their labels, look and click handlers from renderTabs().
LabSamplesHubChrome::LabSamplesHubChrome(bool mayRegister, LabSamplesHubChromeCallbacks callbacks, QWidget* parent)
    : QWidget(parent), callbacks_(std::move(callbacks)) {
    setObjectName(QStringLiteral("lab.samples.chrome"));
    auto* column = design::flushColumn(this, 8);
    tabBar_ = new QWidget(this);
    tabBar_->setObjectName(QStringLiteral("lab.samples.tabs"));
    auto* tabs = design::flushRow(tabBar_);
    registerTab_ = new design::NuvraButton({}, tabBar_);
    registerTab_->setObjectName(QStringLiteral("lab.samples.tab.register"));
    receptionTab_ = new design::NuvraButton({}, tabBar_);
    receptionTab_->setObjectName(QStringLiteral("lab.samples.tab.reception"));
    tabs->addWidget(registerTab_);
    tabs->addWidget(receptionTab_);
    // This stretch is the third item of the row; renderTabs() addresses it by index 2, after the
    // two buttons at 0 and 1.
    tabs->addStretch(1);
    column->addWidget(tabBar_);

    design::NuvraSearchBoxParams searchParams;
    searchParams.hint = samplesHubText("lbl_search_samples");
    searchParams.onChanged = callbacks_.searchChanged;
    // Clearing is reported as a search for the empty text, through the same callback as typing. It
    // reads callbacks_ through this at the time of the click, whereas the neighbouring handlers
    // are copies.
    searchParams.onClear = [this] {
        if (callbacks_.searchChanged) callbacks_.searchChanged(QString());
    };
    searchParams.onScan = callbacks_.scan;
    searchParams.scanTooltip = samplesHubText("tooltip_scan_sample_barcode");
    search_ = new design::NuvraSearchBox(std::move(searchParams));
    search_->setObjectName(QStringLiteral("lab.samples.search"));
    // Starts at all; render() brings the real period.
    dateFilter_ = new LabHubDateFilter(LabHubDatePeriod::all, callbacks_.setDatePeriod);
    // Has no options yet, since they are filled in by each render().
    status_ = new design::NuvraDropdown<LabSampleStatusFilter>({}, &statusLabel);
    status_->setObjectName(QStringLiteral("lab.samples.status_filter"));

    std::vector<QWidget*> actions;
    groupChip_ = new design::NuvraChip(samplesHubText("btn_group_by_request"), design::NuvraChipKind::filter);
    groupChip_->setObjectName(QStringLiteral("chip_group_samples_by_request"));
    connect(groupChip_, &QAbstractButton::clicked, this, [this] {
        // Asks for the opposite of what was rendered last, so the stored state decides and not the
        // chip's own look. Two clicks before the next render() ask for the same value twice.
        if (callbacks_.setGroupByRequest) callbacks_.setGroupByRequest(!state_.groupByRequest);
    });
    actions.push_back(groupChip_);
    // Decided once, at construction: without the permission there is no button at all and
    // registerButton() stays null.
    if (mayRegister) {
        design::NuvraButtonParams params;
        params.label = samplesHubText("btn_register_sample");
        params.icon = QStringLiteral("add");
        params.onPressed = callbacks_.registerSample;
        register_ = new design::NuvraButton(std::move(params));
        register_->setObjectName(QStringLiteral("lab.samples.register"));
        actions.push_back(register_);
    }
    design::NuvraIconButtonParams refresh;
    refresh.icon = QStringLiteral("refresh");
    refresh.tooltip = samplesHubText("btn_refresh");
    refresh.variant = design::NuvraIconButtonVariant::outlined;
    refresh.onPressed = callbacks_.refresh;
    auto* refreshButton = new design::NuvraIconButton(std::move(refresh));
    refreshButton->setObjectName(QStringLiteral("lab.samples.refresh"));
    actions.push_back(refreshButton);
    // The callback and the list of offered modes are set only here; render() changes nothing but
    // the selected mode.
    viewSelector_ = new design::NuvraViewModeSelector(
        {NuvraWorkbenchViewMode::automatic,
         callbacks_.setViewMode,
         {NuvraWorkbenchViewMode::table, NuvraWorkbenchViewMode::cards, NuvraWorkbenchViewMode::automatic}});

    design::NuvraWorkbenchToolbarParams toolbarParams;
    toolbarParams.searchBox = search_;
    toolbarParams.filters = {dateFilter_, status_};
    toolbarParams.actions = std::move(actions);
    toolbarParams.viewModeSelector = viewSelector_;
    toolbarParams.onClearFilters = callbacks_.clearFilters;
    toolbar_ = new design::NuvraWorkbenchToolbar(std::move(toolbarParams), this);
    column->addWidget(toolbar_);
}

// A tab other than the registry gives the reception button.
design::NuvraButton* LabSamplesHubChrome::tabButton(SamplesHubTab tab) const {
    return tab == SamplesHubTab::receivedRegistry ? registerTab_ : receptionTab_;
}

void LabSamplesHubChrome::render(const LabSamplesHubChromeState& state) {
    // Stored first, because renderTabs() reads state_ and not the argument.
    state_ = state;
    renderTabs();
    const bool registerTab = state.activeTab == SamplesHubTab::receivedRegistry;
    // On the reception tab the toolbar is hidden but still updated below, so it is current when
    // the register tab comes back.
    toolbar_->setVisible(registerTab);
    dateFilter_->setSelected(state.datePeriod);
    // The options are made anew each time, which also looks up their labels again.
    std::vector<design::NuvraDropdownOption<LabSampleStatusFilter>> options;
    for (LabSampleStatusFilter filter : kLabSampleStatusFilters) options.push_back({filter, statusLabel(filter)});
    status_->setParams({samplesHubText("th_status"), state.statusFilter, std::move(options),
                        [set = callbacks_.setStatusFilter](const LabSampleStatusFilter& f) {
                            if (set) set(f);
                        },
                        samplesHubText("filter_all_statuses"), QString(), design::NuvraDropdownStyle::filter, 190.0, 220.0});
    groupChip_->setSelected(state.groupByRequest);
    // Starts from the selector's present parameters so that its callback and offered modes
    // survive; only the selection is replaced.
    design::NuvraViewModeSelectorParams selector = viewSelector_->selectorParams();
    selector.selected = state.viewMode;
    viewSelector_->setSelectorParams(std::move(selector));
    toolbar_->filterTrigger()->setActiveCount(activeFilterCount(state));
}

// Gives both tab buttons their label, look, handler and width. It runs after render() and on
// resize, so it must work from state_ alone; before the first render() that means the defaults,
// with the register tab active and no counts.
void LabSamplesHubChrome::renderTabs() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // At a width of 599 the two tabs share the row equally; from 600 on they take their own size
    // at its start.
    const bool shared = width() < kSharedTabsBelow;
    const auto tab = [&](design::NuvraButton* button, SamplesHubTab which, const char* key, const char* icon, int count) {
        design::NuvraButtonParams params;
        // A count of 12 is appended after two spaces; a count of zero or less leaves the bare
        // label.
        params.label = samplesHubText(key) + (count > 0 ? QStringLiteral("  ") + QString::number(count) : QString());
        params.icon = QString::fromLatin1(icon);
        const bool active = state_.activeTab == which;
        params.variant = active ? design::NuvraButtonVariant::outlined : design::NuvraButtonVariant::text;
        params.isExpanded = shared;
        // Captures the callback and the tab by value, since the button keeps this handler long
        // after the surrounding lambda and its references are gone.
        params.onPressed = [set = callbacks_.setTab, which] {
            if (set) set(which);
        };
        button->setParams(std::move(params));
        QFont font = button->font();
        font.setBold(active);
        button->setFont(font);
        button->setSizePolicy(shared ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
        Q_UNUSED(theme);
    };
    tab(registerTab_, SamplesHubTab::receivedRegistry, "lbl_tab_received_samples", "inventory", state_.registerCount);
    tab(receptionTab_, SamplesHubTab::fieldCollections, "lbl_tab_field_collections_reception", "local_shipping",
        state_.receptionCount);
    // The cast relies on the constructor having made this layout as a horizontal row.
    auto* row = static_cast<QHBoxLayout*>(tabBar_->layout());
    // The free space goes either to the trailing stretch or to the two buttons. The indices follow
    // the order in which the constructor added them, so a further tab needs changes in both
    // places.
    row->setStretch(2, shared ? 0 : 1);
    row->setStretch(0, shared ? 1 : 0);
    row->setStretch(1, shared ? 1 : 0);
}

void LabSamplesHubChrome::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width may have crossed kSharedTabsBelow, which changes both the button sizes and the
    // row's stretch factors.
    renderTabs();
}

}  // namespace nuvra::lab
