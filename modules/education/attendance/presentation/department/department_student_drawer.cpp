/*
 * Builds the drawer for one student and the card of claim codes after an import, from inputs alone
 * and without keeping any state. A change in the inputs therefore shows only when the caller
 * builds the widget again. User actions go back through the callbacks in the inputs, and while the
 * caller is busy, reissue and delete get an empty callback. Object names are set on the parts so
 * that they can be found from outside.
 */
#include "modules/education/attendance/presentation/department/department_student_drawer.h"

#include "modules/education/attendance/presentation/department/department_academic_rules.h"
#include "modules/education/attendance/presentation/department/department_students_rules.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/common/numbers.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

// One course as a raised card, with two lines of text and the absence badge at the side. The
// second line puts attended over total, then excused and absent: 8 attended of 10 with one each of
// the others reads 8/10, 1 and 1 after their labels.
QWidget* courseCard(const StudentCourseAttendance& course, const design::ControlTheme& theme) {
    auto* box = new QWidget;
    auto* row = design::flushRow(box);
    auto* texts = new QVBoxLayout;
    texts->addWidget(plainLabel(course.courseCode + QStringLiteral(" · ") + course.courseName, {}, true));
    texts->addWidget(plainLabel(et("edu_col_attended") + QStringLiteral(": ") + QString::number(course.attendedSessions) + u'/' +
                                    QString::number(course.totalSessions) + QStringLiteral(" · ") + et("edu_col_excused") +
                                    QStringLiteral(": ") + QString::number(course.excusedSessions) + QStringLiteral(" · ") +
                                    et("edu_col_absent") + QStringLiteral(": ") + QString::number(course.absentSessions),
                                theme.muted));
    // The stretch gives the spare width to the texts, which keeps the badge at the card's trailing
    // edge.
    row->addLayout(texts, 1);
    // Level and percentage are taken as they stand in the record. The badge's status is not worked
    // out from the number shown in it, so the two agree only if the record does.
    auto* badge =
        new design::NuvraStatusBadge(courseAlertCode(course.alertLevel), shortestNumberTextWithPoint(course.absencePct) + u'%');
    badge->setObjectName(QStringLiteral("student_course_badge"));
    row->addWidget(badge);
    design::NuvraCard* card = raisedCard(box);
    card->setObjectName(QStringLiteral("student_course_") + course.courseCode);
    return card;
}

}  // namespace

// Fills the content from top to bottom: courses, transfer, claim code for an unlinked student,
// delete. The content has no parent until it is handed to the drawer at the end.
design::NuvraDetailsDrawer* buildStudentDrawer(const StudentDrawerInputs& in) {
    const FacilityStudent& s = in.student;
    auto* content = new QWidget;
    const design::ControlTheme theme = design::controlThemeFor(content);
    auto* column = new QVBoxLayout(content);
    column->addWidget(plainLabel(et("edu_student_courses_breakdown"), {}, true));
    // Loading is tested first, so courses from an earlier read are not shown while new ones are on
    // their way, and the empty text appears only once a load is over.
    if (in.coursesLoading) {
        auto* spinner = new design::NuvraSpinner(24);
        spinner->setObjectName(QStringLiteral("student_courses_loading"));
        column->addWidget(spinner, 0, Qt::AlignHCenter);
    } else if (in.courses.isEmpty()) {
        QLabel* empty = plainLabel(et("edu_empty"), theme.muted);
        empty->setObjectName(QStringLiteral("student_courses_empty"));
        column->addWidget(empty);
    } else {
        for (const StudentCourseAttendance& course : in.courses) column->addWidget(courseCard(course, theme));
    }
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    column->addWidget(plainLabel(et("edu_transfer_student"), {}, true));
    // Needed for more than looks: the fallback below calls groups.first() even when the student
    // has a group, because the argument of value_or is evaluated either way, and first() must not
    // be called on an empty list. The heading above stays in both cases.
    if (!in.groups.isEmpty()) {
        std::vector<design::NuvraDropdownOption<QString>> options;
        for (const AcademicGroup& group : in.groups) options.push_back({group.id, groupLabel(group)});
        // Not held back while busy, as the other choosers.
        auto* chooser = new design::NuvraDropdown<QString>({.value = s.academicGroupId.value_or(in.groups.first().id),
                                                            .options = std::move(options),
                                                            .onChanged = in.onTransfer},
                                                           [](const QString& id) { return id; });
        chooser->setObjectName(QStringLiteral("student_transfer"));
        column->addWidget(chooser);
    }
    // The displayed code sits inside this branch too, so a linked student's drawer shows no claim
    // code even if the inputs carry one.
    if (!s.isLinked) {
        auto* reissue = new design::NuvraButton({.label = et("edu_reissue_claim_code"),
                                                 .onPressed = in.busy ? std::function<void()>() : in.onReissue,
                                                 .variant = design::NuvraButtonVariant::secondary,
                                                 .icon = QStringLiteral("key")});
        reissue->setObjectName(QStringLiteral("student_reissue"));
        column->addWidget(reissue, 0, Qt::AlignLeading);
        // An unset code and an empty one are treated alike: no label is added.
        if (in.shownClaimCode && !in.shownClaimCode->isEmpty()) {
            QLabel* code = plainLabel(*in.shownClaimCode, {}, true);
            code->setObjectName(QStringLiteral("student_claim_code"));
            // Labels are not selectable by default; this lets the user mark the code and copy it.
            code->setTextInteractionFlags(Qt::TextSelectableByMouse);
            QFont font = design::themeFont(theme, theme.type.titleMedium, QFont::Bold);
            code->setFont(font);
            column->addWidget(code);
        }
    }
    auto* remove = new design::NuvraButton({.label = et("edu_delete"),
                                            .onPressed = in.busy ? std::function<void()>() : in.onDelete,
                                            .variant = design::NuvraButtonVariant::destructive,
                                            .icon = QStringLiteral("delete")});
    remove->setObjectName(QStringLiteral("student_delete"));
    column->addWidget(remove, 0, Qt::AlignLeading);
    // Takes up the spare height, so the parts stay together at the top when the drawer is taller
    // than they are.
    column->addStretch();
    // The subtitle is made from the student's own totals, not from the course list, so it is
    // complete while the courses are still loading. Number S1 with 12 of 20 sessions gives S1,
    // then the attended label and 12/20.
    auto* drawer = new design::NuvraDetailsDrawer(
        content, {.title = s.fullName,
                  .subtitle = s.studentNumber + QStringLiteral(" · ") + et("edu_col_attended") + QStringLiteral(": ") +
                              QString::number(s.attendedSessions) + u'/' + QString::number(s.totalSessions),
                  .onClose = in.onClose});
    drawer->setObjectName(QStringLiteral("student_drawer"));
    return drawer;
}

// Lists one line for each student in the import result, in the result's order. An empty result
// still gives the header and the copy button. The button only calls onCopy; putting the text
// together for the clipboard is left to the caller.
QWidget* buildClaimCodesCard(const StudentImportResult& result, std::function<void()> onCopy) {
    auto* box = new QWidget;
    auto* column = design::flushColumn(box);
    auto* header = new QHBoxLayout;
    header->addWidget(plainLabel(et("edu_acad_claim_codes"), {}, true), 1);
    // Never held back: the codes can be copied while anything runs.
    auto* copy = new design::NuvraButton({.label = et("edu_acad_copy_codes"),
                                          .onPressed = std::move(onCopy),
                                          .variant = design::NuvraButtonVariant::secondary,
                                          .icon = QStringLiteral("content_copy")});
    copy->setObjectName(QStringLiteral("students_copy_codes"));
    header->addWidget(copy);
    column->addLayout(header);
    // Both texts are looked up once, ahead of the loop, and passed to claimCodeLine for every
    // student; that function settles what each line says.
    const QString linked = et("edu_acad_linked");
    const QString kept = et("edu_acad_code_kept");
    for (const ImportedStudentToken& token : result.students) {
        QLabel* line = plainLabel(claimCodeLine(token, linked, kept));
        line->setObjectName(QStringLiteral("students_code_line"));
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(line);
    }
    // The card's name is plural like those of its lines, but it differs from theirs, so a search
    // by name finds either the card or the lines.
    return namedCard(box, QStringLiteral("students_claim_codes"));
}

}  // namespace nuvra::attendance
