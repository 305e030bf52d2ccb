/*
 * Holds what one open shell knows and decides: ids and capabilities taken once at construction,
 * the page history, and the rules for leaving a page. Moves made through `navigateTo` and `goBack`
 * pass through `leaveThen`, which runs them at once or hands them to a coroutine that waits for
 * the leave check. History changes come back out as `changed`. Views reach the state through a
 * property on the shell's widget, and capability tests read the admin bypass live from the runtime
 * context.
 */
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"

#include "platform/authorization/ui_access_resolver.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/leave_guard.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"

#include <QWidget>

namespace nuvra::lab {

namespace {

constexpr char kStateProperty[] = "nuvraLabShellState";

const std::optional<RuntimeContext>& runtimeContext() { return PlatformIdentityRuntime::instance().currentContext(); }

// The member pointer picks which id of the execution location stands in for an empty one, so one
// function serves tenant, facility and organization. Without a context the id stays empty.
QString givenOrContext(const QString& given, QString ExecutionLocationDTO::*field) {
    if (!given.isEmpty()) return given;
    const auto& context = runtimeContext();
    return context ? context->execution.*field : QString();
}

// An empty list that was given is an answer and is kept; the context's permissions are used when
// no list was given at all.
QStringList capabilitiesFrom(const std::optional<QStringList>& given) {
    if (given) return *given;
    const auto& context = runtimeContext();
    return context ? context->authorization.effectivePermissions : QStringList();
}

bool isReportsAlias(const QString& pageId) {
    return pageId == QLatin1String("lab.reports") || pageId == QLatin1String("/laboratory/reports");
}

// The reports page is the command center's indicator tab.
void mapReportsAlias(QString& pageId, std::optional<QVariantMap>& args) {
    if (!isReportsAlias(pageId)) return;
    pageId = QStringLiteral("lab.command_center");
    QVariantMap withTab = args.value_or(QVariantMap());
    // Overwrites a tab the caller passed but keeps the other arguments: `tab=other, keep=1`
    // becomes `tab=kpis, keep=1`.
    withTab.insert(QStringLiteral("tab"), QStringLiteral("kpis"));
    args = std::move(withTab);
}

// Both the first entry and later moves are built here, so the reports alias is rewritten before it
// can enter the history.
NuvraNavigationEntry makeEntry(QString pageId, std::optional<QVariantMap> args, std::optional<QString> entityId,
                               const QString& facilityId) {
    mapReportsAlias(pageId, args);
    return NuvraNavigationEntry{std::move(pageId), std::move(args), std::move(entityId), facilityId};
}

}  // namespace

// The order of the member declarations matters: `options_` must be set before the fields that read
// it, and `facilityId_` before `history_`, whose first entry carries it.
LabShellState::LabShellState(LabShellStateOptions options, QObject* parent)
    : QObject(parent),
      options_(std::move(options)),
      tenantId_(givenOrContext(options_.tenantId, &ExecutionLocationDTO::tenantId)),
      facilityId_(givenOrContext(options_.facilityId, &ExecutionLocationDTO::facilityId)),
      organizationId_(givenOrContext(options_.organizationId, &ExecutionLocationDTO::organizationId)),
      userId_(runtimeContext() ? runtimeContext()->identity.userId : QString()),
      capabilities_(capabilitiesFrom(options_.capabilities)),
      history_(
          makeEntry(options_.initialPageId.value_or(QString()), options_.initialArgs, options_.initialEntityId, facilityId_)) {
    connect(&history_, &NuvraNavigationHistoryController::changed, this, &LabShellState::changed);
}

NuvraNavigationEntry LabShellState::entryFor(const QString& pageId, std::optional<QVariantMap> args,
                                             std::optional<QString> entityId) const {
    return makeEntry(pageId, std::move(args), std::move(entityId), facilityId_);
}

// The entry is built now and captured by value, because the move may run long after this call has
// returned.
void LabShellState::navigateTo(const QString& pageId, std::optional<QVariantMap> args, std::optional<QString> entityId,
                               bool replace) {
    const NuvraNavigationEntry entry = entryFor(pageId, std::move(args), std::move(entityId));
    leaveThen([this, entry, replace] {
        if (replace) {
            history_.replace(entry);
        } else {
            history_.push(entry);
        }
    });
}

bool LabShellState::leaveThen(const std::function<void()>& move) {
    // `leaving_` is set while an approved move runs, so navigation started inside that move is not
    // asked about again.
    if (leaving_ || !leaveCheck_ || !LeaveGuard::instance().isDirty) {
        move();
        return true;
    }
    // One question at a time; a second move while it is open is dropped.
    if (askingToLeave_) return false;
    // Set before the task starts, because a check that answers without suspending clears the flag
    // during the next line. In that case the move has already run, yet the result is still false.
    askingToLeave_ = true;
    tasks_.start(askThenLeave(move), QStringLiteral("lab shell leave check"));
    return false;
}

// `move` is taken by value so that the coroutine keeps its own copy while it is suspended.
QCoro::Task<> LabShellState::askThenLeave(std::function<void()> move) {
    QPointer<LabShellState> self(this);
    bool leave = false;
    try {
        auto asking = leaveCheck_();
        leave = co_await std::move(asking);
    } catch (...) {
        // A check that throws counts as a refusal, so unsaved work stays on screen.
        leave = false;
    }
    // The shell may have been closed while the question was open; no member may be touched before
    // this test.
    if (!self) co_return;
    askingToLeave_ = false;
    if (!leave) co_return;
    leaving_ = true;
    move();
    leaving_ = false;
}

std::optional<QString> LabShellState::rootlessParent() const {
    const QString active = activePageId();
    // Both are roots, although the hierarchy names a parent of My Tasks.
    if (active == QLatin1String("lab.command_center") || active == QLatin1String(kDefaultPageId)) return std::nullopt;
    return NuvraNavigationHierarchyRegistry::instance().parentOf(active);
}

// The page is held weakly, so a hook whose page has been destroyed is passed over.
void LabShellState::setBackHook(QWidget* page, BackHook hook) {
    backHookPage_ = page;
    backHook_ = std::move(hook);
}

// True means the request was taken, not that the page changed: the hook may have kept the page, or
// the move may still be waiting for the leave check.
bool LabShellState::goBack() {
    // A page on its way out (hidden by the slot) no longer answers.
    if (backHook_ && backHookPage_ && !backHookPage_->isHidden() && !backHook_()) return true;
    if (history_.canGoBack()) {
        leaveThen([this] { history_.goBack(); });
        return true;
    }
    const std::optional<QString> parent = rootlessParent();
    if (!parent) return false;
    // Replaces instead of pushing, so the next step back climbs further up and does not return to
    // the child.
    navigateTo(*parent, std::nullopt, std::nullopt, true);
    return true;
}

bool LabShellState::canGoBack() const { return history_.canGoBack() || rootlessParent().has_value(); }

QString LabShellState::activePageId() const {
    const auto& current = history_.current();
    // A shell opened without an initial page has an entry with an empty id, which reads as the
    // default page.
    if (!current || current->pageId.isEmpty()) return QString::fromLatin1(kDefaultPageId);
    return current->pageId;
}

std::optional<QString> LabShellState::activeEntityId() const {
    const auto& current = history_.current();
    return current ? current->entityId : std::nullopt;
}

bool LabShellState::isAdmin() const {
    const auto& context = runtimeContext();
    return context && UiAccessResolver::fromRuntimeContext(context).bypass;
}

// An empty code asks for nothing and passes; other codes must match exactly, including case.
bool LabShellState::hasCapability(const QString& code) const {
    if (isAdmin() || code.isEmpty()) return true;
    return capabilities_.contains(code);
}

bool LabShellState::hasAnyCapability(const QStringList& codes) const {
    if (isAdmin() || codes.isEmpty()) return true;
    if (capabilities_.isEmpty()) return false;
    for (const QString& code : codes) {
        if (hasCapability(code)) return true;
    }
    return false;
}

// The screen policy speaks first, and an allow or a denial from it is final. An unknown screen or
// an unavailable decision leaves the switch, and the item's required capabilities decide, as they
// do without a context or an access key.
bool LabShellState::canOpenItem(const LabNavItem& item) const {
    if (isAdmin()) return true;
    const auto& context = runtimeContext();
    if (item.uiAccessKey && !item.uiAccessKey->isEmpty() && context) {
        switch (UiAccessResolver::fromRuntimeContext(context).canAccessScreen(*item.uiAccessKey)) {
        case AccessDecision::allow: return true;
        case AccessDecision::unknownScreen:
        case AccessDecision::unavailable: break;
        default: return false;
        }
    }
    return hasAnyCapability(item.requiredCapabilities);
}

void LabShellState::setSidebarHovered(bool hovered) {
    // A pinned sidebar ignores hovering, and a repeated value sends no signal.
    if (sidebarPinned_ || hovered == sidebarHovered_) return;
    sidebarHovered_ = hovered;
    emit changed();
}

void LabShellState::toggleSidebarPin(std::optional<bool> pinned) {
    sidebarPinned_ = pinned.value_or(!sidebarPinned_);
    if (sidebarPinned_) sidebarHovered_ = false;
    emit changed();
}

// The property stores a plain pointer and owns nothing, so the state must live as long as views
// can look it up.
void LabShellScope::attach(QWidget* shell, LabShellState* state) {
    shell->setProperty(kStateProperty, QVariant::fromValue<QObject*>(state));
}

LabShellState* LabShellScope::of(const QWidget* widget) {
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        const QVariant held = at->property(kStateProperty);
        // The nearest widget carrying the property ends the search, so an inner shell hides an
        // outer one.
        if (held.isValid()) return qobject_cast<LabShellState*>(held.value<QObject*>());
    }
    return nullptr;
}

// Inside a shell, the shell's own list or the runtime's permissions are enough to pass. Outside
// one the code must be among the runtime's permissions, so a blank code that passes in a shell
// fails there, unless the bypass applies.
bool labHasCapability(const QWidget* widget, const QString& code) {
    const LabShellState* state = LabShellScope::of(widget);
    if (state && state->isAdmin()) return true;
    const auto& context = runtimeContext();
    if (context && UiAccessResolver::fromRuntimeContext(context).bypass) return true;
    if (state && state->hasCapability(code)) return true;
    return context && context->authorization.effectivePermissions.contains(code);
}

}  // namespace nuvra::lab
