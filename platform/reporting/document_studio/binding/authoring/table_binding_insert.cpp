/*
 * Builds the JSON a table binding is stored as from a TableBindingInsert. An insert gets a fresh
 * spec and display configuration, while an edit writes over a copy of the stored spec; both share
 * the column conversion, so they store columns alike.
 */
#include "platform/reporting/document_studio/binding/authoring/table_binding_insert.h"

namespace nuvra::reporting {

Json tableColumnsJson(const QList<RepeatingTableColumn>& columns) {
    Json list = Json::array();
    for (const RepeatingTableColumn& column : columns) list.push_back(column.toJson());
    return list;
}

// One mapping per column in the same order, each with the role "column"; an empty list gives an
// empty array and not null.
Json tableColumnMappings(const QList<RepeatingTableColumn>& columns) {
    Json list = Json::array();
    for (const RepeatingTableColumn& column : columns) {
        Json mapping = Json::object();
        mapping["sourceField"] = column.fieldKey().toStdString();
        mapping["targetRole"] = "column";
        list.push_back(std::move(mapping));
    }
    return list;
}

Json tableInsertSpec(const QString& objectId, const TableBindingInsert& request) {
    Json spec = Json::object();
    spec["specVersion"] = "1.0";
    spec["type"] = "repeatingTable";
    spec["bindingType"] = "TABLE";
    spec["objectId"] = objectId.toStdString();
    spec["sourceAlias"] = request.sourceAlias.toStdString();
    spec["columns"] = tableColumnsJson(request.columns);
    spec["presentation"] = request.presentation;
    // Left out when unset, so a missing key means no sorting; a single rule is still wrapped in an
    // array.
    if (request.sortRule) spec["sortRules"] = Json::array({request.sortRule->toJson()});
    if (request.limit) spec["limit"] = *request.limit;
    spec["emptyBehavior"] = wireText(request.emptyBehavior).toStdString();
    return spec;
}

Json tableInsertDisplayConfig(const QString& label) {
    Json display = Json::object();
    display["label"] = label.toStdString();
    display["presentation"] = "TABLE";
    return display;
}

Json tableEditSpec(const std::optional<Json>& storedSpec, const QString& objectId, const TableBindingInsert& request) {
    // Starting from the stored object keeps keys the wizard does not know. A missing or non-object
    // spec starts empty.
    Json spec = storedSpec && storedSpec->is_object() ? *storedSpec : Json::object();
    spec["specVersion"] = "1.0";
    spec["type"] = "repeatingTable";
    spec["bindingType"] = "TABLE";
    spec["objectId"] = objectId.toStdString();
    spec["sourceAlias"] = request.sourceAlias.toStdString();
    spec["label"] = request.label.toStdString();
    spec["columns"] = tableColumnsJson(request.columns);
    spec["emptyBehavior"] = wireText(request.emptyBehavior).toStdString();
    spec["presentation"] = request.presentation;
    if (request.sortRule) {
        spec["sortRules"] = Json::array({request.sortRule->toJson()});
    } else {
        // The copy may still carry the old rule, so leaving the key alone would keep a sorting the
        // user removed. Erasing an absent key does nothing; the limit works the same way.
        spec.erase("sortRules");
    }
    if (request.limit) {
        spec["limit"] = *request.limit;
    } else {
        spec.erase("limit");
    }
    return spec;
}

}  // namespace nuvra::reporting
