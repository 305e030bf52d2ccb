/*
 * Shows a page for editing dynamic form fields per entity type and scope level, drawn entirely
 * from state_. Button, picker and tab callbacks change state_ or start a coroutine, and render()
 * then picks one of three stacked views and pushes the state into the header, the metric counts
 * and the four tabs. initStudio fetches the entity list and then runs loadWorkspace, which later
 * entity, scope and refresh actions also use. Saving sends the fields and reads them back for
 * comparison, and publishing always saves first. Coroutines check a QPointer to the page after a
 * wait before touching members, and generation_ lets a newer load displace an older one.
 */
#include "platform/metadata/studio/presentation/dynamic_forms_studio_page.h"

#include "core/workspace/screen_runtime_registry.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/metadata/builder/presentation/dynamic_field_builder_screen.h"
#include "platform/metadata/studio/model/forms_studio_labels.h"
#include "platform/metadata/studio/presentation/forms_studio_bindings_tab.h"
#include "platform/metadata/studio/presentation/forms_studio_builder_tab.h"
#include "platform/metadata/studio/presentation/forms_studio_catalog_tab.h"
#include "platform/metadata/studio/presentation/forms_studio_field_dialog.h"
#include "platform/metadata/studio/presentation/forms_studio_playground_tab.h"
#include "platform/metadata/studio/presentation/forms_studio_widgets.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuvra::metadata::studio {

namespace {

// Values are the page indexes in views_, so they must match the order in which the constructor
// adds the widgets: spinner 0, error 1, studio 2. changeEvent relies on the same numbers when it
// swaps views.
enum View { loadingView, errorView, studioView };

// Reads the identity context anew on each call, so nothing is cached across a context change.
// Without a current context the ids come back default-constructed.
ScopeIds contextScopeIds() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return {};
    return {context->execution.tenantId, context->execution.organizationId, context->execution.facilityId};
}

std::shared_ptr<DynamicAttributesPlatformService> ownService() {
    return std::make_shared<DynamicAttributesPlatformService>(
        std::make_shared<ApiDynamicAttributesPlatformRepository>(PlatformApiClient()));
}

QString failureText(const std::exception_ptr& failure) { return errorText(failure); }

}  // namespace

// Delegates to the other constructor with a service built on the platform API client and scope ids
// taken from the signed-in context.
DynamicFormsStudioPage::DynamicFormsStudioPage(QWidget* parent)
    : DynamicFormsStudioPage(ownService(), &contextScopeIds, parent) {}

// The service must not be null, since initStudio calls it without a check. An empty scopeIds
// function is allowed: callers test it first and fall back to a default ScopeIds, because invoking
// an empty std::function would throw.
DynamicFormsStudioPage::DynamicFormsStudioPage(std::shared_ptr<DynamicAttributesPlatformService> service,
                                               std::function<ScopeIds()> scopeIds, QWidget* parent)
    : QWidget(parent), service_(std::move(service)), scopeIds_(std::move(scopeIds)) {
    setObjectName(QStringLiteral("DynamicFormsStudioPage"));
    auto* outer = design::flushColumn(this);
    views_ = new QStackedWidget(this);
    outer->addWidget(views_);

    auto* loading = new QWidget(views_);
    auto* loadingLayout = new QVBoxLayout(loading);
    auto* spinner = new design::NuvraSpinner(32, loading);
    spinner->setObjectName(QStringLiteral("forms_studio_loading"));
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    views_->addWidget(loading);
    views_->addWidget(buildErrorView());

    views_->addWidget(buildStudio());

    // All three views have to exist by now, because render() writes through the label, button,
    // picker and tab pointers that the build methods set. initStudio comes last for the same
    // reason: a QCoro task starts running at once and renders before its first wait.
    render();
    fireAndForget(initStudio(), QStringLiteral("forms studio start"));
}

DynamicFormsStudioPage::~DynamicFormsStudioPage() = default;

// Creates the header, metrics row and tabs as one scrollable widget and resets the member pointers
// to the new parts. It fills in no data, so a render() has to follow, both at construction and
// after a direction change.
QWidget* DynamicFormsStudioPage::buildStudio() {
    // Remembers the direction the texts were chosen for, so changeEvent can ignore events that
    // leave it the same.
    builtRightToLeft_ = design::isRightToLeft(this);
    // On a rebuild the list still points at labels of the old studio. Keeping them would leave
    // eight entries after the second build, and render() would then index past its four values.
    metricCounts_.clear();
    auto* scroll = design::makeFlatScrollArea(views_);
    auto* studio = new QWidget(scroll);
    auto* column = new QVBoxLayout(studio);
    column->addWidget(buildHeader());
    column->addWidget(buildMetricsRow());

    // The tabs report user input through these callbacks. Each one changes state_ here and ends in
    // render() or a load, so the tabs, counts and header show the same data afterwards.
    FormsStudioActions actions;
    actions.addField = [this] { addNewField(); };
    actions.editField = [this](const QString& id) { editField(id); };
    actions.removeField = [this](const QString& id) {
        // Inherited fields are left in place even if their id is passed in. Removal is local:
        // nothing goes to the service here, and loadedOwnCodes_ still holds the code of a removed
        // field that was loaded as an own one.
        state_.fields.removeIf([&](const BuilderField& f) { return f.id == id && !f.inherited; });
        render();
    };
    actions.moveField = [this](int from, int to) {
        moveField(state_.fields, from, to);
        render();
    };
    actions.search = [this](const QString& query) {
        state_.searchQuery = query;
        render();
    };
    actions.playgroundChanged = [this](const QString& key, const QVariant& value) {
        state_.playgroundValues.set(key, value);
        render();
    };
    actions.chooseEntity = [this](const QString& code) { selectEntityType(code); };

    const bool rtl = builtRightToLeft_;
    const design::ControlTheme theme = design::controlThemeFor(this);
    tabs_ = new QTabWidget(studio);
    tabs_->setObjectName(QStringLiteral("forms_studio_tabs"));
    tabs_->setFixedHeight(640 + tabs_->tabBar()->sizeHint().height());
    // The current query is passed in so that a catalog made again after a direction change starts
    // from the search already held in state_. addTab later reparents the four tabs into tabs_, so
    // they are deleted together with the studio view.
    catalog_ = new FormsStudioCatalogTab(actions, state_.searchQuery, this);
    builder_ = new FormsStudioBuilderTab(actions, this);
    playground_ = new FormsStudioPlaygroundTab(actions, this);
    bindings_ = new FormsStudioBindingsTab(actions, this);
    const auto icon = [&](const char* name) { return design::themedIcon(QString::fromLatin1(name), 18, theme.primary); };
    // Tab texts read "&" as a shortcut mark; "&&" shows one.
    tabs_->addTab(catalog_, icon("grid_view_rounded"),
                  pick(rtl, QStringLiteral("دليل ومكونات النماذج"), QStringLiteral("Components Catalog")));
    tabs_->addTab(builder_, icon("design_services_rounded"),
                  pick(rtl, QStringLiteral("المحرر المرئي للنماذج"), QStringLiteral("Visual Form Builder")));
    tabs_->addTab(playground_, icon("play_circle_outline_rounded"),
                  pick(rtl, QStringLiteral("معاينة واختبار النموذج"), QStringLiteral("Live Form Engine")));
    tabs_->addTab(bindings_, icon("hub_rounded"),
                  pick(rtl, QStringLiteral("الربط والتخصيص للكائنات"), QStringLiteral("Entity && Scope Bindings")));
    column->addWidget(tabs_);
    column->addStretch(1);
    scroll->setWidget(studio);
    return scroll;
}

// Rebuilds the error and studio views when the layout direction really flips. The check on views_
// covers an event that arrives before the stack exists.
void DynamicFormsStudioPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LayoutDirectionChange || !views_ || builtRightToLeft_ == design::isRightToLeft(this)) return;
    // Every text is a built-in pair: the views are made again in the new
    // direction over the same state.
    const int tab = tabs_->currentIndex();
    // The higher index goes first. Taking out 2 leaves the error view at 1, whereas taking out 1
    // first would shift the studio down to 1 and widget(2) would return null.
    for (const int index : {studioView, errorView}) {
        QWidget* old = views_->widget(index);
        views_->removeWidget(old);
        old->setParent(nullptr);  // gone from lookups at once
        old->deleteLater();
    }
    // The error view is inserted before the studio, so they land at 1 and 2 again behind the
    // spinner, as the enum expects.
    views_->insertWidget(errorView, buildErrorView());
    views_->insertWidget(studioView, buildStudio());
    tabs_->setCurrentIndex(tab);
    // The new widgets hold only placeholders such as empty buttons and "0" counts, and removing
    // views may have changed the current one. This fills them and selects the right view again.
    render();
}

// Sets errorText_ to a new, empty label; render() supplies the message when state_.error is set.
QWidget* DynamicFormsStudioPage::buildErrorView() {
    const bool rtl = design::isRightToLeft(this);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* view = new QWidget(views_);
    auto* column = new QVBoxLayout(view);
    column->addStretch(1);
    auto* icon = new design::IconView(view);
    icon->setIcon(QStringLiteral("error_outline_rounded"), 48, theme.error);
    column->addWidget(icon, 0, Qt::AlignCenter);
    errorText_ = plainLabel({}, view);
    errorText_->setObjectName(QStringLiteral("forms_studio_error"));
    errorText_->setWordWrap(true);
    errorText_->setAlignment(Qt::AlignCenter);
    column->addWidget(errorText_);
    design::NuvraButtonParams retry;
    retry.label = pick(rtl, QStringLiteral("إعادة المحاولة"), QStringLiteral("Retry"));
    retry.icon = QStringLiteral("refresh_rounded");
    // Retry goes through initStudio rather than loadWorkspace, so the entity list is fetched again
    // as well as the definitions.
    retry.onPressed = [this] { fireAndForget(initStudio(), QStringLiteral("forms studio retry")); };
    auto* button = new design::NuvraButton(retry, view);
    button->setObjectName(QStringLiteral("forms_studio_retry"));
    column->addWidget(button, 0, Qt::AlignCenter);
    column->addStretch(1);
    return view;
}

// Lays out the title row and the pickers. The save and publish buttons and both dropdowns are
// created with empty parameters, because their labels, options and loading flags depend on state_
// and are set by renderHeader.
QWidget* DynamicFormsStudioPage::buildHeader() {
    const bool rtl = design::isRightToLeft(this);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* top = new QHBoxLayout;
    auto* tile = new design::IconView(content);
    tile->setIcon(QStringLiteral("dynamic_form_rounded"), 28, theme.primary);
    tile->setDisc(theme.primaryContainer.value_or(theme.muted), 10);
    tile->setFixedSize(48, 48);
    top->addWidget(tile);
    auto* titles = new QVBoxLayout;
    QLabel* title = plainLabel(pick(rtl, QStringLiteral("استوديو مكوّن النماذج والصفات الديناميكية"),
                                    QStringLiteral("Dynamic Forms & Components Studio")),
                               content, 20, 700);
    title->setObjectName(QStringLiteral("forms_studio_title"));
    titles->addWidget(title);
    QLabel* subtitle = plainLabel(
        pick(rtl, QStringLiteral("بناء وإدارة النماذج والخصائص الديناميكية بشكل مستقل مع إمكانية ربطها بأي كائن ونطاق في المنصة"),
             QStringLiteral("Build and manage independent dynamic forms, components, and attributes with polymorphic M2M "
                            "entity binding")),
        content, 13);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    top->addLayout(titles, 1);
    auto* fieldBuilder = new design::NuvraIconButton(
        {QStringLiteral("schema"), pick(rtl, QStringLiteral("مصمم حقول المنشآت"), QStringLiteral("Facility Attributes")),
         [this] { fireAndForget(openFieldBuilder(), QStringLiteral("forms studio field builder")); }},
        content);
    fieldBuilder->setObjectName(QStringLiteral("studio_open_field_builder"));
    top->addWidget(fieldBuilder);
    saveButton_ = new design::NuvraButton({}, content);
    saveButton_->setObjectName(QStringLiteral("forms_studio_save_draft"));
    top->addWidget(saveButton_);
    publishButton_ = new design::NuvraButton({}, content);
    publishButton_->setObjectName(QStringLiteral("forms_studio_publish"));
    top->addWidget(publishButton_);
    column->addLayout(top);
    column->addWidget(divider(content));

    auto* pickers = new QHBoxLayout;
    entityPicker_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& code) { return code; }, content);
    entityPicker_->setObjectName(QStringLiteral("forms_studio_entity"));
    pickers->addWidget(entityPicker_, 3);
    scopePicker_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& scope) { return scope; }, content);
    scopePicker_->setObjectName(QStringLiteral("forms_studio_scope"));
    pickers->addWidget(scopePicker_, 2);
    // Refresh reads the definitions for the current selection again but keeps the entity list,
    // which is fetched in initStudio.
    auto* refresh = new design::NuvraIconButton(
        {QStringLiteral("refresh_rounded"), pick(rtl, QStringLiteral("تحديث"), QStringLiteral("Refresh")),
         [this] { fireAndForget(loadWorkspace(), QStringLiteral("forms studio refresh")); }},
        content);
    refresh->setObjectName(QStringLiteral("forms_studio_refresh"));
    pickers->addWidget(refresh, 0, Qt::AlignBottom);
    column->addLayout(pickers);
    return raisedCard(content, this, QStringLiteral("forms_studio_header"));
}

QWidget* DynamicFormsStudioPage::buildMetricsRow() {
    const bool rtl = design::isRightToLeft(this);
    const design::ControlTheme theme = design::controlThemeFor(this);
    struct Metric {
        const char* key;
        QString label;
        const char* icon;
        QColor accent;
    };
    // The order here is tied to the values array in render(): total, published, drafts, inherited.
    // A metric added, removed or moved in one place must change in the other too, since the labels
    // are matched by position.
    const Metric metrics[] = {
        {"metric_total", pick(rtl, QStringLiteral("إجمالي الحقول"), QStringLiteral("Total Fields")),
         "format_list_bulleted_rounded", theme.primary},
        {"metric_published", pick(rtl, QStringLiteral("حقول منشورة معتمدة"), QStringLiteral("Published Fields")),
         "check_circle_outline_rounded", QColor(0x43, 0xa0, 0x47)},
        {"metric_drafts", pick(rtl, QStringLiteral("تعديلات قيد المسودة"), QStringLiteral("Draft Revisions")),
         "edit_note_rounded", QColor(0xfb, 0x8c, 0x00)},
        {"metric_inherited", pick(rtl, QStringLiteral("حقول موروثة من نطاق أعلى"), QStringLiteral("Inherited Fields")),
         "account_tree_rounded", theme.secondary},
    };
    auto* row = new QWidget;
    auto* layout = design::flushRow(row);
    for (const Metric& metric : metrics) {
        auto* content = new QWidget;
        auto* line = new QHBoxLayout(content);
        auto* icon = new design::IconView(content);
        // The disc uses the accent colour at 12 percent opacity, while the icon on it keeps the
        // full colour.
        QColor disc = metric.accent;
        disc.setAlphaF(0.12);
        icon->setIcon(QString::fromLatin1(metric.icon), 24, metric.accent);
        icon->setDisc(disc, 10);
        line->addWidget(icon);
        auto* text = new QVBoxLayout;
        QLabel* count = plainLabel(QStringLiteral("0"), content, 26, 700);
        count->setObjectName(QString::fromLatin1(metric.key));
        metricCounts_.append(count);
        text->addWidget(count);
        text->addWidget(plainLabel(metric.label, content, 12));
        line->addLayout(text, 1);
        layout->addWidget(raisedCard(content, row, QString::fromLatin1(metric.key) + QStringLiteral("_card")), 1);
    }
    return row;
}

// Asks for the ids at call time, so a load or save uses the context as it is then, not as it was
// when the page opened.
std::optional<QString> DynamicFormsStudioPage::scopeIdFor(const QString& scopeType) const {
    return scopeIdOf(scopeType, scopeIds_ ? scopeIds_() : ScopeIds{});
}

// Passes complete parameter sets to the header controls on each studio render. Both buttons take
// their loading flag from state_.saving, so a running save shows on Publish as well.
void DynamicFormsStudioPage::renderHeader() {
    const bool rtl = design::isRightToLeft(this);
    design::NuvraButtonParams save;
    save.label = pick(rtl, QStringLiteral("حفظ مسودة"), QStringLiteral("Save Draft"));
    save.icon = QStringLiteral("save_rounded");
    save.variant = design::NuvraButtonVariant::secondary;
    save.isLoading = state_.saving;
    save.onPressed = [this] { fireAndForget(saveDraft(), QStringLiteral("forms studio save")); };
    saveButton_->setParams(save);
    design::NuvraButtonParams publish;
    publish.label = pick(rtl, QStringLiteral("نشر النموذج"), QStringLiteral("Publish Form"));
    publish.icon = QStringLiteral("cloud_upload_rounded");
    publish.isLoading = state_.saving;
    publish.onPressed = [this] { fireAndForget(publishWorkspace(), QStringLiteral("forms studio publish")); };
    publishButton_->setParams(publish);

    design::NuvraDropdown<QString>::Params entity;
    entity.label = pick(rtl, QStringLiteral("الكائن المستهدف (Target Entity Type)"), QStringLiteral("Target Entity Type"));
    entity.icon = entityIcon(state_.selectedEntityType);
    entity.value = state_.selectedEntityType;
    for (const auto& target : state_.entities) {
        // A target without a name in the current language is listed under its code. For example,
        // an empty nameAr in a right-to-left layout shows the code even if nameEn is filled.
        const QString& name = rtl ? target.nameAr : target.nameEn;
        entity.options.push_back({target.code, name.isEmpty() ? target.code : name});
    }
    entity.onChanged = [this](const QString& code) { selectEntityType(code); };
    entityPicker_->setParams(entity);

    design::NuvraDropdown<QString>::Params scope;
    scope.label = pick(rtl, QStringLiteral("نطاق النموذج (Scope Level)"), QStringLiteral("Scope Level"));
    scope.icon = QStringLiteral("layers_rounded");
    scope.value = state_.selectedScopeType;
    for (const QString& level : kScopeLevels) scope.options.push_back({level, scopeLabel(level, rtl)});
    scope.onChanged = [this](const QString& level) { selectScopeType(level); };
    scopePicker_->setParams(scope);
    // A level whose id the context lacks cannot be chosen.
    const ScopeIds ids = scopeIds_ ? scopeIds_() : ScopeIds{};
    if (auto* model = qobject_cast<QStandardItemModel*>(scopePicker_->comboBox()->model())) {
        const auto& shown = scopePicker_->shownOptions();
        // Row i of the combo box model is paired with entry i of shownOptions, so this runs after
        // setParams has received the scope levels. Levels without an id stay visible but disabled.
        for (int i = 0; i < int(shown.size()); ++i) {
            if (QStandardItem* item = model->item(i)) item->setEnabled(isScopeAvailable(shown[i].value, ids));
        }
    }
}

// Draws state_ without changing it. Loading wins over an error, and an error wins over the studio;
// in those two cases the method returns early, so the header, counts and tabs keep their earlier
// content until a load succeeds.
void DynamicFormsStudioPage::render() {
    if (state_.loading) {
        views_->setCurrentIndex(loadingView);
        return;
    }
    if (state_.error) {
        errorText_->setText(*state_.error);
        views_->setCurrentIndex(errorView);
        return;
    }
    views_->setCurrentIndex(studioView);
    renderHeader();
    const StudioCounts counts = studioCounts(state_.fields);
    const int values[] = {counts.total, counts.published, counts.drafts, counts.inherited};
    for (int i = 0; i < metricCounts_.size(); ++i) metricCounts_[i]->setText(QString::number(values[i]));
    catalog_->render(state_);
    builder_->render(state_);
    playground_->render(state_);
    bindings_->render(state_);
}

// Reached from both the header dropdown and the tabs' chooseEntity callback. The code is stored
// before the load starts, because loadWorkspace takes its entity from state_.
void DynamicFormsStudioPage::selectEntityType(const QString& code) {
    if (code.isEmpty()) return;
    state_.selectedEntityType = code;
    fireAndForget(loadWorkspace(), QStringLiteral("forms studio entity"));
}

void DynamicFormsStudioPage::selectScopeType(const QString& scopeType) {
    // The availability test is repeated here although the dropdown disables such rows, so the
    // stored scope does not rest on the state of the control. A refused choice leaves both the
    // selection and the fields alone.
    if (scopeType.isEmpty() || !isScopeAvailable(scopeType, scopeIds_ ? scopeIds_() : ScopeIds{})) return;
    state_.selectedScopeType = scopeType;
    fireAndForget(loadWorkspace(), QStringLiteral("forms studio scope"));
}

// Runs at start and on retry: fetches the entities, settles the selection, then loads that
// workspace.
QCoro::Task<> DynamicFormsStudioPage::initStudio() {
    // Each load takes the next number and compares it after waiting. If load 5 is still pending
    // when load 6 starts, the answer to 5 finds generation_ at 6 and is dropped.
    const int generation = ++generation_;
    state_.loading = true;
    state_.error.reset();
    render();
    QPointer<DynamicFormsStudioPage> self(this);
    auto fetching = service_->fetchAvailableEntities();
    QList<DynamicAttributeEntityTargetDTO> entities = co_await std::move(fetching);
    // self is tested first because generation_ is a member and may not be read once the page is
    // destroyed.
    if (!self || generation != generation_) co_return;
    state_.entities = entities;
    const bool known =
        std::any_of(entities.begin(), entities.end(), [&](const auto& e) { return e.code == state_.selectedEntityType; });
    // With "A" selected and a list of B and C, the selection moves to B. An empty list keeps the
    // old selection.
    if (!entities.isEmpty() && !known) state_.selectedEntityType = entities.first().code;
    auto loading = loadWorkspace();
    co_await std::move(loading);
}

// Replaces state_.fields with what the service returns for the current scope and entity, so local
// edits that were not saved do not outlive a successful load. On failure the old fields stay in
// state_ and the error view is shown.
QCoro::Task<> DynamicFormsStudioPage::loadWorkspace() {
    const int generation = ++generation_;
    state_.loading = true;
    state_.error.reset();
    render();
    // Copies of the selection keep the request and the later conversion of its result on the same
    // scope and entity, even if the pickers change during the wait.
    const QString scope = state_.selectedScopeType;
    const QString entity = state_.selectedEntityType;
    QPointer<DynamicFormsStudioPage> self(this);
    QList<DynamicAttributeDefinitionDTO> definitions;
    std::optional<QString> failure;
    try {
        auto reading = service_->getWorkspaceDefinitions(scope, entity, scopeIdFor(scope));
        definitions = co_await std::move(reading);
    } catch (...) {
        // Only a local is written here, since the page may already be gone when the failure
        // arrives. The state is updated after the check below.
        failure = failureText(std::current_exception());
    }
    // Only the newest load is applied.
    if (!self || generation != generation_) co_return;
    state_.loading = false;
    if (failure) {
        state_.error = failure;
    } else {
        // localIds_ is shared with addNewField and never reset, so ids do not repeat on this page.
        // If a load draws local-1 to local-3, the next new field becomes new-4.
        state_.fields = fieldsFromDefinitions(definitions, scope, [this] { return QStringLiteral("local-%1").arg(++localIds_); });
        // A snapshot of the own codes as loaded. Later edits change state_.fields but not this
        // list, so draftPayload receives both the loaded and the current situation.
        loadedOwnCodes_ = ownCodes(state_.fields);
    }
    render();
}

// Saves the current fields and returns true only if the service call succeeded and the fields read
// back match what was sent. It reports the outcome in a snack bar itself, except when the page has
// gone, so callers need only the result.
QCoro::Task<bool> DynamicFormsStudioPage::saveDraftStep() {
    state_.saving = true;
    render();
    const bool rtl = design::isRightToLeft(this);
    const QString failedPrefix =
        pick(rtl, QStringLiteral("فشل حفظ المسودة"), QStringLiteral("Failed to save draft")) + QStringLiteral(": ");
    const DraftPayload payload = draftPayload(state_.fields, loadedOwnCodes_);
    // A refused payload ends the save before any service call. The flag is cleared and rendered
    // first so that the buttons stop showing progress.
    if (payload.refusedCode) {
        state_.saving = false;
        render();
        design::NuvraSnackBar::show(
            this, design::NuvraSnackBarType::error,
            failedPrefix +
                pick(rtl, QStringLiteral("رمز حقل فارغ أو مكرر: "), QStringLiteral("Empty or duplicate field code: ")) +
                *payload.refusedCode);
        co_return false;
    }
    const QString scope = state_.selectedScopeType;
    const QString entity = state_.selectedEntityType;
    QPointer<DynamicFormsStudioPage> self(this);
    std::optional<QString> failure;
    try {
        auto saving = service_->saveWorkspaceDraft(payload.entries, scope, entity, scopeIdFor(scope));
        co_await std::move(saving);
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    if (!self) co_return false;
    // Cleared before the reload, so the studio drawn afterwards has idle buttons. Only the failure
    // branch needs its own render(), as loadWorkspace draws at its start.
    state_.saving = false;
    if (failure) {
        render();
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, failedPrefix + *failure);
        co_return false;
    }
    // Saved only when the re-read shows what was sent.
    auto reloading = loadWorkspace();
    co_await std::move(reloading);
    if (!self) co_return false;
    // The payload is still the one built before the wait, while state_.fields now holds the
    // re-read. An error during the reload also counts as a failed save, because nothing could then
    // be compared.
    if (state_.error || !draftKept(payload.entries, state_.fields)) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    failedPrefix + pick(rtl, QStringLiteral("لم يحفظ الخادم الحقول كما أُرسلت"),
                                                        QStringLiteral("the server did not keep the fields as sent")));
        co_return false;
    }
    design::NuvraSnackBar::show(
        this, design::NuvraSnackBarType::success,
        pick(rtl, QStringLiteral("تم حفظ مسودة النموذج بنجاح"), QStringLiteral("Draft saved successfully")));
    co_return true;
}

// Drops the result, because saveDraftStep has already told the user how the save went.
QCoro::Task<> DynamicFormsStudioPage::saveDraft() {
    auto saving = saveDraftStep();
    co_await std::move(saving);
}

// Publishes what the service holds: the call carries the scope, entity and scope id but no fields.
// That is why the fields on screen have to be saved first.
QCoro::Task<> DynamicFormsStudioPage::publishWorkspace() {
    // Taken before the save so that publishing aims at the selection the user had when pressing
    // the button, even if the pickers or the context change during the wait.
    const QString scope = state_.selectedScopeType;
    const QString entity = state_.selectedEntityType;
    const std::optional<QString> scopeId = scopeIdFor(scope);
    QPointer<DynamicFormsStudioPage> self(this);
    // A failed save stops here, so an older draft is never published.
    auto saving = saveDraftStep();
    const bool saved = co_await std::move(saving);
    if (!self || !saved) co_return;
    const bool rtl = design::isRightToLeft(this);
    std::optional<QString> failure;
    try {
        auto publishing = service_->publishWorkspace(scope, entity, scopeId);
        co_await std::move(publishing);
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    if (!self) co_return;
    state_.saving = false;
    if (failure) {
        render();
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    pick(rtl, QStringLiteral("فشل نشر النموذج"), QStringLiteral("Failed to publish form")) +
                                        QStringLiteral(": ") + *failure);
        co_return;
    }
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success,
                                pick(rtl, QStringLiteral("تم اعتماد ونشر النموذج الديناميكي بنجاح"),
                                     QStringLiteral("Dynamic form published successfully")));
    // Loads again so that the fields and the published and draft counts come from the service
    // after publishing.
    auto reloading = loadWorkspace();
    co_await std::move(reloading);
}

// Opens the registered field builder screen and reloads this workspace only if that screen
// finished with true. For a screen of another type the flag stays false and nothing is reloaded.
QCoro::Task<> DynamicFormsStudioPage::openFieldBuilder() {
    QWidget* page = ScreenRuntimeRegistry::buildScreenWidget(this, QStringLiteral("EA_METADATA_STUDIO"));
    // Shared ownership keeps the flag valid for the signal handler even if this coroutine's frame
    // ends first; a captured reference to a local would not.
    const auto published = std::make_shared<bool>(false);
    if (auto* fieldBuilder = qobject_cast<builder::DynamicFieldBuilderScreen*>(page)) {
        connect(fieldBuilder, &builder::DynamicFieldBuilderScreen::finished, this,
                [published](bool result) { *published = result; });
    }
    QPointer<DynamicFormsStudioPage> self(this);
    auto pushing = PlatformRoutingService::pushPage(this, page);
    co_await std::move(pushing);
    if (!self || !*published) co_return;
    auto reloading = loadWorkspace();
    co_await std::move(reloading);
}

// Returns a pointer into state_.fields, or null if no field has the id. It holds only until the
// list is changed or reloaded, so it must not be kept across a wait.
BuilderField* DynamicFormsStudioPage::fieldById(const QString& id) {
    for (BuilderField& field : state_.fields) {
        if (field.id == id) return &field;
    }
    return nullptr;
}

void DynamicFormsStudioPage::addNewField() {
    const QString id = QStringLiteral("new-%1").arg(++localIds_);
    // The field must be in the list before the dialog is opened, because openFieldDialog looks it
    // up by id and returns at once if it is not there.
    state_.fields.append(
        newStudioField(id, QDateTime::currentMSecsSinceEpoch(), design::isRightToLeft(this), state_.selectedScopeType));
    render();
    fireAndForget(openFieldDialog(id, true), QStringLiteral("forms studio new field"));
}

void DynamicFormsStudioPage::editField(const QString& id) {
    fireAndForget(openFieldDialog(id, false), QStringLiteral("forms studio edit field"));
}

// The id is taken by value because the coroutine outlives the call: addNewField's local string is
// gone by the time the dialog is answered.
QCoro::Task<> DynamicFormsStudioPage::openFieldDialog(QString id, bool isNew) {
    const BuilderField* field = fieldById(id);
    if (!field) co_return;
    QPointer<DynamicFormsStudioPage> self(this);
    auto asking = FormsStudioFieldDialog::ask(this, *field, isNew);
    const std::optional<FieldDialogValues> values = co_await std::move(asking);
    // No values means the dialog gave no result, and the field then stays as it was.
    if (!self || !values) co_return;
    // The field may have gone with a reload while the dialog was open.
    if (BuilderField* current = fieldById(id)) {
        applyFieldDialog(*current, *values);
        render();
    }
}

}  // namespace nuvra::metadata::studio
