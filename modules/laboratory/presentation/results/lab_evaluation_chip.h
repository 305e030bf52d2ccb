#pragma once

#include "modules/laboratory/contracts/tests/lab_test_statuses.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QToolButton>

#include <functional>
#include <optional>

namespace nuvra::lab {

// How one evaluation outcome is shown: label key, Material icon and colour.
struct LabEvaluationStyle {
    QString labelKey;
    QString icon;
    QColor color;
};
LabEvaluationStyle labEvaluationStyle(LabEvaluationStatus::Value status, const design::ControlTheme& theme);

// The outcomes a person may choose by hand, in menu order.
const QList<LabEvaluationStatus::Value>& labManualEvaluationChoices();

// A small tinted label for one evaluation outcome. A note icon marks an
// outcome chosen by hand; with a change callback it opens a menu of the
// automatic choice and the manual outcomes (none means automatic).
class LabEvaluationChip : public QToolButton {
    Q_OBJECT

public:
    using ChangeCallback = std::function<void(std::optional<LabEvaluationStatus::Value>)>;

    LabEvaluationChip(LabEvaluationStatus::Value status, bool isManual, ChangeCallback onChange = {}, QWidget* parent = nullptr);

    LabEvaluationStatus::Value status() const { return status_; }
    bool isManual() const { return isManual_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    void retranslate();

    LabEvaluationStatus::Value status_;
    bool isManual_;
    ChangeCallback onChange_;
};

}  // namespace nuvra::lab
