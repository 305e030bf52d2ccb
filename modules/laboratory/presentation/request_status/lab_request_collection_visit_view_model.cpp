/*
 * Gathers the collection visit details to display, taking them from the request's first visit and
 * filling gaps from the request's own contact and project fields.
 */
#include "modules/laboratory/presentation/request_status/lab_request_collection_visit_view_model.h"

namespace nuvra::lab {

namespace {

// Only an absent value falls back. A first value that is present but empty is kept.
std::optional<QString> either(const std::optional<QString>& first, const std::optional<QString>& second) {
    return first ? first : second;
}

}  // namespace

LabRequestCollectionVisitViewModel LabRequestCollectionVisitViewModel::fromRequest(const LaboratoryRequestDTO& request) {
    LabRequestCollectionVisitViewModel model;
    const CollectionVisitRequestDTO* visit = request.collectionVisits.empty() ? nullptr : &request.collectionVisits.front();
    // Without a visit, schedule, time slot and notes stay absent, yet hasContent can still be true
    // through the project address or contact name.
    if (!visit) {
        model.siteAddress = request.projectAddress;
        model.contactName = request.customerContactName;
        model.contactPhone = request.customerContactPhone;
        return model;
    }
    model.preferredSchedule = visit->preferredDatetime;
    // Stands in the creation day for a missing preferred time: the text before the first "T" is
    // kept, or the whole text if it has none.
    if (!model.preferredSchedule && visit->createdAt) model.preferredSchedule = visit->createdAt->section(QLatin1Char('T'), 0, 0);
    model.timeSlotCode = visit->timeSlotCode;
    model.siteAddress = either(visit->siteAddress, request.projectAddress);
    model.contactName = either(visit->contactName, request.customerContactName);
    model.contactPhone = either(visit->contactPhone, request.customerContactPhone);
    model.accessNotes = visit->accessNotes;
    return model;
}

bool LabRequestCollectionVisitViewModel::hasContent() const {
    // A phone number or time slot alone does not count as content. Address and contact name count
    // when present, even if empty, whereas notes must contain text.
    return preferredSchedule || siteAddress || contactName || (accessNotes && !accessNotes->isEmpty());
}

}  // namespace nuvra::lab
