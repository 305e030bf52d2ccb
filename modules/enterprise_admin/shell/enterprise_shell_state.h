#pragma once

#include "platform/authorization/ui_access_resolver.h"
#include "platform/navigation/nuvra_navigation_history_controller.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <optional>

class QWidget;

namespace nuvra {

class IdentityAdapter;
class NotifierSignal;

// What the frame shows instead of (or around) its pages.
enum class EnterpriseShellContextStatus { loading, ready, noAccess, error };

// "EnterpriseShellContextStatus.ready" and so on.
QString enterpriseShellContextStatusText(EnterpriseShellContextStatus status);

// The observable navigation state of one administration frame: its history
// of pages (per organization), the sidebar flags and the open groups.
class EnterpriseShellState final : public QObject {
    Q_OBJECT
public:
    static const QString kHomePageId;  // "enterprise.dashboard"

    // `contextChanged` fires whenever the session publishes a context.
    EnterpriseShellState(IdentityAdapter& identity, const NotifierSignal& contextChanged, QObject* parent = nullptr);
    // Over the facade's identity and the identity runtime.
    explicit EnterpriseShellState(QObject* parent = nullptr);

    void navigateTo(const QString& pageId, const std::optional<QVariantMap>& arguments = std::nullopt, bool replace = false,
                    bool clearHistory = false);
    bool goBack();
    void goHome();
    bool canGoBack() const;

    QString activePageId() const;
    std::optional<QVariantMap> activeRouteArgs() const;
    QString activeOrganizationId() const;
    QString activeOrganizationName() const;
    UiAccessResolver accessResolver() const;
    const NuvraNavigationHistoryController& history() const { return history_; }
    IdentityAdapter& identity() const { return identity_; }

    bool isGroupExpanded(const QString& groupId) const { return expandedGroups_.contains(groupId); }
    void toggleGroup(const QString& groupId);
    void setSidebarHovered(bool hovered);
    void toggleSidebarPin(std::optional<bool> pinned = std::nullopt);
    bool sidebarPinned() const { return sidebarPinned_; }
    bool sidebarHovered() const { return sidebarHovered_; }

signals:
    void changed();

private:
    void onContextChanged();
    NuvraNavigationEntry entryFor(const QString& pageId, const std::optional<QVariantMap>& arguments) const;
    std::optional<QString> hierarchyFallback() const;

    IdentityAdapter& identity_;
    NuvraNavigationHistoryController history_;
    QSet<QString> expandedGroups_;
    bool sidebarPinned_ = true;
    bool sidebarHovered_ = false;
    QString lastOrganizationId_;
};

// Finds the state of the frame around a widget: the content area carries
// it, and the lookup walks up the parents.
namespace EnterpriseShellScope {
// Marks `contentArea` as the scope of `state`.
void attach(QWidget* contentArea, EnterpriseShellState* state);
EnterpriseShellState* of(const QWidget* widget);
}  // namespace EnterpriseShellScope

}  // namespace nuvra
