#pragma once

#include "modules/laboratory/presentation/execution/lab_execution_context.h"
#include "platform/common/clock.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <chrono>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace nuvra::lab {

struct LabStageGroup;

struct LabTestExecutionDetailScreenParams {
    LaboratoryTestDTO test;
    QString tenantId;
    std::optional<QString> userId{};
    QString facilityId;
    // None: new REST repositories; the system clock.
    std::shared_ptr<ILaboratoryTestRepository> tests{};
    std::shared_ptr<ILabResultRepository> results{};
    Clock* clock = nullptr;
};

// One laboratory test through its execution: header with state, clock and
// actions, the timeline, its facts, samples and, for a multi-stage test, the
// schedule of its stages.
class LabTestExecutionDetailScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTwoColumnsFrom = 1000;

    explicit LabTestExecutionDetailScreen(LabTestExecutionDetailScreenParams params, QWidget* parent = nullptr);
    ~LabTestExecutionDetailScreen() override;

    const LaboratoryTestDTO& test() const { return test_; }
    bool isStarting() const { return starting_; }
    bool isClockRunning() const { return clockCall_ != 0; }
    std::chrono::seconds elapsed() const { return elapsed_; }
    // The shown clock text; empty when no clock shows.
    QString clockText() const;
    bool isTwoColumns() const { return twoColumns_; }

    QCoro::Task<> refresh();
    QCoro::Task<> startExecution();
    QCoro::Task<> openResultsEditor();
    void assignTask();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void restartClock();
    void tickClock();
    QWidget* header();
    QWidget* timelineSection();
    QWidget* infoSection();
    QWidget* samplesSection();
    QWidget* stagesSection();
    QWidget* stageTile(const LabStageGroup& group);

    LaboratoryTestDTO test_;
    LabExecutionContext context_;
    Clock* clock_;
    bool starting_ = false;
    Clock::CallId clockCall_ = 0;
    std::chrono::seconds elapsed_{0};
    std::optional<QDateTime> clockAnchor_;
    bool twoColumns_ = false;
    QLabel* titleBar_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QWidget* content_ = nullptr;
    QLabel* clockLabel_ = nullptr;
};

}  // namespace nuvra::lab
