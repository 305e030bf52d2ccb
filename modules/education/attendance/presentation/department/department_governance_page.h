#pragma once

#include "modules/education/attendance/department_runtime.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace nuvra::attendance {

class ChoiceChipRow;

// The governance tab: four section chips over the selected section's page
// (review cases, rosters, claim requests, excuses). Each change of section
// builds that section's page afresh.
class DepartmentGovernancePage : public QWidget {
    Q_OBJECT
public:
    enum Section { reviews = 0, rosters, claims, excuses };

    explicit DepartmentGovernancePage(std::optional<QString> facilityId, DepartmentRuntimeSource runtimeSource = {},
                                      QWidget* parent = nullptr);

    // The selected chip again keeps its page.
    void selectSection(int section);
    int section() const { return section_; }
    QWidget* sectionPage() const { return page_; }
    ChoiceChipRow* chips() const { return chips_; }

private:
    QWidget* makeSection();

    std::optional<QString> facilityId_;
    DepartmentRuntimeSource runtimeSource_;
    int section_ = reviews;
    ChoiceChipRow* chips_;
    QVBoxLayout* slot_;
    QPointer<QWidget> page_;
};

}  // namespace nuvra::attendance
