#include "modules/enterprise_admin/security/repositories/application_registry_repositories.h"

namespace nuvra {

QCoro::Task<std::optional<ApplicationRegistryDTO>> ApplicationRegistryWriteRepository::registerFromStudio(
    QString studioId) const {
    const EndpointDescriptor endpoint{QStringLiteral("/api/v1/organizations/applications/register-from-studio/"),
                                      HttpMethod::post, true, std::nullopt};
    RequestArgs args;
    args.data = Json{{"studio_id", toStdString(studioId)}};
    PlatformApiClient api = client_;
    auto requesting = api.request<Json>(endpoint, std::move(args));
    const ApiResponse<Json> response = co_await std::move(requesting);
    if ((response.statusCode != 200 && response.statusCode != 201) || !response.data.is_object()) co_return std::nullopt;
    const Json* inner = findMember(response.data, "data");
    co_return ApplicationRegistryDTO::fromJson(inner && inner->is_object() ? *inner : response.data);
}

}  // namespace nuvra
