/*
 * Drives the instructors page and its dialogs through their widgets, found by object name, and
 * checks what is shown after the backend has been read again. The usual path is openPage, select
 * an instructor, click in the drawer, waitForAction, and then fetch the drawer anew, since the
 * page replaces it on each render. Page tests run against a seeded backend, one scripted page test
 * supplies its own lists, and the dialog tests open the dialogs without a page. The last test
 * draws the replacement question to see that none of its text is cut off.
 */
#include "modules/education/attendance/presentation/department/department_instructors_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_governance_test_support.h"
#include "modules/education/attendance/presentation/department/department_instructor_dialogs.h"
#include "modules/education/attendance/presentation/department/department_instructors_rules.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_test_support.h"
#include "modules/education/attendance/presentation/department/department_widget_test_support.h"
#include "modules/education/attendance/presentation/department/department_workload_bar.h"
#include "modules/education/attendance/presentation/department/instructor_replacement.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/education_seed.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

namespace nuvra::attendance {
namespace {

namespace demo = nuvra::sandbox::education::educationdemo;
namespace deptdemo = nuvra::sandbox::education::departmentdemo;
using nuvra::testing::waitUntil;
using testing::click;
using testing::envelope;
using testing::shownChild;
using testing::shownDialogNamed;
using testing::typeInto;
using testing::waitForAction;
using widgettest::settle;

// Opens pages on the seeded department, signed in as its head. The static helpers find cards and
// sections by object name, so they depend on the names the page gives them.
class DepartmentInstructorsPageTest : public EducationWidgetTest {
protected:
    // Returns only once the page has loaded, so a test can read cards straight away. The fixed
    // size keeps layout and screenshots comparable between runs.
    std::unique_ptr<DepartmentInstructorsPage> openPage(std::optional<QString> term = demo::termId) {
        auto page = std::make_unique<DepartmentInstructorsPage>(
            DepartmentInstructorsArgs{.facilityId = nuvra::sandbox::demo::educationFacilityId, .termId = std::move(term)},
            standIn.sourceFor(testing::kDepartmentHeadId));
        page->resize(1200, 800);
        testing::shownLoaded(page.get());
        return page;
    }
    // Null when the person has no card, so callers test the result before they use it.
    static QWidget* card(QWidget& page, const QString& person) {
        return page.findChild<QWidget*>(QStringLiteral("inst_card_") + person);
    }
    // Takes a null root and passes the null on, so it can be chained with card().
    static DepartmentWorkloadBar* bar(QWidget* root) { return root ? root->findChild<DepartmentWorkloadBar*>() : nullptr; }
    static QStringList drawerSections(DepartmentInstructorsPage& page) {
        QStringList ids;
        if (!page.drawer()) return ids;
        for (QWidget* w : page.drawer()->findChildren<QWidget*>()) {
            // "inst_section_" has 13 characters, so mid(13) leaves the section id. Searching only
            // the drawer matters: each card has a badge named "inst_section_count", which would
            // pass this test and add a false id "count".
            if (w->objectName().startsWith(QStringLiteral("inst_section_"))) ids << w->objectName().mid(13);
        }
        return ids;
    }

    // Google Test makes a new fixture for each test, so changes do not carry over from one test to
    // the next. Within one test all pages share this backend, so a second language round sees what
    // the first one saved.
    testing::DepartmentStandIn standIn;
};

TEST_F(DepartmentInstructorsPageTest, WithoutAFacilityNothingIsAsked) {
    // Being called at all is the failure. The source still returns an empty runtime, so the page
    // can carry on and the test can end normally.
    DepartmentInstructorsPage page({}, []() -> QCoro::Task<std::shared_ptr<DepartmentRuntime>> {
        ADD_FAILURE() << "no runtime is needed";
        co_return std::shared_ptr<DepartmentRuntime>();
    });
    // Gives queued work a chance to run, so a load that was started by mistake would show up
    // before the checks.
    settle();
    EXPECT_NE(page.findChild<QWidget*>(QStringLiteral("inst_no_facility")), nullptr);
    EXPECT_TRUE(page.instructors().isEmpty());
}

TEST_F(DepartmentInstructorsPageTest, CardsShowRankLoadAndSectionsAndTheDrawerOpensFromTheChevron) {
    // Each language gets a page of its own. A failed ASSERT leaves only this lambda, that is, one
    // round and not the whole test.
    inEachLanguage([&](const char* language) {
        std::unique_ptr<DepartmentInstructorsPage> page = openPage();
        ASSERT_FALSE(page->hasError());
        ASSERT_EQ(page->instructors().size(), 2);
        QWidget* teacher = card(*page, demo::teacherId);
        QWidget* lecturer = card(*page, deptdemo::lecturerId);
        ASSERT_NE(teacher, nullptr);
        ASSERT_NE(lecturer, nullptr);
        // The teacher's nine hours are over his limit of eight; the lecturer is at 12 of 14.
        EXPECT_EQ(bar(teacher)->look().tone, WorkloadTone::danger);
        EXPECT_EQ(bar(lecturer)->look().tone, WorkloadTone::warning);
        EXPECT_TRUE(bar(lecturer)->figuresText().startsWith(QStringLiteral("12 / 14")));
        EXPECT_FALSE(bar(lecturer)->accessibleName().isEmpty());
        EXPECT_EQ(teacher->findChild<QLabel*>(QStringLiteral("inst_name"))->text(), QStringLiteral("Dr. Demo Teacher"));
        auto* rank = teacher->findChild<design::NuvraStatusBadge*>(QStringLiteral("inst_rank"));
        ASSERT_NE(rank, nullptr);
        // Compared with the translated text and not a fixed word, so the check holds in each
        // language.
        EXPECT_EQ(rank->label(), edutext::et("edu_rank_asst_prof"));
        QWidget* unassigned = page->findChild<QWidget*>(QStringLiteral("inst_unassigned"));
        ASSERT_NE(unassigned, nullptr);
        EXPECT_NE(unassigned->findChild<QWidget*>(QStringLiteral("inst_unassigned_") + deptdemo::unassignedSectionId), nullptr);
        nuvra::testing::saveScreenshot(page.get(), QStringLiteral("education/department"),
                                       QStringLiteral("instructors_%1").arg(QLatin1String(language)));

        // Clicks the chevron instead of calling selectInstructor, so the button's own handler is
        // covered as well.
        click(lecturer, QStringLiteral("inst_open"));
        settle();
        ASSERT_NE(page->drawer(), nullptr);
        EXPECT_EQ(page->drawer()->width(), design::NuvraDetailsDrawer::kWidth);
        EXPECT_EQ(page->drawer()->titleLabel()->text(), QStringLiteral("Demo Lecturer"));
        EXPECT_EQ(drawerSections(*page).size(), 2);
        // The name comes from the label key "edu_tt_practical" without its "edu_".
        auto* practical = page->drawer()->findChild<design::NuvraStatusBadge*>(QStringLiteral("inst_hours_tt_practical"));
        ASSERT_NE(practical, nullptr);
        // The lecturer has no practical hours. The badge is expected all the same, with its value
        // written to one decimal.
        EXPECT_TRUE(practical->label().endsWith(QStringLiteral("0.0")));
        nuvra::testing::saveScreenshot(page.get(), QStringLiteral("education/department"),
                                       QStringLiteral("instructors_drawer_%1").arg(QLatin1String(language)));
        // Closing goes through the drawer's onClose to selectInstructor with nullopt. The drawer
        // is deleted later by the event loop, so drawer() turns null only after settle().
        page->drawer()->closeButton()->click();
        settle();
        EXPECT_EQ(page->drawer(), nullptr);
    });
}

TEST_F(DepartmentInstructorsPageTest, AssigningAndRemovingASectionIsReReadAndTheCardsStay) {
    std::unique_ptr<DepartmentInstructorsPage> page = openPage();
    // A QPointer turns null when its widget is deleted, so it can tell a kept card from a new one
    // with the same name.
    QPointer<QWidget> teacherCard = card(*page, demo::teacherId);
    page->selectInstructor(deptdemo::lecturerId);
    settle();
    auto* candidates = page->drawer()->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("inst_candidates"));
    ASSERT_NE(candidates, nullptr);
    // Stays at -1 if the section is not offered, and the ASSERT_GE below then stops the test
    // before an invalid index is sent.
    int untaught = -1;
    for (int i = 0; i < int(candidates->shownOptions().size()); ++i)
        if (candidates->shownOptions()[size_t(i)].value == deptdemo::unassignedSectionId) untaught = i;
    ASSERT_GE(untaught, 0);
    // Sends the signal the dropdown gives when an entry is picked, which stores the id in
    // chosenSection_. The assign button reads that value when it is clicked, so the order of these
    // two steps matters.
    emit candidates->indexChosen(untaught);
    click(page->drawer(), QStringLiteral("inst_assign"));
    // No confirmation is answered here: nobody teaches this section, so assigning it asks nothing.
    waitForAction(*page);
    // The reload has replaced the drawer, so it is fetched again through the page; the candidates
    // pointer from above belongs to the old one.
    EXPECT_TRUE(drawerSections(*page).contains(deptdemo::unassignedSectionId));
    // The seed's only untaught section now has a teacher, so showLists no longer adds the warning
    // card.
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("inst_unassigned")), nullptr) << "every section is taught now";
    EXPECT_EQ(teacherCard.data(), card(*page, demo::teacherId)) << "an unchanged card is kept";

    QWidget* held = page->drawer()->findChild<QWidget*>(QStringLiteral("inst_section_") + deptdemo::unassignedSectionId);
    ASSERT_NE(held, nullptr);
    // The click is looked up inside this section's own row, because the remove buttons all share
    // the name "inst_unassign" and a search from the drawer could hit another section.
    click(held, QStringLiteral("inst_unassign"));
    waitForAction(*page);
    EXPECT_FALSE(drawerSections(*page).contains(deptdemo::unassignedSectionId));
}

TEST_F(DepartmentInstructorsPageTest, ASectionHeldByAnotherIsTakenOverOnlyWhenTheHeadAgrees) {
    std::unique_ptr<DepartmentInstructorsPage> page = openPage();
    page->selectInstructor(deptdemo::lecturerId);
    settle();
    const QString held = demo::sectionIds[0];  // the teacher's
    // Used twice, before the refusal and before the consent. It finds the dropdown afresh each
    // time, because the drawer may have been replaced in between. A failed ASSERT in here leaves
    // only the lambda, and the check for the dialog then fails in turn.
    const auto choose = [&] {
        auto* candidates = page->drawer()->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("inst_candidates"));
        ASSERT_NE(candidates, nullptr);
        int index = -1;
        for (int i = 0; i < int(candidates->shownOptions().size()); ++i)
            if (candidates->shownOptions()[size_t(i)].value == held) index = i;
        ASSERT_GE(index, 0);
        emit candidates->indexChosen(index);
        click(page->drawer(), QStringLiteral("inst_assign"));
    };
    choose();
    auto* asking = shownDialogNamed<design::NuvraConfirmationDialog>(QStringLiteral("nuvra_confirmation_dialog"));
    ASSERT_NE(asking, nullptr);
    // A name keeps to one line: its spaces do not break.
    const QString message =
        asking->findChild<QLabel*>(QStringLiteral("nuvra_confirmation_message"))->text().replace(QChar(0x00A0), u' ');
    EXPECT_TRUE(message.contains(QStringLiteral("Demo Teacher"))) << message.toStdString();
    nuvra::testing::saveScreenshot(asking, QStringLiteral("education/department"), QStringLiteral("instructor_replace_question"));
    // A refusal makes assignSection return before runAction, so the page does not become busy and
    // the drawer's sections stay as they were.
    asking->findChild<QAbstractButton*>(QStringLiteral("nuvra_confirmation_cancel"))->click();
    settle();
    EXPECT_FALSE(page->isBusy()) << "nothing was sent";
    EXPECT_FALSE(drawerSections(*page).contains(held));

    // Asking a second time also shows that the refusal left the page usable and the section still
    // on offer.
    choose();
    asking = shownDialogNamed<design::NuvraConfirmationDialog>(QStringLiteral("nuvra_confirmation_dialog"));
    ASSERT_NE(asking, nullptr);
    asking->confirmButton()->click();
    waitForAction(*page);
    EXPECT_TRUE(drawerSections(*page).contains(held)) << "replaced once agreed";
}

TEST_F(DepartmentInstructorsPageTest, TheProfileDialogStartsFromTheInstructorAndItsLimitIsReRead) {
    // The second language starts from the first one's limit.
    // The teacher gives ten and a half hours: 12 is a near limit, 20 a wide one.
    const std::tuple<const char*, const char*, const char*, WorkloadTone> rounds[] = {{"en", "8", " 12 ", WorkloadTone::warning},
                                                                                      {"ar", "12", "20", WorkloadTone::success}};
    // The order of the rounds matters: the English one saves a limit of 12, which the Arabic one
    // expects to find in the field. Each round opens a new page, so the value has to come back
    // from the backend.
    for (const auto& [language, shownLimit, typed, tone] : rounds) {
        SCOPED_TRACE(language);
        useLanguage(QString::fromLatin1(language));
        std::unique_ptr<DepartmentInstructorsPage> page = openPage();
        page->selectInstructor(demo::teacherId);
        settle();
        click(page->drawer(), QStringLiteral("inst_profile"));
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("inst_profile_dialog"));
        ASSERT_NE(dialog, nullptr);
        const auto text = [&](const char* name) {
            return dialog->findChild<design::NuvraTextField*>(QString::fromLatin1(name))->text();
        };
        // The fields must start with the instructor's own data; what is typed below replaces only
        // the limit.
        EXPECT_EQ(text("inst_field_title"), QStringLiteral("Dr."));
        EXPECT_EQ(text("inst_field_degree"), QStringLiteral("PhD"));
        EXPECT_EQ(text("inst_field_max_hours"), QString::fromLatin1(shownLimit));
        EXPECT_EQ(dialog->findChild<design::DropdownView*>(QStringLiteral("inst_field_rank"))->shownText(),
                  edutext::et("edu_rank_asst_prof"));
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_profile_%1").arg(QLatin1String(language)));
        // The first round types " 12 " with blanks around it, so it also covers the trimming of
        // the number.
        typeInto(dialog, "inst_field_max_hours", QString::fromLatin1(typed));
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        waitForAction(*page);
        // Looked up after the action, so the record is the one that was read again, not the one
        // the dialog started from.
        const auto teacher = std::ranges::find_if(page->instructors(),
                                                  [](const FacilityInstructor& i) { return i.personUuid == demo::teacherId; });
        ASSERT_NE(teacher, page->instructors().end());
        // The expected text is made from the hours just read and the trimmed limit, so the check
        // follows the seed's hours instead of repeating them. Comparing the start alone leaves out
        // whatever follows the figures.
        EXPECT_TRUE(bar(card(*page, demo::teacherId))
                        ->figuresText()
                        .startsWith(workloadFigures(teacher->weeklyHours, QString::fromLatin1(typed).trimmed().toLongLong())));
        EXPECT_EQ(bar(card(*page, demo::teacherId))->look().tone, tone);
    }
}

TEST_F(DepartmentInstructorsPageTest, LinkingANewCourseToTwoGroupsShowsBothSectionsInTheDrawer) {
    inEachLanguage([&](const char* language) {
        std::unique_ptr<DepartmentInstructorsPage> page = openPage();
        page->selectInstructor(deptdemo::lecturerId);
        settle();
        // Counted for each round, because the sections linked in the first language are still
        // there in the second.
        const qsizetype before = drawerSections(*page).size();
        click(page->drawer(), QStringLiteral("inst_link"));
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("inst_link_dialog"));
        ASSERT_NE(dialog, nullptr);
        auto* modes = dialog->findChild<ChoiceChipRow*>(QStringLiteral("inst_mode"));
        ASSERT_NE(modes, nullptr);
        modes->chip(QStringLiteral("new"))->click();
        // The language is part of the code, giving "CE9en" and "CE9ar". Both rounds use one
        // backend, so with a shared code the second would meet the course made by the first.
        const QString code = QStringLiteral("CE9%1").arg(QLatin1String(language));
        typeInto(dialog, "inst_field_course_code", code);
        typeInto(dialog, "inst_field_course_name", QStringLiteral("Robotics"));
        auto* groups = dialog->findChild<ChoiceChipRow*>(QStringLiteral("inst_group_chip"));
        ASSERT_NE(groups, nullptr);
        ASSERT_GE(groups->chips().size(), 2);
        // The first group is selected from the start. Clicking the second must add it and not move
        // the selection, which the two checks below confirm.
        groups->chips()[1]->click();
        EXPECT_TRUE(groups->chips()[0]->isSelected());
        EXPECT_TRUE(groups->chips()[1]->isSelected());
        settle();
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_link_%1").arg(QLatin1String(language)));
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        waitForAction(*page);
        // One section for each chosen group: two groups, two more sections.
        EXPECT_EQ(drawerSections(*page).size(), before + 2);
        int shown = 0;
        // Each comparison adds 0 or 1, so the sum is the number of section rows headed with the
        // new course's code and name.
        for (QLabel* label : page->drawer()->findChildren<QLabel*>())
            shown += label->text().startsWith(code + QStringLiteral(" · Robotics"));
        EXPECT_EQ(shown, 2);
    });
}

// Opens the dialogs with no parent and no page, and runs the returned tasks directly. Each block
// starts its own dialog and finishes its task before the next one begins.
TEST(DepartmentInstructorDialogs, TheLinkingDialogStartsOnTheFirstCourseAndGroupAndRefusesSilently) {
    FacilityInstructor instructor;
    instructor.fullName = QStringLiteral("Sara");
    instructor.titlePrefix = QStringLiteral("Dr.");
    AcademicGroup group;
    group.id = QStringLiteral("g1");
    AcademicGroup second = group;
    second.id = QStringLiteral("g2");
    AcademicCourse course{QStringLiteral("c1"), QStringLiteral("CE1"), QStringLiteral("Basics"), std::nullopt};

    {  // Courses and groups, confirmed at once: the first course and the first group.
        // The task shows its dialog as soon as it is called, which is why the dialog can be found
        // before anything waits on the task. runTask then collects the result after the click.
        auto asking = showAssignCourseGroupDialog(nullptr, {course}, {group, second}, instructor);
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("inst_link_dialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral(" · Dr. Sara")));
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        const std::optional<AssignCourseGroupsInput> input = nuvra::testing::runTask(std::move(asking));
        ASSERT_TRUE(input.has_value());
        EXPECT_EQ(input->courseId, QStringLiteral("c1"));
        // The second group is on offer but missing from the result, so only the first one is
        // selected at the start.
        EXPECT_EQ(input->groupIds, QStringList{QStringLiteral("g1")});
    }
    {  // No courses: new-course mode without chips; a blank code, then no group, does nothing.
        auto asking = showAssignCourseGroupDialog(nullptr, {}, {group}, instructor);
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("inst_link_dialog"));
        ASSERT_NE(dialog, nullptr);
        // With no course to choose, the row that switches between existing and new is not made at
        // all.
        EXPECT_EQ(dialog->findChild<ChoiceChipRow*>(QStringLiteral("inst_mode")), nullptr);
        typeInto(dialog, "inst_field_course_code", QStringLiteral("   "));
        typeInto(dialog, "inst_field_course_name", QStringLiteral("Name"));
        // A code of blanks counts as empty, so confirming leaves the dialog open with no result.
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        settle();
        EXPECT_TRUE(dialog->isVisible());
        typeInto(dialog, "inst_field_course_code", QStringLiteral(" CE5 "));
        // The only group starts selected, so this click takes it away. The same click further down
        // selects it again and lets the form through.
        dialog->findChild<ChoiceChipRow*>(QStringLiteral("inst_group_chip"))->chips()[0]->click();
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        settle();
        EXPECT_TRUE(dialog->isVisible()) << "no group chosen";
        dialog->findChild<ChoiceChipRow*>(QStringLiteral("inst_group_chip"))->chips()[0]->click();
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        const std::optional<AssignCourseGroupsInput> input = nuvra::testing::runTask(std::move(asking));
        ASSERT_TRUE(input.has_value());
        // A missing courseId marks a new course; the code then arrives without the blanks typed
        // around it.
        EXPECT_FALSE(input->courseId.has_value());
        EXPECT_EQ(input->newCourseCode, QStringLiteral("CE5"));
        EXPECT_EQ(input->stage, 1);
    }
    {  // No groups: an empty list, section "A" and the morning.
        auto asking = showAssignCourseGroupDialog(nullptr, {course}, {}, instructor);
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("inst_link_dialog"));
        ASSERT_NE(dialog, nullptr);
        typeInto(dialog, "inst_field_section_code", QStringLiteral("  "));
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        const std::optional<AssignCourseGroupsInput> input = nuvra::testing::runTask(std::move(asking));
        ASSERT_TRUE(input.has_value());
        // Here confirming without a group goes through, unlike above: a group is demanded only
        // when there are groups to choose from.
        EXPECT_TRUE(input->groupIds.isEmpty());
        // The two blanks typed as the section code are replaced by the default "A".
        EXPECT_EQ(input->sectionCode, QStringLiteral("A"));
        EXPECT_EQ(input->studyType, QStringLiteral("MORNING"));
    }
    {  // Cancelled: nothing.
        auto asking = showInstructorProfileDialog(nullptr, instructor);
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("inst_profile_dialog"));
        ASSERT_NE(dialog, nullptr);
        click(dialog, QStringLiteral("acad_dialog_cancel"));
        // openProfileDialog ends on this empty result without sending anything.
        EXPECT_FALSE(nuvra::testing::runTask(std::move(asking)).has_value());
    }
    {  // Confirmed untouched: the instructor's own values, trimmed; an odd rank is kept.
        FacilityInstructor odd = instructor;
        // A rank outside the usual list must come back unchanged, so that saving some other field
        // does not alter it.
        odd.academicRank = QStringLiteral("DEAN");
        odd.degree = QStringLiteral(" MSc ");
        auto asking = showInstructorProfileDialog(nullptr, odd);
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("inst_profile_dialog"));
        ASSERT_NE(dialog, nullptr);
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        const std::optional<InstructorProfileInput> input = nuvra::testing::runTask(std::move(asking));
        ASSERT_TRUE(input.has_value());
        EXPECT_EQ(input->academicRank, QStringLiteral("DEAN"));
        EXPECT_EQ(input->degree, QStringLiteral("MSc"));
        EXPECT_EQ(input->titlePrefix, QStringLiteral("Dr."));
        // The record above sets no limit, so 14 is the default.
        EXPECT_EQ(input->maxWeeklyHours, 14);
    }
}

// For lists the seed does not offer: the test writes the backend's replies itself, one for each
// address.
class DepartmentInstructorsPageScripted : public testing::ScriptedDepartmentFixture<EducationWidgetTest> {
protected:
    // Wraps the list under its key in the usual envelope, so answer("terms/", "terms", ...)
    // replies to the terms request with a success whose data holds "terms".
    void answer(const char* rest, const char* key, Json list) {
        backend.on("GET", path(rest)).reply(200, envelope(Json{{key, std::move(list)}}));
    }
};

TEST_F(DepartmentInstructorsPageScripted, WithoutATermLinkingOnlyWarns) {
    // One instructor and otherwise empty lists. With no terms in the structure and no termId in
    // the arguments, linking has no term to work in.
    answer("instructors/", "instructors", Json::array({Json{{"person_uuid", "p1"}, {"full_name", "Sara"}}}));
    answer("sections/", "sections", Json::array());
    answer("courses/", "courses", Json::array());
    answer("groups/", "groups", Json::array());
    answer("terms/", "terms", Json::array());
    DepartmentInstructorsPage page({.facilityId = QStringLiteral("f-1")},
                                   testing::departmentSourceAt(backend.baseUrl(), QStringLiteral("tok")));
    // Receives the page's snack bars, so the test can read the warning from it.
    design::NuvraToastHost toasts(&page);
    page.resize(1000, 700);
    page.show();
    // The replies come over HTTP, so the test waits for the load itself, for up to ten seconds,
    // instead of just settling.
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }, std::chrono::seconds(10)));
    page.selectInstructor(QStringLiteral("p1"));
    settle();
    ASSERT_NE(page.drawer(), nullptr);
    EXPECT_NE(page.drawer()->findChild<QWidget*>(QStringLiteral("inst_no_sections")), nullptr);
    // Without any section none is untaught either, so the warning card must be absent.
    EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("inst_unassigned")), nullptr);
    // Taken after the load, so the comparison at the end covers only what the click on the link
    // button causes.
    const int requests = backend.requestCount();
    click(page.drawer(), QStringLiteral("inst_link"));
    settle();
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::warning);
    // The term is checked before the dialog is opened, so the warning takes the dialog's place.
    EXPECT_EQ(shownDialogNamed<AcademicFormDialog>(QStringLiteral("inst_link_dialog")), nullptr);
    EXPECT_EQ(backend.requestCount(), requests);
}

}  // namespace
}  // namespace nuvra::attendance
namespace nuvra::attendance {
namespace {

class InstructorReplacementQuestion : public EducationWidgetTest {};

// Whether the message, drawn as its label draws it (its text, font, width
// and alignment) on a wider page, puts ink beside the label's width, where
// the label cuts it off.
bool messageOverflows(const QLabel& message) {
    const QRect box = message.contentsRect();
    // Leaves a white strip on each side of the label's area. A label 300 wide gives a page 380
    // wide, with strips at x 0 to 39 and 340 to 379.
    const int margin = 40;
    QImage page(box.width() + 2 * margin, box.height() + 2 * margin, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(message.font());
    painter.setPen(Qt::black);
    painter.setLayoutDirection(message.layoutDirection());
    // Taken from the text itself and not from the widget, since a message can read the other way
    // from the label that holds it.
    const Qt::LayoutDirection textDirection = message.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // visualAlignment turns a leading alignment into a real side: AlignLeft becomes AlignRight for
    // right-to-left text. Without it such a message would be drawn against the wrong edge.
    const int flags = int(QStyle::visualAlignment(textDirection, message.alignment())) | Qt::TextWordWrap;
    painter.drawText(QRect(margin, margin, box.width(), box.height()), flags, message.text());
    painter.end();
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Skips the label's own columns, so only ink to the left or right of it counts, not
            // text running on above or below.
            if (x >= margin && x < margin + box.width()) continue;
            // The page is white (255) and the text black (0). The limit of 160 passes over the
            // faint edge pixels of smoothed glyphs and reports clear strokes.
            if (qGray(page.pixel(x, y)) < 160) return true;
        }
    }
    return false;
}

TEST_F(InstructorReplacementQuestion, EveryWordOfTheQuestionShowsWhole) {
    // One current instructor has a Latin name and the other an Arabic one. With both languages
    // that makes four questions, two of which mix writing directions.
    const char* const names[][2] = {{"Demo Teacher", "Demo Lecturer"}, {"حسين علي كاظم", "Demo Lecturer"}};
    for (const char* language : {"en", "ar"}) {
        for (const auto& [current, coming] : names) {
            SCOPED_TRACE(std::string(language) + " " + current);
            useLanguage(QString::fromLatin1(language));
            QWidget window;
            window.resize(1200, 800);
            // Read after useLanguage, so the window follows the direction of the round's language.
            window.setLayoutDirection(QGuiApplication::layoutDirection());
            window.show();
            AcademicSection section;
            // The id "held" differs from the newcomer's "coming", so the section counts as someone
            // else's and the question is asked.
            section.instructors.append(AssignedInstructorRef{QStringLiteral("held"), QString::fromUtf8(current)});
            auto asking = confirmInstructorReplacement(&window, section, QStringLiteral("coming"), QString::fromUtf8(coming));
            widgettest::settle();
            auto* dialog = window.findChild<design::NuvraConfirmationDialog*>();
            ASSERT_NE(dialog, nullptr);
            const QString message = dialog->findChild<QLabel*>(QStringLiteral("nuvra_confirmation_message"))->text();
            // replace changes the string in place, so it works on a copy. It turns the no-break
            // spaces that hold a name together back into plain ones before the comparison.
            EXPECT_TRUE(QString(message).replace(QChar(0x00A0), u' ').contains(QString::fromUtf8(current)))
                << message.toStdString();
            // isRightToLeft goes by the first letter that has a direction, so a foreign name at
            // the start could turn the whole question round. The check works both ways: Arabic
            // must read from the right, English from the left.
            EXPECT_EQ(message.isRightToLeft(), QString::fromLatin1(language) == u"ar")
                << "the question reads in the interface's direction, its opening name first";
            EXPECT_FALSE(messageOverflows(*dialog->findChild<QLabel*>(QStringLiteral("nuvra_confirmation_message"))))
                << message.toStdString();
            // The length of the name tells the pictures of one language apart without putting
            // Arabic letters into a file name: 12 for the first name, 13 for the second.
            nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                           QStringLiteral("instructor_replace_question_%1_%2")
                                               .arg(QLatin1String(language))
                                               .arg(QString::fromUtf8(current).size()));
            // Closes the question and lets its coroutine finish while the window and the task
            // still exist; both go at the end of this round.
            dialog->reject();
            widgettest::settle();
        }
    }
}

}  // namespace
}  // namespace nuvra::attendance
