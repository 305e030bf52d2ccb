#pragma once

#include "platform/dynamic_builder/models/dynamic_field_definition_dto.h"

#include <QList>

// The changes the fields tab makes to a definition's field list. Each returns
// a new list, never touching the one given, with display_order renumbered
// from the position (1 to n) so that no two fields share an order.
namespace nuvra::dynamic_builder::field_list {

using Fields = QList<DynamicFieldDefinitionDTO>;

// The field the add button offers for a list of `count` fields.
DynamicFieldDefinitionDTO newField(qsizetype count);

Fields renumbered(Fields fields);
Fields appended(const Fields& fields, const DynamicFieldDefinitionDTO& field);
Fields replaced(const Fields& fields, qsizetype position, const DynamicFieldDefinitionDTO& field);
// The copy ("_copy", " (نسخة)", " (Copy)") goes right below the original.
Fields duplicated(const Fields& fields, qsizetype position);
Fields removed(const Fields& fields, qsizetype position);
Fields requiredToggled(const Fields& fields, qsizetype position);
// Moves the field at `from` so that it lands at `to`, counted in the list
// without it. Unchanged for a position out of range.
Fields moved(const Fields& fields, qsizetype from, qsizetype to);

}  // namespace nuvra::dynamic_builder::field_list
