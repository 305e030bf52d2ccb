/*
 * Builds a Qt page where a user picks a facility and then searches, filters, assigns, enables,
 * unassigns and customises applications for it. The constructor lays out the fixed widgets, and
 * render() redraws them from the controller's state plus two pieces of page state, the active tab
 * and the search text. User actions either change that page state and call render() directly, or
 * start a controller task whose changed signal leads back to render(). Within render() the order
 * matters: renderGrid() decides which cards are listed, and arrange() then places them by the
 * width available. Unassigning and customising run as coroutines around a dialog, so they take
 * care over what may have changed or gone by the time the dialog closes.
 */
#include "modules/facilities/presentation/facility_work_launch_policy_page.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/presentation/application_assignment_card.h"
#include "modules/facilities/presentation/facility_page_states.h"
#include "modules/facilities/presentation/presentation_customization_dialog.h"
#include "modules/facilities/presentation/titled_icon_header.h"
#include "modules/facilities/presentation/work_launch_rules.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/retranslate_hook.h"
#include "platform/ui/services/platform_notification_service.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace nuvra::facilities {

using namespace design;

namespace {

constexpr int kGridGap = 16;

// Falls back to the id so that a facility without a name still has readable text in the dropdown,
// the prompt chips and the selected-facility chip.
QString nameOrId(const FacilityWorkLaunchItemDTO& facility) { return facility.name.isEmpty() ? facility.id : facility.name; }

// A label whose module text follows the language.
template <typename L>
L* followText(L* label, QString key, QString fallback) {
    // The key and fallback are captured by value because the callback outlives this call and runs
    // again when the language changes.
    return retranslated(label, [key, fallback](L* shown) { shown->setText(facTr(key, fallback)); });
}

// The page's save callback: the change, then the configuration's reload.
QCoro::Task<> savePresentation(QPointer<FacilityWorkLaunchController> controller, QString code, PresentationChoice choice) {
    // The dialog holding this callback belongs to the window, not the page, so the controller may
    // be gone when the user saves; the task then finishes without doing anything.
    if (!controller) co_return;
    auto updating = controller->updateApplicationPresentation(std::move(code), std::move(choice));
    co_await std::move(updating);
}

// One filter chip: the tab it selects, its translation key and the Arabic text used as fallback.
// The key also ends the chip's object name, as in "workLaunchTab:eaFacAppsFilterAll", so renaming
// a key renames the widget too.
struct TabRow {
    AppFilterTab tab;
    const char* key;
    const char* fallback;
};

// The order here is the order of the chips on screen and of tabChips_: buildFilterToolbar()
// appends one chip per row, and renderKeyFigures() pairs chip i with row i again to mark the
// selected one. The array is a function-local static, so the returned reference stays valid after
// the call.
const std::array<TabRow, 5>& tabRows() {
    static const std::array<TabRow, 5> rows{{
        {AppFilterTab::all, "eaFacAppsFilterAll", "الكل"},
        {AppFilterTab::assigned, "eaFacAppsFilterAssigned", "المخصصة"},
        {AppFilterTab::enabled, "eaFacAppsFilterEnabled", "المفعلة"},
        {AppFilterTab::disabled, "eaFacAppsFilterDisabled", "المعطلة"},
        {AppFilterTab::unassigned, "eaFacAppsFilterUnassigned", "غير مخصصة"},
    }};
    return rows;
}

}  // namespace

// Creates the controller as a child of the page, so Qt destroys it along with the page. The
// loading card, the prompt and the data area all sit in the same column; render() decides which of
// them is visible, so none of them is removed or rebuilt when the state changes.
FacilityWorkLaunchPolicyPage::FacilityWorkLaunchPolicyPage(std::optional<QString> facilityId, QWidget* parent)
    : QWidget(parent),
      facilityId_(std::move(facilityId)),
      controller_(new FacilityWorkLaunchController(FacilityWorkLaunchService(), {}, this)) {
    setObjectName(QStringLiteral("facilityWorkLaunchPolicyPage"));
    auto* outer = design::flushColumn(this);
    auto* scroll = design::makeFlatScrollArea();
    outer->addWidget(scroll);
    content_ = new QWidget;
    // The left and right padding of 24 add up to the 48 that eventFilter() subtracts from the
    // width; change both together.
    auto* column = design::paddedColumn(content_, QMargins(24, 24, 24, 24), 16);
    column->addWidget(buildHeader());
    column->addWidget(buildFacilitySelector());

    loading_ = new QWidget;
    loading_->setObjectName(QStringLiteral("workLaunchLoading"));
    auto* loadingColumn = new QVBoxLayout(loading_);
    loadingColumn->addWidget(new NuvraSpinner(32), 0, Qt::AlignHCenter);
    loadingColumn->addWidget(
        followText(new QLabel, QStringLiteral("eaFacAppsLoading"), QStringLiteral("جاري تحميل البيانات والتخصيصات...")), 0,
        Qt::AlignHCenter);
    column->addWidget(loading_);
    column->addWidget(buildPrompt());

    // Groups the figures, the filter toolbar, the grid and the empty-search card, so that render()
    // can hide them with one call while loading or when no facility is selected.
    data_ = new QWidget;
    auto* dataColumn = design::flushColumn(data_, 16);
    dataColumn->addWidget(buildKeyFigures());
    dataColumn->addWidget(buildFilterToolbar());
    grid_ = new QWidget;
    grid_->setObjectName(QStringLiteral("workLaunchGrid"));
    gridLayout_ = new QGridLayout(grid_);
    gridLayout_->setContentsMargins(0, 0, 0, 0);
    gridLayout_->setSpacing(kGridGap);
    dataColumn->addWidget(grid_);
    auto* emptyBody = new QWidget;
    auto* emptyColumn = new QVBoxLayout(emptyBody);
    auto* emptyIcon = new IconView;
    emptyIcon->setIcon(QStringLiteral("search_off"), 40, controlThemeFor(this).textSecondary);
    emptyColumn->addWidget(emptyIcon, 0, Qt::AlignHCenter);
    emptyColumn->addWidget(followText(new QLabel, QStringLiteral("eaFacAppsEmptySearch"),
                                      QStringLiteral("لم يتم العثور على تطبيقات مطابقة لمعايير البحث")),
                           0, Qt::AlignHCenter);
    empty_ = facilityRaisedCard(emptyBody);
    empty_->setObjectName(QStringLiteral("workLaunchEmpty"));
    dataColumn->addWidget(empty_);
    column->addWidget(data_);
    column->addStretch(1);
    scroll->setWidget(content_);
    // The number of columns depends on the width of content_, which the scroll area sets, so the
    // filter watches content_ rather than the page itself.
    content_->installEventFilter(this);

    // Connected before initialize() is started below, so a change reported early in the load is
    // not missed.
    connect(controller_, &FacilityWorkLaunchController::changed, this, &FacilityWorkLaunchPolicyPage::render);
    // The texts drawn from the state (figures, cards, the selector's prompt) follow the language too.
    watchRetranslate(this, [this] { render(); });
    // Gives the widgets their parameters and visibility from the controller's starting state,
    // before the load reports anything.
    render();
    fireAndForget(controller_->initialize(facilityId_), QStringLiteral("work launch load"));
}

QWidget* FacilityWorkLaunchPolicyPage::buildHeader() {
    const ControlTheme theme = controlThemeFor(this);
    auto* header = new QWidget;
    auto* row = design::flushRow(header);
    refresh_ = new NuvraIconButton;
    refresh_->setObjectName(QStringLiteral("workLaunchRefresh"));
    fillTitledIconHeader(
        row, theme,
        {.icon = QStringLiteral("hub"),
         .iconSize = 28,
         .discPadding = 10,
         .title = followText(boldScaledLabel(1.4), QStringLiteral("eaFacAppsTitle"), QStringLiteral("تطبيقات المنشآت وتخصيصها")),
         .subtitle = followText(new QLabel, QStringLiteral("eaFacAppsSubtitle"),
                                QStringLiteral("إدارة وتخصيص التطبيقات المؤسسية المصرحة للمنشأة المحددة وتفعيل وصول "
                                               "المستخدمين إليها")),
         .trailing = refresh_});
    return header;
}

// The dropdown starts without options, and the chip without text; renderSelector() fills both from
// the controller. The chip is a plain label with a rounded border that names the selected
// facility.
QWidget* FacilityWorkLaunchPolicyPage::buildFacilitySelector() {
    const ControlTheme theme = controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body);
    auto* titleRow = new QHBoxLayout;
    auto* building = new IconView;
    building->setIcon(QStringLiteral("business"), 20, theme.primary);
    titleRow->addWidget(building);
    titleRow->addWidget(followText(boldScaledLabel(), QStringLiteral("eaFacAppsSelectFacility"), QStringLiteral("اختر المنشأة")));
    titleRow->addStretch(1);
    selectedChip_ = new QLabel;
    selectedChip_->setObjectName(QStringLiteral("workLaunchSelectedFacility"));
    selectedChip_->setStyleSheet(
        QStringLiteral("QLabel{border:1px solid %1;border-radius:12px;padding:2px 10px;color:%1;}").arg(theme.primary.name()));
    titleRow->addWidget(selectedChip_);
    column->addLayout(titleRow);
    selector_ = new NuvraDropdown<QString>({}, [](const QString& id) { return id; });
    selector_->setObjectName(QStringLiteral("workLaunchFacilitySelector"));
    column->addWidget(selector_);
    return facilityRaisedCard(body);
}

QWidget* FacilityWorkLaunchPolicyPage::buildPrompt() {
    const ControlTheme theme = controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(10);
    auto* building = new IconView;
    QColor disc = theme.primary;
    disc.setAlphaF(0.12);
    building->setIcon(QStringLiteral("business"), 40, theme.primary);
    building->setDisc(disc, 16);
    column->addWidget(building, 0, Qt::AlignHCenter);
    column->addWidget(
        followText(boldScaledLabel(1.2), QStringLiteral("eaFacAppsNoFacilitySelectedTitle"), QStringLiteral("اختر منشأة للبدء")),
        0, Qt::AlignHCenter);
    auto* subtitle = followText(new QLabel, QStringLiteral("eaFacAppsNoFacilitySelectedSubtitle"),
                                QStringLiteral("يرجى اختيار إحدى منشآت المؤسسة من القائمة أعلاه لاستعراض تطبيقاتها "
                                               "وتخصيص الصلاحيات لها."));
    subtitle->setWordWrap(true);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setMaximumWidth(480);
    // Centred by stretches: an aligned wrapped label would get no height for its lines.
    auto* subtitleRow = new QHBoxLayout;
    subtitleRow->addStretch(1);
    // The weight of 100 against 1 on either side gives the label nearly the whole row until it
    // reaches its maximum of 480. In a row 1000 wide the label takes 480 and the two stretches
    // share the rest, about 260 each.
    subtitleRow->addWidget(subtitle, 100);
    subtitleRow->addStretch(1);
    column->addLayout(subtitleRow);
    // Starts empty; renderPrompt() fills it with facility chips whenever the page is drawn.
    promptChips_ = new QWidget;
    auto* flow = new FlowLayout(promptChips_, 8, 8);
    flow->setCentredAlong(true);
    column->addWidget(promptChips_);
    prompt_ = facilityRaisedCard(body);
    prompt_->setObjectName(QStringLiteral("workLaunchPrompt"));
    return prompt_;
}

// Creates the cards with empty parameters; their labels, numbers and tap actions come from
// renderKeyFigures(). The layout is a QBoxLayout rather than a QHBoxLayout so that arrange() can
// turn it into a column on a narrow page.
QWidget* FacilityWorkLaunchPolicyPage::buildKeyFigures() {
    auto* row = new QWidget;
    keyFigureRow_ = new QBoxLayout(QBoxLayout::LeftToRight, row);
    keyFigureRow_->setContentsMargins(0, 0, 0, 0);
    keyFigureRow_->setSpacing(12);
    for (auto& figure : keyFigures_) {
        figure = new NuvraKpiCard({});
        keyFigureRow_->addWidget(figure);
    }
    return row;
}

QWidget* FacilityWorkLaunchPolicyPage::buildFilterToolbar() {
    auto* body = new QWidget;
    auto* flow = new FlowLayout(body, 8, 8);
    // Builds the parameters anew on each call, so the hint is looked up in the current language.
    // The callbacks reach search_ through the page when they run, which is why the lambda can be
    // used here before search_ has been assigned.
    const auto searchParams = [this] {
        NuvraSearchBoxParams params;
        params.hint = facTr(QStringLiteral("eaFacAppsSearchPlaceholder"), QStringLiteral("بحث في التطبيقات بالاسم أو الرمز..."));
        params.onChanged = [this](const QString& text) {
            // Outer spaces are dropped from the query but stay in the box, so typing " crm "
            // filters by "crm".
            searchQuery_ = text.trimmed();
            render();
        };
        params.onClear = [this] {
            search_->lineEdit()->clear();
            // Emptied here as well, so the result does not depend on whether clearing the line
            // edit reports a text change.
            searchQuery_.clear();
            render();
        };
        return params;
    };
    // The typed search stays when the hint follows the language.
    search_ =
        retranslated(new NuvraSearchBox(searchParams()), [searchParams](NuvraSearchBox* box) { box->setParams(searchParams()); });
    search_->setObjectName(QStringLiteral("workLaunchSearch"));
    search_->setFixedWidth(280);
    flow->addWidget(search_);
    for (const TabRow& row : tabRows()) {
        // The key is plain ASCII, while the fallback holds Arabic in UTF-8 and would be garbled if
        // read as Latin-1.
        auto* chip = followText(new NuvraChip(QString(), NuvraChipKind::choice), QString::fromLatin1(row.key),
                                QString::fromUtf8(row.fallback));
        chip->setObjectName(QStringLiteral("workLaunchTab:") + QString::fromLatin1(row.key));
        const AppFilterTab tab = row.tab;
        connect(chip, &QAbstractButton::clicked, this, [this, tab] { setActiveTab(tab); });
        flow->addWidget(chip);
        tabChips_.push_back(chip);
    }
    return facilityRaisedCard(body);
}

// Shared by the filter chips and the key-figure cards, so both ways of choosing a tab lead to the
// same state and the same redraw.
void FacilityWorkLaunchPolicyPage::setActiveTab(AppFilterTab tab) {
    activeTab_ = tab;
    render();
}

bool FacilityWorkLaunchPolicyPage::showsLoading() const {
    return controller_->isLoadingFacilities() || controller_->isLoadingConfig();
}

// Loading takes precedence, so the prompt and the spinner are never shown together. A selected id
// that is present but empty counts as no selection, which matches the empty id of the dropdown's
// first option.
bool FacilityWorkLaunchPolicyPage::showsPrompt() const {
    const std::optional<QString>& selected = controller_->selectedFacilityId();
    return !showsLoading() && !(selected && !selected->isEmpty());
}

QStringList FacilityWorkLaunchPolicyPage::shownCodes() const { return shown_; }

// Redraws the page from the current state and can be called at any time after construction. At
// most one of three areas is visible: the spinner while loading, the prompt when no facility is
// selected, otherwise the data. The grid is prepared even when its area is hidden.
void FacilityWorkLaunchPolicyPage::render() {
    NuvraIconButtonParams refresh;
    refresh.icon = QStringLiteral("refresh");
    refresh.tooltip = facTr(QStringLiteral("btnRefresh"), QStringLiteral("تحديث"));
    refresh.variant = NuvraIconButtonVariant::outlined;
    // While an action runs, the button gets parameters without onPressed, so a refresh cannot be
    // started from it on top of that action.
    if (!controller_->isBusy()) {
        refresh.onPressed = [this] {
            // Passes the current selection back in, so a refresh asks for the facility on screen
            // rather than the one the page was opened with.
            fireAndForget(controller_->initialize(controller_->selectedFacilityId()), QStringLiteral("work launch refresh"));
        };
    }
    refresh_->setIconParams(refresh);
    renderSelector();
    const bool loading = showsLoading();
    loading_->setVisible(loading);
    prompt_->setVisible(showsPrompt());
    data_->setVisible(!loading && !showsPrompt());
    renderPrompt();
    renderKeyFigures();
    // Must come before renderGrid(), which hands the busy state to the cards; after that, the
    // focused control may already have lost the focus and could not be remembered.
    holdFocusWhileBusy();
    renderGrid();
    // Must come after renderGrid(), because the held control can take the focus only once its card
    // has been told that the action is over.
    if (!controller_->isBusy()) giveFocusBack();
    arrange();
    if (controller_->errorMessage()) PlatformNotificationService::showError(this, *controller_->errorMessage());
}

// A card's controls are disabled while an action runs; the one that had the focus
// would hand it on, and the scroll area would jump to wherever it landed.
void FacilityWorkLaunchPolicyPage::holdFocusWhileBusy() {
    // Several renders may happen during one action. After the first, the focus is on content_,
    // which is outside grid_, so the later calls return early and the remembered control is kept.
    if (!controller_->isBusy()) return;
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !grid_->isAncestorOf(focused)) return;
    heldFocus_ = focused;
    content_->setFocus(Qt::OtherFocusReason);
}

void FacilityWorkLaunchPolicyPage::giveFocusBack() {
    // Taking the value and clearing the member in one step means a control gets its focus back
    // once; later renders find nothing to restore.
    QPointer<QWidget> held = std::exchange(heldFocus_, nullptr);
    // Restores nothing if the control was deleted, is still disabled, or was hidden by the filter.
    // If content_ no longer has the focus, the user has moved on, and pulling the focus back would
    // interrupt them.
    if (held && held->isEnabled() && held->isVisible() && content_->hasFocus()) held->setFocus(Qt::OtherFocusReason);
}

void FacilityWorkLaunchPolicyPage::renderSelector() {
    const std::optional<QString>& selected = controller_->selectedFacilityId();
    QString chipText;
    NuvraDropdown<QString>::Params params;
    // The prompt is an ordinary option with an empty id. With no facility selected, params.value
    // below is also empty and so points at this entry.
    params.options.push_back({QString(), facTr(QStringLiteral("eaFacAppsSelectPrompt"), QStringLiteral("اختر منشأة..."))});
    for (const FacilityWorkLaunchItemDTO& facility : controller_->facilities()) {
        params.options.push_back({facility.id, nameOrId(facility)});
        // If the selected id is not among the listed facilities, chipText stays empty and the chip
        // is hidden.
        if (selected && facility.id == *selected) chipText = nameOrId(facility);
    }
    params.value = selected.value_or(QString());
    params.onChanged = [this](const QString& id) {
        // Picking the prompt entry is ignored: a facility can be swapped for another here, but not
        // deselected.
        if (!id.isEmpty()) fireAndForget(controller_->selectFacility(id), QStringLiteral("work launch facility"));
    };
    selector_->setParams(std::move(params));
    selectedChip_->setText(chipText);
    selectedChip_->setVisible(!chipText.isEmpty());
}

void FacilityWorkLaunchPolicyPage::renderPrompt() {
    // Chips may be the sender of the click that got here: let them go later.
    for (QWidget* chip : promptChips_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        chip->hide();
        chip->deleteLater();
    }
    const std::vector<FacilityWorkLaunchItemDTO>& facilities = controller_->facilities();
    // Offers the first five facilities as shortcuts; with eight facilities, the other three are
    // reached through the dropdown.
    for (size_t i = 0; i < facilities.size() && i < 5; ++i) {
        auto* chip = new NuvraChip(nameOrId(facilities[i]), NuvraChipKind::suggestion, promptChips_);
        chip->setObjectName(QStringLiteral("workLaunchPromptChip"));
        chip->setLeadingIcon(QStringLiteral("apartment"), controlThemeFor(this).primary);
        // The click handler keeps its own copy of the id, so it does not depend on the
        // controller's facility list staying unchanged until the click.
        const QString id = facilities[i].id;
        connect(chip, &QAbstractButton::clicked, this,
                [this, id] { fireAndForget(controller_->selectFacility(id), QStringLiteral("work launch facility")); });
        promptChips_->layout()->addWidget(chip);
        chip->show();
    }
}

void FacilityWorkLaunchPolicyPage::renderKeyFigures() {
    struct Figure {
        const char* key;
        const char* fallback;
        int number;
        const char* icon;
        NuvraKpiAccent accent;
        AppFilterTab tab;
    };
    // The entries match keyFigures_ by position. There is no card for the disabled tab, so while
    // that tab is active no card is highlighted and only its chip shows the choice. The first
    // number is the size of the whole application list, which the search text does not reduce.
    const std::array<Figure, 4> figures{{
        {"eaFacAppsKpiTotalOrg", "تطبيقات المؤسسة", int(controller_->availableApplications().size()), "inventory_2",
         NuvraKpiAccent::primary, AppFilterTab::all},
        {"eaFacAppsKpiAssigned", "المخصصة للمنشأة", controller_->assignedCount(), "assignment_turned_in", NuvraKpiAccent::info,
         AppFilterTab::assigned},
        {"eaFacAppsKpiEnabled", "المفعلة حالياً", controller_->enabledCount(), "check_circle", NuvraKpiAccent::success,
         AppFilterTab::enabled},
        {"eaFacAppsKpiUnassigned", "غير مخصصة", controller_->unassignedCount(), "add_to_queue", NuvraKpiAccent::warning,
         AppFilterTab::unassigned},
    }};
    for (size_t i = 0; i < figures.size(); ++i) {
        const Figure& figure = figures[i];
        NuvraKpiCardParams params;
        params.label = facTr(QString::fromLatin1(figure.key), QString::fromUtf8(figure.fallback));
        params.value = QString::number(figure.number);
        params.icon = QString::fromLatin1(figure.icon);
        params.accent = figure.accent;
        params.highlighted = activeTab_ == figure.tab;
        const AppFilterTab tab = figure.tab;
        params.onTap = [this, tab] { setActiveTab(tab); };
        keyFigures_[i]->setParams(params);
    }
    // Relies on tabChips_ having been filled in the order of tabRows().
    for (size_t i = 0; i < tabChips_.size(); ++i) tabChips_[i]->setSelected(tabRows()[i].tab == activeTab_);
}

// Returns null when the code is not in the list. The result points at an element of the
// controller's list instead of a copy, so read what you need from it before a co_await; a reload
// during the wait could leave it dangling.
const FacilityAvailableApplicationDTO* FacilityWorkLaunchPolicyPage::applicationOf(const QString& code) const {
    for (const FacilityAvailableApplicationDTO& application : controller_->availableApplications()) {
        if (application.code == code) return &application;
    }
    return nullptr;
}

// Lists the applications that pass the tab and the search, and keeps one card per application code
// in cards_. Cards are created on first use and then reused with new inputs, so a redraw does not
// destroy the control that was clicked or has the focus. This relies on codes being unique, as two
// entries with the same code would share one card.
void FacilityWorkLaunchPolicyPage::renderGrid() {
    const QHash<QString, FacilityApplicationAssignmentDTO> assignments = controller_->assignmentMap();
    const std::vector<FacilityAvailableApplicationDTO> listed =
        listedApplications(controller_->availableApplications(), assignments, activeTab_, searchQuery_);
    shown_.clear();
    QPointer<FacilityWorkLaunchPolicyPage> self(this);
    for (const FacilityAvailableApplicationDTO& application : listed) {
        ApplicationAssignmentCard* card = cards_.value(application.code);
        if (!card) {
            // The callbacks are set once, when the card is created. They receive the code as an
            // argument and read the controller at the time of the click, so they stay right when
            // the card is given new inputs.
            ApplicationCardActions actions;
            actions.onAssign = [this](const QString& code) {
                fireAndForget(controller_->assignApplication(code), QStringLiteral("work launch assign"));
            };
            actions.onToggleEnabled = [this](const QString& code, bool on) {
                fireAndForget(controller_->toggleEnabled(code, on), QStringLiteral("work launch toggle"));
            };
            actions.onUnassign = [this](const QString& code) {
                fireAndForget(confirmUnassign(code), QStringLiteral("work launch unassign"));
            };
            actions.onCustomize = [this](const QString& code) {
                fireAndForget(openCustomizationDialog(code), QStringLiteral("work launch customize"));
            };
            card = new ApplicationAssignmentCard(std::move(actions), grid_);
            cards_.insert(application.code, card);
        }
        ApplicationCardInputs inputs;
        inputs.application = application;
        // The assignment is left unset when the facility has none for this code, so the card can
        // tell an unassigned application from an assigned one.
        if (assignments.contains(application.code)) inputs.assignment = assignments.value(application.code);
        inputs.isBusy = controller_->isBusy();
        card->setInputs(std::move(inputs));
        shown_ << application.code;
    }
    // Cards that are filtered out, or whose application is no longer in the list, are hidden and
    // kept for a later redraw.
    for (auto it = cards_.cbegin(); it != cards_.cend(); ++it) {
        if (!shown_.contains(it.key())) it.value()->hide();
    }
    empty_->setVisible(shown_.isEmpty());
    gridColumns_ = 0;  // placed again by arrange()
}

// Places the cards named in shown_ and sets the direction of the key figures for the current
// width. It needs renderGrid() to have run first, since each code in shown_ must have its card in
// cards_.
void FacilityWorkLaunchPolicyPage::arrange() {
    const int width =
        content_->width() - content_->layout()->contentsMargins().left() - content_->layout()->contentsMargins().right();
    const bool inRow = workLaunchKeyFiguresInRow(width);
    if (inRow != keyFiguresInRow_ || keyFigureRow_->direction() == QBoxLayout::TopToBottom) {
        keyFigureRow_->setDirection(inRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    keyFiguresInRow_ = inRow;
    const int columns = workLaunchGridColumns(width);
    // Empties the layout but leaves the cards alive, because cards_ still refers to them and they
    // are added again below.
    design::clearLayout(gridLayout_, design::TakenWidgets::kept);
    // Stretch factors outlast the widgets, so columns no longer used are set back to 0. Going from
    // three columns to two gives 1, 1, 0, and the third column stops taking up width. The loop
    // covers three columns, so a larger column count would need a larger bound here.
    for (int c = 0; c < 3; ++c) gridLayout_->setColumnStretch(c, c < columns ? 1 : 0);
    for (int i = 0; i < shown_.size(); ++i) {
        ApplicationAssignmentCard* card = cards_.value(shown_[i]);
        // Fills row by row: with three columns, card 4 goes to row 4 / 3 = 1 and column 4 % 3 = 1.
        // The column count must be at least 1, as it is the divisor.
        gridLayout_->addWidget(card, i / columns, i % columns, Qt::AlignTop);
        card->show();
    }
    gridColumns_ = columns;
}

bool FacilityWorkLaunchPolicyPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) {
        // The 48 is the left and right padding of content_, which arrange() reads from the layout
        // margins. At a width of 1048 both work with 1000; if they differed, this check would
        // switch at another width than the layout does.
        const int width = content_->width() - 48;
        // Resize events arrive in quick succession while a window is dragged, so the cards are
        // placed again only when the column count or the direction of the figures would change.
        if (workLaunchGridColumns(width) != gridColumns_ || workLaunchKeyFiguresInRow(width) != keyFiguresInRow_) arrange();
    }
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> FacilityWorkLaunchPolicyPage::confirmUnassign(QString applicationCode) {
    const FacilityAvailableApplicationDTO* application = applicationOf(applicationCode);
    // The name is copied before the dialog opens, since the list behind the pointer may be
    // reloaded while the user decides. If the application is not found, its code stands in for the
    // name.
    const QString name = application ? canonicalName(*application) : applicationCode;
    QString message = facTr(QStringLiteral("eaFacAppsConfirmUnassignMessage"),
                            QStringLiteral("هل أنت متأكد من رغبتك في إلغاء تخصيص تطبيق \"{appName}\" من هذه المنشأة؟ سيفقد "
                                           "مستخدمو المنشأة إمكانية الوصول إلى شاشاته."));
    message.replace(QStringLiteral("{appName}"), name);
    QPointer<FacilityWorkLaunchPolicyPage> self(this);
    NuvraConfirmationOptions options;
    options.icon = QStringLiteral("warning_amber");
    options.isDanger = true;
    auto asking = NuvraConfirmationDialog::show(
        this, facTr(QStringLiteral("eaFacAppsConfirmUnassignTitle"), QStringLiteral("تأكيد إلغاء التخصيص")), message,
        facTr(QStringLiteral("eaFacAppsBtnUnassign"), QStringLiteral("إلغاء التخصيص")),
        facTr(QStringLiteral("btn_cancel"), QStringLiteral("إلغاء")), options);
    const std::optional<bool> answer = co_await std::move(asking);
    // The page may have been destroyed while the dialog was open, so self is tested before any
    // member is used. A dialog closed without an answer gives an empty optional, which differs
    // from true just as false does, so both leave the assignment alone.
    if (!self || answer != true) co_return;
    fireAndForget(controller_->removeApplication(applicationCode), QStringLiteral("work launch remove"));
}

QCoro::Task<> FacilityWorkLaunchPolicyPage::openCustomizationDialog(QString applicationCode) {
    const FacilityAvailableApplicationDTO* application = applicationOf(applicationCode);
    const QHash<QString, FacilityApplicationAssignmentDTO> assignments = controller_->assignmentMap();
    // Customising needs both an application that is still listed and an assignment to edit;
    // without either one, no dialog opens.
    if (!application || !assignments.contains(applicationCode)) co_return;
    // The save callback holds this guarded pointer instead of the page, because the dialog is
    // parented to the window and can outlast the page and its controller.
    QPointer<FacilityWorkLaunchController> controller(controller_);
    auto* dialog = new ApplicationPresentationCustomizationDialog(
        *application, assignments.value(applicationCode),
        [controller, applicationCode](PresentationChoice choice) {
            return savePresentation(controller, applicationCode, std::move(choice));
        },
        window());
    auto opening = openDialog(dialog);
    co_await std::move(opening);
}

}  // namespace nuvra::facilities
