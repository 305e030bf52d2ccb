#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace nuvra::lab {

// The page a "/laboratory" route opens in a laboratory shell.
struct LabRouteTarget {
    QString pageId;
    std::optional<QVariantMap> args;
    std::optional<QString> entityId;

    bool operator==(const LabRouteTarget&) const = default;
};

// The catalog item of the route's path (My Work when none knows it), the
// first path segment below the item's route as entity id, and the "tab"
// query parameter as the only argument. A route that does not parse is a
// plain path.
LabRouteTarget labRouteTargetOf(const QString& route);

}  // namespace nuvra::lab
