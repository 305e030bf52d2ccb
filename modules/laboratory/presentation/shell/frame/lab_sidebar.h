#pragma once

#include "platform/workspace_frame/workspace_rail.h"

#include <QString>

#include <functional>

namespace nuvra::lab {

class LabShellState;
struct LabNavItem;

struct LabSidebarParams {
    // Run after an item or the home entry was activated.
    std::function<void()> onItemActivated;
    bool inDrawer = false;
    std::function<void()> onBackToLauncher;
    // Read at each rebuild, so the entry follows the language.
    std::function<QString()> homeLabel;
};

// Whether a sidebar item is the active page; My Work also covers its task pages.
bool labNavItemIsActive(const LabNavItem& item, const QString& activePageId);
// Items opened inside the shell rather than through the platform router.
bool labNavItemOpensInShell(const LabNavItem& item);

// The laboratory's side navigation: facility identity and pin control, the
// way home and the catalog groups the user may open. Expanded when pinned,
// hovered or in the drawer; a 68-wide icon rail otherwise.
class LabSidebar final : public WorkspaceRail {
    Q_OBJECT
public:
    static constexpr int kExpandedWidth = 260;
    static constexpr int kCollapsedWidth = 68;

    LabSidebar(LabShellState& state, LabSidebarParams params, QWidget* parent = nullptr);

    bool isExpanded() const override;

private:
    void rebuild() override;
    void hoverChanged(bool over) override;
    QWidget* header();
    QWidget* footer();
    QWidget* itemRow(const LabNavItem& item);
    void activate(const LabNavItem& item);

    LabShellState& state_;
    LabSidebarParams params_;
};

}  // namespace nuvra::lab
