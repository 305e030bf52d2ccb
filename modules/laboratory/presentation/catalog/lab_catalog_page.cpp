/*
 * Shows the laboratory test catalog in tabs by scope and runs the changes made from its cards. The
 * widgets are built once; after that render() redraws them from definitions_, query_, isLoading_
 * and error_, so code that changes one of these has to call it. Changes go to the repository and
 * are followed by a fresh load instead of an edit of definitions_. Handlers are coroutines that
 * wait for dialogs and the network, so those that use the page after a wait hold a QPointer and
 * check it first.
 */
#include "modules/laboratory/presentation/catalog/lab_catalog_page.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_builder_route.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_text.h"
#include "modules/laboratory/presentation/catalog/lab_import_template_dialog.h"
#include "modules/laboratory/presentation/catalog/lab_test_definitions_tab.h"
#include "modules/laboratory/presentation/catalog/lab_test_rename_dialog.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/common/placeholder_ids.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace nuvra::lab::catalog {
namespace {

Q_LOGGING_CATEGORY(lcCatalogPage, "nuvra.laboratory.catalog")

constexpr int kWide = 720;
// Window widths in pixels: the title shows from 720 up, and below 480 the builder button shrinks
// to its icon.
constexpr int kNarrow = 480;

// Without the matching capability, render() hides the builder button or leaves a card callback
// unset, which keeps its button off the card.
const QString kCreate = QStringLiteral("laboratory.test_definition.create");
const QString kUpdate = QStringLiteral("laboratory.test_definition.update");
const QString kRetire = QStringLiteral("laboratory.test_definition.retire");

struct TabFace {
    const char* labelKey;
    const char* scope;
};
// The order fixes the tab indices, so it must agree with facilityTab and organizationTab. The
// scope also filters each tab's list and names its view.
constexpr TabFace kTabs[] = {
    {"tab_facility_tests", "FACILITY"}, {"tab_organization_tests", "ORGANIZATION"}, {"tab_global_tests", "GLOBAL"}};

// Runs one catalog call: the text of what it threw, if anything; `answer`
// takes what it gave.
QCoro::Task<std::optional<QString>> catalogFailureOf(std::function<QCoro::Task<Json>()> call, Json* answer = nullptr) {
    // The call is held by value, so it lives in this frame for the whole wait, and a throw before
    // it returns a task is caught as well. The answer is written only on success, and its target
    // must stay alive until then.
    std::optional<QString> failure;
    try {
        auto task = call();
        Json given = co_await std::move(task);
        if (answer) *answer = std::move(given);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    co_return failure;
}

}  // namespace

LabCatalogPage::LabCatalogPage(QString tenantId, std::optional<QString> facilityId, QWidget* parent)
    : LabCatalogPage(std::move(tenantId), std::move(facilityId), std::make_shared<ApiLabCatalogRepository>(PlatformApiClient()),
                     parent) {
    // The other constructor has already started the first load, which uses catalog_ and not this
    // factory. From here on each request for a repository makes a new one with its own client.
    newRepository_ = [] { return std::make_shared<ApiLabCatalogRepository>(PlatformApiClient()); };
}

LabCatalogPage::LabCatalogPage(QString tenantId, std::optional<QString> facilityId,
                               std::shared_ptr<ILabCatalogRepository> catalog, QWidget* parent)
    : QWidget(parent), tenantId_(std::move(tenantId)), facilityId_(std::move(facilityId)), catalog_(std::move(catalog)) {
    // With a given repository the factory hands out that same object, so the page and a builder
    // opened from it share one.
    newRepository_ = [given = catalog_] { return given; };
    setObjectName(QStringLiteral("labCatalogPage"));
    // The order matters: render() writes to the widgets that build() makes, and the load renders
    // again as soon as it starts.
    build();
    render();
    startLoad();
}

void LabCatalogPage::build() {
    auto* column = design::flushColumn(this, 0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("labCatalogBar"));
    auto* row = design::paddedRow(bar, QMargins(16, 12, 16, 12), 12);
    title_ = design::plainText(new QLabel(bar));
    title_->setObjectName(QStringLiteral("labCatalogTitle"));
    const auto theme = design::controlThemeFor(this);
    title_->setFont(design::themeFont(theme, theme.type.titleLarge, 700));
    row->addWidget(title_);
    design::NuvraSearchBoxParams search;
    search.onChanged = [this](const QString& text) { setQuery(text); };
    search_ = new design::NuvraSearchBox(search, bar);
    search_->setObjectName(QStringLiteral("labCatalogSearch"));
    // Narrow windows shorten the search box before anything else.
    search_->setMinimumWidth(96);
    row->addWidget(search_, 1);
    // render() gives the button its glyph and tooltip.
    refresh_ = new design::NuvraIconButton({}, bar);
    refresh_->setObjectName(QStringLiteral("labCatalogRefresh"));
    row->addWidget(refresh_);
    builder_ = new design::NuvraButton({}, bar);
    builder_->setObjectName(QStringLiteral("labCatalogBuilderButton"));
    row->addWidget(builder_);
    column->addWidget(bar);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("labCatalogTabs"));
    tabs_->setDocumentMode(true);
    // Titles stay empty here because they carry a count, which render() fills in.
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        views_[i] = new LabTestDefinitionsTab(tabs_);
        views_[i]->setObjectName(QStringLiteral("labCatalogTab:") + QLatin1String(kTabs[i].scope));
        tabs_->addTab(views_[i], QString());
    }
    column->addWidget(tabs_, 1);
}

// The facility given at construction wins over that of the surrounding shell. An empty id counts
// as none on both paths, so callers get a non-empty id or nothing.
std::optional<QString> LabCatalogPage::currentFacilityId() const {
    if (facilityId_ && !facilityId_->isEmpty()) return facilityId_;
    if (const LabShellState* shell = LabShellScope::of(this); shell && !shell->facilityId().isEmpty()) return shell->facilityId();
    return std::nullopt;
}

std::vector<LabTestVersionDTO> LabCatalogPage::filterByScope(const QString& scope) const {
    return labFilterByScope(definitions_, scope, query_);
}

// Searching narrows the list already loaded and sends no request. Setting the same text again
// skips the redraw.
void LabCatalogPage::setQuery(const QString& query) {
    if (query_ == query) return;
    query_ = query;
    render();
}

void LabCatalogPage::render() {
    // The width classes follow the window, as the bar's layout does.
    const int width = window()->width();
    title_->setText(lab("title_laboratory_catalog"));
    title_->setVisible(width >= kWide);
    // The box gets new parameters only when its hint differs, as after a language change, and not
    // on each keystroke or resize that leads here.
    if (search_->lineEdit()->placeholderText() != lab("hint_search_catalog")) {
        design::NuvraSearchBoxParams search;
        search.hint = lab("hint_search_catalog");
        search.onChanged = [this](const QString& text) { setQuery(text); };
        // Signals stay blocked while the parameters change and the typed text is put back.
        // Otherwise an interim text could reach setQuery() and start another render from inside
        // this one.
        const QSignalBlocker blocker(search_->lineEdit());
        const QString typed = search_->lineEdit()->text();
        search_->setParams(std::move(search));
        search_->lineEdit()->setText(typed);
    }
    const QString refreshTip = lab("btn_refresh");
    refresh_->setIconParams({QStringLiteral("refresh"), refreshTip, [this] { startLoad(); }});

    const bool canCreate = labHasCapability(this, kCreate);
    const bool canUpdate = labHasCapability(this, kUpdate);
    const bool canRetire = labHasCapability(this, kRetire);
    design::NuvraButtonParams builder{lab("btn_dynamic_test_builder"),
                                      [this] { fireAndForget(openDynamicBuilder(), QStringLiteral("catalog builder")); }};
    builder.icon = QStringLiteral("architecture");
    // A width of 0 does not count as narrow: 479 gives the icon alone, while 480 and 0 give the
    // full label.
    builder.isIconOnly = width > 0 && width < kNarrow;
    builder_->setParams(builder);
    builder_->setVisible(canCreate);

    // Turns a handler into a card callback. The handler takes the version by value, so its
    // coroutine keeps a copy of its own when a reload replaces the list the card was drawn from.
    const auto action = [this](QCoro::Task<> (LabCatalogPage::*handler)(LabTestVersionDTO),
                               const char* what) -> LabVersionAction {
        return [this, handler, what](const LabTestVersionDTO& version) {
            fireAndForget((this->*handler)(version), QString::fromLatin1(what));
        };
    };
    // Rename needs the update capability; delete, reactivate and deprecate need retire. Edit is
    // set without asking for any of the three.
    LabTestDefinitionsTabActions facility;
    facility.onEdit = [this](const LabTestVersionDTO& version) {
        fireAndForget(openDynamicBuilder(version), QStringLiteral("catalog edit"));
    };
    if (canUpdate) facility.onRename = action(&LabCatalogPage::handleRenameDefinition, "catalog rename");
    if (canRetire) {
        facility.onDelete = action(&LabCatalogPage::handleDeleteDefinition, "catalog delete");
        facility.onReactivate = action(&LabCatalogPage::handleReactivateDefinition, "catalog reactivate");
        facility.onDeprecate = action(&LabCatalogPage::handleDeprecateDefinition, "catalog deprecate");
    }
    // Organization and global tests offer import alone, and that only with the create capability.
    LabTestDefinitionsTabActions shared;
    if (canCreate) shared.onImport = action(&LabCatalogPage::handleImportTemplate, "catalog import");

    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        LabTestDefinitionsTabInputs inputs;
        inputs.definitions = filterByScope(QString::fromLatin1(kTabs[i].scope));
        inputs.isLoading = isLoading_;
        inputs.error = error_;
        inputs.onRetry = [this] { startLoad(); };
        inputs.actions = i == facilityTab ? facility : shared;
        // Counts the tests left after filtering: with 12 in the scope and 3 matching the search,
        // the title ends in (3). The size has to be read before the inputs are moved into the view
        // below.
        tabs_->setTabText(int(i), lab(kTabs[i].labelKey) + QStringLiteral(" (") + QString::number(inputs.definitions.size()) +
                                      QLatin1Char(')'));
        views_[i]->render(std::move(inputs));
    }

    // Narrow windows scroll the tab bar from the start; wide ones share the
    // width. Scrolling stays possible throughout, so the tabs never hold the
    // window at its former width.
    QTabBar* bar = tabs_->tabBar();
    const bool wide = width >= kWide;
    bar->setUsesScrollButtons(true);
    bar->setExpanding(wide);
    // A third of the page less 24 pixels: at 1200 wide, 400 - 24 = 376. Below 72 the result would
    // be negative, so it is held at 0.
    const int tabWidth = std::max(0, this->width() / 3 - 24);
    bar->setStyleSheet(wide ? QStringLiteral("QTabBar::tab{min-width:%1px;}").arg(tabWidth) : QString());
}

// The width limits are compared in render() alone, so a resize has to pass through it.
void LabCatalogPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    render();
}

void LabCatalogPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Texts are looked up anew on each render, so nothing else has to be told about the new
    // language.
    if (event->type() == QEvent::LanguageChange) render();
}

void LabCatalogPage::startLoad() { fireAndForget(loadDefinitions(), QStringLiteral("catalog load")); }

QCoro::Task<> LabCatalogPage::loadDefinitions() {
    QPointer<LabCatalogPage> self(this);
    // Numbers the loads so that a late answer can be recognized. If a second load starts while the
    // first is waiting, the counter is 2; the first returns with 1, is dropped, and the loading
    // state stays until the second is done.
    const quint64 generation = ++loadGeneration_;
    isLoading_ = true;
    error_.reset();
    render();
    if (isMissingOrPlaceholderId(tenantId_)) {
        // No tenant to ask for: nothing is sent.
        isLoading_ = false;
        error_ = lab("lbl_error");
        render();
        emit loaded();
        co_return;
    }
    // This reference keeps the repository alive through the wait even if the page is deleted
    // meanwhile.
    const std::shared_ptr<ILabCatalogRepository> catalog = catalog_;
    std::optional<std::vector<LabTestVersionDTO>> answer;
    try {
        auto fetch = catalog->fetchDefinitions(tenantId_, std::nullopt);
        answer = co_await std::move(fetch);
    } catch (...) {
        qCInfo(lcCatalogPage) << "catalog load failed:" << errorText(std::current_exception());
    }
    // Only the newest load applies its answer, and only while the page is shown.
    if (!self || generation != loadGeneration_) co_return;
    // A failed load sets the error but keeps the former definitions, so the counts in the tab
    // titles stay as they were.
    if (answer) {
        definitions_ = std::move(*answer);
    } else {
        error_ = lab("lbl_error");
    }
    isLoading_ = false;
    render();
    emit loaded();
}

QCoro::Task<> LabCatalogPage::openDynamicBuilder(std::optional<LabTestVersionDTO> version) {
    // Within a shell the builder is one of the shell's own pages. Navigation ends the work here,
    // with no wait for the builder and no reload from this method.
    if (LabShellState* shell = LabShellScope::of(this)) {
        const QVariantMap args = version ? QVariantMap{{QStringLiteral("definition"), QVariant::fromValue(*version)}}
                                         : QVariantMap{{QStringLiteral("isNew"), true}};
        shell->navigateTo(QStringLiteral("lab.dynamic_builder"), args);
        co_return;
    }
    QPointer<LabCatalogPage> self(this);
    // A route set on the page takes precedence over the default one. The list is loaded again once
    // the route completes, whether or not anything was saved.
    const OpenBuilderRoute route = openBuilderRoute_ ? openBuilderRoute_ : labCatalogBuilderRoute(this);
    auto opened = route(std::move(version));
    co_await std::move(opened);
    if (self) startLoad();
}

void LabCatalogPage::toast(design::NuvraSnackBarType type, const QString& message) {
    design::NuvraSnackBar::show(this, type, message);
}

// Common ending of delete, rename and the status changes. A failure shows its text and leaves the
// list alone; a success starts a load, with a toast first unless the text is empty.
QCoro::Task<> LabCatalogPage::changeThenReload(std::function<QCoro::Task<Json>()> change, design::NuvraSnackBarType successType,
                                               QString successText) {
    QPointer<LabCatalogPage> self(this);
    auto changing = catalogFailureOf(std::move(change));
    const std::optional<QString> failure = co_await std::move(changing);
    if (!self) co_return;
    if (failure) {
        toast(design::NuvraSnackBarType::error, *failure);
        co_return;
    }
    if (!successText.isEmpty()) toast(successType, successText);
    startLoad();
}

QCoro::Task<> LabCatalogPage::handleImportTemplate(LabTestVersionDTO version) {
    QPointer<LabCatalogPage> self(this);
    auto asked = LabImportTemplateDialog::ask(this, version);
    const std::optional<QString> target = co_await std::move(asked);
    // Nothing is sent when the dialog gave no target or the page was deleted while it was open.
    if (!self || !target) co_return;
    // The facility id goes along for a facility import only; for another target it is left out
    // even when the page has one.
    const std::optional<QString> facility = *target == QLatin1String("FACILITY") ? currentFacilityId() : std::nullopt;
    const std::shared_ptr<ILabCatalogRepository> catalog = catalog_;
    // The lambda borrows locals by reference, which holds because they live in this coroutine's
    // frame until the awaited task is done.
    auto importing = catalogFailureOf([&] { return catalog->importTemplate(facility, *target, version.id, tenantId_); });
    const std::optional<QString> failure = co_await std::move(importing);
    if (!self) co_return;
    if (failure) {
        toast(design::NuvraSnackBarType::error, QStringLiteral("Error: ") + *failure);
        co_return;
    }
    toast(design::NuvraSnackBarType::success, lab("msg_template_imported_success"));
    startLoad();
    // Switches to the tab of the chosen scope without waiting for the load started just above.
    tabs_->setCurrentIndex(*target == QLatin1String("FACILITY") ? facilityTab : organizationTab);
}

QCoro::Task<> LabCatalogPage::handleDeleteDefinition(LabTestVersionDTO version) {
    QPointer<LabCatalogPage> self(this);
    const std::shared_ptr<ILabCatalogRepository> catalog = catalog_;
    // Read once, so the check and the later request name the same facility even if the shell
    // changes its own while the dialog is open.
    const std::optional<QString> facility = currentFacilityId();
    Json check;
    auto checking = catalogFailureOf([&] { return catalog->checkCanDeleteDefinition(version.id, facility, tenantId_); }, &check);
    const std::optional<QString> failure = co_await std::move(checking);
    if (!self) co_return;
    if (failure) {
        toast(design::NuvraSnackBarType::error, *failure);
        co_return;
    }
    // An answer without can_delete counts as false and leads to the warning wording.
    const bool allowed = readBool(check, "can_delete", false);
    design::NuvraConfirmationOptions look;
    look.icon = allowed ? QStringLiteral("delete") : QStringLiteral("warning");
    look.isDanger = true;
    auto asked = allowed ? design::NuvraConfirmationDialog::show(this, lab("dialog_title_confirm_delete_test"),
                                                                 lab("msg_confirm_delete_test_desc"), lab("btn_delete_test"),
                                                                 lab("btn_cancel"), look)
                         : design::NuvraConfirmationDialog::show(this, lab("dialog_title_cannot_delete"),
                                                                 lab("msg_cannot_delete_archive_prompt"), lab("btn_archive_test"),
                                                                 lab("btn_cancel"), look);
    const std::optional<bool> confirmed = co_await std::move(asked);
    // The result is optional, so comparing with true stops on a refusal as well as on a dialog
    // closed without an answer.
    if (!self || confirmed != true) co_return;
    const QString tenant = tenantId_;
    // The captures are copies, so the request does not read the page. The empty text leaves out
    // the success toast, and the reload alone shows the result.
    auto removal =
        changeThenReload([catalog, id = version.id, facility, tenant] { return catalog->deleteDefinition(id, facility, tenant); },
                         design::NuvraSnackBarType::success, QString());
    co_await std::move(removal);
}

QCoro::Task<> LabCatalogPage::changeDefinitionStatus(QString definitionId, DefinitionStatusChange change,
                                                     design::NuvraSnackBarType successType, const char* successKey) {
    // The method pointer is called through get() because shared_ptr has no ->* operator. These
    // methods take the tenant before the facility, the reverse of deleteDefinition(). The success
    // text is translated now, before the answer is known.
    auto changing = changeThenReload([catalog = catalog_, id = std::move(definitionId), change, tenant = tenantId_,
                                      facility = currentFacilityId()] { return (catalog.get()->*change)(id, tenant, facility); },
                                     successType, nuvra::tr(successKey, {}, "platform"));
    co_await std::move(changing);
}

QCoro::Task<> LabCatalogPage::handleDeprecateDefinition(LabTestVersionDTO version) {
    auto change = changeDefinitionStatus(version.id, &ILabCatalogRepository::deprecateDefinition,
                                         design::NuvraSnackBarType::warning, "deprecatedSuccess");
    co_await std::move(change);
}

QCoro::Task<> LabCatalogPage::handleReactivateDefinition(LabTestVersionDTO version) {
    auto change = changeDefinitionStatus(version.id, &ILabCatalogRepository::reactivateDefinition,
                                         design::NuvraSnackBarType::success, "reactivatedSuccess");
    co_await std::move(change);
}

QCoro::Task<> LabCatalogPage::handleRenameDefinition(LabTestVersionDTO version) {
    QPointer<LabCatalogPage> self(this);
    auto asked = LabTestRenameDialog::ask(this, version.nameAr, version.nameEn);
    const std::optional<LabTestNames> names = co_await std::move(asked);
    if (!self || !names) co_return;
    // Tenant and facility are read after the dialog has closed, so a facility switched in the
    // shell meanwhile counts with its new id.
    auto change = changeThenReload(
        [catalog = catalog_, id = version.id, names = *names, tenant = tenantId_, facility = currentFacilityId()] {
            return catalog->renameDefinition(id, names.first, names.second, tenant, facility);
        },
        design::NuvraSnackBarType::success, lab("msg_rename_test_success"));
    co_await std::move(change);
}

}  // namespace nuvra::lab::catalog
