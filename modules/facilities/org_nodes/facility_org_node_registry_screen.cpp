/*
 * Shows the organization units of one facility as a chart or a table, with a header for choosing
 * the facility and dialogs for creating, editing, moving and deleting. The service holds the
 * loaded data, the error and the view mode; its changed signal leads to renderStatus(), which goes
 * on to renderContent(). The facility list is loaded separately by loadFacilities(), and
 * renderFacilities() draws it. A switch of facility passes through selectFacility(), which updates
 * selection_, the chart and the service together. Coroutines here hold weak pointers and test them
 * after each wait, because the screen may be closed meanwhile.
 */
#include "modules/facilities/org_nodes/facility_org_node_registry_screen.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/org_chart/interactive_org_chart_view.h"
#include "modules/facilities/org_nodes/facility_org_node_filter_bar.h"
#include "modules/facilities/org_nodes/facility_org_node_form_modal.h"
#include "modules/facilities/org_nodes/facility_org_node_move_modal.h"
#include "modules/facilities/org_nodes/facility_org_node_table_view.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "modules/facilities/services/facility_service.h"
#include "platform/common/async.h"
#include "platform/design_system/components/actions/access_controlled_action.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/facility/nuvra_facility_selector.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

namespace {

// A generous bound on pages, so a server that always reports more cannot loop forever.
constexpr int kMaxFacilityPages = 1000;

// Gives the facility of the current identity context, or nothing when there is no context.
std::optional<QString> contextFacilityId() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return std::nullopt;
    return context->execution.facilityId;
}

}  // namespace

// Passes no service, which makes the other constructor create one that belongs to the screen.
FacilityOrgNodeRegistryScreen::FacilityOrgNodeRegistryScreen(QString facilityId, QString facilityName, QWidget* parent)
    : FacilityOrgNodeRegistryScreen(std::move(facilityId), std::move(facilityName), nullptr, parent) {}

// The arguments and the context's facility together decide the starting selection. The service has
// to be in place before build(), since the filter bar, the chart and the table receive it.
FacilityOrgNodeRegistryScreen::FacilityOrgNodeRegistryScreen(QString facilityId, QString facilityName,
                                                             FacilityOrgNodeRegistryUiService* service, QWidget* parent)
    : QWidget(parent), selection_(initialFacilitySelection(facilityId, facilityName, contextFacilityId())) {
    setObjectName(QStringLiteral("facilityOrgNodeRegistryScreen"));
    if (service) {
        service_ = service;
        // A service that was passed in may still point at another facility, so it is moved to this
        // selection. One created below gets the id through its constructor.
        service_->setFacility(selection_.id);
    } else {
        // Parented to the screen, so it goes when the screen does.
        service_ = new FacilityOrgNodeRegistryUiService(selection_.id, this);
        serviceMade_ = true;
    }
    build();
    // Connected after build(), because renderStatus() uses widgets that exist only from then on.
    connect(service_, &FacilityOrgNodeRegistryUiService::changed, this, &FacilityOrgNodeRegistryScreen::renderStatus);
    // Runs without being awaited; the screen is usable before the facilities arrive if a facility
    // is already selected.
    fireAndForget(loadFacilities(), QStringLiteral("org unit screen facilities"));
}

// Creates the widgets once and connects the buttons. Texts, visibility and enabled states are left
// to the render methods called at the end, which expect all the widgets made here.
void FacilityOrgNodeRegistryScreen::build() {
    auto* layout = new QVBoxLayout(this);
    auto* headerContent = new QWidget(this);
    header_ = design::flushColumn(headerContent);
    titleRow_ = new QHBoxLayout;
    auto* icon = new design::IconView(headerContent);
    icon->setIcon(QStringLiteral("account_tree"), 28, design::controlThemeFor(this).primary);
    titleRow_->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    title_ = new QLabel(headerContent);
    title_->setObjectName(QStringLiteral("orgNodeScreenTitle"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() + 3);
    title_->setFont(titleFont);
    subtitle_ = new QLabel(headerContent);
    subtitle_->setObjectName(QStringLiteral("orgNodeScreenSubtitle"));
    subtitle_->setWordWrap(true);
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    titleRow_->addLayout(titles, 1);
    header_->addLayout(titleRow_);
    // The controls sit in a widget of their own so that placeHeaderControls() can move them as one
    // piece between the title row and a row below.
    headerControls_ = new QWidget(headerContent);
    headerControls_->setObjectName(QStringLiteral("orgNodeHeaderControls"));
    auto* controls = design::flushRow(headerControls_);
    facilitySelector_ = new design::NuvraFacilitySelector({}, headerControls_);
    facilitySelector_->setObjectName(QStringLiteral("orgNodeFacilitySelector"));
    refreshButton_ = new QToolButton(headerControls_);
    refreshButton_->setObjectName(QStringLiteral("facility_node_refresh_button"));
    refreshButton_->setIcon(design::themedIcon(QStringLiteral("refresh"), 20, design::controlThemeFor(this).primary));
    createButton_ =
        new design::NuvraButton({.onPressed = [this] { openCreateModal(); }, .icon = QStringLiteral("add")}, headerControls_);
    createButton_->setObjectName(QStringLiteral("facility_node_create_button"));
    // Wraps the button in the check for the create action; renderFacilities() shows or hides this
    // wrapper, not the button.
    createAction_ = new design::AccessControlledAction(QStringLiteral("facility_nodes"), QStringLiteral("create"), createButton_,
                                                       headerControls_);
    controls->addWidget(facilitySelector_, 1);
    controls->addWidget(refreshButton_);
    controls->addWidget(createAction_);
    titleRow_->addWidget(headerControls_);
    headerCard_ = new design::NuvraCard(headerContent, {}, this);
    headerCard_->setObjectName(QStringLiteral("orgNodeHeaderCard"));
    layout->addWidget(headerCard_);

    facilitiesSpinner_ = new design::NuvraSpinner(32, this);
    layout->addWidget(facilitiesSpinner_, 1, Qt::AlignCenter);
    body_ = new QWidget(this);
    auto* body = design::flushColumn(body_);
    filterBar_ = new FacilityOrgNodeFilterBar(service_, body_);
    body->addWidget(filterBar_);
    banner_ = design::plainText(new QLabel(body_), design::TextWrap::words);
    banner_->setObjectName(QStringLiteral("facility_node_error_banner"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    // A theme without an error container colour falls back to its surface colour for the
    // background.
    banner_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 6px; padding: 8px; }")
                               .arg(theme.error.name(), theme.errorContainer.value_or(theme.surface).name()));
    body->addWidget(banner_);
    status_ = design::plainText(new QLabel(body_), design::TextWrap::words);
    status_->setObjectName(QStringLiteral("orgNodeStatus"));
    body->addWidget(status_);
    views_ = new QStackedLayout;
    chart_ = new InteractiveOrgChartView(service_, selection_.name, body_);
    // The page exists from the start with only its pagination; showView() adds the table above it
    // when the table view is opened.
    tablePage_ = new QWidget(body_);
    auto* tableLayout = design::flushColumn(tablePage_);
    pagination_ = new QWidget(tablePage_);
    pagination_->setObjectName(QStringLiteral("facility_node_pagination"));
    auto* pages = new QHBoxLayout(pagination_);
    pageText_ = new QLabel(pagination_);
    previousPage_ = new QToolButton(pagination_);
    previousPage_->setObjectName(QStringLiteral("facility_node_previous_page"));
    nextPage_ = new QToolButton(pagination_);
    nextPage_->setObjectName(QStringLiteral("facility_node_next_page"));
    // The chevrons point along the reading direction.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    previousPage_->setIcon(
        design::themedIcon(rtl ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left"), 20, theme.primary));
    nextPage_->setIcon(
        design::themedIcon(rtl ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right"), 20, theme.primary));
    pages->addWidget(pageText_, 1);
    pages->addWidget(previousPage_);
    pages->addWidget(nextPage_);
    tableLayout->addWidget(pagination_);
    // The order matters: showView() selects the chart as index 0 and the table page as index 1.
    views_->addWidget(chart_);
    views_->addWidget(tablePage_);
    body->addLayout(views_, 1);
    layout->addWidget(body_, 1);

    connect(refreshButton_, &QToolButton::clicked, this,
            [this] { fireAndForget(refresh(), QStringLiteral("org unit refresh")); });
    // The page number is read at the time of the click. renderContent() disables the two buttons
    // at the first and last page, which keeps the request in range.
    connect(previousPage_, &QToolButton::clicked, this, [this] {
        if (service_) service_->setPage(service_->registry().page - 1);
    });
    connect(nextPage_, &QToolButton::clicked, this, [this] {
        if (service_) service_->setPage(service_->registry().page + 1);
    });
    retranslate();
    renderFacilities();
    renderStatus();
}

// Sets the fixed texts again, then redraws the parts whose texts depend on state. It runs at the
// end of build() and on each language change.
void FacilityOrgNodeRegistryScreen::retranslate() {
    title_->setText(facilities::facTr(QStringLiteral("org_nodes_title")));
    setAccessibleName(title_->text());
    subtitle_->setText(facilities::facTr(QStringLiteral("org_nodes_subtitle")));
    refreshButton_->setToolTip(QStringLiteral("Refresh"));
    refreshButton_->setAccessibleName(refreshButton_->toolTip());
    createButton_->setParams(createButton_->params().copyWith({.label = facilities::facTr(QStringLiteral("btn_create_node"))}));
    renderFacilities();
    renderStatus();
}

// Draws the facility selector and decides between the spinner and the body. Call it after a change
// to facilities_, selection_.id or loadingFacilities_.
void FacilityOrgNodeRegistryScreen::renderFacilities() {
    design::NuvraFacilitySelectorParams choice;
    for (const FacilityDTO& facility : facilities_) choice.facilities.push_back({facility.id, facility.shownName()});
    choice.selectedId = selection_.id;
    choice.isLoading = loadingFacilities_;
    choice.onChanged = [this](const design::NuvraFacilityItem& item) { selectFacility(item.id, item.name); };
    facilitySelector_->setParams(std::move(choice));
    // An empty list hides the selector, both before the first load ends and after a failed one.
    facilitySelector_->setVisible(!facilities_.empty());
    // The spinner replaces the body only when there is no facility to show yet. With a facility
    // given at the start, the body appears at once while the list is still loading.
    const bool waiting = selection_.id.isEmpty() && loadingFacilities_;
    facilitiesSpinner_->setVisible(waiting);
    body_->setVisible(!waiting);
    // A unit needs a facility, so creating is not offered without one; openCreateModal() checks
    // the same.
    createAction_->setVisible(!selection_.id.isEmpty());
}

// Answers each change signal of the service: it updates the loading line and the error banner,
// then the visible view.
void FacilityOrgNodeRegistryScreen::renderStatus() {
    if (!service_) return;
    QString text;
    if (service_->isLoading()) {
        text = facilities::facTr(QStringLiteral("lblLoading"));
    }
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
    banner_->setText(service_->errorMessage().value_or(QString()));
    // Visibility follows the presence of an error, not its text, so an error with an empty message
    // still shows the banner.
    banner_->setVisible(service_->errorMessage().has_value());
    renderContent();
}

// Asks for a decision on one facility_nodes action, with the same resource name that the create
// button's wrapper uses.
bool FacilityOrgNodeRegistryScreen::allows(const char* action) {
    return design::AccessControlledAction::decide(QStringLiteral("facility_nodes"), QString::fromLatin1(action));
}

// Makes the table on entering the table view and deletes it on leaving. Repeated calls with the
// same value change nothing, which matters because renderContent() calls this on each service
// change.
void FacilityOrgNodeRegistryScreen::showView(bool table) {
    if (table && !tableView_) {
        FacilityOrgNodeTableView::Actions actions;
        // An action that is not allowed keeps an empty handler. The rights are read when the table
        // is made and hold until it is made again.
        if (allows("update")) actions.edit = [this](const FacilityOrgNodeDTO& node) { openEditModal(node); };
        if (allows("move")) actions.move = [this](const FacilityOrgNodeDTO& node) { openMoveModal(node); };
        if (allows("delete")) {
            actions.remove = [this](const FacilityOrgNodeDTO& node) {
                fireAndForget(confirmDeactivate(node), QStringLiteral("org unit delete"));
            };
        }
        // A new table starts from its own sort, by code.
        tableView_ = new FacilityOrgNodeTableView(service_, std::move(actions), tablePage_);
        // Position 0 puts the table above the pagination, and the stretch of 1 gives it the spare
        // height. The cast relies on the page's layout being the column made in build().
        static_cast<QVBoxLayout*>(tablePage_->layout())->insertWidget(0, tableView_, 1);
    } else if (!table && tableView_) {
        delete tableView_;
        // Must be reset, since the null test is what makes the next switch to the table create a
        // new one.
        tableView_ = nullptr;
    }
    views_->setCurrentIndex(table ? 1 : 0);
}

// Gives the chart its handlers, and only when the rights differ from the last time. The chart
// lives as long as the screen, so unlike the table it has to follow changed rights.
void FacilityOrgNodeRegistryScreen::renderChartActions() {
    // One bit for each right: create 1, update 2, move 4, delete 8. Create and move alone give 1 |
    // 4 = 5, so only add and move get handlers.
    const int allowed =
        (allows("create") ? 1 : 0) | (allows("update") ? 2 : 0) | (allows("move") ? 4 : 0) | (allows("delete") ? 8 : 0);
    if (allowed == chartAllowed_) return;
    chartAllowed_ = allowed;
    InteractiveOrgChartView::Actions actions;
    if (allowed & 1) actions.add = [this](const QString& parentId) { openCreateModal(parentId); };
    if (allowed & 2) actions.edit = [this](const FacilityOrgNodeDTO& node) { openEditModal(node); };
    if (allowed & 4) actions.move = [this](const FacilityOrgNodeDTO& node) { openMoveModal(node); };
    if (allowed & 8) {
        actions.remove = [this](const FacilityOrgNodeDTO& node) {
            fireAndForget(confirmDeactivate(node), QStringLiteral("org unit delete"));
        };
    }
    chart_->setActions(std::move(actions));
}

// Brings the current view up to date. It uses service_ without a test, so the caller has to make
// sure that the service exists, as renderStatus() does.
void FacilityOrgNodeRegistryScreen::renderContent() {
    renderChartActions();
    const bool table = service_->viewMode() == FacilityOrgNodeViewMode::table;
    // Has to run before the table is used below, because it creates tableView_ when needed.
    showView(table);
    if (!table) return;
    tableView_->render();
    const auto& page = service_->registry();
    pagination_->setVisible(page.totalPages > 1);
    // Page 2 of 5 with 93 units reads as the translated word for page followed by "2 / 5 (93)".
    pageText_->setText(facilities::facTr(QStringLiteral("page")) + u' ' + QString::number(page.page) + QStringLiteral(" / ") +
                       QString::number(page.totalPages) + QStringLiteral(" (") + QString::number(page.totalCount) + u')');
    // On page 1 of 3 only Next is enabled, on page 2 both are, and on page 3 only Previous.
    previousPage_->setEnabled(page.page >= 2);
    nextPage_->setEnabled(page.page < page.totalPages);
}

// Opens the form without a node, which makes it a create form. The header button gives no parent,
// while the chart's add passes the id it was used on.
void FacilityOrgNodeRegistryScreen::openCreateModal(const std::optional<QString>& defaultParentId) {
    if (selection_.id.isEmpty() || !service_) return;
    auto* dialog = new FacilityOrgNodeFormModal(service_, selection_.id, std::nullopt, defaultParentId, this);
    // The dialog deletes itself when closed; open() returns at once, so nothing here waits for it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Opens the same form with a node, which makes it an edit form.
void FacilityOrgNodeRegistryScreen::openEditModal(const FacilityOrgNodeDTO& node) {
    if (selection_.id.isEmpty() || !service_) return;
    auto* dialog = new FacilityOrgNodeFormModal(service_, selection_.id, node, std::nullopt, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void FacilityOrgNodeRegistryScreen::openMoveModal(const FacilityOrgNodeDTO& node) {
    if (!service_) return;
    auto* dialog = new FacilityOrgNodeMoveModal(service_, node, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Asks first, then deletes the unit for good and reports the result. The node is taken by value
// because the coroutine outlives the call, and a reference could be gone after the first wait.
QCoro::Task<> FacilityOrgNodeRegistryScreen::confirmDeactivate(FacilityOrgNodeDTO node) {
    QPointer<FacilityOrgNodeRegistryScreen> self(this);
    // Read once before the waits, so the question and the success message use the same language.
    const bool arabic = isRightToLeft();
    const QString title = arabic ? QStringLiteral("حذف الوحدة الإدارية نهائياً") : QStringLiteral("Permanent Delete Node");
    const QString message = arabic ? QStringLiteral("هل أنت متأكد من مسح (") + node.name + QStringLiteral(" - ") + node.code +
                                         QStringLiteral(") نهائياً من الهيكل التنظيمي؟ سيتم إزالتها بالكامل.")
                                   : QStringLiteral("Are you sure you want to permanently delete (") + node.name +
                                         QStringLiteral(" - ") + node.code +
                                         QStringLiteral(")? It will be completely removed from the organization hierarchy.");
    const QString confirm = arabic ? QStringLiteral("حذف نهائي") : QStringLiteral("Delete Permanently");
    // A permanent delete is a danger, so the question says so.
    auto asking =
        design::NuvraConfirmationDialog::show(this, title, message, confirm, facilities::facTr(QStringLiteral("btn_cancel")),
                                              {.icon = QStringLiteral("delete_outline"), .isDanger = true});
    const std::optional<bool> answer = co_await std::move(asking);
    // Goes on only after a clear yes: an empty answer and false both differ from true. The screen
    // or its service may have disappeared while the question was open.
    if (!self || answer != true || !service_) co_return;
    QPointer<FacilityOrgNodeRegistryUiService> service = service_;
    auto deleting = service->deleteNode(node.id);
    const bool deleted = co_await std::move(deleting);
    // Tested again after the second wait, since the snack bars need the screen and the error text
    // needs the service.
    if (!self || !service) co_return;
    if (deleted) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success,
                                    arabic ? QStringLiteral("تم مسح الوحدة الإدارية نهائياً من الهيكل")
                                           : QStringLiteral("Administrative unit permanently deleted successfully"));
    } else if (service->errorMessage()) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, *service->errorMessage());
    }
}

// Collects the facilities page by page and publishes them in one step at the end, so the selector
// does not show a partial list.
QCoro::Task<> FacilityOrgNodeRegistryScreen::loadFacilities() {
    QPointer<FacilityOrgNodeRegistryScreen> self(this);
    loadingFacilities_ = true;
    renderFacilities();
    std::vector<FacilityDTO> loaded;
    bool failed = false;
    try {
        const FacilityService facilityService;
        FacilityFilter filter = FacilityFilter::firstPage(100);
        for (int page = 1; page <= kMaxFacilityPages; ++page) {
            filter.page = page;
            auto loading = facilityService.load(filter);
            RegistryResult<FacilityDTO> result = co_await std::move(loading);
            // The screen can be closed between two pages; nothing of it may be touched after that.
            if (!self) co_return;
            for (FacilityDTO& facility : result.items) loaded.push_back(std::move(facility));
            // Stops at the last page, and also at an empty page that claims more will follow. The
            // loop above moves the elements out but leaves their number unchanged, so the empty
            // test still holds.
            if (!result.hasNext || result.items.empty()) break;
        }
    } catch (const std::exception&) {
        // Only noted here. The pages loaded so far are dropped and facilities_ keeps its earlier
        // content.
        failed = true;
    }
    // Needed besides the test in the loop, because an exception from the wait skips that one.
    if (!self) co_return;
    loadingFacilities_ = false;
    if (!failed) {
        facilities_ = std::move(loaded);
        // Uses selection_ as it is now, so a facility chosen during the load is taken into
        // account. The outcome is either a facility to switch to or just a name for the present
        // one.
        const FacilityListOutcome outcome = afterFacilitiesLoaded(selection_, facilities_);
        if (outcome.select) {
            selectFacility(outcome.select->id, outcome.select->name);
        } else if (outcome.name) {
            // Only the name was missing, so the chart is updated without making the service change
            // facility.
            selection_.name = *outcome.name;
            chart_->setFacilityName(selection_.name);
        }
    }
    // Runs after failure too, so that the spinner goes away.
    renderFacilities();
}

// The one path for changing facility after construction, used by the selector, setArguments() and
// loadFacilities(). It keeps the selection, the chart's name and the service in step.
void FacilityOrgNodeRegistryScreen::selectFacility(const QString& id, const QString& name) {
    selection_ = {id, name};
    loadingFacilities_ = false;
    renderFacilities();
    chart_->setFacilityName(name);
    // Comes last, so that a render caused by the service's change already finds the new selection.
    if (service_) service_->setFacility(id);
}

// Takes new arguments for a screen that already exists. An empty id or the facility already shown
// is ignored, which avoids a needless switch.
void FacilityOrgNodeRegistryScreen::setArguments(const QString& facilityId, const QString& facilityName) {
    if (!facilityId.isEmpty() && facilityId != selection_.id) selectFacility(facilityId, facilityName);
}

// Loads the tree and then the node list, one after the other. After the first line it uses just
// the local weak pointer and not the screen, so closing the screen does no harm to the second
// step.
QCoro::Task<> FacilityOrgNodeRegistryScreen::refresh() {
    QPointer<FacilityOrgNodeRegistryUiService> service = service_;
    if (!service) co_return;
    auto tree = service->loadTree();
    co_await std::move(tree);
    // A service created by the screen is destroyed with it, which can happen during the first
    // load.
    if (!service) co_return;
    auto nodes = service->loadNodes();
    co_await std::move(nodes);
}

// Strictly below the limit wraps; a header of exactly kHeaderWrapWidth keeps its controls beside
// the title.
bool orgNodeHeaderWraps(int headerWidth) { return headerWidth < FacilityOrgNodeRegistryScreen::kHeaderWrapWidth; }

// Moves the controls below the title in a narrow header and back beside it in a wide one.
void FacilityOrgNodeRegistryScreen::placeHeaderControls() {
    const bool wrap = orgNodeHeaderWraps(headerCard_->width());
    // Resize events come in quick succession; leaving early keeps the layouts untouched until the
    // limit is crossed.
    if (wrap == headerWrapped_) return;
    headerWrapped_ = wrap;
    // Taken out of both layouts, since the controls are in one of them and removing from the other
    // has no effect.
    titleRow_->removeWidget(headerControls_);
    header_->removeWidget(headerControls_);
    if (wrap) {
        header_->addWidget(headerControls_);
    } else {
        titleRow_->addWidget(headerControls_);
    }
}

void FacilityOrgNodeRegistryScreen::resizeEvent(QResizeEvent* event) {
    // The base class call comes first and the card's width is read only afterwards.
    QWidget::resizeEvent(event);
    // The layout has already given the card its new width.
    placeHeaderControls();
}

void FacilityOrgNodeRegistryScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Other change events are left to the base class.
    if (event->type() == QEvent::LanguageChange) retranslate();
}

}  // namespace nuvra
