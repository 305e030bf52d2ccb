#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "platform/network/platform_api_client.h"

#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

struct CreateFacilityCommand {
    QString facilityCode;
    QString name;
    QString facilityTypeId;
    QString category;
    std::optional<QString> organizationId;
    QString owner;

    // {"facility_code", "name", "facility_type_id", "category", "owner", and
    // "organization_id" only when not empty}.
    Json toJson() const;
};

// Writes facilities.
class ApiFacilityWriteRepository {
public:
    explicit ApiFacilityWriteRepository(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}

    // Sends only what changed since the record was read; with nothing
    // changed nothing is sent and the record comes back as it is.
    QCoro::Task<FacilityDTO> updateFacility(FacilityDTO facility) const;
    QCoro::Task<> performBulkAction(QString action, QStringList ids) const;
    QCoro::Task<FacilityDTO> createFacility(CreateFacilityCommand command) const;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
