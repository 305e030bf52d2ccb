#include "modules/education/attendance/presentation/teacher/teacher_shell.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_sidebar.h"
#include "modules/education/attendance/presentation/teacher/lecture_target_selector.h"
#include "modules/education/attendance/presentation/teacher/session_start_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_alerts_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_live_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_pages_test_support.h"
#include "modules/education/attendance/presentation/teacher/teacher_schedule_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_section_test_support.h"
#include "modules/education/attendance/presentation/teacher/teacher_sessions_page.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/navigation/nuvra_breadcrumb.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/education/education_seed.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace nuvra::attendance {
namespace {

namespace demo = nuvra::sandbox::education::educationdemo;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using testing::teacherSection;

using edutext::et;

using widgettest::settle;

// Finds the first descendant with this name that is not hidden below the root. A name alone is not
// enough, as it may belong to a hidden widget too. Visibility is judged relative to the root, so
// the root itself need not be on screen. Gives null when nothing matches, which the tests also use
// to prove that a widget is absent.
template <typename T>
T* shownChild(const QWidget& root, const QString& name) {
    for (T* widget : root.findChildren<T*>(name)) {
        if (widget->isVisibleTo(&root)) return widget;
    }
    return nullptr;
}

class TeacherShellTest : public EducationWidgetTest {
protected:
    // Runs before any shell exists, so the language, runtime and window size are settled by the
    // time a page is built.
    void SetUp() override {
        useLanguage(QStringLiteral("en"));
        // A page replaced on the way may still finish a request after the test: its runtime's
        // store lives as long as the process, as the real one does.
        static MemorySecureStore keychain;
        // The token is minted for the same teacher the runtime is told it serves, so the requests
        // and the demo records agree on who is asking.
        runtime = testing::teacherRuntimeAt(keychain, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(standIn.port)),
                                            standIn.server.mintAccessToken(demo::teacherId), demo::teacherId);
        // The closure holds its own shared pointer, so the runtime lives as long as any copy of
        // the source. The coroutine reads that pointer from the closure, not from its own frame,
        // so the closure must outlive the call.
        source = [runtime = runtime]() -> QCoro::Task<std::shared_ptr<TeacherRuntime>> { co_return runtime; };
        // Well above the 900 pixels at which the shell turns wide, so a test gets the wide layout
        // unless it resizes first.
        window.resize(1280, 900);
        window.show();
    }
    // Takes things down in dependency order: widgets first, then the events they left behind, then
    // routing, and the base class last.
    void TearDown() override {
        // Pages replaced on the way are deleted later: gone before the stand-in and its keychain.
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
        // The pointer clears itself when a pushed page is destroyed, so this deletes a page that a
        // test left open and does nothing when there is none.
        delete pushed.data();
        settle();
        PlatformRoutingService::resetForTesting();
        EducationWidgetTest::TearDown();
    }
    // Gives a shown shell that fills the window and belongs to it; callers must not delete it. The
    // size is copied once, so a test that wants another layout from the start resizes the window
    // before calling this.
    TeacherShell* makeShell() {
        auto* shell = new TeacherShell({}, source, &window);
        shell->resize(window.size());
        shell->show();
        return shell;
    }
    // Gives the current page as the wanted type, or null when another page is showing, so it also
    // serves to check which page is up. The pointer goes stale once the shell replaces the page.
    template <typename Page>
    Page* pageOf(TeacherShell* shell) {
        return qobject_cast<Page*>(shell->contentPage());
    }
    // Polls for up to ten seconds until the courses page has stopped loading. The page is looked
    // up anew at each poll, because the shell may swap it meanwhile. It tells that loading is
    // over, not that it succeeded, so callers still check the sections.
    bool coursesLoaded(TeacherShell* shell) {
        return waitUntil(
            [&] {
                auto* page = pageOf<TeacherSessionsPage>(shell);
                return page && !page->isLoading();
            },
            std::chrono::seconds(10));
    }
    // Pushed pages show on their own; the push ends when they go away.
    void pushPagesOnTheirOwn() {
        // Each push overwrites the last, so the member holds the newest page. It turns null by
        // itself when that page is destroyed.
        testing::pushPagesOnTheirOwn(QSize(900, 900), [this](QWidget* page) { pushed = page; });
    }
    // Saves one picture per language, such as teacher_alerts_ar and teacher_alerts_en. The order
    // matters: the loop ends on English, the language SetUp chose, so later text checks still
    // hold. A failed assertion here leaves this helper early but does not stop the calling test.
    void screenshot(TeacherShell* shell, const QString& name) {
        nuvra::testing::ScreenshotLook look;
        for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
            useScreenshotLanguage(window, look, language);
            // A fresh page in the language, loaded before the picture.
            shell->refresh();
            // The refresh returns before its data arrives, so a picture taken at once could show a
            // spinner. The scroll area and its content are tested for null first, as the page may
            // not have built them yet.
            ASSERT_TRUE(waitUntil(
                [&] {
                    QWidget* page = shell->contentPage();
                    auto* scroll = page ? page->findChild<ContentScrollArea*>() : nullptr;
                    return scroll && scroll->content() && !scroll->content()->findChild<design::NuvraSpinner*>();
                },
                std::chrono::seconds(10)));
            settle();
            QWidget* content = shell->contentPage()->findChild<ContentScrollArea*>()->content();
            // Grows the window so that the whole scrolled content fits in one picture. A content
            // height of 1000 gives 1120, while 700 would give 820 and is raised to 900.
            window.resize(1280, std::max(900, content->sizeHint().height() + 120));
            shell->resize(window.size());
            settle();
            EXPECT_FALSE(nuvra::testing::saveScreenshot(shell, "education", name + u'_' + language).isNull());
        }
        // Goes back to the size from SetUp, so the rest of the test does not run in a window
        // stretched for the last picture.
        window.resize(1280, 900);
        shell->resize(window.size());
    }

    testing::TeacherStandIn standIn;
    std::shared_ptr<TeacherRuntime> runtime;
    TeacherRuntimeSource source;
    QWidget window;
    design::NuvraToastHost toasts{&window};
    QPointer<QWidget> pushed;
};

// Checks both sides of the width limit: 900 is still wide, 899 is already narrow.
TEST_F(TeacherShellTest, WideFromNineHundredPixelsAndNarrowBelow) {
    window.resize(900, 700);
    TeacherShell* shell = makeShell();
    settle();
    EXPECT_TRUE(shell->currentLayout().wide);
    EXPECT_TRUE(shell->sidebar()->isVisibleTo(shell));
    EXPECT_EQ(shell->sidebar()->width(), kTeacherSidebarExpandedWidth);
    EXPECT_FALSE(shell->bottomBar()->isVisibleTo(shell));
    // The wide bar shows the section root and the page; the narrow one further down keeps just the
    // page, so its first item is a different one.
    ASSERT_EQ(shell->topBar()->breadcrumb()->items().size(), 2u);
    EXPECT_EQ(shell->topBar()->breadcrumb()->items()[0].label, et("edu_tab_teach"));
    // The same toggle acts by layout: here it collapses the sidebar in place, while below the
    // limit it opens the drawer.
    shell->toggleSidebar();
    EXPECT_EQ(shell->sidebar()->width(), kSidebarCollapsedWidth);

    window.resize(899, 700);
    // The window has no layout to pass its size on, so the shell must be resized by hand after
    // each change of the window.
    shell->resize(window.size());
    settle();
    EXPECT_FALSE(shell->currentLayout().wide);
    EXPECT_FALSE(shell->sidebar()->isVisibleTo(shell));
    EXPECT_TRUE(shell->bottomBar()->isVisibleTo(shell));
    ASSERT_EQ(shell->topBar()->breadcrumb()->items().size(), 1u);
    EXPECT_EQ(shell->topBar()->breadcrumb()->items()[0].label, et("edu_teach_nav_courses"));
    // The toggle opens the drawer; a page chosen there closes it.
    shell->toggleSidebar();
    EXPECT_TRUE(shell->isDrawerOpen());
    // Sends the signal that a choice in the drawer would send, so the shell's reaction is tested
    // without finding the tab's position.
    emit shell->drawerSidebar()->tabChosen(kTeacherSchedulePage);
    EXPECT_FALSE(shell->isDrawerOpen());
    EXPECT_NE(pageOf<TeacherSchedulePage>(shell), nullptr);
}

TEST_F(TeacherShellTest, FilterOptionsComeFromTheLoadedSections) {
    TeacherShell* shell = makeShell();
    ASSERT_TRUE(coursesLoaded(shell));
    settle();
    // The demo teacher's sections share one term and one department.
    ASSERT_EQ(shell->filterOptions().terms.size(), 1);
    EXPECT_TRUE(
        shell->filterOptions().terms[0].label.endsWith(QStringLiteral(" (") + shell->filterOptions().terms[0].code + ")"));
    // The term is offered by its name and code, never by its record id.
    EXPECT_EQ(shell->filterOptions().terms[0].code, demo::termCode);
    EXPECT_FALSE(shell->filterOptions().terms[0].label.contains(demo::termId));
    {
        auto* page = pageOf<TeacherSessionsPage>(shell);
        ASSERT_NE(page, nullptr);
        const QList<QLabel*> headers = page->findChildren<QLabel*>(QStringLiteral("section_header"));
        // Without this check the loop below would pass with no headers at all.
        ASSERT_FALSE(headers.isEmpty());
        for (QLabel* header : headers) {
            EXPECT_TRUE(header->text().endsWith(QStringLiteral(" · ") + demo::termCode)) << header->text().toStdString();
            EXPECT_FALSE(header->text().contains(demo::termId));
        }
    }
    // The department filter needs at least two departments, as a single one leaves nothing to
    // choose. The term filter appears from one term on, so with the demo data the bar shows the
    // term filter alone.
    EXPECT_LE(shell->filterOptions().departments.size(), 1);
    EXPECT_EQ(shownChild<QWidget>(*shell->topBar(), "department_filter"), nullptr);
    EXPECT_NE(shownChild<QWidget>(*shell->topBar(), "term_filter"), nullptr);

    // Two departments bring the department dropdown; the same counts later change nothing.
    shell->onSectionsLoaded({teacherSection("a", "T1", "", "Physics"), teacherSection("b", "T2", "Spring", "Computing")});
    settle();
    // The sections came in as Physics, then Computing, so this also proves that the options are
    // sorted.
    EXPECT_EQ(shell->filterOptions().departments, (QStringList{"Computing", "Physics"}));
    auto* departments = shownChild<design::DropdownView>(*shell->topBar(), "department_filter");
    ASSERT_NE(departments, nullptr);
    // The entry for all departments takes index 0, which shifts the real ones by one: Computing is
    // 1 and Physics is 2.
    EXPECT_EQ(departments->viewParams().optionLabels, (QStringList{et("edu_dept_all"), "Computing", "Physics"}));
    shell->onSectionsLoaded({teacherSection("a", "T8", "", "Other"), teacherSection("b", "T9", "", "Else")});
    // The second report again has two terms and two departments, so the counts match and the
    // earlier names stay, although each name in the report is different.
    EXPECT_EQ(shell->filterOptions().departments, (QStringList{"Computing", "Physics"}));

    // A choice makes a new page with the filter; the first breadcrumb goes back to courses.
    QPointer<QWidget> first = shell->contentPage();
    emit departments->indexChosen(2);
    settle();
    EXPECT_EQ(shell->department(), QStringLiteral("Physics"));
    // The guarded pointer is null once the old page is destroyed, which shows that a filter choice
    // replaces the page and does not leave the old one behind.
    EXPECT_TRUE(first.isNull());
    // The key joins page index, term and department. Here that is page 0, no term chosen, which
    // reads as all, and Physics.
    EXPECT_EQ(shell->pageKey(), QStringLiteral("0-all-Physics"));
    shell->setActivePage(kTeacherAlertsPage);
    EXPECT_NE(pageOf<TeacherAlertsPage>(shell), nullptr);
    shell->topBar()->breadcrumb()->items()[0].onTap();
    EXPECT_NE(pageOf<TeacherSessionsPage>(shell), nullptr);
    // A refresh loads the shown page again in place.
    QPointer<QWidget> beforeRefresh = shell->contentPage();
    shell->refresh();
    settle();
    // Comparing pointers tells a reload in place from a rebuild: unlike a filter choice, a refresh
    // keeps the very same page object.
    EXPECT_EQ(shell->contentPage(), beforeRefresh.data());
    EXPECT_EQ(shell->pageKey(), QStringLiteral("0-all-Physics"));

    // Narrow: the summary bar and the drawer's filters, which close the drawer on a choice.
    window.resize(700, 900);
    shell->resize(window.size());
    settle();
    ASSERT_TRUE(shell->filterSummary()->isVisibleTo(shell));
    auto* summary = shell->filterSummary()->findChild<QLabel*>(QStringLiteral("filter_summary_text"));
    ASSERT_NE(summary, nullptr);
    // No term is chosen yet, so the department stands alone without a separator.
    EXPECT_EQ(summary->text(), QStringLiteral("Physics"));
    QTest::mouseClick(shell->filterSummary(), Qt::LeftButton);
    ASSERT_TRUE(shell->isDrawerOpen());
    // The top bar uses the same object name for its own term filter, so the search starts at the
    // drawer.
    auto* drawerTerm = shownChild<design::DropdownView>(*shell->drawerSidebar(), "term_filter");
    ASSERT_NE(drawerTerm, nullptr);
    // Index 1 is the first term after the entry for all terms, here T1.
    emit drawerTerm->indexChosen(1);
    settle();
    EXPECT_FALSE(shell->isDrawerOpen());
    EXPECT_EQ(shell->term(), QStringLiteral("T1"));
    // The bar was rebuilt with the choice.
    summary = shell->filterSummary()->findChild<QLabel*>(QStringLiteral("filter_summary_text"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text(), QStringLiteral("Physics · T1"));
}

// Follows a session through its whole life: start panel, chosen methods and duration, live page,
// closing, and the start panel again.
TEST_F(TeacherShellTest, CoursesPageStartsASessionAndReloadsWhenTheLivePageCloses) {
    pushPagesOnTheirOwn();
    TeacherShell* shell = makeShell();
    ASSERT_TRUE(coursesLoaded(shell));
    auto* page = pageOf<TeacherSessionsPage>(shell);
    // Each of the three demo sections has its part: the first has a running session, the second is
    // started here, and the third serves the schedule test.
    ASSERT_EQ(page->sections().size(), 3);
    const QString open = demo::sectionIds[0];
    const QString target = demo::sectionIds[1];
    // The section with a running session offers the way back into it; the others the start panel.
    auto* openCard = shownChild<QWidget>(*page, "section_" + open);
    ASSERT_NE(openCard, nullptr);
    EXPECT_NE(openCard->findChild<QWidget*>(QStringLiteral("open_session_actions")), nullptr);
    auto* card = shownChild<QWidget>(*page, "section_" + target);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->findChild<QWidget*>(QStringLiteral("start_panel")), nullptr);
    // These are the choices a card starts with: QR alone, fifteen minutes and no makeup. The
    // clicks below are measured against them.
    EXPECT_EQ(page->methodsOf(target), (QSet<QString>{"qr"}));
    EXPECT_EQ(page->durationOf(target), 15);
    EXPECT_FALSE(page->lectureTargetOf(target).isMakeup);

    // Code joins QR; ten minutes; then start.
    card->findChild<design::NuvraChip*>(QStringLiteral("method_code"))->click();
    settle();
    // The card is looked up again after each choice, so the test does not depend on the old card
    // widget surviving the update.
    card = shownChild<QWidget>(*page, "section_" + target);
    card->findChild<design::NuvraChip*>(QStringLiteral("duration_10"))->click();
    settle();
    EXPECT_EQ(page->methodsOf(target), (QSet<QString>{"qr", "code"}));
    EXPECT_EQ(page->durationOf(target), 10);
    card = shownChild<QWidget>(*page, "section_" + target);
    card->findChild<QAbstractButton*>(QStringLiteral("start_session"))->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<TeacherLivePage*>(pushed.data()) != nullptr; }, std::chrono::seconds(10)));
    // The page stays busy for as long as the live page is open, not just while the start request
    // runs.
    EXPECT_TRUE(page->isBusy());
    // Reads the stored row to prove that the choices reached the server. The methods are kept as
    // one comma-separated text with code before qr, although QR was chosen first.
    QSqlQuery opened =
        standIn.server.database().run("SELECT id, methods FROM edu_sessions WHERE section_id = ? AND status = 'OPEN'", {target});
    ASSERT_TRUE(opened.next());
    const QString sessionId = opened.value(0).toString();
    EXPECT_EQ(opened.value(1).toString(), QStringLiteral("code,qr"));
    // The session ends from the live page; once it closes the card is a start panel again.
    runTask(runtime->service.close(sessionId), std::chrono::seconds(10));
    pushed->deleteLater();
    // Both flags are needed: the end of the push frees the page, and the reload that follows has
    // to finish before the card can be trusted to show the new state.
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy() && !page->isLoading(); }, std::chrono::seconds(10)));
    card = shownChild<QWidget>(*page, "section_" + target);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->findChild<QWidget*>(QStringLiteral("start_panel")), nullptr);
    // The choices outlived the reload.
    EXPECT_EQ(page->methodsOf(target), (QSet<QString>{"qr", "code"}));
}

// F5 loads the shown page again where it stands: the courses page keeps its
// card choices, the alerts page its level filter, typed search, cards and focus.
TEST_F(TeacherShellTest, RefreshReloadsThePageInPlaceWithItsChoicesFiltersAndTypedSearch) {
    TeacherShell* shell = makeShell();
    ASSERT_TRUE(coursesLoaded(shell));
    QPointer<TeacherSessionsPage> courses = pageOf<TeacherSessionsPage>(shell);
    const QString target = demo::sectionIds[1];
    auto* card = shownChild<QWidget>(*courses, "section_" + target);
    ASSERT_NE(card, nullptr);
    card->findChild<design::NuvraChip*>(QStringLiteral("method_code"))->click();
    settle();
    // Code is not among the starting choices, so finding it after the reload proves that the
    // choice was kept and not merely set to its default again.
    ASSERT_EQ(courses->methodsOf(target), (QSet<QString>{"qr", "code"}));
    // The spy is attached before the key press, so the signal that ends this reload cannot be
    // missed.
    QSignalSpy coursesSettled(courses.data(), &TeacherSessionsPage::settled);
    QTest::keyClick(shell, Qt::Key_F5);
    EXPECT_TRUE(courses->isLoading()) << "the page loads again";
    EXPECT_EQ(courses->findChild<design::NuvraSpinner*>(), nullptr) << "with its cards still up";
    // The guarded pointer is tested first: had the refresh replaced the page, the wait would time
    // out and fail instead of reading a dead page.
    ASSERT_TRUE(waitUntil([&] { return courses && coursesSettled.count() == 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(shell->contentPage(), courses.data());
    EXPECT_EQ(courses->methodsOf(target), (QSet<QString>{"qr", "code"}));
    card = shownChild<QWidget>(*courses, "section_" + target);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->findChild<design::NuvraChip*>(QStringLiteral("method_code"))->isSelected());

    shell->setActivePage(kTeacherAlertsPage);
    QPointer<TeacherAlertsPage> alerts = pageOf<TeacherAlertsPage>(shell);
    ASSERT_TRUE(waitUntil([&] { return !alerts->isLoading(); }, std::chrono::seconds(10)));
    ASSERT_FALSE(alerts->alerts().isEmpty());
    const TeacherAlertItem first = alerts->alerts().first();
    // The level and the search text both come from the first alert, so at least that card matches
    // the two filters together.
    alerts->setLevelFilter(first.warningLevel);
    settle();
    auto* field = alerts->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, first.courseCode);
    settle();
    // The name joins student and section, so one student with alerts in two sections has two
    // distinct cards.
    const QString cardName = QStringLiteral("alert_") + first.studentId + u'_' + first.sectionId;
    QWidget* shownCard = shownChild<QWidget>(*alerts, cardName);
    ASSERT_NE(shownCard, nullptr);
    // Asks the window which child holds its focus, which works even when the test window is not
    // the active one on the desktop.
    ASSERT_EQ(window.focusWidget(), field);
    QSignalSpy alertsSettled(alerts.data(), &TeacherAlertsPage::settled);
    shell->refresh();
    ASSERT_TRUE(waitUntil([&] { return alerts && alertsSettled.count() == 1; }, std::chrono::seconds(10)));
    settle();
    EXPECT_EQ(shell->contentPage(), alerts.data());
    EXPECT_EQ(alerts->levelFilter(), first.warningLevel);
    EXPECT_EQ(field->text(), first.courseCode);
    EXPECT_EQ(window.focusWidget(), field);
    // The same widget is expected, not an equal new one: the refresh must leave unchanged cards
    // standing.
    EXPECT_EQ(shownChild<QWidget>(*alerts, cardName), shownCard);
    auto* chip = shownChild<design::NuvraChip>(*alerts, "level_" + first.warningLevel);
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->isSelected());
}

// Starts a session from a schedule slot twice, first refused for lack of a method, then accepted.
TEST_F(TeacherShellTest, ScheduleStartSendsTheoryAndTheMethodsAsTheyStand) {
    pushPagesOnTheirOwn();
    TeacherShell* shell = makeShell();
    ASSERT_TRUE(coursesLoaded(shell));
    auto* page = pageOf<TeacherSessionsPage>(shell);
    const QString target = demo::sectionIds[2];
    const auto found = std::find_if(page->sections().begin(), page->sections().end(),
                                    [&](const TeacherSection& s) { return s.sectionId == target; });
    ASSERT_NE(found, page->sections().end());
    ASSERT_FALSE(found->scheduleSlots.isEmpty());
    const QString slotId = found->scheduleSlots.last().id;
    // Without a method the back end refuses; its text is shown and the page is free again.
    page->toggleMethod(target, QStringLiteral("qr"));
    // QR was the one starting method, so toggling it off leaves the set empty.
    ASSERT_TRUE(page->methodsOf(target).isEmpty());
    runTask(page->startFromSchedule(target, slotId), std::chrono::seconds(10));
    EXPECT_FALSE(page->isBusy());
    EXPECT_EQ(pushed.data(), nullptr);
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_FALSE(toasts.current()->message().isEmpty());
    // The slot stays chosen on the card after the refusal, so the teacher need not pick it again.
    EXPECT_EQ(page->lectureTargetOf(target), scheduleStartTarget(slotId));
    // With a method the session opens as a theory lecture in that slot, whatever the slot's own type.
    page->toggleMethod(target, QStringLiteral("code"));
    // The task is kept and not run to its end here, because it finishes only after the live page
    // has gone. It is awaited below, once that page is on its way out.
    auto starting = page->startFromSchedule(target, slotId);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<TeacherLivePage*>(pushed.data()) != nullptr; }, std::chrono::seconds(10)));
    QSqlQuery opened = standIn.server.database().run(
        "SELECT methods, lecture_type, is_makeup FROM edu_sessions WHERE section_id = ? AND status = 'OPEN'", {target});
    ASSERT_TRUE(opened.next());
    EXPECT_EQ(opened.value(0).toString(), QStringLiteral("code"));
    EXPECT_EQ(opened.value(1).toString(), QStringLiteral("THEORY"));
    EXPECT_EQ(opened.value(2).toInt(), 0);
    pushed->deleteLater();
    runTask(std::move(starting), std::chrono::seconds(10));
    EXPECT_FALSE(page->isBusy());
}

// Tests the selector by itself, without a shell or server, on a section with one practical slot
// and one free room.
TEST_F(TeacherShellTest, LectureTargetSelectorReportsMakeupChoices) {
    TeacherSection section;
    section.sectionId = QStringLiteral("s");
    SectionScheduleSlotOption slot;
    slot.id = QStringLiteral("slot1");
    slot.lectureType = QStringLiteral("PRACTICAL");
    slot.todayWindowsCount = 2;
    slot.roomCode = QStringLiteral("H101");
    section.scheduleSlots = {slot};
    section.availableRooms = {{QStringLiteral("r1"), QStringLiteral("LAB2"), QStringLiteral("Lab"), {}, 40}};
    section.todayMakeupWindowsCount = 1;
    LectureTargetSelector* selector = nullptr;
    // The callback hands each reported choice straight back, as an owner would, so the selector
    // shows what it was given. It captures the variable by reference because the pointer is
    // assigned only when the constructor returns; a report before that would meet null.
    selector = new LectureTargetSelector(
        section, SessionOpenConfig{}, [&](const SessionOpenConfig& config) { selector->setConfig(config); }, &window);
    selector->show();
    // Without a slot chosen: makeup, theory, the free room field.
    EXPECT_NE(selector->roomField(), nullptr);
    selector->findChild<design::NuvraChip*>(QStringLiteral("slot_slot1"))->click();
    settle();
    EXPECT_EQ(selector->config().scheduleSlotId, QStringLiteral("slot1"));
    EXPECT_EQ(selector->config().lectureType, QStringLiteral("PRACTICAL"));
    auto* hint = shownChild<design::NuvraStatusBadge>(*selector, "followup_hint");
    ASSERT_NE(hint, nullptr);
    // The slot already had two windows today, so the next is the third: 2 + 1 = 3. Counting from
    // the single makeup window would give 2 instead.
    EXPECT_TRUE(hint->label().contains('3')) << hint->label().toStdString();
    auto* override = shownChild<design::DropdownView>(*selector, "room_override");
    ASSERT_NE(override, nullptr);
    // The first entry stands for keeping the slot's own room and names it by its code.
    EXPECT_EQ(override->viewParams().optionLabels[0], et("edu_scheduled_room_default") + " (H101)");
    // The makeup chip keeps the practical type; a room hides the free field.
    selector->findChild<design::NuvraChip*>(QStringLiteral("makeup_chip"))->click();
    settle();
    EXPECT_TRUE(selector->config().isMakeup);
    // A makeup lecture and a scheduled slot exclude each other, so choosing one clears the other.
    EXPECT_FALSE(selector->config().scheduleSlotId);
    EXPECT_EQ(selector->config().lectureType, QStringLiteral("PRACTICAL"));
    ASSERT_NE(selector->roomField(), nullptr);
    QTest::keyClicks(selector->roomField()->lineEdit(), QStringLiteral("Hall 9"));
    EXPECT_EQ(selector->config().roomLabel, QStringLiteral("Hall 9"));
    auto* makeupRoom = shownChild<design::DropdownView>(*selector, "makeup_room");
    ASSERT_NE(makeupRoom, nullptr);
    emit makeupRoom->indexChosen(1);
    settle();
    // Entry 0 means no listed room, so index 1 is the first available one. Its id replaces the
    // typed label: a config carries one or the other.
    EXPECT_EQ(selector->config().roomId, QStringLiteral("r1"));
    EXPECT_TRUE(selector->config().roomLabel.isEmpty());
    EXPECT_EQ(selector->roomField(), nullptr);
    emit shownChild<design::DropdownView>(*selector, "makeup_room")->indexChosen(0);
    settle();
    ASSERT_NE(selector->roomField(), nullptr);
    // The typed Hall 9 does not come back when the listed room is dropped; the field starts empty.
    EXPECT_TRUE(selector->roomField()->text().isEmpty());
    selector->findChild<design::NuvraChip*>(QStringLiteral("new_lecture"))->click();
    settle();
    EXPECT_TRUE(selector->config().newMakeupLecture);
}

TEST_F(TeacherShellTest, AlertsAndScheduleAgainstTheStandIn) {
    TeacherShell* shell = makeShell();
    // Switches at once, while the courses page may still be loading, so the shell has to cope with
    // a page replaced in the middle of a request.
    shell->setActivePage(kTeacherAlertsPage);
    auto* alerts = pageOf<TeacherAlertsPage>(shell);
    ASSERT_TRUE(waitUntil([&] { return !alerts->isLoading(); }, std::chrono::seconds(10)));
    ASSERT_FALSE(alerts->hasError());
    const QList<TeacherAlertItem> all = alerts->alerts();
    ASSERT_FALSE(all.isEmpty());
    const int critical =
        int(std::count_if(all.begin(), all.end(), [](const TeacherAlertItem& a) { return a.warningLevel == "CRITICAL"; }));
    auto* chip = shownChild<design::NuvraChip>(*alerts, "level_WARNING");
    ASSERT_NE(chip, nullptr);
    // Every alert that is not critical counts as a warning: with five alerts of which two are
    // critical, the chip would read 3.
    EXPECT_EQ(chip->text(), et("edu_alert_warning_only") + QStringLiteral(" (%1)").arg(all.size() - critical));
    // A course code finds its students; the counts stay.
    const QString course = all.first().courseCode;
    alerts->setQuery(course);
    for (const TeacherAlertItem& shown : alerts->shown()) EXPECT_EQ(shown.courseCode, course);
    alerts->setLevelFilter(QStringLiteral("CRITICAL"));
    // The chip still shows the full number although a search and a level are both active, so the
    // counts come from all alerts and not from the shown ones.
    EXPECT_EQ(shownChild<design::NuvraChip>(*alerts, "level_ALL")->text(),
              et("edu_filter_all") + QStringLiteral(" (%1)").arg(all.size()));
    screenshot(shell, QStringLiteral("teacher_alerts"));

    shell->setActivePage(kTeacherSchedulePage);
    auto* schedule = pageOf<TeacherSchedulePage>(shell);
    ASSERT_TRUE(waitUntil([&] { return !schedule->isLoading(); }, std::chrono::seconds(10)));
    ASSERT_TRUE(schedule->schedule());
    // The demo teaches on days 6, 0, 1, 2 and 3: headings in that order.
    QList<int> tops;
    // The teaching week starts with day 6, so plain numeric order would be wrong here.
    for (const int day : {6, 0, 1, 2, 3}) {
        auto* heading = shownChild<QLabel>(*schedule, QStringLiteral("day_%1").arg(day));
        ASSERT_NE(heading, nullptr) << day;
        // Positions are mapped to the page, since headings may sit in different parents and their
        // own coordinates could not be compared.
        tops << heading->mapTo(schedule, QPoint()).y();
    }
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
    EXPECT_NE(shownChild<QWidget>(*schedule, "schedule_summary"), nullptr);
    screenshot(shell, QStringLiteral("teacher_schedule"));

    shell->setActivePage(kTeacherCoursesPage);
    // No wait is needed before this call, because the helper itself waits for the content to load.
    screenshot(shell, QStringLiteral("teacher_courses"));
}

}  // namespace
}  // namespace nuvra::attendance
