#pragma once

#include "modules/enterprise_admin/management/models/enterprise_records.h"
#include "modules/enterprise_admin/shell/enterprise_shell_state.h"
#include "platform/common/async.h"
#include "platform/common/json.h"
#include "platform/workspace_frame/workspace_page_slot.h"

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class QStackedLayout;

namespace nuvra {

class Clock;
class EnterpriseAdminSidebar;
class EnterpriseAdminTopBar;
class WorkspaceFrame;

struct EnterpriseAdminShellParams {
    std::optional<QString> organizationId;
    QVariantMap sessionInfo;
    std::chrono::milliseconds contextTimeout{20000};
    // Defaults: the system clock and the routing service's context request.
    Clock* clock = nullptr;
    std::function<QCoro::Task<Json>(std::optional<QString> organizationId)> fetchContext;
    // The host's logout, which also resets the appearance; none: the frame ends the session itself.
    std::function<void()> onLogout;
};

// The enterprise administration workspace: makes sure the session context
// is there, then shows the sidebar, the top bar and the active page behind
// the access gate.
class EnterpriseAdminShell final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNarrowBelow = 900;

    // Shows a full page over the window; completes when it closes. The
    // application installs it (none: full pages are not opened).
    using FullPagePusher = std::function<QCoro::Task<>(QWidget* origin, QWidget* page)>;
    static void setFullPagePusher(FullPagePusher pusher);
    static const FullPagePusher& fullPagePusher();
    // Once the application has registered every page: the sidebar offers
    // only entries whose page is built (off: every allowed entry).
    static void setOffersOnlyBuiltPages(bool only);

    explicit EnterpriseAdminShell(EnterpriseAdminShellParams params = {}, QWidget* parent = nullptr);
    ~EnterpriseAdminShell() override;

    EnterpriseShellState& state() const { return *state_; }
    EnterpriseShellContextStatus status() const;
    bool isNarrow() const { return width() < kNarrowBelow; }
    bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();
    QWidget* currentPage() const { return page_.page(); }
    const QString& contextError() const { return contextError_; }

    // In-frame navigation: a map as it is, anything else wrapped.
    void handleNavigation(const QString& pageId, const std::optional<QVariant>& arguments);
    // Single flight; completes when the request is over.
    QCoro::Task<> ensureContextAvailable(bool force = false);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void buildReady();
    void placeContent();
    void onIdentityContextChanged();
    void startSwitch(const QString& organizationId);
    QCoro::Task<> requestContext();
    QCoro::Task<> loadBranding();
    void backToLauncher();
    void logout();
    void installHandlers();
    void releaseHandlers();
    void cancelGuard();

    EnterpriseAdminShellParams params_;
    Clock& clock_;
    EnterpriseShellState* state_;
    SharedTask<void> contextRequest_;
    std::optional<std::uint64_t> guard_;
    QString contextError_;
    std::optional<EnterpriseBrandingDTO> branding_;
    QString brandingOrganizationId_;  // whose branding branding_ is
    bool started_ = false;

    QStackedLayout* stack_;
    QWidget* statusView_ = nullptr;
    WorkspaceFrame* readyView_ = nullptr;
    WorkspacePageSlot page_;
    EnterpriseAdminSidebar* sidebar_ = nullptr;
    EnterpriseAdminTopBar* topBar_ = nullptr;
    bool laidOutNarrow_ = false;
};

}  // namespace nuvra
