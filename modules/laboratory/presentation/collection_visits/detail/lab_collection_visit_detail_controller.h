#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_repository.h"
#include "modules/laboratory/contracts/errors/lab_failure.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QCoro/QCoroTask>

#include <QObject>

#include <memory>
#include <optional>

namespace nuvra::lab {

enum class LabVisitTransitionOutcome {
    succeeded,
    failed,
    staleIgnored,
    alreadyRunning,
    noActiveTask,
    missingExecutionContext,
    missingIdentity,
    disposed,
};

// What a transition attempt knows before anything is sent.
struct LabTransitionPrecheckInput {
    bool disposed = false;
    bool transitioning = false;
    bool hasActiveTask = false;
    std::optional<QString> tenantId;
    std::optional<QString> facilityId;
    std::optional<QString> userId;
};

// The first check that stops the attempt, in order: disposed, already
// running, no task, a blank tenant or facility, a blank user. None: send.
std::optional<LabVisitTransitionOutcome> labTransitionPrecheck(const LabTransitionPrecheckInput& input);

struct LabTransitionToast {
    design::NuvraSnackBarType type;
    QString message;
};

// The toast the screen shows for an outcome of a move to `code`; none for
// the outcomes that say nothing.
std::optional<LabTransitionToast> labTransitionToast(LabVisitTransitionOutcome outcome, const std::optional<LabFailure>& failure,
                                                     const QString& code);

// The visit a detail screen shows and the one stage move of its first
// collection task at a time. Answers for a visit replaced meanwhile are
// dropped; after dispose nothing changes and nobody hears of it.
class LabCollectionVisitDetailController final : public QObject {
    Q_OBJECT

public:
    LabCollectionVisitDetailController(CollectionVisitRequestDTO visit, std::shared_ptr<ICollectionVisitRepository> repository,
                                       QObject* parent = nullptr);

    const CollectionVisitRequestDTO& visit() const { return visit_; }
    std::optional<SampleCollectionTaskDTO> activeTask() const;
    // The first task's status as received; "UNASSIGNED" without a task.
    QString taskStatus() const;
    bool isTransitioning() const { return transitioning_; }
    const std::optional<LabVisitTransitionOutcome>& lastOutcome() const { return lastOutcome_; }
    const std::optional<LabFailure>& lastFailure() const { return lastFailure_; }
    bool isDisposed() const { return disposed_; }
    const std::shared_ptr<ICollectionVisitRepository>& repository() const { return repository_; }

    // Never throws: every end is an outcome. `newStatus` goes out as given.
    QCoro::Task<LabVisitTransitionOutcome> transitionTask(std::optional<QString> facilityId, QString newStatus,
                                                          std::optional<QString> tenantId, std::optional<QString> userId);
    void replaceVisit(CollectionVisitRequestDTO visit);
    void clearOutcome();
    void dispose();

signals:
    void changed();

private:
    void record(LabVisitTransitionOutcome outcome);

    std::shared_ptr<ICollectionVisitRepository> repository_;
    CollectionVisitRequestDTO visit_;
    int visitGeneration_ = 0;
    bool transitioning_ = false;
    std::optional<LabVisitTransitionOutcome> lastOutcome_;
    std::optional<LabFailure> lastFailure_;
    bool disposed_ = false;
};

}  // namespace nuvra::lab
