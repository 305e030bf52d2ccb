#pragma once

#include "platform/metadata/metadata_schema/metadata_schema.h"
#include "platform/metadata/models/dynamic_attribute_definition_dto.h"
#include "platform/metadata/repositories/api_dynamic_attributes_platform_repository.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>
#include <optional>

namespace nuvra::metadata {

// The metadata screens' calls. Below "GLOBAL" a workspace is named by its
// scope id too (the tenant, organization or facility it belongs to), sent
// as scope_id; without one scope_id goes as null and the read leaves it out.
class DynamicAttributesPlatformService {
public:
    static inline const QString kGeneralSection = QStringLiteral("General Attributes");

    explicit DynamicAttributesPlatformService(std::shared_ptr<ApiDynamicAttributesPlatformRepository> repository)
        : repository_(std::move(repository)) {}

    QCoro::Task<QList<DynamicAttributeDefinitionDTO>> getWorkspaceDefinitions(QString scopeType, QString targetEntityType,
                                                                              std::optional<QString> scopeId = std::nullopt);
    // Never empty: the built-in targets when the back end gives none.
    QCoro::Task<QList<DynamicAttributeEntityTargetDTO>> fetchAvailableEntities();
    QCoro::Task<> publishWorkspace(QString scopeType, QString targetEntityType, std::optional<QString> scopeId = std::nullopt);
    // `fields`: draft field entries and deletion entries, chosen by the caller.
    QCoro::Task<> saveWorkspaceDraft(Json fields, QString scopeType, QString targetEntityType,
                                     std::optional<QString> scopeId = std::nullopt);

    // {target_entity_type, scope_type, scope_id} in this order.
    static Json workspaceBody(const QString& scopeType, const QString& targetEntityType, const std::optional<QString>& scopeId);

    // Sections by category in order of first appearance ("General Attributes"
    // for an empty one); never empty: no definitions give one empty section.
    static MetadataEntitySchema buildSchemaFromDefinitions(const QList<DynamicAttributeDefinitionDTO>& definitions);

private:
    std::shared_ptr<ApiDynamicAttributesPlatformRepository> repository_;
};

}  // namespace nuvra::metadata
