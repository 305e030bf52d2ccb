/*
 * Shows the input forms for terms, groups, courses, sections and students and turns what was
 * entered into plain input structs. Each method is a coroutine: it fills an AcademicFormDialog,
 * starts run() and waits. Chip choices are written at once into a shared input object, while text
 * fields are read by the collect callback as the dialog closes. After the wait the method gives
 * back the input, or nothing when the dialog was not confirmed or a required text is blank.
 * Nothing is sent to a service here; that is left to the caller.
 */
#include "modules/education/attendance/presentation/department/department_academic_dialogs.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_academic_rules.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace nuvra::attendance {

namespace {

using edutext::et;

// A null field reads as empty text. The callers hold their fields in QPointer, so a field that is
// already destroyed gives a blank value instead of a dangling read.
QString trimmedText(design::NuvraTextField* field) { return field ? field->text().trimmed() : QString(); }

// When editing, newKey is ignored and the general edit title is used.
QString titleFor(bool editing, const char* newKey) { return et(editing ? "edu_edit" : newKey); }
QString confirmFor(bool editing) { return et(editing ? "edu_save" : "edu_acad_create"); }

// The six stage chips; `onChosen` gets the stage number.
ChoiceChipRow* addStageChips(AcademicFormDialog* dialog, std::function<void(int)> onChosen) {
    dialog->addHeading(et("edu_acad_stage"));
    ChoiceChipRow* row =
        dialog->addChipRow(QStringLiteral("acad_stage_chip"), [onChosen](const QString& id) { onChosen(id.toInt()); });
    // Ids are the stage numbers as text, from "1" upwards, so the callback's toInt() gives back
    // the same number.
    for (int n = 1; n <= kAcademicStageCount; ++n) row->addChip(QString::number(n), stageLabel(n));
    return row;
}

}  // namespace

// With an existing term the form opens on its values and serves as an edit form; the caller keeps
// the term's id, which is not part of the result.
QCoro::Task<std::optional<TermFormInput>> DepartmentAcademicDialogs::showTermDialog(QWidget* context,
                                                                                    std::optional<AcademicTerm> existing) {
    const bool editing = existing.has_value();
    auto* dialog = new AcademicFormDialog(QStringLiteral("acad_term_dialog"), titleFor(editing, "edu_acad_new_term"),
                                          confirmFor(editing), false);
    // Held in QPointer because the dialog owns the field and may destroy it while this coroutine
    // still exists.
    QPointer<design::NuvraTextField> code =
        dialog->addTextField(QStringLiteral("acad_field_code"), et("edu_acad_code"), editing ? existing->code : QString(), true);
    QPointer<design::NuvraTextField> name =
        dialog->addTextField(QStringLiteral("acad_field_name"), et("edu_acad_name"), editing ? existing->name : QString(), false);
    // Fixed suggestions for a new term, as the department asked.
    QPointer<design::NuvraTextField> starts =
        dialog->addTextField(QStringLiteral("acad_field_starts"), et("edu_acad_starts"),
                             editing ? existing->startsOn : QStringLiteral("2026-09-01"), true);
    QPointer<design::NuvraTextField> ends = dialog->addTextField(QStringLiteral("acad_field_ends"), et("edu_acad_ends"),
                                                                 editing ? existing->endsOn : QStringLiteral("2027-01-31"), true);
    // Shared between the closing handler, which writes it, and the code after the wait, which
    // reads it; neither depends on the dialog's lifetime.
    auto input = std::make_shared<TermFormInput>();
    auto running = AcademicFormDialog::run(dialog, context, [=] {
        *input = {trimmedText(code), trimmedText(name), trimmedText(starts), trimmedText(ends)};
    });
    const bool confirmed = co_await std::move(running);
    // Code and name are required here; the two dates go through as typed.
    if (!confirmed || input->code.isEmpty() || input->name.isEmpty()) co_return std::nullopt;
    co_return *input;
}

// One form for both new and existing groups. The stage, study type and term live in held and
// change with each click, so closing the dialog only has to add the typed group code.
QCoro::Task<std::optional<NewGroupInput>> DepartmentAcademicDialogs::showGroupDialog(QWidget* context, QList<AcademicTerm> terms,
                                                                                     std::optional<AcademicGroup> existing,
                                                                                     std::optional<QString> initialTermId) {
    const bool editing = existing.has_value();
    auto held = std::make_shared<NewGroupInput>();
    // First match wins: the edited group's own term, then the term the caller asked for, then the
    // first in the list. With no terms at all the id stays empty.
    held->termId = editing ? existing->termId : initialTermId ? *initialTermId : terms.isEmpty() ? QString() : terms.first().id;
    held->stage = editing ? static_cast<int>(existing->stage) : 1;
    held->studyType = editing ? existing->studyType : QStringLiteral("MORNING");
    auto* dialog = new AcademicFormDialog(QStringLiteral("acad_group_dialog"), titleFor(editing, "edu_acad_new_group"),
                                          confirmFor(editing), true);
    QPointer<ChoiceChipRow> termRow;
    QPointer<ChoiceChipRow> stageRow;
    QPointer<ChoiceChipRow> studyRow;
    // The chip callbacks are made before all the rows exist, so they share this still empty
    // function. It is filled in once every row is known and must be set before the first click.
    auto show = std::make_shared<std::function<void()>>();
    // The term is offered only for a new group. When editing, termRow stays null and the refresh
    // below skips it.
    if (!editing) {
        dialog->addHeading(et("edu_acad_terms"));
        termRow = dialog->addChipRow(QStringLiteral("acad_term_chip"), [held, show](const QString& id) {
            held->termId = id;
            (*show)();
        });
        for (const AcademicTerm& term : terms) termRow->addChip(term.id, term.code);
    }
    // A group always has a stage: choosing the chosen chip keeps it.
    stageRow = addStageChips(dialog, [held, show](int n) {
        // Store first, then refresh: the refresh compares each chip's id with held.
        held->stage = n;
        (*show)();
    });
    dialog->addHeading(et("edu_acad_study_type"));
    studyRow = dialog->addChipRow(QStringLiteral("acad_study_chip"), [held, show](const QString& id) {
        held->studyType = id;
        (*show)();
    });
    studyRow->addChip(QStringLiteral("MORNING"), et("edu_acad_morning"));
    studyRow->addChip(QStringLiteral("EVENING"), et("edu_acad_evening"));
    QPointer<design::NuvraTextField> code =
        dialog->addTextField(QStringLiteral("acad_field_group_code"), et("edu_acad_group_code"),
                             editing ? existing->groupCode : QStringLiteral("A"), true);
    *show = [held, termRow, stageRow, studyRow] {
        // The rows are tested because they belong to the dialog and may be gone before this
        // function is.
        if (termRow) termRow->showSelected([&](const QString& id) { return id == held->termId; });
        if (stageRow) stageRow->showSelected([&](const QString& id) { return id.toInt() == held->stage; });
        if (studyRow) studyRow->showSelected([&](const QString& id) { return id == held->studyType; });
    };
    (*show)();
    // Runs on cancel too, which does no harm to the result because held is dropped unless
    // confirmed.
    auto running = AcademicFormDialog::run(dialog, context, [=] { held->groupCode = trimmedText(code); });
    const bool confirmed = co_await std::move(running);
    *show = nullptr;
    // Only the code can be blank at this point, as stage and study type start with a value and
    // clicks merely replace it.
    if (!confirmed || held->groupCode.isEmpty()) co_return std::nullopt;
    co_return *held;
}

// Differs from the group form in that the stage is optional: a new course starts with none, and
// one that was set can be taken away again.
QCoro::Task<std::optional<CourseFormInput>> DepartmentAcademicDialogs::showCourseDialog(QWidget* context,
                                                                                        std::optional<AcademicCourse> existing) {
    const bool editing = existing.has_value();
    auto held = std::make_shared<CourseFormInput>();
    // An existing course without a stage leaves held->stage empty, so no stage chip is marked.
    if (editing && existing->stage) held->stage = static_cast<int>(*existing->stage);
    auto* dialog = new AcademicFormDialog(QStringLiteral("acad_course_dialog"), titleFor(editing, "edu_acad_new_course"),
                                          confirmFor(editing), false);
    QPointer<design::NuvraTextField> code =
        dialog->addTextField(QStringLiteral("acad_field_code"), et("edu_acad_code"), editing ? existing->code : QString(), true);
    QPointer<design::NuvraTextField> name =
        dialog->addTextField(QStringLiteral("acad_field_name"), et("edu_acad_name"), editing ? existing->name : QString(), false);
    QPointer<ChoiceChipRow> stageRow;
    // Called once below to show the opening state, while stageRow is in scope; the click callback
    // has its own way to the row.
    const auto show = [held, &stageRow] {
        // The first test matters: without a stage there is no number to compare, and no chip may
        // be selected.
        if (stageRow) stageRow->showSelected([&](const QString& id) { return held->stage && id.toInt() == *held->stage; });
    };
    // A course may have no stage: choosing the chosen chip clears it.
    stageRow = addStageChips(dialog, [held, row = &stageRow](int n) {
        // With stage 3 held, clicking 3 leaves no stage and clicking 4 gives 4.
        held->stage = toggled(held->stage, n);
        if (*row) (*row)->showSelected([&](const QString& id) { return held->stage && id.toInt() == *held->stage; });
    });
    show();
    auto running = AcademicFormDialog::run(dialog, context, [=] {
        // Code and name are read only now, so an unfinished entry never reaches held while the
        // dialog is open.
        held->code = trimmedText(code);
        held->name = trimmedText(name);
    });
    const bool confirmed = co_await std::move(running);
    if (!confirmed || held->code.isEmpty() || held->name.isEmpty()) co_return std::nullopt;
    co_return *held;
}

// The course and group are chosen by chips, and the section code is typed. The term has no field
// of its own: it comes with the section choice and is passed through to the result.
QCoro::Task<std::optional<NewSectionInput>> DepartmentAcademicDialogs::showNewSectionDialog(
    QWidget* context, QList<AcademicCourse> courses, QList<AcademicGroup> groups, QList<AcademicTerm> terms,
    std::optional<AcademicGroup> preselectedGroup) {
    // The opening choice is worked out by initialSectionChoice() from the lists and the
    // preselected group; the form then shows and changes this one object.
    auto held = std::make_shared<SectionChoice>(initialSectionChoice(courses, groups, terms, preselectedGroup));
    auto* dialog =
        new AcademicFormDialog(QStringLiteral("acad_section_dialog"), et("edu_acad_new_section"), et("edu_acad_create"), true);
    // Empty until all rows are built, as in the group form, because a course or group click has to
    // refresh both rows.
    auto show = std::make_shared<std::function<void()>>();
    dialog->addHeading(et("edu_acad_courses"));
    QPointer<ChoiceChipRow> courseRow = dialog->addChipRow(QStringLiteral("acad_course_chip"), [held, show](const QString& id) {
        held->courseId = id;
        (*show)();
    });
    for (const AcademicCourse& course : courses) courseRow->addChip(course.id, course.code + QStringLiteral(" · ") + course.name);
    QPointer<ChoiceChipRow> groupRow;
    QPointer<design::NuvraTextField> code;
    // Without groups neither heading nor row is made; the section then keeps the group part of its
    // opening choice.
    if (!groups.isEmpty()) {
        dialog->addHeading(et("edu_acad_link_group"));
        // code is captured by reference because the field is added further down; a copy taken here
        // would stay null and a group click could not fill it in.
        groupRow = dialog->addChipRow(QStringLiteral("acad_group_chip"), [held, show, groups, &code](const QString& id) {
            // Stays empty when no group has the clicked id, which is how the chip for no group,
            // with its empty id, reaches the rule below.
            std::optional<AcademicGroup> chosen;
            for (const AcademicGroup& group : groups) {
                if (group.id == id) chosen = group;
            }
            *held = sectionChoiceWithGroup(*held, chosen);
            // A group's choice replaces what was typed; no group keeps it.
            if (chosen && code) code->lineEdit()->setText(held->code);
            (*show)();
        });
        // The first chip stands for a section without a group; its empty id is what the refresh
        // below tests for.
        groupRow->addChip(QString(), et("edu_acad_no_group"));
        for (const AcademicGroup& group : groups) groupRow->addChip(group.id, groupLabel(group));
    }
    // Added after the group row so that it appears under it, starting with the code of the opening
    // choice.
    code = dialog->addTextField(QStringLiteral("acad_field_section_code"), et("edu_acad_section_code"), held->code, true);
    *show = [held, courseRow, groupRow] {
        if (courseRow) courseRow->showSelected([&](const QString& id) { return id == held->courseId; });
        if (groupRow)
            groupRow->showSelected([&](const QString& id) { return id.isEmpty() ? !held->groupId : held->groupId == id; });
    };
    (*show)();
    // The text at closing is kept apart from held->code, which may still have the value from the
    // opening choice or the last group.
    auto typed = std::make_shared<QString>();
    auto running = AcademicFormDialog::run(dialog, context, [=] { *typed = trimmedText(code); });
    const bool confirmed = co_await std::move(running);
    *show = nullptr;
    if (!confirmed || typed->isEmpty()) co_return std::nullopt;
    // The code comes from typed, so an edit made after picking a group wins over the group's
    // suggestion.
    co_return NewSectionInput{held->courseId, held->termId, *typed, held->groupId};
}

// Student number and name are required; the email may be left blank and is then returned as empty
// text.
QCoro::Task<std::optional<NewStudentInput>> DepartmentAcademicDialogs::showAddStudentDialog(QWidget* context,
                                                                                            QList<AcademicGroup> groups,
                                                                                            std::optional<QString> fixedGroupId) {
    auto held = std::make_shared<NewStudentInput>();
    // A fixed group wins, then the first in the list; with neither, the student is returned
    // without a group.
    held->academicGroupId = fixedGroupId ? fixedGroupId : groups.isEmpty() ? std::nullopt : std::optional(groups.first().id);
    auto* dialog =
        new AcademicFormDialog(QStringLiteral("acad_student_dialog"), et("edu_acad_add_student"), et("edu_acad_create"), true);
    QPointer<design::NuvraTextField> number =
        dialog->addTextField(QStringLiteral("acad_field_student_number"), et("edu_acad_student_number"), {}, true);
    QPointer<design::NuvraTextField> name =
        dialog->addTextField(QStringLiteral("acad_field_student_name"), et("edu_acad_student_name"), {}, false);
    QPointer<design::NuvraTextField> email =
        dialog->addTextField(QStringLiteral("acad_field_student_email"), et("edu_acad_student_email"), {}, true);
    QPointer<ChoiceChipRow> groupRow;
    if (!groups.isEmpty() && !fixedGroupId) {
        dialog->addHeading(et("edu_acad_groups"));
        // The row is captured by reference for the same reason as elsewhere here: it is assigned
        // only after this callback has been handed over. A click replaces the held group, so
        // clicking the marked chip again keeps it.
        groupRow = dialog->addChipRow(QStringLiteral("acad_student_group_chip"), [held, &groupRow](const QString& id) {
            held->academicGroupId = id;
            if (groupRow) groupRow->showSelected([&](const QString& each) { return held->academicGroupId == each; });
        });
        for (const AcademicGroup& group : groups) groupRow->addChip(group.id, groupLabel(group));
        // Marks the group that is already held, so the user sees what confirming without a click
        // would choose.
        groupRow->showSelected([&](const QString& each) { return held->academicGroupId == each; });
    }
    // The copied QPointer fields and the shared input keep this callback independent of the
    // coroutine's own variables.
    auto running = AcademicFormDialog::run(dialog, context, [=] {
        held->studentNumber = trimmedText(number);
        held->fullName = trimmedText(name);
        held->email = trimmedText(email);
    });
    const bool confirmed = co_await std::move(running);
    // The group is not checked: a student without one is a valid answer.
    if (!confirmed || held->studentNumber.isEmpty() || held->fullName.isEmpty()) co_return std::nullopt;
    co_return *held;
}

}  // namespace nuvra::attendance
