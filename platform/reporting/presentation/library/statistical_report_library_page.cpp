/*
 * Builds the page's widgets once and afterwards only switches and refills them from the
 * controller's state. User input goes to the controller through callbacks, and its changed signal
 * runs render(), which picks one of five body views. When that is the content view, render() fills
 * the table, the narrow list and the detail panel together. applyWidths() then decides from the
 * width which of those are seen; it also runs on a resize, without refilling anything. Opening a
 * template or starting a new one leaves the page through the callbacks in inputs_.
 */
#include "platform/reporting/presentation/library/statistical_report_library_page.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/card_keyboard_focus.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/presentation/library/report_application_name.h"
#include "platform/reporting/presentation/library/report_library_rules.h"
#include "platform/reporting/presentation/library/report_library_views.h"
#include "platform/reporting/presentation/pane_divider.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>

namespace nuvra::reporting {

using design::NuvraTableCell;
using design::NuvraTableColumn;

namespace {

QString libraryText(const QString& key) { return nuvra::tr(key, {}, u"platform.reporting.query_management"); }

QString currentLanguage() { return PlatformLocalizationEngine::currentLanguage(); }

}  // namespace

StatisticalReportLibraryPage::StatisticalReportLibraryPage(StatisticalReportLibraryInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("platform.reporting.library"));
    // The parameter has been moved from by now, so the body reads inputs_ throughout.
    const auto repository = repositoryOrDefault(inputs_.repository);
    // The page is the controller's Qt parent and so owns it. The fields and buttons below reach it
    // through this when their callbacks run.
    controller_ = new StatisticalReportLibraryController(inputs_.tenantId, inputs_.facilityId, repository, this);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = new QVBoxLayout(this);

    auto* header = new QHBoxLayout;
    QLabel* title = design::makePlainLabel(libraryText(QStringLiteral("report_library_title")));
    QFont heading = title->font();
    // Scaled from the label's own font instead of a fixed size: a 10 pt label gives a 14 pt title.
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    heading.setBold(true);
    title->setFont(heading);
    header->addWidget(title, 1);
    const QString newLabel = libraryText(QStringLiteral("report_library_new"));
    auto* create = new design::NuvraButton({.label = newLabel,
                                            .onPressed =
                                                [this] {
                                                    // The callback may be left unset, and calling an
                                                    // empty std::function throws, hence the check here
                                                    // and at the other calls into inputs_.
                                                    if (inputs_.onNewTemplate) inputs_.onNewTemplate();
                                                },
                                            .icon = QStringLiteral("add")},
                                           this);
    create->setObjectName(QStringLiteral("report-library-new"));
    header->addWidget(create);
    column->addLayout(header);

    // Starts stacked to agree with filtersOneRow_ being false. applyWidths() sets the direction
    // only when that flag flips, so the two starting values have to match.
    filters_ = new QBoxLayout(QBoxLayout::TopToBottom);
    const QString searchLabel = libraryText(QStringLiteral("report_library_search"));
    const QString searchHint = libraryText(QStringLiteral("report_library_search_hint"));
    search_ = new design::NuvraTextField({.label = searchLabel,
                                          .hint = searchHint,
                                          .onChanged = [this](const QString& text) { controller_->setSearchQuery(text); },
                                          .prefixIcon = QStringLiteral("search")},
                                         this);
    search_->setObjectName(QStringLiteral("report-library-search"));
    filters_->addWidget(search_, 1);
    auto* chipHost = new QWidget(this);
    auto* chipFlow = new design::FlowLayout(chipHost);
    chipFlow->setContentsMargins(0, 0, 0, 0);
    for (const QString& value : ReportLibraryRules::statusFilters()) {
        auto* chip = new design::NuvraChip(libraryText(ReportLibraryRules::statusLabelKey(value)), design::NuvraChipKind::choice,
                                           chipHost);
        // render() finds the chip to select by this name, so the prefix must be the same in both
        // places and the filter value must follow it unchanged.
        chip->setObjectName(QStringLiteral("report-library-chip-") + value);
        // A chip never switches itself off: tapping it sets its value again.
        connect(chip, &QAbstractButton::clicked, this, [this, value] { controller_->setStatusFilter(value); });
        chipFlow->addWidget(chip);
        chips_ << chip;
    }
    filters_->addWidget(chipHost);
    column->addLayout(filters_);

    body_ = new QStackedWidget(this);
    loadingView_ = new QWidget(body_);
    (new QVBoxLayout(loadingView_))->addWidget(new design::NuvraSpinner(32, loadingView_), 0, Qt::AlignCenter);
    loadingView_->setObjectName(QStringLiteral("report-library-loading"));
    const QString unavailableTitle = libraryText(QStringLiteral("report_library_context_unavailable"));
    const QString unavailableMessage = libraryText(QStringLiteral("report_library_context_unavailable_desc"));
    contextView_ = new design::NuvraEmptyState(
        {.title = unavailableTitle, .message = unavailableMessage, .icon = QStringLiteral("domain_disabled")}, body_);
    contextView_->setObjectName(QStringLiteral("report-library-context-unavailable"));

    auto* serviceBody = new QWidget;
    auto* serviceColumn = new QVBoxLayout(serviceBody);
    auto* cloud = new design::IconView(serviceBody);
    cloud->setIcon(QStringLiteral("cloud_off"), 48, theme.textSecondary);
    serviceColumn->addWidget(cloud, 0, Qt::AlignHCenter);
    QLabel* serviceText = design::makePlainLabel(libraryText(QStringLiteral("report_library_service_unavailable")));
    serviceText->setAlignment(Qt::AlignCenter);
    serviceColumn->addWidget(serviceText);
    const QString retryLabel = libraryText(QStringLiteral("btn_retry"));
    // A retry only starts another load. The view is switched by render() once the controller
    // reports a new state, not by the button.
    auto* retry = new design::NuvraButton(
        {.label = retryLabel, .onPressed = [this] { fireAndForget(controller_->load()); }, .icon = QStringLiteral("refresh")},
        serviceBody);
    retry->setObjectName(QStringLiteral("report-library-retry"));
    serviceColumn->addWidget(retry, 0, Qt::AlignHCenter);
    auto* serviceCard = new design::NuvraCard(serviceBody, {.style = {.variant = design::NuvraCardVariant::raised}});
    serviceCard->setMaximumWidth(560);
    serviceView_ = new QWidget(body_);
    serviceView_->setObjectName(QStringLiteral("report-library-service-unavailable"));
    (new QVBoxLayout(serviceView_))->addWidget(serviceCard, 0, Qt::AlignCenter);

    contentView_ = new QWidget(body_);
    auto* content = design::flushRow(contentView_, 0);
    // Table and list sit in one stack and render() fills both, so crossing the width limit during
    // a resize only swaps the page shown and needs no new data.
    listStack_ = new QStackedWidget(contentView_);
    table_ = new design::NuvraDataTable<DocumentStudioAsset>({.tableId = QStringLiteral("reporting.library")}, listStack_);
    table_->setObjectName(QStringLiteral("report-library-table"));
    narrow_ = new QListView(listStack_);
    narrow_->setObjectName(QStringLiteral("report-library-list"));
    narrowModel_ = new ReportLibraryListModel(narrow_);
    narrow_->setModel(narrowModel_);
    auto* rowDelegate = new ReportLibraryRowDelegate(narrow_);
    narrow_->setItemDelegate(rowDelegate);
    narrow_->setFrameShape(QFrame::NoFrame);
    // A click opens the row at once, so the list keeps no selection of its own; the current row
    // for the keyboard is the business of the focus helper below.
    narrow_->setSelectionMode(QAbstractItemView::NoSelection);
    // Helper and delegate refer to each other. The helper is built with the delegate, so the
    // delegate can be given the helper only afterwards.
    narrowKeyboard_ = new design::CardKeyboardFocus(narrow_, rowDelegate);
    rowDelegate->setKeyboardFocus(narrowKeyboard_);
    // Mouse and keyboard both end in openNarrowRow(), which keeps the range check in one place.
    // The second number of the keyboard signal is not needed here.
    connect(narrow_, &QListView::clicked, this, [this](const QModelIndex& index) { openNarrowRow(index.row()); });
    connect(narrowKeyboard_, &design::CardKeyboardFocus::activated, this, [this](int row, int) { openNarrowRow(row); });
    listStack_->addWidget(table_);
    listStack_->addWidget(narrow_);
    content->addWidget(listStack_, 1);
    divider_ = makePaneDivider(theme.border, contentView_);
    content->addWidget(divider_);
    // Closing goes through the controller instead of hiding the panel directly: applyWidths()
    // derives the visibility from the selection and would bring back a panel that was merely
    // hidden.
    panel_ = new ReportDetailPanel([this] { controller_->closeDetail(); },
                                   [this](const DocumentStudioAsset& asset) {
                                       if (inputs_.onOpenAsset) inputs_.onOpenAsset(asset);
                                   },
                                   contentView_);
    content->addWidget(panel_);

    const QString emptyTitle = libraryText(QStringLiteral("report_library_empty"));
    const QString emptyMessage = libraryText(QStringLiteral("report_library_empty_desc"));
    emptyView_ = new design::NuvraEmptyState({.title = emptyTitle,
                                              .message = emptyMessage,
                                              .icon = QStringLiteral("library_books"),
                                              .actionLabel = newLabel,
                                              .onAction =
                                                  [this] {
                                                      if (inputs_.onNewTemplate) inputs_.onNewTemplate();
                                                  }},
                                             body_);
    emptyView_->setObjectName(QStringLiteral("report-library-empty"));
    // QStackedWidget makes the first page added its current one, so the spinner is in front until
    // render() chooses.
    for (QWidget* view : {loadingView_, contextView_, serviceView_, contentView_, emptyView_}) body_->addWidget(view);
    column->addWidget(body_, 1);

    // Connected before the load starts, so that a change signalled while load() is still running
    // its first stretch is not missed. The direct render() in between shows the starting state,
    // which is loading with no reports and therefore the spinner.
    connect(controller_, &StatisticalReportLibraryController::changed, this, &StatisticalReportLibraryPage::render);
    render();
    fireAndForget(controller_->load());
}

// The controller is a child and is deleted by the base class only after this body has run and the
// page's members are gone. Disposing it first keeps a late answer from reaching render() on a
// half-destroyed page.
StatisticalReportLibraryPage::~StatisticalReportLibraryPage() { controller_->dispose(); }

QWidget* StatisticalReportLibraryPage::shownBody() const { return body_->currentWidget(); }

void StatisticalReportLibraryPage::render() {
    const StatisticalReportLibraryState& state = controller_->state();
    // Every chip is set on each pass, so the previous choice is cleared as the new one is marked.
    // A filter of ALL, for example, marks the chip named report-library-chip-ALL.
    for (design::NuvraChip* chip : chips_)
        chip->setSelected(chip->objectName() == QStringLiteral("report-library-chip-") + state.statusFilter);
    const QList<DocumentStudioAsset> visible = state.visibleReports();
    // The order of these cases matters. Loading and error take over the body only while there are
    // no reports, so a reload or a failed refresh leaves existing rows on screen. A missing
    // context comes before the error. The last case covers both a library without reports and a
    // search or status filter that matches none of them.
    if (state.loading && state.reports.isEmpty()) {
        body_->setCurrentWidget(loadingView_);
    } else if (state.contextUnavailable) {
        body_->setCurrentWidget(contextView_);
    } else if (state.error && state.reports.isEmpty()) {
        body_->setCurrentWidget(serviceView_);
    } else if (!visible.isEmpty()) {
        body_->setCurrentWidget(contentView_);
    } else {
        body_->setCurrentWidget(emptyView_);
    }
    // The other views need no data. Table, list and panel keep their old content while hidden and
    // are refilled on the next pass that shows them.
    if (body_->currentWidget() != contentView_) return;

    // Read once per pass, so table, list and panel agree on the language. The column callbacks
    // capture it by value because they outlive this call.
    const QString language = currentLanguage();
    design::NuvraDataTableParams<DocumentStudioAsset> params;
    params.tableId = QStringLiteral("reporting.library");
    params.rows = visible;
    params.minTableWidth = 760;
    // The parameters are built anew on each pass, so the chosen sort has to be kept in sort_ and
    // handed back here; otherwise any state change would reset it.
    params.sort = sort_;
    params.onSortChanged = [this](std::optional<design::NuvraTableSort> sort) {
        sort_ = sort;
        render();
    };
    params.rowKey = [](const DocumentStudioAsset& a) { return a.reportUuid; };
    const auto column = [](const char* id, const char* key) {
        NuvraTableColumn<DocumentStudioAsset> c;
        c.id = QString::fromLatin1(id);
        c.label = libraryText(QString::fromLatin1(key));
        return c;
    };
    auto name = column("name", "report_library_name");
    name.sortable = true;
    // Sorts by the same localized name the cell shows, so the order matches what the user reads in
    // the current language.
    name.sortValue = [language](const DocumentStudioAsset& a) -> std::optional<design::NuvraSortValue> {
        return design::NuvraSortValue(ReportLibraryRules::localizedName(a.name, language));
    };
    name.cellBuilder = [language](const DocumentStudioAsset& a) {
        return NuvraTableCell::plain(ReportLibraryRules::localizedName(a.name, language));
    };
    auto application = column("application", "report_library_application");
    application.cellBuilder = [](const DocumentStudioAsset& a) {
        return NuvraTableCell::plain(reportApplicationName(a.applicationCode));
    };
    auto revision = column("revision", "report_library_revision");
    revision.cellBuilder = [](const DocumentStudioAsset& a) { return NuvraTableCell::plain(QString::number(a.revision)); };
    auto status = column("status", "report_library_status");
    status.cellBuilder = [](const DocumentStudioAsset& a) {
        return NuvraTableCell::badge(libraryText(ReportLibraryRules::statusLabelKey(ReportLibraryRules::status(a))),
                                     design::NuvraBadgeVariant::info);
    };
    params.columns = {name, application, revision, status};
    params.onRowTap = [this](const DocumentStudioAsset& a) { controller_->selectReport(a); };
    params.primaryActionBuilder = [this](const DocumentStudioAsset& a) -> std::optional<design::NuvraRowAction> {
        design::NuvraRowAction open{.id = QStringLiteral("open"), .label = libraryText(QStringLiteral("report_library_open"))};
        open.icon = QStringLiteral("edit");
        // An inactive template still has its open button in the table, but disabled.
        open.enabled = a.isActive;
        // Captures its own copy of the template, since the reference passed to the builder need
        // not last until the button is pressed.
        open.onSelected = [this, a] {
            if (inputs_.onOpenAsset) inputs_.onOpenAsset(a);
        };
        return open;
    };
    table_->setParams(std::move(params));
    // The list receives the rows in the controller's order; sort_ goes to the table alone.
    narrowModel_->setReports(visible, language);
    // Without a selection the panel keeps its last template, which is not seen because
    // applyWidths() hides it.
    if (state.selected) panel_->setAsset(*state.selected, language);
    // Needed after each refill, not only on a resize: a new or closed selection changes the space
    // left for the list.
    applyWidths();
}

// The narrow list opens at once, whatever the template's state.
void StatisticalReportLibraryPage::openNarrowRow(int row) {
    // An invalid index has row -1, and a row number can be at or past the end of the model's
    // reports; both are ignored.
    if (inputs_.onOpenAsset && row >= 0 && row < narrowModel_->reports().size())
        inputs_.onOpenAsset(narrowModel_->reports()[row]);
}

void StatisticalReportLibraryPage::applyWidths() {
    // Falls back to the page's own width as long as the body has none.
    const int width = body_->width() > 0 ? body_->width() : this->width();
    const bool oneRow = ReportLibraryRules::filtersInOneRow(width);
    // Touches the layout only when the limit is crossed, so dragging the window edge does not
    // rearrange the filters at each step.
    if (oneRow != filtersOneRow_) {
        filtersOneRow_ = oneRow;
        filters_->setDirection(oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    const bool panel = ReportLibraryRules::showsDetailPanel(width, controller_->state().selected.has_value());
    panel_->setVisible(panel);
    divider_->setVisible(panel);
    // The extra 1 is the divider's pixel. At a width of 1200 with the panel shown, the list gets
    // 1199 less the panel's width, so selecting a template can turn the table into the narrow
    // list.
    const int listWidth = panel ? width - ReportLibraryRules::kDetailPanelWidth - 1 : width;
    // The cast gives both branches a common type; the two pointer types have none by themselves.
    listStack_->setCurrentWidget(ReportLibraryRules::listIsTable(listWidth) ? static_cast<QWidget*>(table_) : narrow_);
}

void StatisticalReportLibraryPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyWidths();
}

}  // namespace nuvra::reporting
