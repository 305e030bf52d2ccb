/*
 * Declares the intake page together with the coroutines that open it and wait for its result.
 * Callers use the static show functions, which create the page, push it and complete with an
 * optional result. The page and the waiting coroutine share an Outcome slot, which carries the
 * result past the life of the widget.
 */
#pragma once

#include "modules/laboratory/presentation/intake/lab_sample_intake_context.h"

#include <QWidget>

#include <memory>

namespace nuvra::lab {

class LabIntakeTopBar;
class LabSampleIntakeWorkspace;

// Sample intake as a full-screen page where no laboratory shell is shown.
// It closes with the result of a successful submit and shows no toast and
// prints nothing: its caller does both.
class LabSampleIntakeDialog final : public QWidget {
    Q_OBJECT

public:
    using Outcome = std::shared_ptr<std::optional<LabSampleIntakeResult>>;

    // outcome must not be null: a successful submit writes through it without a check.
    LabSampleIntakeDialog(LabSampleIntakeContext context, LabSampleIntakeIds ids, std::shared_ptr<ILabSampleRepository> samples,
                          std::shared_ptr<ILabRequestRepository> requests, Outcome outcome, QWidget* parent = nullptr);
    ~LabSampleIntakeDialog() override;

    static QCoro::Task<std::optional<LabSampleIntakeResult>> showDirect(QWidget* context, QString facilityId,
                                                                        std::shared_ptr<ILabSampleRepository> samples,
                                                                        QString tenantId, QString userId);
    static QCoro::Task<std::optional<LabSampleIntakeResult>> showFieldReception(QWidget* context, QString facilityId,
                                                                                std::shared_ptr<ILabSampleRepository> samples,
                                                                                FieldCollectionReceptionTaskDTO task,
                                                                                QString tenantId, QString userId);

    // The reference is good only while the page lives, since parts_ holds the controller.
    LabSampleIntakeController& controller() const { return *parts_.controller; }
    LabSampleIntakeWorkspace* workspace() const { return workspace_; }
    LabIntakeTopBar* topBar() const { return topBar_; }

private:
    static QCoro::Task<std::optional<LabSampleIntakeResult>> show(QWidget* context, LabSampleIntakeContext intake,
                                                                  LabSampleIntakeIds ids,
                                                                  std::shared_ptr<ILabSampleRepository> samples,
                                                                  std::shared_ptr<ILabRequestRepository> requests);
    QCoro::Task<> submit(bool printRequested);
    void finish();

    // The workspace keeps raw pointers into this, so the destructor deletes the workspace before
    // the members go.
    LabSampleIntakeParts parts_;
    // Stays empty until a submit succeeds; cancelling never writes to it.
    Outcome outcome_;
    LabIntakeTopBar* topBar_;
    LabSampleIntakeWorkspace* workspace_;
    // Set by the first finish() and never cleared, so the page closes once.
    bool closing_ = false;
};

}  // namespace nuvra::lab
