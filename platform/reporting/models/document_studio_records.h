#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"

#include <QString>

#include <optional>

namespace nuvra::reporting {

// A document studio definition stored under a report uuid; its revision and
// definition hash guard concurrent edits.
struct DocumentStudioAsset {
    QString reportUuid;
    QString code;
    LabelMap name;
    QString applicationCode;
    QString visibility = QStringLiteral("PRIVATE");
    qint64 revision = 1;
    Json definition = Json::object();
    QString definitionHash;
    QString validationStatus = QStringLiteral("UNVALIDATED");
    bool isActive = true;

    static DocumentStudioAsset fromJson(const Json& json);
};

// The reply of an asset update or deactivation, from its `data` when that is
// an object.
struct DocumentStudioMutationResult {
    qint64 revision = 1;
    QString definitionHash;

    static DocumentStudioMutationResult fromJson(const Json& json);
};

// A candidate approver of an official issue.
struct DocumentStudioApprover {
    QString uuid;
    QString name;

    static DocumentStudioApprover fromJson(const Json& json);
};

enum class DocumentStudioIssueState { none, pending, rejected, issued };

// "DocumentStudioIssueState." followed by the member's name.
QString toString(DocumentStudioIssueState state);

// The official issue of one execution. Never fails: a value of the wrong
// kind takes the default.
struct DocumentStudioIssueStatus {
    DocumentStudioIssueState state = DocumentStudioIssueState::none;
    std::optional<QString> executionUuid;
    QString approvalCode;
    qint64 currentStep = 0;
    qint64 totalSteps = 0;
    QString officialNumber;
    QString verificationUrl;
    std::optional<QString> officialPdfFileUuid;

    // The state is read from "PENDING", "REJECTED" or "ISSUED" exactly.
    static DocumentStudioIssueStatus fromJson(const Json& json);

    DocumentStudioIssueStatus forExecution(const QString& uuid) const;
};

}  // namespace nuvra::reporting
