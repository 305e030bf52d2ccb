#pragma once

#include "modules/laboratory/presentation/intake/lab_sample_intake_context.h"

#include <QWidget>

#include <functional>

namespace nuvra::lab {

class LabIntakeTopBar;
class LabSampleIntakeWorkspace;

struct LabSampleIntakeScreenInputs {
    LabSampleIntakeContext context;
    LabSampleIntakeIds ids;
    std::function<void(const LabSampleIntakeResult&)> onCompleted;
    std::function<void()> onBack;
};

// Sample intake as a page of the laboratory shell. After a successful
// submit it confirms with a toast, prints the labels when asked and hands
// the result on.
class LabSampleIntakeScreen final : public QWidget {
    Q_OBJECT

public:
    explicit LabSampleIntakeScreen(LabSampleIntakeScreenInputs inputs, QWidget* parent = nullptr);
    ~LabSampleIntakeScreen() override;

    LabSampleIntakeController& controller() const { return *parts_.controller; }
    LabSampleIntakeWorkspace* workspace() const { return workspace_; }
    LabIntakeTopBar* topBar() const { return topBar_; }

    // The toast text after a successful intake.
    static QString successMessage(const LabSampleIntakeResult& result);

private:
    QCoro::Task<> submit(bool printRequested);

    LabSampleIntakeScreenInputs inputs_;
    LabSampleIntakeParts parts_;
    LabIntakeTopBar* topBar_;
    LabSampleIntakeWorkspace* workspace_;
};

}  // namespace nuvra::lab
