/*
 * Builds the timetable tab on top of the loading, busy and action handling of its base page. A
 * load reads lectures, rooms, sections and instructors, adopts them together and then calls
 * showLists, which builds the lasting widgets on the first pass and afterwards refills the parts
 * that depend on data. The filters change filter_, viewMode_, day_ or teacher_ and call showView,
 * which draws again from the lists in memory without a new read. Adding and deleting go through a
 * dialog and then runAction, while the export runs by a path of its own. Coroutines and callbacks
 * that can outlast the page hold a QPointer to it.
 */
#include "modules/education/attendance/presentation/department/department_timetable_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/department/department_timetable_dialogs.h"
#include "modules/education/attendance/presentation/department/department_timetable_views.h"
#include "modules/education/attendance/presentation/department/department_workbook_save.h"
#include "modules/education/attendance/presentation/department/dropdown_picks.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

// Text keys of the view chips, indexed by view mode. The order must match the builders array in
// showView, and the length must match both the chip loop in buildContent and the range check in
// setViewMode. Mode 3, for example, is labelled with edu_tt_view_courses and drawn by
// buildCoursesScheduleView.
const char* const kViewKeys[] = {"edu_tt_view_teacher", "edu_tt_view_daily",       "edu_tt_view_week",
                                 "edu_tt_view_courses", "edu_tt_view_rooms_daily", "edu_tt_view_rooms_week"};

}  // namespace

// The base is initialised before args_, so it reads args.facilityId while args is still whole; the
// move into args_ comes after. From there on the body must use args_, not args.
DepartmentTimetablePage::DepartmentTimetablePage(DepartmentTimetableArgs args, DepartmentRuntimeSource runtimeSource,
                                                 QWidget* parent)
    : DepartmentTabPage(QStringLiteral("timetable"), args.facilityId, std::move(runtimeSource), parent), args_(std::move(args)) {
    // The clock is read here and not again: a page left open past midnight keeps its day until
    // another is picked in a view. The date is taken in local time, so a Saturday such as 26
    // December 2026 opens on day 6.
    const Clock& clock = args_.clock ? *args_.clock : SystemClock::instance();
    day_ = initialTimetableDay(clock.now().toLocalTime().date());
    fillWithFrame();
    setNoFacilityState(QStringLiteral("tt_no_facility"), QStringLiteral("calendar_month"));
    // Comes last, so that the day, the frame and the state for a missing facility are in place
    // before loading begins.
    startFirstLoad();
}

DepartmentTimetablePage::~DepartmentTimetablePage() = default;

// Worked out afresh on each call. lectures_ keeps the whole unfiltered list, so loosening a filter
// brings lectures back without asking the service.
QList<ScheduleSlotModel> DepartmentTimetablePage::shownSlots() const { return filteredSlots(lectures_, filter_); }

// Gives the base a routine that reads into locals and returns a second function that stores them.
// Nothing on the page changes until that function runs, so a load that is dropped leaves the shown
// lists as they were, and the four lists change together.
DepartmentTabPage::ReadLists DepartmentTimetablePage::listsToRead(const QString& facility) {
    return [this, facility](DepartmentService& service, std::exception_ptr& failure) -> QCoro::Task<AdoptLists> {
        QList<ScheduleSlotModel> lectures;
        QList<FacilityRoomModel> rooms;
        QList<AcademicSection> sections;
        QList<FacilityInstructor> instructors;
        // All four calls are made before the first one is awaited, so the reads can overlap
        // instead of queueing behind each other. Awaiting each call on its own line would lose
        // that.
        auto readSlots = service.facilityTimetable(facility, args_.termId);
        auto readRooms = service.facilityRooms(facility);
        auto readSections = service.facilitySections(facility);
        auto readInstructors = service.facilityInstructors(facility);
        // The four awaits share one failure slot, and each has its own list to fill.
        co_await awaitInto(readSlots, lectures, failure);
        co_await awaitInto(readRooms, rooms, failure);
        co_await awaitInto(readSections, sections, failure);
        co_await awaitInto(readInstructors, instructors, failure);
        co_return [this, lectures, rooms, sections, instructors] {
            lectures_ = lectures;
            rooms_ = rooms;
            sections_ = sections;
            instructors_ = instructors;
            // Picks the first instructor only while none is chosen, so a reload after an action
            // keeps the teacher the user was looking at. With no instructors, teacher_ stays
            // empty.
            if (!teacher_ && !instructors_.isEmpty()) teacher_ = instructors_.first().personUuid;
        };
    };
}

// Runs for the first load and for later ones. buildContent must come first, because showRooms and
// showFilters use holders it creates without checking them. It is skipped once content_ exists,
// which is what keeps the search text, the stage pick and the focus over a reload.
void DepartmentTimetablePage::showLists() {
    if (!content_) buildContent();
    showRooms();
    showFilters();
    showView();
    frame()->showContent(content_);
}

// Creates the widgets that last as long as the content and leaves three places empty: the action
// row for showFilters, the room holder for showRooms and the view holder for showView. Those three
// are cleared and refilled later; what is created directly here is not.
void DepartmentTimetablePage::buildContent() {
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("tt_content"));
    auto* column = paddedColumn(content_, 12);
    actions_ = new QWidget;
    actions_->setObjectName(QStringLiteral("tt_actions"));
    column->addWidget(actions_);
    // The layout attaches itself to actions_ through its parent. showFilters fetches it back with
    // a static_cast to FlowLayout, so another kind of layout here would break that cast.
    new design::FlowLayout(actions_);
    auto* rooms = new QWidget;
    roomsHolder_ = design::flushColumn(rooms);
    column->addWidget(rooms);

    auto* filters = new QWidget;
    auto* filterColumn = design::flushColumn(filters);
    // The chip ids are the mode numbers as text, so a click on chip "3" arrives as setViewMode(3).
    viewChips_ = new ChoiceChipRow(QStringLiteral("tt_view_chip"), [this](const QString& id) { setViewMode(id.toInt()); });
    for (int mode = 0; mode < 6; ++mode) viewChips_->addChip(QString::number(mode), et(kViewKeys[mode]));
    filterColumn->addWidget(viewChips_);
    auto* row = new QWidget;
    auto* flow = new design::FlowLayout(row);
    // These ids are the study type values themselves, stored unchanged in filter_.studyType and
    // later sent with the export.
    studyChips_ = new ChoiceChipRow(QStringLiteral("tt_study_chip"), [this](const QString& id) { setStudyType(id); });
    studyChips_->addChip(QStringLiteral("MORNING"), et("edu_acad_morning"));
    studyChips_->addChip(QStringLiteral("EVENING"), et("edu_acad_evening"));
    flow->addWidget(studyChips_);
    // Stage 0 stands for no stage filter. The handler below turns it into an empty optional, while
    // a pick of 2 is stored as stage 2.
    std::vector<design::NuvraDropdownOption<int>> stages{{0, et("edu_filter_all_stages")}};
    for (int n = 1; n <= 4; ++n) stages.push_back({n, et("edu_acad_stage") + u' ' + QString::number(n)});
    auto* stage = pickingDropdown<int>({.value = 0,
                                        .options = std::move(stages),
                                        .onChanged =
                                            [this](int n) {
                                                // Zero must not reach the filter as a stage number,
                                                // hence the conversion to nullopt.
                                                filter_.stage = n == 0 ? std::nullopt : std::optional(n);
                                                showView();
                                            },
                                        .style = design::NuvraDropdownStyle::filter,
                                        .minWidth = 160,
                                        .maxWidth = 220},
                                       [](int n) { return QString::number(n); });
    stage->setObjectName(QStringLiteral("tt_stage_filter"));
    flow->addWidget(stage);
    // Typing redraws the view holder alone. The search box sits outside it, so it is not replaced
    // under the cursor.
    search_ = new design::NuvraSearchBox({.hint = et("edu_search_hint"), .onChanged = [this](const QString& text) {
                                              filter_.search = text;
                                              showView();
                                          }});
    search_->setObjectName(QStringLiteral("tt_search"));
    search_->setFixedWidth(240);
    flow->addWidget(search_);
    filterColumn->addWidget(row);
    auto* filterCard = new design::NuvraCard(filters);
    filterCard->setObjectName(QStringLiteral("tt_filters"));
    column->addWidget(filterCard);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("tt_view"));
    viewHolder_ = design::flushColumn(view);
    column->addWidget(view);
    column->addStretch();
}

// Marks the chips that match the current state and rebuilds the action buttons. The chips are only
// re-marked, since they outlive the load.
void DepartmentTimetablePage::showFilters() {
    if (viewChips_) viewChips_->showSelected([this](const QString& id) { return id.toInt() == viewMode_; });
    if (studyChips_) studyChips_->showSelected([this](const QString& id) { return id == filter_.studyType; });
    // The three actions, built again so their handlers follow the loaded sections.
    auto* flow = static_cast<design::FlowLayout*>(actions_->layout());
    // Deletion is deferred, so a button whose click is still being handled is not destroyed
    // beneath its own handler.
    design::clearLayout(flow, design::TakenWidgets::deletedLater);
    // Left empty when there are no sections, since a lecture needs one to belong to. A button
    // without a handler shows as disabled, and the next load that brings sections enables it by
    // building it again.
    std::function<void()> addSlotHandler;
    if (!sections_.isEmpty()) addSlotHandler = [this] { start(addSlot(), QStringLiteral("add slot")); };
    design::NuvraButtonParams slotParams{.label = et("edu_tt_add_slot"), .onPressed = addSlotHandler};
    slotParams.icon = QStringLiteral("add");
    flow->addWidget(held(QStringLiteral("tt_add_slot"), new design::NuvraButton(std::move(slotParams))));
    flow->addWidget(held(QStringLiteral("tt_add_room"),
                         new design::NuvraButton({.label = et("edu_tt_add_room"),
                                                  .onPressed = [this] { start(addRoom(), QStringLiteral("add room")); },
                                                  .variant = design::NuvraButtonVariant::secondary,
                                                  .icon = QStringLiteral("meeting_room")})));
    flow->addWidget(held(QStringLiteral("tt_export"),
                         new design::NuvraButton({.label = et("edu_export_excel"),
                                                  .onPressed = [this] { start(exportExcel(), QStringLiteral("export")); },
                                                  .variant = design::NuvraButtonVariant::secondary,
                                                  .icon = QStringLiteral("download")})));
}

// Replaces the whole room card. With no rooms the holder stays empty, so neither the card nor its
// heading is shown.
void DepartmentTimetablePage::showRooms() {
    design::clearLayout(roomsHolder_, design::TakenWidgets::hiddenThenDeletedLater);
    if (rooms_.isEmpty()) return;
    auto* box = new QWidget;
    auto* flow = new design::FlowLayout(box);
    flow->addWidget(plainLabel(et("edu_tt_rooms") + u':', {}, true));
    for (const FacilityRoomModel& room : rooms_) {
        // The object name carries the room id, which stays unique where codes or names might
        // repeat. The text reads like "R7 · Room seven (60)", with the capacity in brackets.
        auto* chip = held(QStringLiteral("tt_room_") + room.id,
                          new design::NuvraChip(room.code + QStringLiteral(" · ") + room.name + QStringLiteral(" (") +
                                                    QString::number(room.capacity) + u')',
                                                design::NuvraChipKind::tag));
        // The room is captured by value, because rooms_ may be replaced by a reload while the chip
        // can still be clicked. A click during running work is ignored, not queued.
        connect(chip, &design::NuvraChip::deleteRequested, this, [this, room] {
            if (!isBusy()) start(deleteRoom(room), QStringLiteral("delete room"));
        });
        flow->addWidget(chip);
    }
    roomsHolder_->addWidget(namedCard(box, QStringLiteral("tt_rooms_card")));
}

// Draws the current view from scratch out of the lists in memory. The public setters can be called
// before the first load has built the content; they then just store their value, this returns
// early, and the first showLists draws with it.
void DepartmentTimetablePage::showView() {
    if (!viewHolder_) return;
    // Old widgets are hidden at once and deleted later. The click that led here may come from a
    // widget inside the view being cleared, such as a day or teacher pick, so it has to survive
    // until its handler returns.
    design::clearLayout(viewHolder_, design::TakenWidgets::hiddenThenDeletedLater);
    // The callbacks go into widgets made by the builders, so they check this pointer and not a
    // bare this.
    QPointer<DepartmentTimetablePage> self(this);
    TimetableViewInputs in{.lectures = shownSlots(),
                           .rooms = rooms_,
                           .instructors = instructors_,
                           .day = day_,
                           .teacher = teacher_,
                           .studyType = filter_.studyType,
                           .onOpen =
                               [self](const ScheduleSlotModel& slot) {
                                   if (self) self->start(self->openDetail(slot), QStringLiteral("lecture detail"));
                               },
                           .onDay =
                               [self](int day) {
                                   if (!self) return;
                                   self->day_ = day;
                                   self->showView();
                               },
                           .onTeacher =
                               [self](const QString& person) {
                                   if (!self) return;
                                   self->teacher_ = person;
                                   self->showView();
                               }};
    using Builder = QWidget* (*)(const TimetableViewInputs&);
    // Indexed by viewMode_ in the same order as kViewKeys. There is no bounds check here: the
    // default of 1 and the check in setViewMode keep the index within 0 to 5.
    const Builder builders[] = {buildTeacherScheduleView, buildDailyScheduleView, buildFullWeekMatrixView,
                                buildCoursesScheduleView, buildRoomsDailyView,    buildRoomsWeekView};
    viewHolder_->addWidget(builders[viewMode_](in));
}

// A mode outside 0 to 5 is ignored and the current view stays, which keeps the lookup in showView
// within its array.
void DepartmentTimetablePage::setViewMode(int mode) {
    if (mode < 0 || mode > 5) return;
    viewMode_ = mode;
    if (viewChips_) viewChips_->showSelected([this](const QString& id) { return id.toInt() == viewMode_; });
    showView();
}

// Marks the chip here as well, because the call may come from code and not from a click on the
// chip.
void DepartmentTimetablePage::setStudyType(const QString& studyType) {
    filter_.studyType = studyType;
    if (studyChips_) studyChips_->showSelected([this](const QString& id) { return id == filter_.studyType; });
    showView();
}

// The dialog starts from the page's current day and study type. The facility id is copied before
// the dialog opens, so the callback needs nothing from the page but runAction.
QCoro::Task<> DepartmentTimetablePage::addSlot() {
    QPointer<DepartmentTimetablePage> self(this);
    const QString facility = *args_.facilityId;
    auto asking = showCreateTimetableSlotDialog(
        this, day_, filter_.studyType, instructors_,
        [self, facility](NewSlotInput in) -> QCoro::Task<> {
            // The page can be gone by the time the user confirms; then nothing is sent.
            if (!self) co_return;
            auto running = self->runAction([facility, in](DepartmentService& service) -> QCoro::Task<> {
                auto creating = service.createTimetableSlot(facility, {.sectionId = in.sectionId,
                                                                       .dayOfWeek = in.dayOfWeek,
                                                                       .periodNumber = in.periodNumber,
                                                                       .studyType = in.studyType,
                                                                       .lectureType = in.lectureType,
                                                                       .weeklyHours = in.weeklyHours,
                                                                       .roomId = in.roomId,
                                                                       .instructorPersonUuid = in.instructorPersonId});
                co_await std::move(creating);
            });
            co_await std::move(running);
        },
        rooms_, sections_);
    co_await std::move(asking);
}

// Follows the same path as addSlot, but needs no loaded list, so its button works even when the
// facility has no rooms or sections yet.
QCoro::Task<> DepartmentTimetablePage::addRoom() {
    QPointer<DepartmentTimetablePage> self(this);
    const QString facility = *args_.facilityId;
    auto asking = showCreateRoomDialog(this, [self, facility](NewRoomInput in) -> QCoro::Task<> {
        if (!self) co_return;
        auto running = self->runAction([facility, in](DepartmentService& service) -> QCoro::Task<> {
            auto creating = service.createFacilityRoom(facility, in.code, in.name, in.roomKind, in.capacity);
            co_await std::move(creating);
        });
        co_await std::move(running);
    });
    co_await std::move(asking);
}

// The room is taken by value so that it lives in the coroutine through the question, even if a
// reload replaces rooms_ meanwhile.
QCoro::Task<> DepartmentTimetablePage::deleteRoom(FacilityRoomModel room) {
    QPointer<DepartmentTimetablePage> self(this);
    const design::NuvraConfirmationOptions danger{.icon = QStringLiteral("delete"), .isDanger = true};
    auto asking = design::NuvraConfirmationDialog::show(this, et("edu_delete"), room.code + QStringLiteral(" · ") + room.name,
                                                        et("edu_delete"), et("edu_cancel"), danger);
    const std::optional<bool> answer = co_await std::move(asking);
    // Deletes only on a clear yes. An empty answer and a false one both differ from true and end
    // here. The page is checked in the same place, since args_ and runAction are used next.
    if (!self || answer != true) co_return;
    auto running = runAction([facility = *args_.facilityId, id = room.id](DepartmentService& service) {
        return service.deleteFacilityRoom(facility, id);
    });
    co_await std::move(running);
}

// The slot is a copy for the same reason as in deleteRoom. Only its id goes to the delete, so the
// callback does not depend on the lecture still being in lectures_.
QCoro::Task<> DepartmentTimetablePage::openDetail(ScheduleSlotModel slot) {
    QPointer<DepartmentTimetablePage> self(this);
    const QString facility = *args_.facilityId;
    // The delete is not held back by the busy flag: the dialog opens over running work.
    auto showing = showLectureDetailDialog(this, slot, [self, facility, id = slot.id]() -> QCoro::Task<> {
        if (!self) co_return;
        auto running =
            self->runAction([facility, id](DepartmentService& service) { return service.deleteTimetableSlot(facility, id); });
        co_await std::move(running);
    });
    co_await std::move(showing);
}

// Does not use runAction: exporting changes no data, so the lists need no reload. The busy state
// and actionFinished are therefore handled here.
QCoro::Task<> DepartmentTimetablePage::exportExcel() {
    if (!args_.facilityId || !runtime()) co_return;
    // The local pointer is captured by the export call, so the service outlives the request even
    // if the page lets go of its runtime.
    std::shared_ptr<DepartmentRuntime> runtime = this->runtime();
    // Copied once, so the request and the suggested file name agree even if the user switches
    // study type while the export is running.
    const QString study = filter_.studyType;
    frame()->setBusy(true);
    auto saving = saveDepartmentWorkbook(
        this, frame(),
        [runtime, facility = *args_.facilityId, study, term = args_.termId] {
            return runtime->service.exportFacilityTimetable(facility, study, term);
        },
        timetableExportName(study), QStringLiteral("edu_export_ready"));
    // On false the routine ends before it uses the frame or emits anything.
    if (!co_await std::move(saving)) co_return;
    frame()->setBusy(false);
    emit actionFinished();
}

}  // namespace nuvra::attendance
