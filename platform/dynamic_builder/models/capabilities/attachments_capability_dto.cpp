/*
 * Reads, writes and edits the list of attachment requirements. Each record is converted by
 * AttachmentRequirementDTO, and the edits work on a copy, so the object they are called on keeps
 * its list. New ids are derived from those in the list, with no counter stored.
 */
#include "platform/dynamic_builder/models/capabilities/attachments_capability_dto.h"

#include "platform/dynamic_builder/models/json_reading.h"

#include <algorithm>

namespace nuvra::dynamic_builder {

namespace {

// The number after "req_", or 0 for any other id.
qint64 requirementNumber(const QString& id) {
    static const QString prefix = QStringLiteral("req_");
    if (!id.startsWith(prefix)) return 0;
    bool ok = false;
    // "req_12" gives 12; "req_x", "req_-4" and a number too large for 64 bits give 0, so such ids
    // don't affect the numbering.
    const qint64 n = id.mid(prefix.size()).toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

}  // namespace

AttachmentsCapabilityDTO AttachmentsCapabilityDTO::fromJson(const Json& json) {
    const Json list = json_read::list(json, "requirements");
    // Checked for the whole list first, so a non-object element fails the read before any record
    // is converted.
    json_read::requireObjectElements(list, "requirements");
    AttachmentsCapabilityDTO capability;
    for (const Json& element : list) capability.requirements.append(AttachmentRequirementDTO::fromJson(element));
    return capability;
}

AttachmentsCapabilityDTO AttachmentsCapabilityDTO::fromCapabilities(const Json& capabilitiesData) {
    const Json& entry = json_read::valueAt(capabilitiesData, kCapabilityKey);
    return entry.is_object() ? fromJson(entry) : AttachmentsCapabilityDTO{};
}

Json AttachmentsCapabilityDTO::toJson() const {
    Json list = Json::array();
    for (const AttachmentRequirementDTO& requirement : requirements) list.push_back(requirement.toJson());
    return Json{{"requirements", std::move(list)}};
}

// With req_2 and req_5 in the list the new id is req_6; the gap at 3 is not filled. An empty list
// starts at req_1.
AttachmentsCapabilityDTO AttachmentsCapabilityDTO::withAddedRequirement() const {
    qint64 highest = 0;
    for (const AttachmentRequirementDTO& r : requirements) highest = std::max(highest, requirementNumber(r.requirementId));
    const QString n = QString::number(highest + 1);
    AttachmentRequirementDTO added;
    added.requirementId = QStringLiteral("req_") + n;
    added.titleAr = QStringLiteral("مستند مطلوب ") + n;
    added.titleEn = QStringLiteral("Required Document ") + n;
    added.isRequired = true;
    AttachmentsCapabilityDTO next = *this;
    next.requirements.append(added);
    return next;
}

AttachmentsCapabilityDTO AttachmentsCapabilityDTO::withoutRequirement(qsizetype index) const {
    AttachmentsCapabilityDTO next = *this;
    // An index outside the list, negative included, returns an equal copy.
    if (index >= 0 && index < next.requirements.size()) next.requirements.removeAt(index);
    return next;
}

}  // namespace nuvra::dynamic_builder
