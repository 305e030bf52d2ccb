#pragma once

#include <QString>

namespace nuvra::reporting {

// What a table column does with a null value; preserve is the only one used.
enum class ScalarNullBehavior { preserve };
// Where a field group writes each field's name, in the order the dialog offers them.
enum class FieldGroupLabelPosition { right, left, above, below };
// Whether the single field dialog binds a plain field or a KPI card.
enum class DocumentStudioScalarBindingMode { scalar, kpi };

// "PRESERVE".
QString wireText(ScalarNullBehavior behavior);
// The member's name, written as a field group's "labelPosition".
QString wireText(FieldGroupLabelPosition position);
// Right for the right-to-left languages "ar" and "ku", left otherwise.
FieldGroupLabelPosition defaultLabelPositionFor(const QString& languageCode);

QString enumText(ScalarNullBehavior behavior);
QString enumText(FieldGroupLabelPosition position);
QString enumText(DocumentStudioScalarBindingMode mode);

}  // namespace nuvra::reporting
