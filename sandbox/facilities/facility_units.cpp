/*
 * Loads a facility's units once, ordered by code, and answers tree questions from that snapshot
 * without going back to the store. The constructor fills the rows, an index by id and a count of
 * direct children; later lookups walk parent ids through that index. Units written afterwards do
 * not show, so a change needs a new object.
 */
#include "sandbox/facilities/facility_units.h"

#include "sandbox/facilities/facility_node_demo_data.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

namespace {

constexpr int kMaxUnits = 10000;

}  // namespace

QString documentText(const Json& document, const char* key) { return QString::fromStdString(document.value(key, std::string())); }

FacilityUnits::FacilityUnits(SandboxServer& server, const ResourceRow& facility) : facility_(facility) {
    ListQuery query;
    query.collection = QLatin1String(facilityNodesCollection);
    query.scope.facility = facility.id;
    query.order = ListQuery::Order{QStringLiteral("$.code"), false};
    query.limit = kMaxUnits;
    rows_ = server.resources().list(query).rows;
    // The index points into rows_, so the vector must be complete here and must not grow or be
    // reordered later.
    for (const ResourceRow& row : rows_) {
        byId_.insert(row.id, &row);
        if (!row.parent.isEmpty()) ++children_[row.parent];
    }
}

bool FacilityUnits::isBelow(const QString& id, const QString& ancestor) const {
    int steps = 0;
    // The first step compares the unit's own parent, so direct children count. The step limit ends
    // a parent loop, and an unknown id gives false.
    for (const ResourceRow* at = find(id); at && steps <= int(rows_.size()); at = find(at->parent), ++steps) {
        if (at->parent == ancestor) return true;
    }
    return false;
}

Json FacilityUnits::item(const ResourceRow& row) const {
    // Null when the parent is not among the loaded units; parent_name is then null although
    // parent_id still shows the stored id.
    const ResourceRow* parent = find(row.parent);
    Json out{{"id", row.id.toStdString()},
             {"facility_id", facility_.id.toStdString()},
             {"node_type", documentText(row.document, "node_type").toStdString()},
             {"code", documentText(row.document, "code").toStdString()},
             {"name", documentText(row.document, "name").toStdString()},
             {"facility_name", documentText(facility_.document, "name").toStdString()},
             {"facility_code", documentText(facility_.document, "code").toStdString()},
             {"parent_id", row.parent.isEmpty() ? Json(nullptr) : Json(row.parent.toStdString())},
             {"parent_name", parent ? Json(documentText(parent->document, "name").toStdString()) : Json(nullptr)},
             {"description", row.document.value("description", Json(nullptr))},
             {"depth", depth(row)},
             {"children_count", childCount(row.id)},
             {"metadata", row.document.value("metadata", Json::object())},
             {"is_active", row.document.value("is_active", true)},
             {"created_at", row.createdAt.toStdString()},
             {"updated_at", row.updatedAt.toStdString()}};
    return out;
}

int FacilityUnits::depth(const ResourceRow& row) const {
    int levels = 0;
    // A top unit gives 0 and its child 1. Within a parent loop the count stops at the number of
    // loaded rows.
    for (const ResourceRow* at = find(row.parent); at && levels < int(rows_.size()); at = find(at->parent)) ++levels;
    return levels;
}

}  // namespace nuvra::sandbox
