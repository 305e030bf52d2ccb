/*
 * Reads and changes the organization's application registry over the REST client. A read builds a
 * request, awaits it and hands the JSON of a 200 answer to the helpers below, which find the
 * records in its possible shapes and pass them to the DTO mapper. Each read catches standard
 * exceptions, logs them and returns an empty value. The writes go through registration, which
 * gives back a record, or lifecycle, which gives back a yes or no; neither catches anything. The
 * repositories keep no state besides the client.
 */
#include "modules/enterprise_admin/security/repositories/application_registry_repositories.h"

#include "modules/enterprise_admin/security/models/application_registry_dto_mapper.h"
#include "modules/enterprise_admin/security/models/record_reading.h"
#include "modules/enterprise_admin/security/repositories/application_registry_endpoints.h"

#include <QLoggingCategory>

namespace nuvra {

Q_LOGGING_CATEGORY(lcApplicationRegistry, "nuvra.enterprise.applications")

namespace {

using records::present;

// The comparison with "ALL" is exact, so "all" or " ALL" would still be sent to the server as a
// filter value.
bool sendsFilter(const std::optional<QString>& value) { return value && !value->isEmpty() && *value != QLatin1String("ALL"); }

// The entries of a catalogue answer: a list, or an object's "data" list,
// else its "results" list. A "data" or "results" of another kind fails.
const Json* catalogueEntries(const Json& payload) {
    // The pointer leads into `payload`, which must outlive it. Null means that no list was found,
    // and readCatalogue turns that into an empty vector.
    if (payload.is_array()) return &payload;
    if (!payload.is_object()) return nullptr;
    if (const Json* data = records::strictList(payload, "data")) return data;
    return records::strictList(payload, "results");
}

// Reads a catalogue all or nothing: an entry that is no object throws, and the entries already
// read are lost with `out`. The fetch methods call this inside their try block. A status other
// than 200 returns empty without a log line.
template <typename T, typename Read>
std::vector<T> readCatalogue(const ApiResponse<Json>& response, Read read) {
    std::vector<T> out;
    if (response.statusCode != 200) return out;
    const Json* entries = catalogueEntries(response.data);
    if (!entries) return out;
    for (const Json& entry : *entries) {
        if (!entry.is_object()) throw RecordFormatError(QStringLiteral("Catalogue entries must be objects."));
        out.push_back(read(entry));
    }
    return out;
}

// Reads one page of applications from a bare list, a "results" list, a "data" object holding
// "results", or a "data" list. For example, {"data": {"results": [a, b], "total": 40}} gives two
// items and a total of 40, while the bare list [a, b] gives two items and a total of 2. A payload
// that is neither list nor object gives a default result.
ApplicationRegistryListResult readPage(const Json& payload) {
    const Json* entries = nullptr;
    std::optional<qint64> total;
    if (payload.is_array()) {
        entries = &payload;
    } else if (payload.is_object()) {
        // "data" is examined by hand because both an object and a list are valid here, whereas
        // strictList accepts only a list.
        const Json* data = present(payload, "data");
        const bool dataObject = data && data->is_object();
        // The outer "results" wins over the one inside "data", and a "data" list comes last.
        // catalogueEntries prefers "data" instead, so the two lookups are not interchangeable.
        entries = records::strictList(payload, "results");
        if (!entries && dataObject) entries = records::strictList(*data, "results");
        if (!entries && data && data->is_array()) entries = data;
        // Each fallback tests whether a number was found, not whether it is zero. A "count" of 0
        // therefore stands, even if "total" says something else.
        total = records::strictOptionalInt(payload, "count");
        if (!total) total = records::strictOptionalInt(payload, "total");
        if (!total && dataObject) total = records::strictOptionalInt(*data, "total");
    } else {
        return {};
    }
    ApplicationRegistryListResult result;
    if (entries) {
        for (const Json& entry : *entries) {
            if (!entry.is_object()) throw RecordFormatError(QStringLiteral("Applications must be objects."));
            result.items.push_back(ApplicationRegistryDtoMapper::fromJson(entry));
        }
    }
    // Without a reported total this is the number of items on this page only: a page of 20 records
    // with no "count" or "total" gives 20.
    result.totalCount = total.value_or(qint64(result.items.size()));
    return result;
}

// The payload's "data" when that is an object, else the payload itself.
const Json& innerObject(const Json& payload) {
    // The result is a reference to the payload or to a part of it, so the response must stay alive
    // while it is used.
    const Json* data = present(payload, "data");
    return data && data->is_object() ? *data : payload;
}

}  // namespace

// The parameters are taken by value because a coroutine keeps its own copies in its frame, where
// they stay valid across the suspension. References to a caller's temporaries could dangle after
// the first await.
QCoro::Task<ApplicationRegistryListResult> ApplicationRegistryReadRepository::fetchApplications(
    qint64 page, qint64 pageSize, QString search, std::optional<QString> sourceType, std::optional<QString> status) const {
    try {
        RequestArgs args;
        args.queryParameters.set(QStringLiteral("page"), page);
        args.queryParameters.set(QStringLiteral("page_size"), pageSize);
        if (!search.isEmpty()) args.queryParameters.set(QStringLiteral("search"), toStdString(search));
        if (sendsFilter(sourceType)) args.queryParameters.set(QStringLiteral("source_type"), toStdString(*sourceType));
        if (sendsFilter(status)) args.queryParameters.set(QStringLiteral("status"), toStdString(*status));
        // The local copy lives in the coroutine frame. The request thus runs on a client that
        // lasts through the await, and nothing after the await touches the repository object.
        PlatformApiClient api = client_;
        auto requesting = api.request<Json>(OrganizationEndpoints::applicationsPath(), std::move(args));
        const ApiResponse<Json> response = co_await std::move(requesting);
        // The page is read inside the try block, so a standard exception caused by a malformed
        // record is logged below just like a failed request.
        if (response.statusCode == 200) co_return readPage(response.data);
    } catch (const std::exception& error) {
        qCInfo(lcApplicationRegistry) << "The installed applications could not be read:" << error.what();
    }
    // Reached after a logged exception, but also for an answer with another status, which leaves
    // no trace in the log.
    co_return ApplicationRegistryListResult{};
}

// Takes the summary from the "data" object when the answer is wrapped, else from the body itself.
// An answer that is no object ends in the default summary, without a log line.
QCoro::Task<ApplicationRegistrySummaryDTO> ApplicationRegistryReadRepository::fetchSummary() const {
    try {
        PlatformApiClient api = client_;
        auto requesting = api.request<Json>(OrganizationEndpoints::applicationsPath("summary/"));
        const ApiResponse<Json> response = co_await std::move(requesting);
        if (response.statusCode == 200 && response.data.is_object()) {
            co_return ApplicationRegistryDtoMapper::summaryFromJson(innerObject(response.data));
        }
    } catch (const std::exception& error) {
        qCInfo(lcApplicationRegistry) << "The registry summary could not be read:" << error.what();
    }
    co_return ApplicationRegistrySummaryDTO{};
}

QCoro::Task<std::optional<Json>> ApplicationRegistryReadRepository::fetchApplicationDetails(QString applicationId) const {
    try {
        PlatformApiClient api = client_;
        auto requesting = api.request<Json>(OrganizationEndpoints::applicationPath(applicationId, "/details/", HttpMethod::get));
        const ApiResponse<Json> response = co_await std::move(requesting);
        // The object is copied into the result here, which is needed because innerObject refers
        // into `response`, a local of this coroutine.
        if (response.statusCode == 200 && response.data.is_object()) co_return innerObject(response.data);
    } catch (const std::exception& error) {
        qCInfo(lcApplicationRegistry) << "The application's details could not be read:" << error.what();
    }
    co_return std::nullopt;
}

// Asks the same "catalog/" path as fetchPlatformCatalog, but reads each entry as a family and can
// narrow the answer by composition type. With no type, an empty one or "ALL", the two requests are
// the same and only the reader differs.
QCoro::Task<std::vector<PlatformApplicationFamilyDTO>> ApplicationRegistryReadRepository::fetchPlatformCatalogFamilies(
    std::optional<QString> compositionType) const {
    try {
        RequestArgs args;
        if (sendsFilter(compositionType)) {
            args.queryParameters.set(QStringLiteral("composition_type"), toStdString(*compositionType));
        }
        PlatformApiClient api = client_;
        auto requesting = api.request<Json>(OrganizationEndpoints::applicationsPath("catalog/"), std::move(args));
        const ApiResponse<Json> response = co_await std::move(requesting);
        co_return readCatalogue<PlatformApplicationFamilyDTO>(response, ApplicationRegistryDtoMapper::platformFamilyFromJson);
    } catch (const std::exception& error) {
        qCInfo(lcApplicationRegistry) << "The platform catalogue could not be read:" << error.what();
    }
    co_return std::vector<PlatformApplicationFamilyDTO>{};
}

// Sends no filter and maps each entry to a flat catalogue record. A change to the shape of the
// "catalog/" answer affects this method and fetchPlatformCatalogFamilies alike.
QCoro::Task<std::vector<PlatformCatalogAppDTO>> ApplicationRegistryReadRepository::fetchPlatformCatalog() const {
    try {
        PlatformApiClient api = client_;
        auto requesting = api.request<Json>(OrganizationEndpoints::applicationsPath("catalog/"));
        const ApiResponse<Json> response = co_await std::move(requesting);
        co_return readCatalogue<PlatformCatalogAppDTO>(response, ApplicationRegistryDtoMapper::platformCatalogFromJson);
    } catch (const std::exception& error) {
        qCInfo(lcApplicationRegistry) << "The flat platform catalogue could not be read:" << error.what();
    }
    co_return std::vector<PlatformCatalogAppDTO>{};
}

// Follows the same steps as the platform catalogue, with its own path and entry reader.
QCoro::Task<std::vector<StudioCatalogAppDTO>> ApplicationRegistryReadRepository::fetchStudioCatalog() const {
    try {
        PlatformApiClient api = client_;
        auto requesting = api.request<Json>(OrganizationEndpoints::applicationsPath("studio-catalog/"));
        const ApiResponse<Json> response = co_await std::move(requesting);
        co_return readCatalogue<StudioCatalogAppDTO>(response, ApplicationRegistryDtoMapper::studioCatalogFromJson);
    } catch (const std::exception& error) {
        qCInfo(lcApplicationRegistry) << "The studio catalogue could not be read:" << error.what();
    }
    co_return std::vector<StudioCatalogAppDTO>{};
}

// Shared by both register methods. The mapping has no try block around it, so a record the mapper
// rejects reaches the caller as an exception, while an unexpected status or a body that is no
// object gives no record.
QCoro::Task<std::optional<ApplicationRegistryDTO>> ApplicationRegistryWriteRepository::registration(EndpointDescriptor endpoint,
                                                                                                    Json body) const {
    RequestArgs args;
    args.data = std::move(body);
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(std::move(endpoint), std::move(args));
    const ApiResponse<Json> response = co_await std::move(requesting);
    // Both 200 and 201 count as success here, unlike lifecycle, which accepts 200 alone.
    if ((response.statusCode != 200 && response.statusCode != 201) || !response.data.is_object()) co_return std::nullopt;
    co_return ApplicationRegistryDtoMapper::fromJson(innerObject(response.data));
}

// Shared by the calls that change or remove an existing application. The answer's body is ignored
// and only the status decides: 200 gives true, while 204, for instance, gives false. Without a
// body, args.data keeps its default.
QCoro::Task<bool> ApplicationRegistryWriteRepository::lifecycle(EndpointDescriptor endpoint, std::optional<Json> body) const {
    RequestArgs args;
    if (body) args.data = std::move(*body);
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(std::move(endpoint), std::move(args));
    const ApiResponse<Json> response = co_await std::move(requesting);
    co_return response.statusCode == 200;
}

QCoro::Task<std::optional<ApplicationRegistryDTO>> ApplicationRegistryWriteRepository::registerFromCatalog(QString code) const {
    // The nested braces matter: the JSON library turns a list of name and value pairs into an
    // object, here {"code": "..."}. With single braces it would build a two-element array.
    auto running = registration(OrganizationEndpoints::applicationsPath("register-from-catalog/", HttpMethod::post),
                                Json{{"code", toStdString(code)}});
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<ApplicationRegistryDTO>> ApplicationRegistryWriteRepository::registerFromStudio(
    QString studioId) const {
    auto running = registration(OrganizationEndpoints::applicationsPath("register-from-studio/", HttpMethod::post),
                                Json{{"studio_id", toStdString(studioId)}});
    co_return co_await std::move(running);
}

QCoro::Task<bool> ApplicationRegistryWriteRepository::activateApplication(QString applicationId) const {
    auto running = lifecycle(OrganizationEndpoints::applicationPath(applicationId, "/activate/"), std::nullopt);
    co_return co_await std::move(running);
}

// The reason is sent even when it is empty, as {"reason": ""}, so the key is present in each
// suspend request.
QCoro::Task<bool> ApplicationRegistryWriteRepository::suspendApplication(QString applicationId, QString reason) const {
    auto running =
        lifecycle(OrganizationEndpoints::applicationPath(applicationId, "/suspend/"), Json{{"reason", toStdString(reason)}});
    co_return co_await std::move(running);
}

QCoro::Task<bool> ApplicationRegistryWriteRepository::deactivateApplication(QString applicationId, QString reason) const {
    auto running =
        lifecycle(OrganizationEndpoints::applicationPath(applicationId, "/deactivate/"), Json{{"reason", toStdString(reason)}});
    co_return co_await std::move(running);
}

QCoro::Task<bool> ApplicationRegistryWriteRepository::enableApplication(QString applicationId) const {
    auto running = lifecycle(OrganizationEndpoints::applicationPath(applicationId, "/enable/"), std::nullopt);
    co_return co_await std::move(running);
}

QCoro::Task<bool> ApplicationRegistryWriteRepository::disableApplication(QString applicationId) const {
    auto running = lifecycle(OrganizationEndpoints::applicationPath(applicationId, "/disable/"), std::nullopt);
    co_return co_await std::move(running);
}

// Uses the application's own path with the DELETE method instead of an action suffix. Success
// still means exactly 200, as lifecycle decides.
QCoro::Task<bool> ApplicationRegistryWriteRepository::unregisterApplication(QString applicationId) const {
    auto running = lifecycle(OrganizationEndpoints::applicationPath(applicationId, "/", HttpMethod::delete_), std::nullopt);
    co_return co_await std::move(running);
}

}  // namespace nuvra
