/*
 * Declares the records for laboratory results, from a single measured value through a revision to
 * the full set, plus the group of changes that can be applied to a set. Each of the three result
 * records reads itself from JSON and writes itself back, though the set writes only part of what
 * it holds. Sets are plain values: copyWith returns a new one and leaves the original alone.
 */
#pragma once

#include "modules/laboratory/contracts/tests/lab_test_statuses.h"
#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Readers throw LabRecordReadError for a count or numeric value that is no
// number, or a present list that is no list (of objects, for records).

struct LabResultValueDTO {
    QString parameterCode;
    // Names the kind of value but is not tied to the members below: nothing here checks that a
    // NUMERIC value has its number set.
    QString valueType = QStringLiteral("NUMERIC");
    // Optional so that a missing measurement stays distinct from a measured 0.
    std::optional<double> numericValue;
    std::optional<QString> textValue;
    std::optional<QString> unitCode;
    // Takes the status that the enum itself gives for missing wire text, so the choice of fallback
    // stays in one place.
    LabEvaluationStatus::Value evaluationStatus = LabEvaluationStatus::fromWireString(std::nullopt);
    std::optional<QString> referenceRangeSummary;

    static LabResultValueDTO fromJson(const Json& json);
    Json toJson() const;
};

struct LabResultRevisionDTO {
    // A revision without a number in its JSON counts as the first.
    qint64 revisionNumber = 1;
    std::vector<LabResultValueDTO> resultValues;
    QString authorUserId;
    std::optional<QString> reasonCode;
    std::optional<QString> notes;
    QString timestamp;

    static LabResultRevisionDTO fromJson(const Json& json);
    Json toJson() const;
};

// Declared ahead because copyWith takes it by reference before its definition further down.
struct LabResultSetChanges;

// The result set of one laboratory test with what the result screens show.
struct LabResultSetDTO {
    QString id;
    QString workItemId;
    // Read only, although it stands among the written identity members.
    std::optional<QString> laboratoryTestUuid;
    LabResultStatus::Value status = LabResultStatus::fromWireString(std::nullopt);
    // Read from its own key and not derived from the revisions, so it may name one that the list
    // does not hold.
    qint64 currentRevisionNumber = 1;
    std::vector<LabResultRevisionDTO> revisions;
    std::optional<QString> verifierUserId;
    std::optional<QString> approverUserId;
    std::optional<QString> sampleBarcode;
    std::optional<QString> testDefinitionId;
    std::optional<QString> stageCode;
    std::optional<QString> stageNameAr;
    std::optional<QString> stageNameEn;
    std::optional<QString> scheduledAt;
    std::optional<QString> dueAt;
    std::optional<QString> workItemStatus;
    std::optional<QString> createdAt;
    // From here to the end of the members, values are read for display and not written by toJson.
    std::optional<QString> laboratoryTestCode;
    std::optional<QString> testNameAr;
    std::optional<QString> testNameEn;
    std::optional<QString> requestNumber;
    std::optional<QString> projectName;
    std::optional<QString> projectCode;
    QStringList sampleCodes;
    std::optional<QString> overallEvaluation;
    std::optional<QString> primaryResultSummary;
    std::optional<QString> enteredByName;
    std::optional<QString> enteredAt;
    std::optional<QString> verifiedByName;
    std::optional<QString> verifiedAt;
    std::optional<QString> approvedByName;
    std::optional<QString> approvedAt;
    std::optional<QString> reportabilityState;
    std::optional<QString> reportAction;
    // Stays false for anything but the JSON value true, including the text "true".
    bool reportIsOutdated = false;
    std::optional<QString> reportOutdatedReason;
    std::optional<QString> documentUuid;
    std::optional<QString> documentCode;
    std::optional<QString> pdfFileUuid;

    static LabResultSetDTO fromJson(const Json& json);
    // The identity, review and work-item keys only.
    Json toJson() const;
    // Given fields replace the current ones; absent ones keep them.
    LabResultSetDTO copyWith(const LabResultSetChanges& changes) const;
};

// Carries the replacements for copyWith. An unset member means leave the current value, not clear
// it, and members without an entry here, such as the verifier, cannot be changed through copyWith.
struct LabResultSetChanges {
    std::optional<QString> id;
    std::optional<LabResultStatus::Value> status;
    std::optional<QString> approverUserId;
    std::optional<QString> enteredByName;
    std::optional<QString> approvedByName;
    std::optional<QString> approvedAt;
};

}  // namespace nuvra::lab
