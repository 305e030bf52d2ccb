#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QHash>
#include <QString>

#include <vector>

namespace nuvra::sandbox {

// The route of a facility's unit registry.
inline const QString kFacilityNodeRegistry = QStringLiteral("/api/v1/facilities/nodes/registry/");

// A text member of a stored document, empty when absent.
QString documentText(const Json& document, const char* key);

// Every unit of one facility, for depths, child counts and parent names.
class FacilityUnits {
public:
    FacilityUnits(SandboxServer& server, const ResourceRow& facility);

    const std::vector<ResourceRow>& rows() const { return rows_; }
    const ResourceRow* find(const QString& id) const { return byId_.value(id, nullptr); }
    int childCount(const QString& id) const { return children_.value(id, 0); }
    // Whether `id` lies under `ancestor` (a chain that loops stops).
    bool isBelow(const QString& id, const QString& ancestor) const;

    // Ids and texts as strings, counts as numbers, is_active a boolean.
    Json item(const ResourceRow& row) const;
    // Levels above the unit; a chain that loops or leaves the facility stops.
    int depth(const ResourceRow& row) const;

private:
    ResourceRow facility_;
    std::vector<ResourceRow> rows_;
    QHash<QString, const ResourceRow*> byId_;
    QHash<QString, int> children_;
};

}  // namespace nuvra::sandbox
