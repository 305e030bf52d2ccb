/*
 * Maps collection visits and their nested tests, appointments and tasks between JSON and structs.
 * Constant field tables pair a key with a member and a read rule, and the same table serves both
 * fromJson and toJson, so a key is stated once for both directions. A visit uses two tables with
 * the work-group keys handled by hand between them, because those keys are read as they stand but
 * written as resolved. The accessors then work out the work group, the active appointment and the
 * start time from the loaded members, so they depend on the order in which the lists arrived.
 */
#include "modules/laboratory/contracts/collection_visits/collection_visit_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

// Gives the trimmed text of the first candidate that is set and holds more than whitespace. With "
// " then "  Team A " the first is passed over and "Team A" comes back. A result is therefore never
// blank, and callers need only test whether it is set.
std::optional<QString> firstNonBlank(std::initializer_list<std::optional<QString>> candidates) {
    for (const auto& candidate : candidates) {
        if (candidate && !candidate->trimmed().isEmpty()) return candidate->trimmed();
    }
    return std::nullopt;
}

using Appointment = CollectionVisitAppointmentDTO;
// The id may arrive as a number or as text: "12" reads as 12 and is written back as a number,
// while "twelve" leaves it unset. A missing status keeps the struct's default, which
// activeAppointment() counts as not cancelled.
constexpr auto kAppointmentFields = jsonFields(
    jsonField("id", &Appointment::id, fieldrule::integerFromText),
    jsonField("scheduled_start", &Appointment::scheduledStart, fieldrule::optionalText),
    jsonField("scheduled_end", &Appointment::scheduledEnd, fieldrule::optionalText),
    jsonField("assigned_team_id", &Appointment::assignedTeamId, fieldrule::optionalText),
    jsonField("assigned_workgroup_name", &Appointment::assignedWorkgroupName, fieldrule::optionalText),
    jsonField("assigned_workgroup_code", &Appointment::assignedWorkgroupCode, fieldrule::optionalText),
    jsonField("assigned_person_id", &Appointment::assignedPersonId, fieldrule::optionalText),
    jsonField("confirmed_at", &Appointment::confirmedAt, fieldrule::optionalText),
    jsonField("status", &Appointment::status, fieldrule::text), jsonField("notes", &Appointment::notes, fieldrule::optionalText));

using TargetTest = LabTargetTestDTO;
// The count takes numeric text here, so "4" reads as 4. The task table below is stricter with the
// same key.
constexpr auto kTargetTestFields = jsonFields(
    jsonField("uuid", &TargetTest::uuid, fieldrule::text),
    jsonField("laboratory_test_code", &TargetTest::laboratoryTestCode, fieldrule::text),
    jsonField("name_ar", &TargetTest::nameAr, fieldrule::text), jsonField("name_en", &TargetTest::nameEn, fieldrule::text),
    jsonField("status", &TargetTest::status, fieldrule::text),
    jsonField("expected_samples_count", &TargetTest::expectedSamplesCount, fieldrule::countFromText));

using TaskMember = SampleCollectionTaskMemberDTO;
// These records are read through the "members" entry of the task table, which calls the struct's
// own fromJson for each list element.
constexpr auto kMemberFields = jsonFields(
    jsonField("id", &TaskMember::id, fieldrule::integerFromText), jsonField("person_id", &TaskMember::personId, fieldrule::text),
    jsonField("person_display_name", &TaskMember::personDisplayName, fieldrule::optionalText),
    jsonField("role", &TaskMember::role, fieldrule::text),
    jsonField("role_display_name", &TaskMember::roleDisplayName, fieldrule::optionalText),
    jsonField("status", &TaskMember::status, fieldrule::text));

using Task = SampleCollectionTaskDTO;
// expected_samples_count accepts only a JSON integer, so "4" in quotes falls back to the default
// of 1. Both list keys are strict: a value that is neither null nor an array throws and ends the
// read of the whole visit, not just of this task.
constexpr auto kTaskFields =
    jsonFields(jsonField("uuid", &Task::uuid, fieldrule::text), jsonField("task_number", &Task::taskNumber, fieldrule::text),
               jsonField("status", &Task::status, fieldrule::text),
               jsonField("assigned_person_id", &Task::assignedPersonId, fieldrule::optionalText),
               jsonField("assigned_team_id", &Task::assignedTeamId, fieldrule::optionalText),
               jsonField("assigned_workgroup_name", &Task::assignedWorkgroupName, fieldrule::optionalText),
               jsonField("assigned_workgroup_code", &Task::assignedWorkgroupCode, fieldrule::optionalText),
               jsonField("location_address", &Task::locationAddress, fieldrule::text),
               jsonField("scheduled_date", &Task::scheduledDate, fieldrule::optionalText),
               jsonField("expected_samples_count", &Task::expectedSamplesCount, fieldrule::integerOnly),
               jsonField("instructions", &Task::instructions, fieldrule::text),
               jsonField("target_test_codes", &Task::targetTestCodes, fieldrule::strictTextList),
               jsonField("members", &Task::members, fieldrule::records<SampleCollectionTaskMemberDTO, ListRule::strict>),
               jsonField("created_at", &Task::createdAt, fieldrule::text));

// The work group (written as resolved) stands between these and the lists.
using Visit = CollectionVisitRequestDTO;
// The uuid is taken from "uuid", or from "id" when "uuid" is missing or null, but it is written
// only as "uuid". The work-group keys are left out of both visit tables on purpose: an entry here
// would write the raw member instead of the resolved value.
constexpr auto kVisitFields = jsonFields(
    jsonField("uuid", &Visit::uuid, fieldrule::firstText<"id">), jsonField("visit_number", &Visit::visitNumber, fieldrule::text),
    jsonField("status", &Visit::status, fieldrule::text),
    jsonField("visit_purpose", &Visit::visitPurpose, fieldrule::optionalText),
    jsonField("preferred_datetime", &Visit::preferredDatetime, fieldrule::optionalText),
    jsonField("preferred_window_start", &Visit::preferredWindowStart, fieldrule::optionalText),
    jsonField("preferred_window_end", &Visit::preferredWindowEnd, fieldrule::optionalText),
    jsonField("time_slot_code", &Visit::timeSlotCode, fieldrule::optionalText),
    jsonField("site_address", &Visit::siteAddress, fieldrule::optionalText),
    jsonField("site_gps_lat", &Visit::siteGpsLat, fieldrule::realFromText),
    jsonField("site_gps_lng", &Visit::siteGpsLng, fieldrule::realFromText),
    jsonField("contact_name", &Visit::contactName, fieldrule::optionalText),
    jsonField("contact_phone", &Visit::contactPhone, fieldrule::optionalText),
    jsonField("access_notes", &Visit::accessNotes, fieldrule::optionalText),
    jsonField("external_map_url", &Visit::externalMapUrl, fieldrule::optionalText),
    jsonField("laboratory_request_uuid", &Visit::laboratoryRequestUuid, fieldrule::optionalText),
    jsonField("laboratory_request_number", &Visit::laboratoryRequestNumber, fieldrule::text),
    jsonField("project_name", &Visit::projectName, fieldrule::text),
    jsonField("project_part_code", &Visit::projectPartCode, fieldrule::optionalText),
    jsonField("customer_organization_name", &Visit::customerOrganizationName, fieldrule::text),
    jsonField("customer_contact_name", &Visit::customerContactName, fieldrule::optionalText),
    jsonField("customer_contact_phone", &Visit::customerContactPhone, fieldrule::optionalText),
    jsonField("requester_user_name", &Visit::requesterUserName, fieldrule::optionalText));
// Kept apart from the first table so that toJson can put the work-group keys before the lists. The
// three record lists are strict, so an object in place of a list, or a number inside one, throws.
constexpr auto kVisitListFields = jsonFields(
    jsonField("target_tests", &Visit::targetTests, fieldrule::records<LabTargetTestDTO, ListRule::strict>),
    jsonField("appointments", &Visit::appointments, fieldrule::records<CollectionVisitAppointmentDTO, ListRule::strict>),
    jsonField("collection_tasks", &Visit::collectionTasks, fieldrule::records<SampleCollectionTaskDTO, ListRule::strict>),
    jsonField("created_at", &Visit::createdAt, fieldrule::optionalText),
    jsonField("updated_at", &Visit::updatedAt, fieldrule::optionalText));

}  // namespace

CollectionVisitAppointmentDTO CollectionVisitAppointmentDTO::fromJson(const Json& json) {
    return readRecord<CollectionVisitAppointmentDTO>(json, kAppointmentFields);
}

Json CollectionVisitAppointmentDTO::toJson() const { return writeRecord(*this, kAppointmentFields); }

LabTargetTestDTO LabTargetTestDTO::fromJson(const Json& json) { return readRecord<LabTargetTestDTO>(json, kTargetTestFields); }

Json LabTargetTestDTO::toJson() const { return writeRecord(*this, kTargetTestFields); }

SampleCollectionTaskMemberDTO SampleCollectionTaskMemberDTO::fromJson(const Json& json) {
    return readRecord<SampleCollectionTaskMemberDTO>(json, kMemberFields);
}

Json SampleCollectionTaskMemberDTO::toJson() const { return writeRecord(*this, kMemberFields); }

SampleCollectionTaskDTO SampleCollectionTaskDTO::fromJson(const Json& json) {
    return readRecord<SampleCollectionTaskDTO>(json, kTaskFields);
}

Json SampleCollectionTaskDTO::toJson() const { return writeRecord(*this, kTaskFields); }

CollectionVisitRequestDTO CollectionVisitRequestDTO::fromJson(const Json& json) {
    CollectionVisitRequestDTO visit = readRecord<CollectionVisitRequestDTO>(json, kVisitFields);
    // Name and code are stored untouched, even when blank; blanks are passed over later, when the
    // accessors resolve them.
    visit.visitWorkgroupName = optionalText(json, "assigned_workgroup_name");
    visit.visitWorkgroupCode = optionalText(json, "assigned_workgroup_code");
    // "assigned_team_id" at visit level is a second source for the same member, used only when
    // "assigned_workgroup_uuid" is missing or null. It is written back under the uuid key.
    visit.visitWorkgroupUuid = firstText(json, {"assigned_workgroup_uuid", "assigned_team_id"});
    // Fills the remaining members of the same visit in a second pass. If a list is malformed the
    // exception leaves from here, so no half-read visit reaches the caller.
    readJsonFields(json, visit, kVisitListFields);
    return visit;
}

Json CollectionVisitRequestDTO::toJson() const {
    Json out = writeRecord(*this, kVisitFields);
    // Uses the resolved values, not the raw members. A visit whose only team id is "g1" on its
    // first appointment is written with "assigned_workgroup_uuid":"g1" at visit level, and reading
    // that back sets visitWorkgroupUuid. When no source has a value the key is left out.
    putIfSet(out, "assigned_workgroup_name", assignedWorkGroupName());
    putIfSet(out, "assigned_workgroup_code", assignedWorkGroupCode());
    putIfSet(out, "assigned_workgroup_uuid", assignedWorkGroupUuid());
    // Appends to the object already begun. Moving this above the work-group keys would change the
    // order in which keys are added.
    writeJsonFields(*this, out, kVisitListFields, LabFieldWriter{});
    return out;
}

// Looks at the visit, then the first appointment, then the first task. Unlike the name and the
// code, only the visit's own value is trimmed and tested for blankness.
std::optional<QString> CollectionVisitRequestDTO::assignedWorkGroupUuid() const {
    if (visitWorkgroupUuid && !visitWorkgroupUuid->trimmed().isEmpty()) return visitWorkgroupUuid->trimmed();
    // Being set is enough here: an appointment with an empty team id ends the search with empty
    // text, even if the first task names "t9". Only an unset id lets the task be asked.
    if (!appointments.empty() && appointments.front().assignedTeamId) return appointments.front().assignedTeamId;
    if (!collectionTasks.empty()) return collectionTasks.front().assignedTeamId;
    return std::nullopt;
}

// Resolves the code from the visit, the first appointment and the first task, passing over blanks
// at each level. The empty() tests guard front(), which must not be called on an empty vector.
std::optional<QString> CollectionVisitRequestDTO::assignedWorkGroupCode() const {
    return firstNonBlank({visitWorkgroupCode, appointments.empty() ? std::nullopt : appointments.front().assignedWorkgroupCode,
                          collectionTasks.empty() ? std::nullopt : collectionTasks.front().assignedWorkgroupCode});
}

// Resolved separately from the code, so the two may come from different levels: a visit named
// "North" without a code, whose first task has the code "TT", yields "North" and "TT".
std::optional<QString> CollectionVisitRequestDTO::assignedWorkGroupName() const {
    return firstNonBlank({visitWorkgroupName, appointments.empty() ? std::nullopt : appointments.front().assignedWorkgroupName,
                          collectionTasks.empty() ? std::nullopt : collectionTasks.front().assignedWorkgroupName});
}

QString CollectionVisitRequestDTO::assignedTeamDisplay() const {
    QStringList parts;
    for (const auto& part : {assignedWorkGroupName(), assignedWorkGroupCode()}) {
        if (part && !part->trimmed().isEmpty()) parts.append(*part);
    }
    return parts.join(QStringLiteral(" \u2022 "));
}

// Picks the first appointment in list order that is not cancelled; dates play no part. The result
// is a copy, so changing it leaves the visit as it was.
std::optional<CollectionVisitAppointmentDTO> CollectionVisitRequestDTO::activeAppointment() const {
    if (appointments.empty()) return std::nullopt;
    for (const auto& appointment : appointments) {
        // The comparison is exact and case-sensitive, so "cancelled" in lower case counts as
        // active.
        if (appointment.status != QLatin1String("CANCELLED")) return appointment;
    }
    // With every appointment cancelled the first one is still returned, so an unset result means
    // the list is empty, not that all were cancelled.
    return appointments.front();
}

// Gives the time the visit is expected to start, or nothing when no text is available or the
// chosen text is no ISO date and time.
std::optional<QDateTime> CollectionVisitRequestDTO::effectiveScheduledStart() const {
    const auto active = activeAppointment();
    // The choice depends on whether the appointment's start is set, not on whether it parses. A
    // start of "soon" is chosen over a valid preferred time and then yields nothing. A cancelled
    // appointment returned as the last resort also takes precedence here.
    const std::optional<QString> chosen = active && active->scheduledStart ? active->scheduledStart : preferredDatetime;
    if (!chosen) return std::nullopt;
    // This format takes times with or without milliseconds. Text without an offset, such as
    // "2025-03-01T09:00:00", is read as local time.
    const QDateTime parsed = QDateTime::fromString(*chosen, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

}  // namespace nuvra::lab
