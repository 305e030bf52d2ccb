#pragma once

#include "platform/metadata/models/dynamic_attribute_definition_dto.h"
#include "platform/metadata/models/dynamic_attribute_entity_target_dto.h"
#include "platform/network/platform_api_client.h"
#include "platform/network/query_parameters.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace nuvra::metadata {

// The dynamic-attributes calls under "/api/v1/dynamic_attributes/definitions/".
class ApiDynamicAttributesPlatformRepository {
public:
    static inline const QString kDefinitionsPath = QStringLiteral("/api/v1/dynamic_attributes/definitions/");
    static inline const QString kEntitiesPath = QStringLiteral("/api/v1/dynamic_attributes/definitions/entities/");
    static inline const QString kDraftPath = QStringLiteral("/api/v1/dynamic_attributes/definitions/workspace/draft/");
    static inline const QString kPublishPath = QStringLiteral("/api/v1/dynamic_attributes/definitions/workspace/publish/");

    explicit ApiDynamicAttributesPlatformRepository(PlatformApiClient client) : client_(std::move(client)) {}

    // target_entity_type first, then every extra entry in its order.
    QCoro::Task<QList<DynamicAttributeDefinitionDTO>> fetchDefinitions(QString targetEntityType, QueryParameters extra = {});
    // target_entity_type, workspace=true, scope_type, and scope_id when given.
    QCoro::Task<QList<DynamicAttributeDefinitionDTO>> fetchWorkspaceDefinitions(QString scopeType, QString targetEntityType,
                                                                                std::optional<QString> scopeId = std::nullopt);
    // Never fails: any failure, and an empty answer, give the built-in targets.
    QCoro::Task<QList<DynamicAttributeEntityTargetDTO>> fetchAvailableEntities();
    QCoro::Task<> publishWorkspace(Json body);
    QCoro::Task<> saveWorkspaceDraft(Json body);

    // A list, or an object's "results" list; anything else gives none. An
    // element that is not an object throws.
    static QList<DynamicAttributeDefinitionDTO> readDefinitions(const Json& data);
    // Each element of a list; anything else gives none.
    static QList<DynamicAttributeEntityTargetDTO> readEntityTargets(const Json& data);

private:
    QCoro::Task<> post(QString path, Json body);

    PlatformApiClient client_;
};

}  // namespace nuvra::metadata
