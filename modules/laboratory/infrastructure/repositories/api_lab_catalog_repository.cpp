/*
 * Runs the laboratory catalog calls over REST and keeps LabCustomDefinitionStore in step with
 * them. Requests go through call, or definitionCall for those on one definition, except the
 * listing, which handles its own failure so that it can fall back on the store. Saving and
 * publishing put the server's answer into the store; deprecating, renaming and deleting remove the
 * definition from it. These changes come after the server's answer, since a failed request throws
 * at its co_await and leaves the store as it was.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/infrastructure/mappers/lab_catalog_mapper.h"
#include "modules/laboratory/infrastructure/repositories/lab_custom_definition_store.h"
#include "modules/laboratory/infrastructure/repositories/lab_request_args.h"
#include "modules/laboratory/infrastructure/repositories/lab_rest_call.h"
#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"
#include "platform/errors/nuvra_api_exception.h"

namespace nuvra::lab {

namespace {

// Runs inside the failure handler, so a bare throw passes the original on:
// an unreadable save or publish answer reaches the caller as it is.
void passFailureOn(const QString&) { throw; }

// An absent and an empty facility id end up the same here; importTemplate, which must tell them
// apart, builds its own headers.
RequestArgs argsFor(const QString& tenantId, const std::optional<QString>& facilityId = std::nullopt) {
    RequestArgs args;
    args.headers = labHeaders(tenantId, facilityId.value_or(QString()));
    return args;
}

const ResponseMapper<LabTestVersionDTO> kLifecycle = [](const Json& data) {
    return LabCatalogMapper::fromLifecycleJson(objectAnswer(data));
};

// A failure without an HTTP answer (no connection, an unreadable answer);
// refusals and other answers are the caller's to see.
bool isWithoutAnswer(const std::exception_ptr& failure) {
    // Rethrowing is the way to look inside an exception_ptr; nothing leaves this function, as
    // other exception types end in false.
    try {
        std::rethrow_exception(failure);
    } catch (const NuvraApiException& api) {
        return api.error().statusCode == 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

ApiLabCatalogRepository::ApiLabCatalogRepository(PlatformApiClient client) : client_(std::move(client)) {}

template <typename T>
QCoro::Task<T> ApiLabCatalogRepository::call(std::function<EndpointDescriptor()> endpoint, RequestArgs args,
                                             ResponseMapper<T> read) {
    return labCall<T>(client_, std::move(endpoint), std::move(args), std::move(read), passFailureOn, LabStatusMapping::catalog);
}

QCoro::Task<std::vector<LabTestVersionDTO>> ApiLabCatalogRepository::fetchDefinitions(QString tenantId,
                                                                                      std::optional<QString> search) {
    LabCustomDefinitionStore& store = LabCustomDefinitionStore::instance();
    // The store must be loaded before the fallback below can answer, so the listing waits for it
    // even when the server will reply.
    auto loading = store.ensureLoaded();
    co_await std::move(loading);
    RequestArgs args = argsFor(tenantId);
    putQueryIfPresent(args.queryParameters, "search", search);
    ResponseMapper<std::vector<LabTestVersionDTO>> read = LabCatalogMapper::versionsFromDefinitions;
    // Copied into the coroutine frame, so the steps from here on no longer use the repository
    // object; the wait above still needs it alive.
    PlatformApiClient client = client_;
    // Kept beyond the handler, because the local copy is tried first and the failure is translated
    // only if that yields nothing.
    std::exception_ptr failure;
    try {
        auto listing = client.request(LaboratoryEndpoints::listCatalogDefinitions(), std::move(args), std::move(read));
        auto response = co_await std::move(listing);
        co_return std::move(response.data);
    } catch (...) {
        failure = std::current_exception();
    }
    // Status 0 lets stored versions stand in for the listing; a 403 or 500 goes to the caller even
    // when the store has entries. The store is asked by tenant alone, not by search.
    if (isWithoutAnswer(failure)) {
        std::vector<LabTestVersionDTO> local = LabCustomDefinitionStore::instance().versions(tenantId);
        // An empty store is no answer: with no connection and nothing stored, the caller gets the
        // failure, not an empty catalog.
        if (!local.empty()) co_return local;
    }
    // Must throw, as the coroutine has no value to return past this point.
    rethrowAsLabFailure(failure, passFailureOn, LabStatusMapping::catalog);
}

QCoro::Task<LabTestVersionDTO> ApiLabCatalogRepository::fetchVersion(QString tenantId, QString versionId) {
    ResponseMapper<LabTestVersionDTO> read = [](const Json& data) { return LabTestVersionDTO::fromJson(objectAnswer(data)); };
    return call<LabTestVersionDTO>(labEndpointOn(LaboratoryEndpoints::getCatalogVersion, versionId), argsFor(tenantId),
                                   std::move(read));
}

QCoro::Task<LabTestVersionDTO> ApiLabCatalogRepository::saveDraftDefinition(LabTestVersionDTO draft, QString tenantId) {
    RequestArgs args = argsFor(tenantId);
    args.data = LabCatalogMapper::draftBody(draft);
    auto saving = call<LabTestVersionDTO>(LaboratoryEndpoints::saveCatalogDraft, std::move(args), kLifecycle);
    LabTestVersionDTO saved = co_await std::move(saving);
    // Stores the server's answer, not the draft, so the entry carries the id the server gave. The
    // caller waits for this step too.
    auto keeping = LabCustomDefinitionStore::instance().putSaved(tenantId, saved);
    co_await std::move(keeping);
    co_return saved;
}

QCoro::Task<LabTestVersionDTO> ApiLabCatalogRepository::publishDraftDefinition(QString tenantId, QString versionId) {
    RequestArgs args = argsFor(tenantId);
    args.data = Json::object();
    auto publishing = call<LabTestVersionDTO>(labEndpointOn(LaboratoryEndpoints::publishCatalogVersion, versionId),
                                              std::move(args), kLifecycle);
    LabTestVersionDTO published = co_await std::move(publishing);
    auto keeping = LabCustomDefinitionStore::instance().putPublished(tenantId, published);
    co_await std::move(keeping);
    co_return published;
}

// A null body means none is sent: the delete and its check pass Json(), which is null, while the
// other calls pass an object, possibly empty.
QCoro::Task<Json> ApiLabCatalogRepository::definitionCall(EndpointTemplate<1> endpoint, QString definitionId, QString tenantId,
                                                          std::optional<QString> facilityId, Json body) {
    RequestArgs args = argsFor(tenantId, facilityId);
    if (!body.is_null()) args.data = std::move(body);
    return call<Json>(labEndpointOn(endpoint, definitionId), std::move(args), kObject);
}

QCoro::Task<Json> ApiLabCatalogRepository::reactivateDefinition(QString definitionId, QString tenantId,
                                                                std::optional<QString> facilityId) {
    return definitionCall(LaboratoryEndpoints::reactivateCatalogDefinition, definitionId, tenantId, facilityId, Json::object());
}

QCoro::Task<Json> ApiLabCatalogRepository::deprecateDefinition(QString definitionId, QString tenantId,
                                                               std::optional<QString> facilityId) {
    auto deprecating =
        definitionCall(LaboratoryEndpoints::deprecateCatalogDefinition, definitionId, tenantId, facilityId, Json::object());
    Json answer = co_await std::move(deprecating);
    // Without this, a later listing without a connection could still offer the deprecated
    // definition from the store.
    auto forgetting = LabCustomDefinitionStore::instance().removeDefinition(tenantId, definitionId);
    co_await std::move(forgetting);
    co_return answer;
}

QCoro::Task<Json> ApiLabCatalogRepository::renameDefinition(QString definitionId, QString nameAr, QString nameEn,
                                                            QString tenantId, std::optional<QString> facilityId) {
    Json body = Json::object();
    // " Absorption " goes out as "Absorption"; a name of blanks becomes an empty string and is
    // still sent, leaving the refusal to the server.
    body["name_ar"] = textJson(nameAr.trimmed());
    body["name_en"] = textJson(nameEn.trimmed());
    auto renaming =
        definitionCall(LaboratoryEndpoints::renameCatalogDefinition, definitionId, tenantId, facilityId, std::move(body));
    Json answer = co_await std::move(renaming);
    // Removed, not edited: the answer is a plain object, not a version that could be stored in
    // place of the old one.
    auto forgetting = LabCustomDefinitionStore::instance().removeDefinition(tenantId, definitionId);
    co_await std::move(forgetting);
    co_return answer;
}

QCoro::Task<Json> ApiLabCatalogRepository::importTemplate(std::optional<QString> facilityId, QString targetScope,
                                                          QString templateId, QString tenantId) {
    RequestArgs args;
    args.headers = labHeaders(tenantId);
    // Unlike the definition calls, a given facility id is sent even when empty.
    if (facilityId) args.headers.set(QStringLiteral("X-Facility-Id"), *facilityId);
    Json body = Json::object();
    body["template_uuid"] = textJson(templateId);
    body["target_scope"] = textJson(targetScope);
    // The id goes into header and body alike; without one, both are left out.
    if (facilityId) body["facility_id"] = textJson(*facilityId);
    args.data = std::move(body);
    return call<Json>(LaboratoryEndpoints::importCatalogTemplate, std::move(args), kObject);
}

QCoro::Task<Json> ApiLabCatalogRepository::checkCanDeleteDefinition(QString definitionId, std::optional<QString> facilityId,
                                                                    QString tenantId) {
    return definitionCall(LaboratoryEndpoints::checkCanDeleteCatalogDefinition, definitionId, tenantId, facilityId, Json());
}

QCoro::Task<Json> ApiLabCatalogRepository::deleteDefinition(QString definitionId, std::optional<QString> facilityId,
                                                            QString tenantId) {
    auto deleting = definitionCall(LaboratoryEndpoints::deleteCatalogDefinition, definitionId, tenantId, facilityId, Json());
    // The answer's "action" may be "ARCHIVED" instead of "DELETED"; it is not looked at, and the
    // stored copy goes either way.
    Json answer = co_await std::move(deleting);
    // The stored copy is written in the background.
    auto forgetting = LabCustomDefinitionStore::instance().removeDefinition(tenantId, definitionId,
                                                                            LabCustomDefinitionStore::SaveWait::started);
    co_await std::move(forgetting);
    co_return answer;
}

}  // namespace nuvra::lab
