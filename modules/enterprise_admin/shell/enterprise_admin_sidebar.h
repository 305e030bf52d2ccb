#pragma once

#include "platform/workspace_frame/workspace_rail.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QToolButton;

namespace nuvra {

class EnterpriseShellState;

struct EnterpriseAdminSidebarParams {
    QString organizationId;
    QString organizationName;
    std::optional<QString> logoUrl;
    std::optional<QString> faviconUrl;
    std::function<void()> onHeaderTap;
    std::function<void()> onHome;
    // Read at each rebuild, so the entry follows the language.
    std::function<QString()> homeLabel;
    std::function<void()> afterNavigate;
    // Whether a page is built; entries of the others are not drawn. None: all are.
    std::function<bool(const QString& pageId)> opensPage;
    bool inDrawer = false;
};

// The frame's side navigation: header with branding and pin control, the
// home entry and the groups the session may see; a 68-wide icon rail when
// neither pinned nor hovered. Redrawn from the shell state.
class EnterpriseAdminSidebar final : public WorkspaceRail {
    Q_OBJECT
public:
    static constexpr int kExpandedWidth = 260;
    static constexpr int kCollapsedWidth = 68;

    EnterpriseAdminSidebar(EnterpriseShellState& state, EnterpriseAdminSidebarParams params, QWidget* parent = nullptr);
    void setParams(EnterpriseAdminSidebarParams params);

    bool isExpanded() const override;

private:
    void rebuild() override;
    void hoverChanged(bool over) override;
    QWidget* header();
    QToolButton* brandingTile();
    QWidget* leaf(const struct EnterpriseNavItem& item, int level, const QString& groupLabel);

    EnterpriseShellState& state_;
    EnterpriseAdminSidebarParams params_;
};

}  // namespace nuvra
