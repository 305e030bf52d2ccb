/*
 * Carries one laboratory test between its JSON form and the rest of the code. fromJson builds the
 * record, toJson writes it back, and copyWith returns a new record with a change set laid over the
 * current one, which stays as it was. The remaining methods answer questions about lateness and
 * stages from the fields already read, so a changed copy gives its own answers.
 */
#pragma once

#include "modules/laboratory/contracts/tests/lab_test_statuses.h"
#include "modules/laboratory/contracts/tests/lab_test_work_item_dto.h"
#include "platform/common/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab {

struct LaboratoryTestChanges;

// One requested test being executed on the request's samples.
struct LaboratoryTestDTO {
    QString id;
    QString laboratoryTestCode;
    QString requestNumber;
    QString testDefinitionCode;
    std::optional<QString> testNameAr;
    std::optional<QString> testNameEn;
    std::optional<QString> projectName;
    LabTestStatus::Value status = LabTestStatus::unknown;
    std::optional<QDateTime> startedAt;
    std::optional<QString> startedByDisplayName;
    std::optional<QDateTime> completedAt;
    std::optional<QString> completedByDisplayName;
    // Stays at 1 when the JSON has no usable count. A snapshot count with a fraction is cut, so
    // 2.9 becomes 2.
    qint64 expectedSamplesCount = 1;
    qint64 usableSamplesCount = 0;
    QStringList sampleBarcodes;
    std::optional<LabResultStatus::Value> resultStatus;
    std::optional<QString> resultSetUuid;
    std::optional<LabResultStatus::Value> resultSetStatus;
    bool isReportingReady = false;
    std::optional<QString> createdAt;
    std::optional<QString> approvedAt;
    std::optional<QString> testVersionNumber;
    std::optional<QString> projectPartCode;
    std::optional<QString> incomingReferenceNumber;
    std::optional<QString> incomingReferenceDate;
    std::vector<LabTestWorkItemDTO> stages;
    std::optional<qint64> turnaroundValue;
    std::optional<QString> turnaroundUnit;
    std::optional<QString> dueAt;

    // Throws LabRecordReadError when a number key holds no number.
    static LaboratoryTestDTO fromJson(const Json& json);
    Json toJson() const;

    // Given fields replace the current ones; absent ones keep them.
    LaboratoryTestDTO copyWith(const LaboratoryTestChanges& changes) const;

    std::optional<QDateTime> dueAtDate() const;
    // The default argument is evaluated at each call, so pass one fixed time when several records
    // must be judged against the same moment.
    bool isOverdue(const QDateTime& nowUtc = QDateTime::currentDateTimeUtc()) const;
    bool isMultiStage() const;
};

// Callers name the members in braces, and C++20 wants those names in declaration order, so moving
// a member can stop such calls from compiling. An empty member means keep, which leaves no way to
// turn a set field back to absent.
struct LaboratoryTestChanges {
    std::optional<QString> approvedAt;
    std::optional<QString> dueAt;
    std::optional<QString> incomingReferenceDate;
    std::optional<QString> incomingReferenceNumber;
    std::optional<QString> projectName;
    std::optional<QString> projectPartCode;
    std::optional<QString> requestNumber;
    std::optional<QStringList> sampleBarcodes;
    std::optional<std::vector<LabTestWorkItemDTO>> stages;
    std::optional<QDateTime> startedAt;
    std::optional<QString> startedByDisplayName;
    std::optional<LabTestStatus::Value> status;
    std::optional<QString> testVersionNumber;
    std::optional<QString> turnaroundUnit;
    std::optional<qint64> turnaroundValue;
};

}  // namespace nuvra::lab
