/*
 * Holds the scope strip and, below it, a control row whose toolbar is rebuilt when the width class
 * or the set of visible filters changes. The controls live as long as the panel and move between a
 * hidden parking widget and the current toolbar. User actions leave through the callbacks and come
 * back through setState, which updates the controls, then rearranges them, then folds or opens the
 * row. Only the unfolding of the filters at middle widths is kept by the panel itself.
 */
#include "platform/tasks/my_work_page/my_work_overview_panel.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/workbench/nuvra_filter_sheet.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/components/workbench/nuvra_workbench_toolbar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/tasks/my_work_page/my_work_filter_toggle.h"
#include "platform/tasks/my_work_page/my_work_metric_strip.h"

#include <QEasingCurve>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace nuvra {
namespace {

using design::ControlTheme;
using Width = MyWorkLayoutRules::ControlRowWidth;

constexpr int kHeightAnimationMs = 200;

// These are exactly the four values that currentProviderValue can return, so the dropdown always
// has an option for its current value.
const std::vector<std::pair<const char*, const char*>> kProviders{{"ALL", "myWorkSourceAll"},
                                                                  {"APP", "myWorkSourceCurrentApp"},
                                                                  {"APPROVALS", "myWorkApprovals"},
                                                                  {"WORKFLOW", "myWorkWorkflow"}};
// "default" is the value that activeFiltersCount does not count and that clearSheetFilters
// reports.
const std::vector<std::pair<const char*, const char*>> kSorts{{"default", "myWorkSortDefault"},
                                                              {"activity", "myWorkSortActivity"},
                                                              {"due", "myWorkSortDue"},
                                                              {"priority", "myWorkSortPriority"},
                                                              {"created", "myWorkSortCreated"}};

}  // namespace

// The list is built on the first call and then kept, so the returned reference stays valid.
const std::vector<NuvraWorkbenchViewMode>& MyWorkOverviewPanel::viewModes() {
    static const std::vector<NuvraWorkbenchViewMode> modes{NuvraWorkbenchViewMode::table, NuvraWorkbenchViewMode::cards,
                                                           NuvraWorkbenchViewMode::kanban, NuvraWorkbenchViewMode::calendar,
                                                           NuvraWorkbenchViewMode::automatic};
    return modes;
}

// The strip gets translate_ and not the parameter, which has been moved from by then. The saved
// views menu and the new task button may be null; if given, they are parked with the other
// controls.
MyWorkOverviewPanel::MyWorkOverviewPanel(MyWorkTranslate translate, MyWorkOverviewCallbacks callbacks, QWidget* savedViewsMenu,
                                         QWidget* newTaskButton, QWidget* parent)
    : QWidget(parent),
      translate_(std::move(translate)),
      callbacks_(std::move(callbacks)),
      strip_(new MyWorkMetricStrip(translate_,
                                   {[this](const QString& scope) {
                                        if (callbacks_.onScopeChanged) callbacks_.onScopeChanged(scope);
                                    },
                                    [this](bool on) {
                                        if (callbacks_.onOverdueOnlyChanged) callbacks_.onOverdueOnlyChanged(on);
                                    }},
                                   this)),
      rowHolder_(new QWidget(this)),
      parking_(new QWidget(this)),
      savedViews_(savedViewsMenu),
      newTask_(newTaskButton),
      heightAnimation_(new QPropertyAnimation(rowHolder_, "maximumHeight", this)) {
    setObjectName(QStringLiteral("my_work_overview_panel"));
    // Lets this QWidget subclass paint the background and border from its style sheet.
    setAttribute(Qt::WA_StyledBackground);
    // Children of a hidden widget are not shown, so parked controls stay out of sight.
    parking_->hide();
    heightAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    // After opening, the cap is lifted so that the row can grow later, for instance when controls
    // wrap. After folding, the row is hidden, so it no longer takes spacing in the column. stop()
    // does not lead here, only a run that reaches its end.
    connect(heightAnimation_, &QPropertyAnimation::finished, this, [this] {
        if (!rowCollapsed_) rowHolder_->setMaximumHeight(QWIDGETSIZE_MAX);
        rowHolder_->setVisible(!rowCollapsed_);
    });

    search_ = new design::NuvraSearchBox({}, parking_);
    search_->setObjectName(QStringLiteral("my_work_search"));
    // Only what the person types searches; text put back by the page does not.
    connect(search_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (callbacks_.onSearchChanged) callbacks_.onSearchChanged(text);
    });
    providerDropdown_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& v) { return v; }, parking_);
    providerDropdown_->setObjectName(QStringLiteral("dropdown_my_work_provider"));
    completed_ = new design::NuvraChip({}, design::NuvraChipKind::filter, parking_);
    completed_->setObjectName(QStringLiteral("chip_filter_completed"));
    connect(completed_, &QAbstractButton::clicked, this, [this] {
        // Reports the opposite of the last state received; the chip changes when the page sends
        // the new state back. The voided chip works the same way.
        if (callbacks_.onIncludeCompletedChanged) callbacks_.onIncludeCompletedChanged(!state_.includeCompleted);
    });
    voided_ = new design::NuvraChip({}, design::NuvraChipKind::filter, parking_);
    voided_->setObjectName(QStringLiteral("chip_filter_voided"));
    connect(voided_, &QAbstractButton::clicked, this, [this] {
        if (callbacks_.onIncludeVoidedChanged) callbacks_.onIncludeVoidedChanged(!state_.includeVoided);
    });
    sortDropdown_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& v) { return v; }, parking_);
    sortDropdown_->setObjectName(QStringLiteral("dropdown_my_work_sort"));
    toggle_ = new MyWorkFilterToggle(parking_);
    connect(toggle_, &QAbstractButton::clicked, this, [this] {
        // The page does not know this flag. updateControls gives the toggle its new icon and
        // tooltip, and rearrange puts the filters into the toolbar or takes them out.
        filtersExpanded_ = !filtersExpanded_;
        updateControls();
        rearrange();
    });
    if (savedViews_) savedViews_->setParent(parking_);
    // Without a refresh callback there is no button at all, hence the null checks further down.
    if (callbacks_.onRefresh) {
        refresh_ = new design::NuvraIconButton({}, parking_);
        refresh_->setObjectName(QStringLiteral("btn_my_work_refresh"));
    }
    if (newTask_) newTask_->setParent(parking_);
    selector_ = new design::NuvraViewModeSelector({}, parking_);
    selector_->setObjectName(QStringLiteral("my_work_view_mode"));

    // Gives the holder its layout, which rearrange needs for adding the toolbar.
    design::flushColumn(rowHolder_);
    const ControlTheme t = design::controlThemeFor(this);
    auto* layout = design::paddedColumn(
        this, QMargins(int(t.spacing.md), int(t.spacing.xs), int(t.spacing.md), int(t.spacing.xs)), int(t.spacing.xs));
    layout->addWidget(strip_);
    layout->addWidget(rowHolder_);
    // The rule names this panel, so the controls inside do not inherit its background and border.
    setStyleSheet(QStringLiteral("#my_work_overview_panel { background: %1; border-bottom: 1px solid %2; }")
                      .arg(t.cardBackground.name(), t.border.name()));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    updateControls();
    // Forced, so that the first toolbar is built whatever the comparison would say.
    rearrange(true);
}

MyWorkOverviewPanel::~MyWorkOverviewPanel() = default;

int MyWorkOverviewPanel::activeFiltersCount() const {
    return MyWorkLayoutRules::activeFiltersCount(state_.includeCompleted, state_.provider, state_.includeVoided, state_.sort);
}

QString MyWorkOverviewPanel::currentProviderValue() const { return MyWorkLayoutRules::currentProviderValue(state_.provider); }

// Reports the neutral value of each filter that activeFiltersCount counts and leaves state_ alone.
// The callbacks run one after another, and each may bring a new setState before the next is
// called. Scope, overdue and search stay as they are.
void MyWorkOverviewPanel::clearSheetFilters() const {
    if (callbacks_.onProviderChanged) callbacks_.onProviderChanged(std::nullopt);
    if (callbacks_.onIncludeCompletedChanged) callbacks_.onIncludeCompletedChanged(false);
    if (callbacks_.onIncludeVoidedChanged) callbacks_.onIncludeVoidedChanged(false);
    if (callbacks_.onSortChanged) callbacks_.onSortChanged(QStringLiteral("default"));
}

// The order matters: updateCollapse measures the row's height, so the controls and their toolbar
// must be up to date first.
void MyWorkOverviewPanel::setState(const MyWorkOverviewState& state) {
    state_ = state;
    updateControls();
    rearrange();
    updateCollapse();
}

void MyWorkOverviewPanel::setSearchText(const QString& text) {
    // Blocks every signal of the line edit during the change, so no listener to it hears of the
    // new text.
    const QSignalBlocker block(search_->lineEdit());
    search_->lineEdit()->setText(text);
}

// New texts alone do not make a different arrangement, so rearrange would return early without the
// force.
void MyWorkOverviewPanel::retranslate() {
    updateControls();
    rearrange(true);
}

void MyWorkOverviewPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// Writes the current state and translations into every control without moving any of them;
// rearrange does the moving.
void MyWorkOverviewPanel::updateControls() {
    const ControlTheme t = design::controlThemeFor(this);
    const auto tr = [this](const char* key) { return translate_(QLatin1String(key), {}); };
    strip_->setState(state_.scope, state_.overdueOnly, state_.facets);

    design::NuvraSearchBoxParams search;
    search.hint = tr("myWorkSearchHint");
    // An already empty box reports nothing. Otherwise the text is cleared silently, and the single
    // report is the explicit call below.
    search.onClear = [this] {
        if (search_->lineEdit()->text().isEmpty()) return;
        setSearchText({});
        if (callbacks_.onSearchChanged) callbacks_.onSearchChanged({});
    };
    // The typed text is kept across setParams and put back silently if it was changed, so a render
    // in the middle of typing neither loses input nor starts a search.
    const QString typed = search_->lineEdit()->text();
    search_->setParams(std::move(search));
    if (search_->lineEdit()->text() != typed) setSearchText(typed);

    // Before the first layout the width may be 0; it then counts as 1400, a wide panel, as it does
    // in rearrange and updateCollapse.
    const bool wide = MyWorkLayoutRules::isWidePanel(width() > 0 ? width() : 1400);
    // Wide enough for the longest choice in every language: a cut label
    // hides which source or order is in force.
    const double minWidth = wide ? 105 : 120;
    const double maxWidth = 260;
    design::NuvraDropdown<QString>::Params provider;
    provider.value = currentProviderValue();
    for (const auto& [value, key] : kProviders) provider.options.push_back({QLatin1String(value), tr(key)});
    provider.onChanged = [this](const QString& value) {
        if (!callbacks_.onProviderChanged) return;
        // ALL stands for no provider, so the page receives an empty optional and not the text.
        callbacks_.onProviderChanged(value == QLatin1String("ALL") ? std::nullopt : std::optional<QString>(value));
    };
    provider.icon = QStringLiteral("layers");
    provider.style = design::NuvraDropdownStyle::filter;
    provider.minWidth = minWidth;
    provider.maxWidth = maxWidth;
    providerDropdown_->setParams(std::move(provider));

    completed_->setText(tr("myWorkIncludeCompleted"));
    completed_->setSelected(state_.includeCompleted);
    completed_->setLeadingIcon(QStringLiteral("history"), state_.includeCompleted ? t.primary : t.textSecondary);
    voided_->setText(tr("myWorkIncludeVoided"));
    voided_->setSelected(state_.includeVoided);
    voided_->setLeadingIcon(QStringLiteral("block"), state_.includeVoided ? t.error : t.textSecondary);

    design::NuvraDropdown<QString>::Params sort;
    sort.value = state_.sort;
    for (const auto& [value, key] : kSorts) sort.options.push_back({QLatin1String(value), tr(key)});
    sort.onChanged = [this](const QString& value) {
        // An empty value is not a sort order and is not reported.
        if (!value.isEmpty() && callbacks_.onSortChanged) callbacks_.onSortChanged(value);
    };
    sort.icon = QStringLiteral("sort");
    sort.style = design::NuvraDropdownStyle::filter;
    sort.minWidth = minWidth;
    sort.maxWidth = maxWidth;
    sortDropdown_->setParams(std::move(sort));

    toggle_->setState(filtersExpanded_, activeFiltersCount(),
                      filtersExpanded_ ? tr("myWorkHideFilters") : tr("myWorkShowFilters"));
    if (refresh_ != nullptr) {
        design::NuvraIconButtonParams refresh;
        refresh.icon = QStringLiteral("refresh");
        refresh.tooltip = tr("taskHubRefresh");
        refresh.variant = design::NuvraIconButtonVariant::outlined;
        // While loading, the button gets no press handler, so a second refresh cannot be started
        // from it.
        if (!state_.loading) refresh.onPressed = callbacks_.onRefresh;
        refresh_->setIconParams(std::move(refresh));
    }
    // Rebuilding the switch at every render would cut its fill animation short.
    if (selectorMode_ == state_.viewMode) return;
    // Remembered so that later updates return above until the mode changes. Updates for other
    // controls belong before that return, or they would be skipped on most renders.
    selectorMode_ = state_.viewMode;
    design::NuvraViewModeSelectorParams modes;
    modes.selected = state_.viewMode;
    modes.modes = viewModes();
    modes.onChanged = [this](NuvraWorkbenchViewMode mode) {
        if (callbacks_.onViewModeChanged) callbacks_.onViewModeChanged(mode);
    };
    selector_->setSelectorParams(std::move(modes));
}

// Gathers all that decides the toolbar's make-up, so that two results can be compared. With a
// breakpoint of 600, a width of 700 is middle, and its filters show only while unfolded; at 500 or
// 1000 they are always handed to the toolbar.
MyWorkOverviewPanel::Arrangement MyWorkOverviewPanel::arrangementFor(double width) const {
    const ControlTheme t = design::controlThemeFor(this);
    Arrangement a;
    a.width = MyWorkLayoutRules::controlRowWidth(width, t.breakpoints.sm);
    // With fewer than two providers there is no source to choose between.
    a.providerShown = state_.providerStates.size() >= 2;
    a.filtersShown = a.width != Width::middle || filtersExpanded_;
    a.activeCount = activeFiltersCount();
    return a;
}

// Describes the arrangement last built, not one for the current width: empty before the first one
// and while the filters are folded, otherwise the names in toolbar order.
QStringList MyWorkOverviewPanel::filterKeys() const {
    QStringList keys;
    if (!arranged_ || !arranged_->filtersShown) return keys;
    if (arranged_->providerShown) keys << providerDropdown_->objectName();
    keys << completed_->objectName() << voided_->objectName() << sortDropdown_->objectName();
    return keys;
}

// Moving a control out of the toolbar also saves it from being deleted along with the toolbar.
// Null is allowed, as some controls are optional.
void MyWorkOverviewPanel::park(QWidget* control) {
    if (control == nullptr) return;
    control->hide();
    control->setParent(parking_);
}

// Builds a new toolbar unless the arrangement is the same as the last one. At middle width with
// folded filters, a first active filter raises the count from 0 to 1, and that alone is enough for
// a rebuild.
void MyWorkOverviewPanel::rearrange(bool force) {
    const Arrangement next = arrangementFor(width() > 0 ? width() : 1400);
    widthClass_ = next.width;
    if (!force && arranged_ && *arranged_ == next) return;
    arranged_ = next;
    // All controls leave the old toolbar before it is deleted, also those that the new one will
    // not show.
    for (QWidget* control : std::initializer_list<QWidget*>{search_, providerDropdown_, completed_, voided_, sortDropdown_,
                                                            toggle_, savedViews_, refresh_, newTask_, selector_}) {
        park(control);
    }
    if (toolbar_ != nullptr) {
        toolbar_->hide();
        toolbar_->releaseControls();
        // Deleted later, because a press on the toggle inside this toolbar can lead here and its
        // event is still being handled.
        toolbar_->deleteLater();
    }
    design::NuvraWorkbenchToolbarParams params;
    params.searchBox = search_;
    if (next.filtersShown) {
        if (next.providerShown) params.filters.push_back(providerDropdown_);
        params.filters.insert(params.filters.end(), {completed_, voided_, sortDropdown_});
    }
    // At the other widths the filters are not folded, so there is nothing to toggle.
    if (next.width == Width::middle) params.actions.push_back(toggle_);
    if (savedViews_) params.actions.push_back(savedViews_);
    if (refresh_ != nullptr) params.actions.push_back(refresh_);
    if (newTask_) params.actions.push_back(newTask_);
    params.viewModeSelector = selector_;
    params.activeFilterCount = next.activeCount;
    params.onClearFilters = [this] { clearSheetFilters(); };
    params.desktopBreakpoint = MyWorkLayoutRules::kWidePanel;
    toolbar_ = new design::NuvraWorkbenchToolbar(std::move(params), rowHolder_);
    rowHolder_->layout()->addWidget(toolbar_);
    toolbar_->show();
}

// Folds or opens the control row when the outcome changes. With a collapsed header, widening the
// panel from 959 to 960 opens the row, since wide panels never fold.
void MyWorkOverviewPanel::updateCollapse() {
    const bool collapse = MyWorkLayoutRules::panelCollapsed(width() > 0 ? width() : 1400, state_.collapsed);
    if (collapse == rowCollapsed_) return;
    rowCollapsed_ = collapse;
    const ControlTheme t = design::controlThemeFor(this);
    // The hint comes from the holder's layout, so it gives the open height even while the maximum
    // height is 0.
    const int full = rowHolder_->sizeHint().height();
    heightAnimation_->stop();
    heightAnimation_->setDuration(t.reduceAnimations ? 0 : kHeightAnimationMs);
    // Folding starts from the height at this moment, so an opening cut short does not jump to full
    // height first.
    heightAnimation_->setStartValue(collapse ? rowHolder_->height() : 0);
    heightAnimation_->setEndValue(collapse ? 0 : full);
    // Shown in both directions: an opening row was hidden, and a folding one must stay visible
    // until its height reaches 0.
    rowHolder_->setVisible(true);
    // Without animations the end state is set at once, the same one that the finished handler
    // would leave.
    if (t.reduceAnimations) {
        rowHolder_->setMaximumHeight(collapse ? 0 : QWIDGETSIZE_MAX);
        rowHolder_->setVisible(!collapse);
        return;
    }
    heightAnimation_->start();
}

void MyWorkOverviewPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const Arrangement next = arrangementFor(event->size().width());
    // Controls are touched only when the arrangement changes, not at every step of a drag. The
    // dropdowns' minimum width depends on the wide limit, and crossing that limit changes the
    // width class, so it is refreshed here too.
    if (!arranged_ || !(*arranged_ == next)) {
        updateControls();
        rearrange();
    }
    // Runs on each resize, after any rebuild, because the width also decides whether a collapsed
    // header folds the row.
    updateCollapse();
}

}  // namespace nuvra
