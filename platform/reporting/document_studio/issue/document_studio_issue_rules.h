#pragma once

#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/models/document_studio_records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace nuvra::reporting {

// What the official issue dialog shows and may do, from its state alone.
struct DocumentStudioIssueDialogState {
    std::optional<DocumentStudioIssueStatus> status;
    QList<DocumentStudioApprover> approvers;
    QStringList selected;  // approver ids in ticking order: the approval order
    bool loading = true;
    bool busy = false;
    std::optional<QString> error;
};

enum class IssueDialogContent { progress, retry, generateFirst, chooser, rejectedChooser, pending, issued };

IssueDialogContent issueDialogContent(const DocumentStudioIssueDialogState& state);

// Ticking appends, unticking removes (those ticked later move up).
QStringList toggledApprover(QStringList selected, const QString& approverId, bool ticked);
// The approver's position in the approval order from 1, or 0 when unticked.
int approverBadge(const DocumentStudioIssueDialogState& state, const QString& approverId);
bool canRequestIssue(const DocumentStudioIssueDialogState& state);
bool canDecideIssue(const DocumentStudioIssueDialogState& state);

// The studio text of a back-end error code ("issue_err_" + code) when it
// has one, else the error's detail; any other error by its text form.
QString describeIssueError(const std::exception_ptr& error, const PlatformDocumentStudioLocalizations& texts);

// "Waiting for approval - step 1 of 3 (code)."
QString issuePendingText(const DocumentStudioIssueStatus& status, const PlatformDocumentStudioLocalizations& texts);

}  // namespace nuvra::reporting
