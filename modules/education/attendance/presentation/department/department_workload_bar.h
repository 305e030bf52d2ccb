#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/department_instructors_rules.h"

#include <QWidget>

namespace nuvra::attendance {

// An instructor's week against the limit: the figures in the load's colour,
// lectures and days at the end, and below them a thin bar painted in that
// colour. Screen readers get the whole line as its accessible name.
class DepartmentWorkloadBar : public QWidget {
    Q_OBJECT
public:
    explicit DepartmentWorkloadBar(const FacilityInstructor& instructor, QWidget* parent = nullptr);

    const WorkloadLook& look() const { return look_; }
    QString figuresText() const { return figures_; }
    QString countsText() const { return counts_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {120, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WorkloadLook look_;
    QString figures_;
    QString counts_;
};

}  // namespace nuvra::attendance
