/*
 * Converts sample, allocation, custody log, reception task and intake records between JSON and
 * their structs, and picks the texts shown for them. Constant field tables pair each wire key with
 * a member and a reading rule; the same table drives reading and writing, so the two directions
 * stay in step. Keys that need a fallback, an alias or a condition are handled by hand around the
 * tables. A sample is the most involved case: its allocations are read first because the first one
 * fills gaps in the sample's own request data.
 */
#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <QRegularExpression>

namespace nuvra::lab {

namespace {

template <typename T>
std::optional<T> orElse(std::optional<T> first, std::optional<T> second) {
    // Only an unset value gives way to the second; a set but empty text is kept.
    return first ? first : second;
}

// "-" is the default that the allocation's name members start with, so it counts as no name.
bool usableName(const QString& name) { return !name.isEmpty() && name != QLatin1String("-"); }

// A facility text that is really a uuid means nothing to a reader, so it is treated like a missing
// one.
bool usableFacilityText(const std::optional<QString>& text) { return text && !text->isEmpty() && !LabSampleDTO::isUuid(text); }

std::optional<Json> dispositionOf(const Json& json) {
    const Json* member = findMember(json, "disposition");
    if (member == nullptr) return std::nullopt;
    // A disposition that is present must be an object, because dispositionType later looks up a
    // key inside it.
    if (!member->is_object()) throw LabRecordReadError("disposition must be an object");
    return *member;
}

using Allocation = LabSampleAllocationDTO;
// A key added here is both read and written by the allocation; nothing else needs to change in
// fromJson or toJson.
constexpr auto kAllocationFields = jsonFields(
    jsonField("uuid", &Allocation::uuid, fieldrule::text), jsonField("request_uuid", &Allocation::requestUuid, fieldrule::text),
    jsonField("request_number", &Allocation::requestNumber, fieldrule::text),
    jsonField("project_name", &Allocation::projectName, fieldrule::optionalText),
    jsonField("customer_name", &Allocation::customerName, fieldrule::optionalText),
    jsonField("request_item_id", &Allocation::requestItemId, fieldrule::integerFromText),
    jsonField("status", &Allocation::status, fieldrule::text),
    jsonField("allocated_at", &Allocation::allocatedAt, fieldrule::optionalText),
    jsonField("laboratory_test_code", &Allocation::laboratoryTestCode, fieldrule::text),
    jsonField("test_name_ar", &Allocation::testNameAr, fieldrule::text),
    jsonField("test_name_en", &Allocation::testNameEn, fieldrule::text),
    jsonField("laboratory_test_status", &Allocation::laboratoryTestStatus, fieldrule::text));

// After the id, which a log not yet stored leaves out.
using CustodyLog = LabCustodyLogDTO;
constexpr auto kCustodyLogFields =
    jsonFields(jsonField("action", &CustodyLog::action, fieldrule::text),
               jsonField("actor_user_id", &CustodyLog::actorUserId, fieldrule::text),
               jsonField("actor_display_name", &CustodyLog::actorDisplayName, fieldrule::optionalText),
               jsonField("location_code", &CustodyLog::locationCode, fieldrule::optionalText),
               jsonField("notes", &CustodyLog::notes, fieldrule::optionalText),
               jsonField("timestamp", &CustodyLog::timestamp, fieldrule::text),
               jsonField("entry_hash", &CustodyLog::entryHash, fieldrule::optionalText));

using RequestItem = TaskRequestItemDTO;
constexpr auto kRequestItemFields =
    jsonFields(jsonField("request_item_uuid", &RequestItem::requestItemUuid, fieldrule::text),
               jsonField("test_definition_code", &RequestItem::testDefinitionCode, fieldrule::text),
               jsonField("test_name_ar", &RequestItem::testNameAr, fieldrule::text),
               jsonField("test_name_en", &RequestItem::testNameEn, fieldrule::text),
               jsonField("expected_samples_count", &RequestItem::expectedSamplesCount, fieldrule::numberCount),
               jsonField("received_samples_count", &RequestItem::receivedSamplesCount, fieldrule::numberCount),
               jsonField("remaining_samples_count", &RequestItem::remainingSamplesCount, fieldrule::numberCount),
               jsonField("laboratory_test_uuid", &RequestItem::laboratoryTestUuid, fieldrule::optionalText),
               jsonField("can_allocate", &RequestItem::canAllocate, fieldrule::trueOnly));

// The items list follows on the wire.
using ReceptionTask = FieldCollectionReceptionTaskDTO;
constexpr auto kReceptionTaskFields =
    jsonFields(jsonField("task_uuid", &ReceptionTask::taskUuid, fieldrule::text),
               jsonField("task_number", &ReceptionTask::taskNumber, fieldrule::text),
               jsonField("status", &ReceptionTask::status, fieldrule::text),
               jsonField("request_uuid", &ReceptionTask::requestUuid, fieldrule::optionalText),
               jsonField("request_number", &ReceptionTask::requestNumber, fieldrule::text),
               jsonField("project_name", &ReceptionTask::projectName, fieldrule::optionalText),
               jsonField("customer_organization_name", &ReceptionTask::customerOrganizationName, fieldrule::optionalText),
               jsonField("expected_samples_count", &ReceptionTask::expectedSamplesCount, fieldrule::numberCount),
               jsonField("received_samples_count", &ReceptionTask::receivedSamplesCount, fieldrule::numberCount),
               jsonField("remaining_samples_count", &ReceptionTask::remainingSamplesCount, fieldrule::numberCount),
               jsonField("can_receive", &ReceptionTask::canReceive, fieldrule::trueOnly),
               jsonField("scheduled_date", &ReceptionTask::scheduledDate, fieldrule::optionalText),
               jsonField("location_address", &ReceptionTask::locationAddress, fieldrule::text));

// The sample's own keys after its request and project, in three stretches
// of the wire: where it was received, what it is (unset members as null),
// and where it came from.
using Sample = LabSampleDTO;
constexpr auto kSampleReceptionFields =
    jsonFields(jsonField("receiving_facility_name", &Sample::receivingFacilityName, fieldrule::optionalText),
               jsonField("received_by_display_name", &Sample::receivedByDisplayName, fieldrule::optionalText));
// toJson writes this group with LabFieldWriterWithNulls and the other two with LabFieldWriter, so
// moving a key between the tables changes how its unset value is written.
constexpr auto kSampleKindFields =
    jsonFields(jsonField("sample_type_code", &Sample::sampleTypeCode, fieldrule::text),
               jsonField("container_type_code", &Sample::containerTypeCode, fieldrule::text),
               jsonField("storage_condition_code", &Sample::storageConditionCode, fieldrule::optionalText),
               jsonField("status", &Sample::status, fieldrule::wireEnum<LabSampleStatus>),
               jsonField("collected_at", &Sample::collectedAt, fieldrule::optionalText),
               jsonField("received_at", &Sample::receivedAt, fieldrule::optionalText));
constexpr auto kSampleOriginFields =
    jsonFields(jsonField("facility_id", &Sample::facilityId, fieldrule::optionalText),
               jsonField("tenant_id", &Sample::tenantId, fieldrule::optionalText),
               jsonField("source_collection_task_uuid", &Sample::sourceCollectionTaskUuid, fieldrule::optionalText),
               jsonField("source_collection_task_number", &Sample::sourceCollectionTaskNumber, fieldrule::optionalText),
               jsonField("testing_state", &Sample::testingState, fieldrule::optionalText));

// The optional codes, sent only when not empty, follow.
using IntakeCommand = DirectSampleIntakeCommandDTO;
// Used for writing only, as the command has no reader.
constexpr auto kIntakeCommandFields =
    jsonFields(jsonField("facility_id", &IntakeCommand::facilityId, fieldrule::text),
               jsonField("request_uuid", &IntakeCommand::requestUuid, fieldrule::text),
               jsonField("sample_count", &IntakeCommand::sampleCount, fieldrule::numberCount),
               jsonField("request_item_uuids", &IntakeCommand::requestItemUuids, fieldrule::strictTextList),
               jsonField("sample_type_code", &IntakeCommand::sampleTypeCode, fieldrule::text),
               jsonField("container_type_code", &IntakeCommand::containerTypeCode, fieldrule::text));

}  // namespace

LabSampleAllocationDTO LabSampleAllocationDTO::fromJson(const Json& json) {
    return readRecord<LabSampleAllocationDTO>(json, kAllocationFields);
}

Json LabSampleAllocationDTO::toJson() const { return writeRecord(*this, kAllocationFields); }

// Tries the name in the asked language, then Arabic, then English, and ends at the test code. For
// "en" with an English name of "-" and a usable Arabic name, the Arabic one is returned. A
// language other than "ar" or "en" starts at the Arabic name.
QString LabSampleAllocationDTO::resolveDisplayName(const QString& languageCode) const {
    if (languageCode == QLatin1String("ar") && usableName(testNameAr)) return testNameAr;
    if (languageCode == QLatin1String("en") && usableName(testNameEn)) return testNameEn;
    if (usableName(testNameAr)) return testNameAr;
    if (usableName(testNameEn)) return testNameEn;
    return laboratoryTestCode;
}

LabCustodyLogDTO LabCustodyLogDTO::fromJson(const Json& json) {
    LabCustodyLogDTO log = readRecord<LabCustodyLogDTO>(json, kCustodyLogFields);
    // Read by hand because the id is kept out of the table, where toJson could not leave it out
    // when empty.
    log.id = text(json, "id");
    return log;
}

Json LabCustodyLogDTO::toJson() const {
    Json out = Json::object();
    // A log not yet stored has no id on the wire.
    if (!id.isEmpty()) out["id"] = textJson(id);
    writeJsonFields(*this, out, kCustodyLogFields, LabFieldWriter{});
    return out;
}

// Fills the sample in a fixed order: allocations, then the members that fall back on the first
// allocation, then the plain table fields, the disposition and the custody logs. A value in the
// sample's own keys wins over the allocation's.
LabSampleDTO LabSampleDTO::fromJson(const Json& json) {
    LabSampleDTO sample;
    sample.allocations =
        recordList<LabSampleAllocationDTO>(json, "allocations", ListRule::strict, LabSampleAllocationDTO::fromJson);
    // Points into sample.allocations, so that vector must not grow or be reassigned while the
    // fallbacks below still use it.
    const LabSampleAllocationDTO* first = sample.allocations.empty() ? nullptr : &sample.allocations.front();
    // Accepts both key names because toJson writes id; without the alias a written sample would
    // lose its uuid when read again. The same holds for request_id below.
    sample.uuid = firstText(json, {"uuid", "id"}).value_or(QString());
    sample.barcode = text(json, "barcode");
    sample.requestUuid = firstText(json, {"request_uuid", "request_id"}).value_or(first ? first->requestUuid : QString());
    // With an allocation present the number ends up set, possibly to the allocation's "-" default,
    // which is why the writer and displayRequestNumber test for that placeholder.
    sample.requestNumber =
        orElse(optionalText(json, "request_number"), first ? std::optional(first->requestNumber) : std::nullopt);
    // Three sources in order: the requester's own name, the requesting facility's name, then the
    // first allocation's customer.
    sample.requesterDisplayName = orElse(firstText(json, {"requester_display_name", "requesting_facility_name"}),
                                         first ? first->customerName : std::nullopt);
    // Must follow the requester line, since it falls back on the value settled there. With only
    // requester_display_name "North" in the answer, both members become "North"; with only a
    // customer name in the allocation, both take that.
    sample.requestingFacilityName = orElse(optionalText(json, "requesting_facility_name"), sample.requesterDisplayName);
    sample.projectName = orElse(optionalText(json, "project_name"), first ? first->projectName : std::nullopt);
    readJsonFields(json, sample, kSampleReceptionFields);
    // Belongs to no field table, and the tables are what the writer uses, so this code is read but
    // not written back.
    sample.receivingFacilityCode = optionalText(json, "receiving_facility_code");
    readJsonFields(json, sample, kSampleKindFields);
    readJsonFields(json, sample, kSampleOriginFields);
    sample.disposition = dispositionOf(json);
    sample.custodyLogs = recordList<LabCustodyLogDTO>(json, "custody_logs", ListRule::strict, LabCustodyLogDTO::fromJson);
    return sample;
}

// Writes the uuid and request uuid under id and request_id, the second choices of the reader.
// Allocations appear only when there are some, while custody_logs is written even when the list is
// empty.
Json LabSampleDTO::toJson() const {
    Json out = Json::object();
    out["id"] = textJson(uuid);
    out["barcode"] = textJson(barcode);
    out["request_id"] = textJson(requestUuid);
    // The "-" placeholder is kept off the wire so that it is not taken for a real number on the
    // other side.
    if (requestNumber && !requestNumber->isEmpty() && *requestNumber != QLatin1String("-")) {
        out["request_number"] = textJson(*requestNumber);
    }
    putIfSet(out, "requester_display_name", requesterDisplayName);
    putIfSet(out, "requesting_facility_name", requestingFacilityName);
    putIfSet(out, "project_name", projectName);
    writeJsonFields(*this, out, kSampleReceptionFields, LabFieldWriter{});
    writeJsonFields(*this, out, kSampleKindFields, LabFieldWriterWithNulls{});
    writeJsonFields(*this, out, kSampleOriginFields, LabFieldWriter{});
    if (disposition) out["disposition"] = *disposition;
    if (!allocations.empty()) out["allocations"] = recordsJson(allocations);
    out["custody_logs"] = recordsJson(custodyLogs);
    return out;
}

// Checks only the shape, five groups of 8, 4, 4, 4 and 12 hex digits in either case, with blanks
// around them ignored. Unset or blank text is not a uuid.
bool LabSampleDTO::isUuid(const std::optional<QString>& text) {
    // Static so that the pattern is built once, not on each call.
    static const QRegularExpression _uuidRegex(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    if (!text || text->trimmed().isEmpty()) return false;
    return _uuidRegex.match(text->trimmed()).hasMatch();
}

// A uuid in place of the number is hidden as well: "LAB-1" is returned as it is, while an unset,
// empty, "-" or uuid value gives "-".
QString LabSampleDTO::displayRequestNumber() const {
    if (requestNumber && !requestNumber->isEmpty() && *requestNumber != QLatin1String("-") && !isUuid(requestNumber)) {
        return *requestNumber;
    }
    return QStringLiteral("-");
}

// Upper-cases the type so that callers can compare it with fixed words whatever case the server
// used; "returned" becomes "RETURNED". NONE stands both for no disposition and for a disposition
// without a type.
QString LabSampleDTO::dispositionType() const {
    if (!disposition) return QStringLiteral("NONE");
    const auto type = optionalText(*disposition, "disposition_type");
    return type ? type->toUpper() : QStringLiteral("NONE");
}

// Name and code are judged separately and joined by a bullet when both are usable. If the name is
// a uuid and the code is "ML-1", only "ML-1" is shown; if neither is usable the result is unset,
// not an empty text.
std::optional<QString> LabSampleDTO::receivingFacilityDisplayName() const {
    const bool name = usableFacilityText(receivingFacilityName);
    const bool code = usableFacilityText(receivingFacilityCode);
    if (name && code) return *receivingFacilityName + QStringLiteral(" \u2022 ") + *receivingFacilityCode;
    if (name) return receivingFacilityName;
    if (code) return receivingFacilityCode;
    return std::nullopt;
}

TaskRequestItemDTO TaskRequestItemDTO::fromJson(const Json& json) {
    return readRecord<TaskRequestItemDTO>(json, kRequestItemFields);
}

Json TaskRequestItemDTO::toJson() const { return writeRecord(*this, kRequestItemFields); }

// Any language other than "en" gets the Arabic name. An empty name goes straight to the test code,
// without trying the other language as resolveDisplayName does.
QString TaskRequestItemDTO::getLocalizedName(const QString& languageCode) const {
    const QString& name = languageCode == QLatin1String("en") ? testNameEn : testNameAr;
    return name.isEmpty() ? testDefinitionCode : name;
}

FieldCollectionReceptionTaskDTO FieldCollectionReceptionTaskDTO::fromJson(const Json& json) {
    FieldCollectionReceptionTaskDTO task = readRecord<FieldCollectionReceptionTaskDTO>(json, kReceptionTaskFields);
    // Items are read under the lenient rule, whereas a sample's allocations and custody logs are
    // read under the strict one.
    task.items = recordList<TaskRequestItemDTO>(json, "items", ListRule::lenient, TaskRequestItemDTO::fromJson);
    return task;
}

Json FieldCollectionReceptionTaskDTO::toJson() const {
    Json out = writeRecord(*this, kReceptionTaskFields);
    out["items"] = recordsJson(items);
    return out;
}

// Adds to the table's keys the codes that an intake may lack; an empty code is left out just like
// an unset one.
Json DirectSampleIntakeCommandDTO::toJson() const {
    Json out = writeRecord(*this, kIntakeCommandFields);
    if (storageConditionCode && !storageConditionCode->isEmpty()) {
        out["storage_condition_code"] = textJson(*storageConditionCode);
    }
    if (locationCode && !locationCode->isEmpty()) out["location_code"] = textJson(*locationCode);
    putIfSet(out, "source_collection_task_uuid", sourceCollectionTaskUuid);
    return out;
}

LabSampleBulkAcceptResultDTO LabSampleBulkAcceptResultDTO::fromJson(const Json& json) {
    const Json* inner = findMember(json, "data");
    // The result may come wrapped or bare: {"data":{"accepted_count":3}} and {"accepted_count":3}
    // both give 3.
    const Json& source = inner != nullptr && inner->is_object() ? *inner : json;
    // These three reads are made for their checks alone and their values are dropped. A
    // skipped_count that is no number still throws, although the result keeps only the accepted
    // count.
    numberCount(source, "skipped_count", 0);
    textList(source, "accepted_sample_uuids", ListRule::strict);
    textList(source, "skipped_sample_uuids", ListRule::strict);
    LabSampleBulkAcceptResultDTO result;
    result.acceptedCount = numberCount(source, "accepted_count", 0);
    return result;
}

std::optional<LabSampleDTO> LabSampleIntakeResult::sample() const {
    if (samples.empty()) return std::nullopt;
    return samples.front();
}

}  // namespace nuvra::lab
