#pragma once

#include "modules/laboratory/presentation/request_form/lab_request_save_buttons.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace nuvra::lab {

// One checklist entry as shown.
struct LabChecklistEntry {
    QString titleKey;
    bool done = false;
    QString detail;
};

// The summary's checklist for `state`.
std::vector<LabChecklistEntry> labRequestChecklist(const LabRequestCreateScreenState& state);
// "SUCCESS", "INFO" or "WARNING" with the label key.
std::pair<QString, QString> labRequestSummaryStatus(const LabRequestCreateScreenState& state);

// Status, totals, checklist and the save buttons.
class LabRequestSummarySidebar final : public QWidget {
    Q_OBJECT
public:
    explicit LabRequestSummarySidebar(QWidget* parent = nullptr);

    void render(const LabRequestCreateScreenState& state, const LabRequestSaveActions& actions);
    design::NuvraStatusBadge* badge() const { return badge_; }
    design::NuvraButton* button(LabSaveButton which) const;
    QStringList checklistTexts() const;

private:
    QVBoxLayout* layout_;
    design::NuvraStatusBadge* badge_;
    QLabel* totalTests_;
    QLabel* totalSamples_;
    QWidget* checklist_ = nullptr;
    QVBoxLayout* checklistSlot_;
    design::NuvraButton* submit_;
    design::NuvraButton* approve_;
    design::NuvraButton* draft_;
};

}  // namespace nuvra::lab
