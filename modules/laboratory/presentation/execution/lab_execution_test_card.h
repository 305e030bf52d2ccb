#pragma once

#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "platform/design_system/components/tables/nuvra_row_action.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace nuvra::lab {

struct LabExecutionTestCardParams {
    LaboratoryTestDTO test;
    std::optional<design::NuvraRowAction> primaryAction{};
    QList<design::NuvraRowAction> menuActions{};
    std::function<void()> onTap{};
    bool highlighted = false;
};

// One test of the worklist as a raised card; a highlighted card wears a
// frame and fill in the primary colour that fade in and out.
class LabExecutionTestCard : public QWidget {
    Q_OBJECT

public:
    explicit LabExecutionTestCard(LabExecutionTestCardParams params, QWidget* parent = nullptr);

    const LaboratoryTestDTO& test() const { return params_.test; }
    void setHighlighted(bool on);
    bool isHighlighted() const { return params_.highlighted; }
    // 0 to 1: how much of the highlight shows now.
    double highlightLevel() const { return level_; }
    QWidget* primaryButton() const { return primary_; }
    QWidget* moreButton() const { return more_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LabExecutionTestCardParams params_;
    QVariantAnimation* fade_;
    double level_ = 0;
    QWidget* primary_ = nullptr;
    QWidget* more_ = nullptr;
};

// The "more" menu button listing `actions`; null when there are none.
QWidget* labActionsMenuButton(const QList<design::NuvraRowAction>& actions, QWidget* parent);
// A button running the row action.
QWidget* labActionButton(const design::NuvraRowAction& action, bool compact, QWidget* parent);

}  // namespace nuvra::lab
