/*
 * Builds the timetable's three dialogs, for a new room, a new slot and the details of a lecture,
 * and waits for each as a coroutine. The two forms collect their input in a shared record:
 * dropdowns write to it on each pick, text fields when the closure given to
 * AcademicFormDialog::run reads them. Once the form is confirmed, the record goes to the caller's
 * `onCreate`. The detail dialog changes nothing itself and calls `onDelete` after it has closed.
 * Since those calls are awaited here, their exceptions reach whoever awaits the dialog.
 */
#include "modules/education/attendance/presentation/department/department_timetable_dialogs.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_timetable_rules.h"
#include "modules/education/attendance/presentation/department/dropdown_picks.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/common/numbers.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace nuvra::attendance {

namespace {

using edutext::et;
using Choice = design::NuvraDropdown<QString>;
using Options = std::vector<design::NuvraDropdownOption<QString>>;

// Callers pass a QPointer, which turns null once its field is destroyed; the text is then blank
// instead of a read through a dead pointer.
QString slotFieldText(design::NuvraTextField* field) { return field ? field->text().trimmed() : QString(); }

// Values are plain strings here, so numbers such as the day and the period go in through
// QString::number and come back through toInt.
Choice* choice(const QString& name, const QString& label, std::optional<QString> value, Options options,
               std::function<void(const QString&)> onChanged) {
    auto* dropdown = pickingDropdown<QString>(
        {.label = label, .value = std::move(value), .options = std::move(options), .onChanged = std::move(onChanged)},
        [](const QString& v) { return v; });
    dropdown->setObjectName(name);
    return dropdown;
}

// The value is the bare period number and just the label depends on the study type, so a stored
// pick stays valid when the options are rebuilt for another type.
Options periodOptions(const QString& studyType) {
    Options options;
    for (int period : kTimetablePeriods)
        options.push_back({QString::number(period), timetableTimeText(periodHeading(studyType, period))});
    return options;
}

Options studyOptions() {
    return {{QStringLiteral("MORNING"), et("edu_acad_morning")}, {QStringLiteral("EVENING"), et("edu_acad_evening")}};
}

// `context` serves for the theme colour alone and is not the row's parent; the row gets one when
// its layout takes it in. The icon is aligned to the top so that it stays beside the first line
// when the text wraps.
QWidget* detailRow(const QWidget* context, const char* icon, const QString& text, const QString& name) {
    auto* row = new QWidget;
    row->setObjectName(name);
    auto* line = design::flushRow(row);
    auto* glyph = new design::IconView;
    glyph->setIcon(QString::fromLatin1(icon), 18, design::controlThemeFor(context).textSecondary);
    line->addWidget(glyph, 0, Qt::AlignTop);
    QLabel* label = plainLabel(text);
    label->setWordWrap(true);
    line->addWidget(label, 1);
    return row;
}

}  // namespace

QCoro::Task<> showCreateRoomDialog(QWidget* context, std::function<QCoro::Task<>(NewRoomInput)> onCreate) {
    // Shared between this coroutine and the widgets' callbacks, so the record lives as long as any
    // of them still needs it.
    auto held = std::make_shared<NewRoomInput>();
    auto* dialog = new AcademicFormDialog(QStringLiteral("tt_room_dialog"), et("edu_tt_add_room"), et("edu_save"), false);
    dialog->setMinimumWidth(400);
    QPointer<design::NuvraTextField> code =
        formTextField(QStringLiteral("tt_field_room_code"), et("edu_tt_room_code"), {}, false, false);
    QPointer<design::NuvraTextField> name =
        formTextField(QStringLiteral("tt_field_room_name"), et("edu_tt_room_name"), {}, false, false);
    dialog->addWidget(code);
    dialog->addWidget(name);
    Options kinds;
    // The option's value is the code that is stored, while its label is a translation looked up
    // through roomKindLabelKey.
    for (const char* kind : {"LECTURE_HALL", "LAB", "WORKSHOP"})
        kinds.push_back({QString::fromLatin1(kind), et(roomKindLabelKey(QString::fromLatin1(kind)))});
    // The dropdown starts on the record's own default kind, which is what gets sent if the user
    // never touches it.
    dialog->addWidget(choice(QStringLiteral("tt_field_room_kind"), et("edu_tt_room_kind"), held->roomKind, kinds,
                             [held](const QString& kind) { held->roomKind = kind; }));
    QPointer<design::NuvraTextField> capacity =
        formTextField(QStringLiteral("tt_field_room_capacity"), et("edu_tt_room_capacity"), QStringLiteral("60"), false, true);
    dialog->addWidget(capacity);
    // A blank code or name keeps the dialog open without a word.
    dialog->setConfirmGuard([code, name] { return !slotFieldText(code).isEmpty() && !slotFieldText(name).isEmpty(); });
    // Typed text reaches the record just here. The closure copies the shared pointer and the
    // QPointers, so it does not depend on this function's locals.
    auto running = AcademicFormDialog::run(dialog, context, [=] {
        held->code = slotFieldText(code);
        held->name = slotFieldText(name);
        held->capacity = capacityFromText(capacity ? capacity->text() : QString());
    });
    const bool confirmed = co_await std::move(running);
    // A cancelled form creates nothing. The second test is needed because calling an empty
    // std::function throws.
    if (!confirmed || !onCreate) co_return;
    auto creating = onCreate(*held);
    co_await std::move(creating);
}

QCoro::Task<> showCreateTimetableSlotDialog(QWidget* context, int day, QString studyType, QList<FacilityInstructor> instructors,
                                            std::function<QCoro::Task<>(NewSlotInput)> onCreate, QList<FacilityRoomModel> rooms,
                                            QList<AcademicSection> sections) {
    // A slot needs a section, and first() must not be called on an empty list, so without sections
    // no dialog opens at all.
    if (sections.isEmpty()) co_return;
    auto held = std::make_shared<NewSlotInput>();
    held->sectionId = sections.first().id;
    held->dayOfWeek = day;
    held->studyType = studyType;
    // The first room and the first instructor are preselected, so leaving one out takes a
    // deliberate choice of the "none" option. With an empty list the field keeps the record's
    // default and its dropdown is not built below.
    if (!rooms.isEmpty()) held->roomId = rooms.first().id;
    if (!instructors.isEmpty()) held->instructorPersonId = instructors.first().personUuid;
    auto* dialog = new AcademicFormDialog(QStringLiteral("tt_slot_dialog"), et("edu_tt_add_slot"), et("edu_save"), true);
    dialog->setMinimumWidth(460);

    // The callbacks below are made before the dropdowns they refresh. They share these holders,
    // which are empty now and filled further down; the inner QPointer also turns null when the
    // dropdown is destroyed.
    auto study = std::make_shared<QPointer<Choice>>();
    auto period = std::make_shared<QPointer<Choice>>();
    // The study type sets the period labels.
    const auto showPeriods = [held, period] {
        // The current pick is passed back in, so it survives the new labels: with period 3 chosen,
        // a change from morning to evening still shows period 3, now with its evening time.
        if (*period)
            showPicks<QString>(*period, {.label = et("edu_tt_period"),
                                         .value = QString::number(held->periodNumber),
                                         .options = periodOptions(held->studyType),
                                         .onChanged = [held](const QString& p) { held->periodNumber = p.toInt(); }});
    };
    // Picking a study type by hand refreshes the period labels alone; the study dropdown already
    // shows the new value.
    const auto onStudy = [held, showPeriods](const QString& value) {
        held->studyType = value;
        showPeriods();
    };
    // A chosen section brings its study type.
    const auto showStudy = [held, study, showPeriods, onStudy] {
        // The study dropdown is given its options and handler again along with the new value, so
        // that later picks by hand still reach `onStudy`.
        if (*study)
            showPicks<QString>(
                *study,
                {.label = et("edu_acad_study_type"), .value = held->studyType, .options = studyOptions(), .onChanged = onStudy});
        showPeriods();
    };

    // Reads as course code, course name and section code, for example "CS101 · Databases (A)".
    Options sectionOptions;
    for (const AcademicSection& s : sections)
        sectionOptions.push_back(
            {s.id, s.courseCode + QStringLiteral(" · ") + s.courseName + QStringLiteral(" (") + s.code + u')'});
    // The study type has to be stored before showStudy runs, because both dropdowns are redrawn
    // from the record. An id that matches no section leaves the type unchanged.
    dialog->addWidget(choice(QStringLiteral("tt_field_section"), et("edu_acad_sections"), held->sectionId, sectionOptions,
                             [held, sections, showStudy](const QString& id) {
                                 held->sectionId = id;
                                 for (const AcademicSection& s : sections)
                                     if (s.id == id) held->studyType = s.studyType;
                                 showStudy();
                             }));
    Options days;
    // The options carry the day number as text; the translated day name is just the label.
    for (int d : kTimetableWeek) days.push_back({QString::number(d), et(ttDayLabel(d))});
    *study = choice(QStringLiteral("tt_field_study"), et("edu_acad_study_type"), held->studyType, studyOptions(), onStudy);
    dialog->addWidget(formFieldPair(choice(QStringLiteral("tt_field_day"), et("edu_tt_day"), QString::number(day), days,
                                           [held](const QString& d) { held->dayOfWeek = d.toInt(); }),
                                    *study));
    *period = choice(QStringLiteral("tt_field_period"), et("edu_tt_period"), QStringLiteral("1"), periodOptions(studyType),
                     [held](const QString& p) { held->periodNumber = p.toInt(); });
    Options lectureTypes{{QStringLiteral("THEORY"), et("edu_tt_theory")}, {QStringLiteral("PRACTICAL"), et("edu_tt_practical")}};
    dialog->addWidget(
        formFieldPair(*period, choice(QStringLiteral("tt_field_lecture_type"), et("edu_tt_lecture_type"), held->lectureType,
                                      lectureTypes, [held](const QString& t) { held->lectureType = t; })));
    if (!rooms.isEmpty()) {
        // The blank value stands for "none". The handler turns it into an absent room, so the
        // record never carries an empty id from this dropdown.
        Options roomOptions{{QString(), et("edu_none")}};
        for (const FacilityRoomModel& room : rooms)
            roomOptions.push_back({room.id, room.code + QStringLiteral(" · ") + room.name + QStringLiteral(" (") +
                                                et(roomKindLabelKey(room.roomKind)) + u')'});
        dialog->addWidget(choice(QStringLiteral("tt_field_room"), et("edu_tt_room"), held->roomId, roomOptions,
                                 [held](const QString& id) { held->roomId = id.isEmpty() ? std::nullopt : std::optional(id); }));
    }
    if (!instructors.isEmpty()) {
        // Works like the room list, with a blank for nobody. The option's value is the
        // instructor's `personUuid`, matching the preselected value above.
        Options people{{QString(), et("edu_none")}};
        for (const FacilityInstructor& instructor : instructors)
            people.push_back({instructor.personUuid, instructor.displayWithTitle()});
        dialog->addWidget(
            choice(QStringLiteral("tt_field_instructor"), et("edu_nav_instructors"), held->instructorPersonId, people,
                   [held](const QString& id) { held->instructorPersonId = id.isEmpty() ? std::nullopt : std::optional(id); }));
    }
    QPointer<design::NuvraTextField> hours =
        formTextField(QStringLiteral("tt_field_weekly_hours"), et("edu_tt_weekly_hours"), QStringLiteral("2"), false, true);
    dialog->addWidget(hours);
    // The other fields are already in the record through their handlers; the weekly hours are the
    // one typed field and are read here.
    auto running = AcademicFormDialog::run(dialog, context,
                                           [=] { held->weeklyHours = weeklyHoursFromText(hours ? hours->text() : QString()); });
    const bool confirmed = co_await std::move(running);
    if (!confirmed || !onCreate) co_return;
    // `onCreate` takes its input by value, so the task works on its own copy of the record.
    auto creating = onCreate(*held);
    co_await std::move(creating);
}

QCoro::Task<> showLectureDetailDialog(QWidget* context, ScheduleSlotModel slot, std::function<QCoro::Task<>()> onDelete) {
    // `context` may be null: the dialog then has no parent and takes the application's layout
    // direction.
    auto* dialog = new QDialog(context ? context->window() : nullptr, Qt::Dialog);
    dialog->setObjectName(QStringLiteral("tt_detail_dialog"));
    dialog->setLayoutDirection(context ? context->layoutDirection() : QGuiApplication::layoutDirection());
    dialog->setMinimumWidth(400);
    const QString title = slot.courseCode + QStringLiteral(" · ") + slot.courseName;
    dialog->setWindowTitle(title);
    auto* column = new QVBoxLayout(dialog);
    auto* top = new QHBoxLayout;
    QLabel* heading = plainLabel(title, {}, true);
    heading->setObjectName(QStringLiteral("tt_detail_title"));
    heading->setWordWrap(true);
    top->addWidget(heading, 1);
    // The badge has two forms: a lecture that is not practical is shown as theory.
    const bool practical = isPracticalLecture(slot.lectureType);
    top->addWidget(new design::NuvraStatusBadge(practical ? QStringLiteral("SUCCESS") : QStringLiteral("INFO"),
                                                et(practical ? "edu_tt_practical" : "edu_tt_theory")));
    column->addLayout(top);
    if (slot.updatedRecently)
        column->addWidget(new design::NuvraStatusBadge(QStringLiteral("WARNING"), et("edu_tt_recently_updated")));
    column->addWidget(detailRow(dialog, "calendar_month",
                                et(ttDayLabel(slot.dayOfWeek)) + QStringLiteral(" · ") + timetableTimeText(slot.timeRange()),
                                QStringLiteral("tt_detail_day")));
    // Just "EVENING" is told apart; a slot with any other study type reads as morning.
    column->addWidget(detailRow(dialog, "wb_sunny", et(slot.studyType == u"EVENING" ? "edu_acad_evening" : "edu_acad_morning"),
                                QStringLiteral("tt_detail_study")));
    // With stage 2 and group label "A" this reads as the word for stage, then "2 · A"; without a
    // stage just "A" remains. A blank group label is replaced by the section code.
    QString group = slot.stage ? et("edu_acad_stage") + u' ' + QString::number(*slot.stage) + QStringLiteral(" · ") : QString();
    group += slot.groupLabel.isEmpty() ? slot.sectionCode : slot.groupLabel;
    column->addWidget(detailRow(dialog, "groups", group, QStringLiteral("tt_detail_group")));
    // Room and instructor are optional, so their rows are left out when blank instead of showing
    // an icon without text.
    if (!slot.roomCode.isEmpty())
        column->addWidget(detailRow(dialog, "meeting_room", slot.roomCode + QStringLiteral(" (") + slot.roomName + u')',
                                    QStringLiteral("tt_detail_room")));
    if (!slot.instructorName.isEmpty())
        column->addWidget(detailRow(dialog, "person", slot.instructorName, QStringLiteral("tt_detail_instructor")));
    column->addWidget(detailRow(dialog, "schedule", shortestNumberTextWithPoint(slot.weeklyHours) + u' ' + et("edu_tt_hrs"),
                                QStringLiteral("tt_detail_hours")));
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    // Escape also closes a QDialog as Rejected, so the result code cannot tell deleting from
    // dismissing; this flag can. It is shared because the button's handler sets it and the
    // coroutine reads it after the dialog has closed.
    auto deleting = std::make_shared<bool>(false);
    auto* remove = new design::NuvraButton({.label = et("edu_delete"),
                                            .onPressed =
                                                [dialog, deleting] {
                                                    *deleting = true;
                                                    // Comes after the flag is set, since closing the
                                                    // dialog is what lets the waiting coroutine go on
                                                    // and read it.
                                                    dialog->done(QDialog::Rejected);
                                                },
                                            .variant = design::NuvraButtonVariant::text},
                                           dialog);
    remove->setObjectName(QStringLiteral("tt_detail_delete"));
    actions->addWidget(remove);
    auto* close =
        new design::NuvraButton({.label = et("edu_close"), .onPressed = [dialog] { dialog->done(QDialog::Accepted); }}, dialog);
    close->setObjectName(QStringLiteral("tt_detail_close"));
    actions->addWidget(close);
    column->addLayout(actions);
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    // Reached however the dialog was closed; just the delete button has set the flag, so the close
    // button and Escape end here.
    if (!*deleting || !onDelete) co_return;
    auto removing = onDelete();
    co_await std::move(removing);
}

}  // namespace nuvra::attendance
