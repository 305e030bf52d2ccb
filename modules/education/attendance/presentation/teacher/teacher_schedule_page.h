#pragma once

#include "modules/education/attendance/domain/student_records.h"
#include "modules/education/attendance/presentation/teacher/teacher_loading_page.h"
#include "platform/common/async.h"
#include "platform/design_system/support/keyed_rows.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace nuvra::attendance {

// The teacher's week: a summary, then Saturday to Wednesday with each day's
// lectures, times, rooms and groups.
class TeacherSchedulePage : public TeacherLoadingPage {
    Q_OBJECT
public:
    explicit TeacherSchedulePage(TeacherRuntimeSource runtimeSource = {}, QWidget* parent = nullptr);

    QCoro::Task<> load();
    const std::optional<PersonalScheduleModel>& schedule() const { return schedule_; }
    // Lecture cards built since the page was made.
    int cardsBuilt() const { return cardsBuilt_; }

private:
    void rebuild() override;
    QList<design::KeyedRows::Row> weekRows();
    QWidget* summaryCard() const;
    QWidget* slotCard(const ScheduleSlotModel& slot) const;

    std::optional<PersonalScheduleModel> schedule_;
    design::KeyedVersions<ScheduleSlotModel> slotLooks_;
    int cardsBuilt_ = 0;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
