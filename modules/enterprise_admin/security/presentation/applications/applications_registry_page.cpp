/*
 * Shows an organization's registered applications with counts, search, filters and paging, next to
 * a catalogue tab and a core components tab, and runs the lifecycle actions of each application. A
 * change of page, size, search or filter updates a member and calls loadData, which stores the
 * answers in members and calls render to bring the widgets in line. A generation counter lets only
 * the newest load store its results. Menu actions ask for a reason or a confirmation where one is
 * needed, call the service and reload on success. The page can be closed during a wait, so the
 * coroutines hold a QPointer to it and test it before touching members again.
 */
#include "modules/enterprise_admin/security/presentation/applications/applications_registry_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/applications/app_registry_widgets.h"
#include "modules/enterprise_admin/security/presentation/applications/application_registry_rules.h"
#include "modules/enterprise_admin/security/presentation/applications/installed_applications_model.h"
#include "modules/enterprise_admin/security/presentation/applications/lifecycle_dialogs.h"
#include "modules/enterprise_admin/security/presentation/applications/platform_core_tab.h"
#include "modules/enterprise_admin/shell/enterprise_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/views/nuvra_fluid_card_grid.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

using namespace app_registry;

namespace {

constexpr int kGap = 12;
// The page width from which results appear as a table: at 820 the table shows, at 819 the cards.
constexpr int kTableFrom = 820;

// The order must match the addWidget calls in buildResults, because renderResults and resizeEvent
// pick a view by its index alone.
enum ResultsIndex { spinnerIndex, errorIndex, emptyIndex, tableIndex, cardsIndex };

QWidget* spinnerView() {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->addStretch();
    layout->addWidget(new design::NuvraSpinner(28, holder), 0, Qt::AlignCenter);
    layout->addStretch();
    holder->setMinimumHeight(160);
    return holder;
}

// ALL is a choice of the dropdown only; the application query gets an absent filter for it.
std::optional<QString> filterValue(const QString& value) {
    return value == QLatin1String("ALL") ? std::nullopt : std::optional<QString>(value);
}

design::NuvraDropdownOption<QString> option(const char* value, const char* key, const char* fallback) {
    return {QLatin1String(value), eaText(key, fallback)};
}

using Dropdown = design::NuvraDropdown<QString>;

Dropdown::Params filterParams(const char* labelKey, const char* labelFallback, const QString& value,
                              std::vector<design::NuvraDropdownOption<QString>> options,
                              std::function<void(const QString&)> onChanged) {
    Dropdown::Params params;
    params.label = eaText(labelKey, labelFallback);
    params.value = value;
    params.options = std::move(options);
    params.onChanged = std::move(onChanged);
    return params;
}

// A filter box in the current language, now and at every language change.
Dropdown* filterBox(QWidget* bar, const char* name, std::function<Dropdown::Params()> params) {
    // Since params is a callable and not a finished struct, a language change reads the filter
    // member again, and the user's choice survives the new option texts.
    auto* box = design::retranslated(new Dropdown(
                                         params(), [](const QString& value) { return value; }, bar),
                                     [params](Dropdown* shown) { shown->setParams(params()); });
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Sets the tooltip of an icon button in the current language, now and at
// every language change.
void retranslateTooltip(design::NuvraIconButton* button, const char* key, const char* fallback) {
    // Starts from the button's present parameters and changes the tooltip only, so its icon is
    // kept. The key and fallback are captured as bare pointers and read again later, so pass
    // string literals.
    design::retranslated(button, [key, fallback](design::NuvraIconButton* shown) {
        design::NuvraIconButtonParams params = shown->iconParams();
        params.tooltip = eaText(key, fallback);
        shown->setIconParams(params);
    });
}

QString noOrganizationText() { return eaText("eaNoActiveOrgSelected", "لم يتم تحديد مؤسسة نشطة"); }

QColor green700() { return QColor(0x38, 0x8E, 0x3C); }
QColor amber800() { return QColor(0xFF, 0x8F, 0x00); }
QColor orange800() { return QColor(0xEF, 0x6C, 0x00); }

}  // namespace

// The service and the organization lookup can be handed in; where they are not, the facade's are
// used. The service is held by address and not owned, so it has to stay alive while the page uses
// it.
ApplicationsRegistryPage::ApplicationsRegistryPage(Dependencies dependencies, QWidget* parent)
    : QWidget(parent),
      security_(dependencies.security ? dependencies.security : &EnterpriseAdminFacade::instance().security()),
      organizationId_(std::move(dependencies.organizationId)) {
    setObjectName(QStringLiteral("ApplicationsRegistryPage"));
    auto* outer = design::flushColumn(this);
    auto* scroll = design::makeFlatScrollArea(this, QStringLiteral("appRegistryScroll"));
    auto* column = new QWidget;
    auto* layout = design::paddedColumn(column, QMargins(24, 24, 24, 24), 16);
    layout->addWidget(buildHeader());
    layout->addWidget(buildKpis());
    tabs_ = new QTabWidget(column);
    tabs_->setObjectName(QStringLiteral("appRegistryTabs"));
    tabs_->tabBar()->setExpanding(false);
    tabs_->tabBar()->setUsesScrollButtons(true);
    // The order of the three addTab calls matters: retranslateTabs names tabs 1 and 2 by index,
    // and renderTabBadge names tab 0 because its text carries a count.
    tabs_->addTab(buildInstalledTab(), QString());
    catalogTab_ = new QWidget;
    catalogTab_->setObjectName(QStringLiteral("appCatalogTab"));
    catalogLayout_ = design::paddedColumn(catalogTab_, QMargins(0, kGap, 0, 0));
    tabs_->addTab(catalogTab_, QString());
    tabs_->addTab(buildPlatformCoreTab(), QString());
    layout->addWidget(tabs_, 1);
    scroll->setWidget(column);
    outer->addWidget(scroll);
    retranslateTabs();
    // What was read, searched and filtered stays; only the texts follow.
    design::watchRetranslate(this, [this] {
        retranslateTabs();
        // With no organization active, the message is the page's own text and is made again in the
        // new language. A message taken from a failed call stays as it came while an organization
        // is active.
        if (errorMessage_ && activeRuntimeOrganizationId().isEmpty()) errorMessage_ = noOrganizationText();
        // The view asks the model for its header texts again only when told that they changed.
        model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
        render();
    });
    // Both calls need the widgets built above: render writes to them, and loadData renders as well
    // before its first wait. Keep them at the end of the constructor.
    render();
    fireAndForget(loadData(), QStringLiteral("applications registry first load"));
}

ApplicationsRegistryPage::~ApplicationsRegistryPage() = default;

void ApplicationsRegistryPage::retranslateTabs() {
    tabs_->setTabText(1, eaText("tabApplicationCatalog", "كتالوج التطبيقات"));
    tabs_->setTabText(2, eaText("tabPlatformCore", "مكونات المنصة الأساسية"));
}

QString ApplicationsRegistryPage::activeRuntimeOrganizationId() const {
    const QString id = organizationId_ ? organizationId_() : EnterpriseAdminFacade::instance().identity().currentOrganizationId();
    // An identifier made only of blanks becomes empty, which loadData treats as no active
    // organization.
    return id.trimmed();
}

QWidget* ApplicationsRegistryPage::buildHeader() {
    auto* header = new QWidget;
    auto* row = new QGridLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    QLabel* title = design::retranslated(textLabel(QString(), header, true, 22), [](QLabel* shown) {
        shown->setText(eaText("eaAppRegistryTitle", "سجل تطبيقات المؤسسة"));
    });
    title->setObjectName(QStringLiteral("appRegistryTitle"));
    texts->addWidget(title);
    QLabel* subtitle = design::retranslated(
        textLabel(QString(), header, false, 13, design::controlThemeFor(this).textSecondary), [](QLabel* shown) {
            shown->setText(eaText("eaAppRegistrySubtitle",
                                  "إدارة وتسجيل التطبيقات المركزية للمنصة والمخصصة ومتابعة حالتها وتخصيصاتها للمنشآت."));
        });
    subtitle->setObjectName(QStringLiteral("appRegistrySubtitle"));
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    row->addLayout(texts, 0, 0);
    design::NuvraButtonParams add;
    add.label = eaText("eaAppRegistryBtnAdd", "تسجيل تطبيق في المؤسسة");
    add.icon = QStringLiteral("add");
    add.onPressed = [this] { fireAndForget(showAddApplicationChoiceDialog()); };
    auto* button = design::retranslated(new design::NuvraButton(add, header), [](design::NuvraButton* shown) {
        // copyWith replaces the label alone, so the icon and the click handler set above stay in
        // place.
        shown->setParams(shown->params().copyWith({.label = eaText("eaAppRegistryBtnAdd", "تسجيل تطبيق في المؤسسة")}));
    });
    button->setObjectName(QStringLiteral("appRegistryAdd"));
    row->addWidget(button, 0, 1, Qt::AlignTop);
    row->setColumnStretch(0, 1);
    return header;
}

namespace {

// The position of a tile in the table below is also its slot in kpis_ and its index in kpiValue.
struct KpiTile {
    const char* name;
    const char* key;
    const char* fallback;
    const char* icon;
    design::NuvraKpiAccent accent;
};
constexpr KpiTile kKpiTiles[] = {
    {"total", "eaAppRegistryKpiTotal", "إجمالي التطبيقات", "apps", design::NuvraKpiAccent::primary},
    {"platform", "eaAppRegistryKpiPlatform", "منصة نوفرا", "cloud_done", design::NuvraKpiAccent::info},
    {"studio", "eaAppRegistryKpiStudio", "استوديو التطبيقات", "architecture", design::NuvraKpiAccent::primary},
    {"active", "eaAppRegistryKpiActive", "مفعل ومتاح", "check_circle", design::NuvraKpiAccent::success},
    {"inactive", "eaAppRegistryKpiInactive", "معطل / غير متاح", "pause_circle", design::NuvraKpiAccent::warning},
};

// Only the position ties a number to its tile, so this list must follow the order of kKpiTiles:
// index 2 is the studio tile and gives studioCount. The index must be below the number of tiles.
qint64 kpiValue(const ApplicationRegistrySummaryDTO& summary, size_t index) {
    const qint64 values[] = {summary.total, summary.platformCount, summary.studioCount, summary.activeCount,
                             summary.inactiveCount};
    return values[index];
}

}  // namespace

QWidget* ApplicationsRegistryPage::buildKpis() {
    // Stops the build when a tile is added without a slot for it in kpis_. A new tile needs its
    // value in kpiValue as well.
    static_assert(std::size(kKpiTiles) == std::tuple_size_v<decltype(kpis_)>);
    design::NuvraFluidCardGridParams grid;
    grid.itemCount = int(kpis_.size());
    grid.minItemWidth = 150;
    grid.maxColumns = 5;
    grid.shrinkWrap = true;
    // The grid rebuilds its rows when its columns change: each build makes
    // the tile afresh with the current value.
    grid.itemBuilder = [this](QWidget* parent, int index) -> QWidget* {
        const KpiTile& tile = kKpiTiles[index];
        design::NuvraKpiCardParams params;
        params.label = eaText(tile.key, tile.fallback);
        params.value = QString::number(kpiValue(summary_, size_t(index)));
        params.icon = QLatin1String(tile.icon);
        params.accent = tile.accent;
        auto* card = new design::NuvraKpiCard(params, parent);
        card->setObjectName(QStringLiteral("appRegistryKpi:") + QLatin1String(tile.name));
        // Points the slot at the newest card, so renderKpis updates the one on screen after the
        // grid has rebuilt its rows.
        kpis_[size_t(index)] = card;
        return card;
    };
    auto* view = new design::NuvraFluidCardGrid(grid);
    view->setObjectName(QStringLiteral("appRegistryKpis"));
    return view;
}

QWidget* ApplicationsRegistryPage::buildInstalledTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("appInstalledTab"));
    auto* layout = design::paddedColumn(tab, QMargins(0, kGap, 0, 0), kGap);
    layout->addWidget(buildToolbar());
    layout->addWidget(buildResults(), 1);
    design::NuvraPaginationParams paging;
    // Starts with empty parameters; renderResults supplies the numbers and the callbacks on each
    // render.
    pagination_ = new design::NuvraPagination(paging, tab);
    pagination_->setObjectName(QStringLiteral("appRegistryPagination"));
    layout->addWidget(pagination_);
    return tab;
}

QWidget* ApplicationsRegistryPage::buildToolbar() {
    auto* bar = new QWidget;
    auto* row = design::flushRow(bar, kGap);
    const auto searchParams = [this] {
        design::NuvraSearchBoxParams search;
        search.hint = eaText("eaAppRegistrySearchHint", "بحث باسم التطبيق أو الكود أو الفئة...");
        // Typing and clearing both go through setSearchQuery, so each returns to page 1 and loads
        // again.
        search.onChanged = [this](const QString& text) { setSearchQuery(text); };
        search.onClear = [this] { setSearchQuery(QString()); };
        return search;
    };
    search_ = design::retranslated(new design::NuvraSearchBox(searchParams(), bar),
                                   [searchParams](design::NuvraSearchBox* box) { box->setParams(searchParams()); });
    search_->setObjectName(QStringLiteral("appRegistrySearch"));
    row->addWidget(search_, 3);
    row->addWidget(filterBox(bar, "appRegistrySourceFilter",
                             [this] {
                                 // The first text of each option is the value kept in
                                 // sourceFilter_ and passed to the query; the other two only make
                                 // its label. Change a value only together with what the service
                                 // expects.
                                 return filterParams("eaAppRegistryFilterSource", "المصدر", sourceFilter_,
                                                     {option("ALL", "optAll", "الكل"),
                                                      option("PLATFORM_CATALOG", "optPlatformCatalog", "منصة نوفرا"),
                                                      option("APPLICATION_STUDIO", "optStudio", "استوديو التطبيقات")},
                                                     [this](const QString& value) { setSourceFilter(value); });
                             }),
                   2);
    row->addWidget(filterBox(bar, "appRegistryStatusFilter",
                             [this] {
                                 return filterParams("eaAppRegistryFilterStatus", "الحالة", statusFilter_,
                                                     {option("ALL", "optAll", "الكل"), option("ACTIVE", "optActive", "مفعل"),
                                                      option("INACTIVE", "optInactive", "معطل")},
                                                     [this](const QString& value) { setStatusFilter(value); });
                             }),
                   2);
    auto* refresh = new design::NuvraIconButton({QStringLiteral("refresh")}, bar);
    retranslateTooltip(refresh, "btnRefresh", "تحديث البيانات");
    refresh->setObjectName(QStringLiteral("appRegistryRefresh"));
    // A refresh keeps the current page, search and filters, since reload changes none of them.
    connect(refresh, &QAbstractButton::clicked, this, &ApplicationsRegistryPage::reload);
    row->addWidget(refresh);
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    return new design::NuvraCard(bar, card);
}

// Builds all five views once and leaves the choice among them to renderResults and resizeEvent.
// The error text, the table and the card host are kept in members because their contents change
// with each load.
QWidget* ApplicationsRegistryPage::buildResults() {
    resultsStack_ = new QStackedWidget;
    resultsStack_->setObjectName(QStringLiteral("appRegistryResults"));
    resultsStack_->addWidget(spinnerView());

    auto* error = new QWidget;
    auto* errorColumn = new QVBoxLayout(error);
    auto* errorIcon = new design::IconView(error);
    errorIcon->setIcon(QStringLiteral("error_outline"), 36, design::controlThemeFor(this).error);
    errorColumn->addWidget(errorIcon, 0, Qt::AlignCenter);
    errorText_ = textLabel(QString(), error, false, 14, design::controlThemeFor(this).error);
    errorText_->setObjectName(QStringLiteral("appRegistryError"));
    errorText_->setAlignment(Qt::AlignCenter);
    errorText_->setWordWrap(true);
    errorColumn->addWidget(errorText_);
    auto* retry = new design::NuvraIconButton({QStringLiteral("refresh")}, error);
    retranslateTooltip(retry, "btnRefresh", "تحديث البيانات");
    retry->setObjectName(QStringLiteral("appRegistryErrorRefresh"));
    connect(retry, &QAbstractButton::clicked, this, &ApplicationsRegistryPage::reload);
    errorColumn->addWidget(retry, 0, Qt::AlignCenter);
    resultsStack_->addWidget(error);

    // One lambda serves the first build and each language change, so both give the same contents,
    // the callback included.
    const auto emptyParams = [this] {
        design::NuvraEmptyStateParams empty;
        empty.icon = QStringLiteral("apps_outage");
        empty.title = eaText("eaAppRegistryEmptyTitle", "لا توجد تطبيقات مسجلة مطابقة للبحث");
        empty.message = eaText("eaAppRegistryEmptySubtitle", "يمكنك إضافة تطبيقات جديدة من منصة نوفرا أو استوديو التطبيقات.");
        empty.actionLabel = eaText("eaAppRegistryBtnAdd", "+ إضافة تطبيق من المنصة");
        empty.onAction = [this] { fireAndForget(showAddApplicationChoiceDialog()); };
        return empty;
    };
    auto* emptyView = design::retranslated(new design::NuvraEmptyState(emptyParams()),
                                           [emptyParams](design::NuvraEmptyState* view) { view->setParams(emptyParams()); });
    emptyView->setObjectName(QStringLiteral("appRegistryEmpty"));
    resultsStack_->addWidget(emptyView);

    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("appRegistryTable"));
    // A Qt view does not take ownership of its model or delegate, so the table is passed to both
    // constructors to tie their lifetime to it.
    model_ = new InstalledApplicationsModel(table_);
    table_->setModel(model_);
    table_->setItemDelegate(new InstalledApplicationsDelegate(table_));
    table_->verticalHeader()->hide();
    table_->setShowGrid(false);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    // The table needs no scroll bars of its own: renderResults makes it tall enough for all rows,
    // sizeTableColumns fits the columns to its width, and the page's scroll area does the
    // scrolling.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The same row height of 60 is used in renderResults to work out the table's height, so change
    // both together.
    table_->verticalHeader()->setDefaultSectionSize(60);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(40);
    header->setDefaultAlignment(Qt::AlignCenter);
    resultsStack_->addWidget(table_);

    cardsHost_ = new QWidget;
    cardsLayout_ = design::flushColumn(cardsHost_);
    resultsStack_->addWidget(cardsHost_);

    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    return new design::NuvraCard(resultsStack_, card);
}

void ApplicationsRegistryPage::reload() { fireAndForget(loadData(), QStringLiteral("applications registry load")); }

// Reads the summary and one page of applications, then the catalogue, and stores the results only
// when all of it has arrived, so a render never mixes the answers of two loads. A failed load sets
// the error but leaves the earlier figures and list in their members.
QCoro::Task<> ApplicationsRegistryPage::loadData() {
    QPointer<ApplicationsRegistryPage> self(this);
    const QString organization = activeRuntimeOrganizationId();
    if (organization.isEmpty()) {
        // Counting up here makes a load that is still waiting out of date, so its answer cannot
        // replace this message.
        ++generation_;
        errorMessage_ = noOrganizationText();
        isLoading_ = false;
        render();
        co_return;
    }
    // Marks this load as the newest. If load 4 is still waiting when a filter change starts load
    // 5, load 4 later finds that 4 differs from 5 and leaves without storing anything.
    const quint64 mine = ++generation_;
    isLoading_ = true;
    errorMessage_.reset();
    render();
    SecurityService& service = *security_;
    try {
        // Both tasks are created before either is awaited, so the two requests can overlap instead
        // of running one after the other.
        auto summaryTask = service.getApplicationSummary();
        auto pageTask = service.queryApplications(currentPage_, pageSize_, searchQuery_, filterValue(sourceFilter_),
                                                  filterValue(statusFilter_));
        const ApplicationRegistrySummaryDTO summary = co_await std::move(summaryTask);
        const ApplicationRegistryListResult page = co_await std::move(pageTask);
        // A page closed meanwhile may have taken its service with it: ask nothing more.
        if (!self) co_return;
        std::vector<PlatformApplicationFamilyDTO> families;
        std::vector<PlatformCatalogAppDTO> flat;
        // Has its own try block because the outer catch would replace the whole installed list
        // with the error view for a failure that concerns only the catalogue.
        try {
            auto familiesTask = service.getPlatformCatalogFamilies(QStringLiteral("ALL"));
            families = co_await std::move(familiesTask);
            if (!self) co_return;
            // The flat list is asked for only when no families came back. Otherwise it stays
            // empty, and storing it below clears what an earlier load may have left in
            // platformCatalog_.
            if (families.empty()) {
                auto flatTask = service.getPlatformCatalog();
                flat = co_await std::move(flatTask);
            }
        } catch (const std::exception&) {
            // The catalogue stays as far as it was read; the load goes on.
        }
        // The page must be tested first, since generation_ is one of its members. An outdated load
        // also leaves isLoading_ alone, because the spinner then belongs to the newer load.
        if (!self || mine != generation_) co_return;
        summary_ = summary;
        applications_ = page.items;
        totalCount_ = page.totalCount;
        totalPages_ = totalPagesFor(totalCount_, pageSize_);
        platformFamilies_ = std::move(families);
        platformCatalog_ = std::move(flat);
        isLoading_ = false;
        render();
    } catch (const std::exception& error) {
        // A failure of an outdated load is dropped too; otherwise it would cover the result of the
        // newer one with an error.
        if (!self || mine != generation_) co_return;
        errorMessage_ = QString::fromUtf8(error.what());
        isLoading_ = false;
        render();
    }
}

void ApplicationsRegistryPage::setPage(qint64 page) {
    // The range comes from the last load that finished, so a request outside it, or for the page
    // already shown, starts no load.
    if (!pageChangeAllowed(page, currentPage_, totalPages_)) return;
    currentPage_ = page;
    reload();
}

void ApplicationsRegistryPage::setPageSize(qint64 size) {
    if (size == pageSize_) return;
    pageSize_ = size;
    // A page number means another place once the size changes: page 3 starts at entry 21 with 10 a
    // page, but at entry 101 with 50.
    currentPage_ = 1;
    reload();
}

// The criterion is a reference to one of the page's own members, and it must be set before reload
// because loadData reads it from there. Going back to page 1 avoids asking for a page that the
// new, perhaps shorter, result does not have. Setting the same value again still loads.
void ApplicationsRegistryPage::reloadFromFirstPage(QString& criterion, const QString& value) {
    criterion = value;
    currentPage_ = 1;
    reload();
}

void ApplicationsRegistryPage::setSearchQuery(const QString& query) { reloadFromFirstPage(searchQuery_, query); }

void ApplicationsRegistryPage::setSourceFilter(const QString& value) { reloadFromFirstPage(sourceFilter_, value); }

void ApplicationsRegistryPage::setStatusFilter(const QString& value) { reloadFromFirstPage(statusFilter_, value); }

// The order of the tests decides what wins: loading hides an earlier error or list, and an error
// hides the list kept from an earlier load. The width matters only when there are entries to show.
ApplicationsRegistryPage::Results ApplicationsRegistryPage::results() const {
    if (isLoading_) return Results::loading;
    if (errorMessage_) return Results::error;
    if (applications_.empty()) return Results::empty;
    return width() >= kTableFrom ? Results::table : Results::cards;
}

// Brings the whole page in line with the members. A load that runs to its end calls it twice, once
// for the spinner and once for the outcome.
void ApplicationsRegistryPage::render() {
    renderKpis();
    renderResults();
    renderTabBadge();
    renderCatalogTab();
}

void ApplicationsRegistryPage::renderKpis() {
    for (size_t i = 0; i < kpis_.size(); ++i) {
        // A slot is empty until the grid has built its tile. Skipping it loses nothing, because
        // the builder reads summary_ itself when it runs.
        if (!kpis_[i]) continue;
        design::NuvraKpiCardParams params = kpis_[i]->params();
        params.label = eaText(kKpiTiles[i].key, kKpiTiles[i].fallback);
        params.value = QString::number(kpiValue(summary_, i));
        kpis_[i]->setParams(params);
    }
}

void ApplicationsRegistryPage::renderTabBadge() {
    // The count pill shows the entries of the shown page, not the total.
    const QString label = eaText("tabInstalledApplications", "التطبيقات المثبتة");
    tabs_->setTabText(0, QStringLiteral("%1  (%2)").arg(label).arg(applications_.size()));
}

void ApplicationsRegistryPage::renderResults() {
    const Results shown = results();
    switch (shown) {
    case Results::loading: resultsStack_->setCurrentIndex(spinnerIndex); break;
    case Results::error:
        // results() answers error only while errorMessage_ holds a value, so it can be
        // dereferenced here.
        errorText_->setText(*errorMessage_);
        resultsStack_->setCurrentIndex(errorIndex);
        break;
    case Results::empty: resultsStack_->setCurrentIndex(emptyIndex); break;
    case Results::table:
    case Results::cards: break;
    }
    // The table and the cards are both filled, whichever of them is shown, so resizeEvent can
    // switch between them without another render.
    if (shown == Results::table || shown == Results::cards) {
        model_->setApplications(applications_);
        for (int row = 0; row < int(applications_.size()); ++row) {
            // The view attaches a widget to a model index, so the rows must be in the model first.
            // It owns the button and replaces the one set earlier for the same cell.
            table_->setIndexWidget(model_->index(row, InstalledApplicationsModel::actions),
                                   menuButton(applications_[size_t(row)], table_));
        }
        // Makes room for the header, 60 for each row and a margin of 4: ten rows under a header of
        // 40 give 40 + 600 + 4 = 644.
        table_->setFixedHeight(table_->horizontalHeader()->height() + 60 * int(applications_.size()) + 4);
        sizeTableColumns();
        if (cards_) {
            // Hiding and detaching take the old grid out of the layout at once, before the new one
            // is added. The deletion itself waits for the event loop, so a card whose handler led
            // here is not destroyed in the middle of its own call.
            cards_->hide();
            cards_->setParent(nullptr);
            cards_->deleteLater();
        }
        design::NuvraFluidCardGridParams grid;
        grid.itemCount = int(applications_.size());
        grid.minItemWidth = 340;
        grid.maxColumns = 2;
        grid.shrinkWrap = true;
        grid.itemBuilder = [this](QWidget* parent, int index) {
            return buildApplicationCard(parent, applications_[size_t(index)]);
        };
        cards_ = new design::NuvraFluidCardGrid(grid, cardsHost_);
        cards_->setObjectName(QStringLiteral("appRegistryCards"));
        cardsLayout_->addWidget(cards_);
        resultsStack_->setCurrentIndex(shown == Results::table ? tableIndex : cardsIndex);
    }
    // Runs for each kind of result, so the bar also stays in place during a load or after an
    // error, with the totals of the last load that finished.
    design::NuvraPaginationParams paging;
    paging.currentPage = int(currentPage_);
    paging.totalPages = int(totalPages_);
    paging.totalItems = int(totalCount_);
    paging.pageSize = int(pageSize_);
    paging.pageSizeOptions = {10, 20, 50, 100};
    paging.onPageChanged = [this](int page) { setPage(page); };
    paging.onPageSizeChanged = [this](int size) { setPageSize(size); };
    paging.perPageLabel = eaText("lblPerPage", "Per page:");
    // The named values go into the translated text, while the last argument is a finished English
    // sentence: page 2 of 25 entries at 10 a page reads "Showing 11–20 of 25 applications".
    paging.rangeLabelBuilder = [](int start, int end, int total) -> std::optional<QString> {
        return eaTr(QStringLiteral("eaAppRegistryRangeText"),
                    {{QStringLiteral("start"), QString::number(start)},
                     {QStringLiteral("end"), QString::number(end)},
                     {QStringLiteral("total"), QString::number(total)}},
                    QStringLiteral("Showing %1–%2 of %3 applications").arg(start).arg(end).arg(total));
    };
    pagination_->setParams(paging);
}

void ApplicationsRegistryPage::sizeTableColumns() {
    // The application column takes four parts, the others two each; the
    // actions column stays narrow.
    constexpr int kActionsWidth = 64;
    // A table that has not been laid out yet can be narrower than the actions column; the lower
    // bound of zero keeps the section sizes from turning negative.
    const int available = std::max(0, table_->viewport()->width() - kActionsWidth);
    // With a viewport 764 wide, 700 remain after the actions column and one part is 50, so the
    // application column gets 200 and each of the others 100.
    const double part = available / 14.0;
    QHeaderView* header = table_->horizontalHeader();
    for (int column = 0; column < InstalledApplicationsModel::actions; ++column) {
        header->resizeSection(column, int(part * (column == InstalledApplicationsModel::application ? 4 : 2)));
    }
    header->resizeSection(InstalledApplicationsModel::actions, kActionsWidth);
}

void ApplicationsRegistryPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The table's viewport has its new width only after the layouts have run, so the columns are
    // sized on the next turn of the event loop. Measuring at this point could still give the old
    // width.
    QTimer::singleShot(0, this, [self = QPointer<ApplicationsRegistryPage>(this)] {
        if (self) self->sizeTableColumns();
    });
    // Only the table and the cards depend on the width. The spinner, error and empty views are
    // left as they are, and no data is loaded or drawn again.
    const Results shown = results();
    if (shown == Results::table) resultsStack_->setCurrentIndex(tableIndex);
    if (shown == Results::cards) resultsStack_->setCurrentIndex(cardsIndex);
}

QWidget* ApplicationsRegistryPage::menuButton(const ApplicationRegistryDTO& app, QWidget* parent) {
    auto* button = new QToolButton(parent);
    // The application's code in the name keeps the buttons of different rows apart when they are
    // looked up by object name.
    button->setObjectName(QStringLiteral("appMenu:") + app.code);
    button->setAutoRaise(true);
    button->setIcon(design::themedIcon(QStringLiteral("more_vert"), 20, design::controlThemeFor(this).textSecondary));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;width:0px;}"));
    // setMenu does not pass ownership, so the button is also the menu's parent; replacing the
    // button then removes its menu as well.
    button->setMenu(buildActionMenu(app, button));
    return button;
}

namespace {

// One entry of an application's action menu: its text, glyph and object
// name, and the page's task it starts (none for the plain page change).
struct MenuEntry {
    const char* labelKey;
    const char* labelFallback;
    const char* glyph;
    const char* name;
    QCoro::Task<> (ApplicationsRegistryPage::*task)(ApplicationRegistryDTO);
    const char* taskName;
};

// The entries are static, so the returned references stay valid. A new MenuAction needs both an
// entry and a case here; the return after the switch serves only a value outside the enum.
const MenuEntry& menuEntry(MenuAction action) {
    using Page = ApplicationsRegistryPage;
    static const MenuEntry details{
        "lblActionDetails", "عرض التفاصيل", "info_outline", "details", &Page::showApplicationDetails, nullptr};
    static const MenuEntry activate{"lblActionActivate",        "تفعيل التطبيق",       "play_arrow", "activate",
                                    &Page::activateApplication, "activate application"};
    static const MenuEntry suspend{"lblActionSuspend",        "تعليق مؤقت",         "pause", "suspend",
                                   &Page::suspendApplication, "suspend application"};
    static const MenuEntry deactivate{"lblActionDeactivate",        "تعطيل التطبيق",         "stop_circle", "deactivate",
                                      &Page::deactivateApplication, "deactivate application"};
    static const MenuEntry assign{"lblActionAssign", nullptr, "account_tree", "assign", nullptr, nullptr};
    static const MenuEntry unregister{"lblActionUnregister",   nullptr, "delete", "unregister", &Page::confirmUnregister,
                                      "unregister application"};
    switch (action) {
    case MenuAction::details: return details;
    case MenuAction::activate: return activate;
    case MenuAction::suspend: return suspend;
    case MenuAction::deactivate: return deactivate;
    case MenuAction::assign: return assign;
    case MenuAction::unregister: return unregister;
    }
    return details;
}

// Gives the colour of an entry's glyph, which buildActionMenu also stores as the action's data.
// Details and assign share the theme's primary colour.
QColor menuColor(MenuAction action, const design::ControlTheme& theme) {
    switch (action) {
    case MenuAction::activate: return green700();
    case MenuAction::suspend: return amber800();
    case MenuAction::deactivate: return orange800();
    case MenuAction::unregister: return theme.error;
    case MenuAction::details:
    case MenuAction::assign: break;
    }
    return theme.primary;
}

}  // namespace

QMenu* ApplicationsRegistryPage::buildActionMenu(const ApplicationRegistryDTO& app, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("appActionMenu"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPointer<ApplicationsRegistryPage> self(this);
    for (const MenuAction action : menuActionsFor(app)) {
        const MenuEntry& shown = menuEntry(action);
        const QColor color = menuColor(action, theme);
        // The facility page is the default, and it is replaced below for entries that name a task,
        // so only assign keeps it.
        std::function<void()> run = [self] {
            if (self) self->openFacilityAssignments();
        };
        if (shown.task) {
            // The application is copied into the closure because a load can replace applications_
            // while the menu still exists; a reference into that list would then dangle.
            run = [self, app, task = shown.task, taskName = shown.taskName] {
                if (self) fireAndForget((self->*task)(app), taskName ? QString::fromLatin1(taskName) : QString());
            };
        }
        QAction* entry = menu->addAction(design::themedIcon(QString::fromLatin1(shown.glyph), 18, color),
                                         eaText(shown.labelKey, shown.labelFallback));
        entry->setObjectName(QString::fromLatin1(shown.name));
        entry->setData(color);
        // With the page as context object, the connection ends when the page is destroyed.
        connect(entry, &QAction::triggered, this, run);
    }
    return menu;
}

void ApplicationsRegistryPage::openFacilityAssignments() {
    // Outside an enterprise shell there is nothing to navigate, and the entry does nothing.
    if (EnterpriseShellState* state = EnterpriseShellScope::of(this)) {
        state->navigateTo(QStringLiteral("enterprise.facility.applications"));
    }
}

// The common end of the lifecycle actions: waits for the service's answer, then shows the success
// notice and reloads, or shows the failure notice and leaves the list as it is. An exception from
// the call is not caught here and passes to whoever awaits this task. The notice is taken by value
// because it is still needed after the wait.
QCoro::Task<> ApplicationsRegistryPage::finishAction(QCoro::Task<bool> calling, ActionNotice notice) {
    QPointer<ApplicationsRegistryPage> self(this);
    const bool done = co_await std::move(calling);
    if (!self) co_return;
    if (done) {
        design::NuvraSnackBar::show(this, notice.successType, eaText(notice.successKey, notice.successFallback));
        // Reading the list again also brings the new status and capability flags, from which the
        // row's menu is built.
        reload();
    } else {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, eaText(notice.failureKey, notice.failureFallback));
    }
}

QCoro::Task<> ApplicationsRegistryPage::activateApplication(ApplicationRegistryDTO app) {
    // Activation asks nothing first. This is a plain function that hands on finishAction's task,
    // and it leaves the failure texts to the defaults of ActionNotice.
    return finishAction(security_->activateApplication(app.id),
                        {design::NuvraSnackBarType::success, "eaAppRegistryActivatedSuccess", "تم تفعيل التطبيق بنجاح"});
}

QCoro::Task<> ApplicationsRegistryPage::suspendApplication(ApplicationRegistryDTO app) {
    return runLifecycle(std::move(app), true);
}

QCoro::Task<> ApplicationsRegistryPage::deactivateApplication(ApplicationRegistryDTO app) {
    return runLifecycle(std::move(app), false);
}

// The shared path of suspending and deactivating, which differ in their texts and in the service
// call. The application is taken by value, so the coroutine has its own copy while the dialog is
// open, even if the list is loaded again meanwhile.
QCoro::Task<> ApplicationsRegistryPage::runLifecycle(ApplicationRegistryDTO app, bool suspend) {
    QPointer<ApplicationsRegistryPage> self(this);
    ReasonDialogTexts texts;
    if (suspend) {
        texts = {eaText("eaAppRegistrySuspendTitle", "تعليق التطبيق مؤقتاً"),
                 eaText("eaAppRegistrySuspendMessage", "سيتم تعليق وصول المستخدمين للتطبيق مؤقتاً. يرجى إدخال سبب التعليق:"),
                 eaText("eaReasonHint", "سبب التعليق..."), eaText("lblActionSuspend", "تعليق مؤقت"), amber800()};
    } else {
        texts = {eaText("eaAppRegistryDeactivateTitle", "تعطيل التطبيق"),
                 eaText("eaAppRegistryDeactivateMessage", "سيتم تعطيل التطبيق وإيقاف تشغيله بالكامل. يرجى إدخال سبب التعطيل:"),
                 eaText("eaReasonHint", "سبب التعطيل..."), eaText("lblActionDeactivate", "تعطيل التطبيق"),
                 QColor(0xD3, 0x2F, 0x2F)};
    }
    auto asking = askReason(this, texts);
    const std::optional<QString> reason = co_await std::move(asking);
    // Without a reason the service is not called. The page is tested before the next line because
    // security_ is its member.
    if (!reason || !self) co_return;
    auto calling = suspend ? security_->suspendApplication(app.id, *reason) : security_->deactivateApplication(app.id, *reason);
    // Success is shown in the warning style for both actions, unlike activation, which uses the
    // success style.
    auto finishing = finishAction(
        std::move(calling),
        suspend ? ActionNotice{design::NuvraSnackBarType::warning, "eaAppRegistrySuspendedSuccess", "تم تعليق التطبيق بنجاح"}
                : ActionNotice{design::NuvraSnackBarType::warning, "eaAppRegistryDeactivatedSuccess", "تم تعطيل التطبيق بنجاح"});
    co_await std::move(finishing);
}

QCoro::Task<> ApplicationsRegistryPage::confirmUnregister(ApplicationRegistryDTO app) {
    QPointer<ApplicationsRegistryPage> self(this);
    // An application with 3 assignments and no can_unregister flag gets the explanation with that
    // count, and the method ends without calling the service.
    if (!unregisterNeedsConfirmation(app)) {
        auto explaining = explainCannotUnregister(this, app.facilityAssignmentsCount);
        co_await std::move(explaining);
        co_return;
    }
    const QString name = localizedName(app.nameAr, app.nameEn);
    // The fallback sentence is Arabic, so it takes the Arabic name, while the translated message
    // gets the one chosen by localizedName.
    const QString fallback = QStringLiteral("هل أنت متأكد من إلغاء تسجيل تطبيق \"%1\" من المنشأة؟").arg(app.nameAr);
    design::NuvraConfirmationOptions options;
    options.isDanger = true;
    auto asking = design::NuvraConfirmationDialog::show(
        this, eaText("eaAppRegistryUnregisterTitle", "تأكيد إلغاء تسجيل التطبيق"),
        eaTr(QStringLiteral("eaAppRegistryUnregisterMessage"), {{QStringLiteral("name"), name}}, fallback),
        eaText("btnUnregister", "إلغاء التسجيل"), eaText("btn_cancel", "إلغاء"), options);
    const std::optional<bool> confirmed = co_await std::move(asking);
    // Comparing with true covers two cases at once: a dialog that gave no answer and one that was
    // answered with no.
    if (confirmed != true || !self) co_return;
    // Unlike the other actions, this one brings its own failure text, which names active facility
    // assignments as the obstacle.
    auto finishing =
        finishAction(security_->unregisterApplication(app.id),
                     {design::NuvraSnackBarType::success, "eaAppRegistryUnregisterSuccess", "تم إلغاء تسجيل التطبيق بنجاح",
                      "eaAppRegistryUnregisterFailed", "لا يمكن إلغاء التسجيل لارتباطه بتخصيصات منشآت نشطة"});
    co_await std::move(finishing);
}

}  // namespace nuvra
