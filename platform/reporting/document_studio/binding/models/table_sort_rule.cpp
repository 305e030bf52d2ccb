/*
 * Validates, serialises and hashes a table's sort rule. A rule that exists has a non-blank field
 * key, because the constructor throws otherwise and the class has no setters.
 */
#include "platform/reporting/document_studio/binding/models/table_sort_rule.h"

#include "platform/reporting/document_studio/binding/models/contract_validation_exception.h"

#include <QHash>

namespace nuvra::reporting {

TableSortRule::TableSortRule(QString fieldKey, TableSortDirection direction)
    : fieldKey_(std::move(fieldKey)), direction_(direction) {
    // Tests the member, since the parameter has already been moved from. The key is stored
    // untrimmed.
    if (fieldKey_.trimmed().isEmpty()) {
        throw ContractValidationException(QStringLiteral("TableSortRule 'fieldKey' must be a non-empty string"));
    }
}

Json TableSortRule::toJson() const {
    Json json = Json::object();
    json["fieldKey"] = fieldKey_.toStdString();
    json["direction"] = wireText(direction_).toStdString();
    json["nullOrder"] = wireText(nullOrder()).toStdString();
    return json;
}

std::size_t qHash(const TableSortRule& rule, std::size_t seed) {
    // Covers the fields that the defaulted equality compares; the null order is constant, so equal
    // rules still hash alike.
    return qHashMulti(seed, rule.fieldKey(), static_cast<int>(rule.direction()), static_cast<int>(rule.nullOrder()));
}

}  // namespace nuvra::reporting
