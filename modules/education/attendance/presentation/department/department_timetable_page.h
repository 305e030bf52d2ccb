#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/domain/facility_room_model.h"
#include "modules/education/attendance/domain/schedule_slot_model.h"
#include "modules/education/attendance/presentation/department/department_timetable_rules.h"
#include "platform/common/async.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace nuvra {
class Clock;
}

namespace nuvra::attendance {

class ChoiceChipRow;
class DepartmentPageFrame;

struct DepartmentTimetableArgs {
    std::optional<QString> facilityId;
    std::optional<QString> termId;  // the shell's term; none: every term
    const Clock* clock = nullptr;   // today's day at set-up; none: the system clock
};

// The timetable and rooms tab: six views of the week's lectures under the
// filters, rooms and lectures added and removed, and the workbook export.
// The filters live as long as the page and are never rebuilt, so typing in
// the search keeps its place and focus.
class DepartmentTimetablePage : public QWidget {
    Q_OBJECT
public:
    explicit DepartmentTimetablePage(DepartmentTimetableArgs args, DepartmentRuntimeSource runtimeSource = {},
                                     QWidget* parent = nullptr);
    ~DepartmentTimetablePage() override;

    QCoro::Task<> load();
    void setViewMode(int mode);
    void setStudyType(const QString& studyType);

    bool isLoading() const { return loading_; }
    bool isBusy() const;
    bool hasError() const { return error_ != nullptr; }
    int viewMode() const { return viewMode_; }
    int chosenDay() const { return day_; }
    const QList<ScheduleSlotModel>& slotList() const { return lectures_; }
    const QList<FacilityRoomModel>& rooms() const { return rooms_; }
    QList<ScheduleSlotModel> shownSlots() const;
    design::NuvraSearchBox* searchBox() const { return search_; }
    DepartmentPageFrame* frame() const { return frame_; }

signals:
    void settled();
    void actionFinished();

private:
    using ServiceCall = std::function<QCoro::Task<>(DepartmentService&)>;
    void render();
    void buildContent();
    void showRooms();
    void showView();
    void showFilters();
    void start(QCoro::Task<> task, const QString& what);
    QCoro::Task<> runAction(ServiceCall call);
    QCoro::Task<> addSlot();
    QCoro::Task<> addRoom();
    QCoro::Task<> deleteRoom(FacilityRoomModel room);
    QCoro::Task<> openDetail(ScheduleSlotModel slot);
    QCoro::Task<> exportExcel();

    DepartmentTimetableArgs args_;
    DepartmentRuntimeSource runtimeSource_;
    std::shared_ptr<DepartmentRuntime> runtime_;
    QList<ScheduleSlotModel> lectures_;
    QList<FacilityRoomModel> rooms_;
    QList<AcademicSection> sections_;
    QList<FacilityInstructor> instructors_;
    int viewMode_ = 1;
    int day_ = 6;
    TimetableFilter filter_;
    std::optional<QString> teacher_;
    bool loading_ = true;
    std::exception_ptr error_;
    DepartmentPageFrame* frame_;
    QPointer<QWidget> content_;
    QPointer<QWidget> actions_;
    QPointer<QVBoxLayout> roomsHolder_;
    QPointer<QVBoxLayout> viewHolder_;
    QPointer<ChoiceChipRow> viewChips_;
    QPointer<ChoiceChipRow> studyChips_;
    QPointer<design::NuvraSearchBox> search_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
