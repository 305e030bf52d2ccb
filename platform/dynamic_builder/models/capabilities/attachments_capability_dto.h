#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/models/capabilities/attachment_requirement_dto.h"

#include <QList>

namespace nuvra::dynamic_builder {

// The documents a definition asks for, under "attachments" in its
// capabilities_data, in display order.
struct AttachmentsCapabilityDTO {
    static constexpr const char* kCapabilityKey = "attachments";

    QList<AttachmentRequirementDTO> requirements;

    // Throws JsonTypeError for a present value of the wrong kind.
    static AttachmentsCapabilityDTO fromJson(const Json& json);
    // The capability held by `capabilitiesData`; an entry that is not an
    // object (absent, null, a list, a text) holds no requirements.
    static AttachmentsCapabilityDTO fromCapabilities(const Json& capabilitiesData);
    Json toJson() const;

    // A new mandatory requirement appended; its id is "req_" and one more than
    // the highest numeric suffix in use, so ids never repeat after a deletion.
    AttachmentsCapabilityDTO withAddedRequirement() const;
    AttachmentsCapabilityDTO withoutRequirement(qsizetype index) const;

    bool operator==(const AttachmentsCapabilityDTO&) const = default;
};

}  // namespace nuvra::dynamic_builder
