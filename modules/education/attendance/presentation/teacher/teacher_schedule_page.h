#pragma once

#include "modules/education/attendance/domain/student_records.h"
#include "modules/education/attendance/presentation/teacher/teacher_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_runtime_source.h"
#include "platform/common/async.h"
#include "platform/design_system/support/keyed_rows.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace nuvra::attendance {

class ContentScrollArea;

// The teacher's week: a summary, then Saturday to Wednesday with each day's
// lectures, times, rooms and groups.
class TeacherSchedulePage : public TeacherPage {
    Q_OBJECT
public:
    explicit TeacherSchedulePage(TeacherRuntimeSource runtimeSource = {}, QWidget* parent = nullptr);

    QCoro::Task<> load();
    bool isLoading() const { return loading_; }
    const std::optional<PersonalScheduleModel>& schedule() const { return schedule_; }
    // Lecture cards built since the page was made.
    int cardsBuilt() const { return cardsBuilt_; }

private:
    void rebuild() override;
    QList<design::KeyedRows::Row> weekRows();
    QWidget* summaryCard() const;
    QWidget* slotCard(const ScheduleSlotModel& slot) const;

    TeacherRuntimeSource runtimeSource_;
    std::optional<PersonalScheduleModel> schedule_;
    bool loading_ = true;
    bool loaded_ = false;
    quint64 loadGeneration_ = 0;
    ContentScrollArea* scroll_;
    design::KeyedVersions<ScheduleSlotModel> slotLooks_;
    int cardsBuilt_ = 0;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
