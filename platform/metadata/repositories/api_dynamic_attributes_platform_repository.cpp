/*
 * Fetches attribute definitions and entity targets from the back end and posts workspace drafts
 * and publications. The fetches hand a static reader to the client, which turns the answer's data
 * into typed records; both posts go through one helper that drops the answer. Failures reach the
 * awaiting caller, except when fetching entity targets, where the built-in list takes their place.
 */
#include "platform/metadata/repositories/api_dynamic_attributes_platform_repository.h"

#include "platform/logging/nuvra_logger.h"

#include <stdexcept>

namespace nuvra::metadata {

namespace {

EndpointDescriptor endpoint(const QString& path, HttpMethod method = HttpMethod::get) { return {path, method, true, {}}; }

void requireObject(const Json& element) {
    if (!element.is_object()) throw std::invalid_argument("A definition must be a JSON object.");
}

}  // namespace

QList<DynamicAttributeDefinitionDTO> ApiDynamicAttributesPlatformRepository::readDefinitions(const Json& data) {
    // A pointer lets the loop below walk either the data itself or its "results" list without
    // copying the JSON.
    const Json* list = &data;
    if (data.is_object()) {
        const auto results = data.find("results");
        // A null or missing "results" means no definitions and is not an error.
        if (results == data.end() || !results->is_array()) return {};
        list = &*results;
    } else if (!data.is_array()) {
        return {};
    }
    QList<DynamicAttributeDefinitionDTO> definitions;
    for (const Json& element : *list) {
        // One bad element fails the whole read: with a valid first element and text as the second,
        // the caller gets an exception and not a list of one.
        requireObject(element);
        definitions.append(DynamicAttributeDefinitionDTO::fromJson(element));
    }
    return definitions;
}

QList<DynamicAttributeEntityTargetDTO> ApiDynamicAttributesPlatformRepository::readEntityTargets(const Json& data) {
    QList<DynamicAttributeEntityTargetDTO> targets;
    if (!data.is_array()) return targets;
    // Unlike the definitions reader, this one does not look into an object's "results" list; such
    // an answer counts as empty and leads to the built-in targets.
    for (const Json& element : data) targets.append(DynamicAttributeEntityTargetDTO::fromJson(element));
    return targets;
}

// The parameters are taken by value because a coroutine can outlive the caller's arguments; copies
// live in its frame across the suspension.
QCoro::Task<QList<DynamicAttributeDefinitionDTO>> ApiDynamicAttributesPlatformRepository::fetchDefinitions(
    QString targetEntityType, QueryParameters extra) {
    RequestArgs args;
    args.queryParameters = QueryParameters{{QStringLiteral("target_entity_type"), toStdString(targetEntityType)}};
    for (const auto& [name, value] : extra.entries()) args.queryParameters.set(name, value);
    auto requesting =
        client_.request<QList<DynamicAttributeDefinitionDTO>>(endpoint(kDefinitionsPath), std::move(args), &readDefinitions);
    auto response = co_await std::move(requesting);
    co_return std::move(response.data);
}

QCoro::Task<QList<DynamicAttributeDefinitionDTO>> ApiDynamicAttributesPlatformRepository::fetchWorkspaceDefinitions(
    QString scopeType, QString targetEntityType, std::optional<QString> scopeId) {
    QueryParameters extra{{QStringLiteral("workspace"), "true"}, {QStringLiteral("scope_type"), toStdString(scopeType)}};
    // Without a scope id the key is left out of the query altogether, not sent empty.
    if (scopeId) extra.set(QStringLiteral("scope_id"), toStdString(*scopeId));
    auto fetching = fetchDefinitions(std::move(targetEntityType), std::move(extra));
    co_return co_await std::move(fetching);
}

QCoro::Task<QList<DynamicAttributeEntityTargetDTO>> ApiDynamicAttributesPlatformRepository::fetchAvailableEntities() {
    QList<DynamicAttributeEntityTargetDTO> targets;
    try {
        auto requesting =
            client_.request<QList<DynamicAttributeEntityTargetDTO>>(endpoint(kEntitiesPath), {}, &readEntityTargets);
        auto response = co_await std::move(requesting);
        targets = std::move(response.data);
    } catch (const std::exception& error) {
        // The error is only logged; `targets` is still empty at this point, so the check below
        // supplies the fallback.
        NuvraLogger::warning(QStringLiteral("Entity targets unavailable, using the built-in ones: ") +
                             QString::fromUtf8(error.what()));
    }
    // Serves both a failed request and an answer without targets; the second case is not logged.
    if (targets.isEmpty()) targets = DynamicAttributeEntityTargetDTO::builtInTargets();
    co_return targets;
}

QCoro::Task<> ApiDynamicAttributesPlatformRepository::post(QString path, Json body) {
    RequestArgs args;
    args.data = std::move(body);
    // Asks for plain JSON with no reader, since the content of the answer is not used; only
    // success or failure matters.
    auto requesting = client_.request<Json>(endpoint(path, HttpMethod::post), std::move(args));
    co_await std::move(requesting);
}

QCoro::Task<> ApiDynamicAttributesPlatformRepository::publishWorkspace(Json body) {
    auto posting = post(kPublishPath, std::move(body));
    co_await std::move(posting);
}

QCoro::Task<> ApiDynamicAttributesPlatformRepository::saveWorkspaceDraft(Json body) {
    auto posting = post(kDraftPath, std::move(body));
    co_await std::move(posting);
}

}  // namespace nuvra::metadata
