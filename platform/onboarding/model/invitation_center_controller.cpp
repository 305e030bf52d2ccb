/*
 * Turns the pending invitations of the platform context into display rows and posts the user's
 * accept or decline. answer() is the gate: it starts runAnswer() only while no other answer is
 * running, and runAnswer() holds the busy flag until the outcome is known. The outcome reaches the
 * user through the toast callback, and a success is also reported through onAnswered_.
 */
#include "platform/onboarding/model/invitation_center_controller.h"

#include "platform/common/api_path.h"
#include "platform/common/error_text.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/onboarding/model/home_json.h"
#include "platform/onboarding/model/home_launch.h"

#include <QPointer>

namespace nuvra {

namespace {

const QString kInvitationCenterLog = QStringLiteral("[INVITATION_CENTER] ");
const QString kDash = QStringLiteral("—");

// The order of the keys is their priority; the fallback applies only when none of them is present.
QString firstPresent(const Json& entry, std::initializer_list<std::string_view> keys, const QString& fallback) {
    for (const std::string_view key : keys) {
        if (auto text = presentText(entry, key)) return *text;
    }
    return fallback;
}

}  // namespace

std::vector<PendingInvitation> pendingInvitations(const Json* platformContext) {
    std::vector<PendingInvitation> out;
    if (platformContext == nullptr || !platformContext->is_object()) return out;
    for (const Json* entry : objectEntries(*platformContext, "pending_invitations")) {
        PendingInvitation invitation;
        invitation.id = textOrEmpty(*entry, "id");
        invitation.title = firstPresent(*entry, {"organization_name", "facility_name"}, kDash);
        // A role name "Nurse" without a tier reads "Nurse (STAFF)"; with no role at all the dash
        // takes its place.
        invitation.subtitle = firstPresent(*entry, {"role_name", "role_code"}, kDash) + QStringLiteral(" (") +
                              firstPresent(*entry, {"membership_tier"}, QStringLiteral("STAFF")) + QStringLiteral(")");
        out.push_back(std::move(invitation));
    }
    return out;
}

InvitationCenterController::InvitationCenterController(PlatformApiClient client, QObject* parent)
    : QObject(parent), client_(std::move(client)) {}

QString InvitationCenterController::answerPath(const QString& invitationId, InvitationAnswer answer) {
    return QStringLiteral("/api/v1/organizations/invitations/") + ApiPath::segment(invitationId) +
           (answer == InvitationAnswer::accept ? QStringLiteral("/accept-for-me/") : QStringLiteral("/decline-for-me/"));
}

void InvitationCenterController::setBusy(bool busy) {
    isBusy_ = busy;
    emit changed();
}

QCoro::Task<> InvitationCenterController::answer(QString invitationId, InvitationAnswer answer) {
    // A second answer during a running one is dropped: nothing is sent and no toast appears.
    if (isBusy_) return completedTask();
    return runAnswer(std::move(invitationId), answer);
}

// The id is taken by value so that the coroutine owns it across the suspension.
QCoro::Task<> InvitationCenterController::runAnswer(QString invitationId, InvitationAnswer answer) {
    // Becomes null when the controller is destroyed, which can happen while the request is
    // pending.
    QPointer<InvitationCenterController> self(this);
    const bool accepting = answer == InvitationAnswer::accept;
    setBusy(true);
    NuvraLogger::info(kInvitationCenterLog +
                      (accepting ? QStringLiteral("User accepted invitation: ") : QStringLiteral("User declined invitation: ")) +
                      invitationId);
    // Carries the error text out of the catch block, so it can be logged even if the controller is
    // gone by then.
    std::optional<QString> failure;
    try {
        RequestOptions options;
        options.method = QStringLiteral("POST");
        options.path = answerPath(invitationId, answer);
        options.responseType = ResponseType::plain;
        auto sending = client_.httpClient().fetch(std::move(options));
        co_await std::move(sending);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (failure) {
        NuvraLogger::error(
            kInvitationCenterLog +
            (accepting ? QStringLiteral("Failed to accept invitation: ") : QStringLiteral("Failed to decline invitation: ")) +
            *failure);
    }
    // No member may be touched between the await and this check.
    if (!self) co_return;
    if (!failure) {
        if (onToast_) {
            onToast_(accepting ? ToastKind::success : ToastKind::info,
                     accepting ? QStringLiteral("تم قبول الدعوة بنجاح والانضمام للمنشأة") : QStringLiteral("تم رفض الدعوة"));
        }
        // Cleared before onAnswered_ runs, so that callback can start another answer at once.
        setBusy(false);
        if (onAnswered_) onAnswered_();
        co_return;
    }
    if (onToast_) {
        onToast_(ToastKind::error,
                 (accepting ? QStringLiteral("فشل في قبول الدعوة: ") : QStringLiteral("فشل في رفض الدعوة: ")) + *failure);
    }
    // A failure also ends the busy state, which lets the user try again; onAnswered_ is not
    // called.
    setBusy(false);
}

}  // namespace nuvra
