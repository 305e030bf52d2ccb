#pragma once

#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_detail_rules.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>

class QVariantAnimation;

namespace nuvra::lab {

struct LabStageStepperInput {
    QString taskStatus;
    bool hasActiveTask = false;
    bool isTransitioning = false;
    bool compact = false;  // two rows: stages 0-3, an arrow, stages 4-6
};

// The seven collection stages painted as circles over labels, joined by
// connectors. A tap, or Enter on the focused stage, chooses a selectable
// stage; looks change over 180 ms unless animations are reduced.
class LabCollectionStageStepper final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStageCount = 7;

    explicit LabCollectionStageStepper(std::function<void(const QString&)> onStageSelected, QWidget* parent = nullptr);

    void setInput(const LabStageStepperInput& input);
    const LabStageStepperInput& input() const { return input_; }
    LabStageLook look(int index) const;
    // Where stage `index` is drawn (its circle and label).
    QRect stageRect(int index) const;
    QString stageAccessibleName(int index) const;
    int focusedStage() const { return focused_; }
    bool isAnimating() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct StageLookColors {
        QColor tone, fill, border;
        double borderWidth = 1;
    };
    struct Row {
        int first = 0;
        int count = 0;
        int top = 0;
        int connector = 20;
    };

    StageLookColors colorsFor(LabStageState state) const;
    std::vector<Row> rows(int width) const;
    int circleSize() const { return input_.compact ? 36 : 42; }
    int itemHeight() const;
    int labelHeight() const;
    QFont labelFont(LabStageState state) const;
    int stageAt(const QPoint& point) const;
    void choose(int index);
    void updateAccessibleName();

    std::function<void(const QString&)> onStageSelected_;
    LabStageStepperInput input_;
    std::array<StageLookColors, kStageCount> from_{};
    std::array<StageLookColors, kStageCount> to_{};
    double progress_ = 1;
    double spinnerPhase_ = 0;
    QVariantAnimation* animation_ = nullptr;
    QVariantAnimation* spinner_ = nullptr;
    int focused_ = 0;
    bool hasInput_ = false;
};

}  // namespace nuvra::lab
