#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

namespace nuvra::lab {

// A request row of the sample intake lookup: its number, project,
// customer and tests, with the samples still to come as its badge.
class LabRequestPresentationAdapter final : public design::NuvraLookupPresentationAdapter<LaboratoryRequestLookupDTO> {
public:
    QString title(const LaboratoryRequestLookupDTO& row) const override { return row.requestNumber; }
    std::optional<QString> subtitle(const LaboratoryRequestLookupDTO& row) const override;
    std::optional<QString> icon(const LaboratoryRequestLookupDTO&) const override { return QStringLiteral("receipt"); }
    std::optional<QString> badge(const LaboratoryRequestLookupDTO& row) const override;
};

}  // namespace nuvra::lab
