/*
 * Builds the two instructor dialogs and returns what was entered as plain input structs. Each
 * dialog keeps its answer in a shared object that the widget callbacks write to: dropdowns and
 * chips update it at once, while text fields are copied in by the function passed to
 * AcademicFormDialog::run. After the awaited run the coroutine reads only that object, so it does
 * not depend on the widgets still existing. An unconfirmed dialog yields nullopt. The small label
 * and number helpers keep the wording and parsing apart from the dialog code.
 */
#include "modules/education/attendance/presentation/department/department_instructor_dialogs.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_academic_rules.h"
#include "modules/education/attendance/presentation/department/department_instructors_rules.h"
#include "modules/education/attendance/presentation/department/dropdown_picks.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/common/numbers.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QPointer>

#include <limits>
#include <memory>

namespace nuvra::attendance {

namespace {

using edutext::et;
using TextDropdown = design::NuvraDropdown<QString>;
using NumberDropdown = design::NuvraDropdown<int>;

// Gives an empty string for a field that was destroyed or never created, so callers can pass a
// QPointer without checking it first.
QString dialogFieldText(design::NuvraTextField* field) { return field ? field->text().trimmed() : QString(); }

}  // namespace

std::optional<int> maxHoursFromText(const QString& text) {
    const std::optional<qint64> value = parseStrictInteger(text.trimmed());
    // The text is parsed as 64 bits and checked before narrowing, so 3000000000, above the int
    // maximum of 2147483647, gives none instead of a wrapped number.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
    return int(*value);
}

QString linkCourseOptionLabel(const AcademicCourse& course) {
    QString label = course.code + QStringLiteral(" · ") + course.name;
    // A course without a stage gets no parentheses at all, just the code and name.
    if (course.stage) label += QStringLiteral(" (") + et("edu_acad_stage") + u' ' + QString::number(*course.stage) + u')';
    return label;
}

// The study type is compared in upper case, so "evening" and "EVENING" read alike. A stage 2
// evening group B with 30 students ends in "B (30)".
QString linkGroupChipLabel(const AcademicGroup& group) {
    return et("edu_acad_stage") + u' ' + QString::number(group.stage) + QStringLiteral(" · ") +
           et(group.studyType.toUpper() == u"EVENING" ? "edu_acad_evening" : "edu_acad_morning") + QStringLiteral(" · ") +
           group.groupCode + QStringLiteral(" (") + QString::number(group.studentCount) + u')';
}

// The instructor is taken by value because the coroutine suspends while the dialog is open, and a
// reference could outlive the caller's object.
QCoro::Task<std::optional<InstructorProfileInput>> showInstructorProfileDialog(QWidget* context, FacilityInstructor instructor) {
    auto held = std::make_shared<InstructorProfileInput>();
    // Seeded here because the rank is otherwise written only when the dropdown changes; without it
    // an untouched dropdown would return an empty rank.
    held->academicRank = instructor.academicRank;
    auto* dialog = new AcademicFormDialog(QStringLiteral("inst_profile_dialog"), et("edu_tt_edit_profile"), et("edu_save"), true);
    std::vector<design::NuvraDropdownOption<QString>> ranks;
    for (const QString& code : rankCodes()) ranks.push_back({code, et(rankLabelKey(code))});
    auto* rank = pickingDropdown<QString>({.label = et("edu_tt_academic_rank"),
                                           .value = instructor.academicRank,
                                           .options = ranks,
                                           .onChanged = [held](const QString& code) { held->academicRank = code; }},
                                          [](const QString& code) { return code; });
    rank->setObjectName(QStringLiteral("inst_field_rank"));
    dialog->addWidget(rank);
    // The fields are held as QPointer, which turns null when the widget is destroyed, so the
    // callback below can still run without touching a dead field.
    QPointer<design::NuvraTextField> title =
        formTextField(QStringLiteral("inst_field_title"), et("edu_tt_title_prefix"), instructor.titlePrefix, false);
    QPointer<design::NuvraTextField> degree =
        formTextField(QStringLiteral("inst_field_degree"), et("edu_tt_degree"), instructor.degree, false);
    QPointer<design::NuvraTextField> hours = formTextField(QStringLiteral("inst_field_max_hours"), et("edu_tt_max_hours"),
                                                           QString::number(instructor.maxWeeklyHours), true, true);
    QPointer<design::NuvraTextField> specialization =
        formTextField(QStringLiteral("inst_field_specialization"), et("edu_tt_specialization"), instructor.specialization, false);
    for (design::NuvraTextField* field : {title.data(), degree.data(), hours.data(), specialization.data()})
        dialog->addWidget(field);
    auto running = AcademicFormDialog::run(dialog, context, [=] {
        held->titlePrefix = dialogFieldText(title);
        held->degree = dialogFieldText(degree);
        // Text that is not an integer in range becomes none here, so the caller can tell it from a
        // typed 0.
        held->maxWeeklyHours = maxHoursFromText(hours ? hours->text() : QString());
        held->specialization = dialogFieldText(specialization);
    });
    const bool confirmed = co_await std::move(running);
    if (!confirmed) co_return std::nullopt;
    co_return *held;
}

QCoro::Task<std::optional<AssignCourseGroupsInput>> showAssignCourseGroupDialog(QWidget* context, QList<AcademicCourse> courses,
                                                                                QList<AcademicGroup> groups,
                                                                                FacilityInstructor instructor) {
    // The mode is kept apart from the course id, so switching to a new course and back does not
    // lose the course already picked.
    struct Held {
        bool newCourse = false;
        AssignCourseGroupsInput input;
    };
    auto held = std::make_shared<Held>();
    // Without courses the dialog can only create one, so it starts in that mode and no mode chips
    // are built below. Otherwise the first course is preselected, as is the first group when there
    // are any.
    held->newCourse = courses.isEmpty();
    if (!courses.isEmpty()) held->input.courseId = courses.first().id;
    if (!groups.isEmpty()) held->input.groupIds = {groups.first().id};

    auto* dialog = new AcademicFormDialog(
        QStringLiteral("inst_link_dialog"),
        et("edu_inst_link_course_group") + QStringLiteral(" · ") + instructor.displayWithTitle(), et("edu_acad_assign"), true);
    dialog->setMinimumWidth(480);
    auto* newBox = new QWidget;
    auto* newColumn = design::flushColumn(newBox);
    QPointer<design::NuvraTextField> code =
        formTextField(QStringLiteral("inst_field_course_code"), et("edu_acad_course_code"), {}, true);
    std::vector<design::NuvraDropdownOption<int>> stages;
    // The dropdown starts at 1, the same as the default of input.stage, so the two agree even if
    // the user never opens it.
    for (int n = 1; n <= 4; ++n) stages.push_back({n, et("edu_acad_stage") + u' ' + QString::number(n)});
    auto* stage = pickingDropdown<int>(
        {.label = et("edu_acad_stage"), .value = 1, .options = stages, .onChanged = [held](int n) { held->input.stage = n; }},
        [](int n) { return QString::number(n); });
    stage->setObjectName(QStringLiteral("inst_field_stage"));
    newColumn->addWidget(formFieldPair(code, stage));
    QPointer<design::NuvraTextField> name =
        formTextField(QStringLiteral("inst_field_course_name"), et("edu_acad_course_name"), {}, false);
    newColumn->addWidget(name);

    QPointer<TextDropdown> courseChooser;
    if (!courses.isEmpty()) {
        std::vector<design::NuvraDropdownOption<QString>> options;
        for (const AcademicCourse& course : courses) options.push_back({course.id, linkCourseOptionLabel(course)});
        courseChooser = pickingDropdown<QString>({.label = et("edu_acad_courses"),
                                                  .value = courses.first().id,
                                                  .options = options,
                                                  .onChanged = [held](const QString& id) { held->input.courseId = id; }},
                                                 [](const QString& id) { return id; });
        courseChooser->setObjectName(QStringLiteral("inst_field_course"));
    }
    // Shows either the new-course fields or the course dropdown. It is called once during
    // construction and again on each mode tap; the size is refitted only when the dialog is
    // already visible. courseChooser is null when there are no courses.
    const auto showMode = [held, newBox = QPointer<QWidget>(newBox), courseChooser,
                           shown = QPointer<AcademicFormDialog>(dialog)] {
        if (newBox) newBox->setVisible(held->newCourse);
        if (courseChooser) courseChooser->setVisible(!held->newCourse);
        if (shown && shown->isVisible()) shown->fitToFields();
    };
    if (!courses.isEmpty()) {
        // The callback needs the row before addChipRow has returned it, so both share a pointer
        // that is filled by this assignment. A plain copy captured here would stay null. The inner
        // QPointer does not own the row, so the callback does not keep it alive.
        auto modeRow = std::make_shared<QPointer<ChoiceChipRow>>();
        *modeRow = dialog->addChipRow(QStringLiteral("inst_mode"), [held, modeRow, showMode](const QString& id) {
            held->newCourse = id == u"new";
            if (*modeRow) (*modeRow)->showSelected([&](const QString& each) { return (each == u"new") == held->newCourse; });
            showMode();
        });
        (*modeRow)->addChip(QStringLiteral("existing"), et("edu_inst_existing_course"));
        (*modeRow)->addChip(QStringLiteral("new"), et("edu_inst_new_course"));
        (*modeRow)->showSelected([&](const QString& each) { return (each == u"new") == held->newCourse; });
        dialog->addWidget(courseChooser);
    }
    dialog->addWidget(newBox);
    // Runs after both widgets were added to the dialog, because Qt opens a widget without a parent
    // as a window of its own when it is made visible.
    showMode();
    dialog->addHeading(et("edu_inst_select_groups"));
    QPointer<design::NuvraTextField> sectionCode;
    if (!groups.isEmpty()) {
        auto groupRow = std::make_shared<QPointer<ChoiceChipRow>>();
        const auto showGroups = [held, groupRow] {
            if (*groupRow) (*groupRow)->showSelected([&](const QString& id) { return held->input.groupIds.contains(id); });
        };
        *groupRow = dialog->addChipRow(QStringLiteral("inst_group_chip"), [held, showGroups](const QString& id) {
            // removeOne reports whether the id was there, which makes the tap a toggle and keeps
            // the order of choosing. From [g1], tapping g2 gives [g1, g2], tapping g1 gives [g2],
            // and tapping g1 again gives [g2, g1].
            if (!held->input.groupIds.removeOne(id)) held->input.groupIds.append(id);
            showGroups();
        });
        for (const AcademicGroup& group : groups) (*groupRow)->addChip(group.id, linkGroupChipLabel(group));
        showGroups();
    } else {
        // With no groups to take them from, the section code and study type are asked for
        // directly. Their starting values A and MORNING match the defaults in
        // AssignCourseGroupsInput.
        sectionCode =
            formTextField(QStringLiteral("inst_field_section_code"), et("edu_acad_section_code"), QStringLiteral("A"), true);
        std::vector<design::NuvraDropdownOption<QString>> studies{{QStringLiteral("MORNING"), et("edu_acad_morning")},
                                                                  {QStringLiteral("EVENING"), et("edu_acad_evening")}};
        auto* study = pickingDropdown<QString>({.label = et("edu_acad_study_type"),
                                                .value = QStringLiteral("MORNING"),
                                                .options = studies,
                                                .onChanged = [held](const QString& value) { held->input.studyType = value; }},
                                               [](const QString& value) { return value; });
        study->setObjectName(QStringLiteral("inst_field_study"));
        dialog->addWidget(formFieldPair(sectionCode, study));
    }
    const bool hasGroups = !groups.isEmpty();
    // A new course needs both a code and a name that are not blank, and when groups exist at least
    // one must stay chosen. Without groups the second rule does not apply, and the section code
    // may be blank because it falls back to A.
    dialog->setConfirmGuard([held, code, name, hasGroups] {
        if (held->newCourse && (dialogFieldText(code).isEmpty() || dialogFieldText(name).isEmpty())) return false;
        return !(hasGroups && held->input.groupIds.isEmpty());
    });
    auto running = AcademicFormDialog::run(dialog, context, [=] {
        held->input.newCourseCode = dialogFieldText(code);
        held->input.newCourseName = dialogFieldText(name);
        // sectionCode is null when groups exist, so the result then carries A as well.
        const QString typed = dialogFieldText(sectionCode);
        held->input.sectionCode = typed.isEmpty() ? QStringLiteral("A") : typed;
    });
    const bool confirmed = co_await std::move(running);
    if (!confirmed) co_return std::nullopt;
    AssignCourseGroupsInput result = held->input;
    // An absent course id is what tells the linking to create a course. Until now it may still
    // hold the preselected one, so it is cleared on the result.
    if (held->newCourse) result.courseId.reset();
    co_return result;
}

}  // namespace nuvra::attendance
