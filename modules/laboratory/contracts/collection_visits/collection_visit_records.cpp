#include "modules/laboratory/contracts/collection_visits/collection_visit_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

std::optional<QString> firstNonBlank(std::initializer_list<std::optional<QString>> candidates) {
    for (const auto& candidate : candidates) {
        if (candidate && !candidate->trimmed().isEmpty()) return candidate->trimmed();
    }
    return std::nullopt;
}

void putIfSet(Json& out, const char* key, const std::optional<qint64>& value) {
    if (value) out[key] = *value;
}

using lab::putIfSet;

}  // namespace

CollectionVisitAppointmentDTO CollectionVisitAppointmentDTO::fromJson(const Json& json) {
    CollectionVisitAppointmentDTO appointment;
    appointment.id = optionalIntegerFromText(json, "id");
    appointment.scheduledStart = optionalText(json, "scheduled_start");
    appointment.scheduledEnd = optionalText(json, "scheduled_end");
    appointment.assignedTeamId = optionalText(json, "assigned_team_id");
    appointment.assignedWorkgroupName = optionalText(json, "assigned_workgroup_name");
    appointment.assignedWorkgroupCode = optionalText(json, "assigned_workgroup_code");
    appointment.assignedPersonId = optionalText(json, "assigned_person_id");
    appointment.confirmedAt = optionalText(json, "confirmed_at");
    appointment.status = text(json, "status", appointment.status);
    appointment.notes = optionalText(json, "notes");
    return appointment;
}

Json CollectionVisitAppointmentDTO::toJson() const {
    Json out = Json::object();
    putIfSet(out, "id", id);
    putIfSet(out, "scheduled_start", scheduledStart);
    putIfSet(out, "scheduled_end", scheduledEnd);
    putIfSet(out, "assigned_team_id", assignedTeamId);
    putIfSet(out, "assigned_workgroup_name", assignedWorkgroupName);
    putIfSet(out, "assigned_workgroup_code", assignedWorkgroupCode);
    putIfSet(out, "assigned_person_id", assignedPersonId);
    putIfSet(out, "confirmed_at", confirmedAt);
    out["status"] = textJson(status);
    putIfSet(out, "notes", notes);
    return out;
}

LabTargetTestDTO LabTargetTestDTO::fromJson(const Json& json) {
    LabTargetTestDTO test;
    test.uuid = text(json, "uuid");
    test.laboratoryTestCode = text(json, "laboratory_test_code");
    test.nameAr = text(json, "name_ar");
    test.nameEn = text(json, "name_en");
    test.status = text(json, "status", test.status);
    test.expectedSamplesCount = countFromText(json, "expected_samples_count", 1);
    return test;
}

Json LabTargetTestDTO::toJson() const {
    Json out = Json::object();
    out["uuid"] = textJson(uuid);
    out["laboratory_test_code"] = textJson(laboratoryTestCode);
    out["name_ar"] = textJson(nameAr);
    out["name_en"] = textJson(nameEn);
    out["status"] = textJson(status);
    out["expected_samples_count"] = expectedSamplesCount;
    return out;
}

SampleCollectionTaskMemberDTO SampleCollectionTaskMemberDTO::fromJson(const Json& json) {
    SampleCollectionTaskMemberDTO member;
    member.id = optionalIntegerFromText(json, "id");
    member.personId = text(json, "person_id");
    member.personDisplayName = optionalText(json, "person_display_name");
    member.role = text(json, "role", member.role);
    member.roleDisplayName = optionalText(json, "role_display_name");
    member.status = text(json, "status", member.status);
    return member;
}

Json SampleCollectionTaskMemberDTO::toJson() const {
    Json out = Json::object();
    putIfSet(out, "id", id);
    out["person_id"] = textJson(personId);
    putIfSet(out, "person_display_name", personDisplayName);
    out["role"] = textJson(role);
    putIfSet(out, "role_display_name", roleDisplayName);
    out["status"] = textJson(status);
    return out;
}

SampleCollectionTaskDTO SampleCollectionTaskDTO::fromJson(const Json& json) {
    SampleCollectionTaskDTO task;
    task.uuid = text(json, "uuid");
    task.taskNumber = text(json, "task_number");
    task.status = text(json, "status", task.status);
    task.assignedPersonId = optionalText(json, "assigned_person_id");
    task.assignedTeamId = optionalText(json, "assigned_team_id");
    task.assignedWorkgroupName = optionalText(json, "assigned_workgroup_name");
    task.assignedWorkgroupCode = optionalText(json, "assigned_workgroup_code");
    task.locationAddress = text(json, "location_address");
    task.scheduledDate = optionalText(json, "scheduled_date");
    task.expectedSamplesCount = integerOnly(json, "expected_samples_count", 1);
    task.instructions = text(json, "instructions");
    task.targetTestCodes = textList(json, "target_test_codes", ListRule::strict);
    task.members =
        recordList<SampleCollectionTaskMemberDTO>(json, "members", ListRule::strict, SampleCollectionTaskMemberDTO::fromJson);
    task.createdAt = text(json, "created_at");
    return task;
}

Json SampleCollectionTaskDTO::toJson() const {
    Json out = Json::object();
    out["uuid"] = textJson(uuid);
    out["task_number"] = textJson(taskNumber);
    out["status"] = textJson(status);
    putIfSet(out, "assigned_person_id", assignedPersonId);
    putIfSet(out, "assigned_team_id", assignedTeamId);
    putIfSet(out, "assigned_workgroup_name", assignedWorkgroupName);
    putIfSet(out, "assigned_workgroup_code", assignedWorkgroupCode);
    out["location_address"] = textJson(locationAddress);
    putIfSet(out, "scheduled_date", scheduledDate);
    out["expected_samples_count"] = expectedSamplesCount;
    out["instructions"] = textJson(instructions);
    out["target_test_codes"] = textListJson(targetTestCodes);
    out["members"] = recordsJson(members);
    out["created_at"] = textJson(createdAt);
    return out;
}

CollectionVisitRequestDTO CollectionVisitRequestDTO::fromJson(const Json& json) {
    CollectionVisitRequestDTO visit;
    visit.uuid = firstText(json, {"uuid", "id"}).value_or(QString());
    visit.visitNumber = text(json, "visit_number");
    visit.status = text(json, "status", visit.status);
    visit.visitPurpose = optionalText(json, "visit_purpose");
    visit.preferredDatetime = optionalText(json, "preferred_datetime");
    visit.preferredWindowStart = optionalText(json, "preferred_window_start");
    visit.preferredWindowEnd = optionalText(json, "preferred_window_end");
    visit.timeSlotCode = optionalText(json, "time_slot_code");
    visit.siteAddress = optionalText(json, "site_address");
    visit.siteGpsLat = optionalRealFromText(json, "site_gps_lat");
    visit.siteGpsLng = optionalRealFromText(json, "site_gps_lng");
    visit.contactName = optionalText(json, "contact_name");
    visit.contactPhone = optionalText(json, "contact_phone");
    visit.accessNotes = optionalText(json, "access_notes");
    visit.externalMapUrl = optionalText(json, "external_map_url");
    visit.laboratoryRequestUuid = optionalText(json, "laboratory_request_uuid");
    visit.laboratoryRequestNumber = text(json, "laboratory_request_number");
    visit.projectName = text(json, "project_name");
    visit.projectPartCode = optionalText(json, "project_part_code");
    visit.customerOrganizationName = text(json, "customer_organization_name");
    visit.customerContactName = optionalText(json, "customer_contact_name");
    visit.customerContactPhone = optionalText(json, "customer_contact_phone");
    visit.requesterUserName = optionalText(json, "requester_user_name");
    visit.visitWorkgroupName = optionalText(json, "assigned_workgroup_name");
    visit.visitWorkgroupCode = optionalText(json, "assigned_workgroup_code");
    visit.visitWorkgroupUuid = firstText(json, {"assigned_workgroup_uuid", "assigned_team_id"});
    visit.targetTests = recordList<LabTargetTestDTO>(json, "target_tests", ListRule::strict, LabTargetTestDTO::fromJson);
    visit.appointments = recordList<CollectionVisitAppointmentDTO>(json, "appointments", ListRule::strict,
                                                                   CollectionVisitAppointmentDTO::fromJson);
    visit.collectionTasks =
        recordList<SampleCollectionTaskDTO>(json, "collection_tasks", ListRule::strict, SampleCollectionTaskDTO::fromJson);
    visit.createdAt = optionalText(json, "created_at");
    visit.updatedAt = optionalText(json, "updated_at");
    return visit;
}

Json CollectionVisitRequestDTO::toJson() const {
    Json out = Json::object();
    out["uuid"] = textJson(uuid);
    out["visit_number"] = textJson(visitNumber);
    out["status"] = textJson(status);
    putIfSet(out, "visit_purpose", visitPurpose);
    putIfSet(out, "preferred_datetime", preferredDatetime);
    putIfSet(out, "preferred_window_start", preferredWindowStart);
    putIfSet(out, "preferred_window_end", preferredWindowEnd);
    putIfSet(out, "time_slot_code", timeSlotCode);
    putIfSet(out, "site_address", siteAddress);
    if (siteGpsLat) out["site_gps_lat"] = *siteGpsLat;
    if (siteGpsLng) out["site_gps_lng"] = *siteGpsLng;
    putIfSet(out, "contact_name", contactName);
    putIfSet(out, "contact_phone", contactPhone);
    putIfSet(out, "access_notes", accessNotes);
    putIfSet(out, "external_map_url", externalMapUrl);
    putIfSet(out, "laboratory_request_uuid", laboratoryRequestUuid);
    out["laboratory_request_number"] = textJson(laboratoryRequestNumber);
    out["project_name"] = textJson(projectName);
    putIfSet(out, "project_part_code", projectPartCode);
    out["customer_organization_name"] = textJson(customerOrganizationName);
    putIfSet(out, "customer_contact_name", customerContactName);
    putIfSet(out, "customer_contact_phone", customerContactPhone);
    putIfSet(out, "requester_user_name", requesterUserName);
    putIfSet(out, "assigned_workgroup_name", assignedWorkGroupName());
    putIfSet(out, "assigned_workgroup_code", assignedWorkGroupCode());
    putIfSet(out, "assigned_workgroup_uuid", assignedWorkGroupUuid());
    out["target_tests"] = recordsJson(targetTests);
    out["appointments"] = recordsJson(appointments);
    out["collection_tasks"] = recordsJson(collectionTasks);
    putIfSet(out, "created_at", createdAt);
    putIfSet(out, "updated_at", updatedAt);
    return out;
}

std::optional<QString> CollectionVisitRequestDTO::assignedWorkGroupUuid() const {
    if (visitWorkgroupUuid && !visitWorkgroupUuid->trimmed().isEmpty()) return visitWorkgroupUuid->trimmed();
    if (!appointments.empty() && appointments.front().assignedTeamId) return appointments.front().assignedTeamId;
    if (!collectionTasks.empty()) return collectionTasks.front().assignedTeamId;
    return std::nullopt;
}

std::optional<QString> CollectionVisitRequestDTO::assignedWorkGroupCode() const {
    return firstNonBlank({visitWorkgroupCode, appointments.empty() ? std::nullopt : appointments.front().assignedWorkgroupCode,
                          collectionTasks.empty() ? std::nullopt : collectionTasks.front().assignedWorkgroupCode});
}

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

std::optional<CollectionVisitAppointmentDTO> CollectionVisitRequestDTO::activeAppointment() const {
    if (appointments.empty()) return std::nullopt;
    for (const auto& appointment : appointments) {
        if (appointment.status != QLatin1String("CANCELLED")) return appointment;
    }
    return appointments.front();
}

std::optional<QDateTime> CollectionVisitRequestDTO::effectiveScheduledStart() const {
    const auto active = activeAppointment();
    const std::optional<QString> chosen = active && active->scheduledStart ? active->scheduledStart : preferredDatetime;
    if (!chosen) return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(*chosen, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

}  // namespace nuvra::lab
