#pragma once

#include "platform/dynamic_builder/models/dynamic_field_definition_dto.h"

#include <QString>
#include <QStringList>

namespace nuvra::dynamic_builder {

// What the field editor holds while it is open, and how it becomes a field.
struct FieldEditorDraft {
    QString code, nameAr, nameEn, nameKu, nameTr, groupName, unit, formula;
    QString minimum, maximum, pattern;
    QString selectedType;  // upper case
    bool isRequired = false;
    bool isVisible = true;
    QStringList staticOptions;

    static FieldEditorDraft from(const DynamicFieldDefinitionDTO& field);

    // Appends the trimmed text unless it is blank or already an option;
    // true when it was added.
    bool addOption(const QString& text);
    void removeOption(qsizetype position);

    // `original` with the draft's values. An empty minimum, maximum, pattern
    // or formula removes that entry; data source parameters are dropped.
    DynamicFieldDefinitionDTO toField(const DynamicFieldDefinitionDTO& original) const;
};

// A limit as stored: a whole number when written as one, else a decimal,
// else the text itself.
Json limitValue(const QString& text);

}  // namespace nuvra::dynamic_builder
