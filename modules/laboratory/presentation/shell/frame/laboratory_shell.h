#pragma once

#include "platform/common/json.h"
#include "platform/workspace_frame/workspace_page_slot.h"

#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <optional>

namespace nuvra {
class WorkspaceFrame;
}

namespace nuvra::lab {

class LabShellState;
class LabSidebar;
class LabTopBar;

struct LaboratoryShellParams {
    std::optional<QString> initialPageId;
    std::optional<QVariantMap> initialArgs;
    std::optional<QString> initialEntityId;
    // Empty or none: derived from the session map, then the runtime context.
    std::optional<QString> tenantId;
    std::optional<QString> facilityId;
    // None: back to the home launcher.
    std::function<void()> onReturnHome;
    // The platform context map the application scaffold holds.
    std::optional<Json> platformSession;
    std::function<void()> onLogout;
};

// The laboratory workspace: the sidebar, the top bar and one laboratory
// page behind the access gate. Below 900 wide the sidebar moves into a
// drawer sliding in from the start side; in immersive mode the page fills
// the screen.
class LaboratoryShell final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCompactBelow = 900;

    explicit LaboratoryShell(LaboratoryShellParams params = {}, QWidget* parent = nullptr);
    ~LaboratoryShell() override;

    LabShellState& state() const { return *state_; }
    bool isCompact() const { return width() < kCompactBelow; }
    bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();
    QWidget* currentPage() const { return page_.page(); }
    LabSidebar* sidebar() const { return sidebar_; }
    LabTopBar* topBar() const { return topBar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFrame();
    void placeContent();
    void backToLauncher();

    LaboratoryShellParams params_;
    LabShellState* state_;
    WorkspaceFrame* frame_ = nullptr;
    WorkspacePageSlot page_;
    LabSidebar* sidebar_ = nullptr;
    LabTopBar* topBar_ = nullptr;
    bool laidOutCompact_ = false;
    bool laidOutImmersive_ = false;
};

}  // namespace nuvra::lab
