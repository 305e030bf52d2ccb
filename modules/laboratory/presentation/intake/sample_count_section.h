#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace nuvra::lab {

// How many samples arrived, with minus and plus beside a three-digit field
// that commits on Enter and when it loses the focus.
class SampleCountSection final : public QWidget {
    Q_OBJECT

public:
    SampleCountSection(std::function<void(qint64)> onChanged, int step, QWidget* parent = nullptr);

    // The parent's values; the field follows a different count.
    void setValues(qint64 count, std::optional<qint64> expected);

    QLineEdit* field() const { return field_; }
    design::NuvraButton* minusButton() const { return minus_; }
    design::NuvraButton* plusButton() const { return plus_; }
    QWidget* hint() const { return hint_; }
    QLabel* hintText() const { return hintText_; }
    // Whether the hint shows a difference (information icon).
    bool hintShowsDifference() const { return hintDiffers_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commit();
    void report(qint64 count);
    void showCount(qint64 count);
    void restyleButtons();

    std::function<void(qint64)> onChanged_;
    qint64 count_ = 1;
    QLineEdit* field_;
    design::NuvraButton* minus_;
    design::NuvraButton* plus_;
    QWidget* hint_;
    design::IconView* hintIcon_;
    QLabel* hintText_;
    bool hintDiffers_ = false;
};

}  // namespace nuvra::lab
