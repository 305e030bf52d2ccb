/*
 * Builds changed copies of a field list. Each edit checks its position where it takes one, copies
 * the list, changes the copy and passes it through renumbered(), which sets the display orders to
 * 1 to n. A position out of range returns the list as given, with its stored orders not
 * renumbered.
 */
#include "platform/dynamic_builder/fields_panel/field_list_edits.h"

namespace nuvra::dynamic_builder::field_list {
namespace {

bool inRange(const Fields& fields, qsizetype position) { return position >= 0 && position < fields.size(); }

}  // namespace

// The number comes from the count alone: for 3 fields the new one is "field_4" with display order
// 4.
DynamicFieldDefinitionDTO newField(qsizetype count) {
    const QString number = QString::number(count + 1);
    DynamicFieldDefinitionDTO field;
    field.fieldCode = QStringLiteral("field_") + number;
    field.dataType = QStringLiteral("TEXT");
    field.nameAr = QStringLiteral("حقل جديد ") + number;
    field.nameEn = QStringLiteral("New Field ") + number;
    field.category = QStringLiteral("GENERAL");
    field.displayOrder = count + 1;
    return field;
}

// Taking the list by value lets callers move in the copy they have just edited.
Fields renumbered(Fields fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) fields[i].displayOrder = i + 1;
    return fields;
}

Fields appended(const Fields& fields, const DynamicFieldDefinitionDTO& field) {
    Fields copy = fields;
    copy.append(field);
    return renumbered(std::move(copy));
}

Fields replaced(const Fields& fields, qsizetype position, const DynamicFieldDefinitionDTO& field) {
    if (!inRange(fields, position)) return fields;
    Fields copy = fields;
    // The new field's own display order does not matter, as renumbering overwrites it.
    copy[position] = field;
    return renumbered(std::move(copy));
}

Fields duplicated(const Fields& fields, qsizetype position) {
    if (!inRange(fields, position)) return fields;
    // Only the code and the Arabic and English names are marked; everything else is carried over
    // as it is.
    DynamicFieldDefinitionDTO copyOfField = fields[position];
    copyOfField.fieldCode += QStringLiteral("_copy");
    copyOfField.nameAr += QStringLiteral(" (نسخة)");
    copyOfField.nameEn += QStringLiteral(" (Copy)");
    Fields copy = fields;
    copy.insert(position + 1, copyOfField);
    return renumbered(std::move(copy));
}

Fields removed(const Fields& fields, qsizetype position) {
    if (!inRange(fields, position)) return fields;
    Fields copy = fields;
    copy.removeAt(position);
    return renumbered(std::move(copy));
}

Fields requiredToggled(const Fields& fields, qsizetype position) {
    if (!inRange(fields, position)) return fields;
    Fields copy = fields;
    copy[position].isRequired = !copy[position].isRequired;
    return renumbered(std::move(copy));
}

Fields moved(const Fields& fields, qsizetype from, qsizetype to) {
    // `to` must be below the full size: once the field is taken out, n - 1 is the end of the
    // shorter list and the last valid insert position.
    if (!inRange(fields, from) || to < 0 || to >= fields.size()) return fields;
    Fields copy = fields;
    // With A, B, C, moving 0 to 2 leaves B, C, and inserting at 2 gives B, C, A.
    const DynamicFieldDefinitionDTO field = copy.takeAt(from);
    copy.insert(to, field);
    return renumbered(std::move(copy));
}

}  // namespace nuvra::dynamic_builder::field_list
