#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

class QBoxLayout;

namespace nuvra::lab {

// The barcode with its pills, the type line, the related request and the
// reprint button; the button stands beside the text from 600 wide.
class LabSampleDetailHeader final : public QWidget {
    Q_OBJECT

public:
    LabSampleDetailHeader(const LabSampleDTO& sample, const QString& sampleTypeLabel, const QString& containerTypeLabel,
                          std::function<void()> onOpenRequest, QWidget* parent = nullptr);

    design::NuvraButton* reprintButton() const { return reprint_; }
    bool isSideBySide() const { return sideBySide_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* row_;
    design::NuvraButton* reprint_;
    bool sideBySide_ = true;
};

// The request number as the screen shows it: a link with a callback, else plain semi-bold text.
QWidget* labRequestNumberView(const QString& number, const std::function<void()>& onOpenRequest, QWidget* parent);
// Whether the sample names a request at all.
bool labSampleHasRequest(const LabSampleDTO& sample);

}  // namespace nuvra::lab
