/*
 * Decides what the issue dialog shows and allows, and words its messages, without keeping anything
 * between calls. The dialog's content, the badge and the button conditions are worked out from the
 * state passed in, so they stay right only if the caller updates that state first. The order of
 * the selected ids is the one thing these functions share: toggling rewrites it and the badge
 * reads it.
 */
#include "platform/reporting/document_studio/issue/document_studio_issue_rules.h"

#include "platform/common/error_text.h"
#include "platform/errors/nuvra_api_exception.h"

namespace nuvra::reporting {

IssueDialogContent issueDialogContent(const DocumentStudioIssueDialogState& state) {
    using State = DocumentStudioIssueState;
    // Loading is tested first, so a reload shows progress even while an earlier status is still
    // held.
    if (state.loading) return IssueDialogContent::progress;
    if (!state.status) return IssueDialogContent::retry;
    if (!state.status->executionUuid) return IssueDialogContent::generateFirst;
    switch (state.status->state) {
    case State::pending: return IssueDialogContent::pending;
    case State::rejected: return IssueDialogContent::rejectedChooser;
    case State::issued: return IssueDialogContent::issued;
    case State::none: break;
    }
    return IssueDialogContent::chooser;
}

QStringList toggledApprover(QStringList selected, const QString& approverId, bool ticked) {
    // Removing before appending keeps each id at most once: ticking a in [a, b] gives [b, a], not
    // a second a.
    selected.removeAll(approverId);
    if (ticked) selected.append(approverId);
    return selected;
}

int approverBadge(const DocumentStudioIssueDialogState& state, const QString& approverId) {
    // indexOf answers -1 for an id that is not selected, which becomes 0; in [a, b] the badge of b
    // is 1 + 1 = 2.
    return int(state.selected.indexOf(approverId)) + 1;
}

bool canRequestIssue(const DocumentStudioIssueDialogState& state) {
    return !state.busy && !state.selected.isEmpty() && !state.approvers.isEmpty();
}

bool canDecideIssue(const DocumentStudioIssueDialogState& state) { return !state.busy; }

QString describeIssueError(const std::exception_ptr& error, const PlatformDocumentStudioLocalizations& texts) {
    try {
        // Rethrowing is the way to reach the typed exception, so the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const NuvraApiException& api) {
        const QString key = QStringLiteral("issue_err_") + api.error().code;
        const QString text = texts.text(key);
        // A lookup that hands back the key itself counts as having no text for this code.
        return text != key ? text : api.error().detail;
    } catch (...) {
        return errorText(std::current_exception());
    }
}

QString issuePendingText(const DocumentStudioIssueStatus& status, const PlatformDocumentStudioLocalizations& texts) {
    return texts.text(QStringLiteral("issue_state_pending"), {{QStringLiteral("step"), QString::number(status.currentStep)},
                                                              {QStringLiteral("total"), QString::number(status.totalSteps)},
                                                              {QStringLiteral("code"), status.approvalCode}});
}

}  // namespace nuvra::reporting
