#pragma once

#include "platform/common/json.h"
#include "platform/reporting/document_studio/binding/models/table_binding_enums.h"

#include <QString>

#include <cstddef>

namespace nuvra::reporting {

// The one sort rule a dynamic table may carry; nulls always sort last.
class TableSortRule {
public:
    // ContractValidationException for a blank field key.
    TableSortRule(QString fieldKey, TableSortDirection direction);

    const QString& fieldKey() const { return fieldKey_; }
    TableSortDirection direction() const { return direction_; }
    TableNullOrder nullOrder() const { return TableNullOrder::last; }

    // "fieldKey", "direction", "nullOrder".
    Json toJson() const;

    bool operator==(const TableSortRule& other) const = default;

private:
    QString fieldKey_;
    TableSortDirection direction_;
};

std::size_t qHash(const TableSortRule& rule, std::size_t seed = 0);

}  // namespace nuvra::reporting
