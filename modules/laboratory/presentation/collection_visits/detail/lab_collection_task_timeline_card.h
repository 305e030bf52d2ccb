#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_records.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_card.h"

#include <functional>
#include <optional>

class QHBoxLayout;

namespace nuvra::lab {

class LabCollectionStageStepper;

// The task's seven field stages, which also choose the next one.
class LabCollectionTaskTimelineCard final : public LabDetailCard {
    Q_OBJECT

public:
    LabCollectionTaskTimelineCard(QString taskStatus, std::optional<SampleCollectionTaskDTO> activeTask,
                                  std::function<void(const QString&)> onStageSelected, bool isTransitioning,
                                  QWidget* parent = nullptr);

    // Later inputs keep the stepper, so its looks animate to the new state.
    void setInputs(QString taskStatus, std::optional<SampleCollectionTaskDTO> activeTask, bool isTransitioning);

    LabCollectionStageStepper* stepper() const { return stepper_; }
    QWidget* taskChip() const { return taskChip_; }
    bool isCompact() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh(int width);
    void placeTaskChip();

    QString taskStatus_;
    std::optional<SampleCollectionTaskDTO> activeTask_;
    bool transitioning_;
    LabCollectionStageStepper* stepper_;
    QWidget* taskChip_ = nullptr;
    QHBoxLayout* heading_ = nullptr;
};

}  // namespace nuvra::lab
