#pragma once

#include "modules/laboratory/presentation/shell/navigation/lab_navigation_provider.h"
#include "platform/common/async.h"
#include "platform/navigation/nuvra_navigation_history_controller.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;

namespace nuvra::lab {

// What a shell opens with; empty ids fall back to the runtime context.
struct LabShellStateOptions {
    QString tenantId;
    QString facilityId;
    QString organizationId;
    std::optional<QString> facilityName;
    std::optional<QString> organizationName;
    std::optional<QString> facilityLogoUrl;
    std::optional<QString> facilityLogoBase64;
    std::optional<QString> userAvatarUrl;
    std::optional<QString> userAvatarBase64;
    // None: the runtime context's permissions.
    std::optional<QStringList> capabilities;
    std::optional<QString> initialPageId;
    std::optional<QVariantMap> initialArgs;
    std::optional<QString> initialEntityId;
};

// The observable state of one open laboratory shell: who and where, the
// chrome's branding, the capability tests, the sidebar flags and the page
// history. `changed` follows every history change, a hover change and
// every pin toggle.
class LabShellState final : public QObject {
    Q_OBJECT

public:
    static constexpr char kDefaultPageId[] = "lab.my_tasks";

    explicit LabShellState(LabShellStateOptions options = {}, QObject* parent = nullptr);

    const QString& tenantId() const { return tenantId_; }
    const QString& facilityId() const { return facilityId_; }
    const QString& organizationId() const { return organizationId_; }
    const QString& userId() const { return userId_; }
    const std::optional<QString>& facilityName() const { return options_.facilityName; }
    const std::optional<QString>& organizationName() const { return options_.organizationName; }
    const std::optional<QString>& facilityLogoUrl() const { return options_.facilityLogoUrl; }
    const std::optional<QString>& facilityLogoBase64() const { return options_.facilityLogoBase64; }
    const std::optional<QString>& userAvatarUrl() const { return options_.userAvatarUrl; }
    const std::optional<QString>& userAvatarBase64() const { return options_.userAvatarBase64; }
    const QStringList& effectiveCapabilities() const { return capabilities_; }
    const NuvraNavigationHistoryController& history() const { return history_; }
    bool isSidebarPinned() const { return sidebarPinned_; }
    bool isSidebarHovered() const { return sidebarHovered_; }

    // Asked before a page with unsaved work is left; the move happens only on true.
    using LeaveCheck = std::function<QCoro::Task<bool>()>;
    void setLeaveCheck(LeaveCheck check) { leaveCheck_ = std::move(check); }
    bool isAskingToLeave() const { return askingToLeave_; }

    // Asked first when going back while `page` shows: false keeps the page,
    // which then handled the key itself (closed one of its own views).
    using BackHook = std::function<bool()>;
    void setBackHook(QWidget* page, BackHook hook);

    void navigateTo(const QString& pageId, std::optional<QVariantMap> args = std::nullopt,
                    std::optional<QString> entityId = std::nullopt, bool replace = false);
    // The back stack first, then the page's parent in the hierarchy.
    bool goBack();
    // Runs a move away from the active page at once, or after the leave check
    // agrees while unsaved work is open. True when it ran at once.
    bool leaveThen(const std::function<void()>& move);
    bool canGoBack() const;
    QString activePageId() const;
    std::optional<QString> activeEntityId() const;

    // Read from the runtime context on every call.
    bool isAdmin() const;
    bool hasCapability(const QString& code) const;
    bool hasAnyCapability(const QStringList& codes) const;
    bool canOpenItem(const LabNavItem& item) const;

    void setSidebarHovered(bool hovered);
    // None: the opposite of the current flag. Pinning clears the hover.
    void toggleSidebarPin(std::optional<bool> pinned = std::nullopt);

signals:
    void changed();

private:
    QCoro::Task<> askThenLeave(std::function<void()> move);
    NuvraNavigationEntry entryFor(const QString& pageId, std::optional<QVariantMap> args, std::optional<QString> entityId) const;
    std::optional<QString> rootlessParent() const;

    LabShellStateOptions options_;
    QString tenantId_;
    QString facilityId_;
    QString organizationId_;
    QString userId_;
    QStringList capabilities_;
    NuvraNavigationHistoryController history_;
    bool sidebarPinned_ = true;
    bool sidebarHovered_ = false;
    LeaveCheck leaveCheck_;
    QPointer<QWidget> backHookPage_;
    BackHook backHook_;
    bool askingToLeave_ = false;
    bool leaving_ = false;
    TaskScope tasks_;
};

// How the views inside a shell find its state: the frame attaches the state
// to its widget, and `of` walks up the parents to the nearest one.
class LabShellScope {
public:
    static void attach(QWidget* shell, LabShellState* state);
    static LabShellState* of(const QWidget* widget);
};

// The capability test of laboratory screens, inside or outside a shell.
bool labHasCapability(const QWidget* widget, const QString& code);

}  // namespace nuvra::lab
