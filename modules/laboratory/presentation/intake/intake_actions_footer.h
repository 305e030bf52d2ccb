#pragma once

#include "modules/laboratory/presentation/intake/intake_arrangement.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

class QBoxLayout;

namespace nuvra::lab {

// Cancel, save only and save-and-print: in one row at the end side from
// 450 wide, else stacked at full width with save-and-print first.
class IntakeActionsFooter final : public QWidget {
    Q_OBJECT

public:
    IntakeActionsFooter(std::function<void()> onCancel, std::function<void(bool)> onSubmit, QWidget* parent = nullptr);

    void setSubmitting(bool submitting);

    design::NuvraButton* cancelButton() const { return cancel_; }
    design::NuvraButton* saveOnlyButton() const { return saveOnly_; }
    design::NuvraButton* saveAndPrintButton() const { return saveAndPrint_; }
    bool inRow() const { return arrangement_.chosen(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(bool row);

    std::function<void()> onCancel_;
    std::function<void(bool)> onSubmit_;
    design::NuvraButton* cancel_;
    design::NuvraButton* saveOnly_;
    design::NuvraButton* saveAndPrint_;
    QBoxLayout* layout_;
    bool submitting_ = false;
    IntakeArrangement arrangement_{true};
};

}  // namespace nuvra::lab
