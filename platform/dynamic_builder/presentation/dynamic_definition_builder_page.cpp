/*
 * Hosts the editing of one definition: current_ is the working copy, issues_ the findings for it,
 * and the header, tabs, preview and status bar are views fed from both. An edit in a panel comes
 * back through updateDefinition, which replaces current_, validates and calls refresh to push the
 * result out. Host operations are coroutines run through start, which marks the action as running
 * and so makes the page read-only until it ends. Steps that wait check a QPointer afterwards,
 * because the page may have been destroyed meanwhile.
 */
#include "platform/dynamic_builder/presentation/dynamic_definition_builder_page.h"

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/dynamic_builder/presentation/builder_content_area.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/dynamic_attachments_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel_registry.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_status_bar.h"
#include "platform/dynamic_builder/presentation/dynamic_drafts_manager_dialog.h"
#include "platform/dynamic_builder/presentation/dynamic_general_info_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_history_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_live_preview_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_placeholder_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_rename_dialog.h"
#include "platform/dynamic_builder/presentation/dynamic_validation_panel.h"
#include "platform/dynamic_builder/services/dynamic_draft_storage_service.h"
#include "platform/dynamic_builder/validation/definition_revalidator.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <chrono>

namespace nuvra::dynamic_builder {

namespace {

using std::chrono_literals::operator""ms;

const QString kGeneral = QStringLiteral("general");
// Also the key under which the fields panel is looked up, so it has to equal
// DynamicBuilderPanelRegistry::kFieldsSlot.
const QString kFields = QStringLiteral("fields");
const QString kAttachments = QStringLiteral("attachments");
const QString kValidation = QStringLiteral("validation");
const QString kHistory = QStringLiteral("history");

struct BuiltInTab {
    const QString& key;
    const char* titleKey;
    const char* icon;
};

// Runs a host step; the error text when it failed, nothing when it succeeded.
QCoro::Task<std::optional<QString>> failureOf(QCoro::Task<> step) {
    // Turning the exception into a value lets the calling step first check that its page still
    // exists and only then report the failure.
    std::exception_ptr error;
    try {
        co_await std::move(step);
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) co_return std::nullopt;
    co_return views::errorText(error);
}

}  // namespace

DynamicDefinitionBuilderPage::DynamicDefinitionBuilderPage(DynamicDefinitionBuilderParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), current_(params_.definition) {
    BuilderActionHandlers handlers;
    // Wraps a member coroutine as a button handler. The step is invoked on each press, so it works
    // on the definition as it is at that moment.
    const auto run = [this](BuilderAction action, auto step) { return [this, action, step] { start(action, (this->*step)()); }; };
    handlers.insert(BuilderAction::drafts, [this] { manageDrafts(); });
    handlers.insert(BuilderAction::newDefinition,
                    run(BuilderAction::newDefinition, &DynamicDefinitionBuilderPage::newDefinition));
    handlers.insert(BuilderAction::preview, [this] {
        isPreviewMode_ = !isPreviewMode_;
        refresh();
    });
    handlers.insert(BuilderAction::validate, [this] { validate(); });
    // The callback and the permission are read once, here. Without both, the header gets neither a
    // save nor a revision button.
    const bool offersSaveDraft = params_.onSaveDraft && params_.canSaveDraft;
    if (offersSaveDraft) {
        handlers.insert(BuilderAction::saveDraft, run(BuilderAction::saveDraft, &DynamicDefinitionBuilderPage::saveDraft));
        // Only saving a draft stores a revision, so a revision needs it.
        handlers.insert(BuilderAction::createRevision, [this] { createRevision(); });
    }
    if (params_.onPublish && params_.canPublish) {
        handlers.insert(BuilderAction::publish, run(BuilderAction::publish, &DynamicDefinitionBuilderPage::publish));
    }
    if (params_.onRename)
        handlers.insert(BuilderAction::rename, run(BuilderAction::rename, &DynamicDefinitionBuilderPage::rename));
    if (params_.onDeprecate) {
        handlers.insert(BuilderAction::deprecate, [this] { start(BuilderAction::deprecate, changeLifecycle(true)); });
    }
    if (params_.onReactivate) {
        handlers.insert(BuilderAction::reactivate, [this] { start(BuilderAction::reactivate, changeLifecycle(false)); });
    }
    if (params_.onBack) handlers.insert(BuilderAction::back, params_.onBack);

    // The header builds its buttons from this map in its constructor, so a handler has to be
    // inserted before this line to get one.
    header_ = new DynamicBuilderHeader(std::move(handlers), this);
    tabBar_ = new QTabBar(this);
    tabBar_->setUsesScrollButtons(true);
    tabBar_->setExpanding(false);
    tabBar_->setDrawBase(true);
    stack_ = new QStackedWidget(this);
    buildTabs();
    // A registered preview may edit the definition like a tab does; the fallback gets no change
    // callback.
    preview_ = DynamicBuilderPanelRegistry::instance().build(QString::fromLatin1(DynamicBuilderPanelRegistry::kPreviewSlot),
                                                             [this](const DynamicDefinitionDTO& d) { updateDefinition(d); });
    if (!preview_) preview_ = new DynamicLivePreviewPanel();
    content_ = new BuilderContentArea(stack_, preview_, this);
    statusBar_ = new DynamicBuilderStatusBar([this] { jumpToTab(kValidation); }, this);
    // Connected only after buildTabs, so the selection of the first tab while tabs are being added
    // does not trigger an update. The first fill comes from the refresh at the end of the
    // constructor.
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
        stack_->setCurrentIndex(index);
        bringTabUpToDate(index);
    });

    auto* column = design::flushColumn(this, 0);
    column->addWidget(header_);
    column->addWidget(tabBar_);
    column->addWidget(content_, 1);
    column->addWidget(statusBar_);

    // Has to come before refresh, which reads issues_ to decide whether publish is blocked and
    // which counts to show.
    revalidate();
    refresh();
}

DynamicDefinitionBuilderPage::~DynamicDefinitionBuilderPage() = default;

void DynamicDefinitionBuilderPage::buildTabs() {
    const auto theme = design::controlThemeFor(this);
    const auto onChanged = [this](const DynamicDefinitionDTO& d) { updateDefinition(d); };
    // Appends to tabKeys_, the tab bar, the stack and tabRevisions_ together. They share one
    // index, so a tab must never be added to just some of them.
    const auto addTab = [&](const QString& key, const QString& title, const QString& icon, QWidget* content) {
        tabKeys_.append(key);
        // A tab title marks its mnemonic with "&"; titles show it as written.
        tabBar_->addTab(design::themedIcon(icon, 18, theme.primary), QString(title).replace(u'&', QStringLiteral("&&")));
        stack_->addWidget(content);
        // Recorded as up to date although the panel has received nothing yet. The refresh in the
        // constructor raises revision_ by one, which makes each tab outdated and due for its first
        // fill.
        tabRevisions_.append(revision_);
    };
    // Asks the registry for the panel and falls back to a placeholder with the tab's title, so the
    // tab exists either way.
    const auto slotPanel = [&](const QString& key, const QString& title) {
        DynamicBuilderPanel* panel = DynamicBuilderPanelRegistry::instance().build(key, onChanged);
        if (!panel) panel = new DynamicPlaceholderPanel(title);
        panels_.insert(key, panel);
        return panel;
    };

    auto* general = new DynamicGeneralInfoPanel(onChanged);
    panels_.insert(kGeneral, general);
    addTab(kGeneral, views::text("tabGeneralInfo"), QStringLiteral("info"), general);
    const QString fieldsTitle = views::text("tabDynamicFields");
    addTab(kFields, fieldsTitle, QStringLiteral("tune"), slotPanel(kFields, fieldsTitle));
    for (const DefinitionCapabilityPlugin* plugin : std::as_const(params_.plugins)) {
        const QString key = plugin->capabilityKey();
        // A plugin cannot take over a built-in key. General and fields are already in tabKeys_,
        // but the other built-in tabs are added after this loop and must be named. Of two plugins
        // with the same key the first one wins.
        if (tabKeys_.contains(key) || key == kAttachments || key == kValidation || key == kHistory) continue;
        const QString title = PlatformLocalizationEngine::translate(plugin->tabTitleKey());
        addTab(key, title, plugin->icon().name, slotPanel(key, title));
    }
    auto* attachments = new DynamicAttachmentsPanel(onChanged);
    panels_.insert(kAttachments, attachments);
    addTab(kAttachments, views::text("tabAttachments"), QStringLiteral("attachment"), attachments);
    // Not a DynamicBuilderPanel and so not in panels_: it receives issues rather than a
    // definition, and bringTabUpToDate treats it separately.
    validation_ = new DynamicValidationPanel([this](const QString& tab) { jumpToTab(tab); });
    addTab(kValidation, views::text("tabValidationRules"), QStringLiteral("fact_check"), validation_);
    history_ = new DynamicHistoryPanel();
    addTab(kHistory, views::text("tabChangeHistory"), QStringLiteral("history"), history_);
}

// Gives an empty string when no tab is selected, because QList::value accepts the index -1.
QString DynamicDefinitionBuilderPage::selectedTab() const { return tabKeys_.value(tabBar_->currentIndex()); }

// An unknown key is ignored. The change of index emits currentChanged, which switches the stack
// and updates the tab. No signal comes if the tab is already selected, so callers with new
// findings call refresh first.
void DynamicDefinitionBuilderPage::jumpToTab(const QString& key) {
    const qsizetype index = tabKeys_.indexOf(key);
    if (index >= 0) tabBar_->setCurrentIndex(int(index));
}

// Prefers the display name, then the username, then a fixed text. Trimming serves only to detect
// blank names; the chosen name is returned as stored.
QString DynamicDefinitionBuilderPage::authorName() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (context) {
        if (!context->identity.displayName.trimmed().isEmpty()) return context->identity.displayName;
        if (!context->identity.username.trimmed().isEmpty()) return context->identity.username;
    }
    return QStringLiteral("Current User");
}

// An injected clock takes precedence over the system time. The conversion to local time changes
// the representation only, so epochMs is the same in any time zone.
QDateTime DynamicDefinitionBuilderPage::now() const {
    return (params_.clock ? params_.clock->now() : QDateTime::currentDateTimeUtc()).toLocalTime();
}

qint64 DynamicDefinitionBuilderPage::epochMs() const { return now().toMSecsSinceEpoch(); }

// Takes a complete definition from a panel, not a difference. An edit during a host step is
// dropped because the step works on a copy taken earlier and would overwrite the edit when it
// assigns its result to current_.
void DynamicDefinitionBuilderPage::updateDefinition(const DynamicDefinitionDTO& definition) {
    if (running_) return;  // the tabs are read-only while a host step runs
    current_ = definition;
    hasUnsavedChanges_ = true;
    revalidate();
    refresh();
}

// Updates issues_ only; nothing on screen changes until refresh runs.
void DynamicDefinitionBuilderPage::revalidate() { issues_ = revalidator_.validate(current_); }

// Besides an immutable definition, a running step locks the panels, so refresh must run both when
// running_ is set and when it is cleared.
bool DynamicDefinitionBuilderPage::isReadOnly() const { return current_.isImmutable() || running_.has_value(); }

// Updates a tab only if it has not seen the current revision. After three edits on one tab,
// another is three revisions behind and catches up with a single call when selected. The index may
// be -1 when the tab bar has no selection.
void DynamicDefinitionBuilderPage::bringTabUpToDate(int index) {
    if (index < 0 || index >= tabRevisions_.size() || tabRevisions_[index] == revision_) return;
    tabRevisions_[index] = revision_;
    QWidget* tab = stack_->widget(index);
    if (tab == validation_) {
        validation_->setIssues(issues_);
    } else if (tab == history_) {
        history_->setDefinition(current_);
    } else {
        // The cast is unchecked: any stack widget other than the validation and history panels
        // must derive from DynamicBuilderPanel.
        static_cast<DynamicBuilderPanel*>(tab)->setDefinition(current_, isReadOnly());
    }
}

// Pushes the whole page state to the views. Call it after any change to current_, issues_,
// running_, isPreviewMode_ or hasUnsavedChanges_, since none of them is observed.
void DynamicDefinitionBuilderPage::refresh() {
    header_->setState(current_,
                      {.isPreviewMode = isPreviewMode_, .hasErrors = views::errorCount(issues_) > 0, .running = running_});
    // Only the selected tab follows every change; the others catch up when selected.
    ++revision_;
    bringTabUpToDate(tabBar_->currentIndex());
    // The preview sits outside the tab revisions and receives every refresh.
    preview_->setDefinition(current_, isReadOnly());
    statusBar_->setState(current_, issues_, hasUnsavedChanges_);
    content_->setPreviewMode(isPreviewMode_);
    leaveGuard_.hold(hasUnsavedChanges_);
}

void DynamicDefinitionBuilderPage::toast(const QString& message, bool isError) {
    design::NuvraSnackBar::show(this, isError ? design::NuvraSnackBarType::error : design::NuvraSnackBarType::success, message,
                                {.duration = 3000ms});
}

// Marks the action as running, shows that at once, and clears it when the task ends. An exception
// leaving the task would skip the reset, which is why the steps pass host calls through failureOf.
void DynamicDefinitionBuilderPage::start(BuilderAction action, QCoro::Task<> task) {
    if (running_) return;
    running_ = action;
    refresh();
    QPointer<DynamicDefinitionBuilderPage> self(this);
    // The lambda captures nothing and takes its data as parameters: these live in the coroutine
    // frame, while captures would die with the temporary lambda at the first suspension.
    fireAndForget(
        [](QPointer<DynamicDefinitionBuilderPage> page, QCoro::Task<> step) -> QCoro::Task<> {
            co_await std::move(step);
            if (!page) co_return;
            page->running_.reset();
            // A step that resumed after waiting refreshed the page while running_ was still set.
            // This last refresh is the one that unlocks the panels and buttons.
            page->refresh();
        }(self, std::move(task)),
        QStringLiteral("definition builder step"));
}

// Answers true without a dialog when nothing would be lost. A dialog closed without an answer
// counts as a refusal. No member is used after the wait, so the callers are left to check that the
// page still exists.
QCoro::Task<bool> DynamicDefinitionBuilderPage::confirmReplace() {
    if (!hasUnsavedChanges_) co_return true;
    QCoro::Task<std::optional<bool>> asked = design::NuvraConfirmationDialog::show(
        this, views::text("discardChangesTitle"), views::text("discardChangesMessage"), views::text("btnDiscardChanges"),
        views::text("dynBuilderCancel"), {.icon = QStringLiteral("warning"), .isDanger = true});
    const std::optional<bool> answer = co_await std::move(asked);
    co_return answer.value_or(false);
}

// Stores the draft with the host first and locally second. All changes go into a copy, so a host
// failure leaves current_ and its unsaved mark untouched.
QCoro::Task<> DynamicDefinitionBuilderPage::saveDraft() {
    QPointer<DynamicDefinitionBuilderPage> self(this);
    // One name in either language is enough. Otherwise the user is taken to the tab where names
    // are entered.
    if (!current_.hasAnyName()) {
        jumpToTab(kGeneral);
        toast(views::text("validationNameAtLeastOneRequired"), true);
        co_return;
    }
    DynamicDefinitionDTO draft = current_.copyWith({.status = DefinitionLifecycleStatus::draft, .updatedAt = now()});
    if (params_.onSaveDraft) {
        QCoro::Task<std::optional<QString>> step = failureOf(params_.onSaveDraft(draft));
        const std::optional<QString> failure = co_await std::move(step);
        if (!self) co_return;
        if (failure) {
            toast(views::feedbackError(views::text("draftSaveFailed"), *failure), true);
            co_return;
        }
        // The host may have stored the draft under its own id. It is adopted before the local
        // save, so both copies carry the same id.
        const QString savedId = params_.savedDraftId ? params_.savedDraftId() : QString();
        if (!savedId.isEmpty()) draft = draft.copyWith({.id = savedId});
    }
    std::optional<QString> localFailure;
    try {
        DynamicDraftStorageService::instance().saveDraft(draft);
    } catch (const DraftStorageError& e) {
        // The message is kept for later because the host step has succeeded by now: the draft
        // still becomes current_, and the local failure is only reported.
        localFailure = QString::fromUtf8(e.what());
    }
    current_ = draft;
    hasUnsavedChanges_ = false;
    revalidate();
    refresh();
    if (localFailure) {
        toast(views::feedbackError(views::text("draftSaveFailed"), *localFailure), true);
    } else {
        toast(views::text("draftSavedSuccess"), false);
    }
}

// Only errors stop it: with 0 errors and 3 warnings the definition still becomes validated.
void DynamicDefinitionBuilderPage::validate() {
    revalidate();
    const int errors = views::errorCount(issues_);
    if (errors > 0) {
        // Refreshing before the jump covers the case where the validation tab is already selected
        // and the jump does nothing.
        refresh();
        jumpToTab(kValidation);
        toast(PlatformLocalizationEngine::translate(u"validationFoundErrors", u"platform",
                                                    {{QStringLiteral("count"), QString::number(errors)}}),
              true);
        return;
    }
    current_ = current_.copyWith({.status = DefinitionLifecycleStatus::validated, .updatedAt = now()});
    refresh();
    toast(views::text("validationSuccess"), false);
}

QCoro::Task<> DynamicDefinitionBuilderPage::publish() {
    QPointer<DynamicDefinitionBuilderPage> self(this);
    // Checked again here, so the decision rests on the definition about to be sent and not only on
    // the button's state.
    revalidate();
    if (views::errorCount(issues_) > 0) {
        refresh();
        jumpToTab(kValidation);
        toast(views::text("publishBlockedByErrors"), true);
        co_return;
    }
    const QString version = QString::number(current_.definitionVersion);
    ChangeLogEntryDTO entry;
    entry.version = version + QStringLiteral(".0");
    entry.summaryAr = QStringLiteral("تم نشر الإصدار ") + version;
    entry.summaryEn = QStringLiteral("Published version ") + version;
    entry.authorName = authorName();
    entry.timestamp = now();
    QList<ChangeLogEntryDTO> log = current_.changeLog;
    // The newest entry goes first. Publishing version 3 puts an entry "3.0" in front of the
    // existing log.
    log.prepend(entry);
    // Built aside, so current_ keeps its old status and log if the host refuses. The timestamp of
    // the log entry is reused to make both times identical.
    const DynamicDefinitionDTO published =
        current_.copyWith({.status = DefinitionLifecycleStatus::published, .changeLog = log, .updatedAt = entry.timestamp});
    if (params_.onPublish) {
        QCoro::Task<std::optional<QString>> step = failureOf(params_.onPublish(published));
        const std::optional<QString> failure = co_await std::move(step);
        if (!self) co_return;
        if (failure) {
            toast(views::feedbackError(views::text("publishFailed"), *failure), true);
            co_return;
        }
    }
    current_ = published;
    hasUnsavedChanges_ = false;
    refresh();
    toast(views::text("publishSuccess"), false);
}

// Turns the working copy into a draft of the next version: version 2 becomes 3 with a new "rev-"
// id made from the current milliseconds. Nothing is stored yet, hence the unsaved mark. It has
// nothing to wait for and so does not go through start.
void DynamicDefinitionBuilderPage::createRevision() {
    const qint64 version = current_.definitionVersion + 1;
    current_ = current_.copyWith({.id = QStringLiteral("rev-") + QString::number(epochMs()),
                                  .definitionVersion = version,
                                  .status = DefinitionLifecycleStatus::draft,
                                  .updatedAt = now()});
    hasUnsavedChanges_ = true;
    revalidate();
    refresh();
    toast(PlatformLocalizationEngine::translate(u"revisionCreated", u"platform",
                                                {{QStringLiteral("version"), QString::number(version)}}),
          false);
}

// Serves both directions: true deprecates, false reactivates. The host receives the definition
// with its old status, and the new one is set only after success. Reactivation leads to active,
// even if the definition was published before.
QCoro::Task<> DynamicDefinitionBuilderPage::changeLifecycle(bool deprecate) {
    QPointer<DynamicDefinitionBuilderPage> self(this);
    const DefinitionCallback& callback = deprecate ? params_.onDeprecate : params_.onReactivate;
    if (callback) {
        QCoro::Task<std::optional<QString>> step = failureOf(callback(current_));
        const std::optional<QString> failure = co_await std::move(step);
        if (!self) co_return;
        if (failure) {
            toast(*failure, true);
            co_return;
        }
    }
    current_ = current_.copyWith(
        {.status = deprecate ? DefinitionLifecycleStatus::deprecated : DefinitionLifecycleStatus::active, .updatedAt = now()});
    hasUnsavedChanges_ = false;
    refresh();
    toast(views::text(deprecate ? "deprecatedSuccess" : "reactivatedSuccess"), false);
}

QCoro::Task<> DynamicDefinitionBuilderPage::rename() {
    QPointer<DynamicDefinitionBuilderPage> self(this);
    QCoro::Task<std::optional<RenameAnswer>> asked = DynamicRenameDialog::ask(this, current_.nameAr, current_.nameEn);
    const std::optional<RenameAnswer> answer = co_await std::move(asked);
    // Ends quietly both when the dialog gave no answer and when the page is gone.
    if (!self || !answer) co_return;
    // A name left empty takes the other language's text: an empty Arabic name and "Blood test" in
    // English give "Blood test" for both.
    const QString nameAr = answer->nameAr.isEmpty() ? answer->nameEn : answer->nameAr;
    const QString nameEn = answer->nameEn.isEmpty() ? answer->nameAr : answer->nameEn;
    // Called without a check because the rename handler is registered only when onRename is set.
    QCoro::Task<std::optional<QString>> step = failureOf(params_.onRename(nameAr, nameEn));
    const std::optional<QString> failure = co_await std::move(step);
    if (!self) co_return;
    if (failure) {
        toast(views::feedbackError(views::text("renameFailed"), *failure), true);
        co_return;
    }
    // Names and time are the only things changed, and only after the host accepted them. The
    // unsaved mark stays as it was.
    current_ = current_.copyWith({.nameAr = nameAr, .nameEn = nameEn, .updatedAt = now()});
    refresh();
    toast(views::text("renameSuccess"), false);
}

// Replaces the working copy with a blank definition once the user agrees to lose unsaved changes.
// The definition type is carried over from the current one.
QCoro::Task<> DynamicDefinitionBuilderPage::newDefinition() {
    QPointer<DynamicDefinitionBuilderPage> self(this);
    QCoro::Task<bool> asked = confirmReplace();
    const bool agreed = co_await std::move(asked);
    if (!self || !agreed) co_return;
    // Read once, so the id, the log entry and both dates agree to the millisecond.
    const QDateTime at = now();
    DynamicDefinitionDTO blank;
    blank.id = QStringLiteral("def-") + QString::number(at.toMSecsSinceEpoch());
    blank.definitionType = current_.definitionType;
    blank.scope = QStringLiteral("FACILITY");
    blank.category = QStringLiteral("General");
    ChangeLogEntryDTO created;
    created.version = QStringLiteral("1.0");
    created.summaryAr = QStringLiteral("إنشاء مسودة تعريف جديد");
    created.summaryEn = QStringLiteral("New definition draft created");
    created.authorName = authorName();
    created.timestamp = at;
    blank.changeLog = {created};
    blank.createdAt = at;
    blank.updatedAt = at;
    // The blank counts as saved, so leaving it untouched and starting another asks no question.
    replaceWith(blank);
    jumpToTab(kGeneral);
}

// Opening the dialog does not go through start, so the page is not marked as running while it is
// open. Only the choice made in it starts a step, and the callbacks hold a QPointer because that
// choice may come after the page is gone.
void DynamicDefinitionBuilderPage::manageDrafts() {
    QPointer<DynamicDefinitionBuilderPage> self(this);
    fireAndForget(DynamicDraftsManagerDialog::show(
                      this, current_.definitionType,
                      [self] {
                          if (self) self->start(BuilderAction::newDefinition, self->newDefinition());
                      },
                      [self](const DynamicDefinitionDTO& draft) {
                          if (self) self->start(BuilderAction::drafts, self->restoreDraft(draft));
                      }),
                  QStringLiteral("drafts dialog"));
}

// The draft is taken by value because it has to survive the wait for the user's answer; a
// reference could outlive its object.
QCoro::Task<> DynamicDefinitionBuilderPage::restoreDraft(DynamicDefinitionDTO draft) {
    QPointer<DynamicDefinitionBuilderPage> self(this);
    QCoro::Task<bool> asked = confirmReplace();
    const bool agreed = co_await std::move(asked);
    if (!self || !agreed) co_return;
    replaceWith(draft);
    toast(views::text("draftLoadedSuccess"), false);
}

// Discards the working copy without asking, so callers go through confirmReplace first. The new
// content counts as saved until the next edit.
void DynamicDefinitionBuilderPage::replaceWith(const DynamicDefinitionDTO& definition) {
    current_ = definition;
    hasUnsavedChanges_ = false;
    revalidate();
    refresh();
}

}  // namespace nuvra::dynamic_builder
