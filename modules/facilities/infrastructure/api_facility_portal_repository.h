#pragma once

#include "modules/facilities/contracts/facility_portal_contracts.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <vector>

namespace nuvra::facilities {

struct PortalPreviewRequest {
    QString colorMode = QStringLiteral("light");
    QString language;
    QString theme;
};

// The public portal calls over one REST client. Every failure, an answer of
// the wrong shape included, reaches the caller as NuvraApiException.
class ApiFacilityPortalRepository {
public:
    explicit ApiFacilityPortalRepository(PlatformApiClient client) : client_(std::move(client)) {}

    QCoro::Task<PortalProfileDTO> getPortalProfileByFacility(QString facilityId);
    QCoro::Task<std::vector<PortalServicePlacementDTO>> getServices(QString portalId);
    // Answers the placements the back end kept.
    QCoro::Task<std::vector<PortalServicePlacementDTO>> saveServices(QString portalId,
                                                                     std::vector<PortalServicePlacementDTO> placements);
    // Answers the stored profile with its new content hash.
    QCoro::Task<PortalProfileDTO> saveDraft(QString portalId, PortalProfileDTO profile);
    // Query "lang", "theme", "color_mode", in that order.
    QCoro::Task<PortalPreviewModel> getPreview(QString portalId, PortalPreviewRequest request);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra::facilities
