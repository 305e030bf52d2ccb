/*
 * Relays workspace reads, publishing and draft saving to the shared repository, and turns a flat
 * list of attribute definitions into a schema divided into sections. Each asynchronous call
 * prepares its arguments, starts one repository call and awaits it, keeping nothing between calls.
 * Publishing and draft saving share one body builder, so both name a workspace in the same way.
 * Building the schema is a pure step that needs no repository and takes each field's type and
 * options from two local helpers.
 */
#include "platform/metadata/services/dynamic_attributes_platform_service.h"

#include <algorithm>
#include <iterator>

namespace nuvra::metadata {

namespace {

// The match is exact and case-sensitive. Whatever is not listed becomes text, so "MULTI_SELECT"
// and a lower-case "number" both do. DATE and DATETIME share one type, so the schema no longer
// tells them apart.
MetadataFieldType fieldTypeOf(const QString& dataType) {
    if (dataType == QLatin1String("NUMBER")) return MetadataFieldType::number;
    if (dataType == QLatin1String("BOOLEAN")) return MetadataFieldType::boolean;
    if (dataType == QLatin1String("DATE") || dataType == QLatin1String("DATETIME")) return MetadataFieldType::date;
    if (dataType == QLatin1String("SELECT")) return MetadataFieldType::select;
    return MetadataFieldType::text;
}

// The texts under "options"; an entry of another kind is skipped.
QStringList optionsOf(const Json& configuration) {
    QStringList options;
    // A missing "options" or one that is not an array gives an empty list, not an error.
    const Json* list = findMember(configuration, "options");
    if (list == nullptr || !list->is_array()) return options;
    for (const Json& entry : *list) {
        if (entry.is_string()) options << toQString(entry.get<std::string>());
    }
    return options;
}

}  // namespace

QCoro::Task<QList<DynamicAttributeDefinitionDTO>> DynamicAttributesPlatformService::getWorkspaceDefinitions(
    QString scopeType, QString targetEntityType, std::optional<QString> scopeId) {
    // The parameters are taken by value, so the coroutine owns them and may move them on; nothing
    // reads them afterwards.
    auto fetching = repository_->fetchWorkspaceDefinitions(std::move(scopeType), std::move(targetEntityType), std::move(scopeId));
    co_return co_await std::move(fetching);
}

QCoro::Task<QList<DynamicAttributeEntityTargetDTO>> DynamicAttributesPlatformService::fetchAvailableEntities() {
    auto fetching = repository_->fetchAvailableEntities();
    co_return co_await std::move(fetching);
}

Json DynamicAttributesPlatformService::workspaceBody(const QString& scopeType, const QString& targetEntityType,
                                                     const std::optional<QString>& scopeId) {
    return Json{{"target_entity_type", toStdString(targetEntityType)},
                {"scope_type", toStdString(scopeType)},
                {"scope_id", scopeId ? Json(toStdString(*scopeId)) : Json(nullptr)}};
}

QCoro::Task<> DynamicAttributesPlatformService::publishWorkspace(QString scopeType, QString targetEntityType,
                                                                 std::optional<QString> scopeId) {
    auto publishing = repository_->publishWorkspace(workspaceBody(scopeType, targetEntityType, scopeId));
    co_await std::move(publishing);
}

QCoro::Task<> DynamicAttributesPlatformService::saveWorkspaceDraft(Json fields, QString scopeType, QString targetEntityType,
                                                                   std::optional<QString> scopeId) {
    Json body = workspaceBody(scopeType, targetEntityType, scopeId);
    // Anything other than an array is replaced by an empty one, so the body carries "fields" as an
    // array in either case.
    body["fields"] = fields.is_array() ? std::move(fields) : Json::array();
    auto saving = repository_->saveWorkspaceDraft(std::move(body));
    co_await std::move(saving);
}

MetadataEntitySchema DynamicAttributesPlatformService::buildSchemaFromDefinitions(
    const QList<DynamicAttributeDefinitionDTO>& definitions) {
    MetadataEntitySchema schema;
    for (const DynamicAttributeDefinitionDTO& definition : definitions) {
        const QString title = definition.category.isEmpty() ? kGeneralSection : definition.category;
        // A linear search by title keeps the sections in order of first appearance. An empty
        // category and one spelled "General Attributes" end up in the same section.
        auto section = std::find_if(schema.sections.begin(), schema.sections.end(),
                                    [&](const MetadataSectionConfig& s) { return s.title == title; });
        if (section == schema.sections.end()) {
            schema.sections.append(MetadataSectionConfig{title, {}});
            // Appending can move the list's storage and invalidate the iterator, so it is taken
            // again from the new last section.
            section = std::prev(schema.sections.end());
        }
        section->fields.append(MetadataFieldConfig{definition.attributeCode, definition.displayName,
                                                   fieldTypeOf(definition.dataType), optionsOf(definition.configurationJson)});
    }
    if (schema.sections.isEmpty()) schema.sections.append(MetadataSectionConfig{kGeneralSection, {}});
    return schema;
}

}  // namespace nuvra::metadata
