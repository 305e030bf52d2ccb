#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

// One navigable laboratory page; texts below its route belong to it.
struct LabNavItem {
    QString id;
    QString labelKey;
    // A Material icon name.
    QString icon;
    QString route;
    // Holding one of them suffices; empty: no capability needed.
    QStringList requiredCapabilities;
    std::optional<QString> uiAccessKey;
    QString groupId;

    bool operator==(const LabNavItem&) const = default;
};

struct LabNavGroup {
    QString id;
    QString labelKey;
    std::vector<LabNavItem> items;
};

// The fixed catalog of the laboratory's pages, and the way from a page id,
// route or alias back to its entry. Holds no state.
class LabNavigationProvider {
public:
    static const std::vector<LabNavGroup>& groups();
    // The grouped items, group by group; a fresh list each time.
    static std::vector<LabNavItem> getAllItems();
    // By page id or exact route, then by route prefix, then by alias.
    static std::optional<LabNavItem> findItem(const QString& query);
};

}  // namespace nuvra::lab
