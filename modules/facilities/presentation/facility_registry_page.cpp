/*
 * Runs the facility list page around one RegistryController, which holds the filter, the loaded
 * result and the selection. User actions go to the controller; its changed signal leads to
 * render(), which picks the loading, error or content page of a stacked widget and refreshes the
 * toolbar. renderList() then fills the content with a table, cards or an empty state, and adds
 * paging when there are rows. View mode and width changes redraw from the result already held,
 * without a new load. Export and deactivation are coroutines started from the toolbar, so the page
 * may be gone when they resume.
 */
#include "modules/facilities/presentation/facility_registry_page.h"

#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/facility_page_states.h"
#include "modules/facilities/presentation/facility_registry_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/details/nuvra_export_dialog.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/tables/data_table_model.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/registry/views/registry_empty_state.h"
#include "platform/registry/views/registry_pagination_bar.h"
#include "platform/registry/views/registry_toolbar.h"
#include "platform/services/error_presentation_service.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

namespace {

const QString kDetailsPage = QStringLiteral("enterprise.facilities.details");
constexpr int kCardHeight = 195;
// Used as the exact width of a card when cards sit side by side. In a narrow frame the width is
// computed in buildCards() instead and can exceed this.
constexpr int kCardMaxWidth = 380;

QString label(const char* key) { return facTr(QString::fromLatin1(key)); }

// The organization is read from the identity runtime once, when the page is built. It stays unset
// when registryOrganizationId() finds none to filter by.
FacilityFilter initialFilter() {
    FacilityFilter filter = FacilityFilter::firstPage(kRegistryPageSize);
    filter.organizationId = registryOrganizationId(PlatformIdentityRuntime::instance().currentContext());
    return filter;
}

QColor chipColour(const StatusChip& chip, const QWidget* context) {
    const ControlTheme theme = controlThemeFor(context);
    return chip.primary ? theme.primary : theme.secondary;
}

// The chip's background is its text colour at 15% opacity. Both are written as HexArgb because the
// plain "#RRGGBB" form would drop the alpha and leave the text invisible on its own colour.
QLabel* statusChipLabel(const QString& status, const QWidget* context) {
    const StatusChip chip = facilityStatusChip(status);
    const QColor colour = chipColour(chip, context);
    QColor fill = colour;
    fill.setAlphaF(0.15);
    auto* label = design::makePlainLabel(chip.text);
    label->setObjectName(QStringLiteral("facilityStatusChip"));
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 2px 8px; font-weight: bold; }")
            .arg(colour.name(QColor::HexArgb), fill.name(QColor::HexArgb)));
    return label;
}

// lines only switches wrapping on when above 1; it does not cap the number of lines. A one-line
// label ignores its width hint, so a long name is cut off rather than pushing its neighbours out
// of the fixed-width card.
QLabel* plainLabel(const QString& text, int lines = 1) {
    auto* label = design::makePlainLabel(text);
    label->setWordWrap(lines > 1);
    if (lines == 1) label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

}  // namespace

FacilityRegistryPage::FacilityRegistryPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("facilityRegistryPage"));
    // The controller is given its server calls as functions: the bulk action, the starting filter,
    // how a change of page, ordering or search is merged into a filter, and the load itself.
    // Status is not part of that merge; chooseStatus() sets it through updateFilter().
    controller_ = new FacilityRegistryController(
        [](QString action, QStringList ids) {
            return FacilitiesFacade::instance().facilityService().performBulkAction(std::move(action), std::move(ids));
        },
        initialFilter(),
        [](const FacilityFilter& filter, const RegistryFilterChange& change) {
            return filter.copyWith({.page = change.page, .ordering = change.ordering, .search = change.search});
        },
        [](FacilityFilter filter) { return FacilitiesFacade::instance().facilityService().load(std::move(filter)); },
        QStringLiteral("Facility Registry"), nullptr, this);

    // The stack holds the loading view and the content for the page's whole life; render() adds an
    // error view when a load fails. Loading is added first, so it is the page shown at the start.
    frame_ = new QStackedWidget;
    auto* outer = design::flushColumn(this);
    outer->addWidget(frame_);
    loading_ = facilityLoadingView(label("lblLoading"));
    frame_->addWidget(loading_);

    content_ = new QWidget;
    content_->setAccessibleName(label("tblFacilityRegistryTitle"));
    auto* column = new QVBoxLayout(content_);
    // "ALL" is only a starting value. render() replaces these params with the status in the
    // controller's filter each time it reaches the content.
    const NuvraDropdown<QString>::Params status = statusFilterParams(QStringLiteral("ALL"));
    statusFilter_ = new NuvraDropdown<QString>(status, [](const QString& value) { return value; });
    statusFilter_->setObjectName(QStringLiteral("facilityStatusFilter"));
    NuvraViewModeSelectorParams modes;
    modes.modes = {NuvraWorkbenchViewMode::table, NuvraWorkbenchViewMode::cards, NuvraWorkbenchViewMode::automatic};
    modes.onChanged = [this](NuvraWorkbenchViewMode mode) { setViewMode(mode); };
    modeSelector_ = new NuvraViewModeSelector(modes);
    modeSelector_->setObjectName(QStringLiteral("facilityViewMode"));

    RegistryToolbarParams bar;
    bar.searchLabel = label("lblSearchFacility");
    bar.onSearchChanged = [this](const QString& text) { controller_->onSearchChanged(text); };
    bar.filter = statusFilter_;
    bar.onRefresh = [this] { fireAndForget(controller_->load(), QStringLiteral("facility registry refresh")); };
    bar.createLabel = facTr(QStringLiteral("btn_create_facility"), QStringLiteral("إنشاء منشأة"));
    bar.onCreate = [] {
        FacilitiesFacade::instance().navigationAdapter().navigateTo(QStringLiteral("enterprise.facilities.create"));
    };
    bar.trailing = modeSelector_;
    bar.screenId = QStringLiteral("facilities_registry");
    bar.createScreenId = QStringLiteral("facility_create");
    bar.bulkActionId = QStringLiteral("delete_facility");
    toolbar_ = new RegistryToolbar(bar);
    column->addWidget(toolbar_);
    // A slot under the toolbar that takes the table once and, on each renderList(), the rebuilt
    // list widget and pagination bar. Its stretch of 1 gives it the height the toolbar leaves.
    listSlot_ = new QVBoxLayout;
    column->addLayout(listSlot_, 1);

    table_ = new NuvraDataTable<FacilityDTO>;
    table_->setObjectName(QStringLiteral("facilityRegistryTable"));
    // Cell clicks are handled centrally in onTableClicked(), because the select, code and name
    // cells are painted values and not widgets of their own.
    connect(table_->view(), &QTableView::clicked, this, &FacilityRegistryPage::onTableClicked);
    listSlot_->addWidget(table_);
    frame_->addWidget(content_);

    // Connected before the first load starts, so no change it reports is missed. render() also
    // needs the loading and content views in the stack already, as it switches between them.
    connect(controller_, &RegistryControllerBase::changed, this, &FacilityRegistryPage::render);
    render();
    fireAndForget(controller_->load(), QStringLiteral("facility registry load"));
}

// The signal is cut before dispose(), so a change reported during shutdown cannot call render() on
// a page that is being destroyed.
FacilityRegistryPage::~FacilityRegistryPage() {
    disconnect(controller_, nullptr, this, nullptr);
    controller_->dispose();
}

// Builds the full params for a given value, since the constructor and render() both need the same
// options and callback with a different selected entry. value should be one of the three option
// keys.
NuvraDropdown<QString>::Params FacilityRegistryPage::statusFilterParams(const QString& value) {
    NuvraDropdown<QString>::Params status;
    status.label = label("facFilterStatus");
    status.options = {{QStringLiteral("ALL"), label("lblFilterAll")},
                      {QStringLiteral("ACTIVE"), label("facStatusActive")},
                      {QStringLiteral("PENDING"), label("facStatusPending")}};
    status.value = value;
    status.onChanged = [this](const QString& chosen) { chooseStatus(chosen); };
    return status;
}

// The mode is written back to the selector because this method is public and can be called without
// a click on it. Only the list is redrawn; the loaded rows stay the same.
void FacilityRegistryPage::setViewMode(NuvraWorkbenchViewMode mode) {
    viewMode_ = mode;
    NuvraViewModeSelectorParams params = modeSelector_->selectorParams();
    params.selected = mode;
    modeSelector_->setSelectorParams(params);
    renderList();
}

// Goes back to page 1, because the current page number may not exist in the newly filtered result:
// page 5 of all facilities can lie past the end of the pending ones.
void FacilityRegistryPage::chooseStatus(const QString& status) {
    controller_->updateFilter(controller_->filter().copyWith({.page = 1, .status = status}));
}

// sort_ keeps the sort in the table's terms so that renderList() can hand it back to the table,
// while the controller gets the server's form. Sorting by code descending stores column "code"
// here and sends "-facility_code".
void FacilityRegistryPage::sortBy(std::optional<NuvraTableSort> sort) {
    sort_ = sort;
    controller_->applyOrdering(registryOrderingFor(sort));
}

void FacilityRegistryPage::toggleSelected(const QString& facilityId) { controller_->selection().toggle(facilityId); }

// Loading is tested before error, and both return early, so the toolbar and list keep their
// previous content behind those views and are refreshed only when a result can be shown.
void FacilityRegistryPage::render() {
    if (controller_->isLoading()) {
        frame_->setCurrentWidget(loading_);
        return;
    }
    if (controller_->hasError()) {
        QWidget* failed = facilityErrorView(controller_->errorMessage(), [this] {
            fireAndForget(controller_->load(), QStringLiteral("facility registry retry"));
        });
        // The previous error view is removed through the event loop, since its retry button may
        // still be handling the click that led here. At most one error view is kept as current.
        if (error_) error_->deleteLater();
        error_ = failed;
        frame_->addWidget(error_);
        frame_->setCurrentWidget(error_);
        return;
    }
    // The dropdown follows the controller's filter, so it also shows a status set from elsewhere.
    // A filter without a status appears as "ALL".
    statusFilter_->setParams(statusFilterParams(controller_->filter().status.value_or(QStringLiteral("ALL"))));
    // The toolbar keeps these callbacks, so they hold a guarded pointer and do nothing once the
    // page is destroyed.
    QPointer<FacilityRegistryPage> self(this);
    toolbar_->setSelection(
        controller_->selectedCount(),
        [self] {
            if (self) fireAndForget(self->exportSelectedJson(), QStringLiteral("facility export"));
        },
        [self] {
            if (self) fireAndForget(self->deactivateSelected(), QStringLiteral("facility deactivation"));
        });
    renderList();
    frame_->setCurrentWidget(content_);
}

// Redraws from the controller's present result. The card list, empty state and pagination bar are
// thrown away and rebuilt each time, while the table is one lasting widget that is hidden or given
// new params. list_ therefore stays null in table mode.
void FacilityRegistryPage::renderList() {
    const RegistryResult<FacilityDTO>& result = controller_->result();
    // The width comes from the frame and not from content_, which may not be the visible page of
    // the stack. shownMode_ records the outcome so that resizeEvent() can tell when it changes.
    shownMode_ = effectiveRegistryViewMode(viewMode_, frame_->width());
    if (list_) {
        list_->deleteLater();
        list_ = nullptr;
    }
    // Deletion is deferred because the bar's own page callback can be what caused this redraw. The
    // pointer is cleared at once, as an empty result creates no new bar.
    if (pagination_) {
        pagination_->deleteLater();
        pagination_ = nullptr;
    }
    const bool empty = result.items.empty();
    table_->setVisible(!empty && shownMode_ == NuvraWorkbenchViewMode::table);
    if (empty) {
        list_ = new RegistryEmptyState(label("msgNoFacilitiesFound"), QStringLiteral("business"));
    } else if (shownMode_ == NuvraWorkbenchViewMode::cards) {
        list_ = buildCards();
    } else {
        NuvraDataTableParams<FacilityDTO> params;
        params.tableId = QStringLiteral("facilities.registry");
        params.rows = QList<FacilityDTO>(result.items.begin(), result.items.end());
        // The rows are a single page of the result, so sorting them locally would order only that
        // page. The table just reports the wanted sort and sortBy() asks the server.
        params.sortMode = NuvraTableSortMode::server;
        params.sort = sort_;
        params.onSortChanged = [this](std::optional<NuvraTableSort> sort) { sortBy(sort); };
        // The table stores the builders below beyond this call, so they reach the page through a
        // guarded pointer. The primary colour is copied now and changes only at the next table
        // redraw.
        const QPointer<FacilityRegistryPage> self(this);
        const auto primary = controlThemeFor(this).primary;
        params.columns = {
            {.id = QStringLiteral("select"),
             .label = QString(),
             .width = NuvraColumnWidth::fixed(56),
             .cellBuilder =
                 [self](const FacilityDTO& f) {
                     // The selection is looked up when the cell is built, not copied into the
                     // rows, so the controller stays the only place that knows what is selected.
                     const bool on = self && self->controller_->selection().isSelected(f.id);
                     return NuvraTableCell::iconText(on ? QStringLiteral("check_box") : QStringLiteral("check_box_outline_blank"),
                                                     QString());
                 },
             .hideable = false},
            {.id = QStringLiteral("code"),
             .label = label("lblFacilityCode"),
             .width = NuvraColumnWidth::flex(1.2),
             .sortable = true,
             .cellBuilder = [primary](const FacilityDTO& f) { return NuvraTableCell::plain(f.code, primary); }},
            {.id = QStringLiteral("name"),
             .label = label("lblFacilityName"),
             .width = NuvraColumnWidth::flex(2.2),
             .sortable = true,
             .cellBuilder = [primary](const FacilityDTO& f) { return NuvraTableCell::plain(f.shownName(), primary); }},
            {.id = QStringLiteral("type"),
             .label = label("lblFacilityType"),
             .width = NuvraColumnWidth::flex(1.4),
             .cellBuilder = [](const FacilityDTO& f) { return NuvraTableCell::plain(facilityTypeText(f)); }},
            {.id = QStringLiteral("status"),
             .label = label("lblFacilityStatus"),
             .width = NuvraColumnWidth::flex(1.2),
             .sortable = true,
             .cellBuilder =
                 [self](const FacilityDTO& f) {
                     const StatusChip chip = facilityStatusChip(f.status);
                     return NuvraTableCell::plain(chip.text, chipColour(chip, self.data()));
                 }},
            {.id = QStringLiteral("usersCount"),
             .label = label("lblUsersCount"),
             .width = NuvraColumnWidth::flex(1.0),
             .cellBuilder = [](const FacilityDTO& f) { return NuvraTableCell::plain(QString::number(f.usersCount)); }},
        };
        params.primaryActionBuilder = [self](const FacilityDTO& f) -> std::optional<NuvraRowAction> {
            NuvraRowAction action;
            action.id = QStringLiteral("view");
            action.label = label("lblViewDetails");
            action.icon = QStringLiteral("open_in_new");
            action.variant = NuvraButtonVariant::text;
            // Takes its own copy of the facility, because the parameter is a reference that need
            // not outlive the builder call.
            action.onSelected = [self, f] {
                if (self) self->openDetails(f);
            };
            return action;
        };
        params.actionsColumnWidth = NuvraColumnWidth::flex(1.0);
        table_->setParams(std::move(params));
    }
    // Adds the cards or the empty state with all the spare height. The table needs no adding,
    // having been in the slot since construction.
    if (list_) listSlot_->addWidget(list_, 1);
    if (!empty) {
        // Page numbers and the previous and next flags come from the loaded result, so the bar
        // describes the rows on screen and not a page that has only been requested.
        pagination_ = new RegistryPaginationBar(result.page, result.totalCount, result.hasPrevious, result.hasNext,
                                                [this](int page) { controller_->changePage(page); });
        listSlot_->addWidget(pagination_);
    }
}

// Makes a scrolling flow of cards, one for each row of the result. Card sizes are fixed from the
// frame width at this moment, which is why resizeEvent() rebuilds the cards when the width
// changes.
QWidget* FacilityRegistryPage::buildCards() {
    auto* scroll = design::makeFlatScrollArea(nullptr, QStringLiteral("facilityRegistryCards"));
    auto* grid = new QWidget;
    auto* flow = new FlowLayout(grid, 12, 12);
    flow->setCentredAcross(false);
    const bool sideBySide = frame_->width() >= 600;
    for (const FacilityDTO& facility : controller_->result().items) {
        QWidget* card = buildCard(facility);
        card->setFixedHeight(kCardHeight);
        if (sideBySide) {
            card->setFixedWidth(kCardMaxWidth);
        } else {
            // One card per row, 40 pixels narrower than the frame but never under 200: a 500 pixel
            // frame gives 460, and a 220 pixel frame gives 200 and not 180. From 600 pixels on,
            // cards are 380 wide and the flow decides how many fit.
            card->setFixedWidth(std::max(200, frame_->width() - 40));
        }
        flow->addWidget(card);
    }
    scroll->setWidget(grid);
    return scroll;
}

QWidget* FacilityRegistryPage::buildCard(const FacilityDTO& facility) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* top = new QHBoxLayout;
    auto* select = new QCheckBox;
    select->setObjectName(QStringLiteral("facilityCardSelect"));
    // Set before the signal is connected, so showing the stored state does not count as a user's
    // toggle and write to the selection while the list is being built.
    select->setChecked(controller_->selection().isSelected(facility.id));
    const QString id = facility.id;
    // The id is captured by value, since facility refers to an item of the controller's result
    // that a later load can replace. setSelected() takes the box's new state, so card and
    // selection cannot drift apart as a blind toggle could.
    connect(select, &QCheckBox::toggled, this, [this, id](bool on) { controller_->selection().setSelected(id, on); });
    top->addWidget(select);
    QLabel* name = plainLabel(facility.shownName());
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    QPalette palette = name->palette();
    palette.setColor(QPalette::WindowText, controlThemeFor(this).primary);
    name->setPalette(palette);
    top->addWidget(name, 1);
    top->addWidget(statusChipLabel(facility.status, this));
    column->addLayout(top);
    column->addWidget(plainLabel(label("lblFacilityCode") + QStringLiteral(": ") + facility.code));
    column->addWidget(plainLabel(label("lblFacilityType") + QStringLiteral(": ") + facilityTypeText(facility), 2));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(plainLabel(QString::number(facility.usersCount) + QLatin1Char(' ') + label("lblUsersCount")), 1);
    NuvraButtonParams view;
    view.label = label("lblViewDetails");
    view.icon = QStringLiteral("open_in_new");
    view.variant = NuvraButtonVariant::secondary;
    // Captures the whole facility by copy for the same reason as the checkbox's id.
    view.onPressed = [this, facility] { openDetails(facility); };
    auto* viewButton = new NuvraButton(view);
    viewButton->setObjectName(QStringLiteral("facilityCardDetails"));
    bottom->addWidget(viewButton);
    column->addLayout(bottom);
    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    auto* made = new NuvraCard(body, card);
    made->setObjectName(QStringLiteral("facilityCard"));
    // Stores the id on the card widget, so that a card can be matched to its facility from
    // outside.
    made->setProperty("facilityId", facility.id);
    return made;
}

// Finds the column by its id and not by position, so the handler holds if columns are hidden or
// moved. Only "select", "code" and "name" react; a click on another cell does nothing here.
void FacilityRegistryPage::onTableClicked(const QModelIndex& index) {
    auto* model = dynamic_cast<DataTableModel*>(table_->view()->model());
    const DataTableColumn* column = model ? model->columnAt(index.column()) : nullptr;
    if (!column || !index.isValid()) return;
    // Translates the clicked view row into an index of rows(), which may differ from it. The range
    // check also covers a negative index for a row with no facility behind it.
    const int row = table_->sourceRowAt(index.row());
    if (row < 0 || row >= table_->rows().size()) return;
    // A copy, because toggling the selection or navigating may replace the table's rows while the
    // facility is still in use.
    const FacilityDTO facility = table_->rows()[row];
    if (column->id == QLatin1String("select")) {
        toggleSelected(facility.id);
    } else if (column->id == QLatin1String("code") || column->id == QLatin1String("name")) {
        openDetails(facility);
    }
}

// Passes only the id, so the details page does not depend on the row's values.
void FacilityRegistryPage::openDetails(const FacilityDTO& facility) const {
    FacilitiesFacade::instance().navigationAdapter().navigateTo(kDetailsPage,
                                                                QVariant::fromValue(FacilityDetailsArguments{facility.id}));
}

// Asks for confirmation, runs the bulk action through the controller and reports the outcome in a
// snack bar. The page can be destroyed at each co_await, so self is tested again after each one
// before the page is touched.
QCoro::Task<> FacilityRegistryPage::deactivateSelected() {
    QPointer<FacilityRegistryPage> self(this);
    auto asking = NuvraConfirmationDialog::show(
        this, label("lblConfirmBulkDeactivation"), label("lblDeactivateConfirmationMessage"), label("lblConfirm"),
        label("lblCancel"), NuvraConfirmationOptions{QStringLiteral("warning_amber"), true});
    const std::optional<bool> confirmed = co_await std::move(asking);
    // confirmed is empty when the dialog gives no answer. Comparing with true stops for that case
    // as well as for an explicit refusal.
    if (!self || confirmed != true) co_return;
    try {
        auto acting = controller_->performBulkAction(QStringLiteral("DEACTIVATE"));
        co_await std::move(acting);
        if (self) NuvraSnackBar::show(self, NuvraSnackBarType::success, label("msgFacilitiesDeactivatedSuccess"));
    } catch (...) {
        // Must run inside the handler, where current_exception() still refers to the caught
        // failure. The message is prepared even if the page is gone, but shown only if it remains.
        const QString message = ErrorPresentationService::instance().getLocalizedErrorMessage(std::current_exception());
        if (self) NuvraSnackBar::show(self, NuvraSnackBarType::error, message);
    }
}

// The text is complete before the dialog opens, so later selection changes do not alter it. No
// member is used after the co_await, so no guard is needed there.
QCoro::Task<> FacilityRegistryPage::exportSelectedJson() {
    const QString text = controller_->exportSelectedJson([](const FacilityDTO& f) { return f.id; }, &facilityExportRecord);
    auto showing = NuvraExportDialog::show(this, text, label("lblExportedPayload"));
    co_await std::move(showing);
}

void FacilityRegistryPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Nothing to redo while loading or an error is shown: render() works out the mode and card
    // sizes afresh when the content returns.
    if (frame_->currentWidget() != content_) return;
    // A table is rebuilt only when the automatic mode crosses its breakpoint, whereas cards are
    // rebuilt on each resize because their fixed widths depend on the frame.
    if (effectiveRegistryViewMode(viewMode_, frame_->width()) != shownMode_ || shownMode_ == NuvraWorkbenchViewMode::cards)
        renderList();
}

}  // namespace nuvra::facilities
