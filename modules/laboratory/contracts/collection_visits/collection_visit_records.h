/*
 * Holds a collection visit as plain data: one visit record owns vectors of target tests,
 * appointments and tasks, and a task owns its members. Reading starts at the visit's fromJson and
 * descends through the nested records, and toJson takes the same path back. Default member values
 * matter, since they stand in for keys that are missing or null. The visit's const accessors
 * compute their answers from the current members on each call and cache nothing.
 */
#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Readers throw LabRecordReadError when a list key holds no list of objects.

struct CollectionVisitAppointmentDTO {
    std::optional<qint64> id;
    // Dates stay as the text received, here and in the other records, so they can be written back
    // unchanged; effectiveScheduledStart() is where parsing happens.
    std::optional<QString> scheduledStart;
    std::optional<QString> scheduledEnd;
    std::optional<QString> assignedTeamId;
    std::optional<QString> assignedWorkgroupName;
    std::optional<QString> assignedWorkgroupCode;
    std::optional<QString> assignedPersonId;
    std::optional<QString> confirmedAt;
    // Also the value read when the key is missing or null, so an appointment without a status is
    // not treated as cancelled.
    QString status = QStringLiteral("CONFIRMED");
    std::optional<QString> notes;

    // The list rule passes this function's address as the element reader, so it must stay static,
    // take the JSON and return the record.
    static CollectionVisitAppointmentDTO fromJson(const Json& json);
    Json toJson() const;
};

struct LabTargetTestDTO {
    QString uuid;
    QString laboratoryTestCode;
    QString nameAr;
    QString nameEn;
    QString status = QStringLiteral("REQUESTED");
    // A missing or unparsable count reads as 1, not 0.
    qint64 expectedSamplesCount = 1;

    static LabTargetTestDTO fromJson(const Json& json);
    Json toJson() const;
};

struct SampleCollectionTaskMemberDTO {
    std::optional<qint64> id;
    QString personId;
    std::optional<QString> personDisplayName;
    QString role = QStringLiteral("COLLECTOR");
    std::optional<QString> roleDisplayName;
    QString status = QStringLiteral("ACTIVE");

    static SampleCollectionTaskMemberDTO fromJson(const Json& json);
    Json toJson() const;
};

struct SampleCollectionTaskDTO {
    QString uuid;
    QString taskNumber;
    QString status = QStringLiteral("ASSIGNED");
    std::optional<QString> assignedPersonId;
    std::optional<QString> assignedTeamId;
    std::optional<QString> assignedWorkgroupName;
    std::optional<QString> assignedWorkgroupCode;
    QString locationAddress;
    std::optional<QString> scheduledDate;
    // Stays 1 unless the key holds a JSON integer; numeric text is not converted.
    qint64 expectedSamplesCount = 1;
    QString instructions;
    QStringList targetTestCodes;
    std::vector<SampleCollectionTaskMemberDTO> members;
    QString createdAt;

    static SampleCollectionTaskDTO fromJson(const Json& json);
    Json toJson() const;
};

struct CollectionVisitRequestDTO {
    QString uuid;
    QString visitNumber;
    QString status = QStringLiteral("REQUESTED");
    std::optional<QString> visitPurpose;
    std::optional<QString> preferredDatetime;
    std::optional<QString> preferredWindowStart;
    std::optional<QString> preferredWindowEnd;
    std::optional<QString> timeSlotCode;
    std::optional<QString> siteAddress;
    std::optional<double> siteGpsLat;
    std::optional<double> siteGpsLng;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;
    std::optional<QString> accessNotes;
    std::optional<QString> externalMapUrl;
    std::optional<QString> laboratoryRequestUuid;
    QString laboratoryRequestNumber;
    QString projectName;
    std::optional<QString> projectPartCode;
    QString customerOrganizationName;
    std::optional<QString> customerContactName;
    std::optional<QString> customerContactPhone;
    std::optional<QString> requesterUserName;
    // These three hold the visit's own values as read and may be blank or unset. Use the
    // assignedWorkGroup accessors for the group in effect, which also consult the first
    // appointment and first task.
    std::optional<QString> visitWorkgroupName;
    std::optional<QString> visitWorkgroupCode;
    std::optional<QString> visitWorkgroupUuid;
    std::vector<LabTargetTestDTO> targetTests;
    std::vector<CollectionVisitAppointmentDTO> appointments;
    std::vector<SampleCollectionTaskDTO> collectionTasks;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static CollectionVisitRequestDTO fromJson(const Json& json);
    // The work-group keys come from the derived values.
    Json toJson() const;

    std::optional<QString> assignedWorkGroupUuid() const;
    std::optional<QString> assignedWorkGroupCode() const;
    std::optional<QString> assignedWorkGroupName() const;
    QString assignedTeamDisplay() const;
    // Unset only when there are no appointments.
    std::optional<CollectionVisitAppointmentDTO> activeAppointment() const;
    std::optional<QDateTime> effectiveScheduledStart() const;
};

}  // namespace nuvra::lab
