#pragma once

#include "platform/common/json.h"
#include "platform/metadata/builder/dynamic_field_type.h"
#include "platform/metadata/models/dynamic_attribute_definition_dto.h"

#include <QString>

#include <optional>

namespace nuvra::metadata {

// One editable attribute field of the metadata editors. Each field owns its
// three maps (JSON objects); optional members are given by name.
struct BuilderField {
    QString id;  // the definition's uuid, or the editor's own; never sent
    QString attributeCode;
    QString displayNameAr;
    QString displayNameEn;
    DynamicFieldType type = DynamicFieldType::text;
    QString scopeType;  // kept, never sent
    QString category = QStringLiteral("GENERAL");
    bool required = false;
    bool inherited = false;  // of another scope: shown, never sent or deleted
    bool dirty = false;
    std::optional<QString> defaultValue;
    Json configuration = Json::object();  // a select's choices under "options"
    Json validation = Json::object();     // "min", "max"
    Json layout = Json::object();         // "span"

    // A field of the definition, with copies of its three objects.
    static BuilderField fromDto(const DynamicAttributeDefinitionDTO& definition, bool inherited);
};

// The object that carries one field in a workspace draft, keys in wire order.
Json draftFieldEntry(const BuilderField& field);
// {"attribute_code": code, "deleted": true}: removes that attribute from the draft.
Json deletionEntry(const QString& attributeCode);

}  // namespace nuvra::metadata
