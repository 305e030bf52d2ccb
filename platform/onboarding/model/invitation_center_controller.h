#pragma once

#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <vector>

namespace nuvra {

// One pending invitation from the platform context.
struct PendingInvitation {
    QString id;
    QString title;     // organization, else facility, else "—"
    QString subtitle;  // role (name, else code, else "—") and tier, "STAFF" by default
    bool canAnswer() const { return !id.isEmpty(); }
};

std::vector<PendingInvitation> pendingInvitations(const Json* platformContext);

enum class InvitationAnswer { accept, decline };

// Sends the user's answer to one invitation. Any 2xx answer counts; the
// body is not read. One answer at a time.
class InvitationCenterController : public QObject {
    Q_OBJECT
public:
    enum class ToastKind { success, info, error };
    using ToastCallback = std::function<void(ToastKind kind, const QString& message)>;

    explicit InvitationCenterController(PlatformApiClient client, QObject* parent = nullptr);

    void setOnToast(ToastCallback callback) { onToast_ = std::move(callback); }
    // Called after a successful answer (the screen returns home).
    void setOnAnswered(std::function<void()> callback) { onAnswered_ = std::move(callback); }

    bool isBusy() const { return isBusy_; }

    QCoro::Task<> answer(QString invitationId, InvitationAnswer answer);

    // The raw path of an answer; throws InvalidPathSegment for ids that
    // cannot be one path segment.
    static QString answerPath(const QString& invitationId, InvitationAnswer answer);

signals:
    void changed();

private:
    QCoro::Task<> runAnswer(QString invitationId, InvitationAnswer answer);
    void setBusy(bool busy);

    PlatformApiClient client_;
    ToastCallback onToast_;
    std::function<void()> onAnswered_;
    bool isBusy_ = false;
};

}  // namespace nuvra
