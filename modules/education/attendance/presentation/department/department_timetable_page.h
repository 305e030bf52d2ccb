#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/domain/facility_room_model.h"
#include "modules/education/attendance/domain/schedule_slot_model.h"
#include "modules/education/attendance/presentation/department/department_tab_page.h"
#include "modules/education/attendance/presentation/department/department_timetable_rules.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"

#include <QPointer>

#include <optional>

class QVBoxLayout;

namespace nuvra {
class Clock;
}

namespace nuvra::attendance {

class ChoiceChipRow;

struct DepartmentTimetableArgs {
    std::optional<QString> facilityId;
    std::optional<QString> termId;  // the shell's term; none: every term
    const Clock* clock = nullptr;   // today's day at set-up; none: the system clock
};

// The timetable and rooms tab: six views of the week's lectures under the
// filters, rooms and lectures added and removed, and the workbook export.
// The filters live as long as the page and are never rebuilt, so typing in
// the search keeps its place and focus.
class DepartmentTimetablePage : public DepartmentTabPage {
    Q_OBJECT
public:
    explicit DepartmentTimetablePage(DepartmentTimetableArgs args, DepartmentRuntimeSource runtimeSource = {},
                                     QWidget* parent = nullptr);
    ~DepartmentTimetablePage() override;

    void setViewMode(int mode);
    void setStudyType(const QString& studyType);

    int viewMode() const { return viewMode_; }
    int chosenDay() const { return day_; }
    const QList<ScheduleSlotModel>& slotList() const { return lectures_; }
    const QList<FacilityRoomModel>& rooms() const { return rooms_; }
    QList<ScheduleSlotModel> shownSlots() const;
    design::NuvraSearchBox* searchBox() const { return search_; }

private:
    ReadLists listsToRead(const QString& facility) override;
    void showLists() override;
    void buildContent();
    void showRooms();
    void showView();
    void showFilters();
    QCoro::Task<> addSlot();
    QCoro::Task<> addRoom();
    QCoro::Task<> deleteRoom(FacilityRoomModel room);
    QCoro::Task<> openDetail(ScheduleSlotModel slot);
    QCoro::Task<> exportExcel();

    DepartmentTimetableArgs args_;
    QList<ScheduleSlotModel> lectures_;
    QList<FacilityRoomModel> rooms_;
    QList<AcademicSection> sections_;
    QList<FacilityInstructor> instructors_;
    int viewMode_ = 1;
    int day_ = 6;
    TimetableFilter filter_;
    std::optional<QString> teacher_;
    QPointer<QWidget> content_;
    QPointer<QWidget> actions_;
    QPointer<QVBoxLayout> roomsHolder_;
    QPointer<QVBoxLayout> viewHolder_;
    QPointer<ChoiceChipRow> viewChips_;
    QPointer<ChoiceChipRow> studyChips_;
    QPointer<design::NuvraSearchBox> search_;
};

}  // namespace nuvra::attendance
