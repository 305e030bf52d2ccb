/*
 * Holds one stage of a laboratory test as plain data, with conversion from and to JSON. Members
 * that a stage may lack are optional, so absent stays distinct from empty, while the others start
 * with usable defaults. LaboratoryTestDTO keeps a list of these and looks at the stage code and
 * milestone to tell whether a test has several stages.
 */
#pragma once

#include "modules/laboratory/contracts/tests/lab_test_statuses.h"
#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

// One execution stage of a laboratory test.
struct LabTestWorkItemDTO {
    QString id;
    QString uuid;
    std::optional<QString> sampleBarcode;
    std::optional<QString> sampleTypeCode;
    std::optional<QString> testVersionUuid;
    std::optional<QString> testDefinitionId;
    std::optional<QString> laboratoryTestCode;
    std::optional<QString> testNameAr;
    std::optional<QString> testNameEn;
    // A stage built without input is "INITIAL" with an offset of 0 "DAYS" from
    // "SAMPLE_COLLECTION".
    QString stageCode = QStringLiteral("INITIAL");
    std::optional<QString> stageNameAr;
    std::optional<QString> stageNameEn;
    qint64 offsetValue = 0;
    QString offsetUnit = QStringLiteral("DAYS");
    QString offsetFrom = QStringLiteral("SAMPLE_COLLECTION");
    // Times stay as the text that arrived; parse them before comparing.
    std::optional<QString> scheduledAt;
    std::optional<QString> dueAt;
    std::optional<QString> startedAt;
    std::optional<QString> measuredAt;
    LabWorkItemStatus::Value status = LabWorkItemStatus::pending;
    std::optional<QString> priority;
    std::optional<QString> notes;
    std::optional<QString> assignedAnalystId;
    std::optional<QString> assignedWorkgroupId;
    std::optional<QString> instrumentAssetId;
    QStringList allowedActions;
    bool isAssignedToMyTeam = false;
    bool isClaimedByMe = false;
    std::vector<Json> reminderConfigs;
    // Its mere presence makes the whole test count as multi-stage.
    std::optional<Json> milestone;
    std::optional<QString> completedAt;
    // Taken as sent and not worked out from dueAt, unlike LaboratoryTestDTO::isOverdue.
    bool isOverdue = false;
    std::optional<QString> nextReminderAt;
    QString createdAt;

    // Throws LabRecordReadError when "offset_value" is not a number.
    static LabTestWorkItemDTO fromJson(const Json& json);
    Json toJson() const;

    bool waitingForAnchor() const;
};

}  // namespace nuvra::lab
