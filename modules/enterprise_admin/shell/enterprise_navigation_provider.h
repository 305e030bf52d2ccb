#pragma once

#include "platform/authorization/ui_access_resolver.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

// One group or entry of the administration frame's navigation tree.
struct EnterpriseNavItem {
    QString pageId;
    QString labelKey;
    QString icon;
    std::optional<QString> screenCode;  // entries only
    std::vector<EnterpriseNavItem> children;
    std::function<bool()> visibilityCondition;

    bool isGroup() const { return !children.empty(); }
    bool isVisible() const { return !visibilityCondition || visibilityCondition(); }
};

// The fixed two-level tree: which pages the sidebar offers, and the screen
// code the access gate decides each page on.
class EnterpriseNavigationProvider {
public:
    static std::vector<EnterpriseNavItem> buildNavigationTree();
    // The code of the first tree item with this page id; a group never ends
    // the walk and hidden items still answer.
    static std::optional<QString> resolveScreenCode(const QString& pageId);
    // Visible, and without a screen code or with one the resolver lets through.
    static bool isItemAllowed(const EnterpriseNavItem& item, const UiAccessResolver& resolver);
    // The tree as drawn: allowed items only, and of those only the pages
    // `opensPage` accepts when given (no entry for a page not built yet); a
    // group only with such children.
    static std::vector<EnterpriseNavItem> allowedTree(const UiAccessResolver& resolver,
                                                      const std::function<bool(const QString& pageId)>& opensPage = {});
};

// One crumb of the top bar's trail, before it is drawn.
struct EnterpriseCrumb {
    enum class Action { none, open, back };
    QString label;
    QString icon;
    Action action = Action::none;
    QString targetPageId;  // for `open`
    bool current = false;

    bool operator==(const EnterpriseCrumb&) const = default;
};

// The trail for the active page; the first rule that fits decides.
std::vector<EnterpriseCrumb> resolveEnterpriseBreadcrumbs(const QString& activePageId,
                                                          const std::optional<QVariantMap>& activeArguments,
                                                          Qt::LayoutDirection direction);

}  // namespace nuvra
