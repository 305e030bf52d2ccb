/*
 * Holds the sample records exchanged with the server, plus the command for a direct intake and the
 * results of accepting and taking in samples. The structs are plain values whose members can be
 * set freely; their conversions build on each other, a sample reading its allocations and custody
 * logs and a reception task its request items. Optional members keep "not given" apart from an
 * empty text, while members with an initializer start from a displayable or countable default.
 */
#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_status.h"
#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Readers throw LabRecordReadError for a count that is no number, or a list
// (allocations, custody logs) or disposition of the wrong kind.

struct LabSampleAllocationDTO {
    QString uuid;
    QString requestUuid;
    // "-" marks a missing number or name in this struct; resolveDisplayName and the sample's
    // writer recognise it and must change along with it.
    QString requestNumber = QStringLiteral("-");
    std::optional<QString> projectName;
    std::optional<QString> customerName;
    // Held as an integer but read with a rule that takes it from text.
    std::optional<qint64> requestItemId;
    QString status = QStringLiteral("ALLOCATED");
    std::optional<QString> allocatedAt;
    QString laboratoryTestCode = QStringLiteral("-");
    QString testNameAr = QStringLiteral("-");
    QString testNameEn = QStringLiteral("-");
    QString laboratoryTestStatus = QStringLiteral("WAITING_SAMPLE");

    static LabSampleAllocationDTO fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const LabSampleAllocationDTO&) const = default;
    QString resolveDisplayName(const QString& languageCode) const;
};

struct LabCustodyLogDTO {
    // Empty for a log not yet stored, in which case toJson leaves the key out.
    QString id;
    QString action;
    QString actorUserId;
    std::optional<QString> actorDisplayName;
    std::optional<QString> locationCode;
    std::optional<QString> notes;
    QString timestamp;
    std::optional<QString> entryHash;

    static LabCustodyLogDTO fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const LabCustodyLogDTO&) const = default;
};

struct LabSampleDTO {
    QString uuid;
    QString barcode;
    QString requestUuid;
    // May have come from the first allocation, and may hold "-" or a uuid; show it through
    // displayRequestNumber.
    std::optional<QString> requestNumber;
    std::optional<QString> requesterDisplayName;
    std::optional<QString> requestingFacilityName;
    std::optional<QString> projectName;
    std::optional<QString> receivingFacilityName;
    std::optional<QString> receivingFacilityCode;
    std::optional<QString> receivedByDisplayName;
    QString sampleTypeCode;
    QString containerTypeCode;
    std::optional<QString> storageConditionCode;
    // Starts as unknown, so a sample built by hand needs its status set.
    LabSampleStatus::Value status = LabSampleStatus::unknown;
    std::optional<QString> collectedAt;
    std::optional<QString> receivedAt;
    std::optional<QString> facilityId;
    std::optional<QString> tenantId;
    std::optional<QString> sourceCollectionTaskUuid;
    std::optional<QString> sourceCollectionTaskNumber;
    std::optional<QString> testingState;
    // Kept as the raw object and written back unchanged, so keys that this code does not know
    // survive a round trip. Only disposition_type is looked at.
    std::optional<Json> disposition;
    std::vector<LabSampleAllocationDTO> allocations;
    std::vector<LabCustodyLogDTO> custodyLogs;

    static LabSampleDTO fromJson(const Json& json);
    Json toJson() const;
    // Compares every member, including the raw disposition and the order of allocations and
    // custody logs.
    bool operator==(const LabSampleDTO&) const = default;

    static bool isUuid(const std::optional<QString>& text);
    QString displayRequestNumber() const;
    QString dispositionType() const;
    std::optional<QString> receivingFacilityDisplayName() const;
};

struct TaskRequestItemDTO {
    QString requestItemUuid;
    QString testDefinitionCode;
    QString testNameAr;
    QString testNameEn;
    // One sample is expected by default, with none received. The three counts are independent
    // members; remaining is not worked out from the other two.
    qint64 expectedSamplesCount = 1;
    qint64 receivedSamplesCount = 0;
    qint64 remainingSamplesCount = 0;
    std::optional<QString> laboratoryTestUuid;
    bool canAllocate = false;

    static TaskRequestItemDTO fromJson(const Json& json);
    Json toJson() const;
    // The asked language's name, or the test code when that name is empty.
    QString getLocalizedName(const QString& languageCode) const;
};

struct FieldCollectionReceptionTaskDTO {
    QString taskUuid;
    QString taskNumber;
    QString status;
    std::optional<QString> requestUuid;
    QString requestNumber = QStringLiteral("-");
    std::optional<QString> projectName;
    std::optional<QString> customerOrganizationName;
    qint64 expectedSamplesCount = 1;
    qint64 receivedSamplesCount = 0;
    qint64 remainingSamplesCount = 0;
    bool canReceive = false;
    std::optional<QString> scheduledDate;
    QString locationAddress;
    std::vector<TaskRequestItemDTO> items;

    static FieldCollectionReceptionTaskDTO fromJson(const Json& json);
    Json toJson() const;
};

struct DirectSampleIntakeCommandDTO {
    QString facilityId;
    QString requestUuid;
    qint64 sampleCount = 1;
    // Sent even when empty, unlike the optional codes below.
    QStringList requestItemUuids;
    QString sampleTypeCode;
    QString containerTypeCode;
    std::optional<QString> storageConditionCode;
    std::optional<QString> locationCode;
    std::optional<QString> sourceCollectionTaskUuid;

    Json toJson() const;
};

struct LabSampleBulkAcceptResultDTO {
    // Stays 0 when the answer gives no count, so 0 does not prove that the server reported one.
    qint64 acceptedCount = 0;

    static LabSampleBulkAcceptResultDTO fromJson(const Json& json);
};

// What an intake screen hands back after a successful intake.
struct LabSampleIntakeResult {
    // In the order they are stored here; sample() returns a copy of the front one, so changing
    // that copy leaves this list as it was.
    std::vector<LabSampleDTO> samples;
    bool shouldPrintLabels = false;
    // A separate member that is not derived from samples; whoever fills the result must keep the
    // two in step.
    std::optional<QString> firstBarcode;

    // The first created sample; none when the server created none.
    std::optional<LabSampleDTO> sample() const;
};

}  // namespace nuvra::lab
