#pragma once

#include "platform/common/json.h"
#include "platform/reporting/document_studio/binding/models/repeating_table_column.h"
#include "platform/reporting/document_studio/binding/models/table_binding_enums.h"
#include "platform/reporting/document_studio/binding/models/table_sort_rule.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::reporting {

// A dynamic table to insert.
struct TableBindingInsert {
    QList<RepeatingTableColumn> columns;
    TableEmptyBehavior emptyBehavior = TableEmptyBehavior::showHeaders;
    QString label;
    std::optional<int> limit;
    Json presentation = Json::object();
    QString savedQueryRef;
    std::optional<TableSortRule> sortRule;
    QString sourceAlias;
};

// The columns' JSON, in order.
Json tableColumnsJson(const QList<RepeatingTableColumn>& columns);
// One {"sourceField", "targetRole": "column"} per column, in order.
Json tableColumnMappings(const QList<RepeatingTableColumn>& columns);
// "specVersion", "type", "bindingType", "objectId", "sourceAlias", "columns",
// "presentation", "sortRules" and "limit" when set, "emptyBehavior".
Json tableInsertSpec(const QString& objectId, const TableBindingInsert& request);
// {"label", "presentation": "TABLE"}.
Json tableInsertDisplayConfig(const QString& label);
// The stored spec (an empty map when none) with the table's keys set in
// place or appended, "label" among them; "sortRules" and "limit" removed
// when the request has none. The request's query reference is not used.
Json tableEditSpec(const std::optional<Json>& storedSpec, const QString& objectId, const TableBindingInsert& request);

}  // namespace nuvra::reporting
