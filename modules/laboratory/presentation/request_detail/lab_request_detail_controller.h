#pragma once

#include "modules/laboratory/contracts/requests/lab_request_repository.h"
#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace nuvra::lab {

struct LabRequestDetailInputs {
    LaboratoryRequestDTO request;
    // None: the back end's repository over a new client.
    std::shared_ptr<ILabRequestRepository> repository;
    std::optional<QString> facilityId;
    std::optional<QString> userId;
    std::optional<QString> tenantId;
    std::function<void()> onRequestChanged;
};

// The request detail's model: the record shown, what the user may do with
// it, and the intake decision and deletion with their busy flags.
// `changed` is emitted on every change.
class LabRequestDetailController final : public QObject {
    Q_OBJECT

public:
    explicit LabRequestDetailController(const LabRequestDetailInputs& inputs, QObject* parent = nullptr);

    const LaboratoryRequestDTO& request() const { return request_; }
    const std::shared_ptr<ILabRequestRepository>& repository() const { return repository_; }
    bool isApproving() const { return approving_; }
    bool isRejecting() const { return rejecting_; }
    bool isDeleting() const { return deleting_; }
    bool isBusy() const { return approving_ || rejecting_ || deleting_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    QString effectiveFacilityId() const;
    QString effectiveTenantId() const;

    void updateRequest(const LaboratoryRequestDTO& request);
    void clearErrorMessage();

    // The capability tests read the shell's state above `position`.
    bool canEdit(const QWidget* position) const;
    bool canDelete(const QWidget* position) const;
    bool canApprove(const QWidget* position) const;
    bool isOwnDraft(const QWidget* position) const;

    // False when the call failed, or when another action is still running
    // (a second call is refused, not queued).
    QCoro::Task<bool> approve(const QWidget* position, std::optional<QString> incomingDate, std::optional<QString> incomingRef,
                              std::optional<QString> notes);
    QCoro::Task<bool> reject(const QWidget* position, QString reason);
    QCoro::Task<bool> deleteRequest(const QWidget* position);

signals:
    void changed();

private:
    enum class Action { approve, reject, remove };
    QCoro::Task<bool> submitDecision(const QWidget* position, QString decision, std::optional<QString> notes, Action action,
                                     std::optional<QString> incomingDate, std::optional<QString> incomingRef,
                                     std::optional<QString> reasonCode);
    void setBusy(Action action, bool busy);

    LaboratoryRequestDTO request_;
    std::shared_ptr<ILabRequestRepository> repository_;
    std::optional<QString> facilityId_;
    std::optional<QString> tenantId_;
    std::function<void()> onRequestChanged_;
    bool approving_ = false;
    bool rejecting_ = false;
    bool deleting_ = false;
    std::optional<QString> errorMessage_;
};

}  // namespace nuvra::lab
