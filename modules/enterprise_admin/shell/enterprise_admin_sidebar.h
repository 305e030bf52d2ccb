#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;
class QVariantAnimation;
class QVBoxLayout;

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
class EnterpriseAdminSidebar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kExpandedWidth = 260;
    static constexpr int kCollapsedWidth = 68;

    EnterpriseAdminSidebar(EnterpriseShellState& state, EnterpriseAdminSidebarParams params, QWidget* parent = nullptr);
    void setParams(EnterpriseAdminSidebarParams params);

    bool isExpanded() const;
    int targetWidth() const { return isExpanded() ? kExpandedWidth : kCollapsedWidth; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void animateWidth();
    QWidget* header();
    QToolButton* brandingTile();
    QWidget* leaf(const struct EnterpriseNavItem& item, int level, const QString& groupLabel);

    EnterpriseShellState& state_;
    EnterpriseAdminSidebarParams params_;
    QWidget* body_ = nullptr;
    QVBoxLayout* layout_;
    QVariantAnimation* widthAnimation_;
};

}  // namespace nuvra
