#pragma once

#include "modules/enterprise_admin/security/models/application_registry_dto.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

// The organization's application registry, read side; its calls are
// added with the registry pages.
class ApplicationRegistryReadRepository {
public:
    explicit ApplicationRegistryReadRepository(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}

protected:
    const PlatformApiClient& client() const { return client_; }

private:
    PlatformApiClient client_;
};

// The organization's application registry, write side.
class ApplicationRegistryWriteRepository {
public:
    explicit ApplicationRegistryWriteRepository(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}

    // The registered application, or none when the answer carries no record.
    QCoro::Task<std::optional<ApplicationRegistryDTO>> registerFromStudio(QString studioId) const;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
