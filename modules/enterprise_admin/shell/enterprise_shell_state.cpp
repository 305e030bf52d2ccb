/*
 * Holds the shell's navigation and sidebar state and reports each change through a single changed
 * signal. Page moves go into history_, whose own signal is passed on, while sidebar and group
 * changes emit directly. Organization, name and access are read from identity_ on each call, so
 * they follow the context without a copy here. When the context notifier fires, the history is
 * adjusted first and listeners are told afterwards. EnterpriseShellScope lets a widget find the
 * state attached to one of its ancestors.
 */
#include "modules/enterprise_admin/shell/enterprise_shell_state.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"

#include <QPointer>
#include <QWidget>

namespace nuvra {

const QString EnterpriseShellState::kHomePageId = QStringLiteral("enterprise.dashboard");

QString enterpriseShellContextStatusText(EnterpriseShellContextStatus status) {
    switch (status) {
    case EnterpriseShellContextStatus::loading: return QStringLiteral("EnterpriseShellContextStatus.loading");
    case EnterpriseShellContextStatus::ready: return QStringLiteral("EnterpriseShellContextStatus.ready");
    case EnterpriseShellContextStatus::noAccess: return QStringLiteral("EnterpriseShellContextStatus.noAccess");
    case EnterpriseShellContextStatus::error: return QStringLiteral("EnterpriseShellContextStatus.error");
    }
    return {};
}

// History starts with a home entry under the current organization, and the same id is remembered
// so that the first notification counts as a switch only if the organization really differs.
EnterpriseShellState::EnterpriseShellState(IdentityAdapter& identity, const NotifierSignal& contextChanged, QObject* parent)
    : QObject(parent),
      identity_(identity),
      history_(NuvraNavigationEntry{kHomePageId, std::nullopt, std::nullopt, identity.currentOrganizationId()}),
      lastOrganizationId_(identity.currentOrganizationId()) {
    connect(&contextChanged, &NotifierSignal::changed, this, &EnterpriseShellState::onContextChanged);
    // Relays the history's signal, which is why navigateTo emits nothing itself.
    connect(&history_, &NuvraNavigationHistoryController::changed, this, &EnterpriseShellState::changed);
}

EnterpriseShellState::EnterpriseShellState(QObject* parent)
    : EnterpriseShellState(EnterpriseAdminFacade::instance().identity(),
                           PlatformIdentityRuntime::instance().currentContextNotifier, parent) {}

NuvraNavigationEntry EnterpriseShellState::entryFor(const QString& pageId, const std::optional<QVariantMap>& arguments) const {
    return {pageId, arguments, std::nullopt, activeOrganizationId()};
}

void EnterpriseShellState::navigateTo(const QString& pageId, const std::optional<QVariantMap>& arguments, bool replace,
                                      bool clearHistory) {
    const NuvraNavigationEntry entry = entryFor(pageId, arguments);
    if (clearHistory) {
        // clearHistory is tested first, so it wins when replace is set as well.
        history_.goHome(entry);
    } else if (replace) {
        history_.replace(entry);
    } else {
        history_.push(entry);
    }
}

std::optional<QString> EnterpriseShellState::hierarchyFallback() const {
    const QString active = activePageId();
    // Home is the end of the line: without this check a parent registered for it would keep goBack
    // moving.
    if (active == kHomePageId) return std::nullopt;
    return NuvraNavigationHierarchyRegistry::instance().parentOf(active);
}

bool EnterpriseShellState::goBack() {
    if (history_.goBack()) return true;
    const auto parent = hierarchyFallback();
    if (!parent) return false;
    // Replaces the current entry instead of pushing, so going back from the parent does not return
    // to the page just left.
    navigateTo(*parent, std::nullopt, true);
    return true;
}

void EnterpriseShellState::goHome() { navigateTo(kHomePageId, std::nullopt, false, true); }

// Tests the same two sources as goBack, history and then parent; change both together or a back
// button will promise a move that does not happen.
bool EnterpriseShellState::canGoBack() const { return history_.canGoBack() || hierarchyFallback().has_value(); }

QString EnterpriseShellState::activePageId() const {
    const auto& current = history_.current();
    // A history without a current entry reads as home.
    return current ? current->pageId : kHomePageId;
}

std::optional<QVariantMap> EnterpriseShellState::activeRouteArgs() const {
    const auto& current = history_.current();
    return current ? current->args : std::nullopt;
}

QString EnterpriseShellState::activeOrganizationId() const { return identity_.currentOrganizationId(); }
QString EnterpriseShellState::activeOrganizationName() const { return identity_.activeOrganizationName(); }
UiAccessResolver EnterpriseShellState::accessResolver() const { return identity_.accessResolver(); }

void EnterpriseShellState::toggleGroup(const QString& groupId) {
    // remove() returns false when the id was not in the set, which is the case where it has to be
    // added.
    if (!expandedGroups_.remove(groupId)) expandedGroups_.insert(groupId);
    emit changed();
}

void EnterpriseShellState::setSidebarHovered(bool hovered) {
    // While pinned, hovering has no effect, and an unchanged value emits nothing.
    if (sidebarPinned_ || hovered == sidebarHovered_) return;
    sidebarHovered_ = hovered;
    emit changed();
}

void EnterpriseShellState::toggleSidebarPin(std::optional<bool> pinned) {
    sidebarPinned_ = pinned.value_or(!sidebarPinned_);
    // Clears the hover so that a later unpin does not leave the sidebar open on an old value.
    if (sidebarPinned_) sidebarHovered_ = false;
    emit changed();
}

void EnterpriseShellState::onContextChanged() {
    const QString organizationId = identity_.currentOrganizationId();
    if (organizationId != lastOrganizationId_) {
        lastOrganizationId_ = organizationId;
        // Mutes the history during the switch, so listeners never see it half adjusted and get one
        // signal at the end.
        const QSignalBlocker quiet(&history_);
        history_.invalidateContext(organizationId);
        // If no entry survives the switch, home is entered under the new organization.
        if (!history_.current()) {
            history_.goHome(NuvraNavigationEntry{kHomePageId, std::nullopt, std::nullopt, organizationId});
        }
    }
    // Permissions and names may have changed even for the same organization.
    emit changed();
}

namespace EnterpriseShellScope {

namespace {
constexpr char kScopeProperty[] = "nuvraEnterpriseShellState";
}

void attach(QWidget* contentArea, EnterpriseShellState* state) {
    // The QPointer turns null when the state is destroyed, so the property never dangles; the
    // widget does not own the state.
    contentArea->setProperty(kScopeProperty, QVariant::fromValue(QPointer<QObject>(state)));
}

EnterpriseShellState* of(const QWidget* widget) {
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        const QVariant held = at->property(kScopeProperty);
        // The nearest holder ends the search even if its state is already gone; the result is then
        // null, not the state of an outer scope.
        if (held.isValid()) return qobject_cast<EnterpriseShellState*>(held.value<QPointer<QObject>>().data());
    }
    return nullptr;
}

}  // namespace EnterpriseShellScope

}  // namespace nuvra
