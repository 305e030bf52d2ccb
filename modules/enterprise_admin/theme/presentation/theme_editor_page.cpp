/*
 * Runs the theme editor: it loads the theme catalogue on first show, opens one package as an
 * editable draft, and saves, publishes or activates it. Header and tabs work on the same shared
 * draft; an edit comes back through onDraftChanged(), which renders the tabs again and redraws the
 * header and buttons. Choosing a package replaces both draft and tabs. Slow work runs in
 * coroutines that keep their own shared pointers to service and draft, and test a QPointer to the
 * page before touching it after a wait. generation_ numbers the catalogue reads, so that an
 * outdated answer is dropped.
 */
#include "modules/enterprise_admin/theme/presentation/theme_editor_page.h"

#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_state_panes.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_accessibility_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_assignments_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_components_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_general_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_layout_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_motion_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_palette_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_preview_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_typography_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_variants_tab.h"
#include "modules/enterprise_admin/theme/presentation/theme_editor_header.h"
#include "modules/enterprise_admin/theme/presentation/theme_editor_texts.h"
#include "modules/enterprise_admin/theme/presentation/theme_publish_blocked_dialog.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/label_style.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace nuvra {

namespace texts = theme_editor_texts;

namespace {

using TabFactory = EditorTab* (*)(std::shared_ptr<ThemeDraftEditingState>, std::function<void()>);

// Gives each tab class the same plain function signature, so that the table below can hold it as a
// pointer. The tab is made without a parent; the tab widget adopts it in addTab().
template <typename Tab>
EditorTab* makeTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged) {
    return new Tab(std::move(draft), std::move(onChanged));
}

// The policy tab writes through the facade's service, which has no theme
// provider, and reads the context's ids afresh each time.
EditorTab* makeAssignmentsTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged) {
    EnterpriseAdminFacade& facade = EnterpriseAdminFacade::instance();
    EditorAssignmentsController::Sources sources{
        facade.appearancePolicy(), [] { return EnterpriseAdminFacade::instance().identity().currentOrganizationId(); },
        [] { return EnterpriseAdminFacade::instance().identity().currentFacilityId(); }};
    return new EditorAssignmentsTab(std::move(draft), std::move(onChanged), std::move(sources));
}

// One row of the tab table: the key is stored on the page as its "tabKey" property, the label is
// the visible title.
struct TabSlot {
    const char* key;
    const char* label;
    // None: the tab is not built yet and stays hidden.
    TabFactory factory;
};

// A row's position is its tab index, and kPreviewTab indexes this table as well, so moving rows
// means checking that constant.
const TabSlot kTabSlots[ThemeEditorPage::kTabCount] = {
    {"general", "General", &makeTab<EditorGeneralTab>},
    {"palette", "Palette", &makeTab<EditorPaletteTab>},
    {"typography", "Typography", &makeTab<EditorTypographyTab>},
    {"components", "Components", &makeTab<EditorComponentsTab>},
    {"motion", "Motion", &makeTab<EditorMotionTab>},
    {"layout", "Layout", &makeTab<EditorLayoutTab>},
    {"accessibility", "Accessibility", &makeTab<EditorAccessibilityTab>},
    {"assignments", "Assignments", &makeAssignmentsTab},
    {"variants", "Variants", &makeTab<EditorVariantsTab>},
    {"preview", "Preview", &makeTab<EditorPreviewTab>},
};

}  // namespace

// Builds the four panes of the stack (loading, failure, empty, editor) and the action buttons, but
// loads nothing: that waits for the first show. The header and tabs exist from here on, though the
// tabs stay empty until a package is selected.
ThemeEditorPage::ThemeEditorPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent)
    : ThemeWidthAwarePage(parent), studio_(std::move(studio)) {
    setObjectName(QStringLiteral("enterprise.studios.theme.editor"));
    stack_ = new QStackedWidget;

    loading_ = addStudioLoadingPane(stack_);
    loading_->setObjectName(QStringLiteral("theme_editor_loading"));
    // The pane's callback starts the load again; showEvent() does so only once.
    const StudioFailurePane failure = addStudioFailurePane(stack_, QStringLiteral("theme_editor"), [this] { loadThemes(); });
    failed_ = failure.pane;
    errorText_ = failure.text;

    emptyText_ = makeCentredStudioText(stack_, QStringLiteral("theme_editor_empty"), QStringLiteral("No themes found."));
    stack_->addWidget(emptyText_);

    editorScroll_ = design::makeFlatScrollArea(stack_, QStringLiteral("theme_editor_body"));
    auto* editor = new QWidget;
    auto* editorColumn = design::flushColumn(editor, 0);
    header_ = new ThemeEditorHeader(editor);
    editorColumn->addWidget(header_);
    tabs_ = new QTabWidget(editor);
    tabs_->setObjectName(QStringLiteral("theme_editor_tabs"));
    tabs_->setDocumentMode(true);
    tabs_->tabBar()->setUsesScrollButtons(true);
    tabs_->tabBar()->setElideMode(Qt::ElideRight);
    editorColumn->addWidget(tabs_, 1);
    editorScroll_->setWidget(editor);
    stack_->addWidget(editorScroll_);

    connect(header_, &ThemeEditorHeader::packageChosen, this, [this](int index) { selectPackage(index); });
    connect(header_, &ThemeEditorHeader::variantChosen, this, [this](const QString& code) {
        // There is no draft until a catalogue with at least one package has arrived.
        if (!draft_) return;
        draft_->setActiveVariantCode(code);
        // The variant is part of the shared draft, so switching it goes through the same path as
        // an edit made in a tab.
        onDraftChanged();
    });

    preview_ = makeThemeActionButton(
        QStringLiteral("visibility"), QStringLiteral("Preview in Studio"), [this] { previewInStudio(); }, false);
    save_ = makeThemeActionButton(
        QStringLiteral("save"), texts::saveLabel(false), [this] { saveDraft(); }, false);
    publish_ = makeThemeActionButton(
        QStringLiteral("publish"), QStringLiteral("Publish Version"), [this] { publishVersion(); }, true);
    activate_ = makeThemeActionButton(
        QStringLiteral("verified"), QStringLiteral("Set as Active Version"), [this] { setActiveVersion(); }, false);
    preview_->setObjectName(QStringLiteral("theme_editor_action.preview"));
    save_->setObjectName(QStringLiteral("theme_editor_action.save"));
    publish_->setObjectName(QStringLiteral("theme_editor_action.publish"));
    activate_->setObjectName(QStringLiteral("theme_editor_action.activate"));
    // Previewing moves to the preview tab, shown only once it is built.
    preview_->setVisible(kTabSlots[kPreviewTab].factory != nullptr);

    auto* frame = design::flushColumn(this);
    frame->addWidget(
        new ThemeStudioScaffold(QStringLiteral("themeEditorTitle"), stack_, {preview_, save_, publish_, activate_}, this));
    showContent(Content::loading);
    arrangeFor(width());
}

ThemeEditorPage::~ThemeEditorPage() = default;

// The keys are the last parts of the buttons' object names; an unknown key gives null.
design::NuvraButton* ThemeEditorPage::action(const QString& key) const {
    if (key == QLatin1String("preview")) return preview_;
    if (key == QLatin1String("save")) return save_;
    if (key == QLatin1String("publish")) return publish_;
    if (key == QLatin1String("activate")) return activate_;
    return nullptr;
}

void ThemeEditorPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Hiding and showing the page again must not reload, as a reload opens a fresh draft and would
    // drop unsaved edits.
    if (loadedOnce_) return;
    loadedOnce_ = true;
    loadThemes();
}

void ThemeEditorPage::loadThemes() {
    // Raising the number outdates any read still under way: if read 1 ends after read 2 has
    // started, it finds generation_ at 2 and is dropped.
    const quint64 generation = ++generation_;
    // With a draft open the editor stays visible during the load.
    if (!draft_) showContent(Content::loading);
    fireAndForget(firstLoad(generation), QStringLiteral("theme editor load"));
}

QCoro::Task<> ThemeEditorPage::firstLoad(quint64 generation) {
    // The page can be destroyed while this coroutine is suspended, so members are reached through
    // self after the wait, and the repository is held by a local shared pointer.
    QPointer<ThemeEditorPage> self(this);
    std::shared_ptr<theme::ThemeRepository> repository = studio_->repository();
    // Stays unset on failure, which keeps a failed read apart from a catalogue that was read and
    // is empty.
    std::optional<std::vector<theme::ThemePackage>> packages;
    QString failure;
    try {
        auto finding = repository->findAll();
        packages = co_await std::move(finding);
    } catch (const std::exception& error) {
        failure = nuvra::errorText(error);
    }
    // A catalogue for a closed page, or an older one, is dropped.
    if (!self || generation != self->generation_) co_return;
    if (!packages) {
        const QString text = QStringLiteral("Failed to load themes: ") + failure;
        // An open draft is not replaced by the failure pane; the error then shows as a toast over
        // the editor.
        if (self->draft_) {
            self->toast(int(design::NuvraSnackBarType::error), text);
        } else {
            self->errorText_->setText(text);
            self->showContent(Content::failed);
        }
        co_return;
    }
    self->takeCatalogue(std::move(*packages));
}

// The catalogue step of a publish or an activation: a failure ends the sequence.
QCoro::Task<> ThemeEditorPage::reloadCatalogue() {
    // Nothing is caught here: an exception from findAll() travels to runThenReload(), which
    // reports it.
    QPointer<ThemeEditorPage> self(this);
    const quint64 generation = ++generation_;
    std::shared_ptr<theme::ThemeRepository> repository = studio_->repository();
    auto finding = repository->findAll();
    std::vector<theme::ThemePackage> packages = co_await std::move(finding);
    // Returning here is not an error for the caller; a newer read has taken over the catalogue.
    if (!self || generation != self->generation_) co_return;
    self->takeCatalogue(std::move(packages));
}

// Common end of the first load and of the reload after publishing or activating. A catalogue with
// packages opens its first one, which also replaces the draft.
void ThemeEditorPage::takeCatalogue(std::vector<theme::ThemePackage> packages) {
    packages_ = std::move(packages);
    if (packages_.empty()) {
        // The draft, if any, stays as it was.
        if (!draft_) showContent(Content::empty);
        return;
    }
    selectPackage(0);
}

void ThemeEditorPage::selectPackage(int index) {
    // With three packages the indexes 0 to 2 pass; anything else leaves the current draft alone.
    if (index < 0 || index >= int(packages_.size())) return;
    selected_ = index;
    // Unsaved edits of the previous package are dropped.
    draft_ = std::make_shared<ThemeDraftEditingState>(packages_.at(size_t(index)));
    // The old tabs hold the previous draft, so they have to be rebuilt after draft_ is set and
    // before the editor is shown.
    buildTabs();
    showContent(Content::editing);
    redraw();
}

// Replaces the tabs with new ones bound to the current draft and keeps the user on the same tab.
void ThemeEditorPage::buildTabs() {
    // Read before the tabs are removed, since removal changes the current index.
    const int current = tabs_->count() > 0 ? tabs_->currentIndex() : 0;
    // Cleared before the pages are deleted, so that no pointer to a deleted tab remains in the
    // list.
    builtTabs_.clear();
    while (tabs_->count() > 0) {
        QWidget* page = tabs_->widget(0);
        tabs_->removeTab(0);
        // removeTab() takes the page out but does not delete it.
        delete page;
    }
    // A tab may hold the callback longer than the page lives; the guarded pointer turns a late
    // call into nothing.
    QPointer<ThemeEditorPage> self(this);
    auto onChanged = [self] {
        if (self) self->onDraftChanged();
    };
    for (int i = 0; i < kTabCount; ++i) {
        const TabSlot& slot = kTabSlots[i];
        QWidget* page = nullptr;
        if (slot.factory) {
            EditorTab* tab = slot.factory(draft_, onChanged);
            builtTabs_.push_back(tab);
            page = tab;
        } else {
            // A blank page holds the place of a tab without a factory, so that tab indexes and
            // table rows stay equal.
            page = new QWidget;
        }
        page->setProperty("tabKey", QString::fromLatin1(slot.key));
        tabs_->addTab(page, QString::fromLatin1(slot.label));
        tabs_->setTabVisible(i, slot.factory != nullptr);
    }
    // Goes back to the tab that was open, or to the first one if that row has no factory.
    tabs_->setCurrentIndex(kTabSlots[current].factory ? current : 0);
}

void ThemeEditorPage::onDraftChanged() {
    // All built tabs are rendered, not just the visible one, because they share the draft. A
    // render() that itself reported a change would come straight back into this method.
    for (EditorTab* tab : builtTabs_) tab->render();
    redraw();
    emit changed();
}

void ThemeEditorPage::redraw() {
    // Decides which button stands out: for a published draft it is activation, for any other
    // status publishing.
    const bool published = draft_ && draft_->header().status == theme::ThemeStatus::published;
    save_->setParams(save_->params().copyWith({.label = texts::saveLabel(draft_ && draft_->isDirty())}));
    publish_->setParams(publish_->params().copyWith(
        {.variant = published ? design::NuvraButtonVariant::outlined : design::NuvraButtonVariant::primary}));
    activate_->setParams(activate_->params().copyWith(
        {.variant = published ? design::NuvraButtonVariant::primary : design::NuvraButtonVariant::outlined}));
    // Hands over the list, selection and draft together, so the selector's entries follow changes
    // made to packages_.
    if (draft_) header_->showDraft(packages_, selected_, *draft_);
}

void ThemeEditorPage::showContent(Content content) {
    content_ = content;
    // Editing is the remaining case and shows the scroll area that holds header and tabs.
    stack_->setCurrentWidget(content == Content::loading  ? loading_
                             : content == Content::failed ? failed_
                             : content == Content::empty  ? static_cast<QWidget*>(emptyText_)
                                                          : editorScroll_);
}

void ThemeEditorPage::toast(int type, const QString& text) {
    // The type arrives as an int that callers cast from NuvraSnackBarType, and is cast back here.
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType(type), text);
}

void ThemeEditorPage::saveDraft() {
    if (!draft_) return;
    fireAndForget(saveSequence(), QStringLiteral("theme editor save"));
}

QCoro::Task<> ThemeEditorPage::saveSequence() {
    QPointer<ThemeEditorPage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // Kept so that the result is marked on the draft that was saved, even if the user opens
    // another package or closes the page meanwhile.
    std::shared_ptr<ThemeDraftEditingState> draft = draft_;
    QString failure;
    std::optional<theme::ThemePackage> stored;
    try {
        // The save must finish before the read below, or the read could return the version from
        // before it. An exception from either step is reported as a failed save.
        auto saving = studio->saveTheme(draft->package());
        co_await std::move(saving);
        // The re-read shows the version the back end stored the draft as.
        auto reading = studio->loadTheme(draft->header().id);
        stored = co_await std::move(reading);
    } catch (const std::exception& error) {
        failure = nuvra::errorText(error);
    }
    // A failed save keeps the edits and the dirty mark.
    if (!failure.isNull()) {
        // Null, not empty, stands for no failure: the string is set only in the catch block.
        if (self) self->toast(int(design::NuvraSnackBarType::error), QStringLiteral("Failed to save draft: ") + failure);
        co_return;
    }
    if (stored) {
        // Example: a draft opened as 1.0.0 and stored as 1.0.1 takes over 1.0.1 and the stored
        // status. Without a stored package it is just marked as saved, below.
        draft->markSavedAs(stored->metadata.version, stored->metadata.status);
    } else {
        draft->markSaved();
    }
    if (!self) co_return;
    // If another package was opened during the save, selected_ points to a different entry, which
    // must not receive this draft's version.
    if (self->draft_ == draft) self->showStoredHeader();
    self->redraw();
    self->toast(int(design::NuvraSnackBarType::success), QStringLiteral("Draft saved successfully."));
}

// The selector entry of the saved package shows the version it was stored as.
void ThemeEditorPage::showStoredHeader() {
    // The list entry is changed in place without a reload. When the version differs, its selector
    // text differs too, and the redraw() that follows makes the header rebuild the selector.
    if (selected_ < 0 || selected_ >= int(packages_.size())) return;
    theme::ThemePackage& listed = packages_[size_t(selected_)];
    listed.metadata.version = draft_->header().version;
    listed.metadata.status = draft_->header().status;
}

void ThemeEditorPage::publishVersion() {
    if (!draft_) return;
    fireAndForget(publishSequence(), QStringLiteral("theme editor publish"));
}

// Checks the draft, asks the user, then saves, publishes and syncs the provider in that order.
// Blockers end the sequence before the question is asked.
QCoro::Task<> ThemeEditorPage::publishSequence() {
    QPointer<ThemeEditorPage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    std::shared_ptr<ThemeDraftEditingState> draft = draft_;
    // Taken before the question, so that the dialog, the publish call and the toast refer to the
    // same id and version.
    const theme::ThemePackage remembered = draft->package();
    const QStringList blockers = texts::publishBlockers(draft->validateForPublishing());
    if (!blockers.isEmpty()) {
        auto showing = design::openDialog(new ThemePublishBlockedDialog(blockers, window()));
        co_await std::move(showing);
        co_return;
    }
    auto asking = design::NuvraConfirmationDialog::show(this, QStringLiteral("Publish New Theme Version"),
                                                        texts::publishConfirmation(remembered.metadata.version),
                                                        QStringLiteral("Publish"), QStringLiteral("Cancel"));
    const std::optional<bool> answer = co_await std::move(asking);
    // The optional answer passes only if it holds true; a dialog that gave no answer counts as a
    // refusal, like false.
    if (!self || answer != true) co_return;
    // A guarded pointer, because the provider may go away while the steps wait; without one the
    // sync is left out.
    QPointer<theme::ThemeProvider> provider = theme::ThemeProviderScope::of();
    std::function<QCoro::Task<>()> steps = [studio, draft, id = remembered.metadata.id, provider]() -> QCoro::Task<> {
        // Publishing works by id on what is stored, so the edits have to be saved first.
        auto saving = studio->saveTheme(draft->package());
        co_await std::move(saving);
        auto publishing = studio->publishTheme(id);
        co_await std::move(publishing);
        if (provider) {
            auto syncing = provider->syncCatalogFromRepository();
            co_await std::move(syncing);
        }
    };
    auto running = runThenReload(std::move(steps), QStringLiteral("Failed to publish: "),
                                 texts::publishedToast(remembered.metadata.version));
    co_await std::move(running);
}

void ThemeEditorPage::setActiveVersion() {
    if (!draft_) return;
    fireAndForget(activateSequence(), QStringLiteral("theme editor activate"));
}

// Activates the version shown in the draft's header for its whole family, after a confirmation. It
// does not save the draft.
QCoro::Task<> ThemeEditorPage::activateSequence() {
    QPointer<ThemeEditorPage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // draft_ is read before the first wait; everything after the dialog uses these copies, so a
    // change of package meanwhile does not alter what is activated.
    const theme::ThemePackage remembered = draft_->package();
    const QString version = remembered.metadata.version;
    const QString family = remembered.metadata.code;
    auto asking = design::NuvraConfirmationDialog::show(this, QStringLiteral("Set as Active Version for Family?"),
                                                        texts::activationConfirmation(version, family),
                                                        QStringLiteral("Confirm & Activate"), QStringLiteral("Cancel"));
    const std::optional<bool> answer = co_await std::move(asking);
    if (!self || answer != true) co_return;
    QPointer<theme::ThemeProvider> provider = theme::ThemeProviderScope::of();
    std::function<QCoro::Task<>()> steps = [studio, id = remembered.metadata.id, family, version, provider]() -> QCoro::Task<> {
        // The service is told first and the provider second, so a failed activation leaves the
        // provider on its present version.
        auto activating = studio->activateVersion(id, version);
        co_await std::move(activating);
        if (provider) {
            auto moving = provider->setActivePublishedVersion(family, version);
            co_await std::move(moving);
        }
    };
    auto running =
        runThenReload(std::move(steps), QStringLiteral("Failed to activate version: "), texts::activatedToast(family, version));
    co_await std::move(running);
}

// Runs the steps of a publish or an activation, then reloads the catalogue;
// the first failure ends the sequence and is shown with `failedPrefix`.
QCoro::Task<> ThemeEditorPage::runThenReload(std::function<QCoro::Task<>()> steps, QString failedPrefix, QString success) {
    QPointer<ThemeEditorPage> self(this);
    QString failure;
    try {
        // steps is taken by value on purpose: the running lambda coroutine reads its captures from
        // the closure, which has to live in this frame until the wait ends. A reference parameter
        // could dangle.
        auto stepping = steps();
        co_await std::move(stepping);
        // Closing the page does not stop the steps; it only skips the reload and the toasts.
        if (self) {
            auto reloading = self->reloadCatalogue();
            co_await std::move(reloading);
        }
    } catch (const std::exception& error) {
        failure = nuvra::errorText(error);
    }
    if (!self) co_return;
    if (!failure.isNull()) {
        self->toast(int(design::NuvraSnackBarType::error), failedPrefix + failure);
        co_return;
    }
    self->toast(int(design::NuvraSnackBarType::success), success);
}

void ThemeEditorPage::previewInStudio() {
    // The same factory test hides the button in the constructor; here it also covers direct calls.
    if (!draft_ || !kTabSlots[kPreviewTab].factory) return;
    tabs_->setCurrentIndex(kPreviewTab);
    toast(int(design::NuvraSnackBarType::info), texts::previewToast(draft_->header().name.get(QStringLiteral("en"))));
}

// Wide, the tabs fill the height of the page and the outer scroll bar stays off. Compact, the
// outer area does the scrolling.
void ThemeEditorPage::arrange(bool compact) {
    header_->setCompact(compact);
    // Compact: header, tab bar and contents scroll away as one.
    editorScroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The minimum height makes the contents taller than a small window, so there is something to
    // scroll; 0 removes it again when the page gets wide.
    tabs_->setMinimumHeight(compact ? 720 : 0);
}

}  // namespace nuvra
