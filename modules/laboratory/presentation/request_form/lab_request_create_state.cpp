/*
 * Builds the state a request form starts with and derives from it the ids and the requester that
 * other code asks for. openRequestForm stores the inputs, makes the client request id from the
 * effective user and facility, and, when a request is being edited, copies that request into the
 * form's fields. The effective ids share one fallback chain, which treats placeholder ids as not
 * given. The code keeps nothing between calls.
 */
#include "modules/laboratory/presentation/request_form/lab_request_create_state.h"

#include "modules/laboratory/contracts/requests/lab_delivery_mode_sets.h"

namespace nuvra::lab {

namespace {

// An id counts as given when it is neither empty nor the placeholder for its kind.
bool usable(const QString& id, const char* placeholder) { return !id.isEmpty() && id != QLatin1String(placeholder); }

// With "fac-default" given and "f7" in the context the result is "f7". With an empty context and
// no request it is "fac-default" again, so a caller can still receive the placeholder. The
// request's id is taken as it stands, even if empty.
QString effectiveId(const QString& given, const char* placeholder, const QString& fromContext,
                    const std::optional<QString>& fromRequest) {
    if (usable(given, placeholder)) return given;
    if (!fromContext.isEmpty()) return fromContext;
    if (fromRequest) return *fromRequest;
    return given;
}

// Null and empty text both count as absent.
bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

QString orEmpty(const std::optional<QString>& text) { return text.value_or(QString()); }

// Turns a stored item into a form line. Without a test version uuid the item's own id stands in,
// and the code falls back to the Arabic name, then the English one, then empty text. The version
// number is a fixed "1".
LabRequestDraftItem lineOf(const LabRequestItemDTO& item) {
    LabRequestDraftItem line;
    line.testVersionUuid = present(item.testVersionUuid) ? *item.testVersionUuid : item.id;
    if (present(item.laboratoryTestCode))
        line.testCode = *item.laboratoryTestCode;
    else if (present(item.testNameAr))
        line.testCode = *item.testNameAr;
    else
        line.testCode = orEmpty(item.testNameEn);
    line.versionNumber = QStringLiteral("1");
    line.priority = LabPriority::fromApiCode(item.priority);
    line.expectedSamplesCount = item.expectedSamplesCount;
    line.notes = item.notes;
    return line;
}

// Expects a freshly made state, since the items are appended to whatever is there.
void fillFrom(LabRequestCreateScreenState& state, const LaboratoryRequestDTO& request) {
    state.requesterName = request.customerOrganizationName;
    state.customerOrganizationUuid = request.customerOrganizationUuid;
    state.customerFacilityUuid = request.customerFacilityUuid;
    state.customerFacilityName = request.customerFacilityName;
    // The type is not read from the request but derived: either customer uuid makes it a
    // registered one.
    state.requesterType = present(request.customerOrganizationUuid) || present(request.customerFacilityUuid)
                              ? RequesterType::registeredOrg
                              : RequesterType::externalRequester;
    state.projectName = request.projectName;
    state.projectPartCode = orEmpty(request.projectPartCode);
    state.contactName = orEmpty(request.customerContactName);
    state.contactPhone = orEmpty(request.customerContactPhone);
    // The hub's field-collection set, so an edit keeps a visit-based mode.
    state.deliveryMode = labIsFieldCollectionMode(request.sampleDeliveryMode) ? SampleDeliveryMode::fieldCollection
                                                                              : SampleDeliveryMode::customerDelivery;
    for (const LabRequestItemDTO& item : request.items) state.items.push_back(lineOf(item));
    state.attachments = request.attachments;
    // Without a visit the visit fields keep their defaults, a morning slot and no date. With
    // several, the first one is used, and its contact replaces the customer's contact set above.
    if (request.collectionVisits.empty()) return;
    const CollectionVisitRequestDTO& visit = request.collectionVisits.front();
    state.siteAddress = orEmpty(visit.siteAddress);
    state.contactName = orEmpty(visit.contactName);
    state.contactPhone = orEmpty(visit.contactPhone);
    state.accessNotes = orEmpty(visit.accessNotes);
    state.timeSlot = timeSlotFromCode(visit.timeSlotCode);
    if (visit.preferredDatetime) {
        const QString text = *visit.preferredDatetime;
        // Takes the date as written, without converting it to local time. Text that does not parse
        // as a whole is tried again by its first ten characters, the length of an ISO date; if
        // that fails too, the date stays unset.
        QDate date = QDateTime::fromString(text, Qt::ISODate).date();
        if (!date.isValid()) date = QDate::fromString(text.left(10), Qt::ISODate);
        if (date.isValid()) state.preferredVisitDate = date;
    }
}

}  // namespace

QString LabRequestCreateScreenState::effectiveTenantId(const std::optional<RuntimeContext>& context) const {
    return effectiveId(inputs.tenantId, "tenant-default", context ? context->execution.tenantId : QString(),
                       inputs.request ? std::optional(inputs.request->tenantId) : std::nullopt);
}

QString LabRequestCreateScreenState::effectiveFacilityId(const std::optional<RuntimeContext>& context) const {
    return effectiveId(inputs.facilityId, "fac-default", context ? context->execution.facilityId : QString(),
                       inputs.request ? std::optional(inputs.request->facilityId) : std::nullopt);
}

QString LabRequestCreateScreenState::effectiveUserId(const std::optional<RuntimeContext>& context) const {
    // Unlike the tenant and facility ids, the request's user id is itself optional, so it is
    // passed on without wrapping.
    return effectiveId(inputs.userId, "user-default", context ? context->identity.userId : QString(),
                       inputs.request ? inputs.request->requesterUserId : std::nullopt);
}

// A facility wins over its organization when both are set, and carries the organization's uuid
// along. A facility without a name of its own shows the requester's name.
std::optional<RequesterPartyItem> LabRequestCreateScreenState::registeredParty() const {
    if (requesterType != RequesterType::registeredOrg) return std::nullopt;
    RequesterPartyItem party;
    if (present(customerFacilityUuid)) {
        party.kind = RequesterPartyKind::facility;
        party.uuid = *customerFacilityUuid;
        party.name = present(customerFacilityName) ? *customerFacilityName : requesterName;
        party.organizationId = customerOrganizationUuid;
        return party;
    }
    if (present(customerOrganizationUuid)) {
        party.kind = RequesterPartyKind::organization;
        party.uuid = *customerOrganizationUuid;
        party.name = requesterName;
        return party;
    }
    return std::nullopt;
}

// For 1700000, "u1" and "f2" the result is "1700000-u1-f2". The time is what tells two forms of
// one user and facility apart.
QString makeClientRequestId(qint64 nowMicros, const QString& userId, const QString& facilityId) {
    return QString::number(nowMicros) + QLatin1Char('-') + userId + QLatin1Char('-') + facilityId;
}

// Letter case and surrounding text do not matter, so "slot_afternoon" gives afternoon; a null or
// different code gives morning.
TimeSlot timeSlotFromCode(const std::optional<QString>& code) {
    return code && code->contains(QLatin1String("AFTERNOON"), Qt::CaseInsensitive) ? TimeSlot::afternoon : TimeSlot::morning;
}

LabRequestCreateScreenState openRequestForm(LabRequestCreateInputs inputs, const std::optional<RuntimeContext>& context,
                                            qint64 nowMicros) {
    LabRequestCreateScreenState state;
    state.inputs = std::move(inputs);
    // Must follow the move above, because the effective ids are read from state.inputs. The id is
    // made once here, when the form opens.
    state.clientRequestId = makeClientRequestId(nowMicros, state.effectiveUserId(context), state.effectiveFacilityId(context));
    if (state.inputs.request) fillFrom(state, *state.inputs.request);
    return state;
}

}  // namespace nuvra::lab
