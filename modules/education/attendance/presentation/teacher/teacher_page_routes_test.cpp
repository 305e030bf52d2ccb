/*
 * Tests the teacher routes at two levels. Plain tests check how a route is parsed and that a page
 * without its arguments is not built. The fixture then signs a demo teacher in to an in-process
 * server, prepares the runtime, registers the pages and replaces the page pusher, so that
 * navigating to a route puts the real page into a test window. From there the tests wait for the
 * loaded data, compare it with the demo section, take screenshots in Arabic and English, and check
 * that closing a page removes its holder.
 */
#include "modules/education/attendance/presentation/teacher/teacher_page_routes.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/live_roster_model.h"
#include "modules/education/attendance/presentation/live_roster_panel.h"
#include "modules/education/attendance/presentation/roster_view_toolbar.h"
#include "modules/education/attendance/presentation/teacher/teacher_course_history_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_live_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_pages_test_support.h"
#include "modules/education/attendance/presentation/teacher/teacher_runtime_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_student_detail_page.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QUrl>

namespace nuvra::attendance {
namespace {

namespace demo = nuvra::sandbox::education::educationdemo;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

TEST(TeacherPageRoutes, RoutesNameTheirPageAndCarryTheirArguments) {
    const auto live =
        teacherPageRequestOf(QStringLiteral("/teacher/live-session?session_id=s%201&section_label=CE%2B1&offline=true"));
    ASSERT_TRUE(live);
    EXPECT_EQ(live->pageId, QString::fromLatin1(kTeacherLivePageId));
    // The encoded space and plus sign must arrive decoded, or ids and labels would carry "%20" and
    // "%2B" into the page.
    EXPECT_EQ(live->args.value(QStringLiteral("sessionId")).toString(), QStringLiteral("s 1"));
    EXPECT_EQ(live->args.value(QStringLiteral("sectionLabel")).toString(), QStringLiteral("CE+1"));
    EXPECT_EQ(live->args.value(QStringLiteral("offlineMode")).toString(), QStringLiteral("true"));
    const auto detail = teacherPageRequestOf(QStringLiteral("/teacher/student-detail?section_id=a&student_id=b"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->pageId, QString::fromLatin1(kTeacherStudentDetailPageId));
    const auto history = teacherPageRequestOf(QStringLiteral("/teacher/course-history?section_id=a"));
    ASSERT_TRUE(history);
    EXPECT_EQ(history->pageId, QString::fromLatin1(kTeacherCourseHistoryPageId));
    // Neither a shorter path nor a longer one may match.
    EXPECT_FALSE(teacherPageRequestOf(QStringLiteral("/teacher")));
    EXPECT_FALSE(teacherPageRequestOf(QStringLiteral("/teacher/live-session/extra")));
    // A page without what it needs is not built.
    EXPECT_EQ(buildTeacherPage(QString::fromLatin1(kTeacherLivePageId), {}, nullptr), nullptr);
    EXPECT_EQ(buildTeacherPage(QString::fromLatin1(kTeacherStudentDetailPageId), {{QStringLiteral("sectionId"), "a"}}, nullptr),
              nullptr);
}

// The demo teacher signed in to the in-process stand-in opens each page by its route.
class TeacherPageRoutesStandIn : public EducationWidgetTest {
protected:
    TeacherPageRoutesStandIn() : server(nuvra::sandbox::testsupport::quickSettings()) {
        // The endpoints are registered before the session is made, so they are in place for
        // whatever it asks of the server.
        nuvra::sandbox::registerIdentityEndpoints(server);
        nuvra::sandbox::education::registerEducation(server);
        session.emplace(server, demo::teacherId, QStringLiteral("teacher@demo.nuvra.local"));
        // The runtime the pages' holder finds for the signed-in teacher, its copies in memory.
        const QUrl base(qEnvironmentVariable("NUVRA_API_ORIGIN"));
        auto api = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
        // The token is minted for the same teacher id that the runtime is set up with below, so
        // requests and local data belong to one person.
        api->token = server.mintAccessToken(demo::teacherId);
        api->organization = nuvra::sandbox::demo::organizationId;
        PlatformApiClientOptions options;
        options.config = nuvra::testing::configFor(base);
        options.session = api;
        runtime = runTask(TeacherRuntime::ensureFor(
            TeacherRuntimeSetup{&keychain, &SystemClock::instance(), PlatformIdentityRuntime::instance().tenantId(),
                                demo::teacherId, PlatformApiClient(std::move(options)), std::nullopt}));
        registerTeacherPages();
        // Stands in for the app's own navigation: the page moves into the test window, takes its
        // size and is shown, so the isVisible checks can hold. It finishes without suspending and
        // leaves the page in pushed for openRoute.
        PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            page->setParent(&window);
            page->resize(window.size());
            page->show();
            pushed = page;
            co_return;
        });
        window.resize(1200, 900);
        window.show();
    }
    ~TeacherPageRoutesStandIn() override {
        // The page goes first, while the runtime and window it uses still exist. If it has already
        // been deleted, pushed is null and the delete does nothing.
        delete pushed;
        // The pusher set in the constructor captures this fixture, so the routing state shared by
        // the process is reset before the fixture is gone.
        PlatformRoutingService::resetForTesting();
        ModuleRouteRegistry::resetForTesting();
        TeacherRuntime::drop();
    }

    template <typename Page>
    Page* openRoute(const QString& route) {
        // Removes the page of the previous route; pointers returned by an earlier openRoute must
        // not be used after this.
        delete pushed;
        runTask(PlatformRoutingService::navigateTo(&window, route));
        auto* holder = qobject_cast<TeacherRuntimePage*>(pushed.data());
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; the null return stops the caller instead.
        EXPECT_NE(holder, nullptr) << route.toStdString();
        if (!holder) return nullptr;
        // The holder makes its page once the runtime is there. Waiting for an error too ends the
        // wait early when that fails.
        EXPECT_TRUE(waitUntil([&] { return holder->page() != nullptr || holder->hasError(); }, std::chrono::seconds(10)));
        // Null when the holder has no page or holds one of another type, so callers check the
        // result before using it.
        return qobject_cast<Page*>(holder->page());
    }
    void shoot(const QString& name) {
        QCoreApplication::processEvents();
        // processEvents alone does not reliably carry out deleteLater, so deferred deletes are
        // sent by hand. The second pass lets the layout settle without the removed widgets before
        // the picture is taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_FALSE(nuvra::testing::saveScreenshot(pushed, "education", name).isNull());
    }

    // Declared first and so destroyed last: the runtime was given this store's address and must
    // not outlive it.
    MemorySecureStore keychain;
    nuvra::sandbox::SandboxServer server;
    std::optional<nuvra::sandbox::testsupport::SignedInStandIn> session;
    std::shared_ptr<TeacherRuntime> runtime;
    QWidget window;
    // A QPointer turns null when the page is deleted from elsewhere, which the closing test relies
    // on.
    QPointer<QWidget> pushed;
};

// The demo section's thresholds (15 % and 25 %) and absences as the live
// page shows them: CE3 missed three of five lectures, CE8 one.
void expectTheSectionsAbsenceFigures(TeacherLivePage* live) {
    LiveRosterPanel* panel = live->rosterPanel();
    const QString thresholds =
        EducationText::et(QStringLiteral("edu_roster_thresholds"),
                          {{QStringLiteral("warn"), QStringLiteral("15")}, {QStringLiteral("crit"), QStringLiteral("25")}});
    bool thresholdsShown = false;
    // The expected text comes from the same translation lookup as the page's, so the comparison
    // works in both languages. Hidden labels do not count.
    for (QLabel* label : panel->findChildren<QLabel*>()) thresholdsShown |= label->isVisible() && label->text() == thresholds;
    EXPECT_TRUE(thresholdsShown) << thresholds.toStdString();
    // Finds a student by number, whatever the current sort order; none when the roster has no such
    // row, which the assertions below report.
    const auto badgeOf = [&](const char* number) -> std::optional<RosterBadge> {
        for (int row = 0; row < panel->model()->rowCount(); ++row) {
            const LiveRosterStudent& student = panel->model()->student(row);
            if (student.studentNumber == QLatin1String(number)) return absenceBadge(student, std::nullopt);
        }
        return std::nullopt;
    };
    const std::optional<RosterBadge> critical = badgeOf("CE3");
    ASSERT_TRUE(critical);
    EXPECT_EQ(critical->code, QStringLiteral("DANGER"));
    // 3 of 5 lectures missed is 60.0%, over the critical 25.
    EXPECT_EQ(critical->text, QStringLiteral("60.0%"));
    const std::optional<RosterBadge> warning = badgeOf("CE8");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->code, QStringLiteral("WARNING"));
    // 1 of 5 is 20.0%, between the warning threshold of 15 and the critical 25.
    EXPECT_EQ(warning->text, QStringLiteral("20.0%"));

    // "Most absent" puts the one who missed most first.
    design::NuvraChip* mostAbsent = panel->toolbar()->sortChips().value(2);
    // value(2) gives null when there is no such chip, so this stops before the click.
    ASSERT_NE(mostAbsent, nullptr);
    mostAbsent->click();
    ASSERT_EQ(panel->sortMode(), RosterSortMode::highestAbsence);
    // Guards the read of row 0 below.
    ASSERT_GT(panel->model()->rowCount(), 0);
    EXPECT_EQ(panel->model()->student(0).studentNumber, QStringLiteral("CE3"));

    // The counts line names the rejected check-ins as such.
    ASSERT_TRUE(live->tally());
    // The expected counts are taken from the page's own tally, so this checks the wording and the
    // placing of the numbers, not fixed totals.
    EXPECT_EQ(
        live->countsLabel()->text(),
        EducationText::et(QStringLiteral("edu_live_counts"),
                          {{QStringLiteral("present"), QString::number(live->tally()->value(QStringLiteral("PRESENT")))},
                           {QStringLiteral("pending"), QString::number(live->tally()->value(QStringLiteral("PENDING_REVIEW")))},
                           {QStringLiteral("rejected"), QString::number(live->tally()->value(QStringLiteral("REJECTED")))}}));
    // The words looked for are English, so they can be checked in that language alone.
    if (PlatformLocalizationEngine::currentLanguage() == QLatin1String("en")) {
        EXPECT_TRUE(live->countsLabel()->text().contains(QStringLiteral("Rejected ")));
        EXPECT_FALSE(live->countsLabel()->text().contains(QStringLiteral("Absent")));
    }
}

TEST_F(TeacherPageRoutesStandIn, EachTeacherPageOpensByItsRouteInBothLanguages) {
    nuvra::testing::ScreenshotLook look;
    // Asked directly from the service, this history supplies a real student id for the detail
    // route and the student count the course page is compared with.
    const CourseHistory history = runTask(runtime->service.courseHistory(demo::sectionIds[0]));
    ASSERT_FALSE(history.students.isEmpty());
    const CourseStudentHistory& student = history.students.first();
    // Keeps the label in the routes from being empty when the course has no code.
    const QString label = history.courseCode.isEmpty() ? QStringLiteral("CE201-A") : history.courseCode;
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        // Set before the pages are opened, so that they are built in this language from the start.
        useScreenshotLanguage(window, look, language);

        auto* live = openRoute<TeacherLivePage>(QStringLiteral("/teacher/live-session?session_id=") + demo::openSessionId +
                                                QStringLiteral("&section_id=") + demo::sectionIds[0] +
                                                QStringLiteral("&section_label=") + label);
        ASSERT_NE(live, nullptr);
        // Stopping on an error as well makes a failed load show up in the check below instead of
        // using up the 15 seconds.
        ASSERT_TRUE(waitUntil([&] { return live->roster().has_value() || live->hasError(); }, std::chrono::seconds(15)));
        EXPECT_FALSE(live->hasError());
        EXPECT_TRUE(live->isKitMode());
        EXPECT_FALSE(live->roster()->students.isEmpty());
        EXPECT_TRUE(live->rosterPanel()->isVisible());
        // This also clicks the "most absent" chip, so the screenshot that follows shows the roster
        // in that order. A fatal assertion inside ends just the helper, not this test.
        expectTheSectionsAbsenceFigures(live);
        shoot(QStringLiteral("teacher_live_") + language);
        // Comes after the normal shot because it changes the page being shown.
        live->setProjector(true);
        shoot(QStringLiteral("teacher_live_projector_") + language);

        // Opening the next route deletes the live page's holder, so live is not used from here on.
        auto* detail = openRoute<TeacherStudentDetailPage>(QStringLiteral("/teacher/student-detail?section_id=") +
                                                           demo::sectionIds[0] + QStringLiteral("&section_label=") + label +
                                                           QStringLiteral("&student_id=") + student.studentId);
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !detail->isLoading(); }, std::chrono::seconds(15)));
        // The end of loading does not say that it worked, so the student is checked before being
        // read.
        ASSERT_TRUE(detail->student());
        EXPECT_EQ(detail->student()->studentId, student.studentId);
        shoot(QStringLiteral("teacher_student_route_") + language);

        auto* course = openRoute<TeacherCourseHistoryPage>(QStringLiteral("/teacher/course-history?section_id=") +
                                                           demo::sectionIds[0] + QStringLiteral("&section_label=") + label);
        ASSERT_NE(course, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !course->isLoading(); }, std::chrono::seconds(15)));
        ASSERT_TRUE(course->history());
        // Compared by count with the answer fetched directly from the service at the start.
        EXPECT_EQ(course->history()->students.size(), history.students.size());
        shoot(QStringLiteral("teacher_course_route_") + language);
    }
}

TEST_F(TeacherPageRoutesStandIn, ClosingThePageClosesItsHolder) {
    auto* course =
        openRoute<TeacherCourseHistoryPage>(QStringLiteral("/teacher/course-history?section_id=") + demo::sectionIds[0]);
    ASSERT_NE(course, nullptr);
    // Closes the inner page, not the holder around it, since the test is about the holder
    // following its page.
    course->close();
    ASSERT_TRUE(waitUntil([&] {
        // The holder may go through deleteLater, so each poll sends the deferred deletes itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Null means the holder has been deleted; one that was merely hidden would keep the wait
        // going until it fails.
        return pushed.isNull();
    }));
}

}  // namespace
}  // namespace nuvra::attendance
